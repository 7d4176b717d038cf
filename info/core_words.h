// Information section 8: tables of Russian core words sorted by their key
// digit 1 to 9. Three word sets (verbal, abstract and concrete nouns) are
// laid out in blocks of three rows, as stored or shuffled, and all their
// words grouped by digit; two routers take the lines typed at the section's
// prompt ("11" to "15" the tables, a line beginning with "6" or "9" the
// pieces of text on speech names).
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/bounded_text.h"

namespace mesk {

constexpr int COREWORDS_SLOTS = 11;          // digit slots 0 to 10; 1 to 9 carry words
constexpr int COREWORDS_LIST = 55;           // words a digit in one set
constexpr int COREWORDS_GROUPED_LIST = 165;  // words a digit in all three sets

using COREWORD = btext<128>;

// A table of words by digit: a digit's list ends at its first empty word.
// Slot 0 holds five "(---/---)" placeholders, slot 10 stays empty.
template <size_t N>
struct COREWORDS_TABLE {
    std::array<std::array<COREWORD, N>, COREWORDS_SLOTS> slots{};
};
using COREWORDS_SET = COREWORDS_TABLE<COREWORDS_LIST>;
using COREWORDS_GROUPED = COREWORDS_TABLE<COREWORDS_GROUPED_LIST>;

// Reads a word set: one word a line written "D word" (the digit 1 to 9, one
// blank, the word); lines beginning with "#", empty lines and lines of
// another form are skipped. A digit takes at most 55 words, a word at most
// 127 bytes (cut at a whole sign).
COREWORDS_SET parse_corewords_set(std::string_view text);

// The built-in sets, read once from the data files.
const COREWORDS_SET& RUS_CORE_WORDS_SET();   // verbal nouns, 13 blocks
const COREWORDS_SET& RUS_THING_WORDS_SET();  // abstract nouns, 14 blocks
const COREWORDS_SET& RUS_IMAGE_WORDS_SET();  // concrete nouns, 7 blocks

// The words of one digit: those before the first empty one.
int corewords_count(std::span<const COREWORD> list);

// The three sets' words of each digit, one set after another.
COREWORDS_GROUPED group_corewords(const COREWORDS_SET& a, const COREWORDS_SET& b, const COREWORDS_SET& c);

// Shuffles the words before the first empty one in place, drawing from the
// program's random generator.
void mixate_words_in_array(std::span<COREWORD> list);

// One line of a block: two blanks, then the digit's words of rows r, r + 1
// and r + 2 (a row past the digit's words shows its last word), each cell
// padded to 22 columns. On the narrow screen a block has the two rows r and
// r + 1 in cells of 18 columns, so that the line fits. colouring:
// "random-color", "two-color", "one-color" or any other (one plain colour).
void display__corewords_rows__print_1w_for_3_rows(int digit, const COREWORDS_SET& table, int r,
                                                  std::string_view colouring, std::string& buf);

// The first `blocks` blocks of three rows of a table, every digit a line;
// view "random" shuffles each digit's words anew for every block. The
// narrow screen shows the same rows in blocks of two (the last of an odd
// number of rows alone).
void display__corewords_rows__print_N_blocks(int blocks, const COREWORDS_SET& table, std::string_view view,
                                             std::string& buf);

// A whole set in blocks of rows, "as-is" (with a header and a closing note)
// or "random"; the generator is seeded again from the date and time.
void display__corewords__table_of_seqrows(std::string_view view, const COREWORDS_SET& table, int blocks,
                                          std::string& buf);
// The same for a built-in set by its name ("RUS_CORE_WORDS_SET",
// "RUS_THING_WORDS_SET", "RUS_IMAGE_WORDS_SET"); another name adds nothing.
void display__corewords__table_of_seqrows(std::string_view view, std::string_view set_name, std::string& buf);

// Every word of the table grouped by digit, each digit's words shuffled,
// three a line (two on the narrow screen) between two rules.
void display__corewords__grouped_by_cyph__print_one_block(int digit, const COREWORDS_GROUPED& table, std::string& buf);
void display__corewords__grouped_by_cyph(const COREWORDS_GROUPED& table, std::string& buf);
// The same for the three built-in sets.
void display__corewords__grouped_by_cyph(std::string& buf);

// The view a line names: 1 to 5 for "11" to "15", else 0.
int corewords_view_of(std::string_view line);

// The pieces of text a line names, in the order they are shown: of the
// digits 6, 9, 1, 2, 3, 4 those that occur in the line. Empty when the line
// does not begin with "6" or "9".
std::string section_4_3_pieces(std::string_view line);

// The separator that follows each of the pieces 1 to 4.
std::string_view shitup__info_4_3_separator();

// The composed text of the pieces a line names (see section_4_3_pieces), in
// the interface language.
std::string compose_section_4_3(std::string_view pieces);

// "11" to "15": composes that table and shows it with the title and dates of
// section 8's entry of that number; with to_file it also writes it as a
// document. False when the line names no table.
bool display_info__section_4_2__router(const std::string& line, bool to_file);

// A line beginning with "6" or "9": shows the pieces of text it names with
// the title "речевые имена ин инеи счёта" / "---/---"; with to_file it also
// writes them as a document. False for any other line.
bool display_info__section_4_3__router(const std::string& line, bool to_file);

}  // namespace mesk
