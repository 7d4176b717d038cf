// The main menu: its screen and the router of main-menu lines.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

void display_menu(MESK_CONFIG* c);

// What a main-menu line came to, as the main loop reads it.
enum class menu_result : short {
    served,       // the menu is shown again
    wrong_input,  // nothing took the line: the prompt again, without the menu
    exit,         // the exit command: the main loop ends
};

// Routes one main-menu line (cmd_input; the "+" rule cuts its last sign).
menu_result menu_command_router(MESK_CONFIG* c);

// True when the line names a main-menu command exactly (any of its aliases).
bool menu_alias_known(std::string_view line);

// The study commands 21, 22 and 23 as the router runs them.
void do_algo__numeric__cmd(MESK_CONFIG* c);
void do_algo__alphabetic__cmd(MESK_CONFIG* c);
void do_algo__calendaric__cmd(MESK_CONFIG* c);
// The empty handler of a portrait search; nothing routes to it.
void search_portraits_command(MESK_CONFIG* c);

}  // namespace mesk
