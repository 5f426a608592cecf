#include "engine/app/Runner.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/app/AllocatorSettings.h"
#include "engine/app/Application.h"
#include "engine/app/FrameStats.h"
#include "engine/app/MemoryReport.h"
#include "engine/app/QuitSignals.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/PhaseTimer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/BrowserDeviceServices.h"
#include "engine/files/ShippedFiles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SdlContext.h"
#include "engine/platform/ViewFit.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureRetire.h"
#include "engine/render/VectorArt.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SpriteCache.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace vb {

namespace {
constexpr const char* PICTURE_CACHE_FOLDER = "PictureCache";
// Made when the game is built; shipped beside its content.
constexpr const char* SHIPPED_PICTURES_FOLDER = "ShippedPictures";
constexpr const char* WINDOW_ICON = "icon.png";
// 2026-01-01 10:00:00 UTC: where the calendar of a headless run starts.
constexpr int64_t FIXED_CALENDAR_START = 1767261600;
// Where pictures are made on the main thread: what a frame may spend on them.
constexpr double RASTER_BUDGET_SECONDS = 0.006;

// For the memory benchmark: how much of the peak the pictures on the GPU were.
void LogTextureTotals() {
    Texture::Totals peak = Texture::Peak();
    Texture::Totals live = Texture::Live();
    char line[160];
    std::snprintf(line, sizeof line,
                  "texture stats: peak %d textures, %.1f MiB; %d textures, %.1f MiB at the end",
                  peak.count, static_cast<double>(peak.bytes) / (1 << 20), live.count,
                  static_cast<double>(live.bytes) / (1 << 20));
    Log::Report(line);
}

// How many frames drew the screen, and how much of it came from the cached picture.
void LogScreenPasses(const RenderDevice& device) {
    const ScreenPass::Stats& stats = device.PassStats();
    char line[256];
    std::snprintf(
        line, sizeof line,
        "screen stats: %lld passes, %lld drawn, %lld unchanged, %lld from the cached "
        "picture (made %lld times), %lld commands asked, %lld drawn, %lld presented",
        static_cast<long long>(stats.passes), static_cast<long long>(stats.drawn),
        static_cast<long long>(stats.skipped), static_cast<long long>(stats.fromCache),
        static_cast<long long>(stats.cacheBuilds), static_cast<long long>(stats.commandsAsked),
        static_cast<long long>(stats.commandsRun), static_cast<long long>(device.Presents()));
    Log::Report(line);
}

// The resident breakdown with the pictures on the GPU, for the memory benchmark.
std::string MemoryLine(std::string_view name) {
    Texture::Totals textures = Texture::Live();
    char more[64];
    std::snprintf(more, sizeof more, "; textures %d, %.1f MiB", textures.count,
                  static_cast<double>(textures.bytes) / (1 << 20));
    return MemoryReport::Line(name) + more;
}

// What the texture peak was made of, largest first.
void LogPeakPictures() {
    std::vector<PictureUse> uses = VectorArt::PeakUses();
    int64_t total = 0;
    for (const PictureUse& use : uses) total += use.bytes;
    char line[512];
    std::snprintf(line, sizeof line, "peak pictures: %zu, %.1f MiB", uses.size(),
                  static_cast<double>(total) / (1 << 20));
    Log::Report(line);
    for (const PictureUse& use : uses) {
        char tiles[48] = "";
        if (use.tileCount > 0)
            std::snprintf(tiles, sizeof tiles, ", %d of %d tiles", use.tiles, use.tileCount);
        std::snprintf(line, sizeof line, "  %7.2f MiB  %s  %dx%d at %.1f px/unit%s",
                      static_cast<double>(use.bytes) / (1 << 20), use.what.c_str(), use.width,
                      use.height, static_cast<double>(use.density), tiles);
        Log::Report(line);
    }
}

std::filesystem::path ShippedPictures() {
    std::filesystem::path folder = ShippedFiles::Find(SHIPPED_PICTURES_FOLDER);
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path();
}
}  // namespace

// Static, so it can run before a Runner exists. Start calls it again with the same constant.
void Runner::FixCalendarWhenHeadless(const LaunchOptions& options) {
    // A fixed step reads no wall clock, dates included.
    if (options.headless) LocalClock::UseFixedStart(FIXED_CALENDAR_START);
}

// Nothing is created yet: the platform comes up in Start, which can report a failure.
Runner::Runner(LaunchOptions options, Hooks hooks)
    : _options(std::move(options)), _hooks(std::move(hooks)) {}

int Runner::WatchWindow(void* self, SDL_Event* event) {
    auto* runner = static_cast<Runner*>(self);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        runner->_targetsLost = true;
        runner->_repaint = true;
    }
    if (event->type != SDL_WINDOWEVENT) return 1;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runner->_repaint = true;
            break;
        default:
            break;
    }
    return 1;
}

