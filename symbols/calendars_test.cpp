/*
 * Checks the four leap tests over century, negative and -1 years, and the remainders they report.
 * It also checks month lengths at the range edges and in leap years, that each month table sums to
 * its year, the record fields and text prefixes, and the flag lookups. The last test changes the
 * global mesk_c0 between two reset_config calls, so other tests still see the defaults.
 */
#include "symbols/calendars.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/config.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

TEST(Calendars, LeapYears) {
    // Each row holds the expected 0 or 1 from the Julian, Gregorian, Milutinian and Coptic tests,
    // in the order the loop checks them.
    struct Case {
        int64_t year;
        int julian, gregorian, milutinian, coptic;
    };
    // The rows pick out the years where the calendars part: 2900 and 3800 are Milutinian leap
    // years but Gregorian common ones, and 2800 and 3200 are the reverse. Negative centuries are
    // never Milutinian leap years because their truncating remainder mod 900 is negative.
    const Case cases[] = {
        {0, 1, 1, 0, 0},                                             // 0 mod 900 = 0: a common Milutinian century year
        {1900, 1, 0, 0, 0}, {2000, 1, 1, 1, 0}, {2800, 1, 1, 0, 0},  // 2800 mod 900 = 100
        {2900, 1, 0, 1, 0},                                          // 2900 mod 900 = 200, 2900 mod 400 = 100
        {2400, 1, 1, 1, 0},                                          // 2400 mod 900 = 600
        {3200, 1, 1, 0, 0},                                          // 3200 mod 900 = 500
        {3800, 1, 0, 1, 0},                                          // 3800 mod 900 = 200, 3800 mod 400 = 200
        {2024, 1, 1, 1, 0}, {2023, 0, 0, 0, 1},                      // the year before a Julian leap year
        {1, 0, 0, 0, 0},    {3, 0, 0, 0, 1},    {4, 1, 1, 1, 0},    {7, 0, 0, 0, 1},
        {11, 0, 0, 0, 1},   {-4, 1, 1, 1, 0},   {-1, 0, 0, 0, 0},  // a missing year reads as -1: leap nowhere
        {-100, 1, 0, 0, 0}, {-400, 1, 1, 0, 0},                    // -400 mod 900 = -400 (truncating)
        {-700, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_year_leap__julian_calendar(c.year), c.julian) << c.year;
        EXPECT_EQ(is_year_leap__gregorian_calendar(c.year), c.gregorian) << c.year;
        EXPECT_EQ(is_year_leap__militinian_calendar(c.year), c.milutinian) << c.year;
        EXPECT_EQ(is_year_leap__coptic_calendar(c.year), c.coptic) << c.year;
    }
}

TEST(Calendars, RemainderOfTheLastDivision) {
    // One variable is reused, and each call overwrites it, so each expectation sees only the
    // remainder from the call just before it.
    int64_t rem = -1;
    is_year_leap__julian_calendar(2023, &rem);
    EXPECT_EQ(rem, 3);
    // 1900 passes mod 4 and is a century year, so the last division is mod 400, which leaves 300.
    is_year_leap__gregorian_calendar(1900, &rem);
    EXPECT_EQ(rem, 300);
    is_year_leap__militinian_calendar(2000, &rem);
    EXPECT_EQ(rem, 200);
    is_year_leap__coptic_calendar(7, &rem);
    EXPECT_EQ(rem, 3);
    // Truncating %: -1 % 4 is -1, not 3.
    is_year_leap__julian_calendar(-1, &rem);
    EXPECT_EQ(rem, -1);
}

