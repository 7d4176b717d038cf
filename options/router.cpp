/*
 * Maps the options menu's typed lines to the setters that act on them. The table `rows` pairs each
 * option_name with a setter. option_row_of finds the row whose keyword equals a line.
 * open_option_among runs a row only when its setter is among those a prompt offers.
 * options_command_router sorts the line in cmd_input into running a row, turning back or wrong
 * input. run_options_loop reads lines, refreshes the localised option names, sends each line to
 * the router and redraws the overview after every route except wrong input.
 */
#include "options/router.h"

#include <algorithm>

#include "core/config_files.h"
#include "core/notices.h"
#include "core/prompts.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/dicts_initializer.h"
#include "options/localisation.h"
#include "options/option_kit.h"
#include "options/portrait_setters.h"
#include "options/screens.h"
#include "options/setters.h"
#include "symbols/calendars.h"

namespace mesk {

namespace {

// Loads the named file into the config, then derives calendar from the calendar_flag just loaded
// and translates the option names. The last two steps must come after the load, or they would
// follow the old flags and language.
void reload_config(std::string_view name, MESK_CONFIG* c) {
    load_mesk_config_from_file(name, c);
    c->calendar = calendar_by_flag(c->calendar_flag);
    opt__translate_opt_names_to_locale(c);
}

// Row i must hold option_name i, because the tests index this table by option_name. Where keywords
// could match two rows, option_row_of takes the first. The lambdas capture nothing, so they
// convert to the plain function pointers that run holds.
const OPTION_ROW rows[] = {
    {option_name::menu_language, opt__menu_language},
    {option_name::screen_width, opt__screen_width},
    {option_name::work_modes, opt__mesk_mode},
    {option_name::logger, [](MESK_CONFIG* c) { opt__switch(&c->log_flag, c, display_opt__switch_logger); }},
    {option_name::overall_view, opt__portrait_overall_view},
    {option_name::planes, opt__portrait_planes},
    {option_name::plane_sides, opt__portrait_plane_sides},
    {option_name::portrait_dicts, opt__portrait_dicts},
    {option_name::extraction_method, opt__portrait_words_extraction__method},
    {option_name::extraction_number, opt__portrait_words_extraction__number},
    {option_name::trines, opt__portrait_trines_set},
    {option_name::names_for_sides, opt__portrait__names_num_for_sides},
    {option_name::kronal_names_file, opt__kronal_nodes_naming_file},
    {option_name::zero_sign, opt__switch_zi_sign},
    {option_name::units_order, opt__calendaric_name_order},
    {option_name::name_type, opt__calendaric_name_type},
    {option_name::calendar, opt__calendar},
    {option_name::alphabet_1, opt__alphabet_for_dict_1},
    {option_name::alphabet_2, opt__alphabet_for_dict_2},
    {option_name::words_view, opt__words_decyphering_view},
    {option_name::words_source, opt__words_decyphering_source},
    {option_name::dictionarist,
     [](MESK_CONFIG* c) { opt__switch(&c->dict_flag, c, display_opt__switch_dictionarist); }},
    {option_name::no_1_letters,
     [](MESK_CONFIG* c) {
         opt__switch(&c->w_stream_filter__no_1_letters, c, display_opt__switch_w_filter__no_1_ltrs);
     }},
    {option_name::no_2_letters,
     [](MESK_CONFIG* c) {
         opt__switch(&c->w_stream_filter__no_2_letters, c, display_opt__switch_w_filter__no_2_ltrs);
     }},
    {option_name::capitals, opt__words_capital_letters_managing},
    {option_name::writable_dict_1, opt__writable_dict_1},
    {option_name::writable_dict_2, opt__writable_dict_2},
    {option_name::readonly_dict_1, opt__readonly_dict_1},
    {option_name::readonly_dict_2, opt__readonly_dict_2},
    {option_name::stream_file, opt__filename__words_stream},
    {option_name::found_file, opt__filename__words_found},
    {option_name::portraits_file, opt__filename__output_of_single_portraits},
    {option_name::cartotheque, opt__filename__dates_cartotheque},
    {option_name::writing_style, opt__writing_style},
    {option_name::initial_dicts, opt__initial_dicts},
    {option_name::reload_base, [](MESK_CONFIG* c) { reload_config(c->base_config_name.str(), c); }},
    {option_name::reload_user, [](MESK_CONFIG* c) { reload_config(c->user_config_name.str(), c); }},
};

}  // namespace

// These setters are named functions, not lambdas in the table, so other prompts can pass their
// addresses to open_option_among and compare them with row.run.
void opt__switch_zi_sign(MESK_CONFIG* c) { opt__switch(&c->zi_flag, c, display_opt__switch_zi_sign); }
void opt__alphabet_for_dict_1(MESK_CONFIG* c) { opt__alphabet_for_dict(1, &c->alphabet_for_dict_1, c); }
void opt__alphabet_for_dict_2(MESK_CONFIG* c) { opt__alphabet_for_dict(2, &c->alphabet_for_dict_2, c); }
// One shared setter serves all four dictionary rows, told apart by the kind string and the
// dictionary number 1 or 2.
void opt__writable_dict_1(MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 1, c); }
void opt__writable_dict_2(MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 2, c); }
void opt__readonly_dict_1(MESK_CONFIG* c) { opt__set_name_of_a_dict("readonly", 1, c); }
void opt__readonly_dict_2(MESK_CONFIG* c) { opt__set_name_of_a_dict("readonly", 2, c); }
// Ignores the config and starts the dictionaries initializer.
void opt__initial_dicts(MESK_CONFIG*) { mesktool__dicts_initializer(); }

