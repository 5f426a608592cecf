/*
 * Converts a recording to text and back. Serialize writes the header, the events and the end line;
 * Load reads a file for Parse, which checks the header and gives each later non-empty line to
 * ReadLine, to add one event or mark the end. The words written and the words read must stay the
 * same on both sides, or a saved run cannot be played. When Parse fails, `out` may hold the events
 * before the bad line.
 */
#include "engine/harness/InputRecording.h"

#include "engine/storage/AtomicFile.h"

#include <cstdio>
#include <sstream>

namespace vb {

namespace {
constexpr const char* HEADER = "velvetbloom input 1";

using Kind = InputRecording::Event::Kind;

// Any kind not listed comes out as "move", so Serialize deals with focus and back before it asks
// here.
const char* PointerWord(Kind kind) {
    switch (kind) {
        case Kind::DOWN:
            return "down";
        case Kind::UP:
            return "up";
        case Kind::WHEEL:
            return "wheel";
        default:
            return "move";
    }
}

// %.9g gives back the same float when read again.
std::string Number(float value) {
    // The longest result, such as "-1.23456789e-38", has 15 characters, so 32 leave room to spare.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

bool ReadLine(const std::string& line, InputRecording& out, bool& ended) {
    std::istringstream in(line);
    long long frame = 0;
    std::string word;
    if (!(in >> frame >> word) || frame < 0) return false;
    // Frames may repeat but not go back, because RecordingPlayer walks the list once: after an
    // event in frame 12 another 12 is fine and 11 is refused. This holds for the end line too.
    if (!out.events.empty() && frame < out.events.back().frame) return false;
    std::string rest;
    if (word == "end") {
        // The run ends after its last event, never before it.
        if (!out.events.empty() && frame < out.events.back().frame) return false;
        out.endFrame = frame;
        ended = true;
        return !(in >> rest);
    }
    InputRecording::Event event;
    event.frame = frame;
    if (word == "focus") {
        in >> rest;
        if (rest != "lost" && rest != "gained") return false;
        event.kind = rest == "lost" ? Kind::FOCUS_LOST : Kind::FOCUS_GAINED;
    } else if (word == "back") {
        event.kind = Kind::BACK;
    } else {
        // These four words take two numbers: "12 wheel 0 -1" gives position (0, -1) in frame 12.
        if (word == "down")
            event.kind = Kind::DOWN;
        else if (word == "move")
            event.kind = Kind::MOVE;
        else if (word == "up")
            event.kind = Kind::UP;
        else if (word == "wheel")
            event.kind = Kind::WHEEL;
        else
            return false;
        if (!(in >> event.position.x >> event.position.y)) return false;
    }
    // Leftover words make the line wrong, so "12 back 3" is refused and no event is added.
    if (in >> rest) return false;
    out.events.push_back(event);
    return true;
}
}  // namespace

std::string InputRecording::Serialize() const {
    std::string text = std::string(HEADER) + "\n";
    for (const Event& e : events) {
        text += std::to_string(e.frame) + " ";
        if (e.kind == Kind::FOCUS_LOST || e.kind == Kind::FOCUS_GAINED)
            text += e.kind == Kind::FOCUS_LOST ? "focus lost" : "focus gained";
        else if (e.kind == Kind::BACK)
            text += "back";
        else
            text += std::string(PointerWord(e.kind)) + " " + Number(e.position.x) + " " +
                    Number(e.position.y);
        text += "\n";
    }
    // A run that has not ended gets no end line, and Parse will not take its text.
    if (endFrame >= 0) text += std::to_string(endFrame) + " end\n";
    return text;
}

bool InputRecording::Parse(const std::string& text, InputRecording& out, std::string& error) {
    // ReadLine compares each frame with the last event in `out`, so events left from earlier use
    // would get good lines refused.
    out = InputRecording{};
    std::istringstream lines(text);
    std::string line;
    // The whole line has to match; even a trailing carriage return fails it.
    if (!std::getline(lines, line) || line != HEADER) {
        error = "recording: the first line is not \"" + std::string(HEADER) + "\"";
        return false;
    }
    int number = 1;
    bool ended = false;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) continue;
        // Nothing but empty lines may follow the end line.
        if (ended || !ReadLine(line, out, ended)) {
            error = "recording line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    if (!ended) {
        error = "recording: no end line (the recorded run did not finish)";
        return false;
    }
    return true;
}

bool InputRecording::Load(const std::string& path, InputRecording& out, std::string& error) {
    // A regular file of bounded size: a device or a FIFO named by mistake is refused at once.
    AtomicFile::ReadResult file = AtomicFile::Load(path, MAX_BYTES);
    if (file.status != AtomicFile::ReadStatus::OK) {
        error = "cannot open recording " + path +
                (file.status == AtomicFile::ReadStatus::MISSING ? "" : " (not a readable file)");
        return false;
    }
    return Parse(file.bytes, out, error);
}

}  // namespace vb
