// The sheet of a filled date encypherage: the linear views 1 to 3, the
// sections of view 6, the one print of the whole sheet and its colour-free
// copy in a text file of the time-portraits folder.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/files.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "portraits/encypherage.h"
#include "portraits/portrait_output.h"

namespace mesk {

namespace {

// The width of the rules on the wide panel. View 6 switches to NARROW_RULE_WIDTH only when scm(c)
// is 1, and linear_combined and the view-3 closing rule always use this width.
constexpr int RULE_WIDTH = 60;
// The sections' rules on the narrow panel: two blanks and 47 signs.
constexpr int NARROW_RULE_WIDTH = 47;

// Sheet lines keep their colours apart from their widths: a cell is padded
// by its visible signs, then coloured.
std::string pad_right(std::string_view text, int width) {
    // For example, "день" counts as 4 signs, so padding it to 9 adds 5 blanks. A text already as
    // wide as the field, or wider, gets no padding and is not cut.
    const int n = signs_in_multibyte_s(text);
    return std::string(text) + std::string(static_cast<size_t>(std::max(0, width - n)), ' ');
}
std::string pad_left(std::string_view text, int width) {
    const int n = signs_in_multibyte_s(text);
    return std::string(static_cast<size_t>(std::max(0, width - n)), ' ') + std::string(text);
}
std::string coloured(const char* colour, std::string_view text) { return colour + std::string(text) + RESET; }
// Every caller passes a format with one int conversion, such as "%2d" or "%4d", so the value is
// narrowed to int to match it. 32 bytes hold any int at those widths.
std::string num(int64_t v, const char* format = "%d") {
    char b[32];
    std::snprintf(b, sizeof b, format, static_cast<int>(v));
    return b;
}
std::string rule(char ch, int width = RULE_WIDTH) { return std::string(static_cast<size_t>(width), ch); }

// A section is named by one byte found anywhere in the planes text, so the order and repeats of
// the signs do not matter. The all-sections sign 'A' is handled by sections_sheet, not here.
bool has(std::string_view sections, char sign) { return sections.find(sign) != std::string_view::npos; }
bool has_any(std::string_view sections, std::string_view signs) {
    return sections.find_first_of(signs) != std::string_view::npos;
}

// Digits in the order of the linear views and the tables: 1..9, then 0.
constexpr int LINEAR_ORDER[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

// Digit groups: 0 is blue, 1..3 green, 4..6 yellow and 7..9 cyan. The linear views and the tables
// share these colours.
const char* digit_colour(int d) { return d == 0 ? BLUE : d <= 3 ? GREEN : d <= 6 ? YELLOW : CYAN; }

// A unit text as the sheets show it: "--" when it was not given.
std::string unit_or_dashes(const btext<20>& unit) { return unit.empty() ? "--" : unit.str(); }

// Empty units are skipped, so no separator is left doubled or dangling. For example, second "",
// minute "30" and hour "12" give "30:12". Three empty units give "", which is how
// linear_quantities drops the time bracket.
std::string joined_units(std::initializer_list<std::string_view> units, std::string_view separator) {
    std::string out;
    for (std::string_view u : units) {
        if (u.empty()) continue;
        if (!out.empty()) out += separator;
        out += u;
    }
    return out;
}

void heading(std::string& t, std::string_view title) { t += "\n\033[1;33m  " + std::string(title) + "\033[0m\n\n"; }

// ---- linear views ---------------------------------------------------------------------

std::string linear_quantities(const DATE_ENCYPHRAGE* e) {
    std::string t = "\n\n";
    const std::string time = joined_units({e->second.str(), e->minute.str(), e->hour.str()}, ":");
    if (!time.empty()) t += "\033[0;34m[\033[0;35m" + time + "\033[0;34m] ";
    t += "\033[0;34m[\033[0;35m" + joined_units({e->day.str(), e->month.str(), e->year.str()}, ".") +
         "\033[0;34m]\033[0m    ";
    // Each total is printed two wide in the order 1..9 then 0, followed by a red point. This line
    // holds the digit counts over the whole triangle, not only over the date.
    for (int d : LINEAR_ORDER) t += digit_colour(d) + num(e->totals[static_cast<size_t>(d)], "%2d") + "\033[0;31m. ";
    return t + "\033[0m\n\n";
}

// The digit strings in ten columns, ten signs of each a line.
std::string digit_columns(const DATE_ENCYPHRAGE* e) {
    std::string t;
    // The largest count sets how many lines are drawn. Counts up to 23 give the starts 0, 10 and
    // 20, so three lines. When every count is 0, no line is drawn.
    const int top = *std::max_element(e->totals.begin(), e->totals.end());
    for (int from = 0; from < top; from += 10) {
        for (int d : LINEAR_ORDER) {
            const std::string& s = e->digit_strs[static_cast<size_t>(d)];
            // A digit whose string ends before this line gets an empty part. The empty part is
            // still padded to 10 blanks, so the columns to its right stay in place.
            const std::string part = from < static_cast<int>(s.size()) ? s.substr(static_cast<size_t>(from), 10) : "";
            t += std::string("\033[0;31m  |") + digit_colour(d) + pad_right(part, 10) + " ";
        }
        t += "\033[0m\n";
    }
    return t;
}

std::string linear_strings(const DATE_ENCYPHRAGE* e) { return "\n\n" + digit_columns(e) + "\n"; }

std::string linear_combined(const DATE_ENCYPHRAGE* e) {
    // Each column is 14 signs wide: "  |", ten signs and a blank. The star row ("  *" and 11
    // blanks) and the total row ("  [", two digits, "]" and 8 blanks) use the same 14, so stars
    // and totals sit under their columns.
    std::string t = "\n\033[0;32m" + rule('-') + "\033[0m\n> " + e->short_name.str() + " :\n\n" + digit_columns(e);
    for (int q = 0; q < 10; ++q) t += "  *" + std::string(11, ' ');
    t += "\n";
    for (int d : LINEAR_ORDER) t += "  [" + num(e->totals[static_cast<size_t>(d)], "%2d") + "]" + std::string(8, ' ');
    return t + "\n\n";
}

// ---- view 6: the sections ---------------------------------------------------------------

void initial_data(std::string& t, const DATE_ENCYPHRAGE* e, int rule_width) {
    t += "\n\033[0;32m  " + rule('=', rule_width) +
         "\n\033[1;33m      ПЕРСОНАЛЬНЫЙ ХРОНО-ЦИФРОВОЙ ПОРТРЕТ\n\033[0;32m  " + rule('=', rule_width) + "\033[0m\n\n";
    char age[64];
    // The age is shown with two decimals: 34.5 shows as "34.50". When age_computable is false,
    // "--" is shown instead.
    if (e->age_computable)
        std::snprintf(age, sizeof age, "%.2f", static_cast<double>(e->age));
    else
        std::snprintf(age, sizeof age, "--");
    t += "\033[0;34m  имя персоны  : \033[0;35m" + e->short_name.str() + "\n";
    t += "\033[0;34m  хроно-метка  : \033[0;36mh  m  s      d  m  y\n";
    // The time is shown here as hour:minute:second, the reverse of the linear views' order. A
    // missing unit shows "--", but the year is printed as it stands.
    t += "\033[0;34m                 \033[0;35m" + unit_or_dashes(e->hour) + ":" + unit_or_dashes(e->minute) + ":" +
         unit_or_dashes(e->second) + "     " + unit_or_dashes(e->day) + "." + unit_or_dashes(e->month) + "." +
         e->year.str() + "\n";
    t += "\033[0;34m  возраст      : \033[0;35m" + std::string(age) + "\n";
    t += "\033[0;34m  простой шифр : \033[0;35m{" + e->one_line_cipher + "}\033[0m\n";
}

struct ability_row {
    const char* trait;
    const char* image;
    const char* object;
};
// By digit 0..9.
const ability_row ABILITIES[10] = {
    {"---/---", "~/~", "~/~"},
    {"отображение", "источник", "общность"},
    {"воображение", "центр", "интуитивность"},
    {"предложение", "свет", "вообразимость"},
    {"обнаружение", "всеобщее", "древесность"},
    {"включение", "предмет", "определённость"},
    {"согласование", "акцент", "интентность"},
    {"изъяснение", "лучшее", "напряжённость"},
    {"задействование", "цвет, форма", "откровенность"},
    {"узнавание", "просвет", "согласуемость"},
};

void ability_table(std::string& t, const DATE_ENCYPHRAGE* e, bool negating) {
    int width = 24;
    // The ability column is at least 24 signs wide. It widens to the longest ability string, which
    // holds one "+ " per occurrence: a digit seen 14 times gives 28 signs.
    for (const std::string& a : e->abilities) width = std::max(width, signs_in_multibyte_s(a));
    t += negating ? "\033[0;31m  отрицающие:\033[0m\n" : "\033[0;32m  утверждающие:\033[0m\n";
    t += "\033[0;34m  " + pad_right("зн", 3) + " | " + pad_right("черта", 14) + " | " +
         pad_right("способность", width) + " | " + pad_right("чс", 2) + " | " + pad_right("образ", 13) +
         " | объект\033[0m\n";
    for (int d : LINEAR_ORDER) {
        // In the negating table the row of digit d shows the ability string and count of its
        // opposite, while the trait, image and object stay those of d. For example, the row of 3
        // shows abilities[6] and totals[6]. The rows of 0 and 9 show their own values.
        const int shown = negating ? enc_opposite(d) : d;
        const ability_row& a = ABILITIES[d];
        const std::string symbol = negating ? "¬" + std::to_string(d) : std::to_string(d);
        t += "  " + coloured(digit_colour(d), pad_right(symbol, 3)) + " | " + pad_right(a.trait, 14) + " | " +
             coloured(negating ? RED : GREEN, pad_right(e->abilities[static_cast<size_t>(shown)], width)) + " | " +
             num(e->totals[static_cast<size_t>(shown)], "%2d") + " | " + pad_right(a.image, 13) + " | " + a.object +
             "\n";
    }
}

void abilities(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "I.  ЛИЧНЫЕ СПОСОБНОСТИ");
    ability_table(t, e, false);
    t += "\n";
    ability_table(t, e, true);
}

void part_header(std::string& t, std::string_view title, int rule_width) {
    t += "\n\033[0;32m  " + rule('-', rule_width) + "\n\033[1;36m      " + std::string(title) + "\n\033[0;32m  " +
         rule('-', rule_width) + "\033[0m\n";
}

// The 3 x 3 grid of the digits with 0 above it: rows 1 4 7, 2 5 8, 3 6 9.
// Each grid row is drawn once per text table given, every cell right-aligned.
void grid(std::string& t, std::initializer_list<const std::array<std::string, 10>*> tables, int min_width,
          const char* colour) {
    // a wider text widens every cell, so that the columns stay aligned
    int width = min_width;
    for (const auto* texts : tables)
        for (const std::string& text : *texts) width = std::max(width, signs_in_multibyte_s(text));
    // The zero row is indented by one cell (width plus its two blanks), so the 0 lands above the
    // middle column of the 3 x 3 grid.
    auto line = [&](std::initializer_list<int> digits, const std::array<std::string, 10>& texts, bool zero_row) {
        std::string l;
        if (zero_row) l += std::string(static_cast<size_t>(width) + 2, ' ');
        for (int d : digits) l += "  " + pad_left(texts[static_cast<size_t>(d)], width);
        return coloured(colour, l) + "\n";
    };
    // All zero rows come first. Then each grid row gets a blank line and one line per table. In
    // the polar view this puts each line of digits directly above the line of their opposites.
    for (const auto* texts : tables) t += line({0}, *texts, true);
    for (int r = 1; r <= 3; ++r) {
        t += "\n";
        // Grid row r holds r, r+3 and r+6: row 1 is 1 4 7, row 2 is 2 5 8, row 3 is 3 6 9.
        for (const auto* texts : tables) t += line({r, r + 3, r + 6}, *texts, false);
    }
}

void polar_view(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "II.P  polar view");
    grid(t, {&e->digit_strs, &e->opposite_strs}, 16, GREEN);
}

void cut_view(std::string& t, const DATE_ENCYPHRAGE* e, bool negation) {
    heading(t, negation ? "II.C  cut view, negation" : "II.C  cut view");
    grid(t, {negation ? &e->opposite_strs : &e->digit_strs}, 16, negation ? RED : GREEN);
}

void sequenced_view(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "II.S  sequenced view");
    grid(t, {&e->cells}, 17, GREEN);
    t += "\n";
    grid(t, {&e->negated_cells}, 17, RED);
}