TEST(Calendars, MonthLengths) {
    struct Case {
        const CALENDAR* cal;
        int64_t month, year;
        int days;
    };
    // Covers months 0, 13 and -1 (0 days each) and year -1, which is common everywhere. It also
    // covers Coptic 1739 and 1740: 1739 mod 4 = 3, so that year gives Epagomenei 6 days.
    const Case cases[] = {
        {&gregorian_calendar, 2, 1900, 28},
        {&julian_calendar, 2, 1900, 29},
        {&milutinian_calendar, 2, 1900, 28},
        {&gregorian_calendar, 2, 2000, 29},
        {&gregorian_calendar, 2, 2024, 29},
        {&gregorian_calendar, 2, 2023, 28},
        {&gregorian_calendar, 2, -1, 28},
        {&julian_calendar, 2, -1, 28},
        {&gregorian_calendar, 1, 2023, 31},
        {&gregorian_calendar, 4, 2023, 30},
        {&gregorian_calendar, 12, 2023, 31},
        {&milutinian_calendar, 2, 2900, 29},
        {&gregorian_calendar, 2, 2900, 28},
        {&milutinian_calendar, 2, 2800, 28},
        {&gregorian_calendar, 0, 2000, 0},
        {&gregorian_calendar, 13, 2000, 0},
        {&gregorian_calendar, -1, 2000, 0},
        // the Coptic leap day goes to Epagomenei in the years 3, 7, 11, ...
        {&coptic_calendar, 13, 3, 6},
        {&coptic_calendar, 13, 4, 5},
        {&coptic_calendar, 13, 1739, 6},
        {&coptic_calendar, 13, 1740, 5},
        {&coptic_calendar, 2, 3, 30},
        {&coptic_calendar, 2, 4, 30},
        {&coptic_calendar, 0, 3, 0},
        {&coptic_calendar, 14, 3, 0},
        {&coptic_calendar, 13, -1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(month_length(c.cal, c.month, c.year), c.days)
            << c.cal->name[1] << " month " << c.month << " year " << c.year;
}

// For each record, checks the empty slots at 0 and month_count + 1, and that a year's month
// lengths sum to days plus the leap test's 0 or 1; Gregorian 2024 gives 365 + 1.
TEST(Calendars, MonthTablesAddUpToTheYear) {
    for (const CALENDAR* cal : {&julian_calendar, &gregorian_calendar, &milutinian_calendar, &coptic_calendar}) {
        EXPECT_EQ(cal->months[0].days, 0) << cal->name[1];
        EXPECT_EQ(cal->months[cal->month_count + 1].days, 0) << cal->name[1];
        for (int64_t year : {2023, 2024, 2000, 1900, 3, 4}) {
            int total = 0;
            for (int m = 1; m <= cal->month_count; ++m) total += month_length(cal, m, year);
            EXPECT_EQ(total, cal->days + cal->is_leap(year, nullptr)) << cal->name[1] << " " << year;
        }
    }
}

// Compares each record's fields; for the description texts only the language prefixes are checked,
// not the wording.
TEST(Calendars, Records) {
    struct Case {
        const CALENDAR* cal;
        std::string_view ru, en;
        int months, drift, leap_month;
        const MONTH* table;
    };
    const Case cases[] = {
        {&julian_calendar, "Юлианский Календарь", "Julian Calendar", 12, 660, 2, common_months},
        {&gregorian_calendar, "Григорианский Календарь", "Gregorian Calendar", 12, 27, 2, common_months},
        {&milutinian_calendar, "Милутинский Календарь", "Milutinian Calendar", 12, 2, 2, common_months},
        {&coptic_calendar, "Коптский Календарь", "Coptic Calendar", 13, 660, 13, coptic_months},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cal->name[0], c.ru);
        EXPECT_EQ(c.cal->name[1], c.en);
        EXPECT_EQ(c.cal->month_count, c.months);
        EXPECT_EQ(c.cal->days, 365);
        EXPECT_EQ(c.cal->drift, c.drift);
        EXPECT_EQ(c.cal->leap_month, c.leap_month);
        // A pointer comparison: each record must point at the shared table object itself.
        EXPECT_EQ(c.cal->months, c.table);
        EXPECT_TRUE(std::string_view(c.cal->who[0]).starts_with("кто: "));
        EXPECT_TRUE(std::string_view(c.cal->who[1]).starts_with("who: "));
        EXPECT_TRUE(std::string_view(c.cal->when[0]).starts_with("когда: "));
        EXPECT_TRUE(std::string_view(c.cal->when[1]).starts_with("when: "));
        EXPECT_TRUE(std::string_view(c.cal->rules[0]).starts_with("правила употребления: "));
        EXPECT_TRUE(std::string_view(c.cal->rules[1]).starts_with("rules of usage: "));
        EXPECT_TRUE(std::string_view(c.cal->nuances[0]).starts_with("особенности: "));
        EXPECT_TRUE(std::string_view(c.cal->nuances[1]).starts_with("nuances: "));
    }
    EXPECT_STREQ(common_months[2].name_ru, "Февраль");
    EXPECT_STREQ(common_months[12].name_en, "December");
    EXPECT_STREQ(coptic_months[1].name_en, "Thout");
    EXPECT_STREQ(coptic_months[13].name_ru, "Эпагоменэй");
    EXPECT_EQ(coptic_months[13].days, 5);
}

// Both languages must cite 3, 7, 11, the years that is_year_leap__coptic_calendar's remainder-3
// rule makes leap.
TEST(Calendars, CopticRulesTextNamesTheTrueLeapYears) {
    EXPECT_NE(std::string_view(coptic_calendar.rules[0]).find("3, 7, 11"), std::string_view::npos);
    EXPECT_NE(std::string_view(coptic_calendar.rules[1]).find("3, 7, 11"), std::string_view::npos);
}

TEST(Calendars, LongestMonth) {
    EXPECT_EQ(longest_month_length(&gregorian_calendar, 2023), 31);
    // Coptic year 3 is a leap year, yet Epagomenei's 6 days stay below the 30-day months.
    EXPECT_EQ(longest_month_length(&coptic_calendar, 3), 30);
}

TEST(Calendars, ByFlag) {
    EXPECT_EQ(calendar_by_flag(1), &julian_calendar);
    EXPECT_EQ(calendar_by_flag(2), &gregorian_calendar);
    EXPECT_EQ(calendar_by_flag(3), &milutinian_calendar);
    EXPECT_EQ(calendar_by_flag(4), &coptic_calendar);
    // 0 and 5 lie outside 1..4 and fall back to Gregorian, like flag 2.
    EXPECT_EQ(calendar_by_flag(0), &gregorian_calendar);
    EXPECT_EQ(calendar_by_flag(5), &gregorian_calendar);
}

TEST(Calendars, DefaultIsGregorianAndTheFlagRules) {
    reset_config();
    EXPECT_EQ(mesk_c0.calendar, &gregorian_calendar);
    EXPECT_EQ(calendar_in_use(&mesk_c0), &gregorian_calendar);
    // a calendar flag read from a settings file is obeyed even before the pointer follows it
    mesk_c0.calendar_flag = 4;
    EXPECT_EQ(calendar_in_use(&mesk_c0), &coptic_calendar);
    // Flag 0 lies outside 1..4, so the pointer decides: Julian here, then Gregorian once the
    // pointer is null.
    mesk_c0.calendar_flag = 0;
    mesk_c0.calendar = &julian_calendar;
    EXPECT_EQ(calendar_in_use(&mesk_c0), &julian_calendar);
    mesk_c0.calendar = nullptr;
    EXPECT_EQ(calendar_in_use(&mesk_c0), &gregorian_calendar);
    reset_config();
}

}  // namespace
}  // namespace mesk
