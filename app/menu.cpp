#include "app/menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/decorations.h"
#include "core/info_viewer.h"
#include "core/notices.h"
#include "core/prompts.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "info/guide.h"
#include "info/info_menu.h"
#include "options/localisation.h"
#include "options/router.h"
#include "options/shortcuts.h"
#include "portraits/lists_command.h"
#include "portraits/portrait_command.h"
#include "studies/close_look.h"
#include "studies/study_alphabetic.h"
#include "studies/study_calendaric.h"
#include "studies/study_numeric.h"
#include "words/search_command.h"
#include "words/words_input.h"

namespace mesk {

namespace {

// What the router does after a command has run.
enum class after_command : short {
    return_notice,  // the return notice and the menu again
    nothing,        // the command has said its last word itself
    exit,           // the main loop ends
};

// One command of the main menu. The aliases are the number, the Latin
// abbreviation, the Latin abbreviation typed on the Russian layout, the
// Cyrillic abbreviation and the Cyrillic one typed on the Latin layout; the
// drawn menu shows the number, the Latin and the Cyrillic abbreviation.
struct MENU_COMMAND {
    std::array<std::string_view, 5> aliases;
    bool drawn;  // listed in the drawn menu (in table order)
    short mark;  // 0 a blue ">", 1 a bold red "+" (the result can go to a file)
    const char* name_ru;
    const char* name_en;
    void (*run)(MESK_CONFIG*);
    after_command after;
};

void run_words_command(MESK_CONFIG* c);
void run_search_command(MESK_CONFIG* c);
void run_information(MESK_CONFIG*) { display_info_7_submenu(); }

// The one table of the main menu's commands: the drawn menu and the router
// both read it. The information command (7) has the one alias "7" and is
// drawn in the help box, not in the list.
const MENU_COMMAND menu_commands[] = {
    {{"44", "hn", "рт", "яи", "zb"},
     true,
     1,
     "ять речевые имена",
     "heed speech names",
     run_words_command,
     after_command::nothing},
    {{"55", "dp", "вз", "лч", "kx"},
     true,
     1,
     "облечь времь",
     "draw time-portrait",
     time_portrait_command,
     after_command::return_notice},
    {{"33", "sl", "ыд", "ро", "hj"},
     true,
     0,
     "два облекания",
     "two symbolisations",
     do_algo__close_look__cmd,
     after_command::return_notice},
    {{"21", "nv", "тм", "кл", "rk"},
     true,
     0,
     "количественные числа",
     "quantitative noumers",
     do_algo__numeric__cmd,
     after_command::return_notice},
    {{"22", "av", "фм", "бв", ",d"},
     true,
     0,
     "буквосочетания",
     "alphabetic sequences",
     do_algo__alphabetic__cmd,
     after_command::return_notice},
    {{"23", "tm", "еь", "вр", "dh"},
     true,
     0,
     "времи годовода",
     "calendaric time-marks",
     do_algo__calendaric__cmd,
     after_command::return_notice},
    // no return notice after the options loop: the main menu follows at once
    {{"11", "op", "щз", "оп", "jg"}, true, 0, "настройки", "options", run_options_loop, after_command::nothing},
    {{"0", "q", "Q", "й", "Й"}, true, 0, "выход", "quit", nullptr, after_command::exit},
    {{"7", "7", "7", "7", "7"}, false, 0, "", "", run_information, after_command::return_notice},
    // the dictionary search: "sn" (search names), "ни" (наиск имён)
    {{"45", "sn", "ыт", "ни", "yb"},
     false,
     1,
     "наиск имён",
     "search names",
     run_search_command,
     after_command::nothing},
    // The date lists command is routed but not drawn: the menu keeps its eight lines.
    {{"77", "cg", "сп", "дл", "lk"},
     false,
     1,
     "картотека времени",
     "time cartotheque",
     date_lists_command,
     after_command::return_notice},
};

// The command a line names exactly, or null.
const MENU_COMMAND* menu_command_of(std::string_view text) {
    for (const MENU_COMMAND& command : menu_commands)
        if (std::find(command.aliases.begin(), command.aliases.end(), text) != command.aliases.end()) return &command;
    return nullptr;
}

void line(std::string_view text) { term_write(text); }

void display_menu__print_a_header() {
    const std::string indent = lay().menu_indent.str();
    const std::string pad(by_mode(12, 37, 64), ' ');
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
    const std::string at = indent + std::string(by_mode(24, 34, 49), ' ');
    line(at + ".---------------------.\n");
    line(at + "| ----- " + (yaz() == 1 ? "comande" : "управки") + " ----- |\n");
    line(at + "'---------------------'\n");
    line(indent + "   ................ " + (scm() == 1 ? "*** " : "* * * ") + "\n");
}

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
    std::string first_text = k == 0 ? first[yaz()][0] : std::string(20, ' ');
    line(indent + first_text + "| \n");
    line(indent + "*\\" + std::string(18, '.') + " \033[0;33m " + second[yaz()][k] + "\033[0m\n");
    line(indent + std::string(20, ' ') + "' - - - - - - - - - - - - - -\n");
}

void display_menu__print_an_entry(const MENU_COMMAND& e) {
    // a one-sign alias stands one blank to the right, under the last sign of the others
    auto shown = [](std::string_view alias) {
        std::string s(alias);
        return visible_signs(s) == 1 ? " " + s : s;
    };
    std::string mark = e.mark ? "\033[1;31m+" : "\033[0;34m>";
    std::string text = "\033[0;35m" + shown(e.aliases[1]) + "\033[0;34m  / \033[0;35m" + shown(e.aliases[3]) +
                       "\033[0;34m  /  \033[0;33m" + shown(e.aliases[0]) + ".\033[0;34m |  " + mark + " \033[0;36m" +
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
    int i = 0;
    for (const MENU_COMMAND& command : menu_commands) {
        if (!command.drawn) continue;
        if (i < 3) display_menu__print_cmds_subhd(i);
        if (i == 6) display_menu__print_cmds_subhd(3);
        display_menu__print_an_entry(command);
        ++i;
    }
    ofor();
}

bool menu_alias_known(std::string_view line) { return menu_command_of(line) != nullptr; }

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
    c->cmd_input = text.substr(0, last_sign_start(text));
}

