/*
 * Runs main-menu command 21, which prints every whole number of a typed range as one coloured line
 * showing its three digit signs and the three signs of its krone. do_algo__numeric shows the
 * description once, then loops: it shows the menu, reads a line, runs the shortcut and back
 * checks, lets algo_numeric__parse_range turn the line into first and last, and prints each number
 * through algo_numeric__line. The description flag is the only state kept between calls.
 */
#include "studies/study_numeric.h"

#include <cstdio>
#include <string>

#include "core/notices.h"
#include "core/numbers.h"
#include "core/prompts.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/shortcuts.h"
#include "studies/study_common.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"

namespace mesk {

namespace {

// The largest int64_t value; a ray ends here, and the print loop stops on it before ++n could step
// past it.
constexpr int64_t NUMBER_LIMIT = 9'223'372'036'854'775'807LL;

// Set on the first call of algo_numeric__display_descr_once, so the description prints once for
// the whole run rather than on each visit to the command.
bool described = false;

// A number is read from at most the first 19 signs of its text: a letter of
// two bytes is one sign, never cut in half.
constexpr int NUMBER_SIGNS = 19;
// Cuts a text to NUMBER_SIGNS signs before it is parsed, so a typed number longer than 19 signs
// loses its tail instead of being read whole.
std::string number_text(std::string_view text) {
    std::string head;
    print_x_signs_from_mbyte_s(&head, NUMBER_SIGNS, text);
    return head;
}

}  // namespace

void algo_numeric__display_descr_once() {
    if (described) return;
    described = true;
    study_rule_line();
    study_text(
        "\033[0;36m  Количественные числа: каждое целое число ряда показано со знаками своих цифр: "
        "наличным знаком (знак суммы цифр), стояльным знаком (последняя цифра треугольника попарных сумм) и "
        "ложным знаком (цифровой корень), а затем тремя знаками своей кроны. Сравни, как ведут себя знаки "
        "простых количеств.\033[0m\n\n",
        "\033[0;36m  Quantitative noumers: every whole number of a range is shown with the signs of its "
        "digits: the instantial sign (the sign of the digit sum), the stantial sign (the last digit of the "
        "triangle of pairwise digit sums) and the false sign (the digital root), and then the three signs of "
        "its krone. Compare how the signs of plain quantities rise and fall.\033[0m\n\n");
}

void algo_numeric__display_menu() {
    // The %s in both menu texts takes the last argument, the quantity limit written out as the
    // digits of NUMBER_LIMIT.
    study_text(
        "\n\033[0;35m  числовой ряд        \033[0;34m первое и последнее числа \033[0;33m'495-4995'\n"
        "\033[0;35m  одно число          \033[0;33m'345699999991246'\n"
        "\033[0;35m  числовой луч        \033[0;34m первое число \033[0;33m'9223372036854775802+'\n"
        "\033[0;35m  отрезок от единицы  \033[0;34m последнее число \033[0;33m'235037.'\n"
        "\033[0;36m  предел знаков для числа - 19\n"
        "  предел количества для числа - %s\n"
        "\033[0;31m  [ctrl+C] \033[0;36mпрерывает долгий вывод\n"
        "\033[0;32m  твой ввод: \033[0m",
        "\n\033[0;35m  numeric range     \033[0;34m first and last numbers \033[0;33m'495-4995'\n"
        "\033[0;35m  single number     \033[0;33m'345699999991246'\n"
        "\033[0;35m  numeric ray       \033[0;34m first number \033[0;33m'9223372036854775802+'\n"
        "\033[0;35m  segment from one  \033[0;34m last number \033[0;33m'235037.'\n"
        "\033[0;36m  signs limit for number - 19\n"
        "  quantity limit for number - %s\n"
        "\033[0;31m  [ctrl+C] \033[0;36mstops a long output\n"
        "\033[0;32m  your input: \033[0m",
        "9223372036854775807");
}

// Picks the form by testing for '-', then '+', then '.'. With a minus, the text before it is the
// first number and at most 19 signs after it the last. With a plus, the last is NUMBER_LIMIT. With
// a point, the range runs from 1. Otherwise one number is both ends. Example: "495-4995" gives 495
// and 4995, and "5." gives 1 and 5. The ends keep the order they were typed in, so "12-10" gives a
// first of 12 above a last of 10.
numeric_range algo_numeric__parse_range(const std::string& line) {
    // Both ends start at -1, and every branch below overwrites both.
    numeric_range r;
    size_t minus = line.find('-');
    size_t plus = line.find('+');
    size_t point = line.find('.');
    if (minus != std::string::npos) {
        r.first = sfr_ustr_to_long_int(line.substr(0, minus));
        r.last = sfr_ustr_to_long_int(number_text(line.substr(minus + 1)));
    } else if (plus != std::string::npos) {
        r.first = sfr_ustr_to_long_int(line.substr(0, plus));
        r.last = NUMBER_LIMIT;
    } else if (point != std::string::npos) {
        r.first = 1;
        r.last = sfr_ustr_to_long_int(line.substr(0, point));
    } else {
        r.first = sfr_ustr_to_long_int(number_text(line));
        r.last = r.first;
    }
    return r;
}

// The digits of n's decimal text give the signs: s instantial, o stantial, f false, and ks, ko, kf
// those of the krone. When s equals o both print bright green; otherwise s is yellow and o bright
// blue. A false sign unlike its instantial one prints red, else blue. Example: 110 has s 2, o 3
// and f 2, so it prints a yellow 2, a bright blue 3 and a blue 2.
std::string algo_numeric__line(int64_t n) {
    const study_signs g = signs_of_digits(std::to_string(n));
    const char* cs = g.s == g.o ? GREEN_B : YELLOW;
    const char* co = g.s == g.o ? GREEN_B : BLUE_B;
    const char* cf = g.f != g.s ? RED : BLUE;
    const char* ckf = g.kf != g.ks ? RED : BLUE;
    const key_letters k = interface_key_letters();
    // 512 bytes hold the indent and the escape codes of one line; snprintf truncates anything
    // longer instead of writing past the buffer.
    char line[512];
    std::snprintf(
        line, sizeof line,
        "%s\033[0;32m    %8lld \033[0;35m --  \033[0;34m%s.%s%c\033[0;34m|%s.%s%c\033[0;34m  /\033[0;31m-.%s%c   "
        "\033[0;35m|| \033[0;34m_.\033[0;35m%c\033[0;34m|_.\033[0;36m%c  /\033[0;31m-.%s%c \n",
        lay().cmd_indent.c_str(), static_cast<long long>(n), k.instance.c_str(), cs, ch(g.s), k.stance.c_str(), co,
        ch(g.o), cf, ch(g.f), ch(g.ks), ch(g.ko), ckf, ch(g.kf));
    return line;
}

// Loops until the back line, or a line mixing '-' and '+', returns 0. A shortcut line is handled
// by the shortcut checks, and the menu is shown again.
int do_algo__numeric(MESK_CONFIG* c) {
    algo_numeric__display_descr_once();
    for (;;) {
        algo_numeric__display_menu();
        // Keeps at most 63 bytes of whole signs, with '-', '+' and '.' as the only punctuation
        // allowed through.
        std::string line = read_study_line(63, "-+.");
        term_write("\033[0m\n");
        if (opts__shortcuts_check__allover(line, c) || opts__shortcuts_check__cmd_21(line, c)) continue;
        if (go_back(line)) return 0;
        // A line holding both a minus and a plus fits no form of the parser, so it ends the
        // command.
        if (line.find('-') != std::string::npos && line.find('+') != std::string::npos) {
            fine_notify("  > что-то не то введено", "  > something is typed incorrectly");
            return 0;
        }
        numeric_range r = algo_numeric__parse_range(line);
        const std::string indent = lay(c).cmd_indent.str();
        term_write("\n\n" + indent + " - - - - - - - - - - - - - - - - - - - -\n\n");
        int64_t count = 0;
        // n > 0 skips any range whose first number is 0 or below, such as "-5", which parses to 0
        // and 5. A first number above the last prints no lines.
        for (int64_t n = r.first; n > 0 && n <= r.last; ++n) {
            // Checked before each line, so ctrl+C stops a long listing at once and the loop
            // returns to the menu.
            if (output_interrupted()) break;
            term_write(algo_numeric__line(n));
            // A blank line after every ninth number splits long listings into groups of nine.
            if (++count % 9 == 0) term_write("\n");
            if (n == NUMBER_LIMIT) break;  // the ray ends at the largest number
        }
        term_write("\n" + indent + " - - - - - - - - - - - - - - - - - - - -\n\n");
    }
}

}  // namespace mesk
