// Express checks: input taken again from what the program wrote before. At
// the portrait prompt, one of the latest dates of the dates dump is picked
// and drawn as if typed; at the words prompt, the last words of the names
// dump or the last entries of a writable dictionary become the words to
// symbolise.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"

namespace mesk {

// How many distinct dates of the dates dump are listed for a pick.
constexpr int DATES_DUMP_PICKS = 20;

// The latest distinct dates of the dates dump, newest first, as the pick
// list shows them: "time-name name", the time-name's "-" and ":" made
// blanks. The dump has no header line: every line of it is a date drawn,
// the first one too.
std::vector<std::string> dates_dump_entries(std::string_view dump);

// Lists the latest dates of the dates dump and lets the user pick one by its
// number into dates_dump_pick. Returns 1 when one was picked, else 0 (after
// a notice, or the back key).
int opt__express_check_dates_dump_tail(MESK_CONFIG* c);

// How many words of the names dump, or entries of a dictionary, the tail holds.
constexpr int WORDS_TAIL_COUNT = 46;

// Fills words_tail_text with the last 46 words of a file of the logs folder
// (the names dump) or the last 46 entries of a file of the dictionaries
// folder; the folder name must be one of these two folders of the record.
// Returns 1 when the tail was taken, else 0 after a notice (a file that
// cannot be read or holds nothing).
int opt__express_check_words_FILE_tail(std::string_view folder, std::string_view file, MESK_CONFIG* c);

}  // namespace mesk
