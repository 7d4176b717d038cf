/*
 * Starts the program by setting up the terminal, the locale, the random seed, the buffers and the
 * default config, then runs the menu loop until the command "0" or the end of input. Each round
 * clears the command, prompts, reads at most 128 bytes and routes the command. Unless the result
 * is "wrong-input", it then pauses and redraws the menu. Both ways out end in orderly_exit.
 */
#include "core/entry.h"

#include <clocale>
#include <string>

#include "core/chance.h"
#include "core/config.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/menu.h"
#include "core/notices.h"
#include "core/terminal.h"

namespace mesk {

namespace {

void orderly_exit() {
    fine_exitance_pt1();
    free_global_buffers();
    term_write("\n\n");
    term_flush();
}

}  // namespace

int mesk_main(int argc, char** argv, bool plain) {
    terminal_init(plain);
    const char* loc = std::setlocale(LC_ALL, "");
    locale_name = loc ? loc : "";
    // When argv[0] is missing, the path is left empty.
    mesk_c0.exec_path = (argc > 0 && argv[0]) ? argv[0] : "";
    mesk_c0.exec_name = mesk_c0.exec_path;
    mesk_srand(seed_ymd_hms());
    alloc_global_buffers();

    clear_out_exec_path(&mesk_c0);
    std::string name = mesk_c0.exec_name.str();
    clear_out_exec_name(name);
    mesk_c0.exec_name = name;
    mesk_c0.mesk_version = "0.99.1";
    mesk_c0.screen_mode = 2;
    mesk_c0.screen_mode_name = "classic-page";
    init_mesk_screen_sizing_to_default(&mesk_c0);
    mesk_c0.menu_lang_flag = 0;
    mesk_c0.menu_lang_name = "русскoe";
    init_mesk_config_to_default(&mesk_c0);

    try {
        display_menu(&mesk_c0);
        for (;;) {
            mesk_c0.cmd_input.clear();
            mesk_prompt_typed(&mesk_c0, "mesk-menu");
            simple_input_handler(128, mesk_c0.cmd_input);
            menu_command_router(&mesk_c0);
            // These checks see cmd_input as it stands after routing.
            if (mesk_c0.cmd_input == "0") break;
            if (mesk_c0.cmd_input != "wrong-input") {
                pace(36900);
                display_menu(&mesk_c0);
            }
        }
    } catch (const end_of_input&) {
        term_write("\n");
    }
    orderly_exit();
    return 0;
}

}  // namespace mesk
