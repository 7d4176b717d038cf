#include "studies/close_look.h"

#include <gtest/gtest.h>

#include "symbols/timelets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

TEST(CloseLook, SimpleViewRows) {
    reset_config(1, 1);
    std::string out = strip_colour_sequences(close_look_pictures("1234", false));
    // the triangle 1234 -> 357 -> 83 -> 2, each row a blank further in
    const std::string m(21, ' ');  // (51 - 8) / 2 blanks after the study indent of 0
    EXPECT_NE(out.find(m + "1 2 3 4 \n" + m + " 3 5 7 \n" + m + "  8 3 \n" + m + "   2 \n"), std::string::npos) << out;
    // the digit sum 10 and its triangle; the chain 1234 -> 10 -> 1
    EXPECT_EQ(count_of(out, m + "  1 0 \n" + m + "   1 \n"), 2u) << out;
    EXPECT_EQ(count_of(out, "«stantial» symbolisation"), 1u);
    EXPECT_EQ(count_of(out, "false symbolisation of signs"), 1u);
}

// The final sign of the chain of digit sums is bright blue where it agrees
// with the final sign of the digit sum's triangle, red where it does not.
TEST(CloseLook, FinalSignColours) {
    reset_config(1, 1);
    struct Case {
        const char* digits;
        char chain_end;  // the last digit sum of the chain
        char sum_end;    // the last row of the digit sum's triangle
    };
    const Case cases[] = {
        {"1234", '1', '1'},           // chain 1234 -> 10 -> 1; sum 10, triangle 1
        {"99", '9', '9'},             // chain 99 -> 18 -> 9; sum 18, triangle 9
        {"55", '1', '1'},             // chain 55 -> 10 -> 1; sum 10, triangle 1
        {"19999999999", '1', '1'},    // chain -> 91 -> 10 -> 1; sum 91, triangle 1
        {"999999999999", '9', '9'},   // 12 nines: chain -> 108 -> 9; sum 108, triangle 18, 9
        {"9999999999999", '9', '1'},  // 13 nines: chain -> 117 -> 9; sum 117, triangle 28, 1
    };
    const std::string blue = "\033[1;34m", red = "\033[0;31m", end = " \033[0m";
    for (const Case& c : cases) {
        const std::string out = close_look_pictures(c.digits, false);
        if (c.chain_end == c.sum_end) {
            EXPECT_EQ(count_of(out, blue + c.chain_end + end), 2u) << c.digits << out;
            EXPECT_EQ(count_of(out, red + c.chain_end + end), 0u) << c.digits;
        } else {
            EXPECT_EQ(count_of(out, red + c.chain_end + end), 1u) << c.digits << out;
            EXPECT_EQ(count_of(out, blue + c.sum_end + end), 1u) << c.digits;
        }
        // the triangle of the digits themselves ends in bright magenta
        EXPECT_NE(out.find("\033[1;35m"), std::string::npos) << c.digits;
    }
}

TEST(CloseLook, NoDigitsAndLongRows) {
    reset_config(0, 2);
    std::string empty = strip_colour_sequences(close_look_pictures("abc", false));
    EXPECT_EQ(count_of(empty, "'- - - - -"), 3u);
    std::string row(100, '7');
    std::string out = strip_colour_sequences(close_look_pictures(row, false));
    // 95 digits kept: the triangle has 95 rows, the first of 95 digits
    size_t from = out.find("«вещное» облекание знаков");
    size_t to = out.find("'- - - -", from);
    std::string stantial = out.substr(from, to - from);
    size_t digit_rows = 0;
    for (size_t at = stantial.find('\n'); at != std::string::npos; at = stantial.find('\n', at + 1))
        if (at + 1 < stantial.size() && stantial.find_first_of("0123456789", at + 1) < stantial.find('\n', at + 1))
            ++digit_rows;
    EXPECT_EQ(digit_rows, 95u);
    std::string first_row;
    for (int i = 0; i < 95; ++i) first_row += "7 ";
    EXPECT_NE(stantial.find(first_row + "\n"), std::string::npos);
    EXPECT_EQ(stantial.find(first_row + "7 "), std::string::npos);
}

TEST(CloseLook, ViewToggleAndHotTimelet) {
    reset_config(1, 2);
    captured_output cap;
    fed_input in("d\n12\nm5\nb\n");
    EXPECT_EQ(do_algo__close_look(&mesk_c0), 0);
    const std::string& out = cap.text();
    EXPECT_NE(out.find("| detailed view"), std::string::npos);
    EXPECT_NE(out.find("| simple view"), std::string::npos);
    EXPECT_EQ(mesk_c0.close_look_detailed, 0);
    // the user date 01:12/01.01.2000 in order 1, type 5: 01:12/01.01.2000
    EXPECT_NE(strip_colour_sequences(out).find("0 1 1 2 0 1 0 1 2 0 0 0 "), std::string::npos);
}

TEST(Timelets, HotTimeletByType) {
    reset_config(1, 2);
    std::string out;
    ASSERT_EQ(create_hot_timelet(5, &out, &mesk_c0), 1);
    EXPECT_EQ(out, "01:12/01.01.2000 Имя О. Фамилия");
    ASSERT_EQ(create_hot_timelet(7, &out, &mesk_c0), 1);
    EXPECT_EQ(out, "0001.01:01:12/01.01.2000 Имя О. Фамилия");
    mesk_c0.clndr_name_order_fmt_flag = 3;
    ASSERT_EQ(create_hot_timelet(6, &out, &mesk_c0), 1);
    EXPECT_EQ(out, "2000.01.01-12:01:01 Имя О. Фамилия");
    EXPECT_EQ(mesk_c0.clndr_name_order_fmt_flag, 3);  // the order is put back
    mesk_c0.clndr_name_order_fmt_flag = 2;
    mesk_c0.calendaric_name_type_flag = 8;
    ASSERT_EQ(create_hot_timelet(8, &out, &mesk_c0), 1);
    EXPECT_EQ(out, "01.01.2000|12:01:01.01.01 Имя О. Фамилия");
}

TEST(Timelets, BadUserDate) {
    reset_config(1, 2);
    mesk_c0.mesk_userdate = "nonsense";
    captured_output cap;
    std::string out;
    EXPECT_EQ(create_hot_timelet(5, &out, &mesk_c0), 0);
    EXPECT_NE(cap.text().find("hot timemark is not set"), std::string::npos);
}

}  // namespace
}  // namespace mesk
