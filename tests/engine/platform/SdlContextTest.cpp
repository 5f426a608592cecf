/*
 * Starts SdlContext on SDL's offscreen video driver and checks size parsing, full screen, the fit
 * of the view, event polling and start-up errors. The fixture owns one context at a time and has
 * two ways to start it, headless or as a window. Events are pushed into SDL's real queue and read
 * back through PollEvents, except for lifecycle events, which go straight to a handler once one is
 * set. The driver is chosen through an environment variable, which is shared by the whole process
 * and must be set before the context is created.
 */
#include "engine/platform/SdlContext.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace vb {

// Both numbers must be present and positive with nothing after them, so "540x960x2" is refused
// instead of being read as 540x960.
TEST(SdlContextParseSizeTest, AcceptsWidthByHeightOnly) {
    struct Case {
        const char* text;
        bool ok;
        int w;
        int h;
    };
    const Case cases[] = {
        {"540x960", true, 540, 960}, {"1080x1920", true, 1080, 1920},
        {"0x960", false, 0, 0},      {"-5x10", false, 0, 0},
        {"540", false, 0, 0},        {"540x", false, 0, 0},
        {"x960", false, 0, 0},       {"540x960x2", false, 0, 0},
        {"ax b", false, 0, 0},
    };
    for (const Case& c : cases) {
        auto size = SdlContext::ParseSize(c.text);
        EXPECT_EQ(size.has_value(), c.ok) << c.text;
        // Guards the dereference when a size is returned for a text that should have been refused,
        // or the other way round.
        if (size && c.ok) {
            EXPECT_EQ(*size, (std::pair{c.w, c.h})) << c.text;
        }
    }
}

class SdlContextTest : public ::testing::Test {
protected:
    // Takes the options by value and forces headless on, so a test passes only the settings it
    // cares about.
    void Start(SdlContextOptions options) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.headless = true;
        std::string error;
        _context = SdlContext::Create(options, error);
        if (!_context) GTEST_SKIP() << "offscreen OpenGL ES 2 renderer cannot start: " << error;
    }
    // A window of the offscreen driver: what a desktop window does, without a screen.
    void StartWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SdlContextOptions options;
        options.headless = false;
        options.vsync = false;
        std::string error;
        _context = SdlContext::Create(options, error);
        if (!_context) GTEST_SKIP() << "offscreen window cannot start: " << error;
    }
    // Destroyed with the fixture after each test, which ends the context before the next test
    // makes its own.
    std::unique_ptr<SdlContext> _context;
};

// F11 and Alt+Enter toggle a window between full screen and back; headless has no screen.
TEST_F(SdlContextTest, AWindowTogglesFullScreenAndBackAndHeadlessStaysAsItIs) {
    StartWindow();
    ASSERT_FALSE(_context->IsFullscreen());
    _context->ToggleFullscreen();
    EXPECT_TRUE(_context->IsFullscreen());
    _context->ToggleFullscreen();
    EXPECT_FALSE(_context->IsFullscreen());
    // The window context must go before the headless one is made. Assigning over it would create
    // the second while the first was still alive.
    _context.reset();
    Start({});
    _context->ToggleFullscreen();
    EXPECT_FALSE(_context->IsFullscreen());
}

TEST_F(SdlContextTest, HeadlessRunsOffscreenOnOpenGlEs2) {
    Start({});
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(_context->Renderer(), &info), 0);
    EXPECT_STREQ(info.name, "opengles2");
    EXPECT_TRUE(_context->IsHeadless());
    ViewFit fit = _context->WindowFit();
    // The default window is half as large as the reference view, which is why the pointer test
    // further down expects doubled coordinates.
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);
}

// A square window cannot hold the 1080 x 1920 view at full size. The height limits the scale to
// 1080 / 1920 = 0.5625, the view becomes 607.5 wide, and the rest is split into two borders of
// (1080 - 607.5) / 2 = 236.25.
TEST_F(SdlContextTest, SizeOverrideSetsTheWindowAndItsFit) {
    SdlContextOptions options;
    options.windowWidth = 1080;
    options.windowHeight = 1080;
    Start(options);
    ViewFit fit = _context->WindowFit();
    EXPECT_EQ(fit.surfaceSize, Vector2(1080, 1080));
    EXPECT_FLOAT_EQ(fit.offset.x, 236.25f);
}

TEST_F(SdlContextTest, PolledPointerEventsArriveInReferencePixels) {
    Start({});
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 300;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    std::vector<PlatformEvent> events;
    _context->PollEvents(events);
    ASSERT_FALSE(events.empty());
    // Start-up may have queued events of its own, so the test reads the last one, which is the one
    // it pushed.
    const PlatformEvent& last = events.back();
    EXPECT_EQ(last.type, PlatformEvent::Type::POINTER_DOWN);
    EXPECT_EQ(last.position, Vector2(200, 600));
}

TEST_F(SdlContextTest, LifecycleEventsReachTheHandlerAtOnceAndSkipTheQueue) {
    Start({});
    std::vector<PlatformEvent> events;
    _context->PollEvents(events);  // whatever start-up left in the queue
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;

    // With no handler the event waits in the queue like any other.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    events.clear();
    _context->PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PlatformEvent::Type::WILL_ENTER_BACKGROUND);

    std::vector<PlatformEvent::Type> handled;
    // The handler records the type in a local list, so the check after the push can tell that it
    // ran without any poll in between.
    _context->SetLifecycleHandler([&](PlatformEvent::Type type) { handled.push_back(type); });
    SDL_PushEvent(&e);
    EXPECT_EQ(handled,
              std::vector<PlatformEvent::Type>{PlatformEvent::Type::WILL_ENTER_BACKGROUND});
    events.clear();
    // An event that has been handled must not arrive a second time through the queue.
    _context->PollEvents(events);
    EXPECT_TRUE(events.empty());
}

TEST(SdlContextFailureTest, AMissingVideoDriverFailsWithSdlsErrorAndHeadlessIgnoresIt) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    auto window = SdlContext::Create(SdlContextOptions{}, error);  // window mode obeys the shell
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("SDL video could not start: "), std::string::npos) << error;
    // The message must be longer than its fixed prefix, so that SDL's own reason follows it.
    EXPECT_GT(error.size(), std::strlen("SDL video could not start: ")) << error;

    SdlContextOptions headless;
    headless.headless = true;
    auto offscreen = SdlContext::Create(headless, error);
    // The variable is put back before the assertion, which would leave the test on failure with
    // the bad driver name still set for later tests in this process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_NE(offscreen, nullptr) << error;
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
}

}  // namespace vb
