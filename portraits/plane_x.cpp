/*
 * Renders the symbolic time portrait plane: a high border, the person's initials, the unary square
 * with its charges, the intensity lines with trine sums, the rhems triangle, the block of
 * time-name signs and a low border. Each preconstr__ step appends its block to the shared plane
 * frame through prec. In the narrow layout the caller flushes each block straight into the
 * portrait text; in the wide layout it takes blocks out of the frame and merges pairs side by
 * side. So each block must be taken or flushed before the next preconstr__ call, or blocks run
 * together.
 */
#include "portraits/plane_x.h"

#include <algorithm>
#include <array>

#include "core/frames.h"
#include "core/info_viewer.h"
#include "portraits/plane_text.h"
#include "symbols/reduction.h"

namespace mesk {

using namespace plane_text;

namespace {

// The wide rhems triangle is this wide; the signs block beside it has the rest.
constexpr int RHEMS_WIDE_WIDTH = 31;
// Leads of the wide intensity lines: the square beside them is 63 columns
// wide, so they stand closer to it than the narrow form's leads would put them.
constexpr const char* WIDE_INTENSITY_LEAD = "      ";

// The switch is read from the global config mesk_c0.
bool zero_sign_on() { return mesk_c0.zi_flag != 0; }

// Inns 1..9 ranked by a value, largest first; equal values keep ascending
// inn order. rank[d] is 1..9.
std::array<int, 10> ranks_of(const std::array<int, 10>& value) {
    // Example: values 5, 9, 5 for inns 1..3 and 0 for the rest give inn 2 rank 1, inn 1 rank 2 and
    // inn 3 rank 3, the stable sort keeping inn 1 before inn 3 on the tie; inns 4..9 take ranks
    // 4..9. rank[0] stays 0 and value[0] is never read.
    std::array<int, 9> order{};
    for (int i = 0; i < 9; ++i) order[i] = i + 1;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return value[a] > value[b]; });
    std::array<int, 10> rank{};
    for (int i = 0; i < 9; ++i) rank[order[i]] = i + 1;
    return rank;
}

// Rank 1 is yellow, 2 the plain colour, 3 magenta, and every other rank, 0 included, blue.
const char* square_colour(int rank) {
    switch (rank) {
        case 1:
            return "\033[0;33m";
        case 2:
            return "\033[0m";
        case 3:
            return "\033[0;35m";
        default:
            return "\033[0;34m";
    }
}

// Ranks 1 to 3 are yellow, 7 and above blue, and the rest (4 to 6, or any value below 1) magenta.
const char* intensity_colour(int rank) {
    if (rank >= 1 && rank <= 3) return "\033[0;33m";
    if (rank >= 7) return "\033[0;34m";
    return "\033[0;35m";
}

// The zero cell on top of the square: with the zero sign, a blank fill and
// one zero sign per count of "0" (a count above the fill shows "..+" and
// keeps the cell as wide as the fill).
std::string zero_cell(const INN& zero, int fill) {
    // Without the switch the zero inn is drawn like any other cell, 14 signs wide in the narrow
    // layout and 12 in the wide.
    if (!zero_sign_on()) return pos_intens(zero, narrow() ? 14 : 12);
    // Example: fill 16 with pwr 20 gives "..+" and 13 zero signs, 16 in all; pwr 3 gives 13 blanks
    // and three zero signs.
    if (zero.pwr > fill) return "..+" + repeat(ZERO_SIGN, fill - 3);
    return blanks(fill - zero.pwr) + repeat(ZERO_SIGN, zero.pwr);
}

std::string charge_cell(const INN& inn, int rank, int lead) {
    // The charge stands two columns wide in parentheses in its rank colour, after `lead` blanks,
    // and the cell closes in blue.
    return blanks(lead) + square_colour(rank) + sf("(%2d)", inn.inn_n_all_twines_pwr) + "\033[0;34m` .";
}

// Merges two frames side by side (the left one padded to its widest line)
// and appends the result.
void append_merged(std::string left, std::string_view right) {
    // Padding the left frame to its widest real width keeps the right frame in one column on every
    // line.
    align_frame_border(left, count_frame_real_w(left));
    // The merge writes into fine_frame, which is appended and then cleared so the next merge
    // starts from an empty frame.
    merge_frames(fine_frame, left, right, 0);
    out(fine_frame);
    fine_frame.clear();
}

