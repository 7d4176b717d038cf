/*
 * Checks how sign_at reads UTF-8 text one sign at a time, with each broken byte read as a sign of
 * its own. It also checks how visible_signs counts the columns of such text, how single_sign,
 * utf8_fit and last_sign_start keep to whole signs, and how broken bytes at any place are handled.
 * The table cases go through signs_of, which walks a text with sign_at and keeps each sign's byte
 * count and code point in a comparable form.
 */
#include "core/signs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace mesk {
namespace {

// A copy of a utf8_sign's byte count and code point that can be compared with == and printed, so
// whole sequences can be checked with EXPECT_EQ.
struct read_sign {
    size_t bytes;
    int32_t cp;
    bool operator==(const read_sign&) const = default;
};

std::ostream& operator<<(std::ostream& o, const read_sign& s) { return o << "{" << s.bytes << ", " << s.cp << "}"; }

// Advances by each sign's byte count, so sign_at must report at least one byte at every position
// or this loop never ends.
std::vector<read_sign> signs_of(std::string_view t) {
    std::vector<read_sign> out;
    for (size_t i = 0; i < t.size();) {
        const utf8_sign g = sign_at(t, i);
        out.push_back({g.bytes, g.cp});
        i += g.bytes;
    }
    return out;
}

struct broken_case {
    const char* name;
    std::string text;
    std::vector<read_sign> signs;
    int columns;  // visible signs
};

// Printing only the name keeps a failing case's message short.
std::ostream& operator<<(std::ostream& o, const broken_case& c) { return o << c.name; }

class SignReader : public ::testing::TestWithParam<broken_case> {};

TEST_P(SignReader, ReadsABrokenByteAsOneSign) {
    const broken_case& c = GetParam();
    EXPECT_EQ(signs_of(c.text), c.signs);
    EXPECT_EQ(visible_signs(c.text), c.columns);
}

// The code point expected for every broken byte. Each such byte takes one byte but may add no
// column: "a\x80b" counts 2.
constexpr int32_t X = -1;  // a broken byte

// The name generator turns each case's name into the test name, so every name must stay a plain
// identifier and differ from the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignReader,
    ::testing::Values(
        broken_case{"ascii", "a", {{1, 'a'}}, 1}, broken_case{"two_bytes", "я", {{2, 0x44F}}, 1},
        broken_case{"three_bytes", "€", {{3, 0x20AC}}, 1}, broken_case{"four_bytes", "𐌰", {{4, 0x10330}}, 1},
        broken_case{"stray_continuation",
                    "a\x80"
                    "b",
                    {{1, 'a'}, {1, X}, {1, 'b'}},
                    2},
        broken_case{"lead_before_ascii",
                    "\xD0"
                    "a",
                    {{1, X}, {1, 'a'}},
                    2},
        broken_case{"lead_before_sign", "\xD0я", {{1, X}, {2, 0x44F}}, 2},
        broken_case{"lead_before_newline", "\xE2\n", {{1, X}, {1, '\n'}}, 2},
        broken_case{
            "lead_before_colour", "\xD0\033[0ma", {{1, X}, {1, 0x1B}, {1, '['}, {1, '0'}, {1, 'm'}, {1, 'a'}}, 2},
        broken_case{"cut_by_the_end", "\xD0", {{1, X}}, 1},
        broken_case{"three_cut_before_ascii",
                    "\xE2\x82"
                    "a",
                    {{1, X}, {1, X}, {1, 'a'}},
                    2},
        broken_case{"four_cut_before_sign",
                    "\xF0\x90\x8C"
                    "ж",
                    {{1, X}, {1, X}, {1, X}, {2, 0x436}},
                    2},
        broken_case{"overlong_two", "\xC0\x80", {{1, X}, {1, X}}, 1},
        broken_case{"overlong_three", "\xE0\x80\x80", {{1, X}, {1, X}, {1, X}}, 1},
        broken_case{"surrogate", "\xED\xA0\x80", {{1, X}, {1, X}, {1, X}}, 1},
        broken_case{"past_the_last_code_point", "\xF4\x90\x80\x80", {{1, X}, {1, X}, {1, X}, {1, X}}, 1},
        broken_case{"never_a_lead",
                    "\xF8\xFF"
                    "a",
                    {{1, X}, {1, X}, {1, 'a'}},
                    1},
        broken_case{"nul_is_a_sign", std::string("a\0b", 3), {{1, 'a'}, {1, 0}, {1, 'b'}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a text that is exactly one whole sign gives its code point. Two signs, a cut lead byte or
// an empty text all give -1.
TEST(SignReader, SingleSignIsOneWholeSign) {
    EXPECT_EQ(single_sign("ж"), 0x436);
    EXPECT_EQ(single_sign("жж"), -1);
    EXPECT_EQ(single_sign("\xD0"), -1);
    EXPECT_EQ(single_sign(""), -1);
}

// utf8_fit gives the longest prefix within the limit that ends on a sign boundary. For example
// "аб" (two bytes each) with limit 3 gives 2, and "€a" with limit 2 gives 0. Broken bytes are
// one-byte signs, so a cut four-byte lead can be split anywhere.
TEST(SignReader, FitCutsAtAWholeSign) {
    struct fit_case {
        std::string text;
        size_t limit, expected;
    };
    const fit_case cases[] = {
        {"аб", 3, 2},
        {"аб", 4, 4},
        {"аб", 9, 4},
        {"€a", 2, 0},
        {"a\x80\x80", 2, 2},
        {"\xD0"
         "a",
         1, 1},
        {"\xD0я", 2, 1},
        {"𐌰", 3, 0},
        {"\xF0\x90\x8C"
         "a",
         2, 2},
    };
    for (const fit_case& c : cases) EXPECT_EQ(utf8_fit(c.text, c.limit), c.expected) << c.text << " " << c.limit;
}

// A trailing broken byte is its own last sign: "я\x80" gives 2, not the start of я.
TEST(SignReader, LastSignStart) {
    struct last_case {
        std::string text;
        size_t expected;
    };
    const last_case cases[] = {
        {"ab", 1}, {"аб", 2}, {"€", 0}, {"a𐌰", 1}, {"a\xD0", 1}, {"a\x80", 1}, {"я\x80", 2}, {"x", 0},
    };
    for (const last_case& c : cases) EXPECT_EQ(last_sign_start(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace mesk
