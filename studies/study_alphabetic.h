// Main-menu command 22: every letter sequence between two words, in odometer
// order over the alphabet of dictionary 1, with its siffers and signs.
#pragma once
#include <cstdint>
#include <string>

#include "core/config.h"
#include "symbols/word_encyph.h"

namespace mesk {

int do_algo__alphabetic(MESK_CONFIG* c);
void algo_alphabetic__display_descr_once();
void algo_alphabetic__display_menu(MESK_CONFIG* c);
// 1 when the last word does not come before the first.
int distance_between_words_ok(const WORD_ENCYPH& first, const WORD_ENCYPH& last);
// Advances the record to the next sequence; 0 when it would be too long.
int iterate_on_word_sequence(WORD_ENCYPH& w, MESK_CONFIG* c);
void go_through_all_abcde_sequences(WORD_ENCYPH& first, const WORD_ENCYPH& last, MESK_CONFIG* c);
// The line of one sequence, as the command prints it.
std::string print_alphabetic_seq(const WORD_ENCYPH& w, int64_t number, MESK_CONFIG* c);

}  // namespace mesk