struct line_name {
    const char* ru;
    const char* en;
};
// The names are indexed like enc_line_digits and line_stages, so name l belongs to the digits and
// stages of line l.
const line_name LINE_NAMES[ENC_LINES] = {
    {"интенциональность", "intentionality"},  {"чувствительность", "sensibility"},
    {"воздейственность", "influenceability"}, {"самость", "selfness"},
    {"интегративность", "integrability"},     {"общность", "dispersity"},
    {"мутабельность", "mutability"},          {"одухотворенность", "spirituality"},
};

void tri_component(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "III.  ТРИ-КОМПОНЕНТНЫЕ ЧЕРТЫ");
    t += "\033[0;34m" + std::string(45, ' ') + "нач      A   B   C   D   E   F   G   H  кон\033[0m\n";
    for (int l = 0; l < ENC_LINES; ++l) {
        const auto& stages = e->line_stages[static_cast<size_t>(l)];
        const auto& digits = enc_line_digits[static_cast<size_t>(l)];
        // last is the index of the triangle's last row. Columns A..H are stages 1..8, and a stage
        // past last shows ".". A stage is printed only when it rose above the previous one;
        // otherwise "|--" is shown. With 5 rows, A..D are filled and E..H are dots. The end column
        // always shows the last row's stage, even past H.
        const int last = std::max(0, e->rows_count - 1);
        std::string row = "  " + num(digits[0]) + "-" + num(digits[1]) + "-" + num(digits[2]) + "  " +
                          pad_right(LINE_NAMES[l].ru, 17) + " " + pad_right(LINE_NAMES[l].en, 16) + "  [" +
                          num(e->rows_count > 0 ? stages[0] : 0, "%2d") + "] ";
        for (int k = 1; k <= 8; ++k) {
            if (k > last)
                row += "   .";
            else if (stages[static_cast<size_t>(k)] > stages[static_cast<size_t>(k) - 1])
                row += num(stages[static_cast<size_t>(k)], "%4d");
            else
                row += " |--";
        }
        row += "  " + num(e->rows_count > 0 ? stages[static_cast<size_t>(last)] : 0, "%3d");
        t += row + "\n";
    }
}

