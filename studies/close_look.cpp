/*
 * Shows one row of digits symbolised three ways, each as its own framed picture: the triangle
 * built by `create_tritrix`, the digit-sum rows built by `create_sumsint`, and the chain built by
 * `create_archain`. `do_algo__close_look` runs a menu loop. It reads a line, or swaps it for a hot
 * timelet, then hands it to `close_look_pictures`. That function keeps the digits, runs each
 * builder on a 96 x 96 char grid and lays out the rows with `picture`. The view, simple or
 * detailed, lives in `c->close_look_detailed` and is toggled from the menu.
 */
#include "studies/close_look.h"

#include <vector>

#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/shortcuts.h"
#include "studies/study_common.h"
#include "symbols/reduction.h"
#include "symbols/timelets.h"

namespace mesk {

namespace {

// Side of the square grid the builders fill. Row i starts at `buf[i * W]`, and each row ends at
// its first zero byte or after W chars.
constexpr int W = 96;

// The rows of a 96 x 96 row buffer, down to the first empty row.
std::vector<std::string> rows_of(const std::vector<char>& buf) {
    std::vector<std::string> rows;
    for (int i = 0; i < W; ++i) {
        const char* row = buf.data() + i * W;
        size_t n = 0;
        while (n < static_cast<size_t>(W) && row[n]) ++n;
        // The builders leave unused rows zeroed, so the first empty row ends the picture. A
        // builder that writes nothing yields no rows at all.
        if (n == 0) break;
        rows.emplace_back(row, n);
    }
    return rows;
}

std::vector<std::string> build(const std::string& digits, int (*builder)(char*, int)) {
    std::vector<char> buf(W * W, '\0');
    // At most W - 1 = 95 digits go into the first row. The rest of the zero-filled buffer is left
    // for the builder's rows.
    for (size_t i = 0; i < digits.size() && i < static_cast<size_t>(W - 1); ++i) buf[i] = digits[i];
    builder(buf.data(), W);
    return rows_of(buf);
}

// One blank after every digit, so a row of n digits takes 2n columns. A one-column step per row
// then keeps a triangle centred.
std::string spaced(const std::string& row) {
    std::string s;
    for (char d : row) {
        s.push_back(d);
        s.push_back(' ');
    }
    return s;
}

// Row 0 is bright cyan, row 1 magenta and every later row blue. `picture` replaces this with the
// section's final colour on a last row of one digit.
const char* row_colour(size_t k) { return k == 0 ? CYAN_B : k == 1 ? MAGENTA : BLUE; }

struct section {
    const char* title_ru;
    const char* title_en;
    const char* frame;  // colour of the frame
    const char* final_colour;
    bool chain;  // a chain of sums rather than one triangle
};

int digit_sum(const std::string& row) {
    int s = 0;
    for (char d : row) s += d - '0';
    return s;
}

void picture(std::string& out, const std::vector<std::string>& rows, const section& sec, const std::string& margin,
             bool detailed, size_t triangle_from) {
    const bool en = yaz() == 1;
    std::string title = en ? sec.title_en : sec.title_ru;
    out += margin + sec.frame + ".---------------------------------------.\n";
    out += margin + sec.frame + "|  \033[0;33m" + title + "\n";
    out += margin + sec.frame + "'---------------------------------------'\033[0m\n\n";
    // The width of the first row is the reference for all shifts. `std::min` keeps the subtraction
    // from wrapping when a later row is longer.
    const size_t width0 = rows.empty() ? 0 : rows[0].size();
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string& row = rows[k];
        // triangles step in by one blank a row, chains stand centred under the row
        size_t shift = (sec.chain || k < triangle_from)
                           ? width0 - std::min(width0, row.size())
                           : (width0 - std::min(width0, rows[triangle_from].size())) + (k - triangle_from);
        // For 1234 the sums rows 1234, 10, 1 with `triangle_from` 1 get shifts 0, 2, 3, so 10 and
        // its triangle start under the 3 of the top row.
        const std::string indent = margin + std::string(shift, ' ');
        const bool last = k + 1 == rows.size();
        // Only a last row of a single digit takes the final colour. A picture whose last row is
        // longer keeps the per-row colour.
        const char* colour = (last && row.size() == 1) ? sec.final_colour : row_colour(k);
        if (detailed) {
            out += indent + "\033[0;34m" + row + " \033[0;35m————: \033[0;36m" + (en ? "stance" : "вещь") + "\033[0m\n";
            out += indent + "\033[0;35m ↓ \033[0;34m" + (en ? "desymbolisation" : "разоблечение") + "\033[0m\n";
        }
        out += indent + colour + spaced(row) + "\033[0m";
        if (detailed) out += std::string("\033[0;35m————: \033[0;36m") + (en ? "instance" : "явь") + "\033[0m";
        out += "\n";
        if (detailed && !last) {
            const bool stantial = !sec.chain && k >= triangle_from;
            if (!stantial) {
                // the digit sum drawn as strokes, wrapped every two row lengths
                int strokes = digit_sum(row);
                // For the row 1234 the sum is 10 and the wrap is 8, so one line of eight 1s is
                // drawn and then a line of two. The floor of 2 applies when the row has one digit.
                size_t wrap = std::max<size_t>(2, 2 * row.size());
                std::string line;
                for (int i = 0; i < strokes; ++i) {
                    line.push_back('1');
                    if (line.size() == wrap) {
                        out += indent + "\033[0;32m" + line + "\033[0m\n";
                        line.clear();
                    }
                }
                if (!line.empty()) out += indent + "\033[0;32m" + line + "\033[0m\n";
                out += indent + "\033[0;35m ↓ \033[0;34m" + (en ? "instantial symbolisation" : "явное облекание") +
                       "\033[0m\n";
            } else {
                out += indent + "\033[0;35m ↓ \033[0;34m" + (en ? "stantial symbolisation" : "вещное облекание") +
                       "\033[0m\n";
            }
        }
    }
    // The chain gets a trailing ellipsis, and only in the detailed view.
    if (detailed && sec.chain) out += margin + "\033[0;31m...\033[0m\n";
    out += margin + sec.frame + "'- - - - - - - - - - - - - - - - - - - -'\n";
    out += margin + sec.frame + "-------\033[0m\n\n";
}

// Shared by every call for the whole run, so the description is printed only on the first entry to
// the command.
bool described = false;

void describe_once() {
    if (described) return;
    described = true;
    study_rule_line();
    study_text(
        "\033[0;36m  Два облекания: ряд цифр показан облечённым тремя способами: вещное облекание "
        "(треугольник попарных сумм цифр ряда), явное (сумма цифр ряда и её треугольник) и ошибочное (цепь "
        "сумм цифр). Набери ряд цифр или возьми метку времени своей даты: 'м' и тип от 1 до 8.\033[0m\n\n",
        "\033[0;36m  Two symbolisations: a row of digits is shown symbolised three ways side by side: the "
        "stantial symbolisation (the triangle of pairwise digit sums of the row), the instantial one (the "
        "digit sum of the row and its triangle) and the false one (the chain of digit sums). Type a row of "
        "digits, or take the time mark of your date with 'm' and a type from 1 to 8.\033[0m\n\n");
}

// The `%s` in both menu texts gets the name of the view now active, in the interface language from
// `yaz(c)`.
void show_menu(const MESK_CONFIG* c) {
    const bool simple = c->close_look_detailed == 0;
    const char* view =
        yaz(c) == 1 ? (simple ? "simple view" : "detailed view") : (simple ? "простой вид" : "подробный вид");
    study_text(
        "\n\033[0;35m  ряд цифр                \033[0;33m'1234567'\n"
        "\033[0;35m  метка времени твоей даты\033[0;33m 'м1' .. 'м8'\n"
        "\033[0;35m  сменить вид             \033[0;33m'в' \033[0;32m| %s\n"
        "\033[0;32m  твой ввод: \033[0m",
        "\n\033[0;35m  row of digits         \033[0;33m'1234567'\n"
        "\033[0;35m  time mark of your date\033[0;33m 'm1' .. 'm8'\n"
        "\033[0;35m  switch the view       \033[0;33m'd' \033[0;32m| %s\n"
        "\033[0;32m  your input: \033[0m",
        view);
}

}  // namespace

