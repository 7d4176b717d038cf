#include "symbols/word_encyph.h"

#include <algorithm>
#include <cstring>

#include "core/config.h"
#include "core/notices.h"
#include "core/signs.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"

namespace mesk {

namespace {

// The letters, at most 63, with the code point of each (-1 for a broken
// byte) in cps; a longer word is reported and cut.
void split_letters(WORD_ENCYPH& w, int32_t* cps) {
    std::string_view word = w.word;
    size_t at = 0;
    int count = 0;
    while (at < word.size() && count < WORD_MAX_LETTERS) {
        const utf8_sign g = sign_at(word, at);
        w.letters[count].assign(word.substr(at, g.bytes));
        cps[count] = g.cp;
        at += g.bytes;
        ++count;
    }
    cps[count] = -1;
    w.letters[count].clear();
    w.count = static_cast<uint16_t>(count);
    if (at < word.size()) {
        fine_notify("\033[0;31m> слишком длинное имя '%s' было усечено",
                    "\033[0;31m> too lengthy word '%s' was trimmed", w.word.str());
        w.word.assign(word.substr(0, at));
    }
}

const ALPHABET* alphabet_of(const MESK_CONFIG& c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c.alphabets[n] ? c.alphabets[n] : alphabet_by_number(n);
}

// Whether the alphabet holds letter 0: from the table's index when the
// letter is one whole sign, else through the alphabet's own test.
bool holds_first_letter(const ALPHABET& a, const WORD_ENCYPH& w, int32_t cp) {
    const sign_index* x = table_sign_index(a);
    if (x && cp >= 0) return (x->get(cp).flags & SIGN_MEMBER) != 0;
    return alphabet_has_sign(a, w.letters[0]);
}

// The alphabet: the preset one, else that of dictionary 1 or of dictionary 2
// when it holds the first letter.
const ALPHABET* choose_alphabet(const MESK_CONFIG& c, WORD_ENCYPH& w, int32_t first_cp) {
    if (w.alphabet != 0) return alphabet_of(c, w.alphabet);
    for (int n : {c.alphabet_for_dict_1, c.alphabet_for_dict_2}) {
        const ALPHABET* a = alphabet_of(c, n);
        if (a && holds_first_letter(*a, w, first_cp)) {
            w.alphabet = static_cast<uint16_t>(n);
            return a;
        }
    }
    return nullptr;
}

// Each letter's weight (its number in the alphabet) and siffer (its digit).
// Ligatures are weighed over the whole ligature list, so that a ligature
// numbered above the letter count (Greek σ, most Hebrew forms) weighs as its
// letter instead of 0; signs do not depend on it. A letter of one whole sign
// is read from the table's index, anything else through the alphabet's own
// look-ups.
void weigh_letters(WORD_ENCYPH& w, const ALPHABET* a, const int32_t* cps) {
    const sign_index* x = a ? table_sign_index(*a) : nullptr;
    for (int j = 0; j < w.count; ++j) {
        int weight = 0, siffer = 0;
        if (x && cps[j] >= 0) {
            const sign_info s = x->get(cps[j]);
            weight = s.letter ? s.letter : s.ligature ? a->ligature_weights[s.ligature] : 0;
            siffer = s.siffer;
        } else if (a) {
            weight = alphabet_sign_number(*a, w.letters[j]);
            siffer = alphabet_sign_siffer(*a, w.letters[j]);
        }
        w.weights[j] = static_cast<uint16_t>(weight);
        w.siffers[j] = siffer ? static_cast<char>('0' + siffer) : '\0';
    }
    w.weights[w.count] = 0;
    w.siffers[w.count] = '\0';
}

// The triangle of the siffer text (its n digits), its row sums, the total
// and the reductions; returns the triangle's last digit (0 for no digits),
// the word's stantial sign. Each row is reduced in a small array of digit
// values and written out as it goes.
int build_tritrix(WORD_ENCYPH& w, int n) {
    uint8_t d[WORD_SLOTS];
    for (int i = 0; i < n; ++i) d[i] = static_cast<uint8_t>(w.siffers[i] - '0');
    std::memcpy(w.tritrix[0], w.siffers, static_cast<size_t>(n));
    uint16_t total = w.total;
    for (int r = 0, len = n; len > 0; ++r, --len) {
        char* row = w.tritrix[r];
        int sum = 0;
        for (int j = 0; j < len; ++j) {
            sum += d[j];
            row[j] = static_cast<char>('0' + d[j]);
        }
        w.row_sums[r] = static_cast<uint16_t>(w.row_sums[r] + sum);
        total = static_cast<uint16_t>(total + sum);
        for (int j = 0; j + 1 < len; ++j) {
            const int s = d[j] + d[j + 1];
            d[j] = static_cast<uint8_t>(s > 9 ? s - 9 : s);
        }
    }
    w.total = total;
    w.total_reduction = static_cast<char>(simple_sinduct_integer(w.total) + '0');
    for (int r = 0; r + 1 < WORD_SLOTS && w.row_sums[r + 1] != 0; ++r)
        w.row_reductions[r] = static_cast<char>(simple_sinduct_integer(w.row_sums[r]) + '0');
    return n > 0 ? w.tritrix[n - 1][0] - '0' : 0;
}

}  // namespace

std::string_view WORD_ENCYPH::siffer_text() const { return {siffers, strnlen(siffers, WORD_SLOTS)}; }

std::string_view WORD_ENCYPH::tritrix_row(int r) const {
    if (r < 0 || r >= WORD_SLOTS) return {};
    return {tritrix[r], strnlen(tritrix[r], WORD_SLOTS)};
}

void fill_one_word_encyph(const MESK_CONFIG& c, WORD_ENCYPH& w) {
    int32_t cps[WORD_SLOTS];
    split_letters(w, cps);
    const ALPHABET* a = choose_alphabet(c, w, cps[0]);
    weigh_letters(w, a, cps);
    // The word's three signs, from its siffer text (the digits up to the
    // first letter found in no group): the stantial sign ends its triangle,
    // the instantial sign is that of its digit sum, the false sign the
    // digital root of that sum.
    int n = 0, sum = 0;
    while (n < w.count && w.siffers[n] != '\0') sum += w.siffers[n++] - '0';
    w.stantial_sign = static_cast<char>(build_tritrix(w, n) + '0');
    w.instantial_sign = static_cast<char>(simple_sinduct_integer(sum) + '0');
    w.false_sign = static_cast<char>((sum == 0 ? 0 : 1 + (sum - 1) % 9) + '0');
}

void clear_word_encyph(WORD_ENCYPH& w) {
    const size_t used = std::min<size_t>(static_cast<size_t>(w.count) + 1, WORD_SLOTS);
    for (size_t i = 0; i < used; ++i) w.letters[i].clear();
    // small tables are cleared whole and rows a row at a time: stores of a
    // fixed size, quicker than clearing a length counted at run time
    std::memset(w.siffers, 0, sizeof w.siffers);
    std::memset(w.weights, 0, sizeof w.weights);
    for (size_t i = 0; i < used; ++i) std::memset(w.tritrix[i], 0, sizeof w.tritrix[i]);
    std::memset(w.row_sums, 0, sizeof w.row_sums);
    std::memset(w.row_reductions, 0, sizeof w.row_reductions);
    w.count = 0;
    w.instantial_sign = w.stantial_sign = w.false_sign = 0;
    w.alphabet = 0;
    w.total = 0;
    w.total_reduction = 0;
}

}  // namespace mesk
