/*
 * Produces the program's decorative output: quote sets parsed from embedded text at start-up,
 * pictures whose colour marks are turned into terminal sequences, and the start-up, menu and
 * closing banners. Whether dark, light or neutral pieces appear depends on the digits 4, 5 and 6
 * in the record's work modes. Quotes are printed through mesk_fine_printer with a shared layout
 * that depends on the screen mode. Random picks reseed the generator from the clock. Several paths
 * end by waiting for Enter and consume the rest of the typed line.
 */
#include "core/decorations.h"

#include <cstdio>

#include "core/chance.h"
#include "core/data.h"
#include "core/dates.h"
#include "core/notices.h"
#include "core/printer.h"
#include "core/terminal.h"
#include "core/text.h"

namespace mesk {

// ---- quote sets ----------------------------------------------------------------------
namespace {

// The value of a "key: value" line, or false when the line has another key.
bool keyed(std::string_view line, std::string_view key, std::string* value) {
    // The key must start the line and be followed at once by a colon, so "ru" does not take a
    // "ref-ru:" or "run:" line. A line holding only the key is refused.
    if (line.substr(0, key.size()) != key || line.size() <= key.size() || line[key.size()] != ':') return false;
    *value = std::string(trim_blanks(line.substr(key.size() + 1)));
    return true;
}

}  // namespace

// Blank lines separate blocks, and lines starting with # are skipped. A quote is kept only when
// its block gave all four fields non-empty values. Notes can appear anywhere, and a later note
// overwrites an earlier one.
QUOTESET parse_quote_set(std::string_view text) {
    QUOTESET set;
    QUOTE q;
    int fields = 0;  // bits of the four fields met in the current block
    auto close_block = [&]() {
        // 0xF means bits 1, 2, 4 and 8 are all set, that is, both references and both texts.
        if (fields == 0xF) set.quotes.push_back(q);
        q = QUOTE{};
        fields = 0;
    };
    size_t pos = 0;
    // Using <= lets text without a final newline still yield its last line. After that line, pos
    // goes past size and the loop ends.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = trim_blanks(text.substr(pos, nl - pos));
        pos = nl + 1;
        if (line.empty()) {
            close_block();
            continue;
        }
        if (line.front() == '#') continue;
        std::string v;
        if (keyed(line, "note-ru", &v))
            set.note_ru = v;
        else if (keyed(line, "note-en", &v))
            set.note_en = v;
        else if (keyed(line, "ref-ru", &v))
            q.ref_ru = v, fields |= v.empty() ? 0 : 1;
        else if (keyed(line, "ru", &v))
            q.text_ru = v + "\n", fields |= v.empty() ? 0 : 2;
        else if (keyed(line, "ref-en", &v))
            q.ref_en = v, fields |= v.empty() ? 0 : 4;
        else if (keyed(line, "en", &v))
            q.text_en = v + "\n", fields |= v.empty() ? 0 : 8;
    }
    // Closes a last block that no blank line followed.
    close_block();
    // count is capped at 0xFFFF to fit its 16-bit field, so quotes beyond the cap stay in the
    // vector but are never chosen.
    set.count = static_cast<uint16_t>(set.quotes.size() < 0xFFFF ? set.quotes.size() : 0xFFFF);
    return set;
}

// A missing data file gives an empty view, and so an empty set with count 0.
const QUOTESET quoteset_1__dark = parse_quote_set(data_file("quotes/dark.txt"));
const QUOTESET quoteset_2__light = parse_quote_set(data_file("quotes/light.txt"));
const QUOTESET quoteset_3__neutral = parse_quote_set(data_file("quotes/neutral.txt"));

// ---- small helpers ---------------------------------------------------------------------
namespace {

bool has_mode(const MESK_CONFIG* c, char digit) { return c->mesk_workmods.str().find(digit) != std::string::npos; }

std::string two_digits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The blanks that centre a text of this many signs in width (at least none).
int centring_blanks(int width, std::string_view text) {
    // Example: a width of 32 and a text of 20 signs give (32-20)/2-1 = 5 blanks. A text as wide as
    // the width gives -1, which is clamped to 0.
    int k = (width - signs_in_multibyte_s(text)) / 2 - 1;
    return k > 0 ? k : 0;
}

std::string centred(int width, std::string_view text) {
    return blanks(centring_blanks(width, text)) + std::string(text);
}

// The same blanks, then the unit once for every sign of the text.
std::string underline(std::string_view unit, int width, std::string_view text) {
    std::string out = blanks(centring_blanks(width, text));
    // The unit repeats once per sign counted by signs_in_multibyte_s, not once per byte of the
    // text.
    for (int i = signs_in_multibyte_s(text); i > 0; --i) out += unit;
    return out;
}

// Waits for Enter; the whole line is taken so that nothing typed reaches the
// next prompt.
void wait_for_enter() {
    // If the first character is Enter, the line is already finished; otherwise the rest of the
    // line is discarded.
    if (read_char() != '\n') drop_rest_of_line();
}

// The layout shared by the quote printers.
pr_args quote_layout() {
    int m = scm();
    pr_args a;
    pr_args_init(&a);
    // Screen mode 1 uses the quote margin alone, and every other mode adds 7 columns.
    a.margin = static_cast<short>(lay().quote_margin.size() + (m == 1 ? 0 : 7));
    a.width = static_cast<short>(by_mode(46, 58, 60, m));
    a.delay = 0.015f;
    return a;
}

}  // namespace

