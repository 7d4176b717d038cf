// Express checks: input taken again from what the program wrote before. At
// the words prompt, the last words of the names dump or the last entries of
// a writable dictionary become the words to symbolise.
#pragma once
#include <string_view>

#include "core/config.h"

namespace mesk {

// How many words of the names dump, or entries of a dictionary, the tail holds.
constexpr int WORDS_TAIL_COUNT = 46;

// Fills words_tail_text with the last 46 words of a file of the logs folder
// (the names dump) or the last 46 entries of a file of the dictionaries
// folder; the folder name must be one of these two folders of the record.
// Returns 1 when the tail was taken, else 0 after a notice (a file that
// cannot be read or holds nothing).
int opt__express_check_words_FILE_tail(std::string_view folder, std::string_view file, MESK_CONFIG* c);

}  // namespace mesk
