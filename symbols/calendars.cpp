/*
 * Defines the month tables, the four constant calendar records with their leap tests, and the
 * lookups that pick the calendar for a configuration. Each record ties its two-language
 * descriptions to a leap test, a month count, the days of a common year and the month that takes
 * the leap day. month_length adds the leap test's 0 or 1 to that month's table entry, and
 * longest_month_length scans month_length over the year. calendar_in_use prefers calendar_flag to
 * the stored record pointer and falls back to the Gregorian record; nothing here changes at run
 * time.
 */
#include "symbols/calendars.h"

#include "core/config.h"

namespace mesk {

// Indexed directly by month number 1 to 12, so slot 0 and the closing slot hold 0 days; February
// keeps its common 28, and month_length adds the leap day.
const MONTH common_months[14] = {
    {"", "", 0},
    {"Январь", "January", 31},
    {"Февраль", "February", 28},
    {"Март", "March", 31},
    {"Апрель", "April", 30},
    {"Май", "May", 31},
    {"Июнь", "June", 30},
    {"Июль", "July", 31},
    {"Август", "August", 31},
    {"Сентябрь", "September", 30},
    {"Октябрь", "October", 31},
    {"Ноябрь", "November", 30},
    {"Декабрь", "December", 31},
    {"", "", 0},
};

// Indexed 1 to 13 with empty slots at 0 and 14; Epagomenei at 13 holds its common 5 days and gets
// its sixth from month_length in a leap year.
const MONTH coptic_months[15] = {
    {"", "", 0},
    {"Суут", "Thout", 30},
    {"Паопэ", "Paopi", 30},
    {"Хафор", "Hathor", 30},
    {"Койак", "Koiak", 30},
    {"Тови", "Tobi", 30},
    {"Мещир", "Meshir", 30},
    {"Пармхоф", "Paremhat", 30},
    {"Фармути", "Parmouti", 30},
    {"Пащонс", "Pashons", 30},
    {"Паони", "Paoni", 30},
    {"Эфиф", "Epip", 30},
    {"Месури", "Mesori", 30},
    {"Эпагоменэй", "Epagomenei", 5},
    {"", "", 0},
};

namespace {

// Shared tail of the leap tests: it hands the remainder of the last division to the caller when
// asked and reports leap exactly when that remainder is zero.
inline int remainder_test(int64_t r, int64_t* remainder) {
    if (remainder) *remainder = r;
    return r == 0;
}

}  // namespace

// C++ % truncates toward zero, so -1 gives remainder -1 and common, while -4 gives 0 and leap.
int is_year_leap__julian_calendar(int64_t year, int64_t* remainder) { return remainder_test(year % 4, remainder); }

// Each step reports the remainder of the last division it made. For example, 1900 passes mod 4 and
// is a century year, so the answer is 1900 mod 400 = 300: common, remainder 300. 2024 stops at the
// second step: leap, remainder 24.
int is_year_leap__gregorian_calendar(int64_t year, int64_t* remainder) {
    if (year % 4 != 0) return remainder_test(year % 4, remainder);
    if (year % 100 != 0) {
        if (remainder) *remainder = year % 100;
        return 1;
    }
    return remainder_test(year % 400, remainder);
}

// The first two steps match the Gregorian test; only century years differ, judged by the remainder
// mod 900.
int is_year_leap__militinian_calendar(int64_t year, int64_t* remainder) {
    if (year % 4 != 0) return remainder_test(year % 4, remainder);
    if (year % 100 != 0) {
        if (remainder) *remainder = year % 100;
        return 1;
    }
    // 2000 gives 200 and 2400 gives 600, so both are leap; 1900 and 2800 both give 100 and are
    // common. A negative century gives a negative remainder, so none is leap.
    int64_t r = year % 900;
    if (remainder) *remainder = r;
    return r == 200 || r == 600;
}

// Leap only at remainder 3, so 3, 7 and 2023 are leap. A negative year leaves 0 down to -3 and is
// never leap.
int is_year_leap__coptic_calendar(int64_t year, int64_t* remainder) {
    int64_t r = year % 4;
    if (remainder) *remainder = r;
    return r == 3;
}

// Fields in CALENDAR order: names, who, when, rules, nuances, leap test, 12 months, 365
// common-year days, drift 660, leap-day month 2 (February), month table.
const CALENDAR julian_calendar = {
    {"Юлианский Календарь", "Julian Calendar"},
    {"кто: Гай Юлий Цезарь, по расчётам александрийского астронома Созигена",
     "who: Gaius Julius Caesar, on the reckoning of the Alexandrian astronomer Sosigenes"},
    {"когда: 30 декабря 46 года до н. э. (1 января 45 года до н. э. по его собственному счёту)",
     "when: 30 December 46 BC (1 January 45 BC by its own reckoning)"},
    {"правила употребления: високосен каждый год, номер которого делится на 4; в високосный год "
     "в феврале 29 дней",
     "rules of usage: every year whose number divides by 4 is a leap year; a leap year gives February 29 days"},
    {"особенности: год в 365,25 суток длиннее солнечного примерно на 11 минут; календарь отстаёт "
     "от времён года на сутки за 128 лет, и ныне его даты на 13 дней позади григорианских",
     "nuances: its year of 365.25 days is about 11 minutes longer than the solar year; it falls "
     "behind the seasons by a day in 128 years, and its dates now lag 13 days behind the Gregorian ones"},
    is_year_leap__julian_calendar,
    12,
    365,
    660,
    2,
    common_months,
};

// Same layout and the same common_months table as the Julian record; only the leap test and drift
// differ.
const CALENDAR gregorian_calendar = {
    {"Григорианский Календарь", "Gregorian Calendar"},
    {"кто: папа римский Григорий XIII, по проекту Алоизия Лилия, доработанному Христофором Клавием",
     "who: Pope Gregory XIII, on the design of Aloysius Lilius as completed by Christopher Clavius"},
    {"когда: 15 октября 1582 года (следом за 4 октября по юлианскому счёту; десять дней пропущены)",
     "when: 15 October 1582 (the day after 4 October by the Julian reckoning; ten days were dropped)"},
    {"правила употребления: високосен год, номер которого делится на 4, кроме вековых годов, "
     "не делящихся на 400 (1900 год простой, 2000 - високосный); в високосный год в феврале 29 дней",
     "rules of usage: a year whose number divides by 4 is a leap year, except the century years "
     "that do not divide by 400 (1900 is common, 2000 is leap); a leap year gives February 29 days"},
    {"особенности: средний год в 365,2425 суток длиннее солнечного примерно на 27 секунд; "
     "сутки расхождения набегают примерно за 3200 лет",
     "nuances: its mean year of 365.2425 days is about 27 seconds longer than the solar year; "
     "a day of drift gathers in about 3,200 years"},
    is_year_leap__gregorian_calendar,
    12,
    365,
    27,
    2,
    common_months,
};

const CALENDAR milutinian_calendar = {
    {"Милутинский Календарь", "Milutinian Calendar"},
    {"кто: сербский астроном Милутин Миланкович; календарь принят Всеправославным совещанием "
     "в Константинополе",
     "who: the Serbian astronomer Milutin Milanković; the calendar was adopted by the Pan-Orthodox "
     "congress in Constantinople"},
    {"когда: май 1923 года (совещание в Константинополе; ряд православных церквей ввёл календарь "
     "в 1923-1924 годах)",
     "when: May 1923 (the congress in Constantinople; several Orthodox churches brought the calendar "
     "in during 1923-1924)"},
    {"правила употребления: високосен год, номер которого делится на 4, кроме вековых годов; "
     "вековой год високосен, только когда его номер при делении на 900 даёт в остатке 200 или 600 "
     "(2000 и 2400 високосны, 1900 и 2800 - простые); в високосный год в феврале 29 дней",
     "rules of usage: a year whose number divides by 4 is a leap year, except the century years; "
     "a century year is leap only when its number divided by 900 leaves 200 or 600 (2000 and 2400 "
     "are leap, 1900 and 2800 are common); a leap year gives February 29 days"},
    {"особенности: средний год в 365,242222 суток расходится с солнечным примерно на 2 секунды; "
     "до 2800 года его даты совпадают с григорианскими",
     "nuances: its mean year of 365.242222 days differs from the solar year by about 2 seconds; "
     "its dates agree with the Gregorian ones until the year 2800"},
    is_year_leap__militinian_calendar,
    12,
    365,
    2,
    2,
    common_months,
};

// Takes its 13 months from coptic_months, and leap month 13 sends the leap day to Epagomenei
// rather than February: 12 x 30 + 5 = 365.
const CALENDAR coptic_calendar = {
    {"Коптский Календарь", "Coptic Calendar"},
    {"кто: коптская церковь Египта; календарь восходит к древнеегипетскому, а високосный день "
     "в нём закрепила реформа Августа (около 25 года до н. э.)",
     "who: the Coptic Church of Egypt; the calendar descends from the ancient Egyptian one, its leap "
     "day fixed by the reform of Augustus (about 25 BC)"},
    {"когда: эра мучеников отсчитывается с 29 августа 284 года (1 Суута 1 года; по григорианскому "
     "счёту тот же день)",
     "when: its era of the Martyrs counts from 29 August 284 (1 Thout of the year 1; the same day "
     "by the Gregorian reckoning)"},
    {"правила употребления: 12 месяцев по 30 дней и Эпагоменэй в 5 дней; год високосен, когда "
     "его номер при делении на 4 даёт в остатке 3 (3, 7, 11, ...), то есть за год до юлианского "
     "високосного; тогда в Эпагоменэе 6 дней",
     "rules of usage: twelve months of 30 days and Epagomenei of 5 days; a year is leap when its "
     "number divided by 4 leaves 3 (3, 7, 11, ...), the year before a Julian leap year; then "
     "Epagomenei has 6 days"},
    {"особенности: год так же долог, как юлианский, и так же отстаёт от времён года; ныне новый "
     "год (1 Суута) приходится на 11 сентября, а перед григорианским високосным годом - на 12 сентября",
     "nuances: its year is as long as the Julian one and falls behind the seasons as much; nowadays "
     "the new year (1 Thout) falls on 11 September, and on 12 September in the year before a "
     "Gregorian leap year"},
    is_year_leap__coptic_calendar,
    13,
    365,
    660,
    13,
    coptic_months,
};

// Gives 0 for a null calendar or a month outside 1..month_count, so the empty slots are never read
// here. Gregorian February 2000 gives 28 + 1 = 29; Coptic month 13 in year 4 gives 5 + 0.
int month_length(const CALENDAR* cal, int64_t month, int64_t year) {
    if (!cal || month < 1 || month > cal->month_count) return 0;
    int days = cal->months[month].days;
    if (month == cal->leap_month) days += cal->is_leap(year, nullptr);
    return days;
}

// Gives 0 for a null calendar. The year matters only through the leap month: for Coptic year 3 the
// result is max(30, 6) = 30.
int longest_month_length(const CALENDAR* cal, int64_t year) {
    int longest = 0;
    if (!cal) return 0;
    for (int m = 1; m <= cal->month_count; ++m) {
        int d = month_length(cal, m, year);
        if (d > longest) longest = d;
    }
    return longest;
}

// Flag 2 and any value other than 1, 3 or 4 reach the default branch, so the result is never null.
const CALENDAR* calendar_by_flag(int flag) {
    switch (flag) {
        case 1:
            return &julian_calendar;
        case 3:
            return &milutinian_calendar;
        case 4:
            return &coptic_calendar;
        default:
            return &gregorian_calendar;
    }
}

// Checks in this order: a null config gives Gregorian; a flag of 1 to 4 wins even when the pointer
// names another calendar; otherwise the stored pointer, or Gregorian when that is null.
const CALENDAR* calendar_in_use(const MESK_CONFIG* c) {
    if (!c) return &gregorian_calendar;
    if (c->calendar_flag >= 1 && c->calendar_flag <= 4) return calendar_by_flag(c->calendar_flag);
    return c->calendar ? c->calendar : &gregorian_calendar;
}

}  // namespace mesk
