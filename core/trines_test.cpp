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
        {"1 23 45", "123 "},              // blanks inside a group still make one trine; "45" dropped
        {"741 112", "147 123 "},          // sorted; a repeated digit reads as "123"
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

TEST(TrinesReader, AtMostOneHundredTwentyAndTheSlotAfterEmptied) {
    // every trine of distinct rising digits (there are 120), then more: the slots stay bounded
    std::string text;
    for (char a = '0'; a <= '9'; ++a)
        for (char b = static_cast<char>(a + 1); b <= '9'; ++b)
            for (char c = static_cast<char>(b + 1); c <= '9'; ++c) text += std::string{c, b, a, ','};
    text += "111 987 019";
    btext<4> slots[TRINES_MAX];
    slots[119] = "999";
    ASSERT_EQ(load_trines_structure(text, slots), 120);
    EXPECT_EQ(slots[0], "012");
    EXPECT_EQ(slots[119], "789");
    // a list longer than a line reads only its first 1,023 bytes
    EXPECT_EQ(load_trines_structure(std::string(1020, ' ') + "321 456", slots), 1);
    EXPECT_EQ(slots[0], "123");
    EXPECT_TRUE(slots[1].empty());
}

TEST(TrinesReader, SimpleSetHasTwenty) {
    btext<4> slots[TRINES_MAX];
    EXPECT_EQ(load_trines_structure(SIMPLE_TRINES_TEXT, slots), 20);
}

}  // namespace
}  // namespace mesk
