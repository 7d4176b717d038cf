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

TEST(CloseLook, FinalSignColours) {
    reset_config(1, 1);
    // 1234: chain ends in 1, digit-sum triangle ends in 1: both final signs bright blue
    std::string same = close_look_pictures("1234", false);
    EXPECT_EQ(count_of(same, "\033[1;34m1 \033[0m"), 2u) << same;
    // 99: chain 99 -> 18 -> 9; sum 18 -> triangle 9: same again; 55: chain 55 -> 10 -> 1, sum 10 -> 1
    // 19999999999: digit sum 82 -> triangle 1; chain 82 -> 10 -> 1: same
    // 999999999999 (12 nines): sum 108, triangle 1 8 -> 9 ... 108 -> 18 -> 9; chain 108 -> 9
    std::string differ =
        close_look_pictures("9999999999999", false);  // sum 117: triangle 117 -> 28 -> 1; chain 117 -> 9
    EXPECT_NE(differ.find("\033[0;31m9 \033[0m"), std::string::npos) << differ;
    EXPECT_NE(differ.find("\033[1;34m1 \033[0m"), std::string::npos);
    EXPECT_NE(differ.find("\033[1;35m"), std::string::npos);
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
