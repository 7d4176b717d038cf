#include "app/entry.h"

#include <cerrno>
#include <clocale>
#include <string>

#include "app/menu.h"
#include "app/startup.h"
#include "core/chance.h"
#include "core/config.h"
#include "core/config_files.h"
#include "core/dates.h"
#include "core/decorations.h"
#include "core/files.h"
#include "core/locks.h"
#include "core/notices.h"
#include "core/prompts.h"
#include "core/run_log.h"
#include "core/terminal.h"
#include "dictionaries/dict_buffer.h"
#include "options/localisation.h"

namespace mesk {

namespace {

void main_loop(MESK_CONFIG* c) {
    for (;;) {
        c->cmd_input.clear();
        mesk_prompt_typed(c, "mesk-menu");
        simple_input_handler(128, c->cmd_input);
        const menu_result result = menu_command_router(c);
        if (result == menu_result::exit) return;
        if (result == menu_result::wrong_input) continue;
        pace(36900);
        display_menu_styled_finery(c);
        display_menu(c);
    }
}

// The orderly exit: parting words, the settings saved as the user file, the
// closing decoration and the finish in the launch log.
void mesk_exit_in_order(MESK_CONFIG* c) {
    waits_of_the_exit_begin();
    fine_exitance_pt1();
    opt__translate_opt_names_to_locale(c);
    const int saved = save_mesk_active_config_as(c->user_config_name.str(), c);
    if (saved == 1) fine_exitance_pt2();
    // a second signal ended the wait for the settings folder's lock
    if (saved == CONFIG_SAVE_CUT_SHORT)
        lock_refused_notice(
            create_path({c->exec_path.str(), c->folders[FOLDER_SETUPS].str(), c->user_config_name.str()}),
            lock_failure(EINTR));
    free_global_buffers();
    release_dict_buffers();
    display_endover_styled_finery(c);
    term_write("\n\n");
    write_log_launch_or_finish(2, c);
    term_flush();
}

// The program folder and file name must fit their fields whole: a cut path
// would put the working folders somewhere else. The language is not known
// yet, so the refusal speaks both.
bool program_path_fits(std::string_view program) {
    const size_t slash = program.rfind('/');
    const size_t folder = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t name = program.size() - folder;
    if (folder < decltype(MESK_CONFIG::exec_path)::capacity + 1 &&
        name < decltype(MESK_CONFIG::exec_name)::capacity + 1)
        return true;
    term_write("\033[0;31m> путь к программе слишком длинный (" + std::to_string(program.size()) +
               " байт): папка программы вмещает не больше " +
               std::to_string(decltype(MESK_CONFIG::exec_path)::capacity) + " байт, имя — " +
               std::to_string(decltype(MESK_CONFIG::exec_name)::capacity) + "; работа прервана\n");
    term_write("> the program path is too long (" + std::to_string(program.size()) +
               " bytes): the program folder may hold at most " +
               std::to_string(decltype(MESK_CONFIG::exec_path)::capacity) + " bytes, its name " +
               std::to_string(decltype(MESK_CONFIG::exec_name)::capacity) + "; work stopped\033[0m\n");
    term_flush();
    return false;
}

}  // namespace

int mesk_main(int argc, char** argv, bool plain) {
    terminal_init(plain);
    take_over_signals();
    MESK_CONFIG* c = &mesk_c0;
    const char* loc = std::setlocale(LC_ALL, "");
    locale_name = loc ? loc : "";
    const char* program = (argc > 0 && argv[0]) ? argv[0] : "";
    if (!program_path_fits(program)) return 1;
    // the folder (with its last "/") and the name, each whole in its field
    const std::string_view whole(program);
    const size_t slash = whole.rfind('/');
    c->exec_path = slash == std::string_view::npos ? std::string_view() : whole.substr(0, slash + 1);
    c->exec_name = slash == std::string_view::npos ? whole : whole.substr(slash + 1);
    mesk_srand(seed_ymd_hms());
    alloc_global_buffers();

    short first_run = 0;
    bool launch_logged = false;
    try {
        initialize_mesk(c, &first_run);
        if (!write_log_launch_or_finish(1, c)) throw start_cut_short();
        launch_logged = true;
        if (first_run)
            display_first_time_quote();
        else
            display_startup_styled_finery(c);
        display_menu(c);
        main_loop(c);
    } catch (const end_of_input&) {
        // the input has ended: the program ends as after "0"; a start cut
        // short (the dictionaries writer waiting) is logged before its finish
        if (!launch_logged) write_log_launch_or_finish(1, c);
        term_write("\033[0m\n");
    } catch (const start_cut_short&) {
        // a signal ended a wait for a lock at start-up: the program ends
        // here, nothing more made, logged or saved
        term_write("\033[0m\n");
        term_flush();
        return 0;
    }
    mesk_exit_in_order(c);
    return 0;
}

}  // namespace mesk
