#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/platform/EventTranslator.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/platform/ViewFit.h"

struct SDL_Window;
struct SDL_Renderer;

namespace vb {

// How the platform is started: a resizable portrait window, or headless (offscreen video,
// dummy audio) for tests and scripted runs.
struct SdlContextOptions {
    bool headless = false;
    int windowWidth = 540;
    int windowHeight = 960;
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    bool vsync = true;  // window mode only; headless runs as fast as it can
    std::string title = "Velvet Bloom";
    std::string iconPath;  // a PNG for the window's icon; none when empty
};

// The running SDL platform: video and events, the window and its OpenGL ES 2 renderer, and the
// event filter for the mobile lifecycle. The app owns exactly one, for its whole run.
class SdlContext {
public:
    using LifecycleHandler = std::function<void(PlatformEvent::Type)>;

    // Starts SDL; on failure returns null and puts SDL's error text in `error`. There is no
    // fallback to another driver: a headless run that silently drew with something else would
    // make pixel checks mean nothing.
    [[nodiscard]] static std::unique_ptr<SdlContext> Create(const SdlContextOptions& options,
                                                            std::string& error);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // "WxH" as given to --size; empty for anything else (zero, negative, junk).
    [[nodiscard]] static std::optional<std::pair<int, int>> ParseSize(std::string_view text);

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool IsHeadless() const { return _headless; }
    Vector2 ReferenceSize() const { return _referenceSize; }

    // The reference view in window pixels (what pointer positions are measured in).
    ViewFit WindowFit() const;

    // Between a window and the whole screen (the desktop's full screen); nothing when headless.
    void ToggleFullscreen();
    bool IsFullscreen() const;

    // Appends the events that arrived since the last call, already translated.
    void PollEvents(std::vector<PlatformEvent>& out);

    // Called from SDL's event filter the moment a lifecycle event arrives (the OS may give no
    // time after it: flush the stores here). Such events are then dropped from the queue. On a
    // phone the filter can run on the OS thread: keep the handler short. With no handler they
    // are queued and polled like any other event.
    void SetLifecycleHandler(LifecycleHandler handler) { _lifecycleHandler = std::move(handler); }

private:
    SdlContext() = default;
    static int FilterEvent(void* self, union SDL_Event* event);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _headless = false;
    Vector2 _referenceSize;
    EventTranslator _translator;
    LifecycleHandler _lifecycleHandler;
};

}  // namespace vb
