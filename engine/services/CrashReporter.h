#pragma once

#include <string>

namespace vb {

// The crash reporter as the game uses it: handled error reports and the breadcrumbs that lead
// to them. Installed in Services; the local stand-in is LocalCrashReporter.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void Start(const std::string& apiKey) = 0;
    // A handled error of the given class (e.g. "InvalidOperation") with its message.
    virtual void Notify(const std::string& errorClass, const std::string& message) = 0;
    virtual void LeaveBreadcrumb(const std::string& message) = 0;
};

}  // namespace vb