void bi_component(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "IV.  БИ-КОМПОНЕНТНЫЕ ЧЕРТЫ");
    bool line_start = true;
    for (const std::string& text : e->pair_grid) {
        if (line_start) t += "  ";
        t += text;
        // An entry that is exactly "\n" ends a sheet line, so the next entry starts with the
        // two-blank indent. Other entries carry their own spacing.
        line_start = text == "\n";
    }
}

std::string sign_mark(int v) { return "(" + num(v) + ")"; }

void social_positioning(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "V.  СОЦИАЛЬНОЕ ПОЗИЦИОНИРОВАНИЕ");
    // The index order is 0 day, 1 month, 2 year, 3 day+month, 4 month+year and 5 the sign of those
    // two. They are drawn as a downward pyramid, each pair joined by slashes to the sign below it.
    const auto& s = e->pos_signs;
    t += "\033[0;34m  час:мин:сек  \033[0;35m" + unit_or_dashes(e->hour) + ":" + unit_or_dashes(e->minute) + ":" +
         unit_or_dashes(e->second) + "\033[0m\n\n";
    t += "\033[0;34m  " + pad_right("день", 9) + pad_right("месяц", 9) + "год\033[0m\n";
    t += "\033[0;35m  " + pad_right(e->day.str(), 9) + pad_right(e->month.str(), 9) + e->year.str() + "\033[0m\n";
    t += "\033[0;33m  " + pad_right(sign_mark(s[0]), 9) + pad_right(sign_mark(s[1]), 9) + sign_mark(s[2]) + "\n";
    t += "     \\    /   \\    /\n";
    t += "      " + sign_mark(s[3]) + "      " + sign_mark(s[4]) + "\033[0;34m    день-месяц, месяц-год\033[0;33m\n";
    t += "         \\    /\n";
    t += "          " + sign_mark(s[5]) + "\033[0;34m    позиция\033[0m\n";
}

