// Time-names: a date with its time units, typed as a row of digit groups
// and perhaps a person's name ("15.05.1990 Анна"). The parser splits such a
// line into at most eight digit tokens, gives them to the units by the
// unit-order and name-type options, checks their widths and the calendar's
// bounds and fills a CLNDR_NAME; the formatter writes integer units back as
// a time-name text in the layout of the unit order.
//
// Units, from the largest: year, month, day, hour, prima, secunda, tertia,
// quarta, msec. Name type 7 ("moderno") has year to secunda and msec, type 8
// ("antiqua") year to secunda, tertia and quarta. Unit orders: 1 small units
// first, 2 date first, 3 year first.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bounded_text.h"

namespace mesk {

struct MESK_CONFIG;
struct CALENDAR;

enum : int {
    UNIT_YEAR = 0,
    UNIT_MONTH,
    UNIT_DAY,
    UNIT_HOUR,
    UNIT_PRIMA,
    UNIT_SECUNDA,
    UNIT_TERTIA,
    UNIT_QUARTA,
    UNIT_MSEC,
    UNIT_COUNT
};

// The unit's name as the notices show it ("year", "month", ... "msec").
const char* clndr_unit_name(int unit);

// The time-name record. Unit texts are decimal digit texts as typed (the
// bounds check widens one-digit units); an empty text is a missing unit.
struct CLNDR_NAME {
    btext<16> year;  // up to 15 digits
    btext<3> month;
    btext<3> day;
    btext<3> hour;
    btext<3> prima;
    btext<3> secunda;
    btext<3> tertia;
    btext<3> quarta;
    btext<11> msec;  // up to 4 digits
    // Which unit is the seventh: UNIT_MSEC for type 7, UNIT_TERTIA for type 8.
    // Kept as a unit number rather than a pointer, so a copy of the record
    // needs no re-aiming.
    int seventh = UNIT_MSEC;
    btext<64> text;   // the units joined smallest first, as typed
    btext<256> name;  // the rest of the line from its first sign that is no separator, no trailing blanks
    int16_t token_count = 0;
    btext<64> digits;  // the name digits, filled by the time-portrait
};

struct CLNDR_NAME_INTS {
    int64_t year = 0;
    int64_t month = 0;
    int64_t day = 0;
    int64_t hour = 0;
    int64_t prima = 0;
    int64_t secunda = 0;
    int64_t tertia = 0;
    int64_t quarta = 0;
    int64_t msec = 0;
};

// The parser's token table: slot 0 holds the marker "(cntrl-token)", slots
// 1 to 8 the digit tokens in the order typed.
using CLNDR_TOKENS = std::array<btext<16>, 16>;

std::string_view unit_text(const CLNDR_NAME& rec, int unit);
void set_unit_text(CLNDR_NAME& rec, int unit, std::string_view text);
// The units of a record as integers; a missing unit is -1.
CLNDR_NAME_INTS clndr_name_ints(const CLNDR_NAME& rec);
int64_t unit_int(const CLNDR_NAME_INTS& u, int unit);
int64_t& unit_int(CLNDR_NAME_INTS& u, int unit);

// Parses a typed line into the record (which it clears first) under the
// configuration's unit order, name type and calendar. Returns the number of
// digit tokens (1 to 8) on success; 0 on any failure, a notice having been
// shown, and 0 without a notice for a line without digit tokens.
int16_t parse_calendaric_name(std::string_view line, CLNDR_NAME* rec, const MESK_CONFIG* c);

// Gives the tokens (already moved to their slots) to the units and builds the
// time-name text; 1 on success, 0 (with a notice) on a token too wide for its
// unit or a name type other than 7 and 8.
int fit_up_calendaric_tokens(const CLNDR_TOKENS& tokens, int token_count, CLNDR_NAME* rec, const MESK_CONFIG* c);

// Checks the units against the calendar's bounds, widens one-digit units and
// applies the zero-unit rules; 1 in bounds, 0 (with a notice) otherwise.
// A unit text beginning with "*" is emptied first.
int is_calendaric_name_in_boundaries(CLNDR_NAME* rec, const CALENDAR* cal);

// Joins the first k unit texts (year, month, day, hour, prima, secunda, the
// seventh and the eighth unit) in the layout of the unit order: order 1
// "8th.7th.secunda:prima:hour/day.month.year", order 2
// "day.month.year|hour:prima:secunda.7th.8th", order 3
// "year.month.day-hour:prima:secunda.7th.8th", each cut to its first k units.
// Empty for k outside 1..8 or another order.
std::string join_time_name_units(int k, int order, const std::array<std::string, 8>& units);

// Writes the time-name text of the first k units (from the year down) in the
// layout of the configuration's unit order into out (at most size - 1 bytes
// and a NUL); returns the bytes written. For k = 7 the seventh unit is the
// msec in type 7 and the tertia in type 8; a type-7 name has at most 7
// units, so k = 8 is written as 7 there. Nothing is written (out becomes "")
// for k outside 1..8, for k = 7 with another type, or for another order.
int cal_name_from_ints(int k, char* out, size_t size, const CLNDR_NAME_INTS* u, const MESK_CONFIG* c);

template <size_t N>
int cal_name_from_ints(int k, btext<N>& out, const CLNDR_NAME_INTS* u, const MESK_CONFIG* c) {
    char text[N];
    int n = cal_name_from_ints(k, text, sizeof text, u, c);
    out.assign(std::string_view(text, static_cast<size_t>(n)));
    return n;
}

// Tracing aids: all unit fields of a record on one line.
void test__check_print_cal_name_str_fields(const CLNDR_NAME* rec);
void test__check_print_cal_name_int_fields(const CLNDR_NAME_INTS* u);

}  // namespace mesk
