/*
 * Draws the twine sides of a portrait from the ten inns: a twine tablet for each inn 1 to 9, a
 * notes side that ranks inns and twines, and an overcharge tablet for each inn 0 to 9. Each side
 * opens with constr___twines__hi_border and closes with constr___twines__lo_border; between them
 * every tablet or section is built as one string, passed to prec and flushed with
 * flush_prec_frame. Widths come from narrow() and line_limit(), and the fit helpers cut names so
 * that lines stay inside the layout. make_pwr_line_1 and make_pwr_line_2 draw the '+' bars these
 * sides share, and inns_amount and sum_iarr add counts in 16 bits.
 */
#include "portraits/plane_2.h"

#include <algorithm>
#include <vector>

#include "core/frames.h"
#include "portraits/plane_1.h"
#include "portraits/plane_text.h"

namespace mesk {

using namespace plane_text;

namespace {

std::string title_of(const char* ru, const char* en) { return std::string("\033[0m") + tr(ru, en); }

// A twine's name text in the tablets: the first twine of every inn is the
// twine of inn 0, shown with the zero sign when the switch is on.
std::string twine_name_text(const INN& inn, int i, int zero_sign) {
    if (i == 0 && zero_sign) return std::string(" ") + ZERO_SIGN + " ";
    return inn.twines[static_cast<size_t>(i)].name.str();
}

// A name of the wide twine line, in its column: more than 17 signs are cut to 16.
std::string twine_word(std::string_view word) { return signs(word) > 17 ? fit(word, 16) : std::string(word); }

// The blanks after the second name of a narrow twine line, which counts as
// 16 signs when it is longer than 17.
std::string twine_pad(std::string_view word) { return blanks(17 - (signs(word) > 17 ? 16 : signs(word))); }

// The two names of a narrow twine line, "l—m" after `front`, and the blanks
// after them. The first one keeps for the second what it would take in its
// column of 17 (so a long first name never leaves the second name nothing);
// the second one takes the rest of the line.
std::string narrow_twine_names(const std::string& front, std::string_view l_word, std::string_view m_word) {
    // The second name is first fitted to its column of 17, so that it, the dash and its padding
    // make the room held back while the first name is fitted.
    const std::string m_column = fit(m_word, 17);
    const std::string l = fit_in_place(front, l_word, "\033[0m—" + m_column + twine_pad(m_column));
    const std::string before_m = front + l + "\033[0m—\033[0;36m";
    // The second name is then fitted again after the real first name, so a short first name leaves
    // it more than 17 signs.
    const std::string m = fit_in_place(before_m, m_word, twine_pad(m_word));
    return l + "\033[0m—\033[0;36m" + m + twine_pad(m);
}

// Where a coloured text may be cut at byte `at` without splitting a colour run.
size_t cut_before_run(std::string_view text, size_t at) {
    // Works in bytes, not signs: each ESC run is skipped to its 'm', and a run that never closes
    // or ends at or past `at` moves the cut before its ESC. Example: two '+' then a run from byte
    // 2 to byte 8, with at = 4, cut at 2.
    for (size_t i = 0; i < text.size() && i < at; ++i) {
        if (text[i] != '\033') continue;
        const size_t end = text.find('m', i);
        if (end == std::string_view::npos || end + 1 > at) return i;
        i = end;
    }
    // No run crosses `at`, so the cut stays there, or at the end of a shorter text.
    return std::min(at, text.size());
}

// A power line that keeps its line inside the layout: a longer one is cut
// and ends with an ellipsis.
std::string within(const std::string& line, int room) {
    if (signs(line) <= room) return line;
    // The kept signs plus the three dots take room signs; a room below 3 keeps no sign at all.
    return first_signs(line, std::max(0, room - 3)) + "\033[0;32m...";
}

std::string charge_line(const INN& inn, int mark) {
    // The inn's own count as plain '+', then its overcharge (whole charge less own count) as
    // further '+', which turn blue from the mark on.
    return make_pwr_line_2("\033[0m" + std::string(static_cast<size_t>(std::max(inn.pwr, 0)), '+') + "\033[0;35m",
                           inn.inn_n_all_twines_pwr - inn.pwr, mark);
}

// The root name in its wide column of 34 signs.
std::string root_name(const INN& inn, int room) {
    // The name gets room less four, the signs taken by the guillemets and their blanks.
    return "\033[0;34m«\033[0m " + fit(inn.twines[0].root_inn_words[0], std::max(1, room - 4)) + " \033[0;34m»";
}

void twine_tablet(const INN& inn, int mark, int zero_sign) {
    // narrow tablets cut their power lines at 10 signs so that a line with a
    // name still fits the narrow layout
    const int power_width = narrow() ? 22 : 30;
    const std::string power = make_pwr_line_1(inn.pwr, power_width);
    const std::string count = std::to_string(inn.pwr);
    const std::string charge = std::to_string(inn.inn_n_all_twines_pwr);
    std::string t;
    if (narrow()) {
        // the root name stays whole where the line can hold it: the printer
        // wraps the power line after it
        const std::string front =
            sf("\033[0;34m.——————.————————————————————————————————————— -\n\033[0m | '\033[0;35m%c\033[0m' | "
               "\033[0m\033[0;34m«\033[0m ",
               inn.p_sign);
        const std::string rest = sf(" \033[0;34m» \033[0;31m: \033[0m%s \033[0;35m`%s", power.c_str(), count.c_str());
        // The root name is fitted between the framed front and the rest that carries the power
        // line and count.
        t += fitted_between(front, inn.twines[0].root_inn_words[0], rest) + "\n";
        t += "\033[0;34m` —.'.—'" + repeat("—", 23) + "-—-—-—-.\n\n";
        for (int i = 0; i < 5; ++i) {
            const TWINE& tw = inn.twines[static_cast<size_t>(i)];
            // The front is passed on so that the two names are fitted to what is left of this
            // line.
            const std::string front = sf("  \033[0;33m(%s) \033[0;36m", twine_name_text(inn, i, zero_sign).c_str());
            t += front + narrow_twine_names(front, tw.twine_inns_words[0][0], tw.twine_inns_words[1][0]) + "\n";
            // Bars of the first two twines are blue, those of the other three green.
            t += sf("    \033[0;31m: %s%s\033[0;31m:`\033[0;33m%d\n\n", i < 2 ? "\033[0;34m" : "\033[0;32m",
                    make_pwr_line_1(tw.pwr, power_width).c_str(), tw.pwr);
        }
        t += "\033[0;34m' '.'.' -" + repeat("—", 29) + "'\n";
        // The 9 signs are '| "', the inn sign, '" : ' and the backquote around the line; the
        // count's digits come after.
        const std::string line = within(charge_line(inn, mark), line_limit() - 9 - static_cast<int>(charge.size()));
        t += sf("\033[0;34m| \"\033[0;35m%c\033[0;34m\" : %s\033[0;35m`%s\n", inn.p_sign, line.c_str(), charge.c_str());
        t += "\033[0;34m '" + repeat("—", 43) + " -\n\n\n";
    } else {
        // the root name centred in 34 columns
        const std::string root = root_name(inn, 33);
        // Centring in 34 columns: a 20-sign root gets (33-20)/2+1 = 7 blanks before and 7 after; a
        // root counted above 32 counts as 32, so at least one blank leads.
        const int s = std::min(signs(root), 32);
        std::string centred = blanks((33 - s) / 2 + 1) + root;
        centred += blanks(34 - signs(centred));
        t +=
            sf("\033[0;34m %.*s  .——————.———————————————————————————————————————— -\n\033[0;34m \033[0m%s\033[0;34m |  "
               "\033[0m'\033[0;35m%c\033[0m'  \033[0;31m: \033[0m%s \033[0;35m`%s\n",
               34, blanks(34).c_str(), centred.c_str(), inn.p_sign, power.c_str(), count.c_str());
        t += "\033[0;34m  . - — — " + repeat("—", 23) + " . '——.'.——`.\n";
        for (int i = 0; i < 5; ++i) {
            const TWINE& tw = inn.twines[static_cast<size_t>(i)];
            // Names over 17 signs are cut to 16; the first is right-aligned and the second
            // left-aligned in 17 columns on either side of the dash.
            const std::string l = twine_word(tw.twine_inns_words[0][0]), m = twine_word(tw.twine_inns_words[1][0]);
            t +=
                sf("\033[0;34m:\033[0;36m%.*s%s \033[0m—\033[0;36m %s%.*s\033[0;33m(%s)  \033[0;31m: "
                   "%s%s\033[0;31m:`%s%d\n",
                   std::max(0, 17 - signs(l)), blanks(17).c_str(), l.c_str(), m.c_str(), std::max(0, 17 - signs(m)),
                   blanks(17).c_str(), twine_name_text(inn, i, zero_sign).c_str(), i < 2 ? "\033[0;34m" : "\033[0;32m",
                   make_pwr_line_1(tw.pwr, power_width).c_str(), "\033[0;33m", tw.pwr);
        }
        t += "\033[0;34m ' " + repeat("—", 25) + " . . .  .—'.'.'—-'\n";
        // The same room as the narrow line, less the 34 blanks that lead the charge line here.
        const std::string line =
            within(charge_line(inn, mark), line_limit() - 34 - 9 - static_cast<int>(charge.size()));
        t += blanks(34) +
             sf("\033[0;34m| \"\033[0;35m%c\033[0;34m\" : %s\033[0;35m`%s\n", inn.p_sign, line.c_str(), charge.c_str());
        t += blanks(34) + "\033[0;34m '" + repeat("—", 47) + " -\n\n\n";
    }
    // Each inn's tablet goes to prec as one string and the frame is flushed before the next
    // tablet.
    prec(t);
    flush_prec_frame();
}

// Inns ranked by a value, largest first, equal values in ascending inn order.
std::vector<int> ranked(std::vector<int> inns_in_order, const std::array<int, 10>& value) {
    // stable_sort keeps equal values in the order given, and callers pass inns in ascending order.
    std::stable_sort(inns_in_order.begin(), inns_in_order.end(), [&](int a, int b) { return value[a] > value[b]; });
    return inns_in_order;
}

}  // namespace

std::string make_pwr_line_1(int n, int width) {
    std::string bar;
    // Each '+ ' takes 2 bytes, and the loop stops once the bar reaches width, so a count of
    // width/2 or more is cut to width-2 bytes and blue dots; with width 22, a count of 11 shows
    // ten '+'.
    for (int i = 0; i < n && static_cast<int>(bar.size()) < width; ++i) bar += "+ ";
    if (static_cast<int>(bar.size()) >= width) bar = bar.substr(0, static_cast<size_t>(width - 2)) + "\033[0;34m... ";
    return bar;
}

std::string make_pwr_line_2(std::string text, int n, int mark, int limit) {
    // Pluses stop at n, or once the text, escape bytes included, reaches 126 bytes; the blue run
    // opens before the plus at index mark.
    for (int i = 0; i < n && text.size() < 126; ++i) {
        if (i == mark) text += "\033[0;34m";
        text += '+';
    }
    // When mark equals n, the blue run opens after the last plus.
    if (n == mark) text += "\033[0;34m";
    // At limit or more, the bar is cut at byte 32, or before a colour run that would cross it, and
    // ends in green dots.
    if (n >= limit) text = "\033[0;33m" + text.substr(0, cut_before_run(text, 32)) + "\033[0;32m...";
    return text;
}

int16_t inns_amount(const std::array<INN, 10>& inns) {
    // Summed in unsigned 16 bits, where overflow wraps instead of being undefined as signed
    // addition would be.
    uint16_t s = 0;
    for (const INN& inn : inns) s = static_cast<uint16_t>(s + inn.pwr);
    return static_cast<int16_t>(s);
}

int16_t sum_iarr(const int16_t* values, int count) {
    // The same wrapping 16-bit sum over count values; a count of 0 gives 0.
    uint16_t s = 0;
    for (int i = 0; i < count; ++i) s = static_cast<uint16_t>(s + values[i]);
    return static_cast<int16_t>(s);
}

void constr___twines__hi_border(std::string_view title, int n) {
    // Twine sides start one blank line lower, then share the inn sides' border.
    out("\n");
    constr___inns__hi_border(title, n);
}

void constr___twines__lo_border(int n) { constr___inns__lo_border(n); }

void prtrt_constr___twine__all_twines_by_inn(const std::array<INN, 10>& inns, int zero_sign) {
    constr___twines__hi_border(
        title_of("плитки с двуинами на каждый ин кроны времени", "twine tablet on each inn of krone of time-name"), 1);
    // mark is the smallest overcharge among inns 1 to 9, so every tablet's charge line turns blue
    // at the same place; inn 0 takes no part here and gets no tablet.
    int mark = inns[1].inn_n_all_twines_pwr - inns[1].pwr;
    for (int d = 2; d <= 9; ++d)
        mark = std::min(mark, inns[static_cast<size_t>(d)].inn_n_all_twines_pwr - inns[static_cast<size_t>(d)].pwr);
    for (int d = 1; d <= 9; ++d) twine_tablet(inns[static_cast<size_t>(d)], mark, zero_sign);
    constr___twines__lo_border(2);
}

void prtrt_constr___twine__twines_summary(const std::array<INN, 10>& inns, int zero_sign) {
    constr___twines__hi_border(title_of("сведения о краевых инах и двуинах кроны времени",
                                        "notes for borderline inns and twines of krone of time-name"),
                               1);
    const bool en = yaz() == 1;
    // L leads each line; W is the left name's column, 16 signs narrow and 30 wide.
    const std::string L = narrow() ? " " : "       ";
    const int W = narrow() ? 16 : 30;
    const std::string dashes = repeat("-", narrow() ? 47 : 88);
    // Wide captions are led by a set number of blanks for each of the four sections, by index k.
    const int caption_lead[4] = {32, 26, 24, 27};
    auto caption = [&](int k, const char* text) {
        return narrow() ? sf("\033[0;36m    • %s\n\n", text) : blanks(caption_lead[k]) + sf("\033[0;36m• %s\n\n", text);
    };
    const std::string closing = "\033[0;34m\n" + dashes + "\n\n";
    auto left_name = [&](const std::string& name) {
        const std::string n = fit(name, W);
        return n + blanks(W - signs(n));
    };
    // the right-hand name takes the rest of its line
    auto right_name = [&](const std::string& line_so_far, const std::string& name) {
        return fit_in_place(line_so_far, name) + "\n";
    };
    std::array<int, 10> value{};
    std::string t = "\033[0;34m" + dashes + "\n\n";

    // 1: frequency of the inns
    t += caption(0, en ? "frequency of inns:" : "частотность инов:");
    for (int d = 0; d < 10; ++d) value[static_cast<size_t>(d)] = inns[static_cast<size_t>(d)].pwr;
    // Section 1 ranks all ten inns by their own count.
    const std::vector<int> by_count = ranked({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, value);
    auto inn_cell = [&](int d) {
        const INN& inn = inns[static_cast<size_t>(d)];
        return sf("\033[0m'\033[0;35m%s\033[0m'\033[0;31m:\033[0;34m`%d \033[0;32m",
                  inn_label(inn.p_sign, zero_sign).c_str(), inn.pwr);
    };
    for (int k = 0; k < 5; ++k) {
        // Ranks 1 to 5 go on the right, 6 to 10 on the left. Example with counts 1:7 2:4 3:4 4:0
        // 5:4 6:3 7:1 8:3 9:8 0:2: the order is 9,1,2,3,5,6,8,0,7,4, so the first line pairs 6 on
        // the left with 9 on the right.
        const int left = by_count[static_cast<size_t>(k) + 5], right = by_count[static_cast<size_t>(k)];
        const std::string line = "\033[0m" + L + inn_cell(left) +
                                 left_name(inns[static_cast<size_t>(left)].chosen_words[0]) + inn_cell(right);
        t += line + right_name(line, inns[static_cast<size_t>(right)].chosen_words[0]);
    }
    t += closing;

    // 2: the most frequent twine of each inn (the last one of equal counts)
    t += caption(1, en ? "most frequent twine on each inn:" : "самый частый двуин на каждый ин:");
    std::array<const TWINE*, 10> best{};
    for (int d = 1; d <= 9; ++d) {
        const INN& inn = inns[static_cast<size_t>(d)];
        int b = 0;
        // '>=' lets the last of equally strong twines win.
        for (int i = 1; i < 5; ++i)
            if (inn.twines[static_cast<size_t>(i)].pwr >= inn.twines[static_cast<size_t>(b)].pwr) b = i;
        best[static_cast<size_t>(d)] = &inn.twines[static_cast<size_t>(b)];
    }
    // Nine bubble passes over best[1..9] swap each pair whose later twine is not weaker, leaving
    // them in descending power.
    for (int pass = 0; pass < 9; ++pass)
        for (size_t j = 1; j <= 8; ++j)
            if (best[j + 1]->pwr >= best[j]->pwr) std::swap(best[j], best[j + 1]);
    auto twine_cell = [&](const TWINE& tw) {
        return sf("\033[0;35m\033[0;32m%s\033[0;35m \033[0;31m:\033[0;34m`%d \033[0;32m", tw.name.str().c_str(),
                  tw.pwr);
    };
    // Ranks 1 to 4 go on the right and 5 to 8 on the left; the ninth stands alone on the line
    // after.
    for (size_t k = 1; k <= 4; ++k) {
        const std::string line =
            L + twine_cell(*best[k + 4]) + left_name(best[k + 4]->root_inn_words[0]) + twine_cell(*best[k]);
        t += line + right_name(line, best[k]->root_inn_words[0]);
    }
    {
        const std::string line = L + twine_cell(*best[9]);
        t += line + right_name(line, best[9]->root_inn_words[0]);
    }
    t += closing;

    // 3 and 4: the twines' charge of each inn, and its whole charge
    auto ranked_section = [&](int k, const char* text, bool whole) {
        t += caption(k, text);
        for (int d = 0; d < 10; ++d) {
            const INN& inn = inns[static_cast<size_t>(d)];
            // value is shared with cell and overwritten by each call: the overcharge for section
            // 3, the whole charge for section 4.
            value[static_cast<size_t>(d)] = whole ? inn.inn_n_all_twines_pwr : inn.inn_n_all_twines_pwr - inn.pwr;
        }
        // Only inns 1 to 9 are ranked, so value[0] is never shown.
        const std::vector<int> order = ranked({1, 2, 3, 4, 5, 6, 7, 8, 9}, value);
        auto cell = [&](int d) {
            return sf("\033[0m'\033[0;35m%c\033[0m'\033[0;31m:\033[0;34m`%d \033[0;32m",
                      inns[static_cast<size_t>(d)].p_sign, value[static_cast<size_t>(d)]);
        };
        for (size_t r = 1; r <= 4; ++r) {
            // Left takes ranks 5 to 8 and right ranks 1 to 4; order[8] follows on its own line.
            const int left = order[r + 3], right = order[r - 1];
            const std::string line =
                "\033[0m" + L + cell(left) + left_name(inns[static_cast<size_t>(left)].chosen_words[0]) + cell(right);
            t += line + right_name(line, inns[static_cast<size_t>(right)].chosen_words[0]);
        }
        const std::string line = "\033[0m" + L + cell(order[8]);
        t += line + right_name(line, inns[static_cast<size_t>(order[8])].chosen_words[0]);
        t += closing;
    };
    ranked_section(2, en ? "frequency of all twines on each inn:" : "частотность всех двуинов на каждый ин:", false);
    ranked_section(3, en ? "limit of overload of each inn:" : "предел перегрузки каждого ина:", true);
    prec(t);
    flush_prec_frame();
    constr___twines__lo_border(2);
}

namespace {

// Replaces the first two visible signs of a coloured strip by "..".
std::string dotted(std::string strip) {
    int done = 0;
    for (size_t i = 0; i < strip.size() && done < 2; ++i) {
        // Escape runs are skipped to their 'm', so only visible signs become dots; a run without
        // 'm' ends the replacing.
        if (strip[i] == '\033') {
            const size_t end = strip.find('m', i);
            if (end == std::string::npos) break;
            i = end;
            continue;
        }
        strip[i] = '.';
        ++done;
    }
    return strip;
}

std::string own_strip(const INN& inn, int zero_sign) {
    if (inn.p_sign == '0' && zero_sign) {
        // With the switch on, inn 0 repeats the zero sign by its own count; from 22 on it shows
        // '..' and 19 signs, 21 in all.
        const int n = inn.pwr >= 22 ? 19 : std::max(inn.pwr, 0);
        return "\033[0;32m" + std::string(inn.pwr >= 22 ? ".." : "") + repeat(ZERO_SIGN, n);
    }
    // Otherwise the strip uses the whole charge; from 22 on it shows '..' and 20 copies, 22 signs.
    const int n = std::max(inn.inn_n_all_twines_pwr, 0);
    if (n >= 22) return ".." + std::string(20, inn.p_sign);
    return std::string(static_cast<size_t>(n), inn.p_sign);
}

std::string other_strip(const INN& inn, int over) {
    // over is the part of this inn's count taken by the tablet inn's twines, drawn as magenta '-',
    // then what remains of its count in green.
    const int own = std::max(inn.pwr - over, 0);
    std::string strip;
    if (over > 0) strip += "\033[0;35m" + std::string(static_cast<size_t>(over), '-');
    strip += "\033[0;32m" + std::string(static_cast<size_t>(own), inn.p_sign);
    // Example: over 5 and count 20 give 5 dashes and 15 signs, 20 in all, returned whole; over 10
    // and count 25 give 25 signs, so two become dots and 21 are kept.
    if (signs(strip) < 22) return strip;
    // Example: over 0 and count 25 leave all 25 as the inn's own, shown as '..' and 19 copies.
    if (own >= 22 && over < 22) return "\033[0;32m.." + std::string(19, inn.p_sign);
    return first_signs(dotted(strip), 21);
}

void overload_tablet(const std::array<INN, 10>& inns, int q, int zero_sign) {
    const bool en = yaz() == 1;
    const int P = 25;
    const INN& inn = inns[static_cast<size_t>(q)];
    int16_t over[10] = {};
    // Each twine's power is added to both digits read from the first and third characters of its
    // name, which index over and so must be digits; names under 3 characters are skipped.
    for (const TWINE& tw : inn.twines) {
        const std::string name = tw.name.str();
        if (name.size() < 3) continue;
        over[name[0] - '0'] = static_cast<int16_t>(over[name[0] - '0'] + tw.pwr);
        over[name[2] - '0'] = static_cast<int16_t>(over[name[2] - '0'] + tw.pwr);
    }
    // The tablet's own inn takes no overload from itself.
    over[q] = 0;
    const char* cap = en ? "portrait overcharge by inn" : " перегрузка времени по ину";
    const std::string label = inn_label(inn.p_sign, zero_sign);
    const std::string rule = std::string(" . - — — ") + repeat("—", 17) + " . ———" + "—'—" + repeat("—", 9) + "`.\n";
    std::string t;
    if (narrow()) {
        t +=
            sf("\033[0;34m .'''''''''''''''''''''''''''''''''''''''''' -\n\033[0;34m     \033[0;33m%s "
               "\033[0m'\033[0;35m%s\033[0m' "
               "\033[0;34m-- -- --\n",
               cap, label.c_str());
        t += "\033[0;34m" + rule;
    } else {
        const std::string head = sf("\033[0;34m %.*s\033[0;33m%s \033[0m'\033[0;35m%s\033[0m' \033[0;34m-- \033[0;32m",
                                    P + 8, blanks(P + 8).c_str(), cap, label.c_str());
        t += sf("\033[0;34m %.*s     .''''''''''''''''''''''''''''''''''''''''''''''''''''' -\n", P, blanks(P).c_str());
        t += fitted_between(head, inn.chosen_words[0], "\n");
        t += "\033[0;34m" + blanks(P) + rule;
    }
    for (int p = 0; p < 10; ++p) {
        const INN& row = inns[static_cast<size_t>(p)];
        // The tablet's inn shows its own strip; every other inn shows its overload and its count
        // less that overload.
        const std::string strip = p == q ? own_strip(row, zero_sign) : other_strip(row, over[p]);
        const char* colour = p == q ? "\033[0;36m" : "\033[0;35m";
        const int value = row.pwr - over[p];
        // lead right-aligns the strips, so that lead and strip fill P-2 columns whenever the strip
        // fits.
        const int lead = std::max(0, P - 2 - signs(strip));
        const std::string head =
            narrow() ? sf("%.*s \033[0;31m|\033[0;32m %s%s \033[0;31m: \033[0;34m%2d` \033[0;36m", lead,
                          blanks(P).c_str(), colour, strip.c_str(), value)
                     : sf("%.*s \033[0;31m|\033[0;32m %s%s \033[0;31m:  \033[0;36m| \033[0;34m%2d` \033[0;36m", lead,
                          blanks(P).c_str(), colour, strip.c_str(), value);
        t += fitted_between(head, row.chosen_words[0], "\n");
    }
    const int overcharge = inn.inn_n_all_twines_pwr - inn.pwr;
    const int charged = inn.inn_n_all_twines_pwr;
    // Every inn's count plus this inn's whole charge, less all overloads and this inn's own count;
    // since over[q] is 0, it is the nine other rows' values plus the whole charge, kept in 16
    // bits.
    const int total = static_cast<int16_t>(inns_amount(inns) + charged - sum_iarr(over, 10) - inn.pwr);
    const char* c1 = en ? "overcharge for" : "перегружен на";
    const char* c2 = en ? "charged for" : "заряжен на";
    const char* c3 = en ? "total inns" : "всего инов";
    if (narrow()) {
        t +=
            sf("\033[0;34m '.............................. - - - - - - '\n    ':| %s \033[0;35m%-2d \033[0;34m| %s "
               "\033[0;33m%-2d \033[0;34m|:'\n      ' ————— :| %s \033[0;36m%-2d \033[0;34m|: —————— '\n\n\n",
               c1, overcharge, c2, charged, c3, total);
    } else {
        // values of three digits move the foot left rather than past the layout
        const std::string values =
            sf("    ':| %s %-2d | %s %-2d | %s %-2d |:'", c1, overcharge, c2, charged, c3, total);
        // lead drops below P so that the foot ends inside line_limit(), and never goes below 0.
        const int lead = std::max(0, std::min(P, line_limit() - 1 - signs(values)));
        t +=
            sf("\033[0;34m %.*s '................................................. - - - - '\n %.*s    ':| %s "
               "\033[0;35m%-2d \033[0;34m| %s \033[0;33m%-2d \033[0;34m| %s \033[0;36m%-2d \033[0;34m|:'\n\n\n",
               lead, blanks(P).c_str(), lead, blanks(P).c_str(), c1, overcharge, c2, charged, c3, total);
    }
    prec(t);
    flush_prec_frame();
}

}  // namespace

void prtrt_constr___twine__tablets_of_overloads(const std::array<INN, 10>& inns, int zero_sign) {
    constr___twines__hi_border(title_of("плиты перегрузок времени", "time-name overcharge tablets"), 1);
    // One overcharge tablet for each inn, 0 to 9, all between a single pair of borders.
    for (int q = 0; q < 10; ++q) overload_tablet(inns, q, zero_sign);
    constr___twines__lo_border(2);
}

}  // namespace mesk
