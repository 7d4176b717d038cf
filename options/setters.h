// The option setters: each shows its option's screen, reads one value,
// checks it, stores it in the record, lets the localiser rebuild the value
// names and confirms. The options router calls them, and so do the commands
// that open an option from their own prompts. The value rules are exposed
// beside them so that they can be checked on their own.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

// ---- value rules ----------------------------------------------------------------------
// The digits of a text read as one decimal number (0 when it has none),
// capped at the largest int.
int digits_as_number(std::string_view text);
// Work modes as typed: every "3" becomes a blank (the experimental mode is
// set only from the configuration file); cut to what the field holds.
std::string workmodes_as_typed(std::string_view text);
// Why a typed file name cannot be a setting's file (0 when it can): 1 an
// absolute path or a ".." part, 2 longer than the field's max_bytes, 3 empty,
// 4 a control sign or broken UTF-8 in it.
int file_name_refusal(std::string_view name, size_t max_bytes);
// A typed text trimmed of blanks at both ends.
std::string trimmed(std::string_view text);

// Reads an option value: at most width bytes of the next non-empty line.
std::string read_option_value(int width);
// The path of the program folder (an empty folder name) or of one of its
// folders, without a final "/".
std::string option_folder_path(const MESK_CONFIG* c, std::string_view folder);

// Turns a tree number into the file's path relative to the searched folder:
// 1 when input was replaced, else 0 after the refusal notice. count is the
// number of files the tree showed.
int opt__set_filename_by_num_from_tree(const std::string& folder, int count, std::string& input, const MESK_CONFIG* c);
// Shows the numbered tree of a folder between its frame lines and returns the
// number of files shown. shown_name is the folder's name on the screen.
int show_files_tree(const std::string& folder, std::string_view shown_name, MESK_CONFIG* c);

// ---- setters ---------------------------------------------------------------------------
void opt__menu_language(MESK_CONFIG* c);
void opt__screen_width(MESK_CONFIG* c);
void opt__mesk_mode(MESK_CONFIG* c);
// Toggles a switch field after its screen: 1 becomes 0, anything else 1.
void opt__switch(int* field, MESK_CONFIG* c, void (*screen)(MESK_CONFIG*));
void opt__portrait_overall_view(MESK_CONFIG* c);
void opt__portrait_words_extraction__method(MESK_CONFIG* c);
void opt__portrait_words_extraction__number(MESK_CONFIG* c);
void opt__portrait__names_num_for_sides(MESK_CONFIG* c);
void opt__kronal_nodes_naming_file(MESK_CONFIG* c);
void opt__calendaric_name_order(MESK_CONFIG* c);
void opt__calendaric_name_type(MESK_CONFIG* c);
void opt__calendar(MESK_CONFIG* c);
void opt__alphabet_for_dict(int dict_number, int* field, MESK_CONFIG* c);
void opt__words_decyphering_view(MESK_CONFIG* c);
void opt__words_decyphering_source(MESK_CONFIG* c);
void opt__words_capital_letters_managing(MESK_CONFIG* c);
// kind "writable" or "readonly", dictionary 1 or 2.
void opt__set_name_of_a_dict(std::string_view kind, int dict_number, MESK_CONFIG* c);
void opt__filename__words_stream(MESK_CONFIG* c);
void opt__filename__words_found(MESK_CONFIG* c);
void opt__filename__output_of_single_portraits(MESK_CONFIG* c);
void opt__filename__dates_cartotheque(MESK_CONFIG* c);
void opt__writing_style(MESK_CONFIG* c);
void opt__writing_format(MESK_CONFIG* c);
void opt__pdf_color_scheme(MESK_CONFIG* c);
// The time-name with its person that a portrait takes by one key; no option
// row reaches it yet.
void opt__hotshot_timename(MESK_CONFIG* c);

}  // namespace mesk