std::string close_look_pictures(const std::string& line, bool detailed) {
    std::string digits;
    // Only the first 95 characters of the line are scanned, and non-digits are dropped. For
    // `01:12/01.01.2000 ...` this keeps 011201012000.
    for (size_t i = 0; i < line.size() && i < 95; ++i)
        if (line[i] >= '0' && line[i] <= '9') digits.push_back(line[i]);
    std::vector<std::string> archain = build(digits, create_archain);
    std::vector<std::string> tritrix = build(digits, create_tritrix);
    std::vector<std::string> sumsint = build(digits, create_sumsint);
    // When the chain and the sums rows end in the same sign, the chain's final sign is bright blue
    // like the sums picture's. Otherwise it stays red. An empty result counts as a mismatch.
    const bool same = !archain.empty() && !sumsint.empty() && archain.back() == sumsint.back();

    // The left margin narrows as the row grows. For 4 digits it is (51 - 8) / 2 = 21 blanks, for
    // 25 digits 0, and above 25 digits also 0. The detailed view halves it to 10 for 4 digits.
    int m = digits.size() > 25 ? 0 : (51 - 2 * static_cast<int>(digits.size())) / 2;
    if (detailed) m /= 2;
    const std::string margin = lay().study_indent.str() + std::string(m > 0 ? m : 0, ' ');
    std::string out;
    // The triangle is stepped from row 0, the sums from row 1 (below the digit row) and the chain
    // not at all.
    picture(out, tritrix, {"«вещное» облекание знаков", "«stantial» symbolisation", GREEN, MAGENTA_B, false}, margin,
            detailed, 0);
    picture(out, sumsint, {"«явное» облекание знаков", "«instantial» symbolisation", GREEN, BLUE_B, false}, margin,
            detailed, 1);
    picture(out, archain,
            {"ошибочное облекание знаков", "false symbolisation of signs", RED, same ? BLUE_B : RED, true}, margin,
            detailed, 0);
    return out;
}

