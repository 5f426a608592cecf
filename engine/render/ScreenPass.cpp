#include "engine/render/ScreenPass.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCopy.h"

namespace vb {

namespace {
// Frames the leading commands must stay the same before they are worth a cached picture: a
// glide changes them every frame and draws directly instead.
constexpr int SETTLE_FRAMES = 2;
// The cached picture must save at least this many screens of drawing (drawing it costs one);
// growing it, this many more.
constexpr float WORTH_SCREENS = 2.0f;
constexpr float WORTH_GROWING_SCREENS = 0.5f;
// Drawn passes (or frames nobody sees) without the cached picture before it is given back.
constexpr int RELEASE_AFTER_PASSES = 30;

uint64_t Combine(uint64_t seed, uint64_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}
}  // namespace

ScreenPass::ScreenPass(RenderDevice& device) : _device(device) {}

ScreenPass::~ScreenPass() = default;

void ScreenPass::Begin(bool dry, ViewFit fit) {
    _open = true;
    _dry = dry;
    _flushed = false;
    _fit = fit;
    _commands.clear();
    _hashes.clear();
    _pending.clear();
}

void ScreenPass::Add(const ScreenCommand& command) {
    ++_stats.commandsAsked;
    // Left out of the record too: an item that grows from nothing or waits below the screen
    // then neither redraws the screen nor breaks the still layers' cached picture.
    if (_enabled && command.DrawsNothing()) return;
    _commands.push_back(command);
    _hashes.push_back(command.Hash());
    if (_flushed) {
        Run(_commands.size() - 1, _commands.size());
        _device.ApplyTargetState();
        return;
    }
    if (command.kind == ScreenCommand::Kind::QUAD) _pending.insert(command.serial);
}

void ScreenPass::Flush() {
    if (!_open || _flushed) return;
    _flushed = true;
    const size_t first = FirstShown();
    if (NeedsBars(first)) PaintBars();
    Run(first, _commands.size());
    _pending.clear();
    // Back to what the caller was drawing into.
    _device.ApplyTargetState();
}

void ScreenPass::Forget() {
    _shownKey = 0;
    _lastValid = false;
}

void ScreenPass::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        ReleaseCache();
        Forget();
    }
}

bool ScreenPass::HasCache() const {
    return _cache && _cache->IsCreated();
}

void ScreenPass::ReleaseCache() {
    if (_cache) _cache->Release();
    _cachedLength = 0;
    _cachedHash = 0;
}

size_t ScreenPass::FirstShown() const {
    if (!_enabled) return 0;
    for (size_t i = _commands.size(); i-- > 0;)
        if (_commands[i].CoversView()) return i;
    return 0;
}

float ScreenPass::DrawableArea() const {
    return _fit.surfaceSize.x * _fit.surfaceSize.y;
}

float ScreenPass::Cost(size_t from, size_t to) const {
    float area = 0;
    for (size_t i = from; i < to; ++i) area += _commands[i].Area();
    return area * _fit.scale * _fit.scale;
}

void ScreenPass::Run(size_t from, size_t to) {
    const ScreenCommand* applied = nullptr;
    for (size_t i = from; i < to; ++i) {
        const ScreenCommand& c = _commands[i];
        if (!applied || applied->viewport != c.viewport || applied->clipped != c.clipped ||
            (c.clipped && applied->clip != c.clip))
            _device.ApplyScreenState(_fit, c);
        applied = &c;
        if (c.kind == ScreenCommand::Kind::CLEAR)
            _device.EmitClear(c.tint, true, c.wholeView, c.viewport);
        else
            _device.EmitQuad(c.native, c.width, c.height, c.source, c.corners, c.tint, c.mode);
        ++_stats.commandsRun;
    }
    _device._screenDrawn = true;
}

void ScreenPass::End() {
    _open = false;
    ++_stats.passes;
    if (_dry) {
        // A frame nobody sees breaks the run of frames the cached picture waits for.
        _lastValid = false;
        _settledFrames = 0;
        if (++_unusedPasses > RELEASE_AFTER_PASSES) ReleaseCache();
        return;
    }
    uint64_t key = Combine(static_cast<uint64_t>(_fit.surfaceSize.x),
                           static_cast<uint64_t>(_fit.surfaceSize.y));
    for (uint64_t h : _hashes) key = Combine(key, h);
    key = key == 0 ? 1 : key;
    if (_flushed) {
        // Drawn as it came; what follows compares with it, but the cache waits for calm.
        ++_stats.drawn;
        _shownKey = key;
        _lastValid = false;
        _settledFrames = 0;
        ++_unusedPasses;
        _repaint = false;
        return;
    }
    if (key == _shownKey && !_repaint) {
        ++_stats.skipped;
        return;
    }
    _repaint = false;
    _shownKey = key;
    ++_stats.drawn;
    Draw();
}

