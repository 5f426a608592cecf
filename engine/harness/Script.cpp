/*
 * Reads a play script into a list of commands without running any. Load fetches the text, Parse
 * strips comments and splits each line into a verb and the rest, and ReadArguments fills one
 * ScriptCommand and judges whether the line is right. The first bad line ends the parse, with the
 * commands before it left in `out`.
 */
#include "engine/harness/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/storage/AtomicFile.h"

namespace vb {

namespace {
// Takes one word and accepts it only when strtof used all of it: "1e2" is 100, "5s" is refused.
// `out` may be changed even on failure.
bool Number(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    // An endless wait or a drag to infinity would keep a run going for ever.
    return end == word.c_str() + word.size() && std::isfinite(out);
}
bool Point(std::istringstream& in, Vector2& out) {
    return Number(in, out.x) && Number(in, out.y);
}
bool AtEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}
// The carriage return is trimmed as well, so lines ending in CR LF read the same.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// `waitfor NAME [TIMEOUT]`: a last word that is a number is the timeout in seconds.
bool ReadWaitFor(const std::string& rest, ScriptCommand& c) {
    c.name = rest;
    c.seconds = ScriptCommand::WAITFOR_SECONDS;
    // Names may hold spaces: "waitfor Play Button 5" waits 5 s for "Play Button", and "waitfor
    // Play Button" keeps both words with the default time.
    size_t space = rest.find_last_of(" \t");
    // A lone word is the name even when it is a number.
    if (space == std::string::npos) return !rest.empty();
    std::istringstream last(rest.substr(space + 1));
    float seconds = 0;
    if (!Number(last, seconds)) return true;
    c.name = Trim(rest.substr(0, space));
    c.seconds = seconds;
    return seconds >= 0 && !c.name.empty();
}

// Reads the arguments of one command; false when they are wrong.
bool ReadArguments(const std::string& verb, std::istringstream& in, const std::string& rest,
                   ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // The comma sets the kind, then the checks give the result. They take words from one stream
    // from left to right, so AtEnd has to come last, where it refuses extra words.
    if (verb == "wait")
        return c.kind = K::WAIT, Number(in, c.seconds) && c.seconds >= 0 && AtEnd(in);
    if (verb == "tap") return c.kind = K::TAP, Point(in, c.from) && AtEnd(in);
    if (verb == "press") return c.kind = K::PRESS, Point(in, c.from) && AtEnd(in);
    // The target of a move is kept in `from`; only drag fills `to`.
    if (verb == "move") return c.kind = K::MOVE, Point(in, c.from) && AtEnd(in);
    if (verb == "release") return c.kind = K::RELEASE, AtEnd(in);
    if (verb == "drag")
        return c.kind = K::DRAG, Point(in, c.from) && Point(in, c.to) && Number(in, c.seconds) &&
                                     c.seconds >= 0 && AtEnd(in);
    // The name is the whole rest of the line, so it may contain spaces.
    if (verb == "click") return c.kind = K::CLICK, c.name = rest, !rest.empty();
    if (verb == "waitfor") return c.kind = K::WAITFOR, ReadWaitFor(rest, c);
    if (verb == "screenshot") {
        c.kind = K::SCREENSHOT;
        c.name = rest;
        // A plain name such as "lobby" passes; "shots/lobby" does not.
        return !rest.empty() && rest.find('/') == std::string::npos &&
               rest.find("..") == std::string::npos;
    }
    if (verb == "focus") {
        c.kind = K::FOCUS;
        c.focused = rest == "gained";
        return rest == "gained" || rest == "lost";
    }
    if (verb == "key") {
        c.kind = K::KEY;
        c.name = rest;
        return rest == "escape" || rest == "back" || rest == "f11" || rest == "alt+enter";
    }
    if (verb == "wheel") {
        c.kind = K::WHEEL;
        if (!Number(in, c.from.y)) return false;
        if (AtEnd(in)) return true;
        // AtEnd has already taken a word from `in`, so the arguments are read afresh, passing over
        // DY: "wheel 1 -2" gives from.y = 1 and from.x = -2.
        std::istringstream again(rest);
        float skip = 0;
        return Number(again, skip) && Number(again, c.from.x) && AtEnd(again);
    }
    if (verb == "quit") return c.kind = K::QUIT, AtEnd(in);
    if (verb == "kill") return c.kind = K::KILL, AtEnd(in);
    return false;
}
}  // namespace

bool Script::Parse(const std::string& text, Script& out, std::string& error) {
    out.commands.clear();
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Without a '#' the whole line is kept. A '#' cuts the line wherever it stands, so no name
        // can contain one.
        std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        // The line was trimmed, so the verb stands at its very start and cutting its length leaves
        // the arguments.
        std::string rest = Trim(line.substr(verb.size()));
        ScriptCommand command;
        // Blank and comment lines are counted too, so this is the line number in the script file.
        command.line = number;
        if (!ReadArguments(verb, in, rest, command)) {
            error = "script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        out.commands.push_back(std::move(command));
    }
    return true;
}

bool Script::Load(const std::string& path, Script& out, std::string& error) {
    AtomicFile::ReadResult file = AtomicFile::Load(path, MAX_BYTES);
    if (file.status != AtomicFile::ReadStatus::OK) {
        error = "cannot open script " + path +
                (file.status == AtomicFile::ReadStatus::MISSING ? "" : " (not a readable file)");
        return false;
    }
    return Parse(file.bytes, out, error);
}

}  // namespace vb
