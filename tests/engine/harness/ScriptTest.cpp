/*
 * Covers scripted input in two stages. Script::Parse turns text into commands or names the bad
 * line, and ScriptPlayer carries the commands out, one Step a frame, until it finishes, fails or
 * quits. The player tests go through Play, which records the pointer per frame and keeps the final
 * state and error in the fixture. Taps by name and screenshots reach the player through hooks, so
 * these tests supply their own answers.
 */
#include "engine/harness/Script.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/harness/ScriptPlayer.h"
#include "support/EngineFixture.h"
#include "tests/engine/storage/TempDir.h"

#include <sys/stat.h>

namespace vb::test {

TEST(ScriptTest, ParsesEveryLineKindAndSkipsComments) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        Script::Parse("# a comment\nwait 0.5\ntap 10 20\npress 1 2 # trailing\nmove 3 4\n"
                      "release\ndrag 0 0 100 200 0.3\nclick Canvas/Play Button\n"
                      "screenshot lobby\nfocus lost\nfocus gained\nquit\nkill\n",
                      script, error))
        << error;
    ASSERT_EQ(script.commands.size(), 12u);
    EXPECT_EQ(script.commands[0].line, 2);
    // A name runs to the end of the line, so it may contain spaces.
    EXPECT_EQ(script.commands[6].name, "Canvas/Play Button");
    EXPECT_EQ(script.commands[5].to, (Vector2{100, 200}));
    EXPECT_FALSE(script.commands[8].focused);
}

TEST(ScriptTest, WaitForTakesAnOptionalTimeoutAfterTheName) {
    struct Case {
        const char* line;
        const char* name;
        float seconds;
    };
    // Only a last word that is a number is taken as the timeout; otherwise it belongs to the name,
    // as "Button" does. An explicit 0 is kept as zero and does not fall back to the default.
    const Case cases[] = {
        {"waitfor BtnNext", "BtnNext", ScriptCommand::WAITFOR_SECONDS},
        {"waitfor BtnNext 2.5", "BtnNext", 2.5f},
        {"waitfor Canvas/Play Button", "Canvas/Play Button", ScriptCommand::WAITFOR_SECONDS},
        {"waitfor Canvas/Play Button 0", "Canvas/Play Button", 0},
    };
    for (const Case& c : cases) {
        Script script;
        std::string error;
        ASSERT_TRUE(Script::Parse(c.line, script, error)) << c.line << ": " << error;
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].kind, ScriptCommand::Kind::WAITFOR);
        EXPECT_EQ(script.commands[0].name, c.name);
        EXPECT_FLOAT_EQ(script.commands[0].seconds, c.seconds);
    }
}

TEST(ScriptTest, KeysAndWheelSteps) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        Script::Parse("key escape\nkey back\nkey f11\nkey alt+enter\nwheel -3\n"
                      "wheel 0.5 -1\n",
                      script, error))
        << error;
    ASSERT_EQ(script.commands.size(), 6u);
    EXPECT_EQ(script.commands[0].kind, ScriptCommand::Kind::KEY);
    EXPECT_EQ(script.commands[3].name, "alt+enter");
    EXPECT_EQ(script.commands[4].kind, ScriptCommand::Kind::WHEEL);
    // A single number is the vertical step count and goes into y. With two numbers the vertical
    // one still comes first in the text, so "0.5 -1" becomes x = -1, y = 0.5.
    EXPECT_EQ(script.commands[4].from, (Vector2{0, -3}));
    EXPECT_EQ(script.commands[5].from, (Vector2{-1, 0.5f}));
}

