// Stand-in for the inline option shortcuts of the dictionary search prompt
// until the shortcuts module serves it: no line is taken.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

// The shortcuts a line of the dictionary search prompt may set (the global
// ones, then the search's own words view); 1 when the line was taken. For
// now it takes no line.
int shortcuts_check__cmd_45(std::string_view line, MESK_CONFIG* c);

}  // namespace mesk
