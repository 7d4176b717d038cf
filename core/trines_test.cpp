#include "core/trines.h"

#include <gtest/gtest.h>

namespace mesk {
namespace {

std::string joined(const btext<4> (&slots)[TRINES_MAX], int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += slots[i].str() + " ";
    return s;
}

TEST(TrinesReader, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"123 456", "123 456 "},
        {"123, 456", "123 456 "},
        {"1-2-3, 4-5-6", "123 456 "},
        {"1 23 45", "123 "},            // blanks inside a group still make one trine; "45" dropped
        {"741 112", "147 123 "},        // sorted; a repeated digit reads as "123"
        {"123 321 213 456", "123 456 "},  // repeats removed
        {"abc", ""},
    };
    for (auto [in, out] : cases) {
        btext<4> slots[TRINES_MAX];
        int n = load_trines_structure(in, slots);
        EXPECT_EQ(joined(slots, n), out) << in;
        EXPECT_TRUE(slots[n].empty());
    }
}

TEST(TrinesReader, SimpleSetHasTwenty) {
    btext<4> slots[TRINES_MAX];
    EXPECT_EQ(load_trines_structure(SIMPLE_TRINES_TEXT, slots), 20);
}

}  // namespace
}  // namespace mesk
