/*
 * Each of these checks takes no line and shows nothing: it returns 0, so every line stays input of
 * its prompt's command.
 */
#include "options/shortcuts_standin.h"

namespace mesk {

int shortcuts_check__cmd_45(std::string_view, MESK_CONFIG*) { return 0; }
int opts__shortcuts_check__allover(std::string_view, MESK_CONFIG*) { return 0; }
int opts__shortcuts_check__cmd_77(std::string_view, MESK_CONFIG*) { return 0; }

}  // namespace mesk
