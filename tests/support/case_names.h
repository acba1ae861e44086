// Readable names for the cases of parameterised tests, so that test lists and ctest show the
// case's own name instead of an index and a dump of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kestrow::test {

// Names each case by its `name` field; characters a test name cannot hold become '_'.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.name;
        for (char& c : name) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
                c = '_';
            }
        }
        return name;
    }
};

}  // namespace kestrow::test
