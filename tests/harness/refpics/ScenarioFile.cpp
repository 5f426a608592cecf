/*
 * Turns the text of a scenario into a list of actions, stopping at the first line that is wrong.
 * Parse walks the lines: an indented one is added to the script of the run above, any other goes
 * to ReadDirective, which hands it to the reader for its verb. The readers return an empty string
 * for success or a short complaint, to which Parse adds the line number and Read the file name.
 * Step names are resolved to numbers during reading, so a name that does not exist fails before
 * any game is started.
 */
#include "tests/harness/refpics/ScenarioFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vb::test {

namespace fs = std::filesystem;

namespace {
std::string Trim(const std::string& s) {
    // Carriage returns count as blanks, so files with Windows line ends read the same. For " a b "
    // the bounds are 1 and 3, giving "a b"; a string of blanks alone has no first position and
    // gives "".
    const size_t a = s.find_first_not_of(" \t\r");
    const size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> SplitWords(const std::string& s) {
    std::istringstream in(s);
    return {std::istream_iterator<std::string>(in), {}};
}

// The whole word has to be the number: "12x" stops the conversion at the x and is refused, while
// "-3" passes. The output is written even on failure, so only the return value tells whether to
// use it.
bool Integer(const std::string& word, int& out) {
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    out = static_cast<int>(value);
    return !word.empty() && end == word.c_str() + word.size();
}

// A path inside the data folder: relative and never climbing out of it.
bool InsideFolder(const std::string& path) {
    const fs::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    // The check goes by whole path components, so "a..b" passes, while "a/../b" is refused
    // although it would end up inside.
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

// In "360x640" the first x is at 3, which splits it into 360 and 640. "360x640x2" fails because
// its second part is not a whole number, and "0x640" because both sides must be positive.
bool Size(const std::string& word) {
    const size_t x = word.find('x');
    int w = 0, h = 0;
    return x != std::string::npos && Integer(word.substr(0, x), w) &&
           Integer(word.substr(x + 1), h) && w > 0 && h > 0;
}

// The part of a directive after its verb and first word.
std::string AfterSecondWord(const std::string& line) {
    std::istringstream in(line);
    std::string verb, first;
    in >> verb >> first;
    // The remainder is taken from the line itself, so spacing within it survives: "file a.txt two
    // words" gives "two  words" with both spaces.
    std::string rest;
    std::getline(in, rest);
    return Trim(rest);
}
}  // namespace

int ScenarioFile::StepIndex(const fs::path& contentRoot, const std::string& sequence,
                            const std::string& step) {
    std::ifstream in(contentRoot / (sequence + ".json"));
    // With exceptions turned off, a missing or malformed file comes back as a discarded value and
    // ends as -1, like an unknown step.
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded()) return -1;
    const nlohmann::json& steps = record["fields"]["_listStep"];
    if (!steps.is_array()) return -1;
    // Entries that are not strings are passed over but still count towards the index; of two equal
    // names the first wins.
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].is_string() && steps[i].get<std::string>() == step) return static_cast<int>(i);
    return -1;
}

bool ScenarioFile::Read(const fs::path& file, const fs::path& contentRoot, Scenario& out,
                        std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    // The name is the file name without its extension; the program uses it for the scenario's work
    // and reference folders, so renaming the file moves both.
    out.name = file.stem().string();
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (Parse(text, contentRoot, out, error)) return true;
    // Parse's message already starts with the line number, so the result reads like "FILE:2: ...".
    error = file.string() + ":" + error;
    return false;
}

