// Stand-ins for the inline option shortcuts of the dictionary search and
// date lists prompts until the shortcuts module serves them: no line is
// taken.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

// The shortcuts a line of the dictionary search prompt may set (the global
// ones, then the search's own words view); 1 when the line was taken. For
// now it takes no line.
int shortcuts_check__cmd_45(std::string_view line, MESK_CONFIG* c);

// The global check (language, width, work modes) and the date lists
// command's own (name type, planes): 1 when the line was taken.
int opts__shortcuts_check__allover(std::string_view line, MESK_CONFIG* c);
int opts__shortcuts_check__cmd_77(std::string_view line, MESK_CONFIG* c);

}  // namespace mesk