// ---- pictures ------------------------------------------------------------------------------
std::string expand_colour_marks(std::string_view text) {
    static constexpr struct {
        std::string_view mark;
        const char* sequence;
    } marks[] = {
        {"{reset}", RESET},     {"{red}", RED},         {"{red_b}", RED_B},         {"{green}", GREEN},
        {"{green_b}", GREEN_B}, {"{yellow}", YELLOW},   {"{yellow_b}", YELLOW_B},   {"{blue}", BLUE},
        {"{blue_b}", BLUE_B},   {"{magenta}", MAGENTA}, {"{magenta_b}", MAGENTA_B}, {"{cyan}", CYAN},
        {"{cyan_b}", CYAN_B},
    };
    std::string out;
    out.reserve(text.size());
    // Marks are only tried at a '{'. An unknown or unfinished mark copies the brace as plain text
    // and scanning goes on, so "{red}x{zz}" gives RED, "x", then "{zz}" unchanged. The closing
    // brace keeps "{red}" from matching inside "{red_b}".
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '{') {
            for (const auto& m : marks) {
                if (text.substr(i, m.mark.size()) == m.mark) {
                    out += m.sequence;
                    i += m.mark.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out.push_back(text[i++]);
    }
    return out;
}

std::string picture_text(std::string_view name) {
    // A missing picture file gives an empty string.
    return expand_colour_marks(data_file("pictures/" + std::string(name) + ".txt"));
}

std::string menu_picture_prefix(std::string_view which, int screen_mode) {
    std::string_view text = data_file("pictures/menu-prefixes.txt");
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string line(trim_blanks(text.substr(pos, nl - pos)));
        pos = nl + 1;
        if (line.empty() || line[0] == '#') continue;
        char name[16];
        int mode = 0, count = 0;
        // Each line holds a name, a screen mode and a blank count, and the first line matching
        // both name and mode wins. Lines that do not scan into three fields are skipped.
        if (std::sscanf(line.c_str(), "%15s %d %d", name, &mode, &count) == 3 && which == name && mode == screen_mode)
            return blanks(count < 64 ? count : 63);  // a prefix holds at most 63 bytes
    }
    return "";
}

// ---- quotes --------------------------------------------------------------------------------
void print_certain_quote(const QUOTESET& set, int n) {
    if (set.count == 0 || set.quotes.empty()) return;
    // n is clamped to 0..count-1, so a request out of range shows the first or last quote instead
    // of failing.
    if (n > set.count - 1) n = set.count - 1;
    if (n < 0) n = 0;
    const QUOTE& q = set.quotes[static_cast<size_t>(n)];
    bool en = yaz() == 1;
    pr_args a = quote_layout();
    term_write("\n");
    mesk_fine_printer(nullptr, "%s\n\n", a, en ? q.text_en : q.text_ru);
    a.next_indent = 12;
    // The footer shows the 1-based position over the set size, such as [03/12], and then the
    // reference in the current language.
    std::string line = "\033[0m [\033[0;34m" + two_digits(n + 1) + "\033[1;34m/\033[0;34m" + two_digits(set.count) +
                       "\033[0m] — " + (en ? q.ref_en : q.ref_ru);
    mesk_fine_printer(nullptr, "%s\n", a, line);
    term_write("\n\n\n");
}

void print_random_quote(const QUOTESET& set) {
    if (set.count == 0) return;
    // The generator is reseeded from seed_ymd_hms on every call before the index is drawn.
    mesk_srand(seed_ymd_hms());
    print_certain_quote(set, mesk_rand() % set.count);
}

void print_quote(std::string_view mode, std::string_view data, MESK_CONFIG* c) {
    if (mode == "not-styled")
        print_random_style_random_quote(quoteset_1__dark, quoteset_2__light, quoteset_3__neutral);
    else if (mode == "styled")
        print_random_styled_one_quote(c, quoteset_1__dark, quoteset_2__light, quoteset_3__neutral);
    else if (mode == "certain")
        print_certain_style_certain_quote(c, quoteset_1__dark, quoteset_2__light, quoteset_3__neutral, data);
}