// The same, but blocks too wide to stand side by side (the counts of a very
// long time-name) are appended one under the other.
void append_side_by_side(std::string left, std::string right) {
    // Example in the wide layout (limit 89): blocks 63 and 30 columns wide need 93 columns, so
    // they stack.
    if (count_frame_real_w(left) + count_frame_real_w(right) > line_limit()) {
        out(left);
        out(right);
        return;
    }
    append_merged(std::move(left), right);
}

// Returns the frame's text and leaves the frame empty for the next block.
std::string take_prec_frame() {
    std::string f = prec_frame;
    clear_prec_frame();
    return f;
}

// Colours by the position j of a sign in a krona row; the last sign of each row takes the second
// table at the same j.
const std::array<const char*, 8> RHEM_COLOUR = {"0;31", "0;31", "0;36", "0;35", "0;33", "0;32", "0;35", "1;34"};
const std::array<const char*, 8> RHEM_LAST_COLOUR = {"0;31", "0;31", "1;35", "1;35", "1;33", "1;32", "0;32", "1;34"};

}  // namespace

std::string pos_intens(const INN& inn, int width) {
    // No power shows one blank; a power above width shows "..+", width signs and a blank, width +
    // 4 signs in all; otherwise pwr signs and a blank.
    if (inn.pwr <= 0) return " ";
    if (inn.pwr > width) return "..+" + std::string(static_cast<size_t>(width), inn.p_sign) + " ";
    return std::string(static_cast<size_t>(inn.pwr), inn.p_sign) + " ";
}

// The sum of three inns' powers, used for the trine totals of rows, columns and diagonals.
int sum(const INN& a, const INN& b, const INN& c) { return a.pwr + b.pwr + c.pwr; }

// Each '0' byte becomes the whole zero sign, so a multi-byte sign lengthens the text; every other
// byte passes through unchanged.
std::string create_zistr_from_zerostr(std::string_view text, std::string_view zero_sign) {
    std::string out;
    for (char ch : text) {
        if (ch == '0')
            out += zero_sign;
        else
            out.push_back(ch);
    }
    return out;
}

void constr___plane_x__hi_border(std::string_view title, int n) {
    const int width = narrow() ? 51 : 89;
    std::string t = "\n";
    t += "\033[1;34m" + mesk_info__constr_header_underscore("—", width, title) + "\n";
    t += "\033[1;31m" + mesk_info__constr_text_name(width, title) + "\n";
    if (narrow()) {
        t += "\033[1;34m. " + repeat("—", 43) + " .\n";
        t += "\033[1;36m   " + repeat("˚", 41) + "\n";
    } else {
        t += "\033[1;34m . " + repeat("—", 82) + " .\n";
        t += "\033[1;36m    " + repeat("˚", 80) + "\n";
    }
    // std::max keeps a negative n from turning into a huge size_t count of newlines.
    t += "\033[0m" + std::string(static_cast<size_t>(std::max(n, 0)), '\n');
    out(t);
}

void constr___plane_x__lo_border(int n) {
    std::string t = "\n";
    if (narrow()) {
        t += "\033[1;36m   " + repeat("_", 41) + "  \n";
        t += "\033[1;32m' " + repeat("—", 43) + " '\n";
        t += "\033[0;34m  ˚ " + repeat("˚", 39) + " ˚\n";
    } else {
        t += "\033[1;36m    " + repeat("_", 80) + "  \n";
        t += "\033[1;32m ' " + repeat("—", 82) + " '\n";
        t += "\033[0;34m     ˚ ˚ " + repeat("˚", 70) + " ˚ ˚\n";
    }
    t += "\033[0m" + std::string(static_cast<size_t>(std::max(n, 0)), '\n');
    out(t);
}

