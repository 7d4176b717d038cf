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

// ---- what must hold between the stream's pieces ------------------------------------
// The plain path is the reference: after the filters, each word in its turn
// is symbolised in each alphabet it fits; with the dictionarist on, its
// entry is looked up in the loaded text and, when new, written at once to
// the file and appended to the text, and its report printed; its sheet is
// spelt into the sheets buffer, which is printed, and written, at the end.
// The pieces below make a long stream fast. Each gives the same bytes as the
// plain path on the terminal, in the dictionary files and in the stream's
// file, for any text, settings, dictionaries and full disk; each can be
// switched off (the setters further down), and the tests and the fuzz target
// words_stream (which draws each switch on its own) run both paths and
// compare every byte. A piece changed keeps to this; a new one gets its
// switch and goes into that comparison.
//
// Read-ahead. Eight words are read ahead of the one at work (their places
// and hashes) to bring the memo's slots and records into the cache, and the
// next word, when it has at most 63 bytes and is new to the memo, is
// symbolised ahead and its dictionary look-up hinted. Symbolising ahead
// prints nothing (a word of at most 63 bytes is never cut, so it has no
// notice) and changes nothing but the prepared record and caches; a prepared
// record serves only the word at the place it was prepared for, and a
// take-back forgets it.
//
// The memo. What a word gives depends on its bytes alone (after the filters,
// and cut to 511 bytes): whether it fits each alphabet, its signs there, its
// sheets in the stream's view. The memo keeps that for the words it has met
// in this stream, and one fact more: that the word's entry stood in
// dictionary k's loaded text. That fact stays true only while the loaded
// texts only grow, so a take-back, which cuts them back, empties the memo.
// The memo may forget or never keep any word (its bound, and its pause over
// a run of new words): a word it does not know is done as on the plain path.
// It never keeps a word that symbolisation cuts, whose notice comes each
// time the word comes. A word's dictionary report comes each time as well; a
// known entry only spares the look-up.
//
// Two-keys parts. In view 1 a word's line is not spelt: a part of 16 bytes
// keeps the line's place in the sheets buffer (the byte it stands before),
// the word's place in the stream's text, its alphabet and its two signs. The
// parts are in the order of their places, and the stream's text outlives
// them. The sheets buffer (a text_buffer, core/text_buffer.h) counts each
// part's line as kept aside, at its spelt bytes (two_keys_sheet_bytes): its
// length, the bytes it holds and those kept aside, is that of the spelt
// text, so room and overflow are those of the spelt lines; a part's line
// goes in whole or not at all, where a spelt sheet is cut to the room, and
// either way an overflow shows nothing of the sheets. A word cut by
// symbolisation has its line spelt. The printer, handed the buffer and its
// parts, lays the parts out as the smooth printer lays out the spelt text,
// and the file gets the spelt text.
//
// Blocks. With the dictionarist on, the additions of words of at most 63
// bytes (but those being done again after a take-back) are gathered into a
// pending block a file, and the run goes on as if they were written (loaded
// texts, memo, sheets); the terminal is held, so that their reports wait
// with them. Nothing but those reports may be printed while a block is
// pending: a word that can print a notice (too long a sequence, a word cut
// by symbolisation) is not gathered, and the block before it is committed
// first; an addition that would print a notice (its file cannot be opened,
// the dictionary is full) prints nothing and is refused. A block is
// committed at 64 KB of entries, at 1 MB of held reports, before a word not
// gathered, at an overflow, at a stop and at the stream's end: each file's
// block is written whole, or every file goes back to its length before the
// commit; written, the held reports go out in their order, as if printed at
// their time. Reports are held only while a block is pending.
//
// The take-back. A commit that failed, or a refused addition, takes the run
// back to the mark taken at the pending block's first word: the pending
// block and the held reports are dropped; the sheets buffer (its bytes and
// its lines kept aside), the parts and the loaded text of every dictionary
// slot are cut back to their lengths at the mark; the memo is emptied and
// the prepared words forgotten. The words from the mark through the word the
// block stopped at (at a stop, up to the stop's word) then go again entry by
// entry, as on the plain path, so that a full disk or a notice comes where
// the plain path shows it. Whatever a word changes is either in the mark or
// comes out the same when the word is done again (the dictionary index is
// rebuilt from the text; caches; the session's descriptors, which a gathered
// addition does not write through).
//
// A stop. Ctrl+C (or a request to end) is asked before each word until it is
// seen; the run stops before that word. The pending block is committed (or
// taken back, and its words done again entry by entry up to that word), so
// the words before it are done whole, their entries written and their
// reports shown, and that word and those after it are not touched. The
// sheets are not shown.

// ---- the paths --------------------------------------------------------------------
// Every piece on (the default) makes the fast path; every piece off (the
// memory 0) makes the plain path.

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
// Whether the next short new word is symbolised while the one before is
// at work (on by default) or each word in its turn. Returns the setting before.
bool set_words_stream_ahead(bool on);
// Whether the two-keys lines of view 1 are kept as parts until they are
// printed (on by default) or spelt into the sheets buffer as the other
// views' sheets are. Returns the setting before.
bool set_words_stream_parts(bool on);
// Every piece on, with the memory of the default bound (the fast path), or
// every piece off (the plain path).
void set_words_stream_path(bool fast);
// For the tests: the run stops as if Ctrl+C came before the first word that
// starts at or past this place of the cleaned text (npos, the default:
// nowhere). Returns the place before.
size_t set_words_stream_stop_place(size_t place);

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
