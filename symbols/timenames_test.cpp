/*
 * Drives the time-name parser, the bounds check, the token fit-up and the formatter through tables
 * of cases under GoogleTest. Each case first rewrites the shared configuration mesk_c0 through
 * configure, because every call under test reads its unit order, name type and calendar from
 * there. It then runs the call while output is captured, and compares unit texts, the rebuilt
 * text, the name and the shown notices with expected values. The tables cover accepted lines,
 * refused lines with the notices they must show, hand-made records for the bounds check, and
 * formatter output for every unit count. A round-trip test feeds formatter output back into the
 * parser.
 */
#include "symbols/timenames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/terminal.h"
#include "symbols/calendars.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// Calendar flag values, handed both to mesk_c0.calendar_flag and to calendar_by_flag in configure;
// one refused case also passes the bare flag 3.
constexpr int JULIAN = 1, GREGORIAN = 2, COPTIC = 4;
// Language selectors for reset_config; NoticesInRussian uses RU and expects Russian notice texts.
constexpr int EN = 1, RU = 0;

// Resets the whole configuration before setting the four options, so no option from an earlier
// case carries over. The type name is the text that the refusal for an unknown type quotes, as in
// 'strange' for type 9.
void configure(int order, int type, int calendar, int lang) {
    terminal_init(false);  // pacing as the environment says
    reset_config(lang);
    mesk_c0.clndr_name_order_fmt_flag = order;
    mesk_c0.calendaric_name_type_flag = type;
    mesk_c0.calendaric_name_type_name = type == 7 ? "moderno" : type == 8 ? "antiqua" : "strange";
    mesk_c0.calendar_flag = calendar;
    mesk_c0.calendar = calendar_by_flag(calendar);
}

// One parse result: n is the parser's return value, rec the filled record, and shown the notices
// with colour sequences stripped, so the tables can match plain text.
struct parsed {
    int16_t n = 0;
    CLNDR_NAME rec;
    std::string shown;  // what the parser showed, colours left out
};

// Defaults to type 7, the Gregorian calendar and English, which most cases use. Output is captured
// only around the parser call, not around configure.
parsed parse(std::string_view line, int order, int type = 7, int calendar = GREGORIAN, int lang = EN) {
    configure(order, type, calendar, lang);
    parsed p;
    captured_output cap;
    p.n = parse_calendaric_name(line, &p.rec, &mesk_c0);
    p.shown = strip_colour_sequences(cap.text());
    return p;
}

// The nine unit texts of a record, year first, joined by "|".
std::string units(const CLNDR_NAME& r) {
    // Nine fields always give eight bars, so a missing unit shows as two bars side by side. For
    // example, a date gives "1990|05|15||||||".
    std::string s;
    for (int i = 0; i < UNIT_COUNT; ++i) {
        if (i) s += '|';
        s += unit_text(r, i);
    }
    return s;
}

// ---- successful parses, in all three orders and both name types --------------------------------

struct ok_case {
    // One accepted line. tokens is the expected return and token_count; units holds the nine texts
    // after widening; text is the rebuilt time-name; name is the trailing name.
    const char* line;
    int order, type, calendar;
    int tokens;
    const char* units;  // year|month|day|hour|prima|secunda|tertia|quarta|msec after widening
    const char* text;   // the time-name text, as typed
    const char* name;
};

