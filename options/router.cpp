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

void reload_config(std::string_view name, MESK_CONFIG* c) {
    load_mesk_config_from_file(name, c);
    c->calendar = calendar_by_flag(c->calendar_flag);
    opt__translate_opt_names_to_locale(c);
}

const OPTION_ROW rows[] = {
    {{"mesk", "ьуыл", "меск", "vtcr"}, opt__menu_language},
    {{"sw", "ыц", "ши", "ib"}, opt__screen_width},
    {{"mod", "ьщв", "мод", "vjl"}, opt__mesk_mode},
    {{"log", "лог", "дщп", "kju"}, [](MESK_CONFIG* c) { opt__switch(&c->log_flag, c, display_opt__switch_logger); }},
    {{"vid", "мшв", "вид", "dbl"}, opt__portrait_overall_view},
    {{"стр", "cnh", "ppl", "ззд"}, opt__portrait_planes},
    {{"чрт", "xhn", "psd", "зыв"}, opt__portrait_plane_sides},
    {{"ssn", "иви", "ыыт", "bdb"}, opt__portrait_dicts},
    {{"wxm", "цчь", "спв", "cgd"}, opt__portrait_words_extraction__method},
    {{"wn", "цт", "пч", "gx"}, opt__portrait_words_extraction__number},
    {{"trn", "ект", "трн", "nhy"}, opt__portrait_trines_set},
    {{"nsd", "тыв", "чдн", "xly"}, opt__portrait__names_num_for_sides},
    {{"fnk", "атл", "идк", "blr"}, opt__kronal_nodes_naming_file},
    {{"zi", "яш", "зи", "pb"}, opt__switch_zi_sign},
    {{"ord", "щкв", "орд", "jhl"}, opt__calendaric_name_order},
    {{"cns", "сты", "срг", "chu"}, opt__calendaric_name_type},
    {{"cdr", "свк", "гдв", "uld"}, opt__calendar},
    {{"al1", "фд1", "ал1", "fk1"}, [](MESK_CONFIG* c) { opt__alphabet_for_dict(1, &c->alphabet_for_dict_1, c); }},
    {{"al2", "фд2", "ал2", "fk2"}, [](MESK_CONFIG* c) { opt__alphabet_for_dict(2, &c->alphabet_for_dict_2, c); }},
    {{"vi", "мш", "ви", "db"}, opt__words_decyphering_view},
    {{"nis", "тшы", "ипи", "bgb"}, opt__words_decyphering_source},
    {{"dic", "вшс", "пиш", "gbi"},
     [](MESK_CONFIG* c) { opt__switch(&c->dict_flag, c, display_opt__switch_dictionarist); }},
    {{"бу1", ",e1", "lt1", "де1"},
     [](MESK_CONFIG* c) {
         opt__switch(&c->w_stream_filter__no_1_letters, c, display_opt__switch_w_filter__no_1_ltrs);
     }},
    {{"бу2", ",e2", "lt2", "де2"},
     [](MESK_CONFIG* c) {
         opt__switch(&c->w_stream_filter__no_2_letters, c, display_opt__switch_w_filter__no_2_ltrs);
     }},
    {{"сзг", "cpu", "cpl", "сзд"}, opt__words_capital_letters_managing},
    {{"dt1", "ве1", "сл1", "ck1"}, [](MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 1, c); }},
    {{"dt2", "ве2", "сл2", "ck2"}, [](MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 2, c); }},
    {{"bk1", "ил1", "чт1", "xn1"}, [](MESK_CONFIG* c) { opt__set_name_of_a_dict("readonly", 1, c); }},
    {{"bk2", "ил2", "чт2", "xn2"}, [](MESK_CONFIG* c) { opt__set_name_of_a_dict("readonly", 2, c); }},
    // "цые" is "wst" typed on the Russian layout, accepted beside "цыь"
    {{"wst", "цыь", "ток", "njr", "цые"}, opt__filename__words_stream},
    {{"wfi", "цаш", "най", "yfq"}, opt__filename__words_found},
    {{"pts", "зеы", "коб", "rj,"}, opt__filename__output_of_single_portraits},
    {{"ctq", "сей", "ктк", "rnr"}, opt__filename__dates_cartotheque},
    {{"ppm", "ззь", "зап", "pfg"}, opt__writing_style},
    {{"wdd", "цвв", "зис", "pbc"}, [](MESK_CONFIG*) { mesktool__dicts_initializer(); }},
    {{"rbs", "зау", "киы", "pfe"}, [](MESK_CONFIG* c) { reload_config(c->base_config_name.str(), c); }},
    {{"rcs", "зан", "ксы", "pfy"}, [](MESK_CONFIG* c) { reload_config(c->user_config_name.str(), c); }},
};

}  // namespace

void opt__switch_zi_sign(MESK_CONFIG* c) { opt__switch(&c->zi_flag, c, display_opt__switch_zi_sign); }

std::span<const OPTION_ROW> option_table() { return rows; }

const OPTION_ROW* option_row_of(std::string_view line) {
    for (const OPTION_ROW& row : rows)
        if (std::find(row.aliases.begin(), row.aliases.end(), line) != row.aliases.end()) return &row;
    return nullptr;
}

bool option_named_by(std::string_view line, void (*setter)(MESK_CONFIG*)) {
    const OPTION_ROW* row = option_row_of(line);
    return row && row->run == setter;
}

option_route options_command_router(MESK_CONFIG* c) {
    const std::string line = c->cmd_input.str();
    if (const OPTION_ROW* row = option_row_of(line)) {
        row->run(c);
        opt__fine_optmenu_optsuccess(c);
        return option_route::option_ran;
    }
    if (!line.empty() && (line[0] == '0' || line[0] == 'b')) {
        fine_return_back_msg();
        return line == "0" || line == "b" ? option_route::left : option_route::turned_back;
    }
    fine_wrong_input_msg();
    mesk_opts_promp_ofor(c);
    return option_route::wrong_input;
}

void run_options_loop(MESK_CONFIG* c) {
    opt__translate_opt_names_to_locale(c);
    display_all_options(c);
    for (;;) {
        opt__translate_opt_names_to_locale(c);
        std::string line;
        simple_input_handler(128, line);
        c->cmd_input = line;
        if (go_back(line)) return;
        const option_route route = options_command_router(c);
        if (route == option_route::left) return;
        if (route == option_route::wrong_input) continue;
        pace(210000);
        display_all_options(c);
    }
}

}  // namespace mesk