TEST(ScriptTest, ABadLineIsNamed) {
    // Missing words, extra words and unknown values are each refused, as are a negative timeout
    // and a screenshot name that climbs out of its folder. The "jump" case has a good line before
    // it, which shows that the count moves on.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait\n", "script line 1"},
        {"tap 1\n", "script line 1"},
        {"wait 1\njump 2 3\n", "script line 2"},
        {"focus maybe\n", "script line 1"},
        {"key space\n", "script line 1"},
        {"key\n", "script line 1"},
        {"wheel\n", "script line 1"},
        {"wheel up\n", "script line 1"},
        {"wheel 1 2 3\n", "script line 1"},
        {"screenshot ../x\n", "script line 1"},
        {"release now\n", "script line 1"},
        {"waitfor\n", "script line 1"},
        {"waitfor Btn -1\n", "script line 1"},
    };
    for (const auto& [text, where] : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(Script::Parse(text, script, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
}

class ScriptPlayerTest : public EngineFixture {
protected:
    // Plays the script, recording the pointer each frame as the game would read it.
    std::vector<std::string> Play(const std::string& text, ScriptPlayer::Hooks hooks = {}) {
        Script script;
        std::string error;
        // ASSERT_TRUE cannot be used here, because it returns without a value and this function
        // returns a list.
        EXPECT_TRUE(Script::Parse(text, script, error)) << error;
        ScriptPlayer player(std::move(script), std::move(hooks));
        std::vector<std::string> frames;
        // The callback refers to the local player and list, so the frames have to run before Play
        // returns. Input is read right after Step, so an entry shows what that same frame's
        // commands did.
        engine->AddSystem(FramePhase::INPUT, [&] {
            player.Step();
            std::string f;
            if (Input::IsPointerPressed()) f += "pressed ";
            if (Input::IsPointerHeld()) f += "held ";
            if (Input::IsPointerReleased()) f += "released ";
            f += std::to_string(static_cast<int>(Input::PointerPosition().x));
            frames.push_back(f);
        });
        // The limit of 200 frames, 20 s of play, ends a script that never finishes; state then
        // stays RUNNING and the test's check fails instead of hanging.
        for (int i = 0; i < 200 && player.GetState() == ScriptPlayer::State::RUNNING; ++i)
            Frames(1, 0.1f);
        // The player is destroyed when Play returns, so its outcome is copied into the fixture for
        // the test to read.
        state = player.GetState();
        error = player.Error();
        lastError = error;
        return frames;
    }
    ScriptPlayer::State state{};
    std::string lastError;
};

TEST_F(ScriptPlayerTest, TapPressesAndReleasesInTwoFrames) {
    auto frames = Play("tap 40 50\n");
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0], "pressed held 40");
    EXPECT_EQ(frames[1], "released 40");
    EXPECT_EQ(state, ScriptPlayer::State::FINISHED);
}

TEST_F(ScriptPlayerTest, DragMovesOverTimeThenReleases) {
    auto frames = Play("drag 0 0 100 0 0.2\n");
    // The press takes the first frame at the start point, then 0.2 s gives two steps of 50, and
    // the release has a frame of its own. Unlike a queued press followed by a glide, no extra held
    // frame appears at the start.
    EXPECT_EQ(frames,
              (std::vector<std::string>{"pressed held 0", "held 50", "held 100", "released 100"}));
}

TEST_F(ScriptPlayerTest, ClickTapsOnlyWhatAPlayerCouldTap) {
    ScriptPlayer::Hooks hooks;
    // The hook answers with either a point to tap or no point and a reason.
    hooks.locate = [](const std::string& name) -> TapTarget {
        if (name == "Play") return {Vector2{540, 1500}, ""};
        return {std::nullopt, "\"Canvas/BtnNext\" is hidden (inactive)"};
    };
    auto frames = Play("click Play\nclick BtnNext\ntap 1 1\n", hooks);
    // The refused click presses nothing and the script stops there.
    EXPECT_EQ(frames, (std::vector<std::string>{"pressed held 540", "released 540"}));
    EXPECT_EQ(state, ScriptPlayer::State::FAILED);
    // The player adds the line number and the name as written in the script; the rest is the
    // hook's reason, unchanged.
    EXPECT_EQ(lastError,
              "script line 2: cannot click \"BtnNext\": \"Canvas/BtnNext\" is hidden (inactive)");
}

TEST_F(ScriptPlayerTest, WaitForHoldsUntilTheElementCanBeTapped) {
    int asked = 0;
    ScriptPlayer::Hooks hooks;
    hooks.locate = [&](const std::string&) -> TapTarget {
        // The first three questions are refused and the fourth succeeds, well within the 1 s
        // timeout. The tap starts in the same frame as that answer, and its release makes the
        // fifth frame.
        if (++asked < 4) return {std::nullopt, "is covered by \"Canvas/Popup\""};
        return {Vector2{10, 10}, ""};
    };
    auto frames = Play("waitfor BtnYes 1\ntap 7 7\n", hooks);
    EXPECT_EQ(state, ScriptPlayer::State::FINISHED) << lastError;
    ASSERT_EQ(frames.size(), 5u);  // asked in frames 1-4; the tap follows in frame 4
    EXPECT_EQ(frames[3], "pressed held 7");
}