int do_algo__close_look(MESK_CONFIG* c) {
    describe_once();
    for (;;) {
        show_menu(c);
        std::string line = read_study_line(94, "-:/|. ");
        term_write("\033[0m\n");
        if (opts__shortcuts_check__allover(line, c) || opts__shortcuts_check__cmd_33(line, c)) continue;
        if (go_back(line)) return 0;
        if (in_x_match(line, {"m", "ь", "в", "d"})) {
            // Flips between 0 and 1. The new value shows in the next menu and applies to the next
            // pictures.
            c->close_look_detailed = c->close_look_detailed == 0 ? 1 : 0;
            continue;
        }
        size_t key = in_x_match_len2(line, {"m", "ь", "м", "v"});
        // The character after the matched key must be a digit, which picks the timelet type. A
        // failed timelet goes straight back to the menu.
        if (key && key < line.size() && line[key] >= '0' && line[key] <= '9') {
            std::string hot;
            if (!create_hot_timelet(line[key] - '0', &hot, c)) continue;
            // The timelet text replaces the input, and its digits are kept by
            // `close_look_pictures` like typed ones.
            line = hot;
        }
        term_write(close_look_pictures(line, c->close_look_detailed != 0));
    }
}

// Wraps the command for callers that ignore its result.
void do_algo__close_look__cmd(MESK_CONFIG* c) { do_algo__close_look(c); }

}  // namespace mesk
