/*
 * Builds the text of a portrait's trine side in four views, each inside a header and footer that
 * switch between a narrow and a wide layout. plane_3_side picks the view by keyword and clamps the
 * last trine index to both the table size and the portrait's trine count. It then wraps the result
 * in a preheader and postfooter coloured by the configured trine set. The sorted variants and view
 * 4 first copy the trines into a vector ordered by final_intensity, at the same indexes, so the
 * view code reads the copy exactly as it reads the portrait's own array. Views 1 and 2 reseed the
 * random generator before picking names for their rows.
 */
#include "portraits/plane_3.h"

#include <algorithm>

#include "core/chance.h"
#include "core/dates.h"
#include "core/info_viewer.h"
#include "core/notices.h"
#include "portraits/plane_kit.h"

namespace mesk {

namespace {

// A name of a list picked at random: never its last one when it has two or more.
const std::string& picked(const word_list& names) {
    // Example: three names give n = 3, so the index is mesk_rand() % 2, that is 0 or 1. With one
    // name or none, the first slot is returned.
    const int n = names.count_to_empty();
    return names[static_cast<size_t>(n > 1 ? mesk_rand() % (n - 1) : 0)];
}

// Views 1 and 2 call this before their first pick, so the names they choose depend on the seed
// taken at that moment.
void reseed() { mesk_srand(seed_ymd_hms()); }

// Set flags 1, 2 and 3 have their own colour, and any other value falls to red. set_caption
// follows the same flags with the same fallback.
const char* set_colour(int set) {
    switch (set) {
        case 1:
            return "\033[1;34m";
        case 2:
            return "\033[0;35m";
        case 3:
            return "\033[0;34m";
        default:
            return "\033[0;31m";
    }
}

std::string set_caption(int set) {
    switch (set) {
        case 1:
            return tr("простой состав, 20 тринов", "  simple set, 20 trines  ");
        case 2:
            return tr("полный состав, 120 тринов", "  whole set, 120 trines  ");
        case 3:
            return tr("произвольный состав", "     manual set    ");
        default:
            return tr("состав не выбран", "  no set chosen  ");
    }
}

// The narrow rule is 47 signs: corner, blank, 43 dashes, blank, corner. The wide one is 87 signs,
// led by one more blank and with 82 dashes.
std::string set_rule(char corner) {
    return narrow_layout() ? std::string(1, corner) + " " + std::string(43, '-') + " " + corner
                           : std::string(" ") + corner + " " + std::string(82, '-') + " " + corner;
}

// ---- view 1 ------------------------------------------------------------------------

// The caption line of view 1: the lead, then row, keys, trine and quantity.
std::string view_1_captions(const std::string& lead) {
    return lead + " " + tr("ряд", "row") + "   " + tr("ключ", "keys") + "        " + tr("трин", "trine") + "    " +
           tr("число", "quantity");
}

// Drawn above and below the rows of view 1, each time after the same lead as the captions.
const char* const VIEW_1_RULE = "- - - - - - - - - - - - - - - - - - - - - - - -";

// ---- view 2 ------------------------------------------------------------------------

// What stands at place k (0..9) of a trine card's grid.
std::string grid_place(const TRINE& t, int k, int zi) {
    // A digit that is not in the trine's base sequence leaves its place blank.
    const char d = static_cast<char>('0' + k);
    if (t.base_sequence.str().find(d) == std::string::npos) return " ";
    // Only digit 0 goes through digit_label, so only place 0 can take the zero sign.
    return k == 0 ? digit_label(d, zi) : std::string(1, d);
}

// A key line of a trine card, which goes on its line after `front`; its
// name closes the line.
std::string card_key_line(const TRINE& t, int i, int zi, const std::string& front) {
    const TRINE_KEY_BLOCK& b = t.key_blocks[static_cast<size_t>(i)];
    // a key pair is two signs; a missing one shows as "-", never as a NUL byte
    const std::string pair = b.key_pair.str() + "--";
    const std::string head = zero_signed(b.order_text.str(), zi) + " :: " + key_pair_text(pair[0], pair[1]) + " '";
    // front is passed on so that the fitting can take account of the text already on the line in
    // front of the head.
    return fitted_between(head, b.chosen_words[0], "'", front);
}

// The widest name of a card row in the wide layout: the key lines stand in
// the column after it.
constexpr int CARD_NAME_CELLS = 19;

// Draws one trine card: a header with its number and final intensity, a grid of places 1..9 with
// place 0 above it, and three key lines in the order of key blocks 1, 0, 2. In the narrow layout
// the key lines come after the grid; in the wide one each grid row carries one of them.
std::string card(int number, const TRINE& t, const INN* inns, int zi) {
    const bool narrow = narrow_layout();
    std::string s =
        sf(narrow ? "\n\033[0;34m%3d.\033[0;35m \\\\ ----------------------  \033[0m|  %s \033[1;36m`%d\n"
                  : "\n\033[0;34m%3d.\033[0;35m \\\\ ------------------------  \033[0m|  %s \033[1;36m`%d\n",
           number, tr("число:", "amount"), t.final_intensity);
    s += std::string("\033[0;35m     ") + (narrow ? "'-----------------------'" : "'-------------------------'") + "\n";
    s += "\033[0;33m' " + grid_place(t, 0, zi) + " '... ... ...      ,,, \n";
    // Row r draws key block tail_key[r] after the lead tail_lead[r], so the middle row shows block
    // 0 in bold green between blocks 1 and 2.
    const char* const tail_lead[3] = {"\033[0;36m\\ ", "\033[1;32m * ", "\033[0;36m  \\ "};
    const int tail_key[3] = {1, 0, 2};
    for (int r = 0; r < 3; ++r) {
        // The row's label is sign r of the base sequence, and its name is picked from that digit's
        // inn through d - '0'. Each of the first three base signs must therefore be a digit
        // '0'..'9'.
        const char d = t.base_sequence[static_cast<size_t>(r)];
        const std::string label = digit_label(d, zi);
        // Row r shows places r+1, r+4 and r+7, so the rows read 1-4-7, 2-5-8 and 3-6-9, and each
        // column holds three consecutive digits.
        const std::string head = std::string("\033[0;33m") + (r == 0 ? "' ': " : "      : ") +
                                 grid_place(t, r + 1, zi) + " , " + grid_place(t, r + 4, zi) + " , " +
                                 grid_place(t, r + 7, zi) + " :    \033[0;32m(" + label + "|" + label + ")-";
        const std::string& picked_name = picked(inns[d - '0'].all_key_words);
        // the name ends the narrow row; in the wide one the key line follows it
        const std::string name = narrow ? fit_in_place(head, picked_name) : fit(picked_name, CARD_NAME_CELLS);
        s += head + name;
        if (!narrow) {
            // The padding is 20 minus the name's signs capped at 19, so it is never less than one
            // blank; a 12-sign name gets 8. front holds the whole line for the key line's fitting,
            // but only the part after head and name is added to s, because those are already
            // there.
            const std::string front = head + name + blanks(20 - std::min(signs(name), CARD_NAME_CELLS)) + tail_lead[r];
            s += front.substr(head.size() + name.size()) + card_key_line(t, tail_key[r], zi, front);
        }
        s += "\033[0m\n";
    }
    // The narrow card puts the three key lines under the grid, each indented one blank more than
    // the line before.
    if (narrow) {
        s += "\033[0;33m... ... ...      –––\n\n";
        s += "\033[0;36m     " + card_key_line(t, 1, zi, "     ") + "\n";
        s += "\033[1;32m      " + card_key_line(t, 0, zi, "      ") + "\n";
        s += "\033[0;36m       " + card_key_line(t, 2, zi, "       ") + "\n";
        s += "\033[0;35m     " + repeat("- ", 19) + "\033[0m\n\n\n";
    } else {
        s += "\033[0;33m... ... ...    –––\n";
        s += "\033[0;35m" + blanks(26) + repeat("- ", 17) + "\033[0m\n\n\n";
    }
    return s;
}

// ---- view 3 ------------------------------------------------------------------------

// The reverse of permutations 0, 1, 2 (zyx, yzx, zxy).
constexpr int REVERSE_OF[3] = {5, 3, 4};

// The head shows all six isomeric sequences, the first in plain colour and the other five joined
// by dashes. It then shows the subjective key, a line with the first sign of each sequence's first
// part, and the final intensity.
std::string view_3_head(int number, const TRINE& t, int zi) {
    const bool narrow = narrow_layout();
    auto digits = [&](int k) { return zero_signed(t.isomeric_sequences[static_cast<size_t>(k)][1].str(), zi); };
    std::string s;
    if (narrow)
        s = sf("\n\n\033[1;35m%3d.\033[0;35m  [", number);
    else
        s = sf("\n\n\033[1;35m  %3d.\033[0;35m %s  [", number, tr("трин", "trine"));
    s += "\033[0m" + digits(0) + "\033[0;34m]";
    for (int k = 1; k < 6; ++k) s += "-\033[0;32m" + digits(k) + "\033[0;34m";
    s += sf("\033[0;31m : –\033[0;34m %s '\033[0;33m%c\033[0;34m'", tr("явно", "instant"), t.subjective_key);
    std::string signs_line;
    for (int k = 0; k < 6; ++k) signs_line += sf(" '%c'", t.isomeric_sequences[static_cast<size_t>(k)][0][0]);
    if (narrow) {
        s += "\n\033[0;35m .-------- .    .   .   .   .   . ----------\n";
        s += "'          |    |   |   |   |   |\n";
        s += std::string("\033[0;34m    ") + tr("вещно", "stant") + "\033[0;33m" + signs_line + "\n\n";
        s += sf("\033[0;35m.%s' | %s `%d\n\n", std::string(32, '-').c_str(), tr("коль", "amount"), t.final_intensity);
    } else {
        s += sf("   |  %s `%d\n", tr("коль", "amount"), t.final_intensity);
        s += "\033[0;35m   .--------   .    .   .   .   .   ." + blanks(17) + "." + std::string(12, '-') + "'\n";
        s += "  '          |    |   |   |   |   |\n";
        s += std::string("\033[0;34m       ") + tr("вещно", "stant") + "\033[0;33m" + signs_line + "\n";
        s += "\033[0;35m      " + repeat("-  ", 17) + "\n\n";
    }
    return s;
}

// The names of a key, which go on after `front` (the text of their line in
// front of them): at most 42 signs a line, each name counted with the blank
// after it; a name longer than that stands on a line of its own.
std::string view_3_key_names(const word_list& names, int per_side, std::string_view front) {
    // Example: after names filling 36 signs, a 6-sign name needs 36 + 6 + 1 = 43 > 42 and starts a
    // new line. The first name of a line never wraps, because width is 0 there.
    constexpr int NAMES_WIDTH = 42;
    const bool narrow = narrow_layout();
    std::string s = narrow ? "  " : "";
    std::string line = std::string(front) + s;
    int width = 0;
    // j runs up to per_side inclusive, so up to per_side + 1 names are drawn, never past
    // PORTRAIT_WORDS. The first empty name ends the list.
    for (int j = 0; j <= per_side && j < PORTRAIT_WORDS; ++j) {
        const std::string& whole = names[static_cast<size_t>(j)];
        if (whole.empty()) break;
        if (width > 0 && width + signs(whole) + 1 > NAMES_WIDTH) {
            // Wide continuation lines start 33 blanks in; narrow ones start two blanks in.
            const std::string lead = narrow ? "  " : blanks(33);
            s += "\n" + lead;
            // line is reset at each wrap, so the fitting below sees only the new line's lead and
            // not the text of earlier lines.
            line = lead;
            width = 0;
        }
        // a name is cut only where the printer could not show it whole
        const std::string name = fit_in_place(line + "\033[0;36m", whole, " ");
        s += "\033[0;36m" + name + " ";
        line += "\033[0;36m" + name + " ";
        width += signs(name) + 1;
    }
    return s + "\n\n";
}

std::string view_3_trine(int number, const TRINE& t, int names, int zi) {
    const bool narrow = narrow_layout();
    std::string s = view_3_head(number, t, zi);
    // Each of the three key lines pairs isomeric sequence i with its reverse taken from
    // REVERSE_OF. It also shows the first sign of sequence i's first part, then lists the names of
    // key i.
    for (int i = 0; i < 3; ++i) {
        const std::string keys =
            (narrow ? "" : "    ") +
            sf("\033[0;34m: \033[0;32m%s\033[0;34m | \033[0;35m%s\033[0;34m -> (%s.\033[0;33m%c\033[0;34m|%s."
               "\033[1;36m%c\033[0;34m)\033[0;35m ->  ",
               zero_signed(t.isomeric_sequences[static_cast<size_t>(i)][1].str(), zi).c_str(),
               zero_signed(t.isomeric_sequences[static_cast<size_t>(REVERSE_OF[i])][1].str(), zi).c_str(),
               key_name_1().c_str(), t.subjective_key, key_name_2().c_str(),
               t.isomeric_sequences[static_cast<size_t>(i)][0][0]);
        s += keys;
        if (narrow) s += "\n";
        // the narrow names begin a line of their own, the wide ones follow the keys
        s += view_3_key_names(t.key_words[static_cast<size_t>(i)], names, narrow ? "" : keys);
    }
    s += narrow ? "\033[0;34m' ' ' ' ' ' ' ' ' ' '  ------------------------'\n\n"
                : "\033[0;34m      ' ' ' ' ' ' ' ' ' ' ' ' '  --------------------- --------------------------'\n\n";
    return s;
}

// ---- view 4 ------------------------------------------------------------------------

// n copies of the text, seven blanks before the first, the red separator sign
// before each further one.
std::string triqualts_view_4__append_4_separators(int n, std::string_view text, char separator) {
    std::string s = "       ";
    for (int k = 0; k < n; ++k) {
        if (k > 0) s += std::string("\033[0;31m") + separator;
        s += text;
    }
    return s;
}

// Draws `names` rows with one cell per trine, s0..s0+n-1, each cell holding name r of key `key`
// set in 24 signs. Cells after the first are led by a red bar and then the colour again, because
// the terminal keeps the bar's red until another colour is set.
std::string view_4_names(const TRINE* t, int n, int s0, int key, int names, const char* colour) {
    std::string s;
    for (int r = 0; r < names; ++r) {
        for (int k = 0; k < n; ++k) {
            s += k == 0 ? std::string("       ") : std::string("\033[0;31m|") + colour;
            std::string cell;
            print_x_signs_from_mbyte_s(&cell, 24,
                                       triqualts_view_4__prepare_single_word(
                                           t[s0 + k].key_words[static_cast<size_t>(key)][static_cast<size_t>(r)]));
            s += cell;
        }
        s += "\n";
    }
    return s;
}

// Draws one row of n trine columns starting at s0. It shows the base sequence, a rule, and three
// key lines with objective keys 0, 1 and 2, the first in bold. Then come the name rows of keys 0,
// 1 and 2, with rules between them.
std::string triqualts_view_4__append_one_line(const TRINE* t, int n, int s0, int names, int zi) {
    // every line of the row starts its first cell with seven blanks
    std::string s = "\n       ";
    for (int k = 0; k < n; ++k) {
        const TRINE& c = t[s0 + k];
        if (k > 0) s += " ";
        s += "\033[0;31m       '\033[1;32m" + digit_label(c.base_sequence[0], zi) + "\033[0;34m--\033[1;32m" +
             digit_label(c.base_sequence[1], zi) + "\033[0;34m--\033[1;32m" + digit_label(c.base_sequence[2], zi) +
             "\033[0;31m'        ";
    }
    s += "\n" + triqualts_view_4__append_4_separators(n, "\033[0;31m    ---------------     ", '+') + "\n";
    const std::string k1 = key_name_1(), k2 = key_name_2();
    s += "       ";
    for (int k = 0; k < n; ++k) {
        const TRINE& c = t[s0 + k];
        if (k > 0) s += " ";
        s += sf("\033[1;36m     .\033[0;35m|\033[0;32m %s.%c|%s.%c \033[0;35m|\033[1;36m.      \033[0;31m", k1.c_str(),
                c.subjective_key, k2.c_str(), c.objective_keys[0]);
    }
    s += "\n";
    for (int i = 1; i < 3; ++i) {
        s += "       ";
        for (int k = 0; k < n; ++k) {
            const TRINE& c = t[s0 + k];
            if (k > 0) s += " ";
            s += sf("\033[0;31m     .|\033[0;36m %s.%c|%s.%c \033[0;31m|.      ", k1.c_str(), c.subjective_key,
                    k2.c_str(), c.objective_keys[i]);
        }
        s += "\n";
    }
    s += triqualts_view_4__append_4_separators(n, "\033[0;31m        '''''''         ", '.') + "\n";
    s += triqualts_view_4__append_4_separators(n, "\033[0;31m                        ", '|') + "\n";
    s += "\033[0;32m" + view_4_names(t, n, s0, 0, names, "\033[0;32m");
    s += triqualts_view_4__append_4_separators(n, "\033[0;31m -                    - ", '|') + "\n";
    s += "\033[0;36m" + view_4_names(t, n, s0, 1, names, "\033[0;36m");
    s += triqualts_view_4__append_4_separators(n, "\033[0;31m -                    - ", '|') + "\n";
    s += "\033[0;36m" + view_4_names(t, n, s0, 2, names, "\033[0;36m");
    s += triqualts_view_4__append_4_separators(n, "\033[0;31m         ~ ~ ~          ", '\'') + "\n";
    return s;
}

// The narrow box spreads group, quantity and amount over two lines. The wide box puts them on one
// line, in the order quantity, amount, group.
std::string view_4_group_box(int group, int quantity, int amount) {
    if (narrow_layout())
        return sf(
            "\033[0;31m . ------------------------------------------- .\n\033[0;31m    \033[0m|\033[0;34m %s "
            "\033[0;35m%2d.\033[0;31m  *_*_*  \033[0m| \033[0;32m%s\033[0;31m : \033[1;36m`\033[0;34m%2d\n\033[0m"
            "                        |\033[0;34m %s\033[0;31m : \033[0;32m%-2d\n\033[0;32m ' "
            "------------------------------------------- .\n",
            tr("набор", "group"), group, tr("трины по числу", "trines with quantity"), quantity,
            tr("количество", "amount"), amount);
    return sf(
        "\033[0;31m . -------------------------------------- .                                                     "
        "\n\033[0;31m     *_*_*  \033[0;32m%s\033[0;31m : \033[1;36m`\033[0;34m%2d          \033[0m|\033[0;34m "
        "%s\033[0;31m : \033[0;32m%-2d       \033[0m|\033[0;34m %s\033[0;31m : \033[0;35m%d. \n\033[0;32m ' "
        "---------------------------------------------------------------------------------- .\n",
        tr("трины по числу", "trines with quantity"), quantity, tr("количество", "amount"), amount,
        tr("набор", "group"), group);
}

std::string sorted_subheader() {
    return constr___trines__subheader(tr("упорядоченные по росту числа", " sorted by intensity growth "), 0);
}

}  // namespace

// ---- frames ------------------------------------------------------------------------------

std::string prtrt_constr___trines__preheader(const MESK_CONFIG* c) {
    // The colour is repeated before each of the three lines, so each line sets its own colour.
    const std::string colour = set_colour(c->portrait_trines_set__flag);
    return colour + set_rule('.') + "\n" + colour + centred(set_caption(c->portrait_trines_set__flag)) + "\n" + colour +
           set_rule('\'') + "\n";
}

std::string prtrt_constr___trines__postfooter(const MESK_CONFIG* c) {
    return set_colour(c->portrait_trines_set__flag) + set_rule('\'') + "\n\n\n\n";
}

std::string constr___trines__header(std::string_view title, int n) {
    std::string s;
    if (narrow_layout())
        s = "\033[0;32m. - - - " + std::string(31, '\'') + " - - - .\n\033[0;36m" + centred(title) + "\n\033[0;32m" +
            mesk_info__constr_header_underscore("—", 51, title) + "\n";
    else
        s = "\033[0;32m .- - - " + std::string(72, '\'') + " - - -.\n\033[0;36m" + centred(title) + "\n\033[0;34m" +
            mesk_info__constr_header_underscore("—", 89, title) + "\n";
    // A negative n is taken as 0 extra newlines.
    return s + std::string(static_cast<size_t>(std::max(n, 0)), '\n');
}

std::string constr___trines__footer(int n) {
    std::string s = narrow_layout() ? "\033[0;32m' - - - " + std::string(31, '.') + " - - - '\n"
                                    : "\033[0;32m '- - - " + std::string(72, '.') + " - - -'\n";
    return s + std::string(static_cast<size_t>(std::max(n, 0)), '\n');
}

std::string constr___trines__subheader(std::string_view title, int n) {
    return "\033[0;33m" + centred(title) + "\n" + std::string(static_cast<size_t>(std::max(n, 0)), '\n');
}

// ---- the views -----------------------------------------------------------------------------

std::string prtrt_constr___trine__SOME_qualts_view_1(int first, int last, const TRINE* t, int zi) {
    reseed();
    const std::string lead = narrow_layout() ? "" : blanks(19);
    std::string s = constr___trines__header(tr("троичные ины, обзор 1-ый", "trinary inns, 1st view"), 1);
    s += "\033[0;35m" + view_1_captions(lead) + "  \n\033[0m" + lead + VIEW_1_RULE + "\n";
    const std::string k1 = key_name_1(), k2 = key_name_2();
    for (int i = first; i <= last; ++i) {
        const TRINE& x = t[i];
        // Each row shows the number i+1, the subjective key and the first sign of the first
        // isomeric sequence. It then shows the three base signs through digit_label and the final
        // intensity, followed by a name picked from key 0 and fitted before the closing quote.
        const std::string head =
            sf("%s\033[0;35m%3d\033[0m. \033[0;34m(\033[0;36m%s.\033[0;33m%c\033[0;36m|%s.\033[1;36m%c\033[0;34m) "
               "\033[0;31m:|\033[1;32m %s\033[0;36m--\033[1;32m%s\033[0;36m--\033[1;32m%s \033[0;31m|\033[1;36m`"
               "\033[0;34m%-2d\033[0;31m - \033[0m'",
               lead.c_str(), i + 1, k1.c_str(), x.subjective_key, k2.c_str(), x.isomeric_sequences[0][0][0],
               digit_label(x.base_sequence[0], zi).c_str(), digit_label(x.base_sequence[1], zi).c_str(),
               digit_label(x.base_sequence[2], zi).c_str(), x.final_intensity);
        s += fitted_between(head + "\033[0;36m", picked(x.key_words[0]), "\033[0m'\n");
    }
    s += lead + VIEW_1_RULE + "\n\033[0;35m" + view_1_captions(lead) + "\n\n";
    return s + constr___trines__footer(0);
}

std::string prtrt_constr___trine__SOME_qualts_view_2(int first, int last, const TRINE* t, const INN* inns, int zi) {
    reseed();
    std::string s = constr___trines__header(tr("троичные ины, обзор 2-ой", "trinary inns, 2nd view"), 1);
    for (int i = first; i <= last; ++i) s += card(i + 1, t[i], inns, zi);
    return s + constr___trines__footer(0);
}

// The inns are not read by view 3; its names come from each trine's own key words.
std::string prtrt_constr___trine__SOME_qualts_view_3(int first, int last, const TRINE* t, const INN*, int names,
                                                     int zi) {
    std::string s = constr___trines__header(tr("троичные ины, обзор 3-ий", "trinary inns, 3rd view"), 0);
    for (int i = first; i <= last; ++i) s += view_3_trine(i + 1, t[i], names, zi);
    return s + "\n" + constr___trines__footer(0);
}

std::string prtrt_constr___trine__ALL_qualts_view_1s(int first, int last, const TRINE* t, int zi) {
    // The sorted copy keeps the trines at the same first..last indexes, so the plain view runs
    // over copy.data() with unchanged bounds.
    const std::vector<TRINE> copy = sorted_trines_copy(t, first, last);
    return sorted_subheader() + prtrt_constr___trine__SOME_qualts_view_1(first, last, copy.data(), zi);
}

std::string prtrt_constr___trine__ALL_qualts_view_2s(int first, int last, const TRINE* t, const INN* inns, int zi) {
    const std::vector<TRINE> copy = sorted_trines_copy(t, first, last);
    return sorted_subheader() + prtrt_constr___trine__SOME_qualts_view_2(first, last, copy.data(), inns, zi);
}

std::string prtrt_constr___trine__ALL_qualts_view_3s(int first, int last, const TRINE* t, const INN* inns, int names,
                                                     int zi) {
    const std::vector<TRINE> copy = sorted_trines_copy(t, first, last);
    return sorted_subheader() + prtrt_constr___trine__SOME_qualts_view_3(first, last, copy.data(), inns, names, zi);
}

std::string prtrt_constr___trine__ALL_qualts_view_4(int first, int last, const TRINE* t, int names, int zi) {
    const std::vector<TRINE> copy = sorted_trines_copy(t, first, last);
    // View 4 always works on the sorted copy, since its grouping needs equal intensities to sit
    // next to each other.
    std::string s = constr___trines__header(tr("троичные ины, обзор 4-ый", "trinary inns, 4th view"), 1) + "\n";
    const int per_row = narrow_layout() ? 1 : 3;
    // at never starts below 0, so the copy's index stays in range at the low end.
    int at = std::max(first, 0);
    // Each run of equal final intensity in the sorted copy becomes one group. Example in the wide
    // layout: intensities 2,2,3,3,3,3 give group 1 (quantity 2, amount 2) in one row of two, and
    // group 2 (quantity 3, amount 4) in a row of three and a row of one.
    for (int group = 1; at <= last; ++group) {
        const int quantity = copy[static_cast<size_t>(at)].final_intensity;
        int m = 0;
        while (at + m <= last && copy[static_cast<size_t>(at + m)].final_intensity == quantity) ++m;
        s += view_4_group_box(group, quantity, m);
        for (int done = 0; done < m; done += per_row) {
            const int n = std::min(per_row, m - done);
            s += triqualts_view_4__append_one_line(copy.data(), n, at + done, names, zi);
            s += narrow_layout() ? "\033[0;34m ' - _ - _ - _ - _ - _ - _ - _ - _ - _ - _ - _ '\n"
                                 // 20 pairs: the rule is as wide as the rest of the wide layout
                                 : "\033[0;34m ' " + repeat("- _ ", 20) + "-  '\n";
        }
        s += narrow_layout() ? "\033[0;32m ' " + std::string(43, '_') + " '\n\033[0;31m            " +
                                   std::string(27, '-') + "         \n\033[0m\n\n\n"
                             : "\033[0;32m ' " + std::string(82, '_') + " '\n\033[0;31m            " +
                                   std::string(66, '-') + "         \n\033[0m\n\n\n";
        // m is at least 1, because copy[at] matches its own quantity, so every pass moves past at
        // least one trine and the next group starts at a new intensity.
        at += m;
    }
    return s + constr___trines__footer(0);
}

// Centres a name in 22 cells between one blank on each side, so every result is 24 signs; a 5-sign
// name gets 8 blanks before it and 9 after. Even names of 6 or fewer signs sit one cell left of
// centre, and a 21-sign name is followed by one blank. An empty name, or one of more than 21
// signs, gives blanks only.
std::string triqualts_view_4__prepare_single_word(std::string_view name) {
    const int b = signs(name);
    std::string s = " ";
    if (b == 0) {
        s += blanks(22);
    } else if (b <= 20) {
        const int h = (22 - b) / 2;
        if (b % 2 == 0 && b <= 6)
            s += blanks(h - 1) + std::string(name) + blanks(h + 1);
        else if (b % 2 == 0)
            s += blanks(h) + std::string(name) + blanks(h);
        else
            s += blanks(h) + std::string(name) + blanks(h + 1);
    } else if (b == 21) {
        s += std::string(name) + " ";
    } else {
        s += blanks(22);
    }
    return s + " ";
}

// Returns the indexes first..last ordered by rising final intensity, and an empty list when last <
// first. Example: intensities 5, 1, 5, 3 at indexes 0..3 put index 1 (intensity 1) in front,
// giving 1, 0, 2, 3. The stable sort of the rest by 5, 5, 3 then gives 1, 3, 0, 2.
std::vector<int> create_ordered_triq_nums_table(const TRINE* t, int first, int last) {
    std::vector<int> order;
    for (int i = first; i <= last; ++i) order.push_back(i);
    if (order.empty()) return order;
    // Only intensities below 999 can be the smallest, and the strict < keeps the first of equal
    // ones. If none is below 999, found stays false, the swap does nothing and the whole list is
    // sorted.
    int smallest = 999;
    size_t at = 0;
    bool found = false;
    for (size_t k = 0; k < order.size(); ++k) {
        if (t[order[k]].final_intensity < smallest) {
            smallest = t[order[k]].final_intensity;
            at = k;
            found = true;
        }
    }
    std::swap(order[0], order[at]);
    // With the smallest quantity in front, the neighbour swaps are a stable sort of the rest.
    std::stable_sort(order.begin() + (found ? 1 : 0), order.end(),
                     [&](int a, int b) { return t[a].final_intensity < t[b].final_intensity; });
    return order;
}

// The copy holds PORTRAIT_TRINES + 1 default trines. The ordered ones go at indexes first.., the
// same indexes the views then walk, so a range must fit within that size.
std::vector<TRINE> sorted_trines_copy(const TRINE* t, int first, int last) {
    std::vector<TRINE> copy(PORTRAIT_TRINES + 1);
    const std::vector<int> order = create_ordered_triq_nums_table(t, first, last);
    for (size_t k = 0; k < order.size(); ++k) copy[static_cast<size_t>(first) + k] = t[order[k]];
    return copy;
}

std::string plane_3_side(std::string_view keyword, const TIME_PORTRAIT* p, const MESK_CONFIG* c, int last) {
    const TRINE* t = p->trines.data();
    const INN* inns = p->inns.data();
    const int zi = c->zi_flag;
    const int names = c->portrait__names_num_for_sides;
    // A portrait with no trines gives last = -1, and every view then draws only its frames.
    last = std::min({last, PORTRAIT_TRINES - 1, p->trines_count - 1});
    std::string view;
    // An unknown keyword leaves view empty, so only the set's preheader and postfooter are
    // returned.
    if (keyword == "tr-1")
        view = prtrt_constr___trine__SOME_qualts_view_1(0, last, t, zi);
    else if (keyword == "tr-1s")
        view = prtrt_constr___trine__ALL_qualts_view_1s(0, last, t, zi);
    else if (keyword == "tr-2")
        view = prtrt_constr___trine__SOME_qualts_view_2(0, last, t, inns, zi);
    else if (keyword == "tr-2s")
        view = prtrt_constr___trine__ALL_qualts_view_2s(0, last, t, inns, zi);
    else if (keyword == "tr-3")
        view = prtrt_constr___trine__SOME_qualts_view_3(0, last, t, inns, names, zi);
    else if (keyword == "tr-3s")
        view = prtrt_constr___trine__ALL_qualts_view_3s(0, last, t, inns, names, zi);
    else if (keyword == "tr-4")
        view = prtrt_constr___trine__ALL_qualts_view_4(0, last, t, names, zi);
    return prtrt_constr___trines__preheader(c) + view + prtrt_constr___trines__postfooter(c);
}

}  // namespace mesk
