/*
 * Builds ANSI-coloured text panels about the ten inns of an INNS, indexed 0 to 9, in a narrow or
 * wide layout chosen by narrow() and in English when yaz() returns 1, Russian otherwise. Each
 * public panel prints its title frame with constr___inns__hi_border, builds its body in one
 * string, hands it to prec and flush_prec_frame, and closes with constr___inns__lo_border; the
 * growth list instead writes its body straight to out. The anonymous-namespace helpers supply
 * captions, headings, rows and growth cells, and prtrt_constr___inns__3_names_list__entry is
 * shared by both name lists. Columns are kept aligned by fitting names with fit, fit_in_place or
 * fitted_between and padding through a printf precision on a blank string.
 */
#include "portraits/plane_1.h"

#include <algorithm>

#include "core/frames.h"
#include "core/info_viewer.h"
#include "portraits/plane_text.h"

namespace mesk {

using namespace plane_text;

namespace {

// Display order for the lists: inns 1 to 9 first, inn 0 last.
constexpr int SIDE_1_ORDER[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

// Starts with a colour reset so the title is not tinted by earlier output, then picks the Russian
// or English text through tr.
std::string title_of(const char* ru, const char* en) { return std::string("\033[0m") + tr(ru, en); }

struct list_captions {
    const char *yuk, *count, *quantity, *name_1, *name_2, *name_3;
};

// English captions when yaz() returns 1, Russian in every other case.
list_captions captions() {
    if (yaz() == 1) return {"yuk", "count", "quantity", "name-1", "name-2", "name-3"};
    return {"юк ", "число", "коль", "имя-1 ", "имя-2 ", "имя-3 "};
}

// The narrow heading names only the columns a narrow entry shows (yuk, count, quantity, name 1);
// the wide one names all three names before count and quantity and is followed by a rule of 42 "-
// " pairs.
std::string list_heading() {
    const list_captions c = captions();
    if (narrow()) return sf("\n\033[0;33m %s  %s  %s             %s\n\n", c.yuk, c.count, c.quantity, c.name_1);
    return sf("\n\033[0;33m  %s %s              %s              %s          %s  %s\n", c.yuk, c.name_1, c.name_2,
              c.name_3, c.count, c.quantity) +
           "\033[0m  " + repeat("- ", 42) + "\n";
}

// The heading of the narrow second list (names 2 and 3).
std::string second_list_heading(bool leading_empty_line) {
    const list_captions c = captions();
    // The direct list asks for the leading blank line; the paired list does not, since each of its
    // groups already ends with one.
    return std::string(leading_empty_line ? "\n" : "") +
           "\033[0;34m - - - - - - - - - - - - - - - - - - - - - - -\n\n" +
           sf("\033[0;33m       %s                 %s\n\n", c.name_2, c.name_3);
}

// The narrow line of names 2 and 3 of an inn: name 2 in its column, name 3
// to the end of the line.
std::string second_list_row(const INN& inn, int zero_sign) {
    // Name 2 is cut to 21 signs and padded back to 21: the %.*s precision prints only the first 21
    // - signs(n2) blanks, and max keeps that precision from going negative.
    const std::string n2 = fit(inn.chosen_words[1], 21);
    const std::string front =
        sf("\033[0m '\033[0;35m%s\033[0m' | \033[0;31m%s%s%.*s \033[0;31m %s", inn_label(inn.p_sign, zero_sign).c_str(),
           "\033[0;36m", n2.c_str(), std::max(0, 21 - signs(n2)), blanks(21).c_str(), "\033[0;36m");
    // Name 3 gets whatever room the finished front leaves on the line, so fit_in_place has to see
    // the whole front, colours included.
    const std::string n3 = fit_in_place(front, inn.chosen_words[2], " ");
    return front + sf("%s%.*s \n", n3.c_str(), std::max(0, 16 - signs(n3)), blanks(16).c_str());
}

std::string entry_of(const INN& inn, const char* bar_colour, const char* name_colour, int zero_sign) {
    // Every list entry draws its bar with '+' marks.
    return prtrt_constr___inns__3_names_list__entry(inn.p_sign, "+", bar_colour, inn.pwr, name_colour,
                                                    inn.chosen_words[0], inn.chosen_words[1], inn.chosen_words[2],
                                                    zero_sign);
}

// The growth of one inn, cell by cell: the first-row count, then the
// running sum of every further row.
std::vector<std::string> growth_cells(const INN& inn) {
    std::vector<std::string> cells;
    // A negative first stage counts as zero, and a zero first stage shows as a red dash instead of
    // a number.
    const int first = inn.pwr_stages[0] < 0 ? 0 : inn.pwr_stages[0];
    cells.push_back(first != 0 ? sf("\033[1;33m %s%d\033[1;33m \033[0m", "\033[0;32m", first) : "\033[0;31m - ");
    int s = first;
    const char* dash = "\033[0;35m";
    // Stages end at the first -1 or the vector's end. Example: stages {2, 0, 1, 3, 0, -1} with pwr
    // 6 give 2, then -- (magenta), 3 (magenta), 6 (bold yellow, pwr reached), then -- in blue.
    for (size_t r = 1; r < inn.pwr_stages.size() && inn.pwr_stages[r] != -1; ++r) {
        const int n = inn.pwr_stages[r];
        s += n;
        if (n == 0) {
            cells.push_back(sf("\033[0;36m|%s--\033[0;36m", dash));
        } else if (s < inn.pwr) {
            cells.push_back(sf("\033[0;36m|%s%2d\033[0;36m", "\033[0;35m", s));
        } else {
            cells.push_back(sf("\033[0;36m|\033[1;33m%2d\033[0;36m", s));
            // Once the running sum has reached pwr, later zero stages draw their dashes in blue
            // rather than magenta.
            dash = "\033[0;34m";
        }
    }
    return cells;
}

// Counts the stages of inn 0 before its -1 or the vector's end; here it only widens the wide
// growth-table heading.
int triangle_rows(const INNS& inns) {
    int r = 0;
    while (r < static_cast<int>(inns[0].pwr_stages.size()) && inns[0].pwr_stages[static_cast<size_t>(r)] != -1) ++r;
    return r;
}

// Stage cells a line of the growth table holds before it goes on below.
int growth_cells_per_line() { return narrow() ? 11 : 16; }

}  // namespace

// The frame is 51 wide in the narrow layout and 89 in the wide; n blank lines follow it, none when
// n is zero or negative, and the whole frame goes out in one out call.
void constr___inns__hi_border(std::string_view title, int n) {
    const int width = narrow() ? 51 : 89;
    // a title wider than the layout goes on two lines (or more), each centred
    std::vector<std::string> lines(1);
    size_t from = 0;
    // The loop runs once more when from equals title.size(), so an empty title still yields one
    // empty line, and two blanks in a row add an empty word that keeps the double blank.
    while (from <= title.size()) {
        size_t blank = title.find(' ', from);
        if (blank == std::string_view::npos) blank = title.size();
        const std::string_view word = title.substr(from, blank - from);
        std::string& line = lines.back();
        // A new line starts only when the current one already has text, so a single word wider
        // than line_limit() stays whole on its own line.
        if (!line.empty() && signs(line) + 1 + signs(word) > line_limit()) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        from = blank + 1;
    }
    // The underline is built from the widest wrapped line.
    std::string widest = lines[0];
    for (const std::string& line : lines)
        if (signs(line) > signs(widest)) widest = line;
    std::string t =
        (narrow() ? "\033[0;32m" : "\033[0;34m") + mesk_info__constr_header_underscore("—", width, widest) + "\n";
    for (const std::string& line : lines) t += "\033[0;36m" + mesk_info__constr_text_name(width, line) + "\n";
    t += narrow() ? "\033[0;34m. " + repeat("-", 43) + " .\n" : "\033[0;34m . " + repeat("-", 82) + " .\n";
    t += std::string(static_cast<size_t>(std::max(n, 0)), '\n');
    out(t);
}

void constr___inns__lo_border(int n) {
    // Same dashed width as the upper border's closing line, with ' corners instead of dots.
    std::string t = narrow() ? "\033[0;34m' " + repeat("-", 43) + " '\n" : "\033[0;34m ' " + repeat("-", 82) + " '\n";
    t += std::string(static_cast<size_t>(std::max(n, 0)), '\n');
    out(t);
}

// One list line: a bar of count marks, the count and the names; the narrow layout shows only name
// 1, the wide one all three.
std::string prtrt_constr___inns__3_names_list__entry(char sign, const char* bar_sign, const char* bar_colour, int count,
                                                     const char* name_colour, std::string_view name_1,
                                                     std::string_view name_2, std::string_view name_3, int zero_sign) {
    std::string bar;
    // Stopping at 30 bytes keeps a huge count from building a long bar that is cut below anyway.
    for (int i = 0; i < count && bar.size() < 30; ++i) bar += std::string(bar_sign) + " ";
    const char* count_colour = "\033[0;34m";
    // With two-byte '+ ' marks a count up to 6 (12 bytes) keeps its whole bar and a magenta ':';
    // from 7 on the bar is cut to six marks plus a green '... ', and the count and bar switch
    // colour.
    if (bar.size() < 14) {
        bar += "\033[0;35m:";
    } else {
        bar = bar.substr(0, 12) + "\033[0;32m... ";
        count_colour = "\033[0;33m";
        bar_colour = "\033[1;32m";
    }
    const std::string label = inn_label(sign, zero_sign);
    // Narrow: the bar is padded to 16 signs and name 1 takes the rest of the line through
    // fit_in_place.
    if (narrow()) {
        const std::string head = sf(
            "\033[0m '\033[0;35m%s\033[0m' | \033[0;34m%s%2d\033[1;36m`\033[0;35m : %s%s%.*s\033[0;31m ", label.c_str(),
            count_colour, count, bar_colour, bar.c_str(), std::max(0, 16 - signs(bar)), blanks(16).c_str());
        const std::string n1 = fit_in_place(head, name_1, " ");
        return head + sf("%s%s \n", name_colour, n1.c_str());
    }
    // Wide: names are cut to 18, 18 and 15 signs and padded to those widths so the count and bar
    // columns line up.
    const std::string n1 = fit(name_1, 18), n2 = fit(name_2, 18), n3 = fit(name_3, 15);
    return sf(
        "\033[0m  '\033[0;35m%s\033[0m' \033[0;31m:%s%s%.*s \033[0;31m:%s%s%.*s \033[0;31m:%s%s%.*s \033[0;34m%s%2d"
        "\033[1;36m`\033[0;35m : %s%s\n",
        label.c_str(), name_colour, n1.c_str(), std::max(0, 18 - signs(n1)), blanks(18).c_str(), name_colour,
        n2.c_str(), std::max(0, 18 - signs(n2)), blanks(18).c_str(), name_colour, n3.c_str(),
        std::max(0, 15 - signs(n3)), blanks(15).c_str(), count_colour, count, bar_colour, bar.c_str());
}

// Lists every inn once in SIDE_1_ORDER with green bars and cyan names.
void prtrt_constr___inns__3_names_direct_list(const INNS& inns, int zero_sign) {
    constr___inns__hi_border(title_of("частота потворов в кроне времени", "frequency of symbols in time-name krone"),
                             0);
    std::string t = list_heading();
    for (int d : SIDE_1_ORDER) t += entry_of(inns[static_cast<size_t>(d)], "\033[0;32m", "\033[0;36m", zero_sign);
    // Narrow entries show only name 1, so names 2 and 3 follow as a second list in the same order.
    if (narrow()) {
        t += second_list_heading(true);
        for (int d : SIDE_1_ORDER) t += second_list_row(inns[static_cast<size_t>(d)], zero_sign);
    }
    t += "\n";
    prec(t);
    flush_prec_frame();
    constr___inns__lo_border(1);
}

void prtrt_constr___inns__3_names_indirect_list(const INNS& inns, int zero_sign) {
    constr___inns__hi_border(
        title_of("частота потворов в кроне времени, попарно", "frequency of symbols in time-name krone, in pairs"), 0);
    // groups 0 / 1, 8 / 2, 7 / 3, 6 / 4, 5 / 9: the first inn k of a group in
    // green, the second 9 - k in blue (9 is 0's second)
    const std::vector<std::vector<int>> groups = {{0}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {9}};
    // In each group the first member is below 5 and the second 5 or more, so the index alone picks
    // the colour.
    auto is_second = [](int d) { return d >= 5; };
    std::string t = list_heading();
    for (const auto& g : groups) {
        for (int d : g) {
            const bool second = is_second(d);
            t += entry_of(inns[static_cast<size_t>(d)], second ? "\033[1;34m" : "\033[1;32m",
                          second ? "\033[0;34m" : "\033[0;32m", zero_sign);
        }
        // A blank line separates the groups.
        t += "\n";
    }
    if (narrow()) {
        t += second_list_heading(false);
        for (const auto& g : groups) {
            for (int d : g) t += second_list_row(inns[static_cast<size_t>(d)], zero_sign);
            t += "\n";
        }
    }
    prec(t);
    flush_prec_frame();
    constr___inns__lo_border(1);
}

// One tablet per pair shows both inns' signs, bars, counts and names_per_side of their names
// starting at extraction_index.
void prtrt_constr___inns__name_tablets(const INNS& inns, int names_per_side, int extraction_index, int zero_sign) {
    constr___inns__hi_border(
        title_of("плитки с именами инов кроны времени", "name tablets for inns of time-name krone"), 0);
    const int W = narrow() ? 34 : 55;
    const std::string L = narrow() ? "  " : "       ";
    const size_t B = narrow() ? 12 : 22;
    // a left name takes its column, a right name the rest of its line
    const int left_cell = W - 14;
    std::string t;
    // Pairs are k and 9 - k: 1/8, 2/7, 3/6, 4/5 and 9/0; only the right inn's sign goes through
    // inn_label, so zero_sign affects inn 0 here.
    for (int k : {1, 2, 3, 4, 9}) {
        const INN& a = inns[static_cast<size_t>(k)];
        const INN& b = inns[static_cast<size_t>(9 - k)];
        t += sf("\033[0;35m%s  -          %.*s- \n", L.c_str(), W - 23, blanks(W).c_str());
        t += sf("%s— \033[1;35m%c\033[0;35m — %.*s — \033[1;35m%s\033[0;35m — \n", L.c_str(), a.p_sign, W - 19,
                blanks(W).c_str(), inn_label(b.p_sign, zero_sign).c_str());
        struct bar_t {
            std::string bar;
            const char* colour;
        };
        auto bar_of = [&](int count) {
            std::string bar = repeat("+ ", count);
            // B is a byte bound: in the narrow layout (B = 12) up to 5 marks stay whole with a red
            // '}', while 6 or more are cut to B - 4 bytes (4 marks) followed by '+..' and a yellow
            // count.
            if (bar.size() < B) return bar_t{bar + "\033[0;31m}", "\033[0;34m"};
            return bar_t{bar.substr(0, B - 4) + "\033[0;31m+\033[0;34m..", "\033[0;33m"};
        };
        const bar_t ba = bar_of(a.pwr), bb = bar_of(b.pwr);
        // For a non-negative count the left bar is filled + 1 signs wide (2 * pwr + 1 when whole,
        // B - 1 when cut, as B is even), so this padding puts the right bar in a fixed column.
        const int filled = std::min(2 * a.pwr, static_cast<int>(B) - 2);
        t += sf("\033[0;35m%s : \033[1;32m%s \033[1;36m`%s%-2d   %.*s\033[0;35m  : \033[1;32m%s \033[1;36m`%s%-2d\n",
                L.c_str(), ba.bar.c_str(), ba.colour, a.pwr, std::max(0, W - filled - 24), blanks(W).c_str(),
                bb.bar.c_str(), bb.colour, b.pwr);
        t += sf("\033[1;34m%s  - \033[0;34m===============%.*s\033[1;34m- \033[0;34m===============\n", L.c_str(),
                W - 29, blanks(W).c_str());
        // the names from the extraction index on, "---/---" past the last one
        auto last_name = [](const INN& inn) {
            // m stops at the index before the first empty entry from index 1 on; names at 1 to 3
            // with an empty 4 give m = 3.
            int m = 0;
            while (!inn.all_key_words[static_cast<size_t>(m) + 1].empty()) ++m;
            return m;
        };
        auto name_at = [&](const INN& inn, int m, int r) -> std::string {
            // With m = 3 and extraction_index 2, rows show entries 2 and 3, then '---/---'; an
            // index above m is clamped to m, one below zero to 0.
            const int s = std::clamp(extraction_index, 0, m);
            return s + r <= m ? inn.all_key_words[static_cast<size_t>(s + r)] : "---/---";
        };
        const int ma = last_name(a), mb = last_name(b);
        for (int r = 0; r < names_per_side; ++r) {
            // The left name is cut to W - 14 signs and padded to its column; the right name is
            // fitted between the front and the closing newline.
            const std::string left = fit(name_at(a, ma, r), left_cell);
            const std::string front = sf("\033[0;34m%s  : \033[0;36m%s\033[0;34m%.*s: \033[0;36m", L.c_str(),
                                         left.c_str(), std::max(0, W - signs(left) - 14), blanks(W).c_str());
            t += fitted_between(front, name_at(b, mb, r), "\033[0;34m\n");
        }
        t += sf("%s  * ---------------%.*s* ---------------\n", L.c_str(), W - 29, blanks(W).c_str());
        t += "\n";
    }
    prec(t);
    flush_prec_frame();
    constr___inns__lo_border(1);
}

// Shows each inn's growth stage by stage, in index order 0 to 9, ending each row with its total
// pwr.
void prtrt_constr___inns__growth_table(const INNS& inns, int zero_sign) {
    constr___inns__hi_border(
        title_of("порядки роста частоты инов в кроне времени", "inns' number sequential growth in time-name krone"), 0);
    const bool en = yaz() == 1;
    const int R = triangle_rows(inns);
    const std::string rule = narrow() ? "\033[1;31m " + repeat("-", 45) + "\n" : "\033[1;31m" + repeat("-", 88) + "\n";
    const int per_line = growth_cells_per_line();
    std::string t;
    if (narrow()) {
        t += sf("\033[0;34m  %s --> %s\n", en ? "yuk   min. <-- nominal stages" : "юк   мал. <-- условные отрезки",
                en ? "max." : "больш.");
    } else {
        const char* head = en ? "yuk    name                  min. <-- nominal stages"
                              : "юк     имя                 мал. <-- условные отрезки";
        const char* max = en ? "max." : "больш.";
        // Past 8 rows each row adds 3 blanks to the gap, so R = 12 gives 12; the min below caps it
        // to the line.
        int X = R > 8 ? 3 * R - 24 : 0;
        // the heading widens with the rows, never past the layout
        X = std::min(X, line_limit() - (2 + signs(head) + 4 + 1 + signs(max)));
        t += sf("\033[0;34m  %s -->%.*s %s\n", head, X, blanks(X).c_str(), max);
    }
    t += rule;
    for (int d = 0; d < 10; ++d) {
        const INN& inn = inns[static_cast<size_t>(d)];
        const std::string label = inn_label(inn.p_sign, zero_sign);
        std::string head;
        if (narrow()) {
            head = sf("\033[0;34m'%s%s\033[0;34m'  ", "\033[0;35m", label.c_str());
        } else {
            const std::string name = fit(inn.chosen_words[0], 18);
            head = sf("\033[0;34m  '%s%s\033[0;34m'    %s%s %.*s  ", "\033[0;35m", label.c_str(), "\033[0;36m",
                      name.c_str(), std::max(0, 18 - signs(name)), blanks(18).c_str());
        }
        const std::vector<std::string> cells = growth_cells(inn);
        // a long triangle goes on below, under the first stage cell
        const std::string go_on = blanks(signs(head) + signs(cells[0]));
        t += head + cells[0];
        for (size_t i = 1; i < cells.size(); ++i) {
            // cells[0] and the next per_line cells share the first line; with 11 per line, breaks
            // come before cells 12, 23, 34 and so on.
            if (i > 1 && (i - 1) % static_cast<size_t>(per_line) == 0) t += "\n" + go_on;
            t += cells[i];
        }
        t += narrow() ? "| " : "|  ";
        // Each row ends with a closing bar, the total pwr and a blank line.
        t += sf("\033[1;33m`%s%d\033[1;31m\n\n", "\033[1;32m", inn.pwr);
    }
    t += rule;
    prec(t);
    flush_prec_frame();
    constr___inns__lo_border(1);
}

// Draws each inn's stages as a strip of its sign repeated per stage, with a dot for an empty
// stage, listed in SIDE_1_ORDER.
void prtrt_constr___inns__growth_list(const INNS& inns, int zero_sign) {
    constr___inns__hi_border(
        title_of("сопоставление прерываний инов в кроне времени", "inns' growth asynchrony in time-name krone"), 0);
    // a strip never passes the layout: a longer one ends with "…"
    const int bound = narrow() ? 46 : 87;
    std::array<std::string, 10> strips;
    int widest = 0;
    for (int d = 0; d < 10; ++d) {
        const INN& inn = inns[static_cast<size_t>(d)];
        // Inn 0 uses ZERO_SIGN when zero_sign is set; every other inn uses its own sign.
        const std::string sign = d == 0 && zero_sign ? std::string(ZERO_SIGN) : std::string(1, inn.p_sign);
        std::string strip;
        // Building stops once the strip is longer than bound and each stage is capped at bound + 1
        // repeats, so one huge stage cannot build a long string before fit cuts it.
        for (size_t r = 0; r < inn.pwr_stages.size() && inn.pwr_stages[r] != -1 && signs(strip) <= bound; ++r) {
            const int n = inn.pwr_stages[r];
            strip += n == 0 ? std::string(".") : repeat(sign, std::min(n, bound + 1));
        }
        strips[static_cast<size_t>(d)] = fit(strip, bound);
        widest = std::max(widest, signs(strips[static_cast<size_t>(d)]));
    }
    std::string t = "\033[0;32m\n";
    for (int d : SIDE_1_ORDER) {
        const std::string& strip = strips[static_cast<size_t>(d)];
        // Every strip is padded to the widest one so all lines have the same width when placed by
        // mesk_info__constr_text_name.
        const std::string padded = strip + blanks(widest - signs(strip));
        t += mesk_info__constr_text_name(narrow() ? 48 : 89, padded) + "\n\n";
    }
    // This body goes straight to out without prec, and the lower border adds two blank lines.
    out(t);
    constr___inns__lo_border(2);
}

}  // namespace mesk
