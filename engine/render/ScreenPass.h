#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/platform/ViewFit.h"
#include "engine/render/ScreenCommand.h"

namespace vb {

class RenderDevice;
class RenderTexture;

// One frame's drawing on the screen, recorded and drawn at its end: not at all when it shows
// just what the screen already shows; otherwise from the first command that covers the whole
// view (what is under it cannot show), and through a cached picture of the leading commands
// that stayed the same over the last frames, so that a still background and still layers are
// composed once and only what changes on top is drawn again. The cached picture is a copy of
// the screen itself, taken right after those commands were drawn on it, so that it holds the
// very pixels a full redraw makes. Owned by the RenderDevice.
class ScreenPass {
public:
    struct Stats {
        int64_t passes = 0;         // passes ended, dry ones included
        int64_t drawn = 0;          // passes that drew the screen
        int64_t skipped = 0;        // passes that showed what the screen showed: nothing drawn
        int64_t fromCache = 0;      // drawn passes that started from the cached picture
        int64_t cacheBuilds = 0;    // times the cached picture was composed
        int64_t commandsAsked = 0;  // screen commands drawing asked for, drawn or not
        int64_t commandsRun = 0;    // screen commands drawn, cached ones not counted again
    };

    explicit ScreenPass(RenderDevice& device);
    ~ScreenPass();
    ScreenPass(const ScreenPass&) = delete;
    ScreenPass& operator=(const ScreenPass&) = delete;

    // From here to End, screen commands are recorded. A dry pass records and draws nothing.
    void Begin(bool dry, ViewFit fit);
    bool Open() const { return _open; }
    void Add(const ScreenCommand& command);
    // Draws what is recorded now; the rest of the pass draws as it comes. For when something the
    // recorded commands draw from is about to change or go.
    void Flush();
    // Whether a recorded command not yet drawn draws from the texture of this serial.
    bool Uses(uint64_t serial) const { return _pending.count(serial) > 0; }
    void End();

    // The next pass draws even when nothing changed (the window lost its pixels, a frame is kept).
    void RequestRepaint() { _repaint = true; }
    // What the screen shows is no longer what the last pass drew (something drew on it directly).
    void Forget();
    // Turns the skipping, the cache and the culling off: every command draws as it comes.
    void SetEnabled(bool enabled);
    bool Enabled() const { return _enabled; }
    // Gives the cached picture back.
    void ReleaseCache();
    bool HasCache() const;

    const Stats& GetStats() const { return _stats; }

private:
    struct Plan;
    void Draw();
    size_t FirstShown() const;
    bool NeedsBars(size_t first) const;
    void PaintBars();
    // Draws commands [from, to) on the screen.
    void Run(size_t from, size_t to);
    // Copies the screen as the first `length` shown commands left it into the cached picture.
    bool Keep(size_t length, uint64_t hash);
    void Blit();
    float Cost(size_t from, size_t to) const;
    float DrawableArea() const;

    RenderDevice& _device;
    std::unique_ptr<RenderTexture> _cache;
    size_t _cachedLength = 0;
    uint64_t _cachedHash = 0;
    int _unusedPasses = 0;

    std::vector<ScreenCommand> _commands;
    std::vector<uint64_t> _hashes;
    std::unordered_set<uint64_t> _pending;
    bool _open = false;
    bool _dry = false;
    bool _flushed = false;
    bool _enabled = true;
    bool _repaint = true;
    bool _canCopy = true;
    ViewFit _fit;

    uint64_t _shownKey = 0;            // names what the screen shows; 0 when unknown
    std::vector<uint64_t> _lastShown;  // the hashes of the last drawn pass's commands from its
                                       // first shown one
    bool _lastValid = false;
    size_t _settledLength = 0;
    uint64_t _settledHash = 0;
    int _settledFrames = 0;
    Stats _stats;
};

}  // namespace vb
