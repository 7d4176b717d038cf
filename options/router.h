// Command 11: the options loop and its router over the option table.
#pragma once
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/config.h"

namespace mesk {

// One row of the option table: its keyword aliases (Latin, a Cyrillic
// abbreviation, and each typed on the other keyboard layout; a row may take
// one more) and what it runs.
struct OPTION_ROW {
    std::initializer_list<std::string_view> aliases;
    void (*run)(MESK_CONFIG* c);
};

// The rows in their matching order. It is the one table of the options'
// aliases: the prompts of other commands that open an option take its row.
std::span<const OPTION_ROW> option_table();
// The row whose alias equals the line exactly, or null.
const OPTION_ROW* option_row_of(std::string_view line);
// True when the line is an alias of the row that runs this setter: the
// prompts of other commands offer options this way.
bool option_named_by(std::string_view line, void (*setter)(MESK_CONFIG*));

// The zero-sign switch, the setter of its row.
void opt__switch_zi_sign(MESK_CONFIG* c);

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