void main_trait(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "VI.  ГЛАВНАЯ ЧЕРТА");
    t += "\033[0;34m  вершина треугольника : \033[1;35m'" + num(e->top_digit) + "'\033[0m\n";
}

void outer_path(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "VII.  ВНЕШНИЙ ПУТЬ");
    t += "\033[0;34m  знак внешнего пути : \033[1;35m'" + num(e->outer_path) + "'\033[0m\n";
}

void states_hierarchy(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "VIII.  ИЕРАРХИЯ СОСТОЯНИЙ");
    const int n0 = e->rows_count;
    // This is the width of a row of n0 digits with blanks between them. Each row is indented n0
    // minus its length in blanks, so a row one digit shorter than the row above shifts one sign
    // right and its digits fall under the gaps above.
    const int width = 2 * n0 - 1;
    for (int r = 0; r < n0; ++r) {
        const std::string& row = e->rows[static_cast<size_t>(r)];
        std::string spaced;
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) spaced += " ";
            spaced += row[i];
        }
        const std::string centred = std::string(static_cast<size_t>(n0 - static_cast<int>(row.size())), ' ') + spaced;
        const ENC_ROW_TOTAL& total = e->row_totals[static_cast<size_t>(r)];
        std::string line = "  \033[0;36m" + pad_right(centred, width) + "\033[0;35m —> \033[0;34m(" + num(total.total) +
                           ") \033[0;32m'" + num(total.sign) + "'";
        // The first row carries the automatism label and the last row the highest self-possession
        // label. A one-row triangle shows only the first label.
        if (r == 0)
            line += "\033[0;33m  состояние автоматизма";
        else if (r == n0 - 1)
            line += "\033[0;33m  состояние высшего само-обладания";
        t += line + "\033[0m\n";
        // The "|+|" connector goes between rows, never after the last one.
        if (r < n0 - 1) t += "  \033[0;34m" + std::string(static_cast<size_t>(n0 - 2), ' ') + "|+|\033[0m\n";
    }
}

