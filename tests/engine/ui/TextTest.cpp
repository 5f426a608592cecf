/*
 * Checks when a text is rendered anew, how it wraps, and which font it uses. PreferredSize is the
 * probe throughout: it needs an up-to-date rendering, its argument is the width to wrap at, and 0
 * sets no limit. RenderCount then tells whether a change caused new work.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace vb::test {

using TextTest = UiTest;

TEST_F(TextTest, RendersAgainOnlyWhenWhatItShowsChanges) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeElement("Label", canvas.GetGameObject(), {}, {600, 100})
                     .GetGameObject()
                     .AddComponent<Text>();
    text.SetText("YES");
    Vector2 first = text.PreferredSize(0);
    ASSERT_GT(first.x, 0) << "the interface font did not load";
    EXPECT_EQ(text.RenderCount(), 1);
    struct Step {
        const char* name;
        std::function<void()> change;
        // The running total since the text was created, not the renders of this step alone, so the
        // steps depend on their order.
        int renders;
    };
    // Colour never adds a render. Alignment adds none for a single line, which has no other line
    // to line up with, but does once there are two.
    const Step steps[] = {
        {"same text", [&] { text.SetText("YES"); }, 1},
        {"colour", [&] { text.SetColor(Color(1, 0, 0, 0.5f)); }, 1},
        {"alignment of one line", [&] { text.SetAlignment(TextAnchor::MIDDLE_LEFT); }, 1},
        {"new text", [&] { text.SetText("NO"); }, 2},
        {"font size", [&] { text.SetFontSize(60); }, 3},
        {"alignment of two lines", [&] { text.SetText("NO\nYES"); }, 4},
        {"their alignment", [&] { text.SetAlignment(TextAnchor::MIDDLE_RIGHT); }, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Measuring lets a render that was put off until needed happen before the count is read.
        text.PreferredSize(0);
        EXPECT_EQ(text.RenderCount(), s.renders);
    }
    EXPECT_GT(text.PreferredSize(0).y, first.y);  // 60 px is taller than 40 px
}

TEST_F(TextTest, WrappingBreaksLinesAtTheWidth) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeElement("Question", canvas.GetGameObject(), {}, {600, 100})
                     .GetGameObject()
                     .AddComponent<Text>();
    text.SetText("Continue will discard your current progression!");
    Vector2 oneLine = text.PreferredSize(0);
    ASSERT_GT(oneLine.x, 600);
    Vector2 wrapped = text.PreferredSize(600);
    EXPECT_LE(wrapped.x, 600);
    // At least two lines high, with one pixel allowed for rounding.
    EXPECT_GE(wrapped.y, oneLine.y * 2 - 1);
    text.SetWrap(false);
    // With wrapping off the width is ignored, so the result equals the unlimited measurement
    // exactly.
    EXPECT_EQ(text.PreferredSize(600).x, oneLine.x);
}

TEST_F(TextTest, AMissingFontLogsOnceAndShowsNothing) {
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it is removed again before the test ends and the
    // vector goes away.
    Log::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    Canvas& canvas = MakeCanvas();
    Text& a = MakeElement("A", canvas.GetGameObject(), {}, {600, 100})
                  .GetGameObject()
                  .AddComponent<Text>();
    Text& b = MakeElement("B", canvas.GetGameObject(), {}, {600, 100})
                  .GetGameObject()
                  .AddComponent<Text>();
    const std::string missing = "/nonexistent/fonts/Missing.ttf";
    // Two texts at two font sizes make four attempts to use the same missing font, yet one log
    // line is expected for the path.
    for (Text* t : {&a, &b}) {
        t->SetFontPath(missing);
        t->SetText("Hello");
        EXPECT_EQ(t->PreferredSize(0), Vector2());
        t->SetFontSize(50);
        EXPECT_EQ(t->PreferredSize(0), Vector2());
    }
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(missing), std::string::npos);
}

// The default path is held by FontLibrary itself, not by a text, so the test finishes with the
// built-in path back in force for other tests.
TEST_F(TextTest, TheDefaultFontCanBeOverridden) {
    std::string builtIn = FontLibrary::DefaultPath();
    EXPECT_FALSE(builtIn.empty());
    FontLibrary::SetDefaultPath("/somewhere/else.ttf");
    EXPECT_EQ(FontLibrary::DefaultPath(), "/somewhere/else.ttf");
    FontLibrary::SetDefaultPath("");
    EXPECT_EQ(FontLibrary::DefaultPath(), builtIn);
}

}  // namespace vb::test