TEST_F(ScriptPlayerTest, WaitForFailsAfterItsTimeoutSayingWhy) {
    ScriptPlayer::Hooks hooks;
    hooks.locate = [](const std::string&) -> TapTarget {
        return {std::nullopt, "is covered by \"Canvas/Popup\""};
    };
    // The name is "Canvas/Btn Yes" and 0.5 the timeout. The wait ends in frame 2, so the timeout
    // counts from there and runs out in frame 7.
    auto frames = Play("wait 0.1\nwaitfor Canvas/Btn Yes 0.5\n", hooks);
    EXPECT_EQ(state, ScriptPlayer::State::FAILED);
    EXPECT_EQ(frames.size(), 7u);  // 0.5 s of 0.1 s frames after the wait
    // The message ends with the hook's reason, so the reader learns what was in the way.
    EXPECT_EQ(lastError,
              "script line 2: \"Canvas/Btn Yes\" could not be tapped within 0.5 s: is covered by "
              "\"Canvas/Popup\"");
}

TEST_F(ScriptPlayerTest, WaitHoldsTheScriptAndQuitEndsIt) {
    // After the first frame the wait has seen 0.1, 0.2, 0.3 and then 0.4 s, which passes 0.35 in
    // frame 5. The quit runs in that same frame and the tap is never reached.
    auto frames = Play("wait 0.35\nquit\ntap 1 1\n");
    EXPECT_EQ(frames.size(), 5u);  // 0.1 s frames: done waiting in the fifth
    EXPECT_EQ(state, ScriptPlayer::State::QUIT);
}

}  // namespace vb::test

namespace vb::test {

TEST_F(ScriptPlayerTest, AScreenshotShowsTheFrameBeforeTheNextLines) {
    std::vector<int64_t> shotFrames;
    ScriptPlayer::Hooks hooks;
    hooks.screenshot = [&](const std::string&) {
        // Noting the frame count shows when the hook ran, and the list's length shows that it ran
        // once.
        shotFrames.push_back(Time::FrameCount());
        return true;
    };
    auto frames = Play("screenshot before\ntap 7 7\n", hooks);
    // One frame for the screenshot, then two for the tap. If the tap began in the screenshot's
    // frame, the picture could already show its effect.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], "0");  // the screenshot's frame has no press in it
    EXPECT_EQ(frames[1], "pressed held 7");
    EXPECT_EQ(shotFrames, (std::vector<int64_t>{1}));
}

}  // namespace vb::test

namespace vb::test {

TEST(ScriptTest, EndlessOrUndefinedNumbersAreRefused) {
    // The words inf and nan read as valid floats in common number parsers, and 1e39 is beyond the
    // largest float, about 3.4e38. An endless wait would never finish and a NaN fails every
    // comparison, so both are stopped while parsing.
    for (const char* line : {"wait inf", "wait nan", "wait 1e39", "drag 0 0 10 10 inf",
                             "drag 0 0 nan 10 0.5", "tap inf 3", "move 1 -inf"}) {
        SCOPED_TRACE(line);
        Script script;
        std::string error;
        EXPECT_FALSE(Script::Parse(std::string(line) + "\n", script, error));
        // A result of 0 from rfind with start 0 means that the error begins with this text, which
        // is stricter than finding it somewhere inside.
        EXPECT_EQ(error.rfind("script line 1", 0), 0u) << error;
    }
}

TEST(ScriptTest, AFolderOrAFifoIsNotAScript) {
    TempDir dir;
    // With no writer on the FIFO, a plain blocking open for reading would wait forever, so Load
    // has to refuse it without such an open.
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    for (const std::filesystem::path& path : {dir.Path(), dir.Path() / "fifo"}) {
        Script script;
        std::string error;
        EXPECT_FALSE(Script::Load(path.string(), script, error)) << path;
        EXPECT_NE(error.find("cannot open script"), std::string::npos) << error;
    }
}

}  // namespace vb::test
