// Main-menu command 21: whole numbers listed with their signs.
#pragma once
#include <cstdint>
#include <string>

#include "core/config.h"

namespace mesk {

// Runs the command's loop until the user goes back.
int do_algo__numeric(MESK_CONFIG* c);
void algo_numeric__display_descr_once();
void algo_numeric__display_menu();
// The line of one number, as the command prints it.
std::string algo_numeric__line(int64_t n);

// The range a line asks for; false when the line holds no range at all.
struct numeric_range {
    int64_t first = -1;
    int64_t last = -1;
};
numeric_range algo_numeric__parse_range(const std::string& line);

}  // namespace mesk
