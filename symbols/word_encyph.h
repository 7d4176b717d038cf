// Word symbolisation: one word becomes its letters, their weights (numbers in
// the alphabet) and siffers (digits 1..9), the word's three signs, and the
// siffer triangle (tritrix) with its row sums and reductions. The words
// command, the dictionaries and the alphabetic sequences study all rest on
// this record.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/bounded_text.h"

namespace mesk {

struct MESK_CONFIG;

constexpr int WORD_MAX_LETTERS = 63;  // a longer word is cut to this many letters
constexpr int WORD_SLOTS = 64;        // letter slots: the one after the last stays empty

struct WORD_ENCYPH {
    btext<512> word;
    btext<8> letters[WORD_SLOTS];
    uint16_t count = 0;
    // The siffer of letter i as '1'..'9' at position i; a letter found in no
    // group leaves a NUL there, which ends the siffer text.
    char siffers[WORD_SLOTS] = {};
    uint16_t weights[WORD_SLOTS] = {};
    char instantial_sign = 0;
    char stantial_sign = 0;
    char false_sign = 0;
    // 1..54; 0 on entry means "choose by the first letter".
    uint16_t alphabet = 0;
    // Row 0 is the siffer text, row r + 1 the reduction row of row r.
    char tritrix[WORD_SLOTS][WORD_SLOTS] = {};
    uint16_t row_sums[WORD_SLOTS] = {};
    // For every row but the last (one-digit) one.
    char row_reductions[WORD_SLOTS] = {};
    uint16_t total = 0;
    char total_reduction = 0;

    // The siffer text up to its first NUL.
    std::string_view siffer_text() const;
    // Row r of the tritrix up to its first NUL (at most 64 bytes).
    std::string_view tritrix_row(int r) const;
};

// Fills the record from its word: the caller clears it, sets the word and,
// for a fixed alphabet, the alphabet number. Row sums and the total are added
// to, not set, so a record is cleared before its first call. A word longer
// than 63 letters is cut, with the trimming notice. When the alphabet is not
// preset and the first letter belongs to neither dictionary's alphabet, the
// alphabet stays 0 and the word gets no siffers: every sign is "0".
void fill_one_word_encyph(const MESK_CONFIG& c, WORD_ENCYPH& w);

// Clears a filled record for its next word, keeping its word text: as a
// fresh record, but of its letters and tritrix rows only those its last word
// used are touched (a filled record is all zero past its letters), so a
// stream of many words pays for its short words only.
void clear_word_encyph(WORD_ENCYPH& w);

}  // namespace mesk