Runner::~Runner() {
    SDL_DelEventWatch(&Runner::WatchWindow, this);
    // Scene objects and cached sprites hold textures: they go before the renderer does.
    _drivers.clear();
    _events.reset();
    _engine.reset();
    _render.reset();
    _sprites.reset();
    VectorArt::ReleaseAll();
    RasterWorker::Stop();
    PictureCache::Flush();
    _flatLoader.reset();
    _loader.reset();
    _device.reset();
    _context.reset();
}

bool Runner::Start(std::string& error) {
    AllocatorSettings::Apply();
    SdlContextOptions platform;
    platform.headless = _options.headless;
    platform.windowWidth = _options.width;
    platform.windowHeight = _options.height;
    // The view takes the screen's shape, so a tall phone or a tablet is filled, not barred.
    const Vector2 reference = ViewFit::ShapedLike(
        {static_cast<float>(platform.referenceWidth), static_cast<float>(platform.referenceHeight)},
        {static_cast<float>(_options.width), static_cast<float>(_options.height)});
    platform.referenceWidth = static_cast<int>(reference.x);
    platform.referenceHeight = static_cast<int>(reference.y);
    platform.vsync = Application::VSync();
    platform.iconPath = ShippedFiles::Find(WINDOW_ICON).string();
    _context = SdlContext::Create(platform, error);
    if (!_context) return false;
    // The OS may give no time after going to the background: save at once, tell the game later.
    _context->SetLifecycleHandler([this](PlatformEvent::Type type) {
        if (type == PlatformEvent::Type::WILL_ENTER_BACKGROUND ||
            type == PlatformEvent::Type::TERMINATING) {
            Prefs::Flush();
            _pendingFocus = -1;
        }
        if (type == PlatformEvent::Type::DID_ENTER_FOREGROUND) {
            _pendingFocus = 1;
            _repaint = true;
        }
    });
    SDL_AddEventWatch(&Runner::WatchWindow, this);
    _device = std::make_unique<RenderDevice>(_context->Renderer(), _context->ReferenceSize());
    // Rasterised pictures are kept between starts in the user's cache folder; a game given its
    // own data folder keeps them in there, so that it touches nothing outside.
    PictureCache::SetFolder(_options.dataDir.empty() ? PictureCache::UserCacheFolder()
                                                     : std::filesystem::path(AppPaths::DataDir()) /
                                                           PICTURE_CACHE_FOLDER);
    PictureCache::SetShippedFolder(_options.noShippedPictures ? std::filesystem::path()
                                                              : ShippedPictures());
    // World art is rasterised when drawn, at the density the screen shows it.
    _loader = std::make_unique<ImageLoader>(_context->Renderer(),
                                            SpriteCache::ContentResolver(Resources::Root()),
                                            ImageLoader::DEFAULT_OVERSAMPLING);
    // Interface art too, but never beyond its own size: what is hidden costs nothing and
    // what is gone is released like the rest.
    _flatLoader = std::make_unique<ImageLoader>(_context->Renderer(),
                                                SpriteCache::ContentResolver(Resources::Root()),
                                                1.0f, ImageLoader::PIXELS_PER_UNIT);
    _sprites = std::make_unique<SpriteCache>(*_loader);
    _engine = std::make_unique<Engine>();
    _render = std::make_unique<RenderSystem>();
    _render->Install(*_engine, *_device);
    ParticleSystem::Install(*_engine);
    InstallDeviceServices();
    Random::Seed(_options.seed);
    FixCalendarWhenHeadless(_options);
    // A window shows what it has while sharper pictures are made; a fixed step waits for them.
    VectorArt::SetExact(_options.headless);
    // Platform events are read in the frame's input step, after the pointer's per-frame edges
    // are cleared, so a click pressed and released between two frames is still seen.
    _engine->AddSystem(FramePhase::INPUT, [this] { PumpEvents(); });
    if (!StartInput(error)) return false;
    // Known once the script and the player have run: whether this frame keeps a screenshot.
    _engine->AddSystem(FramePhase::INPUT, [this] {
        _render->SetScreenPass(DrawsScreen());
        // A kept frame is drawn even when it shows what the last one did; so is a window that
        // lost its pixels or changed its size.
        if (_targetsLost.exchange(false)) _device->ReleaseScreenCache();
        if (!_pendingScreenshot.empty() || _repaint.exchange(false)) _device->RequestRepaint();
    });
    // The interface reads the pointer after the script has fed it.
    _events = std::make_unique<EventSystem>();
    _events->Install(*_engine);
    Canvas::SetScreenSize(_context->ReferenceSize());
    Platform running{*_engine, *_device, *_context, *_sprites, *_flatLoader};
    if (_hooks.start) _hooks.start(running);
    return true;
}