namespace {
using Kind = Scenario::Action::Kind;
using Words = std::vector<std::string>;

// Each reader fills its part from a directive's words; what is wrong, or nothing.
std::string ReadTolerance(const Words& words, PictureDiff::Tolerance& tolerance) {
    char* end = nullptr;
    if (words.size() != 3 || !Integer(words[1], tolerance.channel))
        return "tolerance CHANNEL SHARE";
    tolerance.pixelShare = std::strtod(words[2].c_str(), &end);
    if (*end != '\0' || tolerance.pixelShare < 0 || tolerance.pixelShare > 1)
        return "the share is between 0 and 1";
    return "";
}

std::string ReadPref(const Words& words, const fs::path& contentRoot, Scenario::Action& action) {
    action.kind = Kind::PREF;
    // Three words with something other than a number at the end fall through to the usage message
    // below.
    if (words.size() == 3 && Integer(words[2], action.value)) {
        action.first = words[1];
        return "";
    }
    if (words.size() != 4) return "pref KEY VALUE, or pref KEY SEQUENCE STEP";
    action.first = words[1];
    action.value = ScenarioFile::StepIndex(contentRoot, words[2], words[3]);
    return action.value < 0 ? "no such step in that sequence" : "";
}

std::string ReadFile(const Words& words, const std::string& line, Scenario::Action& action) {
    action.kind = Kind::FILE;
    if (words.size() < 3 || !InsideFolder(words[1]))
        return "file PATH TEXT, the path inside the data folder";
    action.first = words[1];
    // The text always ends in one newline. Parse has already cut the line at the first '#', so the
    // text cannot contain that character.
    action.second = AfterSecondWord(line) + "\n";
    return "";
}

std::string ReadCopy(const Words& words, Scenario::Action& action) {
    action.kind = Kind::COPY;
    if (words.size() != 3 || !InsideFolder(words[1]) || !InsideFolder(words[2]))
        return "copy FROM TO, both inside the data folder";
    action.first = words[1];
    action.second = words[2];
    return "";
}

// One unindented line: a setting for what follows (size, tolerance) or a step of the scenario.
std::string ReadDirective(const std::string& line, int number, const fs::path& contentRoot,
                          std::string& size, Scenario& out) {
    const Words words = SplitWords(line);
    // Parse passes no blank line, so there is always a first word.
    const std::string& verb = words[0];
    if (verb == "size") {
        if (words.size() != 2 || !Size(words[1])) return "a size is WxH";
        size = words[1];
        return "";
    }
    // There is one tolerance for the whole scenario: the last such line wins, even for runs above
    // it. A size, by contrast, is copied into each run as that run is read.
    if (verb == "tolerance") return ReadTolerance(words, out.tolerance);
    Scenario::Action action;
    action.line = number;
    std::string wrong;
    if (verb == "run") {
        action.first = size;
        action.arguments.assign(words.begin() + 1, words.end());
    } else if (verb == "pref") {
        wrong = ReadPref(words, contentRoot, action);
    } else if (verb == "file") {
        wrong = ReadFile(words, line, action);
    } else if (verb == "copy") {
        wrong = ReadCopy(words, action);
    } else {
        wrong = "unknown directive";
    }
    // A refused action is added too; the list is meant for use only when Parse returns true.
    out.actions.push_back(std::move(action));
    return wrong;
}
}  // namespace

bool ScenarioFile::Parse(const std::string& text, const fs::path& contentRoot, Scenario& out,
                         std::string& error) {
    // Only the actions are reset; the tolerance stays as the caller has it unless a line sets it.
    out.actions.clear();
    std::string size = "360x640";
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        // Blank lines are dropped before the indentation is looked at, so one in the middle of a
        // script does not end it.
        if (Trim(raw).empty()) continue;
        std::string wrong;
        // An indented line belongs to the script of the run above it.
        if (raw[0] == ' ' || raw[0] == '\t') {
            // A size or tolerance line adds no action, so an indented line after it still joins
            // the run before; after a pref, file or copy it is an error.
            if (out.actions.empty() || out.actions.back().kind != Kind::RUN)
                wrong = "a script line with no run above it";
            else
                out.actions.back().second += Trim(raw) + "\n";
        } else if (const std::string line = Trim(raw.substr(0, raw.find('#'))); !line.empty()) {
            // Comments are cut only from unindented lines; in a script line the '#' is left for
            // the game to read.
            wrong = ReadDirective(line, number, contentRoot, size, out);
        }
        if (!wrong.empty()) {
            error = std::to_string(number) + ": " + wrong + ": \"" + Trim(raw) + "\"";
            return false;
        }
    }
    for (const Scenario::Action& action : out.actions)
        if (action.kind == Kind::RUN) return true;
    // No single line is to blame, hence the line number 0.
    error = "0: the scenario runs no game";
    return false;
}

}  // namespace vb::test