void inner_path(std::string& t, const DATE_ENCYPHRAGE* e) {
    heading(t, "IX.  ВНУТРЕННИЙ ПУТЬ");
    // The grand total is kept in the extra slot after the row slots, so it never collides with a
    // row.
    const ENC_ROW_TOTAL& g = e->row_totals[ENC_ROWS];
    t += "\033[0;34m    ( " + num(g.total) + " )\n\033[0;35m      —>  \033[1;35m'" + num(g.sign) + "'\033[0m\n";
}

std::string sections_sheet(const DATE_ENCYPHRAGE* e, std::string_view sections, int rule_width) {
    // 'A' turns on every section, including the name sheets under 'N'. Each part header is printed
    // only when one of its listed section signs is on.
    const bool all = has(sections, 'A');
    auto on = [&](char sign) { return all || has(sections, sign); };
    std::string t;
    if (on('0')) initial_data(t, e, rule_width);
    if (on('1')) abilities(t, e);
    if (all || has_any(sections, "234567")) part_header(t, "ПО-ОБЪЕКТНАЯ  ХАРАКТЕРИСТИКА", rule_width);
    if (on('2')) polar_view(t, e);
    if (on('C')) cut_view(t, e, false);
    if (on('c')) cut_view(t, e, true);
    if (on('S')) sequenced_view(t, e);
    if (on('3')) tri_component(t, e);
    if (on('4')) bi_component(t, e);
    if (on('5')) social_positioning(t, e);
    if (on('6')) main_trait(t, e);
    if (on('7')) outer_path(t, e);
    if (all || has_any(sections, "89")) part_header(t, "ИЗ-СУБЪЕКТНАЯ  ХАРАКТЕРИСТИКА", rule_width);
    if (on('8')) states_hierarchy(t, e);
    if (on('9')) inner_path(t, e);
    // The closing double rule is always drawn, even when no section was chosen. The name's word
    // sheets follow after it.
    t += "\n\033[0;32m  " + rule('=', rule_width) + "\n  " + rule('=', rule_width) + "\033[0m\n";
    if (on('N')) t += e->name_text;
    return t;
}

