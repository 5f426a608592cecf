#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FramePacer.h"
#include "engine/app/InputDriver.h"
#include "engine/app/InputRecording.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/MemoryPeak.h"
#include "engine/app/ScreenshotWriter.h"
#include "engine/app/ScriptPlayer.h"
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
// clock or a fixed step, writes screenshots, and ends on quit, a limit or the script's end.
// Owned by main.
class Runner {
public:
    struct Hooks {
        // Called once the platform and the engine exist, to install systems and load scenes.
        std::function<void(Platform&)> start;
        // Where a player would tap the named object or element, for `click` and `waitfor`.
        std::function<TapTarget(const std::string& name)> locate;
        // Called right before the engine and the platform go (quit or limit; not on kill).
        std::function<void()> stop;
        // Makes the built-in player, when one is asked for; it may write screenshots.
        using Screenshot = std::function<bool(const std::string& name)>;
        std::function<std::unique_ptr<InputDriver>(Screenshot screenshot)> driver;
        // The checksum line of the saved state and the scene, printed at the end of a recorded,
        // replayed or self-played run, once everything is saved.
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
    static void PostKey(const std::string& name);
    static void PostWheel(Vector2 steps);
    bool StartInput(std::string& error);
    void SendFocus(bool focused);
    void Replay();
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
    std::unique_ptr<ScriptPlayer> _script;
    std::unique_ptr<InputDriver> _driver;
    int64_t _frame = 0;  // frames run so far: the number of the frame under way
    bool _recording = false;
    InputRecording _recorded;
    bool _replaying = false;
    InputRecording _replay;
    size_t _replayNext = 0;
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
    bool _endedByFailure = false;  // a failed script or player: no quit hooks, no report
    std::atomic<bool> _backgrounded{false};
    std::atomic<int> _pendingFocus{0};      // 1 gained, -1 lost, 0 nothing
    std::atomic<bool> _repaint{true};       // the window needs drawing even if nothing changed
    std::atomic<bool> _targetsLost{false};  // render textures lost their pixels
    int64_t _presentsBefore = 0;
};

}  // namespace vb
