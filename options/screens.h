// The option screens: each explains its option's values and shows the
// current one before the setter reads a new value; the options overview;
// the portrait settings summary of the portrait and date-list commands.
// Screens only print; they change nothing.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

// The overview of all options, ending with the options prompt.
void display_all_options(MESK_CONFIG* c);
// The chosen sides by plane and the chosen portrait dictionaries, at one of
// three places: "options-menu", "cmd-55-cmd-77" or "sides-menu".
void display_opt__all_options__portrait_sides_finer2(MESK_CONFIG* c, std::string_view place);
void display_opt__all_options__portrait_dicts(MESK_CONFIG* c, std::string_view place);
// The portrait settings summary shown by commands 55 and 77.
void display_opt__show_setup_vals_cmd_55_77(MESK_CONFIG* c);

void display_opt__choose_interface_lang(MESK_CONFIG* c);
void display_opt__screen_width(MESK_CONFIG* c);
void display_opt__mesk_workmods(MESK_CONFIG* c);
void display_opt__switch_logger(MESK_CONFIG* c);
void display_opt__switch_zi_sign(MESK_CONFIG* c);
void display_opt__switch_dictionarist(MESK_CONFIG* c);
void display_opt__switch_w_filter__no_1_ltrs(MESK_CONFIG* c);
void display_opt__switch_w_filter__no_2_ltrs(MESK_CONFIG* c);
void display_opt__switch_pdf_cover(MESK_CONFIG* c);
void display_opt__switch_pdf_contents(MESK_CONFIG* c);
void display_opt__view_options(MESK_CONFIG* c);
void display_opt__portrait_planes(MESK_CONFIG* c);
void display_opt__portrait_plane_sides(MESK_CONFIG* c);
void display_opt__portrait_plane_sides__prompt(MESK_CONFIG* c);
void display_opt__portrait_plane_sides__detailed(MESK_CONFIG* c);
void display_opt__portrait_dicts(MESK_CONFIG* c);
void display_opt__portrait_words_extraction__method(MESK_CONFIG* c);
void display_opt__portrait_words_extraction__number(MESK_CONFIG* c);
void display_opt__portrait_trines_set(MESK_CONFIG* c);
void display_opt__hotshot_timename(MESK_CONFIG* c);
void display_opt__portrait__names_num_for_sides(MESK_CONFIG* c);
void display_opt__kronal_nodes_naming_file(MESK_CONFIG* c);
void display_opt__calendar(MESK_CONFIG* c);
void display_opt__calendaric_name_order(MESK_CONFIG* c);
void display_opt__calendaric_name_type(MESK_CONFIG* c);
void display_opt__alphabet_for_dict(MESK_CONFIG* c, std::string_view label, int current);
void display_opt__alphabet_for_dict__with_notes(MESK_CONFIG* c, std::string_view filter, std::string_view label,
                                                int current);
void print_alphabet_signs_table(int alphabet, const MESK_CONFIG* c);
void enlist_all_alphabets(MESK_CONFIG* c);
void display_opt__words_output_view_name(MESK_CONFIG* c);
void display_opt__words_input_source(MESK_CONFIG* c);
void display_opt__words_capital_letters_managing(MESK_CONFIG* c);
void display_opt__writable_dict_opts(MESK_CONFIG* c);
void display_opt__readonly_dict_opts(MESK_CONFIG* c);
void display_opt__filename_words_stream(MESK_CONFIG* c);
void display_opt__filename_words_found(MESK_CONFIG* c);
void display_opt__filename_1by1_output(MESK_CONFIG* c);
void display_opt__filename_list_of_dates(MESK_CONFIG* c);
void display_opt__output_options(MESK_CONFIG* c);
void display_opt__writing_format(MESK_CONFIG* c);
void display_opt__pdf_clr_scheme(MESK_CONFIG* c);

}  // namespace mesk
