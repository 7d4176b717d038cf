// The run log: the launch log, the daily log of commands 44 and 55 and the
// two dumps of what was typed, all appended in the logs folder.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

// Rebuilds daily_log_name from the interface language and today's date.
void refresh_today_log_date(MESK_CONFIG* c);

// kind 1 the launch, 2 the finish; written whatever log_flag says. False
// when a signal that ends the program ended the wait for the log's lock:
// the line is not written.
bool write_log_launch_or_finish(int kind, MESK_CONFIG* c);

// The typed words of command 44: the daily log entry and the words dump,
// when the log is on and the words did not come from a words file; the
// skip mark of file words is cleared afterwards.
void write_log_cmd_44(MESK_CONFIG* c, std::string_view words);

// One date of command 55: the formatted time-name text and the person's
// name of the parsed time-name, to the daily log and the dates dump.
void write_log_cmd_55(MESK_CONFIG* c, std::string_view time_name_text, std::string_view person_name);

// The date range of command 66 (start and end time-name texts), daily log only.
void write_log_cmd_66(MESK_CONFIG* c, std::string_view start, std::string_view end);

}  // namespace mesk