// Order 2, type 7, "15.05.1990|10:20:30.500" yields the tokens 15, 05, 1990, 10, 20, 30 and 500.
// These become day, month, year, hour, prima, secunda and msec, and the text is rebuilt smallest
// first as "500.30:20:10/15.05.1990". So in orders 2 and 3 the expected text takes the order-1
// layout. Widening turns "5" into "05" in the units but leaves the text as typed. Coptic day "6"
// of month 13 stays one digit.
const ok_case OK_CASES[] = {
    // a lone group is the year in every order
    {"1990", 1, 7, GREGORIAN, 1, "1990||||||||", "1990", ""},
    {"1990", 2, 7, GREGORIAN, 1, "1990||||||||", "1990", ""},
    {"1990", 3, 8, GREGORIAN, 1, "1990||||||||", "1990", ""},
    {"-1990", 2, 7, GREGORIAN, 1, "1990||||||||", "1990", ""},
    {"1990 ", 2, 7, GREGORIAN, 1, "1990||||||||", "1990", ""},
    // date with a name
    {"15.05.1990 Анна", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"15.05.1990   Anna Maria  ", 2, 8, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Anna Maria"},
    // a name ending in digits keeps its digits
    {"15.05.1990 Ivan 2", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Ivan 2"},
    // widening keeps the typed text
    {"5.5.1990", 2, 7, GREGORIAN, 3, "1990|05|05||||||", "5.5.1990", ""},
    {"5:4/3.2.1990", 1, 7, GREGORIAN, 5, "1990|02|03|04|05||||", "5:4/3.2.1990", ""},
    // two groups: month and year in orders 1 and 2, year and month in order 3
    {"05.2023", 1, 7, GREGORIAN, 2, "2023|05|||||||", "05.2023", ""},
    {"5.2023", 2, 8, GREGORIAN, 2, "2023|05|||||||", "5.2023", ""},
    {"2023.05", 3, 7, GREGORIAN, 2, "2023|05|||||||", "05.2023", ""},
    {"1990 5", 3, 7, GREGORIAN, 2, "1990|05|||||||", "5.1990", ""},
    // the widest year, and the largest values of every unit
    {"999999999999999", 3, 7, GREGORIAN, 1, "999999999999999||||||||", "999999999999999", ""},
    {"60:24/01.01.2000", 1, 7, GREGORIAN, 5, "2000|01|01|24|60||||", "60:24/01.01.2000", ""},
    {"1000.60:60:24/31.12.2000", 1, 7, GREGORIAN, 7, "2000|12|31|24|60|60|||1000", "1000.60:60:24/31.12.2000", ""},
    {"60.60.60:60:24/31.12.2000", 1, 8, GREGORIAN, 8, "2000|12|31|24|60|60|60|60|", "60.60.60:60:24/31.12.2000", ""},
    // full names in every order and type
    {"500.30:20:10/15.05.1990 X", 1, 7, GREGORIAN, 7, "1990|05|15|10|20|30|||500", "500.30:20:10/15.05.1990", "X"},
    {"40.50.30:20:10/15.05.1990", 1, 8, GREGORIAN, 8, "1990|05|15|10|20|30|50|40|", "40.50.30:20:10/15.05.1990", ""},
    {"15.05.1990|10:20:30.500", 2, 7, GREGORIAN, 7, "1990|05|15|10|20|30|||500", "500.30:20:10/15.05.1990", ""},
    {"15.05.1990|10:20:30.40.50", 2, 8, GREGORIAN, 8, "1990|05|15|10|20|30|40|50|", "50.40.30:20:10/15.05.1990", ""},
    {"1990.05.15-10:20:30.500", 3, 7, GREGORIAN, 7, "1990|05|15|10|20|30|||500", "500.30:20:10/15.05.1990", ""},
    {"1990.05.15-10:20:30.40.50", 3, 8, GREGORIAN, 8, "1990|05|15|10|20|30|40|50|", "50.40.30:20:10/15.05.1990", ""},
    {"1990.05.15-1:2:3.4.5", 3, 8, GREGORIAN, 8, "1990|05|15|01|02|03|04|05|", "5.4.3:2:1/15.05.1990", ""},
    // type 7 in order 1: eight groups lose the first one
    {"9.1.02:03:04/05.06.2000", 1, 7, GREGORIAN, 8, "2000|06|05|04|03|02|||1", "1.02:03:04/05.06.2000", ""},
    {"9.1.02:03:04/05.06.2000", 1, 8, GREGORIAN, 8, "2000|06|05|04|03|02|01|09|", "9.1.02:03:04/05.06.2000", ""},
    // type 7 in orders 2 and 3: an eighth group is not read
    {"15.05.1990|10:20:30.500.7", 2, 7, GREGORIAN, 8, "1990|05|15|10|20|30|||500", "500.30:20:10/15.05.1990", ""},
    {"1990.05.15.10.20.30.500.7", 3, 7, GREGORIAN, 8, "1990|05|15|10|20|30|||500", "500.30:20:10/15.05.1990", ""},
    // more than eight groups: the rest is the name, from its first sign that is no separator
    {"1.2.3.4.5.6.7.8.9", 3, 8, GREGORIAN, 8, "1|02|03|04|05|06|07|08|", "8.7.6:5:4/3.2.1", "9"},
    // separators between the last group and the name part them as a blank
    // does; separators alone are no name
    {"15.05.1990-Анна", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"15.05.1990.Анна", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"15.05.1990,Анна", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"15.05.1990 - Анна-Мария.", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна-Мария."},
    {"30:20/15.05.1990:/|'Ann", 1, 7, GREGORIAN, 5, "1990|05|15|20|30||||", "30:20/15.05.1990", "Ann"},
    {"1990.", 2, 7, GREGORIAN, 1, "1990||||||||", "1990", ""},
    {"1990 . , -", 3, 7, GREGORIAN, 1, "1990||||||||", "1990", ""},
    // a group glued to a letter keeps all its digits; the name begins at the letter
    {"12a", 2, 7, GREGORIAN, 1, "12||||||||", "12", "a"},
    {"1a", 2, 7, GREGORIAN, 1, "1||||||||", "1", "a"},
    {"15.05.1990x", 2, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "x"},
    {"15.05.1990Анна", 1, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"15.05.1990Анна", 2, 8, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"1990.05.15Анна", 3, 7, GREGORIAN, 3, "1990|05|15||||||", "15.05.1990", "Анна"},
    {"1990Анна Мария", 2, 7, GREGORIAN, 1, "1990||||||||", "1990", "Анна Мария"},
    {"500.30:20:10/15.05.1990Анна 2", 1, 7, GREGORIAN, 7, "1990|05|15|10|20|30|||500", "500.30:20:10/15.05.1990",
     "Анна 2"},
    {"15.05.1990|10:20:30.40.50Ann", 2, 8, GREGORIAN, 8, "1990|05|15|10|20|30|40|50|", "50.40.30:20:10/15.05.1990",
     "Ann"},
    // leap days by calendar
    {"29.02.1900", 2, 7, JULIAN, 3, "1900|02|29||||||", "29.02.1900", ""},
    {"29.02.2000", 2, 7, GREGORIAN, 3, "2000|02|29||||||", "29.02.2000", ""},
    // Coptic: Epagomenei has 6 days in the years 3, 7, 11, ...; its days are not widened
    {"6.13.1739", 2, 7, COPTIC, 3, "1739|13|6||||||", "6.13.1739", ""},
    {"5.13.1740", 2, 7, COPTIC, 3, "1740|13|5||||||", "5.13.1740", ""},
    {"30.2.1740", 2, 7, COPTIC, 3, "1740|02|30||||||", "30.2.1740", ""},
    // zero units: a run from the month down after a zero year
    {"1.0.0", 2, 7, GREGORIAN, 3, "0|00|01||||||", "1.0.0", ""},
    {"1.0", 2, 7, GREGORIAN, 2, "0|01|||||||", "1.0", ""},
    {"0.1", 3, 7, GREGORIAN, 2, "0|01|||||||", "1.0", ""},
    {"0.0.0.1", 2, 7, GREGORIAN, 4, "0|00|00|01|||||", "1/0.0.0", ""},
    {"0.0.0.0.1", 3, 7, GREGORIAN, 5, "0|00|00|00|01||||", "1:0/0.0.0", ""},
    {"1.0.0.0.0.0.0", 1, 7, GREGORIAN, 7, "0|00|00|00|00|00|||1", "1.0:0:0/0.0.0", ""},
    {"40:06/22.00.0000", 1, 7, GREGORIAN, 5, "0000|00|22|06|40||||", "40:06/22.00.0000", ""},
    {"0000000.0.5", 3, 7, GREGORIAN, 3, "0000000|00|05||||||", "5.0.0000000", ""},
    {"0.5", 3, 7, GREGORIAN, 2, "0|05|||||||", "5.0", ""},
};

// Every accepted line must show no notice at all, and seventh must point at msec for type 7 and at
// tertia for type 8.
TEST(TimeNameParser, AcceptedLines) {
    for (const ok_case& c : OK_CASES) {
        parsed p = parse(c.line, c.order, c.type, c.calendar);
        // Names the line, order and type in any failure report, since one test runs the whole
        // table.
        SCOPED_TRACE(std::string("line '") + c.line + "' order " + std::to_string(c.order) + " type " +
                     std::to_string(c.type));
        EXPECT_EQ(p.n, c.tokens) << p.shown;
        EXPECT_EQ(p.rec.token_count, c.tokens);
        EXPECT_EQ(units(p.rec), c.units);
        EXPECT_EQ(p.rec.text, c.text);
        EXPECT_EQ(p.rec.name, c.name);
        EXPECT_EQ(p.shown, "");
        EXPECT_EQ(p.rec.seventh, c.type == 8 ? UNIT_TERTIA : UNIT_MSEC);
    }
}

// seventh is a unit number, so unit_text(rec, rec.seventh) reads the seventh group. In type 7 that
// is msec "500". In type 8 it is "40", the first of the two groups after secunda in the order-2
// layout.
TEST(TimeNameParser, SeventhUnitFollowsTheType) {
    parsed p7 = parse("15.05.1990|10:20:30.500", 2, 7);
    EXPECT_EQ(unit_text(p7.rec, p7.rec.seventh), "500");
    parsed p8 = parse("15.05.1990|10:20:30.40.50", 2, 8);
    EXPECT_EQ(unit_text(p8.rec, p8.rec.seventh), "40");
}

// ---- refused lines ---------------------------------------------------------------------------

struct bad_case {
    // The notices are substrings that must each appear somewhere in the shown text; other output
    // may surround them.
    const char* line;
    int order, type, calendar;
    std::vector<std::string> notices;  // each must be shown (colours left out)
};

// Shared tail of the notice that quotes the whole name after a unit fails its bound.
const std::string OUT_OF_BOUNDS = " is out of time boundaries";

// In order 3 the year comes first, so "15.05.1990" makes 1990 the day; four digits exceed the
// day's two, and the day is named. A token of 16 or more digits is refused, and only its first 16
// digits followed by ".." are quoted. "00000000.0.5" with eight zeros is refused, while the
// seven-zero "0000000.0.5" in OK_CASES is accepted.
const bad_case BAD_CASES[] = {
    // widths: the first unit too wide names itself
    {"15.05.1990 Анна",
     3,
     7,
     GREGORIAN,
     {"  > too large width of calendaric name token 'day'", "    width of this field can't be more than 2 signs"}},
    {"15.05.1990|10:20:30.12345",
     2,
     7,
     GREGORIAN,
     {"too large width of calendaric name token 'msec'", "more than 4 signs"}},
    {"05.123.1990", 2, 7, GREGORIAN, {"token 'month'"}},
    {"1990.05.15-10:20:30.40.500", 3, 8, GREGORIAN, {"token 'quarta'"}},
    {"1234567890123456", 2, 7, GREGORIAN, {"  > length of token '1234567890123456..' has no sense, canceled"}},
    {"15.05.12345678901234567", 2, 7, GREGORIAN, {"length of token '1234567890123456..'"}},
    {"15.05.1234567890123456Анна", 2, 7, GREGORIAN, {"length of token '1234567890123456..'"}},
    // bounds, first failing unit named, then the whole name
    {"29.02.1900",
     2,
     7,
     GREGORIAN,
     {"  > too large quantity of calendaric name field 'day'", "  > calendaric name 29.02.1900" + OUT_OF_BOUNDS}},
    {"29.02.1900", 2, 7, 3, {"field 'day'"}},
    {"32.01.2000", 2, 7, GREGORIAN, {"field 'day'"}},
    {"31.04.2000", 2, 7, GREGORIAN, {"field 'day'"}},
    {"01.13.2000", 2, 7, GREGORIAN, {"field 'month'"}},
    {"25/01.01.2000", 1, 7, GREGORIAN, {"field 'hour'", "calendaric name 25/01.01.2000" + OUT_OF_BOUNDS}},
    {"61:01/01.01.2000", 1, 7, GREGORIAN, {"field 'prima'"}},
    {"01.01.2000|01:01:61", 2, 7, GREGORIAN, {"field 'secunda'"}},
    {"01.01.2000|01:01:01.61.01", 2, 8, GREGORIAN, {"field 'tertia'"}},
    {"01.01.2000|01:01:01.01.61", 2, 8, GREGORIAN, {"field 'quarta'"}},
    {"01.01.2000|01:01:01.1001", 2, 7, GREGORIAN, {"field 'msec'"}},
    {"14.13.2000", 2, 7, GREGORIAN, {"field 'month'"}},
    {"7.13.1739", 2, 7, COPTIC, {"field 'day'"}},
    {"6.13.1740", 2, 7, COPTIC, {"field 'day'"}},
    {"31.1.1740", 2, 7, COPTIC, {"field 'day'"}},
    {"1.14.1740", 2, 7, COPTIC, {"field 'month'"}},
    // zero units
    {"00.05.2000",
     2,
     7,
     GREGORIAN,
     {"signs '00' on the left side", "is a calendaric name;", "calendaric name 00.05.2000" + OUT_OF_BOUNDS}},
    {"01.00.2000", 2, 7, GREGORIAN, {"signs '00' on the left side"}},
    {"0.05.2000", 2, 7, GREGORIAN, {"signs '00' on the left side"}},
    {"00.00.15.09.1996", 1, 7, GREGORIAN, {"signs '00' on the left side"}},
    {"15.05.1990|10:00:30", 2, 7, GREGORIAN, {"signs '00' on the left side"}},
    {"15.05.1990|10:20:30.0", 2, 7, GREGORIAN, {"signs '00' on the left side"}},
    {"15.05.1990|10:20:30.0000", 2, 7, GREGORIAN, {"signs '00' on the left side"}},
    {"0.13.1740", 2, 7, COPTIC, {"signs '00' on the left side"}},           // day 0 of Epagomenei
    {"1.0.0.0.0.0.0.0", 1, 8, GREGORIAN, {"signs '00' on the left side"}},  // all five below the month zero
    {"0.0.1.0", 3, 7, GREGORIAN, {"signs '00' on the left side"}},          // a zero hour below a real day
    {"00000000.0.5", 3, 7, GREGORIAN, {"signs '00' on the left side"}},     // eight zeros are no zero year
    // lines that are no time-names
    {"Ivan 1990", 2, 7, GREGORIAN, {"  > nonsense"}},
    {" Ivan", 2, 7, GREGORIAN, {"  > nonsense"}},
    {"  5", 2, 7, GREGORIAN, {"  > nonsense"}},
    {" ", 2, 7, GREGORIAN, {"  > nonsense"}},
    // a name with a control sign or broken UTF-8 is shown, logged and named in files: refused
    {"15.05.1990 a\x1b[2Jb",
     2,
     7,
     GREGORIAN,
     {"  > the text holds control signs or broken letters (not UTF-8); it is"}},
    {"15.05.1990 Анна\x07", 2, 7, GREGORIAN, {"control signs or broken letters"}},
    {"15.05.1990 a\xff", 2, 7, GREGORIAN, {"control signs or broken letters"}},
    {"15.05.1990 a\xc2\x9b", 2, 7, GREGORIAN, {"control signs or broken letters"}},
    {"15.05.1990\x1b[2J", 2, 7, GREGORIAN, {"control signs or broken letters"}},
    // a name type other than 7 or 8
    {"1990",
     2,
     9,
     GREGORIAN,
     {"  > amount of elements in typed calendaric name does not match chosen", "name type 'strange'"}},
};

// Every refused line must return 0, whether it fails on width, bounds, zero units, nonsense, bad
// signs or type.
TEST(TimeNameParser, RefusedLines) {
    for (const bad_case& c : BAD_CASES) {
        parsed p = parse(c.line, c.order, c.type, c.calendar);
        SCOPED_TRACE(std::string("line '") + c.line + "' order " + std::to_string(c.order));
        EXPECT_EQ(p.n, 0);
        for (const std::string& notice : c.notices)
            EXPECT_NE(p.shown.find(notice), std::string::npos) << "missing: " << notice << "\nshown: " << p.shown;
    }
}

// The string is built with an explicit length so the NUL byte stays inside the line. Both a NUL
// inside the name and a NUL as the first byte must give 0 and the control-sign notice, and the
// name must be left empty.
TEST(TimeNameParser, ANulByteInTheNameRefusesTheLine) {
    // before, the name silently ended at the NUL
    parsed p = parse(std::string("15.05.1990 a\0b", 15), 2);
    EXPECT_EQ(p.n, 0);
    EXPECT_TRUE(p.rec.name.empty());
    EXPECT_NE(p.shown.find("control signs or broken letters"), std::string::npos) << p.shown;
    // a NUL byte first: the line is refused with a notice, not passed over in silence
    p = parse(std::string("\0abc", 4), 2);
    EXPECT_EQ(p.n, 0);
    EXPECT_NE(p.shown.find("control signs or broken letters"), std::string::npos) << p.shown;
    // a tab is a blank, not a control sign to refuse
    EXPECT_GT(parse("15.05.1990 Анна\tМария", 2).n, 0);
}

// An empty line returns 0 with no notice, unlike " " in BAD_CASES, which shows "nonsense".
TEST(TimeNameParser, EmptyLineGivesNoTokensAndNoNotice) {
    parsed p = parse("", 2);
    EXPECT_EQ(p.n, 0);
    EXPECT_EQ(p.shown, "");
}

// Month 13 fails first, so the out-of-range hour 25 must go unreported. The bounds check stops at
// the first unit that fails.
TEST(TimeNameParser, OnlyTheFirstFailureIsNamed) {
    parsed p = parse("01.13.2000|25", 2);
    EXPECT_NE(p.shown.find("field 'month'"), std::string::npos);
    EXPECT_EQ(p.shown.find("field 'hour'"), std::string::npos);
}

// The same width, bounds, zero-unit, nonsense, overlong-token and type refusals, with RU passed to
// reset_config, must show their Russian texts.
TEST(TimeNameParser, NoticesInRussian) {
    parsed w = parse("15.05.1990", 3, 7, GREGORIAN, RU);
    EXPECT_NE(w.shown.find("  > превышен размер звена 'day' в календарном имени"), std::string::npos) << w.shown;
    EXPECT_NE(w.shown.find("    ширина поля этого звена не более 2 знаков"), std::string::npos) << w.shown;

    parsed b = parse("29.02.1900", 2, 7, GREGORIAN, RU);
    EXPECT_NE(b.shown.find("  > превышена величина числа в поле 'day' времи годовода"), std::string::npos) << b.shown;
    EXPECT_NE(b.shown.find("  > времь 29.02.1900 вне ремов годовода"), std::string::npos) << b.shown;

    parsed z = parse("00.05.2000", 2, 7, GREGORIAN, RU);
    EXPECT_NE(z.shown.find("знаки '00' слева от знаков"), std::string::npos) << z.shown;
    EXPECT_NE(z.shown.find("'60.24.14.00.000' - времь;"), std::string::npos) << z.shown;

    EXPECT_NE(parse("x", 2, 7, GREGORIAN, RU).shown.find("  > нет"), std::string::npos);
    EXPECT_NE(parse("12345678901234567", 2, 7, GREGORIAN, RU)
                  .shown.find("  > звено '1234567890123456..' бессмысленно длинное, отмена"),
              std::string::npos);
    EXPECT_NE(
        parse("1990", 2, 9, GREGORIAN, RU).shown.find("  > число единиц времи не совпадает с типом времи 'strange'"),
        std::string::npos);
}

// Reads the raw capture without stripping. The notice is in ANSI red (0;31m), the unit name it
// names in green (0;32m), and the quoted time-name in yellow (0;33m), each followed by a return to
// red.
TEST(TimeNameParser, NoticesCarryTheirColours) {
    configure(2, 7, GREGORIAN, EN);
    CLNDR_NAME rec;
    captured_output cap;
    parse_calendaric_name("29.02.1900", &rec, &mesk_c0);
    EXPECT_NE(cap.text().find("\033[0;31m  > too large quantity of calendaric name field '\033[0;32mday\033[0;31m'"),
              std::string::npos);
    EXPECT_NE(cap.text().find("\033[0;31m  > calendaric name \033[0;33m29.02.1900\033[0;31m is out of time boundaries"),
              std::string::npos);
}

// Stale msec and name values must be gone after a successful parse, since "15.05.1990" sets
// neither.
TEST(TimeNameParser, RecordIsClearedBeforeParsing) {
    configure(2, 7, GREGORIAN, EN);
    CLNDR_NAME rec;
    rec.msec = "999";
    rec.name = "old";
    captured_output cap;
    EXPECT_EQ(parse_calendaric_name("15.05.1990", &rec, &mesk_c0), 3);
    EXPECT_EQ(rec.msec, "");
    EXPECT_EQ(rec.name, "");
}

// The name holds "я" 200 times, which is 400 bytes, and btext<256> keeps at most 255 bytes.
// Because 255 is odd, a whole-letter cut stops at 254 bytes, which is 127 two-byte letters, rather
// than splitting one.
TEST(TimeNameParser, LongNameIsCutAtAWholeSign) {
    std::string line = "1990 ";
    for (int i = 0; i < 200; ++i) line += "я";
    parsed p = parse(line, 2);
    EXPECT_EQ(p.n, 1);
    EXPECT_EQ(p.rec.name.size(), 254u);  // 127 two-byte signs within 255 bytes
}

// ---- bounds on records made by hand ---------------------------------------------------------

struct bounds_case {
    const char* year;
    const char* month;
    const char* day;
    const CALENDAR* cal;
    int ok;
};

// These cases call is_calendaric_name_in_boundaries directly, without parsing. With no year,
// February is bounded at 28 days even in the Julian calendar, and Coptic month 13 at 5 days. With
// no month, the day is bounded by the longest month: 31 in the Gregorian calendar, 30 in the
// Coptic.
TEST(TimeNameBounds, MissingYearAndMonth) {
    configure(2, 7, GREGORIAN, EN);
    const bounds_case cases[] = {
        // without a year February has 28 days
        {"", "02", "28", &gregorian_calendar, 1},
        {"", "02", "29", &gregorian_calendar, 0},
        {"", "02", "29", &julian_calendar, 0},
        {"", "13", "5", &coptic_calendar, 1},
        {"", "13", "6", &coptic_calendar, 0},
        // without a month a day is bounded by the longest month
        {"2023", "", "31", &gregorian_calendar, 1},
        {"2023", "", "32", &gregorian_calendar, 0},
        {"1739", "", "30", &coptic_calendar, 1},
        {"1739", "", "31", &coptic_calendar, 0},
        {"", "", "31", &gregorian_calendar, 1},
    };
    // The calendar's name[1] is printed only as failure context.
    for (const bounds_case& c : cases) {
        CLNDR_NAME rec;
        rec.year = c.year;
        rec.month = c.month;
        rec.day = c.day;
        captured_output cap;
        EXPECT_EQ(is_calendaric_name_in_boundaries(&rec, c.cal), c.ok)
            << c.year << "/" << c.month << "/" << c.day << " " << c.cal->name[1];
    }
}

// "*99" would fail the hour bound if it were checked. The star empties the unit first, so the
// check returns 1 and shows nothing.
TEST(TimeNameBounds, StarredUnitIsEmptied) {
    configure(2, 7, GREGORIAN, EN);
    CLNDR_NAME rec;
    rec.year = "2000";
    rec.hour = "*99";
    captured_output cap;
    EXPECT_EQ(is_calendaric_name_in_boundaries(&rec, &gregorian_calendar), 1);
    EXPECT_EQ(rec.hour, "");
    EXPECT_EQ(cap.text(), "");
}

// 29.02.1900 is refused here, as it is under the Gregorian flag in BAD_CASES, while the Julian
// calendar accepts it in OK_CASES.
TEST(TimeNameBounds, NullCalendarIsGregorian) {
    configure(2, 7, GREGORIAN, EN);
    CLNDR_NAME rec;
    rec.year = "1900";
    rec.month = "02";
    rec.day = "29";
    captured_output cap;
    EXPECT_EQ(is_calendaric_name_in_boundaries(&rec, nullptr), 0);
}

// The pointer still names the Gregorian calendar while the flag says Julian. 29.02.1900 is
// accepted with 3 tokens, so the parser follows the flag.
TEST(TimeNameParser, CalendarFollowsTheFlag) {
    // the calendar flag decides, even when the pointer was left behind
    configure(2, 7, GREGORIAN, EN);
    mesk_c0.calendar_flag = JULIAN;
    CLNDR_NAME rec;
    captured_output cap;
    EXPECT_EQ(parse_calendaric_name("29.02.1900", &rec, &mesk_c0), 3);
}

// ---- token assignment on its own --------------------------------------------------------------

TEST(TimeNameFitUp, TakesSlotsByOrderAndType) {
    // Slot 0 is left empty and slots 1 to 8 hold the groups in year-first order. With type 8, each
    // slot fills its unit directly, and the text is rebuilt smallest first.
    configure(3, 8, GREGORIAN, EN);
    CLNDR_TOKENS tok;
    const char* typed[] = {"", "2024", "05", "07", "09", "08", "06", "04", "03"};
    for (int i = 0; i <= 8; ++i) tok[static_cast<size_t>(i)] = typed[i];
    CLNDR_NAME rec;
    captured_output cap;
    EXPECT_EQ(fit_up_calendaric_tokens(tok, 8, &rec, &mesk_c0), 1);
    EXPECT_EQ(units(rec), "2024|05|07|09|08|06|04|03|");
    EXPECT_EQ(rec.text, "03.04.06:08:09/07.05.2024");

    // With type 7, slot 7 ("04") becomes msec, tertia and quarta stay empty, and slot 8 ("03") is
    // dropped from both the units and the text. The record is reset between the two calls so
    // type-8 units cannot remain.
    mesk_c0.calendaric_name_type_flag = 7;
    rec = CLNDR_NAME{};
    EXPECT_EQ(fit_up_calendaric_tokens(tok, 8, &rec, &mesk_c0), 1);
    EXPECT_EQ(units(rec), "2024|05|07|09|08|06|||04");
    EXPECT_EQ(rec.text, "04.06:08:09/07.05.2024");
}

// ---- formatter -----------------------------------------------------------------------------

struct format_case {
    // One formatter case: unit order, unit count k, name type, and the expected output.
    int order, k, type;
    const char* text;
};

// With the sample units, a count of 7 writes msec as ".5" in type 7, while type 8 writes tertia as
// ".04", padded to two digits. A count of 8 in type 7 gives the same text as 7. The year is never
// padded, and the last six rows must give "".
const format_case FORMAT_CASES[] = {
    {1, 1, 7, "2024"},
    {1, 2, 7, "05.2024"},
    {1, 3, 7, "07.05.2024"},
    {1, 4, 7, "09/07.05.2024"},
    {1, 5, 7, "08:09/07.05.2024"},
    {1, 6, 7, "06:08:09/07.05.2024"},
    {1, 7, 7, "5.06:08:09/07.05.2024"},
    {1, 7, 8, "04.06:08:09/07.05.2024"},
    {1, 8, 8, "03.04.06:08:09/07.05.2024"},
    {1, 8, 7, "5.06:08:09/07.05.2024"},
    {1, 6, 8, "06:08:09/07.05.2024"},
    {2, 1, 7, "2024"},
    {2, 2, 7, "05.2024"},
    {2, 3, 7, "07.05.2024"},
    {2, 4, 7, "07.05.2024|09"},
    {2, 5, 7, "07.05.2024|09:08"},
    {2, 6, 7, "07.05.2024|09:08:06"},
    {2, 7, 7, "07.05.2024|09:08:06.5"},
    {2, 7, 8, "07.05.2024|09:08:06.04"},
    {2, 8, 8, "07.05.2024|09:08:06.04.03"},
    {2, 8, 7, "07.05.2024|09:08:06.5"},
    {3, 1, 8, "2024"},
    {3, 2, 7, "2024.05"},
    {3, 3, 7, "2024.05.07"},
    {3, 4, 7, "2024.05.07-09"},
    {3, 5, 7, "2024.05.07-09:08"},
    {3, 6, 7, "2024.05.07-09:08:06"},
    {3, 7, 7, "2024.05.07-09:08:06.5"},
    {3, 7, 8, "2024.05.07-09:08:06.04"},
    {3, 8, 8, "2024.05.07-09:08:06.04.03"},
    {3, 8, 7, "2024.05.07-09:08:06.5"},
    // nothing for a unit count outside 1..8, a count of 7 with another type, another order
    {1, 0, 7, ""},
    {2, 9, 7, ""},
    {3, -1, 8, ""},
    {1, 7, 9, ""},
    {4, 3, 7, ""},
    {0, 1, 7, ""},
};

// Each unit gets a different value, so the output shows which unit landed in which position.
CLNDR_NAME_INTS sample_units() {
    CLNDR_NAME_INTS u;
    u.year = 2024;
    u.month = 5;
    u.day = 7;
    u.hour = 9;
    u.prima = 8;
    u.secunda = 6;
    u.tertia = 4;
    u.quarta = 3;
    u.msec = 5;
    return u;
}

// out starts as "garbage", so an empty expected text proves that the formatter still writes the
// terminating NUL. The return must equal the expected length.
TEST(TimeNameFormatter, EveryCountOrderAndType) {
    const CLNDR_NAME_INTS u = sample_units();
    for (const format_case& c : FORMAT_CASES) {
        configure(c.order, c.type, GREGORIAN, EN);
        char out[64] = "garbage";
        int n = cal_name_from_ints(c.k, out, sizeof out, &u, &mesk_c0);
        EXPECT_STREQ(out, c.text) << "order " << c.order << " k " << c.k << " type " << c.type;
        EXPECT_EQ(n, static_cast<int>(std::string_view(c.text).size()));
    }
}

// A 15-digit year and a four-digit msec of 1000 are written in full, and a zero year is written as
// "0", not as an empty text.
TEST(TimeNameFormatter, WideValues) {
    configure(1, 7, GREGORIAN, EN);
    CLNDR_NAME_INTS u = sample_units();
    u.year = 999999999999999;
    u.msec = 1000;
    char out[64];
    cal_name_from_ints(7, out, sizeof out, &u, &mesk_c0);
    EXPECT_STREQ(out, "1000.06:08:09/07.05.999999999999999");
    u.year = 0;
    cal_name_from_ints(1, out, sizeof out, &u, &mesk_c0);
    EXPECT_STREQ(out, "0");
}

// With size 8, at most 7 bytes and a NUL fit, giving "07.05.2". out[8] keeps its '#', showing
// nothing is written past size. The btext overload uses a buffer of N bytes, so 64 holds the full
// text.
TEST(TimeNameFormatter, SmallOutputIsCutNotOverrun) {
    configure(2, 8, GREGORIAN, EN);
    const CLNDR_NAME_INTS u = sample_units();
    char out[8 + 4];
    std::fill(out, out + sizeof out, '#');
    int n = cal_name_from_ints(8, out, 8, &u, &mesk_c0);
    EXPECT_EQ(n, 7);
    EXPECT_STREQ(out, "07.05.2");
    EXPECT_EQ(out[8], '#');

    btext<64> field;
    cal_name_from_ints(8, field, &u, &mesk_c0);
    EXPECT_EQ(field, "07.05.2024|09:08:06.04.03");
}

// What the formatter writes, the parser reads back to the same units.
TEST(TimeNameFormatter, ParserReadsBackWhatItWrites) {
    // For every order, type and count, the parser must read back k tokens, and each unit's text
    // must equal the written integer. Comparing through stoll lets the widened "05" match 5.
    const CLNDR_NAME_INTS u = sample_units();
    for (int order = 1; order <= 3; ++order) {
        for (int type = 7; type <= 8; ++type) {
            for (int k = 1; k <= 8; ++k) {
                // A type-7 count of 8 is written as 7 units, so the parser would return 7, not 8.
                if (type == 7 && k == 8) continue;  // written as 7 units
                configure(order, type, GREGORIAN, EN);
                char out[64];
                cal_name_from_ints(k, out, sizeof out, &u, &mesk_c0);
                CLNDR_NAME rec;
                captured_output cap;
                ASSERT_EQ(parse_calendaric_name(out, &rec, &mesk_c0), k) << out << " " << cap.text();
                // Maps position i of the count to its unit; the seventh position is msec in type 7
                // and tertia in type 8.
                const int units_of_k[9] = {UNIT_YEAR,
                                           UNIT_MONTH,
                                           UNIT_DAY,
                                           UNIT_HOUR,
                                           UNIT_PRIMA,
                                           UNIT_SECUNDA,
                                           type == 7 ? UNIT_MSEC : UNIT_TERTIA,
                                           UNIT_QUARTA};
                for (int i = 0; i < k; ++i) {
                    const int unit = units_of_k[i];
                    EXPECT_EQ(std::stoll(std::string(unit_text(rec, unit))), unit_int(u, unit))
                        << out << " unit " << clndr_unit_name(unit);
                }
            }
        }
    }
}

// Text fields are printed quoted and integer fields bare, all nine units on one line per record,
// each line ending in a newline.
TEST(TimeNameTrace, PrintsEveryUnit) {
    CLNDR_NAME rec;
    rec.year = "2024";
    rec.msec = "5";
    CLNDR_NAME_INTS u = sample_units();
    captured_output cap;
    test__check_print_cal_name_str_fields(&rec);
    test__check_print_cal_name_int_fields(&u);
    EXPECT_EQ(cap.text(),
              "year:'2024' month:'' day:'' hour:'' prima:'' secunda:'' tertia:'' quarta:'' msec:'5'\n"
              "year:2024 month:5 day:7 hour:9 prima:8 secunda:6 tertia:4 quarta:3 msec:5\n");
}

}  // namespace
}  // namespace mesk
