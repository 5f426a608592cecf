#include "engine/platform/SdlContext.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cassert>
#include <charconv>
#include <cstring>

namespace vb {

namespace {
bool g_contextAlive = false;

std::string SdlError(std::string_view what) {
    return std::string(what) + ": " + SDL_GetError();
}
}  // namespace

namespace {
// A browser has one video driver, the page's canvas: a headless run draws there too.
#ifdef __EMSCRIPTEN__
constexpr bool HAS_OFFSCREEN_DRIVER = false;
#else
constexpr bool HAS_OFFSCREEN_DRIVER = true;
#endif
}  // namespace

std::unique_ptr<SdlContext> SdlContext::Create(const SdlContextOptions& options,
                                               std::string& error) {
    assert(!g_contextAlive && "one SdlContext at a time");
    std::unique_ptr<SdlContext> context(new SdlContext());
    context->_headless = options.headless;
    context->_referenceSize = Vector2(static_cast<float>(options.referenceWidth),
                                      static_cast<float>(options.referenceHeight));

    // Overrides win over SDL_VIDEODRIVER and friends in the environment: headless means
    // offscreen whatever the shell says.
    const bool offscreen = options.headless && HAS_OFFSCREEN_DRIVER;
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        // Hints outlive a context: a window after a headless run must not stay offscreen.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // Every build draws through the same OpenGL ES 2 renderer, so headless pixels match the
    // window's. Naming a driver turns SDL's batching off unless it is asked for again.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // One pointer stream: touches become mouse events, the mouse makes no touch events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A phone's back button arrives as a key the game handles (going back), as Escape does.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("SDL video could not start");
        return nullptr;
    }
    g_contextAlive = true;  // from here on the destructor undoes what was started
    const char* driver = SDL_GetCurrentVideoDriver();
    if (offscreen && (driver == nullptr || std::strcmp(driver, "offscreen") != 0)) {
        error = std::string("SDL offscreen video driver did not start (got ") +
                (driver ? driver : "none") + "): " + SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // 2D drawing never tests depth: without this the screen gets a depth buffer as large as
    // itself that nothing reads (8 MB at 1080x1920 on the software driver).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (offscreen) windowFlags |= SDL_WINDOW_HIDDEN;
    context->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.windowWidth, options.windowHeight, windowFlags);
    if (context->_window == nullptr) {
        error = SdlError("SDL window could not be created");
        return nullptr;
    }
    if (!options.iconPath.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconPath.c_str())) {
            SDL_SetWindowIcon(context->_window, icon);
            SDL_FreeSurface(icon);
        }
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync && !options.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    context->_renderer = SDL_CreateRenderer(context->_window, -1, rendererFlags);
    if (context->_renderer == nullptr) {
        error = SdlError("SDL OpenGL ES 2 renderer could not be created");
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(context->_renderer, &info) != 0 ||
        std::strcmp(info.name, "opengles2") != 0) {
        error = std::string("SDL renderer is not opengles2 (got ") +
                (info.name ? info.name : "none") + "): " + SDL_GetError();
        return nullptr;
    }
    SDL_SetEventFilter(&SdlContext::FilterEvent, context.get());
    return context;
}

SdlContext::~SdlContext() {
    SDL_SetEventFilter(nullptr, nullptr);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (g_contextAlive) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        g_contextAlive = false;
    }
}

std::optional<std::pair<int, int>> SdlContext::ParseSize(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto parse = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size() || value <= 0) {
            return std::nullopt;
        }
        return value;
    };
    auto w = parse(text.substr(0, x));
    auto h = parse(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

ViewFit SdlContext::WindowFit() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return ViewFit::Compute(_referenceSize, Vector2(static_cast<float>(w), static_cast<float>(h)));
}

void SdlContext::ToggleFullscreen() {
    if (_headless || !_window) return;
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlContext::IsFullscreen() const {
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlContext::PollEvents(std::vector<PlatformEvent>& out) {
    ViewFit fit = WindowFit();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            fit = WindowFit();  // later pointer events in this batch use the new size
        }
        if (auto translated = _translator.Translate(event, fit)) out.push_back(*translated);
    }
}

int SdlContext::FilterEvent(void* self, SDL_Event* event) {
    auto* context = static_cast<SdlContext*>(self);
    auto lifecycle = EventTranslator::LifecycleType(*event);
    if (!lifecycle || !context->_lifecycleHandler) return 1;
    context->_lifecycleHandler(*lifecycle);
    return 0;
}

}  // namespace vb

#ifdef __EMSCRIPTEN__
// The page's lifecycle beyond what SDL hears (it hears the page hidden and shown): a page put
// away (pagehide) or frozen (freeze) may never run again, and one brought back (pageshow,
// resume) goes on. They go the way of a hidden page's window events, so the saves are flushed
// at once.
namespace {
void SendPageEvent(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vb_page_put_away() {
    SendPageEvent(SDL_WINDOWEVENT_HIDDEN);
}

extern "C" EMSCRIPTEN_KEEPALIVE void vb_page_back() {
    SendPageEvent(SDL_WINDOWEVENT_SHOWN);
}
#endif
