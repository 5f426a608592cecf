/*
 * Writes each reported error as one JSON line with a copy of the recent breadcrumbs, oldest first.
 * Notify leaves the breadcrumbs in place, so consecutive reports can repeat them.
 */
#include "engine/services/LocalCrashReporter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/services/JsonLines.h"

namespace vb {

void LocalCrashReporter::Notify(const std::string& errorClass, const std::string& message) {
    nlohmann::ordered_json line;
    line["t"] = Time::UnscaledTimePrecise();
    line["handled"] = true;
    line["error_class"] = errorClass;
    line["message"] = message;
    line["breadcrumbs"] = _breadcrumbs;
    (void)JsonLines::Append(FILE, line);
}

void LocalCrashReporter::LeaveBreadcrumb(const std::string& message) {
    // With a limit of 25, the 26th message pushes out the first.
    _breadcrumbs.push_back(message);
    while (static_cast<int>(_breadcrumbs.size()) > _maxBreadcrumbs) _breadcrumbs.pop_front();
}

}  // namespace vb
