#include "symbolisation/word_encyph.h"

#include <cstring>

#include "core/config.h"
#include "core/notices.h"
#include "core/signs.h"
#include "symbolisation/alphabets.h"
#include "symbolisation/reduction.h"

namespace mesk {

namespace {

// The letters, at most 63; a longer word is reported and cut.
void split_letters(WORD_ENCYPH& w) {
    std::string_view word = w.word;
    size_t at = 0;
    int count = 0;
    while (at < word.size() && count < WORD_MAX_LETTERS) {
        size_t n = sign_at(word, at).bytes;
        w.letters[count] = word.substr(at, n);
        at += n;
        ++count;
    }
    w.letters[count].clear();
    w.count = static_cast<uint16_t>(count);
    if (at < word.size()) {
        fine_notify("\033[0;31m> слишком длинное имя '%s' было усечено", "\033[0;31m> too lengthy word '%s' was trimmed",
                    w.word.str());
        w.word.assign(word.substr(0, at));
    }
}

const ALPHABET* alphabet_of(const MESK_CONFIG& c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c.alphabets[n] ? c.alphabets[n] : alphabet_by_number(n);
}

// The alphabet: the preset one, else that of dictionary 1 or of dictionary 2
// when it holds the first letter.
const ALPHABET* choose_alphabet(const MESK_CONFIG& c, WORD_ENCYPH& w) {
    if (w.alphabet != 0) return alphabet_of(c, w.alphabet);
    for (int n : {c.alphabet_for_dict_1, c.alphabet_for_dict_2}) {
        const ALPHABET* a = alphabet_of(c, n);
        if (a && alphabet_has_sign(*a, w.letters[0])) {
            w.alphabet = static_cast<uint16_t>(n);
            return a;
        }
    }
    return nullptr;
}

// The triangle of the siffer text, its row sums and reductions.
void build_tritrix(WORD_ENCYPH& w) {
    std::string_view siffers = w.siffer_text();
    std::memcpy(w.tritrix[0], siffers.data(), siffers.size());
    create_tritrix(&w.tritrix[0][0], WORD_SLOTS);
    for (int r = 0; r < WORD_SLOTS && w.tritrix[r][0] != '\0'; ++r)
        for (char d : w.tritrix_row(r)) {
            w.row_sums[r] = static_cast<uint16_t>(w.row_sums[r] + (d - '0'));
            w.total = static_cast<uint16_t>(w.total + (d - '0'));
        }
    w.total_reduction = static_cast<char>(simple_sinduct_integer(w.total) + '0');
    for (int r = 0; r + 1 < WORD_SLOTS && w.row_sums[r + 1] != 0; ++r)
        w.row_reductions[r] = static_cast<char>(simple_sinduct_integer(w.row_sums[r]) + '0');
}

}  // namespace

std::string_view WORD_ENCYPH::siffer_text() const { return {siffers, strnlen(siffers, WORD_SLOTS)}; }

std::string_view WORD_ENCYPH::tritrix_row(int r) const {
    if (r < 0 || r >= WORD_SLOTS) return {};
    return {tritrix[r], strnlen(tritrix[r], WORD_SLOTS)};
}

void fill_one_word_encyph(const MESK_CONFIG& c, WORD_ENCYPH& w) {
    split_letters(w);
    const ALPHABET* a = choose_alphabet(c, w);
    // Each letter's weight (its number in the alphabet) and siffer (its
    // digit). Ligatures are weighed over the whole ligature list, so
    // that a ligature numbered above the letter count (Greek σ, most Hebrew
    // forms) weighs as its letter instead of 0; signs do not depend on it.
    for (int j = 0; j < w.count; ++j) {
        w.weights[j] = a ? static_cast<uint16_t>(alphabet_sign_number(*a, w.letters[j])) : 0;
        int siffer = a ? alphabet_sign_siffer(*a, w.letters[j]) : 0;
        w.siffers[j] = siffer ? static_cast<char>('0' + siffer) : '\0';
    }
    w.weights[w.count] = 0;
    w.siffers[w.count] = '\0';
    // The word's three signs, from its siffer text.
    std::string_view siffers = w.siffer_text();
    w.stantial_sign = static_cast<char>(obj_sign_of_str(siffers) + '0');
    w.instantial_sign = static_cast<char>(subj_sign_of_str(siffers) + '0');
    w.false_sign = static_cast<char>(false_symbolisation_sign_of_str(siffers) + '0');
    build_tritrix(w);
}

}  // namespace mesk
