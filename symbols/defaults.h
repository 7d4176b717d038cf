// The defaults of the configuration record that the alphabets and calendars
// give.
#pragma once
#include "core/config.h"

namespace mesk {

// The table of alphabet records, the Gregorian calendar and the default
// dictionary file names (of alphabets 1 to 4). Start-up calls it right after
// init_mesk_config_to_default.
void init_symbolisation_defaults(MESK_CONFIG* c);

}  // namespace mesk