void preconstr__old_express_initials(const TIME_PORTRAIT* p) {
    // Captions are English when yaz() is 1, otherwise Russian.
    const bool en = yaz() == 1;
    const char* name_cap = en ? "name" : "имя";
    const char* age_cap = en ? "||| age" : "возраст";
    const char* date_cap = en ? "date" : "времь";
    // the name keeps the line inside the layout: the rest of it is cut
    const std::string name = fit(p->initials.name.str(), line_limit() - signs(name_cap) - 6);
    const double age = p->initials.age;
    // a long year text widens the legend (by trailing blanks) and the time-mark
    const std::string legend =
        first_signs(p->initials.unit_legend.str(), line_limit() - (narrow() ? 12 : 27 + signs(age_cap)));
    // By the conditional's grouping the age caption counts only in the wide layout. Example with
    // English captions: wide (limit 89) the legend keeps 89 - 27 - 7 = 55 signs and the mark 89 -
    // 28 - 4 = 57; narrow (limit 48) they keep 36 and 39.
    const std::string mark =
        fit(p->initials.time_mark_line.str(), line_limit() - (narrow() ? 5 : 28) - signs(date_cap));
    if (narrow()) {
        // %-16.1f shows the age with one decimal, left-aligned in 16 columns.
        prec(
            sf("\033[0;33m  %s \033[0;34m> \033[1;35m%s\033[0m \n\033[0;32m  ||| \033[0;34m%s \033[0;32m: "
               "\033[0;31m%-16.1f\n\033[0;32m  ••• •••   \033[0;31m%s\n\033[0;34m , %s :\033[1;34m%s\n",
               name_cap, name.c_str(), age_cap, age, legend.c_str(), date_cap, mark.c_str()));
    } else {
        prec(
            sf("\033[0;33m  %s \033[0;34m> \033[1;35m%s\033[0m \n\033[0;32m  ••• ———————\n\033[0;32m  ||| "
               "\033[0;34m%s \033[0;32m: \033[0;31m%-16.1f\033[0;31m  %s\n\033[0;34m  ''' ———————————————— , %s : "
               "\033[1;34m%s\n",
               name_cap, name.c_str(), age_cap, age, legend.c_str(), date_cap, mark.c_str()));
    }
}

void preconstr__unary_square(const TIME_PORTRAIT* p) {
    const auto& inn = p->inns;
    std::array<int, 10> charge{};
    for (int d = 0; d < 10; ++d) charge[d] = inn[d].inn_n_all_twines_pwr;
    // Ranks come from the twine charges, so the cell with the highest charge is yellow.
    const std::array<int, 10> rank = ranks_of(charge);
    const bool en = yaz() == 1;
    const char* top_cap = en ? "symbols qtt. in time-name krone" : "коль потворов в кроне времени";
    const char* bottom_cap = en ? " inns overcharged with twines  " : "  перегрузка инов двуинами   ";
    if (narrow()) {
        // Narrow form: inn 0 sits alone on top, inns 1 to 4 face 8 to 5 in two columns, inn 9
        // stands under the right column, and the charge cells repeat the same places below.
        const int w = 14;
        auto cell = [&](int d) { return pos_intens(inn[d], w); };
        auto charge_at = [&](int d) { return charge_cell(inn[d], rank[d], 12); };
        std::string t =
            sf("\033[0;34m , \n\033[0;34m ,       \033[0;33m%s\n\033[0;34m . ------------------- .\n", top_cap);
        t += sf("\033[0;34m | \033[0;36m%19s\033[0;34m |\n", zero_cell(inn[0], 19).c_str());
        t += "\033[0;34m . ------------------- . ------------------- .\n";
        for (int left : {1, 2, 3, 4}) {
            t += sf("\033[0;34m | \033[0;32m%19s\033[0;34m | \033[0;32m%19s\033[0;34m |\n", cell(left).c_str(),
                    cell(9 - left).c_str());
        }
        t += sf("\033[0;34m / =================== / \033[0;32m%19s\033[0;34m /\n", cell(9).c_str());
        t += "\033[0;34m . - - - - - - - - - - + =================== /\n";
        for (int left : {1, 2, 3, 4}) {
            t += "\033[0;34m | " + charge_at(left) + "\033[0;34m | " + charge_at(9 - left) + "\033[0;34m |\n";
        }
        t += "\033[0;34m . - - - - - - - - - - + " + charge_at(9) + "\033[0;34m |\n";
        t += blanks(23) + "\033[0;34m' - - - - - - - - - - .\n";
        t += sf("\033[0;34m ,       \033[0;33m%s\n", bottom_cap);
        prec(t);
        return;
    }
    // Wide form: three columns hold inns 1-3, 4-6 and 7-9 row by row, with the zero cell in a
    // 17-column cap above them.
    const int w = 12;
    auto cell = [&](int d) { return pos_intens(inn[d], w); };
    auto charge_at = [&](int d) { return charge_cell(inn[d], rank[d], 10); };
    std::string t =
        sf("\033[0;34m   \n\033[0;34m                 \033[0;33m%s\n\033[0;34m . \033[0;36m%17s\033[0;34m . \n",
           top_cap, zero_cell(inn[0], 16).c_str());
    t += "\033[0;34m . ----------------- . ----------------- . ----------------- . \n";
    for (int first : {1, 2, 3}) {
        t += sf("\033[0;34m | \033[0;32m%17s\033[0;34m | \033[0;32m%17s\033[0;34m | \033[0;32m%17s\033[0;34m | \n",
                cell(first).c_str(), cell(first + 3).c_str(), cell(first + 6).c_str());
    }
    t += "\033[0;34m / ================= / ================= / ================= / \n";
    for (int first : {1, 2, 3}) {
        t += "\033[0;34m | " + charge_at(first) + "\033[0;34m | " + charge_at(first + 3) + "\033[0;34m | " +
             charge_at(first + 6) + "\033[0;34m | \n";
    }
    t += "\033[0;34m . - - - - - - - - - + - - - - - - - - - + - - - - - - - - - . \n";
    t += sf("\033[0;34m                 \033[0;33m%s\n\n", bottom_cap);
    prec(t);
}

