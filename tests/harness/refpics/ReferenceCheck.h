#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/PictureDiff.h"

namespace vb::test {

// Holds a scenario's screenshots against its reference pictures (one PNG a screenshot, in a
// folder of the repository): every screenshot has its reference and every reference its
// screenshot, each within the tolerance. A difference leaves the new picture and a difference
// picture in the failure folder and prints their paths. Made and used by the reference-picture
// program.
class ReferenceCheck {
public:
    using Shots = std::map<std::string, std::filesystem::path>;

    ReferenceCheck(std::filesystem::path references, std::filesystem::path failures,
                   PictureDiff::Tolerance tolerance);

    // True when every screenshot matches its reference and none is missing on either side.
    [[nodiscard]] bool Check(const Shots& shots);
    // Makes the screenshots the references, replacing whatever was there.
    [[nodiscard]] bool Update(const Shots& shots);

private:
    bool CheckOne(const std::string& name, const std::filesystem::path& shot);
    void KeepNew(const std::string& name, const std::filesystem::path& shot);

    std::filesystem::path _references;
    std::filesystem::path _failures;
    PictureDiff::Tolerance _tolerance;
    int _worst = 0;
    long _mostDiffering = 0;
};

}  // namespace vb::test
