// Inline option shortcuts: at a command prompt an option keyword followed by
// its value on the same line changes the option without opening the options
// menu. For now the checks take no line; the shortcuts themselves come with
// their own work.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

// The global check (language, width, work modes): 1 when the line was taken.
int opts__shortcuts_check__allover(std::string_view line, MESK_CONFIG* c);
// The check of the date lists command (name type, planes): 1 when taken.
int opts__shortcuts_check__cmd_77(std::string_view line, MESK_CONFIG* c);

}  // namespace mesk
