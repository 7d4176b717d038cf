#include "core/entry.h"

#include <clocale>
#include <string>

#include "core/chance.h"
#include "core/config.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/notices.h"
#include "core/terminal.h"

namespace mesk {

namespace {

void prompt() {
    term_write(lay().menu_prompt_indent.str());
    term_write("\033[0;36mmesk-menu\033[0;35m > \033[0m");
}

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
        for (;;) {
            mesk_c0.cmd_input.clear();
            prompt();
            mesk_c0.cmd_input = read_line(127);
            if (mesk_c0.cmd_input == "0") break;
            fine_wrong_input_msg();
        }
    } catch (const end_of_input&) {
        term_write("\n");
    }
    orderly_exit();
    return 0;
}

}  // namespace mesk