bool ScreenPass::NeedsBars(size_t first) const {
    if (first >= _commands.size() || _commands[first].kind != ScreenCommand::Kind::QUAD)
        return false;
    for (size_t i = 0; i < first; ++i)
        if (_commands[i].kind == ScreenCommand::Kind::CLEAR && _commands[i].wholeView) return true;
    return false;
}

void ScreenPass::PaintBars() {
    // What the whole clear under the cover would have left outside the view.
    SDL_Renderer* renderer = _device.Renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void ScreenPass::Draw() {
    const size_t first = FirstShown();
    const size_t count = _commands.size() - first;
    const bool bars = NeedsBars(first);

    // Running hashes of the shown commands: prefix[i] names the first i of them.
    std::vector<uint64_t> prefix(count + 1);
    prefix[0] = Combine(Combine(static_cast<uint64_t>(_fit.surfaceSize.x),
                                static_cast<uint64_t>(_fit.surfaceSize.y)),
                        bars ? 1 : 2);
    for (size_t i = 0; i < count; ++i) prefix[i + 1] = Combine(prefix[i], _hashes[first + i]);

    size_t common = 0;
    if (_lastValid) {
        const size_t most = std::min(count, _lastShown.size());
        while (common < most && _lastShown[common] == _hashes[first + common]) ++common;
    }
    if (_lastValid && common == _settledLength && prefix[common] == _settledHash) {
        ++_settledFrames;
    } else {
        _settledLength = common;
        _settledHash = prefix[common];
        _settledFrames = 1;
    }
    _lastShown.assign(_hashes.begin() + static_cast<long>(first), _hashes.end());
    _lastValid = true;

    // The cached picture only stands for commands drawn over an opaque start.
    const bool opaqueStart = count > 0 && _commands[first].CoversView();
    const auto shownFrom = [&](size_t i) { return first + i; };
    const bool cached = HasCache() && _cachedLength > 0 && _cachedLength <= count &&
                        prefix[_cachedLength] == _cachedHash;
    size_t build = 0;
    if (opaqueStart && _settledFrames >= SETTLE_FRAMES && _settledLength > 0 && _canCopy) {
        const size_t want = _settledLength;
        const bool grows = cached && want > _cachedLength;
        const float gain =
            grows ? Cost(shownFrom(_cachedLength), shownFrom(want)) : Cost(first, shownFrom(want));
        const float worth = (grows ? WORTH_GROWING_SCREENS : WORTH_SCREENS) * DrawableArea();
        if ((!cached || grows) && gain >= worth) build = want;
    }
    if (cached && build == 0) {
        _unusedPasses = 0;
        ++_stats.fromCache;
        Blit();
        Run(shownFrom(_cachedLength), _commands.size());
        return;
    }
    if (bars) PaintBars();
    if (build > 0) {
        // The leading commands are drawn on the screen, then the screen is kept as they left it.
        Run(first, shownFrom(build));
        if (Keep(build, prefix[build])) _unusedPasses = 0;
        Run(shownFrom(build), _commands.size());
        return;
    }
    if (++_unusedPasses > RELEASE_AFTER_PASSES) ReleaseCache();
    Run(first, _commands.size());
}

bool ScreenPass::Keep(size_t length, uint64_t hash) {
    _cachedLength = 0;
    const int w = static_cast<int>(_fit.surfaceSize.x);
    const int h = static_cast<int>(_fit.surfaceSize.y);
    if (w <= 0 || h <= 0) return false;
    if (!_cache) _cache = std::make_unique<RenderTexture>(_device.Renderer(), w, h);
    _cache->SetWidth(w);
    _cache->SetHeight(h);
    Texture* texture = _cache->GetTexture();
    if (!texture) return false;
    // Copied back one texel to one pixel: no filtering.
    SDL_SetTextureScaleMode(texture->Native(), SDL_ScaleModeNearest);
    if (!ScreenCopy::Into(_device.Renderer(), texture->Native(), w, h)) {
        // The screen cannot be copied from on this renderer: draw everything every time.
        _canCopy = false;
        ReleaseCache();
        return false;
    }
    texture->BumpVersion();
    _cachedLength = length;
    _cachedHash = hash;
    ++_stats.cacheBuilds;
    return true;
}

void ScreenPass::Blit() {
    SDL_Renderer* renderer = _device.Renderer();
    Texture* texture = _cache->GetTexture();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(texture->Native(), SDL_BLENDMODE_NONE);
    // The copy holds the screen's rows bottom first.
    SDL_RenderCopyEx(renderer, texture->Native(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    _device._screenDrawn = true;
}

}  // namespace vb