bool Runner::StartInput(std::string& error) {
    if (!_hooks.drivers) return true;
    if (!_hooks.drivers(*this, _drivers, error)) return false;
    for (const auto& driver : _drivers) {
        _engine->AddSystem(FramePhase::INPUT, [step = driver.get()] { step->Step(); });
        _reportsRun = _reportsRun || driver->ReportsRun();
    }
    return true;
}

void Runner::SendFocus(bool focused) {
    for (const auto& driver : _drivers) driver->FocusSent(focused);
    _engine->SendAppFocus(focused);
}

bool Runner::BlocksPlatformInput() const {
    for (const auto& driver : _drivers)
        if (driver->BlocksPlatformInput()) return true;
    return false;
}

void Runner::InstallDeviceServices() {
    DesktopDeviceOptions device;
    device.dataDir = AppPaths::DataDir();
    device.galleryDir = _options.galleryDir;
    device.freeMegabytes = _options.freeMegabytes;
    device.headless = _options.headless;
    device.window = _context->Window();
    auto services = BrowserDeviceServices::ForThisPlatform(device);
    _deviceServices = services.get();
    DeviceServices::Install(std::move(services));
}

void Runner::PumpEvents() {
    std::vector<PlatformEvent> events;
    _context->PollEvents(events);
    for (const PlatformEvent& e : events) Deliver(e);
    int focus = _pendingFocus.exchange(0);
    if (focus != 0) SendFocus(focus > 0);
}

void Runner::Deliver(const PlatformEvent& e) {
    using T = PlatformEvent::Type;
    // A replay is the recorded input only.
    const bool input = e.type == T::POINTER_DOWN || e.type == T::POINTER_MOVE ||
                       e.type == T::POINTER_UP || e.type == T::WHEEL || e.type == T::BACK;
    if (input && BlocksPlatformInput()) return;
    for (const auto& driver : _drivers) driver->Delivered(e);
    switch (e.type) {
        case T::POINTER_DOWN:
            Input::PointerDown(e.position);
            break;
        case T::POINTER_MOVE:
            Input::PointerMove(e.position);
            break;
        case T::POINTER_UP:
            Input::PointerUp(e.position);
            break;
        case T::WHEEL:
            Input::Scroll(e.scroll);
            break;
        case T::BACK:
            Input::PressBack();
            break;
        case T::TOGGLE_FULLSCREEN:
            _context->ToggleFullscreen();
            _repaint = true;
            break;
        case T::FOCUS_GAINED:
            SendFocus(true);
            break;
        case T::FOCUS_LOST:
            SendFocus(false);
            break;
        case T::QUIT:
            _quit = true;
            break;
        default:
            break;
    }
}

// True means the pixels were read and handed to the writer. Encoding and writing go on beside
// later frames, and their failures are collected afterwards.
bool Runner::WriteScreenshot(const std::string& name) {
    std::string folder = _options.screenshotDir.empty() ? "screenshots" : _options.screenshotDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Making room before the read keeps the new pixels from being held beside the old ones. It may
    // also collect an earlier write that failed, hence the check that follows.
    _screenshots.MakeRoom();
    if (_screenshots.Failed()) _screenshotFailed = true;
    std::optional<RgbaImage> image = _device->ReadScreen();
    if (!image) return false;
    _screenshots.Write(std::filesystem::path(folder) / (name + ".png"), std::move(*image));
    return true;
}

// Reports a failure once, since the writer clears its flag. Callers must keep the result: a second
// call with nothing in flight gives true.
bool Runner::FinishScreenshots() {
    return _screenshots.Finish();
}

// A headless frame is drawn only on request or for a screenshot. The answer is right only after
// the script and the driver have had their step.
bool Runner::DrawsScreen() const {
    return !_options.headless || _options.drawAllFrames || !_pendingScreenshot.empty();
}

void Runner::Present() {
    if (!_pendingScreenshot.empty()) {
        if (MemoryReport::Wanted()) Log::Report(MemoryLine(_pendingScreenshot));
        if (!WriteScreenshot(_pendingScreenshot)) _screenshotFailed = true;
        _pendingScreenshot.clear();
        PhaseTimer::Mark("screenshot");
    }
    // A frame that drew nothing leaves the last one on the screen.
    const bool drawn = _device->TakeScreenDrawn();
    if (_render->ScreenPass() && drawn) _device->Present();
    // The offscreen driver would queue frame after frame: wait for this one's work instead.
    if (_options.headless) _device->Finish();
    // Pictures let go in this frame leave the driver now, not when the next one is drawn.
    (void)TextureRetire::Flush(_device->Renderer());
    PhaseTimer::Mark("present");
}

