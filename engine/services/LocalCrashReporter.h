#pragma once

#include <deque>
#include <string>

#include "engine/services/CrashReporter.h"

namespace vb {

// The local stand-in for the crash reporter: each report, with the latest breadcrumbs, is
// appended at once to crash_reports.jsonl in the data folder (a crash report must not wait for
// a later frame). Owned by Services.
class LocalCrashReporter : public CrashReporter {
public:
    static constexpr const char* FILE = "crash_reports.jsonl";

    explicit LocalCrashReporter(int maxBreadcrumbs) : _maxBreadcrumbs(maxBreadcrumbs) {}

    void Start(const std::string& apiKey) override { _started = !apiKey.empty(); }
    void Notify(const std::string& errorClass, const std::string& message) override;
    void LeaveBreadcrumb(const std::string& message) override;

    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    int _maxBreadcrumbs;
    bool _started = false;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace vb
