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
    const size_t a = s.find_first_not_of(" \t\r");
    const size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    return {std::istream_iterator<std::string>(in), {}};
}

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
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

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
    std::string rest;
    std::getline(in, rest);
    return Trim(rest);
}
}  // namespace

int ScenarioFile::StepIndex(const fs::path& contentRoot, const std::string& sequence,
                            const std::string& step) {
    std::ifstream in(contentRoot / (sequence + ".json"));
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded()) return -1;
    const nlohmann::json& steps = record["fields"]["_listStep"];
    if (!steps.is_array()) return -1;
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
    out.name = file.stem().string();
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (Parse(text, contentRoot, out, error)) return true;
    error = file.string() + ":" + error;
    return false;
}

bool ScenarioFile::Parse(const std::string& text, const fs::path& contentRoot, Scenario& out,
                         std::string& error) {
    using Kind = Scenario::Action::Kind;
    out.actions.clear();
    std::string size = "360x640";
    std::istringstream lines(text);
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        auto fail = [&](const std::string& what) {
            error = std::to_string(number) + ": " + what + ": \"" + Trim(raw) + "\"";
            return false;
        };
        if (Trim(raw).empty()) continue;
        // An indented line belongs to the script of the run above it.
        if (raw[0] == ' ' || raw[0] == '\t') {
            if (out.actions.empty() || out.actions.back().kind != Kind::RUN)
                return fail("a script line with no run above it");
            out.actions.back().second += Trim(raw) + "\n";
            continue;
        }
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const std::vector<std::string> words = Words(line);
        const std::string& verb = words[0];
        Scenario::Action action;
        action.line = number;
        if (verb == "size") {
            if (words.size() != 2 || !Size(words[1])) return fail("a size is WxH");
            size = words[1];
            continue;
        }
        if (verb == "tolerance") {
            char* end = nullptr;
            if (words.size() != 3 || !Integer(words[1], out.tolerance.channel))
                return fail("tolerance CHANNEL SHARE");
            out.tolerance.pixelShare = std::strtod(words[2].c_str(), &end);
            if (*end != '\0' || out.tolerance.pixelShare < 0 || out.tolerance.pixelShare > 1)
                return fail("the share is between 0 and 1");
            continue;
        }
        if (verb == "pref") {
            action.kind = Kind::PREF;
            if (words.size() == 3 && Integer(words[2], action.value)) {
                action.first = words[1];
            } else if (words.size() == 4) {
                action.first = words[1];
                action.value = StepIndex(contentRoot, words[2], words[3]);
                if (action.value < 0) return fail("no such step in that sequence");
            } else {
                return fail("pref KEY VALUE, or pref KEY SEQUENCE STEP");
            }
        } else if (verb == "file") {
            action.kind = Kind::FILE;
            if (words.size() < 3 || !InsideFolder(words[1]))
                return fail("file PATH TEXT, the path inside the data folder");
            action.first = words[1];
            action.second = AfterSecondWord(line) + "\n";
        } else if (verb == "copy") {
            action.kind = Kind::COPY;
            if (words.size() != 3 || !InsideFolder(words[1]) || !InsideFolder(words[2]))
                return fail("copy FROM TO, both inside the data folder");
            action.first = words[1];
            action.second = words[2];
        } else if (verb == "run") {
            action.kind = Kind::RUN;
            action.first = size;
            action.arguments.assign(words.begin() + 1, words.end());
        } else {
            return fail("unknown directive");
        }
        out.actions.push_back(std::move(action));
    }
    for (const Scenario::Action& action : out.actions)
        if (action.kind == Kind::RUN) return true;
    error = "0: the scenario runs no game";
    return false;
}

}  // namespace vb::test