bool planes_switch_sheet(const MESK_CONFIG* c) {
    return c->portrait_planes.str().find_first_of("eE") != std::string::npos;
}

}  // namespace

bool decyph_one_date__encyph_constructor(const DATE_ENCYPHRAGE* e, int view, std::string_view sections,
                                         const MESK_CONFIG* c) {
    // a sheet cut by a full buffer is found by portrait_overflown()
    switch (view) {
        case 1:
            portrait_append(linear_quantities(e));
            return true;
        case 2:
            portrait_append(linear_strings(e));
            return true;
        case 3:
            portrait_append(linear_combined(e));
            return true;
        case 4:
        case 5:
            fine_notify_no_nl(
                "\033[0;31m> сжатого вида для энцифража не предусмотрено\n> энцифраж работает с установками видов '1' "
                "'2' '3' и '6'. \n",
                "\033[0;31m> there is no compressed views for encyphrage\n> encyphrage scheme works only with view "
                "settings '1' '2' '3' and '6'. \n");
            return false;
        case 6:
            portrait_append(sections_sheet(e, sections, scm(c) == 1 ? NARROW_RULE_WIDTH : RULE_WIDTH));
            return true;
        default:
            fine_notify_no_nl("\033[0;31m\n   > bad 'output view' options! check your settings. \n", nullptr);
            return false;
    }
}

std::string decyph_one_date__encyphrage__prep_path(const DATE_ENCYPHRAGE* e, const MESK_CONFIG* c, int* err) {
    // err is optional. A local stands in for it, so the body can set *err on every path.
    int local = 0;
    if (!err) err = &local;
    *err = 0;
    // When no file is asked for, the path is empty and *err stays 0. An empty path is also how a
    // refused path is reported.
    if (!c->write_to_file) return {};
    const std::string folder = c->folders[FOLDER_PORTRAITS].str();
    // a sheet reached without the planes switch gets no extension (and no
    // trailing point)
    const std::string extension = planes_switch_sheet(c) ? ".txt" : "";
    // The own-file name is the day, month and year joined by "-" with a trailing "-", then the
    // person's name fitted to a path within 256. For example, "05", "03" and "1990" give
    // "05-03-1990-". The callback only shows the notice when that name is taken.
    if (file_of_its_own(c)) {
        const std::string head = e->day.str() + "-" + e->month.str() + "-" + e->year.str() + "-";
        const std::string name = format_namestring_to_suit_path(e->p_name.str(), 256);
        return separate_style_free_path(
            c, folder, head, name, extension,
            [](const std::string& path) {
                fine_notify_no_nl(
                    "\033[0;31m> файл '\033[0m%s\033[0;31m' уже существует\n\033[0;32mимя нового файла будет "
                    "означено числом\n",
                    "\033[0;31m> file '\033[0m%s\033[0;31m' already exists\n\033[0;32mnew file name will be "
                    "indexed\n",
                    shown_safely(path));
            },
            err);
    }
    // Otherwise the sheet goes to one shared file under the program's path and the portraits
    // folder. An empty result from create_path is reported as ENAMETOOLONG.
    std::string path = create_path({c->exec_path.str(), folder, together_style_file(c)});
    if (path.empty()) *err = ENAMETOOLONG;
    return path;
}

