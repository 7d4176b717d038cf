/*
 * Builds each of plane 5's six sides of a time portrait as one ANSI-coloured string, chosen by
 * keyword in plane_5_side at the end. The full symbolisation side joins these parts in order: a
 * framed header, a drawing, the head (the time-mark and name digits), the body (the digit triangle
 * with each row's sum and sign), the krone panel or page, and the two names blocks, then closes
 * with a footer. The other sides give the note, the word clouds, and the chains of row words laid
 * out horizontally or vertically. All of them read the portrait's vremen data (row_signs, krona,
 * row_words and the word lists). Narrow or wide drawing is chosen by narrow_layout() or by scm(c)
 * == 1.
 */
#include "portraits/plane_5.h"

#include <algorithm>

#include "core/info_viewer.h"
#include "core/notices.h"
#include "portraits/plane_kit.h"
#include "symbols/reduction.h"

namespace mesk {

namespace {

// The narrow rule is 47 columns (corner, blank, 43 dashes, blank, corner); the wide one is 87
// columns with a leading blank. The corner is '.' in headers and '\'' in footers.
std::string narrow_rule(char corner) { return std::string(1, corner) + " " + std::string(43, '-') + " " + corner; }
std::string wide_rule(char corner) { return std::string(" ") + corner + " " + std::string(82, '-') + " " + corner; }

// The name digits as text; every triangle and sign below is derived from this string.
std::string digits_of(const TIME_PORTRAIT* p) { return p->cndrc_name.digits.str(); }

// Time-mark units given with a number above 0.
int units_above_zero(const TIME_PORTRAIT* p) {
    int n = 0;
    for (int k = 0; k < 8; ++k) n += p->vrem.unit_ints[static_cast<size_t>(k)] > 0;
    return n;
}

// A digit of a triangle row: the zero sign in blue for "0" when the switch is on.
std::string row_digit(char d, int zero_sign, const char* colour) {
    // The zero sign and a digit both take two columns with the trailing blank, so zeros don't
    // shift the triangle.
    if (d == '0' && zero_sign) return std::string("\033[0;34m") + ZERO_SIGN + " ";
    return std::string(colour) + d + " ";
}

std::string row_sign_text(const VREMEN& v) { return v.row_signs; }

// The line width of the layout that word clouds, chains and the note are
// laid out by: the layout's text width, never more than the wide frame's 89
// columns (the portrait printer has no more room in screen mode 3).
int line_width(const MESK_CONFIG* c) { return std::min(lay(c).text_width, scm(c) == 1 ? 51 : 89); }

// A names block at its lead: the title, its rule and the key entry
// "(я.5|в.3)-'word'" of the word.
std::string names_block(int lead, const char* title, char s, int o, const std::string& word) {
    // Every line of the block starts with this lead and a magenta backtick, so the title, the rule
    // and the key entry line up.
    const std::string in = blanks(lead) + "\033[0;35m` ";
    const std::string front =
        in + "\033[0;32m" + sf("(%s.%c|%s.%d)-'", key_name_1().c_str(), s, key_name_2().c_str(), o);
    return in + "\033[0;36m" + title + "\n" + in + "\033[0;34m—————————\n" + fitted_between(front, word, "'") +
           "\033[0m\n";
}

std::string time_names(const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    const std::string digits = digits_of(p);
    const VREMEN& v = p->vremen;
    // The "я" key is the first row sign when there is one. Only an empty sign row falls back to
    // the subjective sign of the digits. For 15051990 that first sign is '3'.
    const char first_sign = v.row_signs.empty() ? static_cast<char>('0' + subj_sign_of_str(digits)) : v.row_signs[0];
    const bool narrow = scm(c) == 1;
    std::string s = "\n";
    // Narrow mode places both blocks at column 13. Wide mode places the time-name block at 44 and
    // the krone block at 9.
    const int lead_1 = narrow ? 13 : 44, lead_2 = narrow ? 13 : 9;
    s += names_block(lead_1, tr(c, "имя времени", "name of time-name"), first_sign, obj_sign_of_str(digits),
                     v.name_pick_word);
    s += "\n";
    s += names_block(lead_2, tr(c, "имя кроны времени", "name of krone of time-name"),
                     static_cast<char>('0' + subj_sign_of_krone(digits)), obj_sign_of_krone(digits), v.krone_pick_word);
    return s + "\n";
}

// The two triangles of the krone side by side: the decimal text of the krone
// sum on the left, the row signs on the right.
std::string krone_triangles(const VREMEN& v, int zero_sign, int left_width, const char* gap_mark) {
    // With a krone sum of 168, the left triangle has the rows "168", "75" and "3". The right
    // triangle of row signs "3546813" has 7 rows, so it runs on below the left one.
    const std::string sum = std::to_string(sum_of_krone(v.krona[0]));
    const std::vector<std::string> left = digit_triangle(sum);
    const std::vector<std::string> right = digit_triangle(row_sign_text(v));
    std::string s;
    const size_t rows = std::max(left.size(), right.size());
    for (size_t r = 0; r < rows; ++r) {
        std::string l;
        if (r < left.size()) {
            l = blanks(static_cast<int>(r));
            // The last row of each triangle is a single digit, shown in braces as the triangle's
            // result.
            if (r + 1 == left.size())
                l += sf("\033[0;31m{ %c }", left[r][0]);
            else
                for (char d : left[r]) l += row_digit(d, zero_sign, "\033[1;36m");
        } else if (r == left.size()) {
            // The row just below the left triangle closes it with " ---". Every later row shows
            // only the gap mark, so the right triangle keeps its column.
            l = " ---";
        } else {
            l = gap_mark;
        }
        // The left part is padded to left_width signs so the right triangle starts in one column
        // on every row. In the panel, "  { 3 }" is 7 signs and gets 7 blanks to reach 14.
        s += l + blanks(left_width - signs(l));
        if (r < right.size()) {
            s += blanks(static_cast<int>(r));
            if (r + 1 == right.size())
                s += sf("\033[1;32m{ %c }", right[r][0]);
            else
                for (char d : right[r]) s += row_digit(d, zero_sign, "\033[1;36m");
        }
        s += "\033[0m\n";
    }
    return s;
}

// Draws the krone's top: the sum as "(168)", then the chain of row signs each closed by a quote
// (3'5'4'…), and the sum and sign text again in quotes. The wide form adds a dashed trail after
// the first mark.
std::string krone_head(const VREMEN& v, bool wide) {
    const int sum = sum_of_krone(v.krona[0]);
    std::string chain;
    for (char c : v.row_signs) chain += std::string("\033[0;32m") + c + "\033[0;35m'";
    std::string s = "\033[0;35m'-.-'" + std::string(wide ? "  - - - - - - - - - - - - - -" : "") + "\n";
    s += "  ;\n";
    s += sf("\033[0;33m(%3d) ", sum) + chain + "\n";
    s += "\033[0;35m  |      |\n";
    s += sf("\033[0;33m \"%3d\"  \"%s\"\n", sum, v.row_signs.c_str());
    s += "\033[0;35m  |      |\033[0m\n";
    return s;
}

// A krone word in quotes, centred within the width of the triangles.
std::string krone_word_narrow(const std::string& whole, int width) {
    // Centring is computed from the visible word plus its two quotes. With width 36 and "явь" (3
    // signs), (36 - 3 - 2) / 2 = 15 blanks lead the word.
    return placed_word(
               whole, [&](const std::string& w) { return blanks((width - signs(w) - 2) / 2) + "\033[0;35m'"; },
               "'\033[0;31m---") +
           "\n";
}

// The row signs are joined by red arrows, as "   | 3 -> 5 -> 4 … 3  |". With no row signs the line
// is just "   |  |".
std::string chains_line(const VREMEN& v) {
    std::string s = "   | ";
    for (size_t i = 0; i < v.row_signs.size(); ++i) {
        if (i > 0) s += "\033[0;31m-> ";
        s += sf("\033[1;36m%c ", v.row_signs[i]);
    }
    return s + "\033[0m |\n";
}

// Position 4 (the fourth row of words) is always magenta. Otherwise the first word of a row is
// plain green and the rest are bright green.
const char* row_word_colour(int position, bool first) {
    if (position == 4) return "\033[0;35m";
    return first ? "\033[0;32m" : "\033[1;32m";
}

}  // namespace

// Each row is one digit shorter than the one above, so n digits give n rows and an empty text
// gives none. For example, 15051990 becomes 6556199, pair by pair through sinduct_pair.
std::vector<std::string> digit_triangle(std::string_view digits) {
    std::vector<std::string> rows;
    std::string row(digits);
    while (!row.empty()) {
        rows.push_back(row);
        std::string next;
        for (size_t i = 0; i + 1 < row.size(); ++i)
            next += static_cast<char>('0' + sinduct_pair(row[i] - '0', row[i + 1] - '0'));
        row = next;
    }
    return rows;
}

// ---- frames -------------------------------------------------------------------------------------

std::string constr___vremen__header(std::string_view title, int blank_lines) {
    // Three lines: an underscore line, the title line, each sized from frame_columns(), and a
    // dotted rule. A negative blank_lines count adds no blank lines.
    const int w = frame_columns();
    return "\033[0;36m" + mesk_info__constr_header_underscore("_", w, title) + "\n\033[0;36m" +
           mesk_info__constr_text_name(w, title) + "\n\033[0;35m" +
           (narrow_layout() ? narrow_rule('.') : wide_rule('.')) + "\033[0m\n" +
           std::string(static_cast<size_t>(std::max(blank_lines, 0)), '\n');
}

// The closing rule uses quote corners so it pairs with the header's dotted rule. Blank lines are
// clamped at zero as in the header.
std::string constr___vremen__footer(int blank_lines) {
    return "\033[0;35m" + (narrow_layout() ? narrow_rule('\'') : wide_rule('\'')) + "\033[0m\n" +
           std::string(static_cast<size_t>(std::max(blank_lines, 0)), '\n');
}

// The title is centred by centred(), then as many blank lines as asked for, none when negative.
std::string constr___vremen__subheader(std::string_view title, int blank_lines) {
    return "\033[0;33m" + centred(title) + "\033[0m\n" +
           std::string(static_cast<size_t>(std::max(blank_lines, 0)), '\n');
}

// A fixed drawing in two sizes, one for each layout.
std::string print_constr___vremen__risunok() {
    if (narrow_layout())
        return "\033[0;33m"
               "      *            \\   |   /           .\n"
               "           .      --  ( o )  --     *\n"
               "   .              /    |    \\            *\n"
               "\033[0m\n";
    return "\033[0;33m"
           "          *          .            \\    |    /          .           *\n"
           "     .          *               --   (  o  )   --             .          *\n"
           "           .            *          /    |    \\        *            .\n"
           "\033[0m\n";
}

// Draws the head: the time-mark text, arrows down to the name digits in quotes with zeros as the
// zero sign, then a dashed line under them and the start of the triangle.
std::string prtrt_constr___vremen__shapka(const TIME_PORTRAIT* p, int zero_sign) {
    const std::string digits = digits_of(p);
    const int len = static_cast<int>(digits.size());
    const int units = units_above_zero(p);
    // With zero_sign on, the zeros of the quoted digits show as the zero sign, as in the triangle
    // rows.
    const std::string shown = zero_signed(digits, zero_sign);
    std::string s;
    // Narrow mode indents the arrows by 2 + units (5 for a full date) and centres the quoted
    // digits by len / 2 - 1 blanks. Wide mode indents the arrows by 2 * units and adds a line for
    // the first instantiation.
    if (narrow_layout()) {
        s += "\033[0;33m" + p->cndrc_name.text.str() + "\033[0;35m --- : \033[0;36m" +
             tr("времь, по годоводу", "calendarial time-mark") + "\n";
        s += "\033[0;35m" + blanks(2 + units) + "\\  |  /\n";
        s += blanks(2 + units) + " \\ | /\n";
        s += blanks(len / 2 - 1) + "\033[0;33m\"" + shown + "\"\033[0;35m --- : \033[0;36m" +
             tr("времень новорождённого", "time-name of newborn") + "\n";
        s += "\033[0;35m " + std::string(static_cast<size_t>(len), '-') + "\n";
        s += "\033[0;34m   /\\\033[0;35m   .-- : \033[0;36m" +
             std::string(tr("начало вещного облекания", "start of stantial sym-tion")) + "\n";
        s += "\033[0;34m  /  \\\033[0;35m    |\n";
        s += "\033[0;34m /    \\\033[0;35m   |\033[0m\n";
    } else {
        s += "\033[0;33m" + p->cndrc_name.text.str() + "\033[0;35m   --- : \033[0;36m" +
             tr("времь, порядок появления по годоводу", "calendarial time-mark of birth moment") + "\n";
        s += "\033[0;35m" + blanks(2 * units) + "\\  |  /\n";
        s += blanks(2 * units) + " \\ | /\n";
        s += "\033[0;33m\"" + shown + "\"       \033[0;35m--- : \033[0;36m" +
             tr("времень новорождённого", "time-name of newborn") + "\n";
        s += "\033[0;35m---" + std::string(static_cast<size_t>(len), '-') + "---\n";
        s += "\033[0;34m   /\\\033[0;35m   .-- : \033[0;36m" +
             std::string(tr("начало вещного облекания времени", "start of stantial symbolisation of time-name")) + "\n";
        s += "\033[0;34m  /  \\\033[0;35m   /\n";
        s += "\033[0;34m /    \\\033[0;35m" + blanks(units) + ".--- : \033[0;36m" +
             tr("потвор первой яви времени", "first instantiation of time-name") + "\033[0m\n";
    }
    return s;
}

// Draws the triangle rows except the last. Each row is followed by its digit sum and its sign, and
// in wide mode by the row's first word; the last, single digit closes with "—x".
std::string prtrt_constr___vremen__telo(const VREMEN& v, int zero_sign) {
    const bool narrow = narrow_layout();
    const std::string in = blanks(narrow ? 1 : 4);
    const int len = v.len;
    std::string s;
    // A one-digit name has no rows above the last, so both dashed rules are left out.
    if (len >= 2)
        s += in + "\033[0;35m" + repeat("- ", len) + (narrow ? "             ---\n" : "                     ---\n");
    // For each row i this reads row_signs[i] and, in wide mode, row_words[i], so these must hold
    // at least len - 1 entries.
    for (int i = 0; i + 1 < len; ++i) {
        const std::string& row = v.krona[static_cast<size_t>(i)];
        std::string line = in + blanks(i);
        for (char d : row) line += row_digit(d, zero_sign, "\033[0;32m");
        const int sum = sum_sfrs_of_str(row);
        // The first row's sign is yellow and the last sign before the closing digit is bright
        // blue. When len is 2 both rules meet at i == 0, and yellow is the one that applies.
        const char* sign_colour = i == 0 ? "\033[0;33m" : i + 2 == len ? "\033[1;34m" : "\033[0;32m";
        line += narrow ? "\033[0;35m --> " : "\033[0;35m  -->  ";
        // A one-digit sum gets an extra blank so the "(…)" column stays aligned. For example "-->
        // (3)" lines up under "--> (30)".
        if (sum <= 9) line += " ";
        line += sf(narrow ? "(%d) —> '%s%c\033[0;35m'" : "(%d)    —>    '%s%c\033[0;35m'", sum, sign_colour,
                   v.row_signs[static_cast<size_t>(i)]);
        // the row's word closes the wide line
        if (!narrow) {
            // The row's first word is fitted onto the line between the quote marks, so a long word
            // doesn't carry the line past the layout width.
            line = fitted_between(line + "  : '\033[0;36m", v.row_words[static_cast<size_t>(i)][0], "\033[0;35m' ");
        }
        s += line + "\033[0m\n";
    }
    // The closing rule stands at in + (len - 1 + 3) blanks plus the fixed gap. For 8 narrow digits
    // that is 1 + 10 + 14 = 25 columns before "---".
    if (len >= 2)
        s += in + blanks(len - 1 + 3) +
             (narrow ? "\033[0;35m              ---\n" : "\033[0;35m                      ---\n");
    if (len >= 1) {
        // The last row holds one digit. An empty last row is shown as '0'.
        const char last =
            v.krona[static_cast<size_t>(len - 1)].empty() ? '0' : v.krona[static_cast<size_t>(len - 1)][0];
        s += in + blanks(len - 1);
        if (narrow)
            s += sf("\033[1;32m%c  \033[0;35m--> (\033[1;32m%c\033[0;35m)", last, last) + " —x \033[0m\n";
        else
            s += sf("\033[1;32m%c   \033[0;35m-->   (\033[1;32m%c\033[0;35m)", last, last) + "    —x    " +
                 "  '--- : " + tr("вещный потвор времени", "symbol of time-name stance") + "\033[0m\n";
    }
    return s;
}

// The narrow krone view: the head, the triangles split at column 14, and the subjective and
// objective krone words each centred in 36 columns under their captions.
std::string prtrt_constr___vremen__vremia_panel(const VREMEN& v, int zero_sign) {
    std::string s = krone_head(v, false);
    s += krone_triangles(v, zero_sign, 14, "  :");
    s += "\n" + krone_word_narrow(v.krone_subj_word, 36);
    s += "\033[0;36m  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    s += std::string("\033[0;33m  ") + tr("явный потвор вещей", "instantial symbol of") + "\033[0;31m : \n";
    s += std::string("\033[0;33m  ") + tr("      потвор времени", "time-name stances") + "\033[0;31m : \n\n";
    s += krone_word_narrow(v.krone_obj_word, 36);
    s += "\033[0;36m  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    s += std::string("\033[0;33m  ") + tr("вещный потвор явей", "time-name instances") + "\033[0;31m : \033[0m\n";
    return s;
}

// The wide krone view: the triangles are split at column 20, and both krone words are fitted after
// a fixed front indented by 10 columns.
std::string prtrt_constr___vremen__vremia_page(const VREMEN& v, int zero_sign) {
    std::string s = krone_head(v, true);
    s += krone_triangles(v, zero_sign, 20, "     :");
    const std::string in = blanks(10);
    const std::string front = in + "\033[0;35m :`-'";
    s += "\n" + fitted_between(front, v.krone_subj_word, "'\033[0;31m---\n");
    s += in + "\033[0;36m ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    s += in + "\033[0;33m " + tr("явный потвор вещей времени", "instantial symbol of time-name stances") +
         "\033[0;31m : \n\n";
    s += fitted_between(front, v.krone_obj_word, "'\033[0;31m---\n");
    s += in + "\033[0;36m ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    s += in + "\033[0;33m " + tr("вещный потвор явей времени", "stantial symbol of time-name instances") +
         "\033[0;31m : \033[0m\n";
    return s;
}

// ---- the sides ----------------------------------------------------------------------------------

std::string prtrt_constr___vremen__complete_symbolisation(const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    // The config's zero flag decides for every part below whether zeros print as the zero sign.
    const int zi = c->zi_flag;
    std::string s =
        constr___vremen__header(tr(c, "  -- крона потворов времени --  ", "  -- krone signs of time-name --  "), 0);
    s += print_constr___vremen__risunok();
    s += prtrt_constr___vremen__shapka(p, zi);
    s += prtrt_constr___vremen__telo(p->vremen, zi);
    s += "\n";
    // Screen mode 1 uses the narrow panel; any other mode uses the wide page.
    s += scm(c) == 1 ? prtrt_constr___vremen__vremia_panel(p->vremen, zi)
                     : prtrt_constr___vremen__vremia_page(p->vremen, zi);
    s += time_names(p, c);
    return s + constr___vremen__footer(1);
}

std::string prtrt_constr___vremen__note(const MESK_CONFIG* c) {
    static constexpr const char* RU =
        "Времень - это цифры временного имени, выписанные подряд. Каждый ряд треугольника под ними - суммы "
        "соседних цифр ряда выше, сведённые к одной цифре; справа от ряда стоит сумма его цифр и потвор ряда. "
        "Последняя цифра треугольника - вещный потвор времени. Крона времени - два треугольника: слева из суммы "
        "кроны, справа из потворов рядов; их последние цифры - явный и вещный потворы кроны. Имена в кавычках "
        "взяты из словарей облика по ключам этих потворов.";
    static constexpr const char* EN =
        "The time-name digits are the digits of the time-name written in a row. Each row of the triangle below "
        "them holds the sums of neighbouring digits of the row above, reduced to one digit; beside each row stand "
        "the sum of its digits and the row's symbol. The last digit of the triangle is the symbol of the "
        "time-name stance. The krone of the time-name is two triangles: on the left that of the krone sum, on the "
        "right that of the row symbols; their last digits are the instantial and stantial symbols of the krone. "
        "The names in quotes come from the portrait dictionaries by the keys of these symbols.";
    std::string s = constr___vremen__header(tr(c, " примечание ", " explanation "), 1);
    std::string body;
    // The note is wrapped with a 4-blank indent to the line width, less 5 columns in narrow mode
    // or 1 otherwise.
    smooth_layout(body, "    ", line_width(c) - (scm(c) == 1 ? 5 : 1), tr(c, RU, EN));
    s += "\033[0;36m" + body + "\033[0m\n\n";
    return s + constr___vremen__footer(0);
}

std::string prtrt_constr___vremen__words_blob(int kind, const TIME_PORTRAIT*, const word_list& words,
                                              const MESK_CONFIG* c) {
    const bool narrow = scm(c) == 1;
    std::string s = "\n\n";
    s += constr___vremen__header(kind == 0 ? tr(c, "  облако имён времени  ", "  cloud of names for time-name  ")
                                           : tr(c, "  облако имён кроны  ", "  cloud of names for krone  "),
                                 0);
    s += sf("         %s: \n", tr(c, "имена облеченья осты извне явственно-вещественных противоположений",
                                  "personal time-portrait names beyond instantial-stantial deplacement"));
    // The cloud's top and bottom rules repeat "- " 20 times narrow or 35 times wide.
    const int pairs = narrow ? 20 : 35;
    s += "\033[0;31m'" + repeat("- ", pairs) + "'\033[0m\n";
    const int lead = narrow ? 0 : 10;
    // Each word takes its signs plus 4 blanks. For example, with a line width of 51 the narrow
    // limit is 51 - 2 - 4 = 45 signs.
    const int limit = line_width(c) - (narrow ? 2 : 20) - 4;
    s += blanks(lead);
    int width = 0;
    // The list is read in order up to its first empty entry, or up to PORTRAIT_WORDS.
    for (size_t i = 0; i < PORTRAIT_WORDS; ++i) {
        if (words[i].empty()) break;
        // a word that would pass the line's width starts the next line
        if (width > 0 && width + signs(words[i]) + 4 > limit) {
            s += "\n\n" + blanks(lead);
            width = 0;
        }
        // a word longer than a whole line is cut to what the printer shows
        s += "\033[0;32m  ";
        // The word is fitted against the current last line of s, the text after the last newline,
        // with room for the two closing blanks.
        const std::string w = fit_in_place(std::string_view(s).substr(s.rfind('\n') + 1), words[i], "  ");
        s += w + "  ";
        width += signs(w) + 4;
    }
    s += "\033[0m\n";
    s += "\033[0;31m." + repeat("- ", pairs) + ".\033[0m\n";
    return s + constr___vremen__footer(0);
}

std::string prtrt_constr___vremen__names_of_instantive_symbol_chains__head(const TIME_PORTRAIT* p,
                                                                           std::string_view title) {
    // The shared head of both chain sides: a framed title, a caption, then the chain of row signs.
    std::string s = "\n\n" + constr___vremen__header(title, 1);
    s += sf("\033[0;36m     %s\n", tr("череда явных потворов времени", "sequence of instantive symbols of time"));
    s += "\n" + chains_line(p->vremen);
    return s;
}

std::string prtrt_constr___vremen__instantive_symbol_name_chains__horizontal(const TIME_PORTRAIT* p,
                                                                             const MESK_CONFIG* c) {
    const VREMEN& v = p->vremen;
    std::string s = prtrt_constr___vremen__names_of_instantive_symbol_chains__head(
        p, tr(c, "| имена потворов яви времени | - продольный вид ", "| names for time «instantives» | - horizontal "));
    // In the horizontal view, width counts only the words and starts at 10 per line. limit takes 6
    // columns off the line width in narrow mode and 20 otherwise.
    const int limit = line_width(c) - (scm(c) == 1 ? 6 : 20);
    // the indent of a continued line grows by 2, but always leaves a word of
    // 20 signs its room (a long name has many rows)
    const int longest_step = line_limit() - 30;
    // Each of the four word rows is printed as its own chain, taking word w - 1 of every row sign.
    for (int w = 1; w <= 4; ++w) {
        s += "\n\n";
        const std::string label = sf("%s-%d ", tr(c, "ряд", "row"), w);
        s += "\033[0;36m" + label;
        // column tracks the real printed position from the label on, while width tracks the words
        // against limit.
        int width = 10, step = 0, column = signs(label);
        for (size_t i = 0; i < v.row_signs.size(); ++i) {
            const std::string& whole = v.row_words[i][static_cast<size_t>(w - 1)];
            const int need = signs(whole) + 4;
            // a word that would pass the line's width goes on the next line;
            // " word " and a closing "— —" must stay within the layout
            const bool past = column + signs(whole) + 2 + 3 > line_limit();
            // width > 10 means the line already holds a word, so a single long word is fitted
            // instead of being broken onto empty lines.
            if ((width + need > limit || past) && width > 10) {
                step = std::min(step + 2, longest_step);
                s += "\033[0;35m— —\n" + blanks(step) + " — — ";
                width = 10;
                // A continued line starts with step blanks and " — — " (5 signs), so column
                // restarts at step + 5.
                column = step + 5;
            }
            s += std::string(row_word_colour(w, i == 0)) + " ";
            // the line goes on with the next word or the closing "— —"
            const std::string word = fit_in_place(std::string_view(s).substr(s.rfind('\n') + 1), whole,
                                                  i + 1 < v.row_signs.size() ? " — —" : " ");
            s += word + " ";
            width += need;
            // The word plus its leading and trailing blank add 2 to its own signs.
            column += signs(word) + 2;
        }
        s += "\033[0m";
    }
    return s + "\n\n" + constr___vremen__footer(1);
}

std::string prtrt_constr___vremen__instantive_symbol_name_chains__vertical(const TIME_PORTRAIT* p,
                                                                           const MESK_CONFIG* c) {
    const VREMEN& v = p->vremen;
    const bool narrow = scm(c) == 1;
    // Shows neighbouring word rows n and n + 1 side by side, for n = 1 to 3. The wide layout
    // indents the whole block by 10 columns.
    const std::string in = narrow ? "" : blanks(10);
    std::string s = prtrt_constr___vremen__names_of_instantive_symbol_chains__head(
        p, tr(c, "| имена потворов яви времени | - поперечный вид ", "| names for time «instantives» | - vertical "));
    s += "\n\n";
    const char* row = tr(c, "ряд", "row");
    for (int n = 1; n <= 3; ++n) {
        s += in + sf("\033[0;36m  %s-%d %s %s-%d \n", row, n, blanks(15).c_str(), row, n + 1);
        s += in + "\033[0;31m  -----" + blanks(15) + "-----\n";
        for (size_t i = 0; i < v.row_signs.size(); ++i) {
            // the first word fills its column of 18 signs, the second takes the rest
            const std::string a = fit(v.row_words[i][static_cast<size_t>(n - 1)], 18);
            const std::string front = in + "\033[0;32m   * '" + a + "'" + blanks(18 - signs(a)) + "* '\033[1;32m";
            s += fitted_between(front, v.row_words[i][static_cast<size_t>(n)], "\033[0;32m'\n");
            // A red "`⁄" pair links one row sign's words to the next. After the last row sign a
            // "———" rule closes the column pair.
            if (i + 1 < v.row_signs.size())
                s += in + "\033[0;31m      `⁄" + blanks(19) + "`⁄\n";
            else
                s += in + "\033[0;31m     ———" + blanks(19) + "———\n";
        }
        s += "\033[0m\n";
    }
    return s + constr___vremen__footer(1);
}

// Picks a side by its English keyword. Any other keyword gives an empty string.
std::string plane_5_side(std::string_view keyword, const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    if (keyword == "tnm-1") return prtrt_constr___vremen__complete_symbolisation(p, c);
    if (keyword == "tnm-note") return prtrt_constr___vremen__note(c);
    if (keyword == "tnm-vr-nm") return prtrt_constr___vremen__words_blob(0, p, p->vremen.name_words, c);
    if (keyword == "tnm-kr-nm") return prtrt_constr___vremen__words_blob(1, p, p->vremen.krone_words, c);
    if (keyword == "tnm-hor") return prtrt_constr___vremen__instantive_symbol_name_chains__horizontal(p, c);
    if (keyword == "tnm-vert") return prtrt_constr___vremen__instantive_symbol_name_chains__vertical(p, c);
    return {};
}

}  // namespace mesk
