/*
 * Drives do_algo__calendaric with fed input and counts result lines, and calls the order, loop and
 * line functions directly. Each range case checks how many names the walk printed and where it put
 * blank lines. The remaining cases check refusals, keywords that open options, and how an empty
 * line ends the command.
 */
#include "studies/study_calendaric.h"

#include <gtest/gtest.h>

#include "symbols/calendars.h"
#include "symbols/timenames.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// Defaults to units order 2, day.month.year, and ends the input with a "b" line so the command
// returns.
std::string run_study(const std::string& input, int order = 2) {
    reset_config(1, 2);
    mesk_c0.clndr_name_order_fmt_flag = order;
    captured_output cap;
    fed_input in(input + "b\n");
    EXPECT_EQ(do_algo__calendaric(&mesk_c0), 0);
    return cap.take();
}

// Follows the counter on every result line, so counting it counts the printed names.
const std::string line_mark = "th\033[0;35m ";

// Whether the walk stands where the first time-name began at every unit above
// a level: a unit that differs above the level says no, one at or below it
// does not count; level 7 adds the seventh unit of the name type.
TEST(CalendaricStudy, LoopAtTheStartingPointAboveALevel) {
    // Every unit is given its own value, so any one changed unit can be told apart. Type 7 is used
    // first so that level 7 has a seventh unit.
    reset_config(1, 2);
    CLNDR_NAME rec;
    const char* texts[UNIT_COUNT] = {"2024", "7", "22", "6", "40", "30", "20", "10", "500"};
    for (int unit = 0; unit < UNIT_COUNT; ++unit) set_unit_text(rec, unit, texts[unit]);
    mesk_c0.calendaric_name_type_flag = 7;
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(is_loop_at_init_point_except_curr(clndr_name_ints(rec), rec, level, &mesk_c0), 1) << level;
        for (int unit = UNIT_YEAR; unit <= UNIT_SECUNDA; ++unit) {
            CLNDR_NAME_INTS current = clndr_name_ints(rec);
            unit_int(current, unit) += 1;
            // A unit whose index is below the level breaks the loop; any unit at or above the
            // level is ignored.
            EXPECT_EQ(is_loop_at_init_point_except_curr(current, rec, level, &mesk_c0), unit < level ? 0 : 1)
                << "level " << level << " unit " << unit;
        }
    }
    struct seventh_case {
        int type, changed_unit, loop;
    };
    // Type 7's seventh unit is milliseconds, so a changed tertia still loops. Type 8's is tertia,
    // so a changed millisecond still loops. Type 6 has no seventh unit and never loops at level 7.
    const seventh_case table[] = {
        {7, -1, 1}, {7, UNIT_MSEC, 0},   {7, UNIT_TERTIA, 1}, {7, UNIT_SECUNDA, 0},
        {8, -1, 1}, {8, UNIT_TERTIA, 0}, {8, UNIT_MSEC, 1},   {6, -1, 0},
    };
    for (const seventh_case& k : table) {
        mesk_c0.calendaric_name_type_flag = k.type;
        CLNDR_NAME_INTS current = clndr_name_ints(rec);
        if (k.changed_unit >= 0) unit_int(current, k.changed_unit) += 1;
        EXPECT_EQ(is_loop_at_init_point_except_curr(current, rec, 7, &mesk_c0), k.loop)
            << "type " << k.type << " unit " << k.changed_unit;
    }
}

TEST(CalendaricStudy, OneDay) {
    std::string out = run_study("22.07.2022--22.07.2022\n");
    EXPECT_EQ(count_of(out, line_mark), 1u) << out;
    // The quoted text on the line holds only the digits of the name.
    EXPECT_NE(out.find(line_mark + "day\033[0;34m. \033[0;34m'22072022'"), std::string::npos);
}

TEST(CalendaricStudy, TwoDaysAndMonthCrossing) {
    EXPECT_EQ(count_of(run_study("22.07.2022--23.07.2022\n"), line_mark), 2u);
    std::string out = run_study("30.07.2022--02.08.2022\n");
    EXPECT_EQ(count_of(out, line_mark), 4u);  // 30, 31 July, 1, 2 August
    size_t jul31 = out.find("\033[0;32m 31.07.2022  ");
    size_t aug1 = out.find("\033[0;32m 01.08.2022  ");
    ASSERT_NE(jul31, std::string::npos);
    ASSERT_NE(aug1, std::string::npos);
    // The walk writes a blank line before the first day of a new month.
    EXPECT_NE(out.substr(jul31, aug1 - jul31).find("\n\n"), std::string::npos) << "a newline before the new month";
    // 22.07.2022 to 02.09.2023: 10 + 31 + 30 + 31 + 30 + 31 of 2022, 365 - 28 ... count the days
    std::string long_walk = run_study("22.07.2022--02.09.2023\n");
    EXPECT_EQ(count_of(long_walk, line_mark), 408u);
}

