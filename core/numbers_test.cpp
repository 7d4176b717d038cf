/*
 * Checks the number readers: sfr_ustr_to_long_int against a table of values and the notice each
 * bad text raises, the quoting of control bytes in that notice, its Russian wording, and the small
 * digit readers and gnomesort.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

struct conv_case {
    const char* text;
    int64_t value;
    const char* notice;  // part of the notice, or "" for none
};

TEST(Numbers, UnsignedTextToInteger) {
    // Language 1 gives the English notices that the table's phrases match.
    reset_core_config(1, 2);
    const conv_case cases[] = {
        {"0019", 19, ""},
        {"", 0, ""},
        {"9223372036854775807", 9223372036854775807LL, ""},
        {"12a", -1, "contains non-number sings"},
        {"-5", -1, "contains non-number sings"},
        {"12345678901234567890", -1, "contains too large number"},
        {"9223372036854775808", -1, "contains too large number"},
        {"99999999999999999999999", -1, "contains too large number"},
    };
    for (const conv_case& c : cases) {
        captured_output cap;
        EXPECT_EQ(sfr_ustr_to_long_int(c.text), c.value) << c.text;
        // A non-empty phrase means a notice is due. The phrase is searched in unwrapped(...)
        // because the notice goes through the wrapping printer.
        if (*c.notice) {
            EXPECT_NE(unwrapped(cap.text()).find(c.notice), std::string::npos) << c.text << cap.text();
            EXPECT_NE(cap.text().find(std::string("'") + c.text + "'"), std::string::npos);
        } else {
            EXPECT_TRUE(cap.text().empty()) << c.text;
        }
    }
}

// The text a notice quotes comes from the user: its control signs are shown
// visible, never sent to the terminal.
TEST(Numbers, NoticeQuotesTheTextSafely) {
    reset_core_config(1, 2);
    captured_output cap;
    // ESC and BEL are non-digits, so the result is -1 with a notice, and the quote must show them
    // as ^[ and ^G.
    EXPECT_EQ(sfr_ustr_to_long_int("1\x1b[2J\x07"), -1);
    EXPECT_NE(cap.text().find("'1^[[2J^G'"), std::string::npos) << cap.text();
    EXPECT_EQ(cap.text().find('\x07'), std::string::npos);
}

TEST(Numbers, RussianNotice) {
    reset_core_config(0, 2);
    captured_output cap;
    sfr_ustr_to_long_int("x");
    EXPECT_NE(cap.text().find("\033[0;31m  > ошибка преобразования: строка 'x' содержит не-числовые знаки"),
              std::string::npos);
}

TEST(Numbers, DigitReaders) {
    int64_t v = 0;
    cypher_str_to_int("2026", &v);
    EXPECT_EQ(v, 2026);
    cypher_str_to_int("4", &v);  // adds to the value
    EXPECT_EQ(v, 2030);
    int i = 0;
    digits_from_str_to_int("a1b2c3", &i);
    EXPECT_EQ(i, 123);
    // The dash is skipped, not a stop: the digits 1, 2, 0, 5 give 1205.
    digits_from_str_to_int("12-05", &i);
    EXPECT_EQ(i, 1205);
    int sum = -7;
    get_dgts_sum_in_str("1 2 3", &sum);
    EXPECT_EQ(sum, 6);
    sum = -7;
    get_dgts_sum_in_str("   ", &sum);
    EXPECT_EQ(sum, -7);
    EXPECT_EQ(dass(-42), "-42");
    // Duplicates and out-of-order pairs exercise the sort's step back after each swap.
    std::vector<int> vals{5, 1, 4, 1, 3};
    gnomesort(vals);
    EXPECT_EQ(vals, (std::vector<int>{1, 1, 3, 4, 5}));
}

}  // namespace
}  // namespace mesk