void print_random_style_random_quote(const QUOTESET& dark, const QUOTESET& light, const QUOTESET& neutral) {
    term_write("\n\n");
    mesk_srand(seed_ymd_hms());
    // The seven values map to seven non-empty choices: 0 shows all three sets, 1 dark, 2 light, 3
    // neutral, 4 dark and light, 5 dark and neutral, 6 light and neutral.
    int r = mesk_rand() % 7;
    if (r == 0 || r == 1 || r == 4 || r == 5) {
        term_write(RED);
        print_random_quote(dark);
    }
    if (r == 0 || r == 2 || r == 4 || r == 6) {
        term_write(BLUE_B);
        print_random_quote(light);
    }
    if (r == 0 || r == 3 || r == 5 || r == 6) {
        term_write(RESET);
        print_random_quote(neutral);
    }
    term_write("\033[0m ");
    wait_for_enter();
}

void print_random_styled_one_quote(MESK_CONFIG* c, const QUOTESET& dark, const QUOTESET& light,
                                   const QUOTESET& neutral) {
    // Only the first of 4, 5 or 6 found picks the set. The start-up finery passes a single mode
    // digit at a time through styled_quote_as.
    if (has_mode(c, '4'))
        print_random_quote(dark);
    else if (has_mode(c, '5'))
        print_random_quote(light);
    else if (has_mode(c, '6'))
        print_random_quote(neutral);
}

// The line must start with a set digit from 1 to 3 followed by a blank. After that, each word of
// one to five digits with a value of at least 1 is kept, and other words are skipped. Example: "2
// 3 x 0 12" gives set 2 with numbers 3 and 12, while "4 1", "12 1" or "2" alone fails.
bool parse_certain_quote_line(std::string_view line, int* set_digit, std::vector<int>* numbers) {
    numbers->clear();
    size_t blank = line.find(' ');
    if (blank != 1 || line[0] < '1' || line[0] > '3') return false;
    *set_digit = line[0] - '0';
    size_t pos = blank;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        size_t end = line.find(' ', pos);
        if (end == std::string_view::npos) end = line.size();
        std::string_view word = line.substr(pos, end - pos);
        pos = end;
        if (word.empty() || word.size() > 5) continue;
        bool digits = true;
        for (char ch : word) digits = digits && ch >= '0' && ch <= '9';
        if (!digits) continue;
        int v = 0;
        for (char ch : word) v = v * 10 + (ch - '0');
        if (v >= 1) numbers->push_back(v);
    }
    return !numbers->empty();
}

void print_certain_style_certain_quote([[maybe_unused]] MESK_CONFIG* c, const QUOTESET& dark, const QUOTESET& light,
                                       const QUOTESET& neutral, std::string_view line) {
    int digit = 0;
    std::vector<int> numbers;
    if (!parse_certain_quote_line(line, &digit, &numbers)) {
        fine_wrong_input_msg();
        return;
    }
    const QUOTESET& set = digit == 1 ? dark : digit == 2 ? light : neutral;
    bool shown = false;
    for (int k : numbers) {
        if (k > set.count) continue;  // names no quote of the set
        term_write(RED);
        print_certain_quote(set, k - 1);
        shown = true;
    }
    // The wrong-input message appears once when every number was above the set size.
    if (!shown) fine_wrong_input_msg();
}

// Shows the dark set's last quote. With an empty set, print_certain_quote returns at once, so
// count-1 is never used as an index.
void display_first_time_quote() { print_certain_quote(quoteset_1__dark, quoteset_1__dark.count - 1); }

// ---- start-up and exit ---------------------------------------------------------------------
void mesk_ascii_photo(MESK_CONFIG* c) {
    const SCREEN_LAYOUT& l = lay(c);
    std::string name = "startup-" + std::to_string(scm(c));
    smooth_print_by_width_2(nullptr, 0, l.banner_indent.str(), l.text_width + 1, 0.009f, "%s", picture_text(name));
}

void display_welcome_message(MESK_CONFIG* c) { the_first_welcome(c); }

