#pragma once

#include <filesystem>
#include <string>

#include "tests/harness/refpics/Scenario.h"

namespace vb::test {

// Reads scenario files; a step of a sequence is looked up in the content root.
class ScenarioFile {
public:
    [[nodiscard]] static bool Read(const std::filesystem::path& file,
                                   const std::filesystem::path& contentRoot, Scenario& out,
                                   std::string& error);
    [[nodiscard]] static bool Parse(const std::string& text,
                                    const std::filesystem::path& contentRoot, Scenario& out,
                                    std::string& error);
    // The index of `step` in content/`sequence`.json's list of steps; -1 when absent.
    [[nodiscard]] static int StepIndex(const std::filesystem::path& contentRoot,
                                       const std::string& sequence, const std::string& step);
};

}  // namespace vb::test
