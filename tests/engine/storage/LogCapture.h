#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace vb {

// Collects every log line while it lives, so a test can check what was reported (and that
// nothing was).
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](std::string_view line) { _lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

}  // namespace vb
