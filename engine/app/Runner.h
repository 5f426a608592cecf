#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/math/Vector2.h"

namespace vb {

class Engine;
class RenderDevice;
class SdlContext;

// The frame loop of the running game: starts the platform (a window, or the offscreen driver
// when headless), feeds its events and the play script to the engine, runs frames on the wall
// clock or a fixed step, writes screenshots, and ends on quit, a limit or the script's end.
// Owned by main.
class Runner {
public:
    struct Hooks {
        // Called once the platform and the engine exist, to install systems and load scenes.
        std::function<void(Engine&, RenderDevice&, SdlContext&)> start;
        // The screen point (reference pixels) of the named object or element, for `click`.
        std::function<std::optional<Vector2>(const std::string& name)> locate;
        // Called right before the engine and the platform go (quit or limit; not on kill).
        std::function<void()> stop;
    };

    enum class Exit { DONE = 0, BAD_SCRIPT = 2, PLATFORM_FAILED = 4 };

    Runner(LaunchOptions options, Hooks hooks);
    ~Runner();

    Exit Run();

private:
    bool Start(std::string& error);
    void PumpEvents();
    void Present();
    bool WriteScreenshot(const std::string& name);
    bool LimitReached(int64_t frames) const;
    void Stop();

    LaunchOptions _options;
    Hooks _hooks;
    std::unique_ptr<SdlContext> _context;
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<ScriptPlayer> _script;
    std::string _pendingScreenshot;
    bool _screenshotFailed = false;
    bool _quit = false;
    std::atomic<bool> _backgrounded{false};
    std::atomic<int> _pendingFocus{0};  // 1 gained, -1 lost, 0 nothing
};

}  // namespace vb
