// The words stream of command 44: the typed text (or a words file) is cleaned
// by a fixed chain of filters until only words made of the letters of the
// two dictionaries' alphabets remain, separated by blanks; every word is then
// symbolised in each of the two alphabets that it fits, added to that
// alphabet's dictionary when the dictionarist is on, and its sheet appended
// to the global text buffer, which is printed (and written) at the end.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "core/config.h"

namespace mesk {

struct ALPHABET;

// Processes one stream in place (the text gets one blank appended first).
// 1 when the whole stream was processed and output, 0 when it stopped: a
// dictionary without the stamp of its alphabet, the text buffer full, or
// Ctrl+C (checked before each word: the words before it were added to the
// dictionaries whole, the rest is not).
int decyphrate_one_words_stream(MESK_CONFIG* c, std::string& text);

// The memory a stream may keep of the words it has met, so that a word that
// comes again is neither symbolised nor looked up in its dictionary again.
// With 0 nothing is kept: every word is symbolised and looked up each time
// it comes, which gives the same output more slowly. Returns the bound before.
constexpr size_t WORDS_STREAM_MEMORY_DEFAULT = 48u << 20;
size_t set_words_stream_memory(size_t bytes);

// Whether a stream writes its dictionary additions a block at a time (on by
// default) or each entry at once; both give the same files and output.
// Returns the setting before.
bool set_words_stream_blocks(bool on);

// ---- the filters, in the order the stream runs them ------------------------------
// Pasted dictionary entries lose their key letters: "(" or "|" with a key
// letter of either alphabet (or "s" / "o") and a point become blanks.
void filter_out__active_dicts_keys(std::string& text, const ALPHABET& a1, const ALPHABET& a2);
// A sign that is part of a letter, capital or ligature of either alphabet
// stays; a separator sign becomes a blank; every byte of any other sign
// (digits, hyphens, quotes, other scripts, broken UTF-8) becomes the sign "+".
void filter_out__all_nonletter_signs(std::string& text, const ALPHABET& a1, const ALPHABET& a2);
// Removes every occurrence of the sign, joining the parts of a word.
void concatenate__words_with_non_letter_signs(std::string& text, char sign);
// Blanks every word of exactly x signs.
void filter_out__all_words_of_only_x_letters(int x, std::string& text);
// Words that fit neither alphabet are excluded with a notice; the others get
// their capitals lowered (when the capital letters option says so) and their
// ligatures turned into base letters.
void filter_out__all_words_with_mixed_alphabets_x_manage_caps(const MESK_CONFIG* c, std::string& text,
                                                              const ALPHABET& a1, const ALPHABET& a2);

// ---- tests of one word -------------------------------------------------------------
// 1 when every sign of the word is a letter, capital, ligature or capital
// ligature of the alphabet (an empty word fits).
int word_fits_azb(const MESK_CONFIG* c, std::string_view word, const ALPHABET& a);
// 1 when one of the letters 1..count occurs in the word.
int azbset_is_in_word(std::string_view word, const btext<8>* letters, int count);
// 1 when a ligature or a capital ligature of the alphabet occurs in the word.
int w_has_ligatures(std::string_view word, const ALPHABET& a);
// 1 when a capital or a capital ligature of the alphabet occurs in the word.
int w_has_capitals(std::string_view word, const ALPHABET& a);

// ---- normalisers of one word ------------------------------------------------------------
// Capitals become their small letters (capital ligatures their ligatures);
// the word is rebuilt, so a small letter of another byte length than its
// capital never touches a neighbouring byte.
void subfilter_w__manage_capitals(const MESK_CONFIG* c, std::string& word, const ALPHABET& a);
// Ligatures become the letter of their weight (capital ligatures its
// capital); positional forms (Greek σ, Hebrew and Syriac final letters) stay
// as typed. A shorter result is padded with blanks to the old length; a
// longer one is refused and the word kept.
void subfilter_w__manage_ligatures(const MESK_CONFIG* c, std::string& word, const ALPHABET& a);

}  // namespace mesk