TEST(CalendaricStudy, FebruaryLengths) {
    // Month length follows the year: 2024 walks 29 February days, while 2023 stops at the 28th and
    // goes on to 1 March.
    EXPECT_EQ(count_of(run_study("01.02.2024--29.02.2024\n"), line_mark), 29u);
    std::string out = run_study("01.02.2023--01.03.2023\n");
    EXPECT_EQ(count_of(out, line_mark), 29u);  // 28 days and 1 March
    EXPECT_EQ(out.find(" 29.02.2023 "), std::string::npos);
    EXPECT_NE(out.find(" 28.02.2023 "), std::string::npos);
}

TEST(CalendaricStudy, RayAndSequence) {
    // A one-token ray runs to year 999999, so 999998 prints two year lines.
    std::string ray = run_study("999998+\n");
    EXPECT_EQ(count_of(ray, line_mark), 2u);
    EXPECT_NE(ray.find(line_mark + "year"), std::string::npos);
    // The start comes from the smallest table for two tokens in order 2: the 12 months of year 0,
    // then 3 months of year 1.
    std::string seq = run_study("03.0001.\n");  // months from month 1 of year 0 to month 3 of year 1
    EXPECT_EQ(count_of(seq, line_mark), 15u);
}

TEST(CalendaricStudy, Refusals) {
    std::string sizes = run_study("22.07.2022--07.2022\n");
    EXPECT_NE(sizes.find("names sizes do not match"), std::string::npos);
    std::string back = run_study("23.07.2022--22.07.2022\n");
    EXPECT_NE(back.find("the last calendaric name is not higner than the first"), std::string::npos);
    EXPECT_EQ(count_of(back, line_mark), 0u);
    // Mixing '--' with '+' ends the command with the mistyped notice.
    std::string mixed = run_study("1--2+\n");
    EXPECT_NE(mixed.find("something is typed incorrectly"), std::string::npos);
}

// The three keywords open their options; the keyword then goes on as the
// line, which the parser refuses.
TEST(CalendaricStudy, KeywordsOpenTheirOptions) {
    // Each keyword opens its option, the next line picks a value, and the keyword line is then
    // parsed and refused. A Cyrillic keyword opens the calendar as well. Answering "b" in an
    // option keeps the calendar it had.
    std::string order = run_study("ord\n3\n");
    EXPECT_EQ(mesk_c0.clndr_name_order_fmt_flag, 3);
    EXPECT_NE(order.find("chosen calendaric name units order: year.month.day–hour.min.sec.."), std::string::npos);
    EXPECT_NE(order.find("query canceled"), std::string::npos);
    run_study("cns\n8\n");
    EXPECT_EQ(mesk_c0.calendaric_name_type_flag, 8);
    std::string cal = run_study("гдв\n4\n");
    EXPECT_EQ(mesk_c0.calendar_flag, 4);
    EXPECT_EQ(mesk_c0.calendar, &coptic_calendar);
    EXPECT_NE(cal.find("chosen calendar: Coptic Calendar"), std::string::npos);
    std::string back = run_study("cdr\nb\n");
    EXPECT_EQ(mesk_c0.calendar_flag, 2);
    EXPECT_NE(back.find("query canceled"), std::string::npos);
}

TEST(CalendaricStudy, EmptyLineEnds) {
    reset_config(0, 2);
    captured_output cap;
    // The command returns on the empty line without reading further, so the next line is still
    // waiting in the input.
    fed_input in("\nthis is not read\n");
    EXPECT_EQ(do_algo__calendaric(&mesk_c0), 0);
    EXPECT_EQ(read_line(127), "this is not read");
}

TEST(CalendaricStudy, LineColours) {
    reset_config(1, 2);
    std::string l = calendaric_line(1, "day", "22.07.2022");
    // The line must hold no NUL left from its fixed-size buffer.
    EXPECT_EQ(l.find('\0'), std::string::npos);
    EXPECT_NE(l.find("'22072022'"), std::string::npos);
    EXPECT_NE(l.find(" ||\033[0;32m 22.07.2022  "), std::string::npos) << l;
}

}  // namespace
}  // namespace mesk
