// Time-name texts of the time-portrait road that other commands use too:
// the "hot" time-name made of the configured user date, and a time-name
// written by type and units order.
#pragma once
#include <string>

#include "core/config.h"
#include "symbols/timenames.h"

namespace mesk {

// The time-name of the configured user date and name, written as a time-name
// of the type (1..8) followed by a blank and the name; 0 (with a notice)
// when the user date does not parse.
int create_hot_timelet(int type, std::string* out, MESK_CONFIG* c);
// Writes the units of the record as a time-name of the type (1..8) in the
// configured units order; nothing for another type, order or name type.
void timename_from_clndr_name(int type, std::string* out, const CLNDR_NAME& rec, const MESK_CONFIG* c);

}  // namespace mesk
