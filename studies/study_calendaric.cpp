/*
 * Runs the calendaric study: each typed line is a range (first--last), a ray (trailing '+'), a
 * sequence ending at a mark (trailing '.' or '|'), or a single mark, and is parsed into a first
 * and a last CLNDR_NAME. For a ray or sequence, the missing end is filled in from the largest or
 * smallest table, chosen by units order and token count. After an order check,
 * go_through_all_clndr_names copies both ends into a walk_state. walk_level then recurses over the
 * walked units from the year down. At the lowest unit, each value prints one line through
 * calendaric_line, with the time-name's digits and six signs. The walk_state's current name is
 * shared by all recursion levels; outer levels set their unit before inner levels read it.
 */
#include "studies/study_calendaric.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/option_names.h"
#include "options/router.h"
#include "options/setters.h"
#include "options/shortcuts.h"
#include "studies/study_common.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"
#include "symbols/reduction.h"

namespace mesk {

namespace {

// Set by the first description, so the description is shown once per run however often the command
// is entered.
bool described = false;

// Limits of the ray and sequence forms, by unit order (1..3) and token count (1..8).
const char* const largest[4][9] = {
    {},
    {"", "999999", "12.999999", "31.12.999999", "24.31.12.999999", "60.24.31.12.999999", "60.60.24.31.12.999999",
     "1000.60.60.24.31.12.999999", "60.60.60.60.24.31.12.999999"},
    {"", "999999", "12.999999", "31.12.999999", "31.12.999999|24", "31.12.999999|24.60", "31.12.999999|24.60.60",
     "31.12.999999|24.60.60.1000", "31.12.999999|24.60.60.60.60"},
    {"", "999999", "999999.12", "999999.12.31", "999999.12.31.24", "999999.12.31.24.60", "999999.12.31.24.60.60",
     "999999.12.31.24.60.60.1000", "999999.12.31.24.60.60.60.60"},
};
// Mirrors largest: each entry fills in the first name when only the last was typed, and has the
// same token count as the typed name. Row 0 and column 0 are unused, because order_of never
// returns 0 and a parsed name is indexed by its token count.
const char* const smallest[4][9] = {
    {},
    {"", "1", "1.0", "1.0.0", "1.0.0.0", "1.0.0.0.0", "1.0.0.0.0.0", "1.0.0.0.0.0.0", "1.0.0.0.0.0.0.0"},
    {"", "1", "1.0", "1.0.0", "0.0.0.1", "0.0.0.0.1", "0.0.0.0.0.1", "0.0.0.0.0.0.1", "0.0.0.0.0.0.0.1"},
    {"", "1", "0.1", "0.0.1", "0.0.0.1", "0.0.0.0.1", "0.0.0.0.0.1", "0.0.0.0.0.0.1", "0.0.0.0.0.0.0.1"},
};

// Any units-order flag outside 1..3 is treated as 1, so the two tables are never indexed at row 0
// or past row 3.
int order_of(const MESK_CONFIG* c) {
    int o = c->clndr_name_order_fmt_flag;
    return (o >= 1 && o <= 3) ? o : 1;
}

// The units a walk of count tokens runs over, from the year down.
std::vector<int> walked_units(int count, int type) {
    // Type 8 names run eight units, ending with tertia and quarta. Every other type runs seven,
    // ending with milliseconds. The list is cut to count from the top; for example, count 3 walks
    // year, month and day. A count of 0 or less walks the year alone.
    std::vector<int> units = {UNIT_YEAR, UNIT_MONTH, UNIT_DAY, UNIT_HOUR, UNIT_PRIMA, UNIT_SECUNDA};
    if (type == 8) {
        units.push_back(UNIT_TERTIA);
        units.push_back(UNIT_QUARTA);
    } else {
        units.push_back(UNIT_MSEC);
    }
    if (count < 1) count = 1;
    if (static_cast<size_t>(count) < units.size()) units.resize(static_cast<size_t>(count));
    return units;
}

// The label printed on each line is that of the lowest walked unit. Milliseconds and any unlisted
// unit fall to the default.
const char* unit_label(int unit) {
    switch (unit) {
        case UNIT_YEAR:
            return "year";
        case UNIT_MONTH:
            return "month";
        case UNIT_DAY:
            return "day";
        case UNIT_HOUR:
            return "hour";
        case UNIT_PRIMA:
            return "prima";
        case UNIT_SECUNDA:
            return "secunda";
        case UNIT_TERTIA:
            return "tertia";
        case UNIT_QUARTA:
            return "quarta";
        default:
            return "millisecunda";
    }
}

// Holds the whole walk, so the recursion passes only a level and two flags. counter numbers the
// printed lines from 1. cal and c are borrowed from the config for the duration of one walk.
struct walk_state {
    std::vector<int> units;
    CLNDR_NAME_INTS first, last, current;
    const CALENDAR* cal;
    int count;
    uint64_t counter = 1;
    MESK_CONFIG* c;
    bool stopped = false;  // Ctrl+C: the walk ends at the line it has reached
};

// The highest value a unit takes when the walk is not on the last name's path. The day bound reads
// the current month and year, which the outer levels have already set. A month of 0 or less gives
// bound 0, so no days are printed for it. Units not listed, such as prima and secunda, run to 60.
int64_t natural_bound(const walk_state& w, int unit) {
    switch (unit) {
        case UNIT_MONTH:
            return w.cal->month_count;
        case UNIT_DAY:
            return w.current.month <= 0 ? 0 : month_length(w.cal, w.current.month, w.current.year);
        case UNIT_HOUR:
            return 24;
        case UNIT_MSEC:
            return 1000;
        case UNIT_YEAR:
            return unit_int(w.last, UNIT_YEAR);
        default:
            return 60;
    }
}

// Counts one unit from start to bound and recurses for the lower units. A unit starts at 1 once
// any higher unit has left the first name's value. It ends at the last name's value only while
// every higher unit equals the last name's value. For example, 30.07.2022--02.08.2022 walks July
// 30 and 31, because July is not the last month and July's length is 31. It then walks August 1
// and 2, starting at 1 because August moved past July: four lines.
void walk_level(walk_state& w, size_t level, bool moved, bool at_last) {
    const int unit = w.units[level];
    const bool lowest = level + 1 == w.units.size();
    const int64_t start = moved ? 1 : unit_int(w.first, unit);
    const int64_t bound = at_last ? unit_int(w.last, unit) : natural_bound(w, unit);
    for (int64_t v = start; v <= bound && !w.stopped; ++v) {
        // Every new value of a higher unit after the first is preceded by a blank line, which
        // separates months, years and so on.
        if (!lowest && v != start) term_write("\n");
        unit_int(w.current, unit) = v;
        if (lowest) {
            // Interruption is checked once per printed line. Setting stopped also ends every
            // enclosing loop, so the walk unwinds without printing more.
            if (output_interrupted()) {
                w.stopped = true;
                return;
            }
            char text[128];
            cal_name_from_ints(w.count, text, sizeof text, &w.current, w.c);
            print_all_crap(&w.counter, unit_label(unit), text, w.c);
            // Milliseconds get an extra line break after every hundredth value, to break up long
            // runs.
            if (unit == UNIT_MSEC && v % 100 == 0) term_write("\n");
        } else {
            // The child counts as moved if this level has moved or this value differs from the
            // first name's. It stays on the last path only if this level is on it and the value is
            // the bound.
            walk_level(w, level + 1, moved || v != unit_int(w.first, unit), at_last && v == bound);
        }
    }
}

// Works on a copy because the parser takes a mutable line; a positive return means the name was
// read.
bool parse_into(const std::string& text, CLNDR_NAME& rec, MESK_CONFIG* c) {
    std::string line = text;
    return parse_calendaric_name(line, &rec, c) > 0;
}

}  // namespace

// Prints the rule line and the description in the interface language, once per run.
void algo_calendaric__display_descr_once() {
    if (described) return;
    described = true;
    study_rule_line();
    study_text(
        "\033[0;36m  Времи годовода: каждое временное имя между двумя набранными проходится единица за "
        "единицей, как счётчик, по выбранному календарю, порядку единиц и типу имени, и каждое показано с "
        "тремя знаками и тремя знаками кроны, чтобы следить, как меняются знаки от мгновения к "
        "мгновению.\033[0m\n\n",
        "\033[0;36m  Calendaric time-marks: every time-name between two typed time-names is walked unit by "
        "unit, like an odometer, by the chosen calendar, units order and name type, and each is shown with "
        "its three signs and the three signs of its krone, so that you can follow how the signs change from "
        "moment to moment.\033[0m\n\n");
}

// key gives each option's shortcut key in the interface language. The narrow panel (scm 1) puts
// the long example range on its own line. The last three menu lines pair each option's key with
// its current setting.
void algo_calendaric__display_menu(MESK_CONFIG* c) {
    const auto key = [c](option_name option) { return option_key(option, yaz(c) == 1); };
    // the long range beside its label would pass the narrow panel: there it
    // stands whole on the line under the label
    if (scm(c) == 1)
        study_text("\n\033[0;35m  ряд меток\n    \033[0;33m'1.59:59:19/29.09.38--920.59:59:19/29.09.38'\n",
                   "\n\033[0;35m  range of marks\n    \033[0;33m'1.59:59:19/29.09.38--920.59:59:19/29.09.38'\n");
    else
        study_text("\n\033[0;35m  ряд меток           \033[0;33m'1.59:59:19/29.09.38--920.59:59:19/29.09.38'\n",
                   "\n\033[0;35m  range of marks      \033[0;33m'1.59:59:19/29.09.38--920.59:59:19/29.09.38'\n");
    study_text(
        "\033[0;33m                      '22.07.2022--22.07.2024'\n"
        "\033[0;35m  только метка        \033[0;33m'40:06/22.07.0000'\n"
        "\033[0;35m  луч от метки        \033[0;33m'40:06/22.07.2024+'\n"
        "\033[0;35m  ряд от первой       \033[0;33m'40:06/22.07.2024.'\n"
        "\033[0;36m  последние допустимые метки '999999, 12.999999, .., .., 60.60.60.60.24.31.12.999999'\n"
        "  предел количества - 115706764293120000 мельчайших мер (кварт)\n"
        "\033[0;32m  '%s' | %s\n  '%s' | %s\n  '%s' | %s\n"
        "\033[0;32m  твой ввод: \033[0m",
        "\033[0;33m                      '22.07.2022--22.07.2024'\n"
        "\033[0;35m  only a mark         \033[0;33m'40:06/22.07.0000'\n"
        "\033[0;35m  ray from a mark     \033[0;33m'40:06/22.07.2024+'\n"
        "\033[0;35m  sequence from first \033[0;33m'40:06/22.07.2024.'\n"
        "\033[0;36m  last allowed marks '999999, 12.999999, .., .., 60.60.60.60.24.31.12.999999'\n"
        "  quantity limit - 115706764293120000 smallest measures (quarts)\n"
        "\033[0;32m  '%s' | %s\n  '%s' | %s\n  '%s' | %s\n"
        "\033[0;32m  your input: \033[0m",
        key(option_name::units_order), c->clndr_name_order_fmt_name, key(option_name::name_type),
        c->calendaric_name_type_name, key(option_name::calendar), c->calendar_name);
}

// Compares the two names unit by unit from the year through the quarta, and the first unit that
// differs decides. Equal names give 1, so a single mark passes the order check in
// do_algo__calendaric.
int is_last_cldr_name_greater_than_first(const CLNDR_NAME& last, const CLNDR_NAME& first) {
    const CLNDR_NAME_INTS l = clndr_name_ints(last), f = clndr_name_ints(first);
    for (int unit = UNIT_YEAR; unit <= UNIT_QUARTA; ++unit) {
        int64_t a = unit_int(l, unit), b = unit_int(f, unit);
        if (a != b) return a > b ? 1 : 0;
    }
    return 1;
}

// Gives 1 when current equals rec at every unit below the level, capped at six units. For example,
// level 3 compares year, month and day. At level 7 it also compares the seventh unit: milliseconds
// for type 7 and tertia for type 8. Any other type gives 0 there.
int is_loop_at_init_point_except_curr(const CLNDR_NAME_INTS& current, const CLNDR_NAME& rec, int level,
                                      const MESK_CONFIG* c) {
    const CLNDR_NAME_INTS r = clndr_name_ints(rec);
    const int upto = level < 7 ? level : 6;
    for (int unit = UNIT_YEAR; unit < upto; ++unit)
        if (unit_int(current, unit) != unit_int(r, unit)) return 0;
    if (level == 7) {
        if (c->calendaric_name_type_flag != 7 && c->calendaric_name_type_flag != 8) return 0;
        int seventh = c->calendaric_name_type_flag == 8 ? UNIT_TERTIA : UNIT_MSEC;
        return unit_int(current, seventh) == unit_int(r, seventh) ? 1 : 0;
    }
    return 1;
}

// The signs are taken from the time-name's digits alone, after colour sequences are removed, so
// 22.07.2022 is read as 22072022. Matching instantial and stantial signs are both shown bold; a
// false sign that differs from the instantial is shown red. The krone signs follow the same rule.
std::string calendaric_line(uint64_t number, std::string_view label, std::string_view time_name) {
    std::string t;
    for (char d : strip_colour_sequences(time_name))
        if (d >= '0' && d <= '9') t.push_back(d);
    const study_signs g = signs_of_digits(t);
    const char* cs = g.s == g.o ? YELLOW_B : YELLOW;
    const char* co = g.s == g.o ? YELLOW_B : BLUE_B;
    const char* cf = g.f != g.s ? RED : BLUE;
    const char* cks = g.ks == g.ko ? MAGENTA_B : MAGENTA;
    const char* cko = g.ks == g.ko ? MAGENTA_B : CYAN;
    const char* ckf = g.kf != g.ks ? RED : BLUE;
    const key_letters k = interface_key_letters();
    const std::string& i = k.instance;
    const std::string& st = k.stance;
    const std::string indent = study_line_indent();
    const std::string name(time_name), lab(label);
    // The buffer is sized for the fixed text plus both strings. resize then cuts it to the length
    // snprintf wrote, so no NUL padding reaches the output.
    std::string buf(1024 + name.size() + t.size(), '\0');
    int n = std::snprintf(buf.data(), buf.size(),
                          "%s\033[0;31m%8llu\033[0;34mth\033[0;35m %s\033[0;34m. \033[0;34m'%s'\033[1;36m "
                          "||\033[0;32m %s  \033[0;35m--  \033[0;34m%s.%s%c\033[0;34m|%s.%s%c\033[0;34m  "
                          "/\033[0;31m-.%s%c   \033[0;35m|| \033[0;34m%s.%s%c\033[0;34m|%s.%s%c\033[0;34m  "
                          "/\033[0;31m-.%s%c \n",
                          indent.c_str(), static_cast<unsigned long long>(number), lab.c_str(), t.c_str(), name.c_str(),
                          i.c_str(), cs, ch(g.s), st.c_str(), co, ch(g.o), cf, ch(g.f), i.c_str(), cks, ch(g.ks),
                          st.c_str(), cko, ch(g.ko), ckf, ch(g.kf));
    buf.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return buf;
}

// Prints the line and then advances the shared counter, so the next name gets the next number. The
// config is not used.
void print_all_crap(uint64_t* counter, std::string_view label, std::string_view time_name, MESK_CONFIG*) {
    term_write(calendaric_line(*counter, label, time_name));
    ++*counter;
}

// Refuses names of seven or more tokens unless the name type is 7 or 8, because only those types
// have a seventh unit. The walk starts at the top with nothing moved and on the last name's path.
void go_through_all_clndr_names(std::string_view, const CLNDR_NAME& first, const CLNDR_NAME& last, int count,
                                MESK_CONFIG* c) {
    const int type = c->calendaric_name_type_flag;
    if (count >= 7 && type != 7 && type != 8) {
        fine_notify("\033[0;31m  > число единиц в календарном имени не совпадает с типом имени '%s'",
                    "\033[0;31m  > amount of elements in typed calendaric name does not match chosen name type '%s'",
                    c->calendaric_name_type_name);
        return;
    }
    auto w = std::make_unique<walk_state>();
    w->units = walked_units(count, type);
    w->first = clndr_name_ints(first);
    w->last = clndr_name_ints(last);
    w->current = w->first;
    w->cal = calendar_in_use(c);
    w->count = count;
    w->c = c;
    walk_level(*w, 0, false, true);
}

// Loops over menu and input until a go-back line or an empty line ends the command. Shortcuts
// redraw the menu. A line that holds both "--" and '+' leaves the command entirely. A parse, width
// or order failure cancels only the query and shows the menu again.
int do_algo__calendaric(MESK_CONFIG* c) {
    algo_calendaric__display_descr_once();
    for (;;) {
        algo_calendaric__display_menu(c);
        // Keeps at most 62 bytes of digits, letters and the marks that the four forms use.
        std::string line = read_study_line(62, "-/:|.'+ ");
        term_write("\033[0m\n\n");
        if (opts__shortcuts_check__allover(line, c) || opts__shortcuts_check__cmd_22(line, c)) continue;
        if (go_back(line)) return 0;
        if (line.empty()) return 0;
        // the three options of the time-names open from here; the keyword then
        // goes on as the line, which the parser refuses
        open_option_among(line, {opt__calendaric_name_order, opt__calendaric_name_type, opt__calendar}, c);
        const size_t dashes = line.find("--");
        if (dashes != std::string::npos && line.find('+') != std::string::npos) {
            fine_notify("  > что-то не то введено", "  > something is typed incorrectly");
            return 0;
        }
        auto first = std::make_unique<CLNDR_NAME>();
        auto last = std::make_unique<CLNDR_NAME>();
        const int order = order_of(c);
        if (dashes != std::string::npos) {
            if (!parse_into(line.substr(0, dashes), *first, c) || !parse_into(line.substr(dashes + 2), *last, c)) {
                study_canceled();
                continue;
            }
            if (first->token_count != last->token_count) {
                fine_notify("\033[0;31m  > ширины имён не совпадают\n\n", "\033[0;31m  > names sizes do not match\n\n");
                study_canceled();
                continue;
            }
        } else if (line.back() == '+') {
            // A ray ends at the largest name for this units order, with as many tokens as the
            // typed one.
            if (!parse_into(line.substr(0, line.size() - 1), *first, c) ||
                !parse_into(largest[order][first->token_count], *last, c)) {
                study_canceled();
                continue;
            }
        } else if (line.back() == '.' || line.back() == '|') {
            // A sequence starts at the smallest name with as many tokens as the typed last one.
            if (!parse_into(line.substr(0, line.size() - 1), *last, c) ||
                !parse_into(smallest[order][last->token_count], *first, c)) {
                study_canceled();
                continue;
            }
        } else {
            if (!parse_into(line, *first, c)) {
                study_canceled();
                continue;
            }
            *last = *first;
        }
        if (!is_last_cldr_name_greater_than_first(*last, *first)) {
            fine_notify("\033[0;31m  > конечное имя не превосходит в числе начальное",
                        "\033[0;31m  > the last calendaric name is not higner than the first");
            study_canceled();
            continue;
        }
        go_through_all_clndr_names("no drawing", *first, *last, first->token_count, c);
        term_write("\n");
    }
}

}  // namespace mesk