// The words command ends with its own notices: the completion notice while
// the file source stays chosen, the pause after the options' words file
// (read or refused), then the return notice.
void run_words_command(MESK_CONFIG* c) {
    const bool file_read = decyph_words_command(c) == words_end::file_read;
    if (c->words_input_source_flag == 2 && !file_read) fine_command_completion();
    if (file_read) fine_press_ENTER();
    fine_return_back_msg();
}

// Command 45 ends with the return notice, or, left with "44", runs the
// words command as the main menu does.
void run_search_command(MESK_CONFIG* c) {
    if (search_in_dict_command(c) == search_exit::words_command) {
        run_words_command(c);
        return;
    }
    fine_return_back_msg();
}

}  // namespace

menu_result menu_command_router(MESK_CONFIG* c) {
    apply_plus_rule(c);
    const std::string text = c->cmd_input.str();

    if (opts__shortcuts_check__allover(text, c)) return menu_result::served;
    if (in_x_match(text, {"vr", "мк", "ст", "cn"})) {
        print_quote("not-styled", "", c);
        return menu_result::served;
    }
    if (const MENU_COMMAND* command = menu_command_of(text)) {
        if (command->run) command->run(c);
        if (command->after == after_command::return_notice) fine_return_back_msg();
        return command->after == after_command::exit ? menu_result::exit : menu_result::served;
    }
    if (in_x_match_len2(text, {"?", "h", "р", "ч", "x"})) {
        guide__find_in_usebook(text);
        fine_press_ENTER();
        return menu_result::served;
    }
    fine_wrong_input_msg();
    return menu_result::wrong_input;
}

}  // namespace mesk
