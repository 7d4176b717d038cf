// Command 11: the options loop and its router over the option table.
#pragma once
#include <span>
#include <string_view>

#include "core/config.h"

namespace mesk {

// One row of the option table: four keyword aliases and what it runs.
struct OPTION_ROW {
    std::string_view aliases[4];
    void (*run)(MESK_CONFIG* c);
};

// The rows in their matching order.
std::span<const OPTION_ROW> option_table();
// The row whose alias equals the line exactly, or null.
const OPTION_ROW* option_row_of(std::string_view line);

// Runs the option a line names, or tells that it names none; may rewrite
// cmd_input ("wrong-input", or empty after the dates-list option was left).
void options_command_router(MESK_CONFIG* c);

// The options loop: the overview, then lines for the router until a back
// key or "0". cmd_input is left as "b" or "0".
void run_options_loop(MESK_CONFIG* c);

}  // namespace mesk
