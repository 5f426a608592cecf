#pragma once

#include <functional>
#include <string>

namespace vb {

// Where content problems go, one line each ("file:field: what is wrong"): the log while the
// game runs, a list in the content check. Owned by whoever loads.
using ProblemSink = std::function<void(const std::string& line)>;

// One problem line in the shape every content error uses; `field` may be empty.
inline std::string ProblemLine(const std::string& file, const std::string& field,
                               const std::string& what) {
    return field.empty() ? file + ": " + what : file + ":" + field + ": " + what;
}

}  // namespace vb
