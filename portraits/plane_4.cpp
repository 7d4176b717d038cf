/*
 * Draws plane 4: a header of the eight date units and their texts, then the krone pyramid. Layer j
 * holds 8 - j signs from p->vrem.krona, each with the first word of its krona_words list.
 * narrow_layout() picks between two layouts. In the panel, each layer's right-half words are
 * stacked above its row and its left-half words below, joined to their cells by bars. In the page,
 * words stand as symmetric pairs above each row, and from layer 3 the outer pair sits on the row
 * line. Every column sum counts signs rather than bytes, because the text carries colour sequences
 * and multibyte words.
 */
#include "portraits/plane_4.h"

#include <algorithm>

#include "core/info_viewer.h"
#include "portraits/plane_kit.h"

namespace mesk {

namespace {

// Indents are cut from a run of 46 blanks.
std::string indent(int n) { return blanks_of_run(n, 46); }

// A '-' sign marks a cell that has no value; cell_text draws it in parentheses.
char sign_of(const TIME_PORTRAIT* p, int layer, int cell) { return p->vrem.krona[layer][cell]; }

// Only the first word of a cell's list is ever shown.
const std::string& word_of(const TIME_PORTRAIT* p, int layer, int cell) {
    return p->vrem.krona_words[static_cast<size_t>(layer)][static_cast<size_t>(cell)][0];
}

// The words of the narrow pyramid. An upper word of layers 0 to 5 ends at
// its column, with the bars of the words above beside it: it is cut to that
// column. Every other word stands where its line puts it and keeps all its
// signs wherever the printer shows it whole; a longer one ends with "…".
std::string upper_word_panel(int layer, int i, const std::string& whole) {
    // Upper words are indexed from the right end, with i = 0 for cell n - 1. The word ends at
    // column 43 - 3 * layer - 6 * i. For layer 0 and i = 1, a 2-sign word gets 43 - 6 - 2 = 35
    // blanks. After it come i bars, one for each cell further right.
    if (layer <= 5) {
        const std::string word = fit(whole, 43 - 3 * layer - 6 * i);
        return indent(43 - 3 * layer - 6 * i - signs(word)) + "\033[0;35m`\033[0;32m" + word +
               "\033[0;35m:" + repeat("     |", i) + " \n";
    }
    // Layer 6 has two cells, so its upper word is its right one. The indent shrinks by one blank
    // per five signs of the word.
    if (layer == 6) {
        // 25 - w / 5 blanks, then the word between two marks
        return placed_word(
                   whole, [](const std::string& w) { return indent(25 - signs(w) / 5) + "\033[0;35m:\033[0;32m"; },
                   "\033[0;35m`") +
               "\n";
    }
    // Layer 7 has a single cell, whose word is centred near column 22 by taking away half its
    // length.
    return placed_word(
               whole, [](const std::string& w) { return indent(22 - signs(w) / 2) + "\033[0;35m`:\033[0;32m"; },
               "\033[0;35m:`") +
           "\n";
}

// Lower words are indexed from the left, with k bars for the cells to their left. For layer 0 and
// k = 3 this gives "  |     |     |     :m`".
std::string lower_word_panel(int layer, int k, const std::string& whole) {
    // A layer-6 lower word starts 18 blanks in, less 4 blanks per five signs of the word.
    if (layer == 6) {
        return placed_word(
                   whole,
                   [&](const std::string& w) {
                       return indent(3 * layer - 4 * (signs(w) / 5)) + "\033[0;35m`\033[0;36m";
                   },
                   "\033[0;35m:") +
               "\n";
    }
    const std::string front = indent(3 * layer) + "  \033[0;35m" + repeat("|     ", k) + ":\033[0;36m";
    return fitted_between(front, whole, "\033[0;35m`\n");
}

// A joining line: `dashes` marks "-" then `bars` marks "|", six columns apart.
std::string joining_line(int layer, char first, int first_count, char second, int second_count) {
    // Marks are six columns apart, the width of a narrow sign cell plus its gap. The panel uses
    // '-' for the left half and '|' for the right above the row, and the reverse below it. In this
    // way the bars lead to the words stacked on that side.
    std::string s = indent(3 * layer) + "  \033[0;35m";
    for (int k = 0; k < first_count + second_count; ++k) {
        if (k > 0) s += "     ";
        s += k < first_count ? first : second;
    }
    return s + "\n";
}

// The left word, the inner bars and the right word of a symmetric pair. The
// left word ends at its column and is cut to it; the right one follows the
// bars to the end of the line.
std::string pair_line(int column, const std::string& left_word, const std::string& right_word, int inner) {
    // inner is the number of cells strictly between the pair. For cells 0 and 7 of an 8-cell row
    // that is 6, one bar per cell.
    const std::string left = fit(left_word, column);
    const std::string front = indent(column - signs(left)) + "\033[1;32m'\033[0;36m" + left + "\033[1;32m'\033[0;35m." +
                              repeat("       |", inner) + "       .\033[1;32m'\033[0;36m";
    return fitted_between(front, right_word, "\033[1;32m'") + "\033[0m\n";
}

// A word centred over its column.
std::string middle_line(int centre, const std::string& whole) {
    // The word is wrapped in two quote marks, so half of signs + 2 is taken off to centre the
    // whole quoted word.
    return placed_word(
               whole,
               [&](const std::string& w) { return indent(centre - (signs(w) + 2) / 2) + "\033[1;32m'\033[0;36m"; },
               "\033[1;32m'\033[0m") +
           "\n";
}

// The words above a row of the wide view: the middle one of an odd row, then
// the pairs from the innermost outwards, down to the pair of cells `outer`.
std::string page_words(const TIME_PORTRAIT* p, int layer, int n, int column, int outer) {
    // Only an odd row has a middle cell, n / 2. The loop runs from the innermost pair (k, n - 1 -
    // k) outwards, stopping at outer. With outer 1, the pair (0, n - 1) is left for the row line
    // drawn by do_layer_2.
    std::string s;
    if (n % 2 == 1 && n / 2 >= outer) s += middle_line(16 + 4 * layer + 8 * (n / 2), w_emp2(word_of(p, layer, n / 2)));
    for (int k = n / 2 - 1; k >= outer; --k)
        s += pair_line(column, w_emp2(word_of(p, layer, k)), w_emp2(word_of(p, layer, n - 1 - k)), n - 2 - 2 * k);
    return s;
}

// A sign of a row: in brackets, or in parentheses when it does not exist.
std::string cell_text(char c) {
    return c == '-' ? sf("\033[0;34m(\033[0;35m%c\033[0;34m)", c) : sf("\033[0;35m[\033[1;36m%c\033[0;35m]", c);
}

}  // namespace

// The narrow placeholder is two tildes in two colours, so an empty word still takes two signs.
std::string w_emp(std::string_view word) {
    return word.empty() ? std::string("\033[0;35m~\033[0;32m~") : std::string(word);
}

std::string w_emp2(std::string_view word) { return word.empty() ? std::string("\033[0;34m~") : std::string(word); }

// Without a portrait, the seven short units show "00" and the year "0000", and zero_sign does not
// touch these placeholders. tr picks the Russian or English text by the configured language.
std::string prtrt_constr___full_krone__header(const TIME_PORTRAIT* p, int zero_sign) {
    std::string u[8];
    for (int k = 0; k < 8; ++k) {
        if (!p)
            u[k] = k < 7 ? "00" : "0000";
        else
            u[k] = zero_signed(p->vrem.unit_strs[static_cast<size_t>(k)].str(), zero_sign);
    }
    const char* left = tr("краткие", " short ");
    const char* centre = tr("дейи", "deia");
    const char* right = tr("длинные", " long ");
    const char* names[8] = {tr("лик", "qrt"),  tr("миг", "trt"),  tr("сия", "sec"),     tr("стреча", "minute"),
                            tr("час", "hour"), tr("день", "day"), tr("месяц", "month"), tr("год", "year")};
    std::string s = "\n";
    // Both layouts print the same eight names and eight unit texts in the same order; only the
    // spacing differs.
    if (narrow_layout()) {
        s += sf("\033[0;33m %s\033[0;32m < < < < < ( \033[0;31m%s\033[0;32m ) > > > > > \033[0;33m%s\n", left, centre,
                right);
        s += "\n\n";
        s += sf("\033[0;34m%s   %s  %s  %s  %s   %s  %s   %s\n", names[0], names[1], names[2], names[3], names[4],
                names[5], names[6], names[7]);
        s += "\033[0m  |     |    |     |     |      |     |     | \n";
        s +=
            sf("\033[0;33m %2s\033[0;36m'   \033[0;33m%2s\033[0;36m'  \033[0;34m[\033[0;33m%-2s\033[0;34m]  "
               "\033[0;34m[\033[0;33m%2s\033[0;34m]  \033[0;34m[\033[0;33m%2s\033[0;34m]    \033[0;33m%2s   "
               "\033[0;33m%2s  \033[0;33m%6s\n",
               u[0].c_str(), u[1].c_str(), u[2].c_str(), u[3].c_str(), u[4].c_str(), u[5].c_str(), u[6].c_str(),
               u[7].c_str());
        s += "\033[0m---- - ---  -----------------  -----------------\n";
        s += "\033[0;36m  |     |     |     |     |     |     |     |  \n";
        s += "\033[0;35m  .     .     .     .     .     .     .     .  \n";
    } else {
        s += sf(
            "\033[0;33m         %s\033[0;32m < < < < < < < < < < < < (\033[0;31m%s\033[0;32m) > > > > > > > > > > > > "
            "\033[0;33m%s\n",
            left, centre, right);
        s += "\n\n";
        s += sf("\033[0;34m              %s     %s    %s    %s    %s     %s   %s     %s  \n", names[0], names[1],
                names[2], names[3], names[4], names[5], names[6], names[7]);
        s += "\033[0m                |       |      |       |       |        |       |       |   \n";
        s +=
            sf("               \033[0;33m%2s\033[0;36m'     \033[0;33m%2s\033[0;36m'   \033[0;34m[\033[0;33m%-2s"
               "\033[0;34m]    \033[0;34m[\033[0;33m%2s\033[0;34m]    \033[0;34m[\033[0;33m%2s\033[0;34m]       "
               "\033[0;33m%2s     \033[0;33m%2s    \033[0;33m%6s\n",
               u[0].c_str(), u[1].c_str(), u[2].c_str(), u[3].c_str(), u[4].c_str(), u[5].c_str(), u[6].c_str(),
               u[7].c_str());
        s += "\033[0m              ---- -- ---- - ---------------------     ---------------------\n";
        // The wide bars stand at column 16 and every 8 columns after. These match the centres of
        // the layer-0 sign cells that do_layer draws below them.
        s += "\033[0;36m" + blanks(16) + "|" + repeat("       |", 7) + "\n";
        s += "\033[0;35m" + blanks(16) + "." + repeat("       .", 7) + "\n";
    }
    return s + "\n";
}

std::string prtrt_constr___kronal_signs__do_layer(int layer, int count, const TIME_PORTRAIT* p) {
    const bool narrow = narrow_layout();
    // Each layer's indent grows by 3 (narrow) or 4 (wide) per layer, half the cell pitch of 6 or
    // 8. This puts every sign between the two signs beneath it.
    std::string s = narrow ? blanks(3 * layer + 1) : blanks(4 * layer + 15);
    for (int k = 0; k < count; ++k) {
        if (k > 0) s += "   ";
        s += cell_text(sign_of(p, layer, k));
        if (!narrow) s += "  ";
    }
    return s + "\033[0m\n";
}

std::string prtrt_constr___kronal_signs__do_layer_2(int layer, int count, const TIME_PORTRAIT* p) {
    // For layer 3, d is 19, so a 4-sign first word gets 1 + 15 blanks. std::max keeps the blank
    // count from going negative.
    const int d = 4 * layer + 7;
    // the first word ends at column d + 2, the last one follows the row
    const std::string first = fit(w_emp2(word_of(p, layer, 0)), d);
    std::string s =
        blanks(1 + std::max(d - signs(first), 0)) + "\033[1;32m'\033[0;36m" + first + "\033[1;32m'\033[0;35m --- ";
    for (int k = 0; k < count; ++k) {
        if (k > 0) s += "     ";
        s += cell_text(sign_of(p, layer, k)) + "\033[0m";
    }
    s += "\033[0;35m --- \033[1;32m'\033[0;36m";
    // The word on the right end is that of the last cell, count - 1. It is fitted to what is left
    // of the line after the row.
    s = fitted_between(s, w_emp2(word_of(p, layer, count - 1)), "\033[1;32m'") + "\033[0;35m\n";
    // Under a single-cell row the marks are '=' instead of '-'.
    s += blanks(9) + blanks(d) + repeat(count == 1 ? "=       " : "-       ", count);
    return s + "\033[0m";
}

std::string prtrt_constr___kronal_signs__view_1__panel(const TIME_PORTRAIT* p) {
    std::string s;
    for (int j = 0; j < 8; ++j) {
        // h is the number of left-half cells. For layer 0 the upper words belong to cells 7 to 4
        // and the lower ones to 3 to 0. For layer 7, h is 0, so its one word goes above and
        // nothing goes below.
        const int n = 8 - j, h = n / 2;
        for (int k = n - 1, i = 0; k >= h; --k, ++i) s += upper_word_panel(j, i, w_emp(word_of(p, j, k)));
        s += joining_line(j, '-', h, '|', n - h);
        s += prtrt_constr___kronal_signs__do_layer(j, n, p);
        s += joining_line(j, '|', h, '-', n - h);
        for (int k = h - 1; k >= 0; --k) s += lower_word_panel(j, k, w_emp(word_of(p, j, k)));
        if (j == 7) s += blanks(21) + "  - \n";
        if (j >= 3 && j <= 6) s += "\n";
        if (j == 7) s += "\n\n";
    }
    return s;
}

std::string prtrt_constr___kronal_signs__view_1__page(const TIME_PORTRAIT* p) {
    // This is the column where the left word of each pair ends, for layers 0 to 2. Layers 3 to 6
    // use 4 * j + 10.
    static constexpr int PAIR_COLUMN[3] = {22, 25, 18};
    std::string s;
    for (int j = 0; j < 3; ++j) {
        const int n = 8 - j;
        s += page_words(p, j, n, PAIR_COLUMN[j], 0);
        s += prtrt_constr___kronal_signs__do_layer(j, n, p);
        s += j == 0 ? "\033[1;33m\n                -       -       -       -       -       -       -       -       \n"
                    : "\n\n";
    }
    for (int j = 3; j < 7; ++j) {
        const int n = 8 - j;
        s += page_words(p, j, n, 4 * j + 10, 1);
        s += prtrt_constr___kronal_signs__do_layer_2(j, n, p) + "\n\n";
    }
    s += placed_word(
             w_emp2(word_of(p, 7, 0)),
             [](const std::string& w) { return indent(42 - signs(w) / 2) + " \033[1;32m'\033[0;36m"; },
             "\033[1;32m'\033[0;35m") +
         "\n";
    s += blanks(43) + ".\n";
    s += blanks(43) + "|\n";
    // The top sign is always drawn in brackets, so a missing top sign reads "[-]" here rather than
    // "(-)".
    s += blanks(43) + sf("\033[1;36m[\033[1;31m%c\033[1;36m]\033[0;35m", sign_of(p, 7, 0)) + "\n\n";
    return s;
}

std::string prtrt_constr___kronal_signs__view_1(const TIME_PORTRAIT* p, int zero_sign) {
    std::string s = "\n";
    int len = 1;
    prtrt_constr___uni_header(&s, &len,
                              tr("потворы деям кроны временного имени", "signs for symbols in krone of time name"), 1);
    s += prtrt_constr___full_krone__header(p, zero_sign);
    s += narrow_layout() ? prtrt_constr___kronal_signs__view_1__panel(p) : prtrt_constr___kronal_signs__view_1__page(p);
    // len is set to the length of the whole text, header and pyramid included, before the footer
    // is added.
    len = static_cast<int>(s.size());
    prtrt_constr___uni_footer(&s, &len, 3);
    return s;
}

std::string prtrt_constr___vrem__note() {
    // The body is Russian in every language setting, between two red rules of 95 dashes.
    const std::string rule = "\033[0;31m" + std::string(95, '-') + "\033[0m\n";
    return rule +
           "\033[0;33m Примечание: имена в скобках - общие догадки; минуты и секунды рождения\n"
           " известны редко, потому и знаки кроны, что на них стоят, - лишь догадки.\033[0m\n" +
           rule;
}

}  // namespace mesk
