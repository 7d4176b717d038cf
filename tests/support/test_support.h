// Helpers for the tests above core/: those of tests/support/core_support.h,
// the configuration record with the defaults the alphabets and calendars
// give, and words symbolised as the words command does it. A test of core/
// includes tests/support/core_support.h instead.
#pragma once
#include <string>

#include "symbols/defaults.h"
#include "symbols/word_encyph.h"
#include "tests/support/core_support.h"

namespace mesk {

// A word symbolised in the alphabet as the words command does it.
inline WORD_ENCYPH symbolised(const std::string& word, int alphabet) {
    WORD_ENCYPH w;
    w.word = word;
    w.alphabet = static_cast<uint16_t>(alphabet);
    fill_one_word_encyph(mesk_c0, w);
    return w;
}

// The record with the defaults, in the given language and screen mode.
inline void reset_config(int lang = 0, int mode = 2) { reset_record(lang, mode, init_symbolisation_defaults); }

// The fixture of a test that works in a program folder of its own: a fresh
// temporary folder (dir_), removed after the test with all it holds.
using temp_folder_test = folder_test_of<reset_config>;

}  // namespace mesk