// A limit of zero or less means no limit. The loop asks before each frame, so a limit of 5 runs
// frames 0 to 4.
bool Runner::LimitReached(int64_t frames) const {
    if (_options.frames > 0 && frames >= _options.frames) return true;
    if (_options.seconds > 0 && Time::UnscaledTime() >= _options.seconds) return true;
    return false;
}

// The engine and the game hear of the quit before the flush, so preferences they set on the way
// out are saved too.
void Runner::Stop() {
    _engine->SendAppQuit();
    if (_hooks.stop) _hooks.stop();
    Prefs::Flush();
}

bool Runner::CheckInputEnd(Exit& exit) {
    exit = Exit::DONE;
    using State = InputDriver::State;
    bool settled = false;
    for (const auto& driver : _drivers) {
        const State state = driver->GetState();
        settled =
            settled || state == State::IDLE || state == State::FINISHED || state == State::FAILED;
    }
    if (settled) _screenshotFailed = !FinishScreenshots() || _screenshotFailed;
    if (_screenshotFailed) {
        Log::Error("velvetbloom: screenshot failed");
        exit = Exit::BAD_SCRIPT;
        return true;
    }
    for (const auto& driver : _drivers) {
        if (driver->GetState() != State::FAILED) continue;
        Log::Error("velvetbloom: " + driver->Error());
        (void)FinishScreenshots();
        driver->Finish();
        exit = Exit::BAD_SCRIPT;
        return true;
    }
    for (const auto& driver : _drivers) {
        // A killed game ends on the spot, as a crash would: no quit hooks, no flush.
        if (driver->GetState() == State::KILLED) {
            (void)FinishScreenshots();
            std::_Exit(0);
        }
        if (driver->GetState() == State::FINISHED) return true;
    }
    return false;
}

void Runner::Finish() {
    for (const auto& driver : _drivers) driver->Finish();
    if (_hooks.checksum && _reportsRun) Log::Report(_hooks.checksum());
}

Runner::Exit Runner::Run() {
    std::string error;
    if (!Start(error)) {
        Log::Error("velvetbloom: " + error);
        return _context ? Exit::BAD_SCRIPT : Exit::PLATFORM_FAILED;
    }
    _stats = std::make_unique<FrameStats>(FrameStats::Wanted() || _reportsRun);
    _reportsMemory = MemoryReport::Wanted();
    VectorArt::SetWatchPeak(FrameStats::ListsPeakPictures());
    MainLoop::Run([this] { return Frame(); }, [this] { End(); }, _options.headless);
    return _exit;
}

bool Runner::Frame() {
    if (_quit || Application::QuitRequested() || QuitSignals::Requested() || LimitReached(_frame))
        return false;
    // Without threads the pictures asked for are made here, a few milliseconds a frame.
    RasterWorker::RunQueued(RASTER_BUDGET_SECONDS);
    // Headless keeps to its fixed step and never looks at the clock.
    float delta = _options.headless ? _options.fixedDelta : _pacer.Delta();
    _stats->BeginFrame();
    _device->SetTarget(nullptr);
    _render->SetScreenOffset(_deviceServices->ViewShake());
    _engine->Frame(delta);
    Present();
    _stats->EndFrame(_render->ScreenPass() && _device->Presents() > _presentsBefore);
    _presentsBefore = _device->Presents();
    if (_reportsMemory && _memoryPeak.Sample(MemoryReport::ResidentKilobytes()))
        _peakMemoryLine = MemoryLine("peak") + "; frame " + std::to_string(_frame) + ", " +
                          std::to_string(Time::UnscaledTime()) + " s";
    ++_frame;
    Exit exit = Exit::DONE;
    if (CheckInputEnd(exit)) {
        if (exit != Exit::DONE) {
            (void)FinishScreenshots();
            _exit = exit;
            _endedByFailure = true;
        }
        return false;
    }
    if (!_options.headless && !MainLoop::PacedByHost())
        _pacer.Sleep(Application::TargetFrameRate());
    return true;
}

void Runner::End() {
    if (_endedByFailure) return;
    if (QuitSignals::Requested())
        Log::Line("velvetbloom: signal " + std::to_string(QuitSignals::Signal()) +
                  ": saving and quitting (a second one ends the game at once)");
    if (!FinishScreenshots()) {
        Log::Error("velvetbloom: screenshot failed");
        Stop();
        _exit = Exit::BAD_SCRIPT;
        return;
    }
    Stop();
    Finish();
    // Measured for the report only: play never reads the wall clock.
    _stats->Report(_frame, Time::UnscaledTimePrecise());
    if (FrameStats::Wanted()) {
        LogTextureTotals();
        LogScreenPasses(*_device);
    }
    if (_reportsMemory && !_peakMemoryLine.empty()) Log::Report(_peakMemoryLine);
    if (FrameStats::ListsPeakPictures()) LogPeakPictures();
    _exit = Exit::DONE;
}

}  // namespace vb