int decyph_one_date__output_encyphrage(const DATE_ENCYPHRAGE* e, MESK_CONFIG* c) {
    // Output starts on an empty buffer, so no earlier text can become part of this sheet.
    portrait_output_begin();
    glb_reset();
    // The notice was already shown by the constructor. The function returns 1 on this path and on
    // every other one.
    if (!decyph_one_date__encyph_constructor(e, c->view_flag, c->portrait_planes.str(), c)) {
        glb_reset();
        return 1;
    }
    // View 3 opens with a rule in linear_combined, and this closes it with a rule of the same
    // width.
    if (c->view_flag == 3) portrait_append("\033[0;32m" + rule('-') + "\033[0m\n");
    // A cut sheet is dropped whole: it is neither printed nor written, and the buffer is emptied
    // before returning.
    if (portrait_overflown()) {
        fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory overflowed");
        glb_reset();
        portrait_output_begin();
        return 1;
    }
    // An interrupted print counts as not shown whole, and then no file is written.
    const bool shown_whole = print_interruptibly(global_buf);
    // the file copy is taken before the buffer is emptied
    const std::string text = shown_whole && c->write_to_file ? strip_colour_sequences(global_buf) : "";
    glb_reset();
    if (!shown_whole || !c->write_to_file) return 1;
    // The path is worked out through the lambda, which gives write_portrait_file the reason code
    // as well. An empty result means nothing was written, so the success notice is skipped.
    const std::string path = write_portrait_file(
        c, [e, c](int* err) { return decyph_one_date__encyphrage__prep_path(e, c, err); }, text,
        "time encyphrage output");
    if (path.empty()) return 1;
    fine_notify_no_nl("\033[0;32m> '\033[0;33m%s\033[0;32m'\nфайл успешно записан\n",
                      "\033[0;32m> '\033[0;33m%s\033[0;32m'\nfile was written successfully\n", shown_safely(path));
    return 1;
}

int decyph_one_date__encyphrage(MESK_CONFIG* c, const CLNDR_NAME& rec) {
    // The record holds many whole strings and arrays sized by ENC_ROWS, so it lives on the heap. A
    // failed allocation is reported and ends the command.
    std::unique_ptr<DATE_ENCYPHRAGE> e;
    try {
        e = std::make_unique<DATE_ENCYPHRAGE>();
    } catch (const std::bad_alloc&) {
        fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory overflowed");
        return 1;
    }
    e->p_name = rec.name.str();
    // The short name is made right after p_name is set, since shortenize_p_name reads p_name.
    shortenize_p_name(e.get(), c);
    // secunda and prima fill the second and minute units. On failure nothing in the record was
    // changed by the units.
    if (!set_encyphrage_units(e.get(), rec.secunda.str(), rec.prima.str(), rec.hour.str(), rec.day.str(),
                              rec.month.str(), rec.year.str())) {
        fine_notify("\033[0;31m> дата не умещается в энцифраж", "\033[0;31m> the date does not fit the encyphrage");
        return 1;
    }
    // A failed fill has already shown its notice, so it only needs to end here.
    if (!fill_date_encyphrage(e.get(), c->view_flag, c->portrait_planes.str(), c)) return 1;
    return decyph_one_date__output_encyphrage(e.get(), c);
}

}  // namespace mesk
