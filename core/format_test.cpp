/*
 * Checks expand_directives against a table of formats, arguments and expected outputs. It then
 * calls read_directive alone to check the kind, columns, byte counts and argument index it
 * reports.
 */
#include "core/format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace mesk {
namespace {

struct expand_case {
    const char* name;
    std::string fmt;
    parg_list args;
    std::string expected;
};

// Prints only the case name, so a failing case is reported by its name instead of by its fields.
std::ostream& operator<<(std::ostream& o, const expand_case& c) { return o << c.name; }

class Directives : public ::testing::TestWithParam<expand_case> {};

TEST_P(Directives, ExpandAsPrintersReadThem) {
    const expand_case& c = GetParam();
    EXPECT_EQ(expand_directives(c.fmt, c.args), c.expected);
}

// The name lambda makes each case name part of the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Directives,
    ::testing::Values(expand_case{"decimal", "n=%d.", {42}, "n=42."},
                      expand_case{"real_two_decimals", "%f", {1.5}, "1.50"},
                      expand_case{"one_byte", "[%c]", {'x'}, "[x]"},
                      expand_case{"text_never_scanned", "<%s>", {"a%db%s"}, "<a%db%s>"},
                      expand_case{"arguments_in_order", "%s-%d-%c", {"a", 7, 'z'}, "a-7-z"},
                      expand_case{"percent_percent", "100%%", {}, "100%"},
                      expand_case{"other_letter_alone", "%q%d", {5}, "q5"},
                      expand_case{"other_sign_whole", "%яx", {}, "яx"},
                      expand_case{"colour_after_percent", "%\033[0;31mx", {}, "\033[0;31mx"},
                      expand_case{"percent_at_the_end", "50%", {}, "50%"},
                      expand_case{"missing_argument_shows_nothing", "%s and %s.", {"x"}, "x and ."},
                      expand_case{"typed_text_with_directives", "%s", {std::string("%d%s%%")}, "%d%s%%"}),
    [](const auto& info) { return std::string(info.param.name); });

// One next index is shared across the calls. %d, %c and %f use all three arguments, so %s finds
// none left and reports missing with 2 bytes without moving next. "%€" is a literal of 1 plus the
// 3 bytes of the sign and also leaves next at 3.
TEST(Directives, ColumnsOfAShownArgument) {
    size_t next = 0;
    const parg_list args = {-12, 'c', 2.0};
    directive d = read_directive("%d", 0, args, next);
    EXPECT_EQ(d.kind, directive::shown);
    EXPECT_EQ(d.columns, 3);
    d = read_directive("%c", 0, args, next);
    EXPECT_EQ(d.columns, 1);
    d = read_directive("%f", 0, args, next);
    EXPECT_EQ(d.text, "2.00");
    EXPECT_EQ(d.columns, 4);
    EXPECT_EQ(next, 3u);
    d = read_directive("%s", 0, args, next);
    EXPECT_EQ(d.kind, directive::missing);
    EXPECT_EQ(d.bytes, 2u);
    d = read_directive("%€", 0, args, next);
    EXPECT_EQ(d.kind, directive::literal);
    EXPECT_EQ(d.bytes, 4u);
    EXPECT_EQ(next, 3u);
}

}  // namespace
}  // namespace mesk
