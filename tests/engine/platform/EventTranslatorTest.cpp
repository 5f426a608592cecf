/*
 * Hands made-up SDL events to EventTranslator and checks which PlatformEvent, if any, comes out.
 * The small builders fill in just the fields a test cares about, and the fixture supplies a
 * translator together with a view half the reference size. The translator remembers whether the
 * pointer is down, so within a test the order of the events matters. An empty result means that
 * the event is ignored.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace vb {

namespace {
using T = PlatformEvent::Type;

// Value initialisation zeroes the whole union first, so a field not set here reads as zero instead
// of as garbage.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event's own button state stays zero, so a move reported as pressed must get that from the
// translator's memory of an earlier press.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Serves events whose type alone decides the result.
SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}
}  // namespace

class EventTranslatorTest : public ::testing::Test {
protected:
    EventTranslator _translator;
    // The window is half the reference size in both directions, so the scale is 0.5 without
    // borders, and window coordinates double on their way to reference pixels.
    ViewFit _fit = ViewFit::Compute({1080, 1920}, {540, 960});
};

// Follows a whole gesture through one translator: press, drag, release, then a move with nothing
// held. The press at (270, 480) comes out as (540, 960).
TEST_F(EventTranslatorTest, LeftButtonIsThePointerInReferencePixels) {
    auto down = _translator.Translate(Button(SDL_MOUSEBUTTONDOWN, 270, 480), _fit);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, T::POINTER_DOWN);
    EXPECT_EQ(down->position, Vector2(540, 960));
    EXPECT_TRUE(down->pressed);

    auto move = _translator.Translate(Motion(10, 20), _fit);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, T::POINTER_MOVE);
    EXPECT_EQ(move->position, Vector2(20, 40));
    EXPECT_TRUE(move->pressed);

    auto up = _translator.Translate(Button(SDL_MOUSEBUTTONUP, 0, 0), _fit);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, T::POINTER_UP);
    EXPECT_FALSE(up->pressed);

    // The same kind of event as the drag above, but after the release it must no longer count as
    // pressed.
    auto hover = _translator.Translate(Motion(1, 1), _fit);
    ASSERT_TRUE(hover);
    EXPECT_FALSE(hover->pressed);
}

TEST_F(EventTranslatorTest, OtherButtonsRepeatsAndFingersAreIgnored) {
    EXPECT_FALSE(_translator.Translate(Button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), _fit));
    EXPECT_FALSE(_translator.Translate(Button(SDL_MOUSEBUTTONUP, 5, 5), _fit));  // never pressed
    // This press is accepted, which shows that the ignored right button and the stray release
    // before it left no state behind.
    ASSERT_TRUE(_translator.Translate(Button(SDL_MOUSEBUTTONDOWN, 5, 5), _fit));
    // A second press without a release in between gives no event, so a listener sees one down for
    // one up.
    EXPECT_FALSE(_translator.Translate(Button(SDL_MOUSEBUTTONDOWN, 5, 5), _fit));
    // A touch arrives twice, as a finger and as SDL's mouse copy; only the copy counts.
    for (Uint32 finger : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
        EXPECT_FALSE(_translator.Translate(Plain(finger), _fit));
    }
    // The finger-up event in the loop must not have ended the mouse press.
    EXPECT_TRUE(_translator.IsPressed());
}

// The cases can share a translator because none of these events depends on whether the pointer is
// down.
TEST_F(EventTranslatorTest, AppAndWindowEventsMapToTheirTypes) {
    struct Case {
        SDL_Event event;
        T expected;
    };
    const Case cases[] = {
        {Plain(SDL_QUIT), T::QUIT},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), T::FOCUS_GAINED},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), T::FOCUS_LOST},
        {Window(SDL_WINDOWEVENT_SIZE_CHANGED), T::WINDOW_RESIZED},
        {Plain(SDL_APP_WILLENTERBACKGROUND), T::WILL_ENTER_BACKGROUND},
        {Plain(SDL_APP_DIDENTERBACKGROUND), T::DID_ENTER_BACKGROUND},
        {Plain(SDL_APP_WILLENTERFOREGROUND), T::WILL_ENTER_FOREGROUND},
        {Plain(SDL_APP_DIDENTERFOREGROUND), T::DID_ENTER_FOREGROUND},
        {Plain(SDL_APP_LOWMEMORY), T::LOW_MEMORY},
        {Plain(SDL_APP_TERMINATING), T::TERMINATING},
        {Plain(SDL_RENDER_TARGETS_RESET), T::RENDER_TARGETS_RESET},
    };
    for (const Case& c : cases) {
        auto out = _translator.Translate(c.event, _fit);
        // The expected type is printed as a number to tell which row failed, and the assertion is
        // fatal because the next line dereferences the result.
        ASSERT_TRUE(out) << static_cast<int>(c.expected);
        EXPECT_EQ(out->type, c.expected);
    }
    EXPECT_FALSE(_translator.Translate(Window(SDL_WINDOWEVENT_MOVED), _fit));
    // Quitting does translate to an event, yet it does not count as a lifecycle type.
    EXPECT_FALSE(EventTranslator::LifecycleType(Plain(SDL_QUIT)));
}

}  // namespace vb

namespace vb {

namespace {
// The defaults describe a first press without modifiers. A non-zero `repeat` marks the events SDL
// sends while a key is held down.
SDL_Event Key(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    return e;
}

// Only the precise fields are filled and the whole-step ones stay zero, so a translator reading
// the latter would see no movement at all.
SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

// An empty `type` says that the key must give no event.
struct KeyCase {
    const char* name;
    SDL_Event event;
    std::optional<PlatformEvent::Type> type;
};
}  // namespace

TEST_F(EventTranslatorTest, KeysTheGameKnowsAndNoOthers) {
    const KeyCase cases[] = {
        {"Escape", Key(SDLK_ESCAPE), T::BACK},
        {"PhoneBack", Key(SDLK_AC_BACK), T::BACK},
        {"EscapeHeldRepeats", Key(SDLK_ESCAPE, KMOD_NONE, 1), std::nullopt},
        {"F11", Key(SDLK_F11), T::TOGGLE_FULLSCREEN},
        {"AltEnter", Key(SDLK_RETURN, KMOD_LALT), T::TOGGLE_FULLSCREEN},
        {"RightAltKeypadEnter", Key(SDLK_KP_ENTER, KMOD_RALT), T::TOGGLE_FULLSCREEN},
        {"EnterAlone", Key(SDLK_RETURN), std::nullopt},
        {"F11Held", Key(SDLK_F11, KMOD_NONE, 1), std::nullopt},
        {"Letter", Key(SDLK_a), std::nullopt},
    };
    for (const KeyCase& c : cases) {
        auto out = _translator.Translate(c.event, _fit);
        // Presence is compared first, and the types only when both sides have one, so an
        // unexpected or absent event is reported without dereferencing an empty optional.
        EXPECT_EQ(out.has_value(), c.type.has_value()) << c.name;
        if (out && c.type) {
            EXPECT_EQ(out->type, *c.type) << c.name;
        }
    }
}

TEST_F(EventTranslatorTest, WheelStepsKeepTheirFractionsAndUndoAFlippedWheel) {
    auto wheel = _translator.Translate(Wheel(0, -1), _fit);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->type, T::WHEEL);
    EXPECT_EQ(wheel->scroll, (Vector2{0, -1}));
    auto touchpad = _translator.Translate(Wheel(0.25f, 0.5f), _fit);
    ASSERT_TRUE(touchpad);
    EXPECT_EQ(touchpad->scroll, (Vector2{0.25f, 0.5f}));
    // A flipped wheel reports its steps with the sign reversed, so 2 has to come out as -2.
    auto flipped = _translator.Translate(Wheel(0, 2, SDL_MOUSEWHEEL_FLIPPED), _fit);
    ASSERT_TRUE(flipped);
    EXPECT_EQ(flipped->scroll, (Vector2{0, -2}));
}

}  // namespace vb