void preconstr__unary_square_intensity_lines(const TIME_PORTRAIT* p) {
    const auto& inn = p->inns;
    std::array<int, 10> q{};
    for (int d = 0; d < 10; ++d) q[d] = inn[d].pwr;
    // Here the ranks come from the powers themselves, the same numbers the lines show.
    const std::array<int, 10> rank = ranks_of(q);
    // Sums one line of the 3×3 grid: rows 1-4-7, 2-5-8 and 3-6-9, columns 1-2-3, 4-5-6 and 7-8-9,
    // and diagonals 3-5-7 and 1-5-9.
    auto s = [&](int x, int y, int z) { return sum(inn[x], inn[y], inn[z]); };
    const bool en = yaz() == 1;
    const char* cap1 = en ? " quantity of " : "коль простых ";
    const char* cap2 = en ? "  trines" : "  тринов";
    if (narrow()) {
        // %-2d keeps each count two columns wide, so the links line up for counts below 100.
        auto num = [&](int d) { return sf("  %s%-2d", intensity_colour(rank[d]), q[d]); };
        auto row = [&](int a, int b, int c) {
            return num(a) + "\033[0;36m -- " + num(b) + "\033[0;36m -- " + num(c) +
                   "\033[0;31m:" + sf("\033[1;36m%-2d\n", s(a, b, c));
        };
        // The 3-5-7 diagonal sum heads the block and the 1-5-9 sum closes its last line.
        std::string t = sf(" \n   \033[0;33m%s\033[0;36m .\033[0;31m:\033[1;36m%2d\n", cap1, s(3, 5, 7));
        t += sf("   \033[0;33m%s\n", cap2);
        t += row(1, 4, 7) + "  \033[0;36m| '. | .' |\n";
        t += row(2, 5, 8) + "  \033[0;36m| .' | '. |\n";
        t += row(3, 6, 9) + "\033[0;36m' |    |    | '.\n";
        t += sf("\033[1;36m  %-2d      %-2d      %-2d \033[0;31m'\033[1;36m%-2d\n", s(1, 2, 3), s(4, 5, 6), s(7, 8, 9),
                s(1, 5, 9));
        prec(t);
        return;
    }
    const std::string lead = WIDE_INTENSITY_LEAD;
    auto num = [&](int d) { return sf("\033[0;36m[%s%d\033[0;36m]", intensity_colour(rank[d]), q[d]); };
    auto row = [&](int a, int b, int c) {
        return lead + num(a) + "--" + num(b) + "--" + num(c) + "\033[0;31m:" + sf("\033[1;36m%d\n", s(a, b, c));
    };
    std::string t = sf("\n%s \033[0;33m%s\033[0;36m .\033[0;31m:\033[1;36m%2d\n", lead.c_str(), cap1, s(3, 5, 7));
    t += lead + " \033[0;33m" + cap2 + "\n";
    t += row(1, 4, 7) + lead + "\033[0;36m| '. | .' |\n";
    t += row(2, 5, 8) + lead + "\033[0;36m| .' | '. |\n";
    // Two lead blanks are dropped so the opening "' " stands two columns left of the bars above
    // it.
    t += row(3, 6, 9) + lead.substr(2) + "\033[0;36m' |    |    | '.\n";
    t += lead + sf("\033[1;36m%-5d%-5d%-3d\033[0;31m'\033[1;36m%d\n\n", s(1, 2, 3), s(4, 5, 6), s(7, 8, 9), s(1, 5, 9));
    prec(t);
}

