#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ArtRect.h"

namespace vb {

class VectorArt;

// The pictures a screen needs before it is shown, brought in over several frames behind a
// loading screen: they are asked of the worker threads in order, never more pixels ahead of
// the uploads than a bound (a few frames' share), so finished pixels do not pile up waiting for
// their turn; each frame uploads a bounded share and asks for more. Progress counts pixels on
// the GPU out of all in the set. In an exact run the share is the same byte budget taken in
// order and waited for, so the frame a set completes on never depends on thread timing. Owned by
// the screen that loads; borrows nothing for longer than it lives (the pictures are shared).
class PictureSet {
public:
    // About 6 to 12 ms of uploads on the software driver (bench: BM_PictureUpload); a larger
    // picture comes alone.
    static constexpr int64_t UPLOAD_BYTES_PER_FRAME = 8 << 20;
    // Pixels asked of the workers and not uploaded yet, at most (one larger picture is asked
    // alone).
    static constexpr int64_t ASK_AHEAD_BYTES = 3 * UPLOAD_BYTES_PER_FRAME;

    explicit PictureSet(int64_t uploadBytesPerFrame = UPLOAD_BYTES_PER_FRAME,
                        int64_t askAheadBytes = ASK_AHEAD_BYTES)
        : _uploadBudget(uploadBytesPerFrame), _askAhead(askAheadBytes) {}
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // A picture drawn at `pixelsPerUnit`: with `seen`, the tiles of that part of it (see
    // VectorArt::Prefetch), else the whole as one texture. One added twice keeps the denser
    // request and both parts (the whole if either is).
    void Add(std::shared_ptr<VectorArt> art, float pixelsPerUnit,
             std::optional<ArtRect> seen = std::nullopt);
    // Asks for the first pictures not there yet; until its turn, drawing one of the set never
    // makes it nor waits for it.
    void Start();
    // Asks the workers for every picture of the set not there yet, all at once and holding
    // none back: for a view that comes later, whose draws take them up. How many were not
    // there yet; the set is done with once asked.
    int AskAll();
    // One frame's share of uploads, then asks for as many more as the bound allows. The first
    // call only asks: what the screen before drew is let go at the end of that frame (see
    // VectorArt::ReleaseUnusedSoon), so it is gone before the new pictures come in.
    void Advance();
    // 0 to 1; 1 only once every picture is on the GPU (or cannot be read).
    float Progress() const;
    bool IsDone() const { return _next >= _entries.size() && _waiting == 0; }
    size_t Size() const { return _entries.size(); }
    // Pixel bytes of every picture of the set (known once started).
    int64_t TotalBytes() const { return _total; }
    // Pixel bytes asked of the workers and not on the GPU yet: never above the bound, unless
    // one picture alone is larger.
    int64_t AskedBytes() const { return _asked; }

private:
    struct Entry {
        std::shared_ptr<VectorArt> art;
        float pixelsPerUnit = 0;
        std::optional<ArtRect> seen;
        int64_t bytes = 0;
        bool ready = false;
        bool asked = false;
    };
    void Finish(Entry& entry);
    void Ask(Entry& entry);
    // Asks for the next pictures in order while the bound allows.
    void AskAhead();
    void AdvanceExact();
    void AdvanceWindow();

    std::vector<Entry> _entries;
    size_t _next = 0;     // entries before it are ready (exact runs walk them in order)
    size_t _nextAsk = 0;  // entries before it were asked for (or were there already)
    size_t _waiting = 0;  // entries not ready yet
    int64_t _uploadBudget;
    int64_t _askAhead;
    int64_t _total = 0;
    int64_t _ready = 0;
    int64_t _asked = 0;
    bool _started = false;
    bool _settled = false;  // a first frame has passed without uploads
};

}  // namespace vb
