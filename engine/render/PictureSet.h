#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/ArtRect.h"

namespace vb {

class VectorArt;

// The pictures a screen needs before it is shown, brought in over several frames behind a
// loading screen: every one is asked of the worker threads at once, and each frame uploads a
// bounded share. Progress counts pixels on the GPU out of all asked for. In an exact run the
// share is a fixed number of pictures a frame, waited for, so the frame a set completes on
// never depends on thread timing. Owned by the screen that loads; borrows nothing for longer
// than it lives (the pictures are shared).
class PictureSet {
public:
    static constexpr int EXACT_PICTURES_PER_FRAME = 3;
    static constexpr int64_t UPLOAD_BYTES_PER_FRAME = 12 << 20;

    PictureSet() = default;
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // A picture drawn at `pixelsPerUnit`, of which the part `seen` shows; one added twice
    // keeps the denser request and both parts.
    void Add(std::shared_ptr<VectorArt> art, float pixelsPerUnit, ArtRect seen = ArtRect::Whole());
    // Asks for every picture not there yet; until its turn, drawing one never waits for it.
    void Start();
    // One frame's share of uploads.
    void Advance();
    // 0 to 1; 1 only once every picture is on the GPU (or cannot be read).
    float Progress() const;
    bool IsDone() const { return _next >= _entries.size() && _waiting == 0; }
    size_t Size() const { return _entries.size(); }
    // Pixel bytes of every picture of the set (known once started).
    int64_t TotalBytes() const { return _total; }

private:
    struct Entry {
        std::shared_ptr<VectorArt> art;
        float pixelsPerUnit = 0;
        ArtRect seen;
        int64_t bytes = 0;
        bool ready = false;
    };
    void Finish(Entry& entry);

    std::vector<Entry> _entries;
    size_t _next = 0;     // entries before it are ready (exact runs walk them in order)
    size_t _waiting = 0;  // entries not ready yet
    int64_t _total = 0;
    int64_t _ready = 0;
    bool _started = false;
};

}  // namespace vb