void the_first_welcome(MESK_CONFIG* c) {
    const SCREEN_LAYOUT& l = lay(c);
    int m = scm(c);
    bool en = yaz(c) == 1;
    // base is the banner indent plus 24 columns, and each part below adds its own by_mode shift to
    // it.
    int base = static_cast<int>(l.banner_indent.size()) + 17 + 7;
    pr_args a;
    pr_args_init(&a);
    a.width = static_cast<short>(l.text_width + 1);
    a.delay = 0.009f;
    a.margin = static_cast<short>(base + by_mode(-13, -1, -1, m));
    std::string version =
        std::string("\033[1;32m0.99.1\033[0;34m | ") + (en ? "\033[0;34mcommon edition" : "\033[0;34mобычное издание");
    mesk_fine_printer(nullptr, "\033[1;35m             %s\n\n\033[0;34m %s   \n %s   \n\n\n", a,
                      en ? "M E S K" : " М Е С К ", underline("—", 32, version), centred(32, version));
    a.margin = static_cast<short>(base + by_mode(-9, 7, 7, m));
    mesk_fine_printer(nullptr, "\033[0;34m\n-----------------\n\033[0;32m\n    %s    \n\033[0;34m\n-----------------\n",
                      a, en ? "hi there!" : " привет! ");
    init_fine_slow_loading(c);
    term_write("\n");
    // Pauses for 0.7 seconds, since pace takes microseconds as mesk_sleep shows.
    pace(700000);
}

void init_fine_slow_loading(MESK_CONFIG* c) {
    const SCREEN_LAYOUT& l = lay(c);
    int base = static_cast<int>(l.banner_indent.size()) + 17 + 7;
    pr_args a;
    pr_args_init(&a);
    a.width = static_cast<short>(l.text_width + 1);
    a.delay = 45.0f;
    a.margin = static_cast<short>(base + by_mode(-7, 9, 9, scm(c)));
    term_write("\n");
    mesk_fine_printer(nullptr, "\033[1;35m*  \033[1;31m*  \033[1;33m*  \033[1;32m*  \033[1;34m* \033[0m\n\n", a);
}

namespace {

// Shows one quote of the work mode given, with the record's modes put back
// afterwards.
void styled_quote_as(MESK_CONFIG* c, const char* modes) {
    // The guard's destructor puts the saved modes back however print_quote returns, so the record
    // keeps its own modes after each styled quote.
    struct restore {
        MESK_CONFIG* c;
        btext<10> saved;
        ~restore() { c->mesk_workmods = saved; }
    } guard{c, c->mesk_workmods};
    // Each mode text given here holds only one of the digits 4, 5 and 6, so exactly one set is
    // chosen.
    c->mesk_workmods = modes;
    print_quote("styled", "", c);
}

void menu_picture(MESK_CONFIG* c, std::string_view which) {
    // Each menu picture is indented by its own prefix for the current screen mode.
    smooth_print_by_width_2(nullptr, 0, menu_picture_prefix(which, scm(c)), 128, 0.009f, "%s",
                            picture_text(std::string("menu-") + std::string(which)));
}

}  // namespace

void display_startup_styled_finery(MESK_CONFIG* c) {
    const char* last = nullptr;  // the colour of the last mode shown
    if (has_mode(c, '4')) {
        print_mesk_menu_dark_finery(c);
        term_write(RED);
        styled_quote_as(c, "14");
        last = RED;
    }
    if (has_mode(c, '5')) {
        print_mesk_menu_light_finery(c);
        term_write("\n");
        styled_quote_as(c, "15");
        last = GREEN;
    }
    if (has_mode(c, '6')) {
        term_write("\n\n\n\n");
        styled_quote_as(c, "16");
        last = MAGENTA_B;
    }
    // The closing rule is drawn in the last shown mode's colour, and Enter is awaited only when at
    // least one mode ran.
    if (last) {
        int m = scm(c);
        term_write("\n\n");
        smooth_print(blanks(by_mode(19, 30, 32, m)), 0.369f);
        term_write(lay(c).quote_margin.str() + last + "___\033[0;32m");
        smooth_print(blanks(by_mode(19, 32, 35, m)), 0.369f);
        term_write("\033[0m ");
        wait_for_enter();
    }
    term_write("\033[0m\n\n\n");
}

void print_mesk_menu_dark_finery(MESK_CONFIG* c) {
    term_write("\n\n");
    term_write("\n\n");
    menu_picture(c, "dark");
}

void print_mesk_menu_light_finery(MESK_CONFIG* c) {
    term_write("\n\n");
    menu_picture(c, "light");
}

void display_menu_styled_finery(MESK_CONFIG* c) {
    // Light is drawn before dark here, the reverse of the start-up order.
    if (has_mode(c, '5')) print_mesk_menu_light_finery(c);
    if (has_mode(c, '4')) print_mesk_menu_dark_finery(c);
}

void display_endover_styled_finery(MESK_CONFIG* c) {
    // The closing pictures keep the same light-then-dark order.
    if (has_mode(c, '5')) smooth_print_by_width_2(nullptr, 0, "", 128, 0.075f, "%s", picture_text("closing-light"));
    if (has_mode(c, '4')) smooth_print_by_width_2(nullptr, 0, "", 128, 0.075f, "%s", picture_text("closing-dark"));
    term_write("\n\n");
}

}  // namespace mesk
