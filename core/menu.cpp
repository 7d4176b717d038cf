/*
 * Draws the main menu from a table of entries, prints the prompts, reads lines and option values
 * from the terminal, and routes a typed command to its handler. display_menu prints the header,
 * the information block and the command heading, then walks menu_table up to its empty sentinel,
 * putting sub-headings before the first three entries and before the seventh. menu_command_router
 * first applies the plus rule, which sets write_to_file and may shorten cmd_input, then checks the
 * remaining text against alias lists in a fixed order, where the first list holding the text wins.
 * Handlers and the router answer the caller through cmd_input, leaving "0", "wrong-input", "-" or
 * what a handler set.
 */
#include "core/menu.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/decorations.h"
#include "core/notices.h"
#include "info/info_menu.h"
#include "options/localisation.h"
#include "symbolisation/close_look.h"
#include "symbolisation/study_alphabetic.h"
#include "symbolisation/study_calendaric.h"
#include "symbolisation/study_numeric.h"
#include "symbolisation/words_input.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"

namespace mesk {

namespace {

// One entry of the main menu, in display order.
struct MENU_ENTRY {
    const char* latin;
    const char* cyrillic;
    const char* number;
    short mark;  // 0 a blue ">", 1 a bold red "+" (the result can go to a file)
    const char* name_ru;
    const char* name_en;
};

// The last, empty entry is the sentinel, because display_menu stops where latin starts with a zero
// byte. Indices also place the sub-headings: entries 0, 1 and 2 each get one of the three typed
// sub-headings, and entry 6, the options, gets the closing stub.
constexpr MENU_ENTRY menu_table[] = {
    {"hn", "яи", "44", 1, "ять речевые имена", "heed speech names"},
    {"dp", "лч", "55", 1, "облечь времь", "draw time-portrait"},
    {"sl", "ро", "33", 0, "два облекания", "two symbolisations"},
    {"nv", "кл", "21", 0, "количественные числа", "quantitative noumers"},
    {"av", "бв", "22", 0, "буквосочетания", "alphabetic sequences"},
    {"tm", "вр", "23", 0, "времи годовода", "calendaric time-marks"},
    {"op", "оп", "11", 0, "настройки", "options"},
    {" q", " й", " 0", 0, "выход", "quit"},
    {"", "", "", 0, "", ""},
};

// The count is chosen by scm(): m1 when it is 1, m2 when it is 2, and m3 for any other value;
// pad_by_mode(12, 37, 64) gives 37 blanks when scm() is 2.
std::string pad_by_mode(int m1, int m2, int m3) {
    int m = scm();
    return std::string(m == 1 ? m1 : m == 2 ? m2 : m3, ' ');
}

// Joins n copies of piece, and a zero or negative n gives an empty string; repeat("—", 17) is 17
// dashes, 51 bytes in UTF-8.
std::string repeat(std::string_view piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

void line(std::string_view text) { term_write(text); }

// The rule under the title depends on scm(): at 1 it is dashes between quote marks, with two blank
// lines added after the label; otherwise it is underscores, with one blank line right after the
// rule.
void display_menu__print_a_header() {
    const std::string indent = lay().menu_indent.str();
    const std::string pad = pad_by_mode(12, 37, 64);
    const char* word = yaz() == 1 ? "\033[1;32mM\033[1;31m.\033[1;36mE\033[1;31m.\033[1;32mS\033[1;31m.\033[1;36mK"
                                  : "\033[1;32mМ\033[1;31m.\033[1;36mЕ\033[1;31m.\033[1;32mС\033[1;31m.\033[1;36mК";
    line(indent + pad + "       " + word + "       \033[0m\n");
    if (scm() == 1)
        line(indent + pad + "\033[0;33m' \033[0;32m" + repeat("—", 17) + "\033[0;33m '\033[0m\n");
    else
        line(indent + pad + "\033[0;32m. " + std::string(17, '_') + " .\033[0m\n\n");
    line(indent + pad + "    \033[0;32m0.99.1.\033[0;34m260107\033[0m\n");
    std::string label = mesk_info__constr_text_name(22, yaz() == 1 ? "common edition" : "обычное издание");
    line(indent + pad + "\033[0;34m" + label + "\033[0m\n");
    if (scm() == 1) line("\n\n");
}

void display_menu__print_enfo() {
    // At scm() 3 the whole block moves eight blanks further right, and every line then starts
    // twelve blanks past that indent.
    const std::string indent = lay().menu_indent.str() + (scm() == 3 ? std::string(8, ' ') : std::string());
    const std::string at = indent + std::string(12, ' ');
    if (yaz() == 1)
        line(at + "  Need help\033[0;31m?\033[0;36m Type:\033[0;33m h\033[0m\n");
    else
        line(at + "Нужна помощь\033[0;31m?\033[0;36m Пиши:\033[0;33m ч\033[0m\n");
    line(at + ".---------------------.\n");
    line(at + "| | ---  " + (yaz() == 1 ? "informare " : " сведения ") + " --- | |\n");
    line(at + "'---------------------'\n");
    line(at + "\033[0;33m7. \033[0;35m" + (yaz() == 1 ? "Common info" : "Общий обзор") + "\033[0m\n\n\n\n");
}

void display_menu__print_cmds_hd() {
    const std::string indent = lay().menu_indent.str();
    const std::string at = indent + pad_by_mode(24, 34, 49);
    line(at + ".---------------------.\n");
    line(at + "| ----- " + (yaz() == 1 ? "comande" : "управки") + " ----- |\n");
    line(at + "'---------------------'\n");
    line(indent + "   ................ " + (scm() == 1 ? "*** " : "* * * ") + "\n");
}

// k 0 to 2 draws the sub-heading over one of the first three entries; k 3 draws the closing stub
// and returns before the tables are read, since they have three columns only. The tables are
// indexed by yaz(), row 1 English and row 0 Russian, then by k.
void display_menu__print_cmds_subhd(int k) {
    const std::string indent = lay().menu_indent.str();
    if (k == 3) {
        line(indent + " ." + std::string(18, ' ') + "| \033[0;33m \033[0m\n");
        line(indent + "* " + std::string(18, '`') + ". - - - - - - - - - - - - - -\n");
        return;
    }
    static const char* first[2][3] = {{"   лат / рус / чис  ", "", ""}, {"   lat / rus / num  ", "", ""}};
    static const char* second[2][3] = {{"для речевых имён", "для повременья", "для порядков инеи"},
                                       {"for speech names", "for time marks", "for «ennoia» orders"}};
    // Only the first sub-heading carries the lat / rus / num legend; the others keep its width
    // with twenty blanks, so the bar stays in the same column.
    std::string first_text = k == 0 ? first[yaz()][0] : std::string(20, ' ');
    line(indent + first_text + "| \n");
    line(indent + "*\\" + std::string(18, '.') + " \033[0;33m " + second[yaz()][k] + "\033[0m\n");
    line(indent + std::string(20, ' ') + "' - - - - - - - - - - - - - -\n");
}

// A nonzero mark gives the red "+", zero the blue ">"; the name is the English one when yaz() is 1
// and the Russian one otherwise.
void display_menu__print_an_entry(const MENU_ENTRY& e) {
    std::string mark = e.mark ? "\033[1;31m+" : "\033[0;34m>";
    std::string text = std::string("\033[0;35m") + e.latin + "\033[0;34m  / \033[0;35m" + e.cyrillic +
                       "\033[0;34m  /  \033[0;33m" + e.number + ".\033[0;34m |  " + mark + " \033[0;36m" +
                       (yaz() == 1 ? e.name_en : e.name_ru) + " \033[0m\n";
    smooth_print_by_width(0, lay().menu_entry_indent.str(), lay().text_width, text, 0.007f);
}

void ofor() {
    smooth_print_by_width(0, lay().menu_indent.str(), lay().text_width,
                          "               .....  \n                  . ' ' ' ' ' \n", 0.007f);
}

}  // namespace

void display_menu(MESK_CONFIG*) {
    line("\n\n");
    term_flush();
    display_menu__print_a_header();
    display_menu__print_enfo();
    display_menu__print_cmds_hd();
    // The sub-heading for index i goes above entry i, so it is printed before the entry itself.
    for (int i = 0; menu_table[i].latin[0]; ++i) {
        if (i < 3) display_menu__print_cmds_subhd(i);
        if (i == 6) display_menu__print_cmds_subhd(3);
        display_menu__print_an_entry(menu_table[i]);
    }
    ofor();
}

// The indent depends on the prompt name; a name other than the three known ones gets no indent,
// only the stars and the word.
void mesk_prompt_typed(MESK_CONFIG*, std::string_view name) {
    std::string text;
    if (name == "mesk-menu") text = lay().menu_prompt_indent.str() + "    ";
    else if (name == "mesk-opts") text = lay().opts_prompt_indent.str() + "         ";
    else if (name == "mesk-info") text = lay().info_prompt_indent.str() + "    ";
    text += "\033[0;31m* * *\033[0m";
    text += yaz() == 1 ? "  Choose :  " : " Выбирай :  ";
    smooth_print(text, 0.7f);
    term_write(CYAN_B);
}

void mesk_prompt_any(MESK_CONFIG*) {
    std::string text = lay().opts_indent.str() + "         \033[0;31m* * *\033[0m";
    text += yaz() == 1 ? "  Choose :  " : " Выбирай :  ";
    smooth_print(text, 0.7f);
    term_write(CYAN_B);
}

// n is capped at 128 and read_line gets n - 1, or 0 when n is zero or negative, so 128 allows 127.
// An empty line leaves line_text as it was, so the caller meets its previous text again.
void simple_input_handler(int n, std::string& line_text) {
    if (n > 128) n = 128;
    std::string got = read_line(n > 0 ? static_cast<size_t>(n - 1) : 0);
    term_write("\033[0m\n");
    if (!got.empty()) line_text = got;
}

// The width goes through atoi, so a text that is not a number gives width 0. Blanks and empty
// lines before the value are skipped; end of input before anything else throws end_of_input. The
// rest of the line is kept and cut where utf8_fit says for that width.
void set_stringy_option(std::string_view width_text, std::string& value) {
    size_t width = static_cast<size_t>(std::atoi(std::string(width_text).c_str()));
    term_write(MAGENTA);
    int c;
    do {
        c = term_getc();
        if (c < 0) throw end_of_input();
    } while (c == ' ' || c == '\n');
    std::string got;
    while (c >= 0 && c != '\n') {
        got.push_back(static_cast<char>(c));
        c = term_getc();
    }
    value = got.substr(0, utf8_fit(got, width));
    term_write("\n\n\033[0m");
}

// Returns 1 and stores the number when at least one digit follows an optional sign, and 0
// otherwise, leaving *value untouched. Blanks, tabs, carriage returns and newlines before the
// number are skipped, and end of input among them throws end_of_input.
int set_inty_option(int* value) {
    term_write(MAGENTA);
    int c;
    do {
        c = term_getc();
        if (c < 0) throw end_of_input();
    } while (c == ' ' || c == '\n' || c == '\t' || c == '\r');
    std::string digits;
    if (c == '-' || c == '+') {
        digits.push_back(static_cast<char>(c));
        c = term_getc();
    }
    while (c >= '0' && c <= '9') {
        digits.push_back(static_cast<char>(c));
        c = term_getc();
    }
    // No digits, or a sign alone, is a failure: "-x" gathers only "-", which is refused.
    bool ok = !digits.empty() && digits != "-" && digits != "+";
    if (!ok) {
        // the unread input stays for the caller to discard
        term_ungetc(c);
        term_write("\n\033[0m");
        return 0;
    }
    // The value is clamped to the int range before the store: "99999999999" gives 2147483647, and
    // "-99999999999" gives -2147483648.
    long long v = std::atoll(digits.c_str());
    if (v > 2147483647LL) v = 2147483647LL;
    if (v < -2147483647LL - 1) v = -2147483647LL - 1;
    *value = static_cast<int>(v);
    // the one character after the number is consumed, as a scanf reader does
    term_write("\n\033[0m");
    return 1;
}

void do_algo__numeric__cmd(MESK_CONFIG* c) { do_algo__numeric(c); }
void do_algo__alphabetic__cmd(MESK_CONFIG* c) { do_algo__alphabetic(c); }
void do_algo__calendaric__cmd(MESK_CONFIG* c) { do_algo__calendaric(c); }
void search_portraits_command(MESK_CONFIG*) {}

namespace {

// The "+" rule: a "+" anywhere asks for file output, and the last sign of the
// line is cut off.
void apply_plus_rule(MESK_CONFIG* c) {
    std::string text = c->cmd_input.str();
    if (text.find('+') == std::string::npos) {
        c->write_to_file = 0;
        return;
    }
    c->write_to_file = 1;
    // The cut steps back over UTF-8 continuation bytes, 10xxxxxx, to the start of the last
    // character, so a multi-byte letter goes whole. It removes the last character wherever the '+'
    // stands: "21+" becomes "21", but "2+1" becomes "2+".
    size_t cut = text.size();
    while (cut > 0) {
        --cut;
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80) break;
    }
    c->cmd_input = text.substr(0, cut);
}

// Each round shows the option names in the current language, reads a line and leaves on a go-back
// word, which it turns into "b", or on "0". Anything else shows the wrong-input notice and sets
// "wrong-input", so an empty line in the next round leaves that text in place.
void options_loop(MESK_CONFIG* c) {
    opt__translate_opt_names_to_locale(c);
    for (;;) {
        opt__translate_opt_names_to_locale(c);
        mesk_prompt_typed(c, "mesk-opts");
        simple_input_handler(128, c->cmd_input);
        if (go_back(c->cmd_input.str())) {
            c->cmd_input = "b";
            break;
        }
        if (c->cmd_input == "0") break;
        fine_wrong_input_msg();
        c->cmd_input = "wrong-input";
    }
    std::string text = c->cmd_input.str();
    // Both ways out leave a one-character text whose first byte is overwritten, so the caller
    // always sees "-" after the options.
    text[0] = '-';
    c->cmd_input = text;
}

}  // namespace

namespace {

// The commands after which the menu shows the return notice, by their aliases
// (the number, the Latin and the Cyrillic abbreviation, each typed on the
// other layout; the information command has the one alias "7"). Command 55
// has no handler yet.
struct returning_command {
    std::array<std::string_view, 5> aliases;
    void (*run)(MESK_CONFIG*);
};

// Each command's aliases are compared whole with std::find. A null run still counts as a match, so
// "55" and its aliases show only the return notice.
const returning_command returning_commands[] = {
    {{"21", "nv", "тм", "кл", "rk"}, do_algo__numeric__cmd},
    {{"22", "av", "фм", "бв", ",d"}, do_algo__alphabetic__cmd},
    {{"23", "tm", "еь", "вр", "dh"}, do_algo__calendaric__cmd},
    {{"33", "sl", "ыд", "ро", "hj"}, do_algo__close_look__cmd},
    {{"55", "dp", "вз", "лч", "kx"}, nullptr},
    {{"7", "7", "7", "7", "7"}, [](MESK_CONFIG*) { display_info_7_submenu(); }},
};

}  // namespace

// Because the plus rule runs first, "21+" is routed as "21" with write_to_file set to 1. Text that
// no list holds gets the wrong-input notice and "wrong-input".
void menu_command_router(MESK_CONFIG* c) {
    apply_plus_rule(c);
    const std::string text = c->cmd_input.str();

    if (in_x_match(text, {"vr", "мк", "ст", "cn"})) {
        print_quote("not-styled", "", c);
        return;
    }
    if (in_x_match(text, {"44", "hn", "рт", "яи", "zb"})) {
        decyph_words_command(c);
        // decyph_words_command may set cmd_input to "b-file-reject"; then ENTER is asked for
        // instead, and the completion notice appears only when words_input_source_flag is 2.
        const bool file_reject = c->cmd_input == "b-file-reject";
        if (c->words_input_source_flag == 2 && !file_reject) fine_command_completion();
        if (file_reject) fine_press_ENTER();
        fine_return_back_msg();
        return;
    }
    if (in_x_match(text, {"11", "op", "щз", "оп", "jg"})) {
        options_loop(c);
        return;
    }
    for (const returning_command& command : returning_commands) {
        if (std::find(command.aliases.begin(), command.aliases.end(), text) == command.aliases.end()) continue;
        if (command.run) command.run(c);
        fine_return_back_msg();
        return;
    }
    if (in_x_match(text, {"0", "q", "Q", "й", "Й"})) {
        // Every quit alias is turned into "0" for the caller.
        c->cmd_input = "0";
        return;
    }
    // The help letters go through in_x_match_len2, unlike the other lists, and only ask for ENTER.
    if (in_x_match_len2(text, {"?", "h", "р", "ч", "x"})) {
        fine_press_ENTER();
        return;
    }
    fine_wrong_input_msg();
    c->cmd_input = "wrong-input";
}

}  // namespace mesk
