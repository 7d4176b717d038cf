// The four calendars against which every time-name is bounded and walked:
// Julian, Gregorian, Milutinian and Coptic. Each is a constant record with
// its month table, its leap-year test and a short description in Russian and
// English; nothing changes them at run time.
#pragma once
#include <cstdint>

namespace mesk {

struct MESK_CONFIG;

struct MONTH {
    const char* name_ru;
    const char* name_en;
    uint16_t days;
};

// A leap test takes the year (negative years too) and gives 1 for a leap
// year, 0 for a common one; the remainder of its last division goes to
// *remainder when that is not null. Remainders are those of truncating
// division, so a negative year is tested by the same remainders as a
// positive one: -4 is a Julian leap year, and the year -1 (how a missing
// year reads) is leap in no calendar; no negative year is a Coptic leap year.
using leap_test = int (*)(int64_t year, int64_t* remainder);

struct CALENDAR {
    const char* name[2];     // [0] Russian, [1] English
    const char* who[2];      // "кто: " / "who: " ...
    const char* when[2];     // "когда: " / "when: " and a date by the Gregorian calendar
    const char* rules[2];    // "правила употребления: " / "rules of usage: " ...
    const char* nuances[2];  // "особенности: " / "nuances: " ...
    leap_test is_leap;
    uint16_t month_count;  // 12, or 13 for the Coptic calendar
    uint16_t days;         // days of a common year
    uint16_t drift;        // seconds a year the calendar year outruns the seasons (carried, unused)
    uint16_t leap_month;   // the month that takes the leap day
    const MONTH* months;   // slot 0 empty, then the months, then one empty slot
};

// Month tables: slot 0 is empty with 0 days, and one empty slot follows the last month.
extern const MONTH common_months[14];
extern const MONTH coptic_months[15];

// The records, by the number the calendar option stores in calendar_flag.
extern const CALENDAR julian_calendar;      // 1
extern const CALENDAR gregorian_calendar;   // 2, the default
extern const CALENDAR milutinian_calendar;  // 3
extern const CALENDAR coptic_calendar;      // 4

// Leap when year mod 4 = 0.
int is_year_leap__julian_calendar(int64_t year, int64_t* remainder = nullptr);
// Leap when year mod 4 = 0 and (year mod 100 != 0 or year mod 400 = 0).
int is_year_leap__gregorian_calendar(int64_t year, int64_t* remainder = nullptr);
// Leap when year mod 4 = 0 and (year mod 100 != 0 or year mod 900 is 200 or 600).
int is_year_leap__militinian_calendar(int64_t year, int64_t* remainder = nullptr);
// Leap when year mod 4 = 3: the year before a Julian leap year (3, 7, 11, ...),
// when Epagomenei has its sixth day.
int is_year_leap__coptic_calendar(int64_t year, int64_t* remainder = nullptr);

// Days of month m in year y: the table's days, and the leap day when m is the
// calendar's leap-day month and y is leap; 0 for a month outside 1..count.
int month_length(const CALENDAR* cal, int64_t month, int64_t year);
// Days of the longest month of the calendar in a year (the bound of a day
// given without its month).
int longest_month_length(const CALENDAR* cal, int64_t year);

// The record for calendar_flag 1..4; the Gregorian record for any other value
// (the calendar option's own fallback).
const CALENDAR* calendar_by_flag(int flag);
// The calendar in force for a configuration: the one its calendar_flag names
// (so a flag loaded from a settings file is obeyed at once), else the record
// it points to, else the Gregorian calendar.
const CALENDAR* calendar_in_use(const MESK_CONFIG* c);

}  // namespace mesk