void preconstr__oldview_time_deias(const TIME_PORTRAIT* p) {
    const char* cap = tr("  потворы ремов кроны  ", "symbols of kronal rhems");
    std::string t =
        narrow() ? sf("\033[0;35m         : \033[0;33m%s\033[0;35m : \n\033[0;36m        - - - - - - - - - - - - - "
                      "- - \n",
                      cap)
                 : sf("\033[0;35m  : \033[0;33m%s\033[0;35m : \n\033[0;36m - - - - - - - - - - - - - - - \n", cap);
    // Row i holds 8 - i signs and is indented two more columns than the row before, so the eight
    // rows narrow to a single sign.
    for (int i = 0; i < 8; ++i) {
        t += blanks(2 * i) + (narrow() ? blanks(8) : blanks(1));
        const int last = 7 - i;
        for (int j = 0; j <= last; ++j) {
            if (j > 0) t += "  ";
            // A zero krona cell shows as '-'.
            const char sign = p->vrem.krona[i][j] ? p->vrem.krona[i][j] : '-';
            t += std::string("\033[") + (j == last ? RHEM_LAST_COLOUR[j] : RHEM_COLOUR[j]) + "m" + sign;
            if (j != last) t += " ";
        }
        t += "\n";
    }
    t += narrow() ? "       \033[0;34m               *\n\n" : "\033[0;34m               *\n";
    prec(t);
}

