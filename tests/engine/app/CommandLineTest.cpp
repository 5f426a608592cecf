/*
 * Feeds lists of arguments to CommandLine::Parse and compares the outcome, the options and the
 * text said with a table of expected results. Each row of the table becomes one parameterised
 * test, named after the row. The rows are parsed with the harness extension passed in, so the
 * engine's options and the harness's are read together. Separate tests then compare the help with
 * the usage, and parse without the extension to see that the harness's options are gone from the
 * texts and refused as arguments.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/harness/HarnessOptions.h"
#include "tests/support/CaseName.h"

namespace vb::test {

namespace {
using Outcome = CommandLine::Outcome;

// One row of the table: what is passed in, and what must come out. The outcome is compared for
// each row, while the options and the text are looked at only when the row asks for it.
struct ArgumentsCase {
    const char* name;
    // The arguments alone, without a program name in front: the empty list stands for a start with
    // no arguments.
    std::vector<std::string> args;
    Outcome outcome;
    // What the options must hold afterwards (for a run).
    std::function<void(const LaunchOptions&)> check;
    // Part of the text said (help, version or the error); empty: not looked at.
    std::string said;
};

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> {};

// Rows that expect help, the version or an error give `{}` as the check, which makes an empty
// function that the test skips. Number limits are tried at their edge: 18446744073709551615 is the
// largest unsigned 64-bit value and is taken as a seed, while one more is refused.
// 9223372036854775808 frames is one past the largest signed 64-bit value, so it is refused
// although it would fit an unsigned one.
const ArgumentsCase CASES[] = {
    {"NothingKeepsTheDefaults",
     {},
     Outcome::RUN,
     [](const LaunchOptions& o) {
         EXPECT_EQ(o.width, 540);
         EXPECT_EQ(o.height, 960);
         EXPECT_EQ(o.seed, 1u);
         EXPECT_EQ(o.ads, "ready");
         // Minus one marks that no amount was given. It cannot be confused with a typed value,
         // because the rows below show `--free-mb -5` refused and 0 accepted.
         EXPECT_EQ(o.freeMegabytes, -1);
         EXPECT_FALSE(o.headless);
         EXPECT_FALSE(o.verbose);
     },
     ""},
    {"SeparateValues",
     {"--headless", "--data-dir", "/tmp/d", "--size", "720x1280", "--frames", "30", "--ads", "none",
      "--seed", "42", "--fixed-dt", "0.1", "--seconds", "2.5"},
     Outcome::RUN,
     [](const LaunchOptions& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.dataDir, "/tmp/d");
         EXPECT_EQ(o.width, 720);
         EXPECT_EQ(o.height, 1280);
         EXPECT_EQ(o.frames, 30);
         EXPECT_EQ(o.ads, "none");
         EXPECT_EQ(o.seed, 42u);
         // 0.1 has no exact binary form, so the comparison allows the few last places by which two
         // float conversions may differ.
         EXPECT_FLOAT_EQ(o.fixedDelta, 0.1f);
         EXPECT_FLOAT_EQ(o.seconds, 2.5f);
     },
     ""},
    {"EqualsValues",
     {"--data-dir=/x", "--size=180x320", "--autoplay=3", "--gallery-dir=/g", "--free-mb=0",
      "--content-dir=/c"},
     Outcome::RUN,
     [](const LaunchOptions& o) {
         EXPECT_EQ(o.dataDir, "/x");
         EXPECT_EQ(o.width, 180);
         EXPECT_EQ(o.autoplayDolls, 3);
         EXPECT_EQ(o.galleryDir, "/g");
         // Zero is an amount in its own right here and must not fall back to the default of -1.
         EXPECT_EQ(o.freeMegabytes, 0);
         EXPECT_EQ(o.contentDir, "/c");
     },
     ""},
    {"Flags",
     {"--no-shipped-pictures", "--draw-all-frames", "--check-content", "--verbose"},
     Outcome::RUN,
     [](const LaunchOptions& o) {
         EXPECT_TRUE(o.noShippedPictures);
         EXPECT_TRUE(o.drawAllFrames);
         EXPECT_TRUE(o.checkContent);
         EXPECT_TRUE(o.verbose);
     },
     ""},
    {"TheLastOfARepeatedOptionCounts",
     {"--frames", "5", "--frames=7"},
     Outcome::RUN,
     [](const LaunchOptions& o) { EXPECT_EQ(o.frames, 7); },
     ""},
    {"NumbersAreDecimalEvenWithLeadingZeros",
     {"--seed", "010", "--autoplay", "007"},
     Outcome::RUN,
     [](const LaunchOptions& o) {
         // Read as octal, as C does with a leading zero, "010" would give 8. The expected 10 shows
         // that the base is fixed at ten.
         EXPECT_EQ(o.seed, 10u);
         EXPECT_EQ(o.autoplayDolls, 7);
     },
     ""},
    {"LargestSeed",
     {"--seed", "18446744073709551615"},
     Outcome::RUN,
     [](const LaunchOptions& o) { EXPECT_EQ(o.seed, 18446744073709551615u); },
     ""},
    {"Help", {"--help"}, Outcome::HELP, {}, "--autoplay"},
    {"HelpShowsDefaults", {"-h"}, Outcome::HELP, {}, "540x960"},
    {"HelpAmongOthers", {"--headless", "--help"}, Outcome::HELP, {}, "--data-dir"},
    {"Version", {"--version"}, Outcome::VERSION, {}, std::string("velvetbloom ") + VB_VERSION},
    {"Unknown", {"--what"}, Outcome::BAD_ARGUMENTS, {}, "--what"},
    {"Stray", {"extra"}, Outcome::BAD_ARGUMENTS, {}, "extra"},
    {"MissingValue", {"--frames"}, Outcome::BAD_ARGUMENTS, {}, "--frames"},
    {"EmptyValue", {"--data-dir="}, Outcome::BAD_ARGUMENTS, {}, "--data-dir"},
    {"NotANumber", {"--frames", "x"}, Outcome::BAD_ARGUMENTS, {}, "--frames"},
    {"Hexadecimal", {"--seed", "0x10"}, Outcome::BAD_ARGUMENTS, {}, "--seed"},
    {"NegativeSeed", {"--seed", "-1"}, Outcome::BAD_ARGUMENTS, {}, "--seed"},
    {"ZeroFrames", {"--frames", "0"}, Outcome::BAD_ARGUMENTS, {}, "--frames"},
    {"ZeroDolls", {"--autoplay", "0"}, Outcome::BAD_ARGUMENTS, {}, "--autoplay"},
    {"DollsPastAnyInteger",
     {"--autoplay", "99999999999"},
     Outcome::BAD_ARGUMENTS,
     {},
     "--autoplay"},
    {"DollsPastTheLimit", {"--autoplay", "1000001"}, Outcome::BAD_ARGUMENTS, {}, "--autoplay"},
    {"FramesPastAnyInteger",
     {"--frames", "99999999999999999999"},
     Outcome::BAD_ARGUMENTS,
     {},
     "--frames"},
    {"FramesPastTheSignedLimit",
     {"--frames", "9223372036854775808"},
     Outcome::BAD_ARGUMENTS,
     {},
     "--frames"},
    {"SeedPastAnyInteger",
     {"--seed", "18446744073709551616"},
     Outcome::BAD_ARGUMENTS,
     {},
     "--seed"},
    {"ZeroSeconds", {"--seconds", "0"}, Outcome::BAD_ARGUMENTS, {}, "--seconds"},
    {"StepOverASecond", {"--fixed-dt", "1.5"}, Outcome::BAD_ARGUMENTS, {}, "--fixed-dt"},
    {"ZeroStep", {"--fixed-dt=0"}, Outcome::BAD_ARGUMENTS, {}, "--fixed-dt"},
    {"NegativeFreeSpace", {"--free-mb", "-5"}, Outcome::BAD_ARGUMENTS, {}, "--free-mb"},
    {"UnknownAds", {"--ads", "maybe"}, Outcome::BAD_ARGUMENTS, {}, "--ads"},
    {"SizeWithoutHeight", {"--size", "10"}, Outcome::BAD_ARGUMENTS, {}, "not a size"},
    {"SizeTooSmallToPlay", {"--size", "64x64"}, Outcome::BAD_ARGUMENTS, {}, "too small to play"},
    {"SizeTooNarrowToPlay", {"--size=159x960"}, Outcome::BAD_ARGUMENTS, {}, "too small to play"},
    {"SizeTooLarge", {"--size", "8193x1000"}, Outcome::BAD_ARGUMENTS, {}, "too large"},
    {"ReplayWithScript",
     {"--replay", "r", "--script", "s"},
     Outcome::BAD_ARGUMENTS,
     {},
     "--replay"},
};

TEST_P(CommandLineTest, ReadsTheArguments) {
    const ArgumentsCase& c = GetParam();
    // The extension is what makes `--autoplay`, `--script`, `--record` and `--replay` known.
    // Without it the rows using them would end as bad arguments, as the last test of the file
    // shows.
    CommandLine::Result result = CommandLine::Parse(c.args, {HarnessOptions::Extension()});
    // An unexpected outcome ends the test here, so the check below does not go on to examine the
    // options of a parse that went another way. The text is printed because it holds the parser's
    // own reason.
    ASSERT_EQ(result.outcome, c.outcome) << result.text;
    if (c.check) c.check(result.options);
    if (!c.said.empty()) {
        EXPECT_NE(result.text.find(c.said), std::string::npos) << result.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(CASES), CaseNamed());
}  // namespace

// The help lists every option the usage names.
TEST(CommandLineHelpTest, ListsEveryOptionOfTheUsage) {
    const std::string help = CommandLine::Parse({"--help"}, {HarnessOptions::Extension()}).text;
    const std::string usage = CommandLine::Usage({HarnessOptions::Extension()});
    // Walks through the usage from one "--" to the next. Starting the next search at `at + 2`
    // steps over the two dashes just found, as the loop would otherwise find the same option for
    // ever.
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        // The option ends at a space, a closing bracket, a bar or a line break, so "--ads]" is cut
        // to "--ads". If none of these follows, the length becomes huge and substr stops at the
        // end of the text.
        const std::string option = usage.substr(at, usage.find_first_of(" ]|\n", at) - at);
        EXPECT_NE(help.find(option), std::string::npos) << option << " missing from\n" << help;
    }
}

// A game built without the harness neither offers nor reads the harness's options.
TEST(CommandLineHelpTest, WithoutTheHarnessHasNoHarnessOptions) {
    const std::string help = CommandLine::Parse({"--help"}).text;
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--script", "--autoplay", "--record", "--replay"}) {
        EXPECT_EQ(help.find(option), std::string::npos) << option << " in\n" << help;
        EXPECT_EQ(usage.find(option), std::string::npos) << option << " in\n" << usage;
        // A value follows each option so that the refusal cannot be put down to a missing one.
        EXPECT_EQ(CommandLine::Parse({option, "1"}).outcome, CommandLine::Outcome::BAD_ARGUMENTS)
            << option;
    }
    // The options outside the extension must still be read when it is left out, so the refusals
    // above are not the parser turning down everything.
    EXPECT_EQ(CommandLine::Parse({"--headless", "--frames", "3"}).outcome,
              CommandLine::Outcome::RUN);
}

}  // namespace vb::test
