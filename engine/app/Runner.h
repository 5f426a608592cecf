#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FramePacer.h"
#include "engine/app/InputDriver.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/MemoryPeak.h"
#include "engine/app/RunControl.h"
#include "engine/app/ScreenshotWriter.h"
#include "engine/math/Vector2.h"

union SDL_Event;
namespace vb {

class DesktopDeviceServices;
class Engine;
class EventSystem;
class FrameStats;
class ImageLoader;
class RenderDevice;
class RenderSystem;
class SdlContext;
struct PlatformEvent;
class SpriteCache;

// What the running game draws with, handed to the start hook.
struct Platform {
    Engine& engine;
    RenderDevice& device;
    SdlContext& context;
    SpriteCache& sprites;
    ImageLoader& flatImages;  // interface art at its own size
};

// The frame loop of the running game: starts the platform (a window, or the offscreen driver
// when headless), feeds its events and the play script to the engine, runs frames on the wall
// clock or a fixed step, writes screenshots, and ends on quit, a limit or the end of its input
// drivers. Owned by main.
class Runner final : private RunControl {
public:
    struct Hooks {
        // Called once the platform and the engine exist, to install systems and load scenes.
        std::function<void(Platform&)> start;
        // Called right before the engine and the platform go (quit or limit; not on kill).
        std::function<void()> stop;
        // Makes the input drivers of the run (a script, a recording, a built-in player), stepped
        // in this order; false, with the reason in `error`, when one cannot start.
        using Drivers = std::vector<std::unique_ptr<InputDriver>>;
        std::function<bool(RunControl& control, Drivers& drivers, std::string& error)> drivers;
        // The checksum line of the saved state and the scene, printed at the end of a run whose
        // drivers report it (recorded, replayed or self-played), once everything is saved.
        std::function<std::string()> checksum;
    };

    enum class Exit { DONE = 0, BAD_SCRIPT = 2, PLATFORM_FAILED = 4 };

    Runner(LaunchOptions options, Hooks hooks);
    // Dates in a headless run count from a fixed start; called before the player's data opens,
    // since a damaged store is kept under a dated name.
    static void FixCalendarWhenHeadless(const LaunchOptions& options);
    ~Runner();

    // Runs the game to its end. On the desktop it returns the exit status; in a browser the
    // page calls the frames and this never returns.
    Exit Run();

private:
    // One frame of the game; false when the run ends before it.
    bool Frame();
    // After the last frame: saves, reports and the exit status.
    void End();
    bool Start(std::string& error);
    void InstallDeviceServices();
    void PumpEvents();
    void Deliver(const PlatformEvent& event);
    bool StartInput(std::string& error);
    int64_t FrameNumber() const override { return _frame; }
    void Screenshot(const std::string& name) override { _pendingScreenshot = name; }
    void SendFocus(bool focused) override;
    bool BlocksPlatformInput() const;
    // True when the run ends here, with the exit status in `exit`.
    bool CheckInputEnd(Exit& exit);
    void Finish();
    bool DrawsScreen() const;
    // Marks a repaint when the window lost its pixels or changed; called by SDL for each event.
    static int WatchWindow(void* self, SDL_Event* event);
    void Present();
    bool WriteScreenshot(const std::string& name);
    // Waits for the screenshots still being written; false when any failed.
    bool FinishScreenshots();
    bool LimitReached(int64_t frames) const;
    void Stop();

    LaunchOptions _options;
    Hooks _hooks;
    std::unique_ptr<SdlContext> _context;
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<ImageLoader> _loader;
    std::unique_ptr<ImageLoader> _flatLoader;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<RenderSystem> _render;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<EventSystem> _events;
    DesktopDeviceServices* _deviceServices = nullptr;
    Hooks::Drivers _drivers;
    int64_t _frame = 0;        // frames run so far: the number of the frame under way
    bool _reportsRun = false;  // a driver wants the frame statistics and the checksum line
    FramePacer _pacer;
    std::string _pendingScreenshot;
    ScreenshotWriter _screenshots;
    bool _screenshotFailed = false;
    bool _reportsMemory = false;
    MemoryPeak _memoryPeak;
    std::string _peakMemoryLine;  // the breakdown nearest the highest resident at a frame's end
    bool _quit = false;
    std::unique_ptr<FrameStats> _stats;
    Exit _exit = Exit::DONE;
    bool _endedByFailure = false;  // a failed driver: no quit hooks, no report
    std::atomic<bool> _backgrounded{false};
    std::atomic<int> _pendingFocus{0};      // 1 gained, -1 lost, 0 nothing
    std::atomic<bool> _repaint{true};       // the window needs drawing even if nothing changed
    std::atomic<bool> _targetsLost{false};  // render textures lost their pixels
    int64_t _presentsBefore = 0;
};

}  // namespace vb
