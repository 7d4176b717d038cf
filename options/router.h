// Command 11: the options loop and its router over the option table.
#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/config.h"
#include "options/option_names.h"

namespace mesk {

// One row of the option table: the option, whose keywords are its row in
// options/option_names.h, and what it runs.
struct OPTION_ROW {
    option_name option;
    void (*run)(MESK_CONFIG* c);
};

// The rows in their matching order, the order of option_name. The prompts of
// other commands that open an option find it through its row.
std::span<const OPTION_ROW> option_table();
// The row with the line as one of its keywords, or null.
const OPTION_ROW* option_row_of(std::string_view line);
// Opens the option the line names when its row runs one of these setters:
// the row it opened, null when it opened none. Every prompt that offers
// options opens them here; one that does more after an option (the
// portrait dictionaries reloaded after theirs) tells by the row which ran.
const OPTION_ROW* open_option_among(std::string_view line, std::initializer_list<void (*)(MESK_CONFIG*)> setters,
                                    MESK_CONFIG* c);

// The setters of the rows that other prompts open by name.
void opt__switch_zi_sign(MESK_CONFIG* c);
void opt__alphabet_for_dict_1(MESK_CONFIG* c);
void opt__alphabet_for_dict_2(MESK_CONFIG* c);
void opt__writable_dict_1(MESK_CONFIG* c);
void opt__writable_dict_2(MESK_CONFIG* c);
void opt__readonly_dict_1(MESK_CONFIG* c);
void opt__readonly_dict_2(MESK_CONFIG* c);
void opt__initial_dicts(MESK_CONFIG* c);

// What the router did with a line.
enum class option_route : short {
    option_ran,   // an option's row ran; its banner was printed
    left,         // "0" or "b": the return notice, and the options loop ends
    turned_back,  // any other line starting "0" or "b": the return notice, the loop goes on
    wrong_input,  // no option: the wrong-input notice and the prompt
};

// Runs the option the line (cmd_input) names, or tells that it names none.
option_route options_command_router(MESK_CONFIG* c);

// The options loop: the overview, then lines for the router until a back
// key or "0".
void run_options_loop(MESK_CONFIG* c);

}  // namespace mesk
