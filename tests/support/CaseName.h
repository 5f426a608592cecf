#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vb::test {

// Names each case of a parameterised test after the `name` its table gives it, so ctest lists
// "Suite/Test.Case/PastTheEnd" instead of an index or the case's raw bytes.
struct CaseNamed {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace vb::test