std::span<const OPTION_ROW> option_table() { return rows; }

// A linear scan in table order that returns the first row whose keyword is_option_keyword accepts.
// The tests show the whole line must equal a keyword: "sw " and "SW" find nothing.
const OPTION_ROW* option_row_of(std::string_view line) {
    for (const OPTION_ROW& row : rows)
        if (is_option_keyword(line, row.option)) return &row;
    return nullptr;
}

const OPTION_ROW* open_option_among(std::string_view line, std::initializer_list<void (*)(MESK_CONFIG*)> setters,
                                    MESK_CONFIG* c) {
    const OPTION_ROW* row = option_row_of(line);
    // The match is by function pointer. A row found by keyword but whose setter is not offered
    // runs nothing and yields null, just as an unknown line does.
    if (!row || std::find(setters.begin(), setters.end(), row->run) == setters.end()) return nullptr;
    row->run(c);
    return row;
}

// Keywords are checked before the back prefixes. A line that is both a keyword and starts with '0'
// or 'b' therefore runs its option.
option_route options_command_router(MESK_CONFIG* c) {
    const std::string line = c->cmd_input.str();
    if (const OPTION_ROW* row = option_row_of(line)) {
        row->run(c);
        opt__fine_optmenu_optsuccess(c);
        return option_route::option_ran;
    }
    // Any line starting with '0' or 'b' prints the return notice. Only exactly "0" or "b" ends the
    // loop, while "00" or "bx" give turned_back and the loop goes on.
    if (!line.empty() && (line[0] == '0' || line[0] == 'b')) {
        fine_return_back_msg();
        return line == "0" || line == "b" ? option_route::left : option_route::turned_back;
    }
    // Only the prompt is shown again, not the overview, and cmd_input is left as typed.
    fine_wrong_input_msg();
    mesk_opts_promp_ofor(c);
    return option_route::wrong_input;
}

void run_options_loop(MESK_CONFIG* c) {
    // The names are translated before the first overview so that it appears in the current
    // language.
    opt__translate_opt_names_to_locale(c);
    display_all_options(c);
    for (;;) {
        // The names are translated again on every pass, because a row just run, such as the menu
        // language, can change the language the names must follow.
        opt__translate_opt_names_to_locale(c);
        std::string line;
        simple_input_handler(128, line);
        c->cmd_input = line;
        // go_back is asked before the router. Back keys it accepts leave at once with no return
        // notice, so "b" typed here never reaches the router's "left" case, while "0" does.
        if (go_back(line)) return;
        const option_route route = options_command_router(c);
        if (route == option_route::left) return;
        // After wrong input the router has already reprinted the prompt, so the overview is not
        // drawn again.
        if (route == option_route::wrong_input) continue;
        // Only option_ran and turned_back reach this point: a pause through pace, then the whole
        // overview is drawn again.
        pace(210000);
        display_all_options(c);
    }
}

}  // namespace mesk