void preconstr__potvori_vremeni(const TIME_PORTRAIT* p) {
    const bool en = yaz() == 1;
    const std::string& digits = p->vremen.krona[0];
    const std::string& rows = p->vremen.row_signs;
    // a one-digit name: its digit is the first and last row sign
    const char one = digits.empty() ? '0' : digits[0];
    const char first = rows.empty() ? one : rows.front();
    const char last = rows.empty() ? one : rows.back();
    const std::string& first_word = p->vremen.row_words[0][0];
    const std::string& last_word = p->vremen.row_words[rows.empty() ? 0 : rows.size() - 1][0];
    // Adding '0' gives a digit character only for values 0 to 9.
    const char subj = static_cast<char>('0' + subj_sign_of_krone(digits));
    const char obj = static_cast<char>('0' + obj_sign_of_krone(digits));
    // In the wide layout the rhems triangle takes RHEMS_WIDE_WIDTH columns of each line.
    const int limit = narrow() ? line_limit() : line_limit() - RHEMS_WIDE_WIDTH;
    const std::string lead = narrow() ? " " : "   ";

    // the kerned middle: a blank, then the inner signs each with a blank;
    // a middle too long for the line ends with "…"
    const int inner = rows.size() > 2 ? static_cast<int>(rows.size()) - 2 : 0;
    // Each inner sign takes two columns; room is what is left after the lead and eight columns for
    // the edge signs and marks. Example, wide: limit 89 - 31 = 58 and a lead of 3 give room (58 -
    // 3 - 8) / 2 = 23; with 30 inner signs the first 22 are kept and "… " takes the 23rd place.
    const int room = (limit - signs(lead) - 8) / 2;
    std::string middle = " ";
    for (int k = 0; k < inner; ++k) {
        if (inner > room && k == room - 1) {
            middle += "… ";
            break;
        }
        middle += rows[static_cast<size_t>(k) + 1];
        middle += ' ';
    }

    const char* caps[7] = {
        en ? "time-name instantiation" : "порядок явления времени",
        en ? "instantial time-name symbol" : "   явный потвор времени",
        en ? "  stantial time-name symbol" : "  вещный потвор времени",
        en ? "instantial symbol for krone" : "   потвор явления кроны",
        en ? "  stantial symbol for krone" : "   потвор вещания кроны",
        en ? "      symbol for time-name" : "      потвор времени",
        en ? "symbol for time-name krone" : "потвор кроны времени",
    };
    // The four signed lines pair each sign with its word by index: the first and last row signs,
    // then the subjective and objective krone signs.
    const char signs4[4] = {first, last, subj, obj};
    const std::string* words4[4] = {&first_word, &last_word, &p->vremen.krone_subj_word, &p->vremen.krone_obj_word};
    // a word closes its line, which stands beside the rhems triangle in the
    // wide layout
    const std::string beside = narrow() ? "" : blanks(RHEMS_WIDE_WIDTH);
    // The triangle's blanks are passed as laid, so they count in the fitting but are not written
    // into the block.
    auto quoted = [&](const std::string& head, const std::string& word) {
        return fitted_between(head + "\033[0;32m'", word, "'\n", beside);
    };
    const std::string rule = "\033[0;36m" + lead + repeat("- ", narrow() ? 23 : 16) + "\n";
    std::string t = narrow() ? sf(" \033[0;33m        : %s : \n", caps[0]) : sf("   \033[0;33m: %s : \n", caps[0]);
    t += rule;
    t += lead + "\033[0;35m| \033[1;36m" + first + "\033[0;36m" + middle + "\033[1;36m" + last + "\033[0;35m ››\n";
    t += rule;
    for (int k = 0; k < 4; ++k) {
        const std::string head =
            narrow() ? sf("\033[0;33m%s\033[0;31m : \033[1;36m%c\033[0;31m — ", caps[k + 1], signs4[k])
                     : sf("\033[0;33m: %s\033[0;31m : \033[1;36m%c\033[0;31m | > ", caps[k + 1], signs4[k]);
        t += quoted(head, *words4[k]);
    }
    t += rule;
    const char* between = narrow() ? " : " : " - ";
    const std::string head7 =
        narrow() ? sf("\033[0;33m%s\033[0;31m%s\033[1;36m(%c|%c)\033[0;31m > ", caps[5], between, first, last)
                 : sf("\033[0;33m: %s\033[0;31m%s\033[1;36m(%c|%c)\033[0;31m > ", caps[5], between, first, last);
    const std::string head8 =
        narrow() ? sf("\033[0;33m%s\033[0;31m%s\033[1;36m(%c/%c)\033[0;31m > ", caps[6], between, subj, obj)
                 : sf("\033[0;33m: %s\033[0;31m%s\033[1;36m(%c/%c)\033[0;31m > ", caps[6], between, subj, obj);
    // The last two lines give the name pick word under the first and last row signs and the krone
    // pick word under the subjective and objective signs.
    t += quoted(head7, p->vremen.name_pick_word);
    t += quoted(head8, p->vremen.krone_pick_word);
    t += rule;
    prec(t);
}

void prtrt_constr___all_express__square_view(const TIME_PORTRAIT* p, int /*zero_sign*/) {
    constr___plane_x__hi_border(tr("—— облик временных потворов осты ——", "—— symbolic time portrait of a person ——"),
                                1);
    // Emptying the frame first keeps anything left in it out of the initials block.
    clear_prec_frame();
    preconstr__old_express_initials(p);
    flush_prec_frame();
    if (narrow()) {
        preconstr__unary_square(p);
        flush_prec_frame();
        preconstr__unary_square_intensity_lines(p);
        flush_prec_frame();
        preconstr__oldview_time_deias(p);
        flush_prec_frame();
        preconstr__potvori_vremeni(p);
        flush_prec_frame();
    } else {
        preconstr__unary_square(p);
        // Each block is taken out of the frame before the next is built, because every preconstr__
        // call appends to the same frame.
        std::string square = take_prec_frame();
        preconstr__unary_square_intensity_lines(p);
        // The square and its intensity lines stand side by side when together they fit the line
        // limit, else one under the other.
        append_side_by_side(std::move(square), take_prec_frame());
        preconstr__oldview_time_deias(p);
        std::string rhems = take_prec_frame();
        preconstr__potvori_vremeni(p);
        // the rhems triangle has one width and the signs block is laid out
        // beside it: only a long word passes the line, which the printer wraps
        append_merged(std::move(rhems), take_prec_frame());
    }
    // The low border closes the plane in both layouts, after all blocks are in the portrait text.
    constr___plane_x__lo_border(1);
}

void plane_x__draw(const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    // c must be non-null, since its zi_flag is read.
    prtrt_constr___all_express__square_view(p, c->zi_flag);
}

}  // namespace mesk
