#include "symbols/timenames.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/config.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/terminal.h"
#include "core/text.h"
#include "symbols/calendars.h"

namespace mesk {

namespace {

constexpr int TOKEN_LIMIT = 8;
constexpr int TOKEN_DIGITS = 15;
constexpr int64_t YEAR_LIMIT = 999'999'999'999'999;

const char* const UNIT_NAMES[UNIT_COUNT] = {"year",    "month",  "day",    "hour", "prima",
                                            "secunda", "tertia", "quarta", "msec"};
const int UNIT_WIDTHS[UNIT_COUNT] = {15, 2, 2, 2, 2, 2, 2, 2, 4};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_separator(char c) { return c != '\0' && std::string_view("-/| .,:'").find(c) != std::string_view::npos; }

// A unit of zeros only: "00" once widened; also a one-digit "0" day that no
// widening reaches (a day of Epagomenei, or of month 0).
bool is_zero_unit(std::string_view t) { return !t.empty() && t.find_first_not_of('0') == std::string_view::npos; }

// The year counts as zero when it is one to seven zeros.
bool is_zero_year(std::string_view t) { return t.size() <= 7 && is_zero_unit(t); }

struct unit_slot {
    int unit;
    int slot;
};

// The slots each unit is taken from, in the order the units are taken.
int slot_plan(int order, int type, unit_slot plan[8]) {
    static const unit_slot order1_type7[] = {{UNIT_MSEC, 2}, {UNIT_SECUNDA, 3}, {UNIT_PRIMA, 4}, {UNIT_HOUR, 5},
                                             {UNIT_DAY, 6},  {UNIT_MONTH, 7},   {UNIT_YEAR, 8}};
    static const unit_slot order1_type8[] = {{UNIT_QUARTA, 1}, {UNIT_TERTIA, 2}, {UNIT_SECUNDA, 3}, {UNIT_PRIMA, 4},
                                             {UNIT_HOUR, 5},   {UNIT_DAY, 6},    {UNIT_MONTH, 7},   {UNIT_YEAR, 8}};
    static const unit_slot order2_type7[] = {{UNIT_DAY, 1},   {UNIT_MONTH, 2},   {UNIT_YEAR, 3}, {UNIT_HOUR, 4},
                                             {UNIT_PRIMA, 5}, {UNIT_SECUNDA, 6}, {UNIT_MSEC, 7}};
    static const unit_slot order2_type8[] = {{UNIT_DAY, 1},   {UNIT_MONTH, 2},   {UNIT_YEAR, 3},   {UNIT_HOUR, 4},
                                             {UNIT_PRIMA, 5}, {UNIT_SECUNDA, 6}, {UNIT_TERTIA, 7}, {UNIT_QUARTA, 8}};
    static const unit_slot order3_type7[] = {{UNIT_YEAR, 1},  {UNIT_MONTH, 2},   {UNIT_DAY, 3}, {UNIT_HOUR, 4},
                                             {UNIT_PRIMA, 5}, {UNIT_SECUNDA, 6}, {UNIT_MSEC, 7}};
    static const unit_slot order3_type8[] = {{UNIT_YEAR, 1},  {UNIT_MONTH, 2},   {UNIT_DAY, 3},    {UNIT_HOUR, 4},
                                             {UNIT_PRIMA, 5}, {UNIT_SECUNDA, 6}, {UNIT_TERTIA, 7}, {UNIT_QUARTA, 8}};
    const unit_slot* from = nullptr;
    int n = 0;
    auto pick = [&](const unit_slot* p, int count) { from = p, n = count; };
    if (order == 1)
        type == 7 ? pick(order1_type7, 7) : pick(order1_type8, 8);
    else if (order == 2)
        type == 7 ? pick(order2_type7, 7) : pick(order2_type8, 8);
    else if (order == 3)
        type == 7 ? pick(order3_type7, 7) : pick(order3_type8, 8);
    for (int i = 0; i < n; ++i) plan[i] = from[i];
    return n;
}

// Moves the N typed tokens (slots 1..N) to the slots their unit order reads.
void move_tokens(CLNDR_TOKENS& tok, int n, int order, int type) {
    if (order == 1) {
        if (type == 7 && n == TOKEN_LIMIT) tok[1].clear();  // the first typed group is dropped
        if (n < TOKEN_LIMIT) {
            const int shift = TOKEN_LIMIT - n;
            for (int i = n; i >= 1; --i) tok[static_cast<size_t>(i + shift)] = tok[static_cast<size_t>(i)];
            for (int i = 0; i <= shift; ++i) tok[static_cast<size_t>(i)].clear();
        }
    } else if (order == 2) {
        if (n < 3) {
            const int shift = 3 - n;
            for (int i = n; i >= 1; --i) tok[static_cast<size_t>(i + shift)] = tok[static_cast<size_t>(i)];
            for (int i = 1; i <= shift; ++i) tok[static_cast<size_t>(i)].clear();
        }
    }
}

// The time-name text: the non-empty units smallest first, each with its separator.
void build_time_name_text(CLNDR_NAME* rec) {
    static const struct {
        int unit;
        const char* sep;
    } parts[] = {
        {UNIT_MSEC, "."}, {UNIT_QUARTA, "."}, {UNIT_TERTIA, "."}, {UNIT_SECUNDA, ":"}, {UNIT_PRIMA, ":"},
        {UNIT_HOUR, "/"}, {UNIT_DAY, "."},    {UNIT_MONTH, "."},  {UNIT_YEAR, ""},
    };
    rec->text.clear();
    for (const auto& p : parts) {
        std::string_view t = unit_text(*rec, p.unit);
        if (t.empty()) continue;
        rec->text.append(t);
        rec->text.append(p.sep);
    }
}

// ---- bounds ------------------------------------------------------------------------------

struct unit_values {
    int64_t v[UNIT_COUNT];  // -1 for a missing unit
    bool present[UNIT_COUNT];
};

unit_values read_units(const CLNDR_NAME& rec) {
    unit_values u{};
    for (int i = 0; i < UNIT_COUNT; ++i) {
        std::string_view t = unit_text(rec, i);
        u.present[i] = !t.empty();
        u.v[i] = u.present[i] ? sfr_ustr_to_long_int(t) : -1;
    }
    return u;
}

// Days of the month the day belongs to: its month's length in its year, the
// longest month of the calendar when the month is missing.
int days_of_its_month(const unit_values& u, const CALENDAR* cal) {
    if (!u.present[UNIT_MONTH]) return longest_month_length(cal, u.v[UNIT_YEAR]);
    return month_length(cal, u.v[UNIT_MONTH], u.v[UNIT_YEAR]);
}

// The first unit out of its range, or -1 when all are in range.
int first_unit_out_of_range(const unit_values& u, const CALENDAR* cal) {
    for (int i = 0; i < UNIT_COUNT; ++i) {
        if (!u.present[i]) continue;
        const int64_t v = u.v[i];
        if (v < 0) return i;
        switch (i) {
            case UNIT_YEAR:
                if (v > YEAR_LIMIT) return i;
                break;
            case UNIT_MONTH:
                if (v > cal->month_count) return i;
                break;
            case UNIT_DAY:
                // a month 0 has no length: only the zero-unit rules judge such a name
                if (u.v[UNIT_MONTH] != 0 && v > days_of_its_month(u, cal)) return i;
                break;
            case UNIT_HOUR:
                if (v > 24) return i;
                break;
            case UNIT_MSEC:
                if (v > 1000) return i;
                break;
            default:  // prima, secunda, tertia, quarta
                if (v > 60) return i;
                break;
        }
    }
    return -1;
}

void widen(CLNDR_NAME* rec, int unit) {
    std::string_view t = unit_text(*rec, unit);
    if (t.size() != 1) return;
    char two[3] = {'0', t[0], '\0'};
    set_unit_text(*rec, unit, two);
}

// Two-digit units; a month of a calendar of fewer than 10 months and a day of
// a month of fewer than 10 days (Epagomenei) keep one digit. Month 0 is no
// month with days: its day is widened.
void widen_units(CLNDR_NAME* rec, const unit_values& u, const CALENDAR* cal) {
    if (cal->month_count >= 10) widen(rec, UNIT_MONTH);
    if (u.v[UNIT_MONTH] == 0 || days_of_its_month(u, cal) >= 10) widen(rec, UNIT_DAY);
    for (int unit : {UNIT_HOUR, UNIT_PRIMA, UNIT_SECUNDA, UNIT_TERTIA, UNIT_QUARTA}) widen(rec, unit);
}

// The zero-unit rules: "00" units stand only in a run from the month down
// after a zero year; never after a real year, never below a real unit.
bool zero_units_allowed(const CLNDR_NAME& rec) {
    static const int below_month[] = {UNIT_DAY, UNIT_HOUR, UNIT_PRIMA, UNIT_SECUNDA, UNIT_TERTIA, UNIT_QUARTA};
    const bool zero_year = is_zero_year(rec.year);
    const bool zero_month = is_zero_unit(rec.month);
    int start = 0;  // index in below_month where the checks start
    if (zero_year && zero_month) {
        const int run_length = 5;  // day, hour, prima, secunda, tertia
        while (start < run_length && is_zero_unit(unit_text(rec, below_month[start]))) ++start;
        if (start == run_length) return false;
        ++start;  // the unit that ended the run is a real one
    } else if (zero_month) {
        return false;
    }
    for (int i = start; i < 6; ++i)
        if (is_zero_unit(unit_text(rec, below_month[i]))) return false;
    return !is_zero_unit(rec.msec);
}

}  // namespace

const char* clndr_unit_name(int unit) { return unit >= 0 && unit < UNIT_COUNT ? UNIT_NAMES[unit] : ""; }

std::string_view unit_text(const CLNDR_NAME& rec, int unit) {
    switch (unit) {
        case UNIT_YEAR:
            return rec.year;
        case UNIT_MONTH:
            return rec.month;
        case UNIT_DAY:
            return rec.day;
        case UNIT_HOUR:
            return rec.hour;
        case UNIT_PRIMA:
            return rec.prima;
        case UNIT_SECUNDA:
            return rec.secunda;
        case UNIT_TERTIA:
            return rec.tertia;
        case UNIT_QUARTA:
            return rec.quarta;
        case UNIT_MSEC:
            return rec.msec;
    }
    return {};
}

void set_unit_text(CLNDR_NAME& rec, int unit, std::string_view text) {
    switch (unit) {
        case UNIT_YEAR:
            rec.year = text;
            break;
        case UNIT_MONTH:
            rec.month = text;
            break;
        case UNIT_DAY:
            rec.day = text;
            break;
        case UNIT_HOUR:
            rec.hour = text;
            break;
        case UNIT_PRIMA:
            rec.prima = text;
            break;
        case UNIT_SECUNDA:
            rec.secunda = text;
            break;
        case UNIT_TERTIA:
            rec.tertia = text;
            break;
        case UNIT_QUARTA:
            rec.quarta = text;
            break;
        case UNIT_MSEC:
            rec.msec = text;
            break;
    }
}

int64_t& unit_int(CLNDR_NAME_INTS& u, int unit) {
    switch (unit) {
        case UNIT_YEAR:
            return u.year;
        case UNIT_MONTH:
            return u.month;
        case UNIT_DAY:
            return u.day;
        case UNIT_HOUR:
            return u.hour;
        case UNIT_PRIMA:
            return u.prima;
        case UNIT_SECUNDA:
            return u.secunda;
        case UNIT_TERTIA:
            return u.tertia;
        case UNIT_QUARTA:
            return u.quarta;
        default:
            return u.msec;
    }
}

CLNDR_NAME_INTS clndr_name_ints(const CLNDR_NAME& rec) {
    CLNDR_NAME_INTS u;
    for (int unit = UNIT_YEAR; unit < UNIT_COUNT; ++unit) {
        std::string_view t = unit_text(rec, unit);
        int64_t v = t.empty() ? -1 : 0;
        for (char d : t)
            if (d >= '0' && d <= '9') v = v * 10 + (d - '0');
        unit_int(u, unit) = v;
    }
    return u;
}

int64_t unit_int(const CLNDR_NAME_INTS& u, int unit) { return unit_int(const_cast<CLNDR_NAME_INTS&>(u), unit); }

int16_t parse_calendaric_name(std::string_view line, CLNDR_NAME* rec, const MESK_CONFIG* c) {
    *rec = CLNDR_NAME{};
    const std::string_view typed = line;
    line = line.substr(0, line.find('\0'));
    auto at = [&](size_t i) { return i < line.size() ? line[i] : '\0'; };

    CLNDR_TOKENS tok;
    tok[0] = "(cntrl-token)";
    size_t pos = 0;
    int t = 1;
    while (at(pos) != '\0' && t <= TOKEN_LIMIT) {
        const char ch = at(pos);
        if (is_digit(ch) || (is_separator(ch) && is_digit(at(pos + 1)))) {
            if (!is_digit(ch)) ++pos;
            const size_t start = pos;
            // a group runs to its last digit: "15.05.1990Анна" yields the
            // token "1990" and the name "Анна"
            while (is_digit(at(pos))) {
                ++pos;
                if (pos - start > TOKEN_DIGITS) {
                    fine_notify("\033[0;31m  > звено '%s..' бессмысленно длинное, отмена",
                                "\033[0;31m  > length of token '%s..' has no sense, canceled",
                                line.substr(start, pos - start));
                    return 0;
                }
            }
            tok[static_cast<size_t>(t)] = line.substr(start, pos - start);
            ++t;
        } else if (pos == 0) {
            fine_notify("\033[0;31m  > нет", "\033[0;31m  > nonsense");
            return 0;
        } else {
            break;
        }
    }

    // The rest of the line is the name, from its first sign that is no
    // separator: separators after the last group part it from the digits as
    // a blank does ("15.05.1990-Анна"), and a rest of separators only is no name.
    std::string_view rest = line.substr(pos);
    while (!rest.empty() && is_separator(rest.front())) rest.remove_prefix(1);
    std::string name(rest);
    cut_starting_ending_spaces(name);
    rec->name = name;

    const int n = t - 1;
    if (n == 0) {
        // an empty line is no query; a line that a NUL byte cuts short holds an unfit sign
        if (!line.empty())
            fine_notify("\033[0;31m  > нет", "\033[0;31m  > nonsense");
        else if (!typed.empty())
            unfit_signs_notice();
        return 0;
    }
    // the name is shown, logged and made part of file names: no control sign
    // or broken letter is taken into it
    if (holds_unfit_signs(typed)) {
        *rec = CLNDR_NAME{};
        unfit_signs_notice();
        return 0;
    }
    move_tokens(tok, n, c->clndr_name_order_fmt_flag, c->calendaric_name_type_flag);
    if (!fit_up_calendaric_tokens(tok, n, rec, c)) return 0;
    if (!is_calendaric_name_in_boundaries(rec, calendar_in_use(c))) {
        fine_notify("\033[0;31m  > времь \033[0;33m%s\033[0;31m вне ремов годовода",
                    "\033[0;31m  > calendaric name \033[0;33m%s\033[0;31m is out of time boundaries", rec->text);
        return 0;
    }
    rec->seventh = c->calendaric_name_type_flag == 8 ? UNIT_TERTIA : UNIT_MSEC;
    rec->token_count = static_cast<int16_t>(n);
    return static_cast<int16_t>(n);
}

int fit_up_calendaric_tokens(const CLNDR_TOKENS& tokens, int token_count, CLNDR_NAME* rec, const MESK_CONFIG* c) {
    (void)token_count;  // the slots already say which tokens were typed
    const int type = c->calendaric_name_type_flag;
    if (type != 7 && type != 8) {
        fine_notify("\033[0;31m  > число единиц времи не совпадает с типом времи '%s'",
                    "\033[0;31m  > amount of elements in typed calendaric name does not match chosen name type '%s'",
                    c->calendaric_name_type_name);
        return 0;
    }
    unit_slot plan[8];
    const int n = slot_plan(c->clndr_name_order_fmt_flag, type, plan);
    for (int i = 0; i < n; ++i) {
        std::string_view t = tokens[static_cast<size_t>(plan[i].slot)];
        const int width = UNIT_WIDTHS[plan[i].unit];
        if (static_cast<int>(t.size()) > width) {
            fine_notify("\033[0;31m  > превышен размер звена '\033[0;32m%s\033[0;31m' в календарном имени\n\n",
                        "\033[0;31m  > too large width of calendaric name token '\033[0;32m%s\033[0;31m'\n\n",
                        clndr_unit_name(plan[i].unit));
            fine_notify("\033[0;31m    ширина поля этого звена не более \033[0;33m%s\033[0;31m знаков",
                        "\033[0;31m    width of this field can't be more than \033[0;33m%s\033[0;31m signs",
                        std::to_string(width));
            return 0;
        }
        set_unit_text(*rec, plan[i].unit, t);
    }
    build_time_name_text(rec);
    return 1;
}

int is_calendaric_name_in_boundaries(CLNDR_NAME* rec, const CALENDAR* cal) {
    if (!cal) cal = &gregorian_calendar;
    for (int i = 0; i < UNIT_COUNT; ++i)
        if (unit_text(*rec, i).starts_with('*')) set_unit_text(*rec, i, "");

    const unit_values u = read_units(*rec);
    const int bad = first_unit_out_of_range(u, cal);
    if (bad >= 0) {
        fine_notify("\033[0;31m  > превышена величина числа в поле '\033[0;32m%s\033[0;31m' времи годовода\n\n",
                    "\033[0;31m  > too large quantity of calendaric name field '\033[0;32m%s\033[0;31m'\n\n",
                    clndr_unit_name(bad));
        return 0;
    }
    widen_units(rec, u, cal);
    if (!zero_units_allowed(*rec)) {
        fine_notify(
            "\033[0;31m  > знаки '00' слева от знаков не имеют места в ремах годовода;\n    "
            "'\033[0;32m60.24.14.00.000\033[0;31m' - времь; '\033[0;33m00.00.15.09.1996\033[0;31m' - ерунда.\n\n",
            "\033[0;31m  > signs '00' on the left side from signs do not have place in calendaric names\n    "
            "'\033[0;32m60.24.14.00.0\033[0;31m' is a calendaric name; '\033[0;33m00.00.15.09.1996\033[0;31m' is a "
            "garbage.\n\n");
        return 0;
    }
    return 1;
}

std::string join_time_name_units(int k, int order, const std::array<std::string, 8>& units) {
    if (k < 1 || k > 8) return {};
    std::string out;
    switch (order) {
        case 1: {
            // smallest unit first; the separator stands before the next larger unit
            static const char* const before_larger[8] = {"", ".", ".", "/", ":", ":", ".", "."};
            for (int i = k - 1; i >= 0; --i) {
                out += units[static_cast<size_t>(i)];
                if (i > 0) out += before_larger[i];
            }
            break;
        }
        case 2: {
            // the date day first, then the time after a bar
            for (int i = std::min(k, 3) - 1; i >= 0; --i) {
                out += units[static_cast<size_t>(i)];
                if (i > 0) out += '.';
            }
            static const char* const before[8] = {"", "", "", "|", ":", ":", ".", "."};
            for (int i = 3; i < k; ++i) {
                out += before[i];
                out += units[static_cast<size_t>(i)];
            }
            break;
        }
        case 3: {
            static const char* const before[8] = {"", ".", ".", "-", ":", ":", ".", "."};
            for (int i = 0; i < k; ++i) {
                out += before[i];
                out += units[static_cast<size_t>(i)];
            }
            break;
        }
        default:
            break;
    }
    return out;
}

int cal_name_from_ints(int k, char* out, size_t size, const CLNDR_NAME_INTS* u, const MESK_CONFIG* c) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    const int type = c->calendaric_name_type_flag;
    if (k == 8 && type == 7) k = 7;
    if (k < 1 || k > 8 || (k == 7 && type != 7 && type != 8)) return 0;
    auto two = [](int64_t v) {
        char b[32];
        std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
        return std::string(b);
    };
    // the year and the millisecunda as they are, every other unit two digits at least
    const std::array<std::string, 8> units = {std::to_string(u->year),
                                              two(u->month),
                                              two(u->day),
                                              two(u->hour),
                                              two(u->prima),
                                              two(u->secunda),
                                              type == 7 ? std::to_string(u->msec) : two(u->tertia),
                                              two(u->quarta)};
    const std::string text = join_time_name_units(k, c->clndr_name_order_fmt_flag, units);
    const size_t n = std::min(text.size(), size - 1);
    text.copy(out, n);
    out[n] = '\0';
    return static_cast<int>(n);
}

void test__check_print_cal_name_str_fields(const CLNDR_NAME* rec) {
    std::string line;
    for (int i = 0; i < UNIT_COUNT; ++i) {
        line += i ? " " : "";
        line += UNIT_NAMES[i];
        line += ":'";
        line += unit_text(*rec, i);
        line += "'";
    }
    term_write(line + "\n");
}

void test__check_print_cal_name_int_fields(const CLNDR_NAME_INTS* u) {
    std::string line;
    for (int i = 0; i < UNIT_COUNT; ++i) {
        line += i ? " " : "";
        line += UNIT_NAMES[i];
        line += ":";
        line += std::to_string(unit_int(*u, i));
    }
    term_write(line + "\n");
}

}  // namespace mesk
