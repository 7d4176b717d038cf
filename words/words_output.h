// The sheets of the words stream: a header, one sheet per symbolised word in
// the chosen words view, and a footer, appended to the global text buffer;
// then the finished stream printed, and written to a new numbered text file
// of the name-streams folder, or to a PDF document when the output format is
// "pdf", when the menu line asked for it with "+".
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bounded_text.h"
#include "core/config.h"
#include "core/files.h"
#include "core/new_outputs.h"

namespace mesk {

struct ALPHABET;
struct WORD_ENCYPH;

// The words views (words_output_view_flag).
enum : int {
    WORDS_VIEW_TWO_KEYS = 1,
    WORDS_VIEW_TWO_KEYS_CODE = 2,
    WORDS_VIEW_KRONE = 3,
    WORDS_VIEW_KRONE_FALSITUDE = 4,
};

// Appends the stream header. False when the buffer could not take it whole.
bool decyph_words__word_encyph_starter(const MESK_CONFIG* c);
// Appends the sheet of one symbolised word in the words view of the record.
// False when the buffer could not take it whole.
bool decyph_words__word_encyphrage_constructor(const MESK_CONFIG* c, const WORD_ENCYPH& w);
// Appends the stream footer. False when the buffer could not take it whole.
bool decyph_words__word_encyph_finaler();
// The sheet of one word in a view, as the constructor appends it.
std::string words_sheet(const MESK_CONFIG* c, const WORD_ENCYPH& w, int view);
// The same sheet appended to out.
void append_words_sheet(std::string& out, const MESK_CONFIG* c, const WORD_ENCYPH& w, int view);
// Whether the sheets of the view are built from a word's text and two signs
// alone (the two-keys line), so that append_two_keys_sheet gives them.
bool words_sheet_from_signs(int view);
// The two-keys sheet of a word in the alphabet (nullptr: no key letters).
void append_two_keys_sheet(std::string& out, const ALPHABET* a, std::string_view word, char instantial, char stantial);

// Prints the buffer, writes it to the next numbered file when writing was
// asked, and empties the buffer.
void decyph_words__output_words_stream(MESK_CONFIG* c);

// A two-keys line of a stream kept as its parts until it is printed (a long
// stream's lines would take most of its memory): it stands before the byte
// `place` of the buffer's text. Kept small, as a long stream keeps millions:
// its word lies in the parts' text of words, its alphabet is one of their two.
struct two_keys_part {
    uint32_t place = 0;
    uint32_t word_at = 0;  // in the text of words
    uint16_t word_bytes = 0;
    uint8_t alphabet = 0;  // 0 or 1
    char instantial = 0;
    char stantial = 0;
};
// The parts of a stream, in the order of the buffer's text; the buffer
// counts their lines' bytes as kept aside. The text of words outlives them.
struct two_keys_parts {
    std::string_view words;
    std::array<const ALPHABET*, 2> alphabets{};
    std::vector<two_keys_part> list;

    std::string_view word(const two_keys_part& p) const { return words.substr(p.word_at, p.word_bytes); }
    const ALPHABET* alphabet(const two_keys_part& p) const { return alphabets[p.alphabet]; }
};
// The bytes of the two-keys line of a word of so many bytes.
size_t two_keys_sheet_bytes(const ALPHABET* a, size_t word_bytes);
// The same as above, for the sheets buffer's text with the parts' lines in
// their places.
void decyph_words__output_words_stream(MESK_CONFIG* c, text_buffer& sheets, const two_keys_parts& parts);

// Prints a long text laid out under the prefix at the width, without
// pacing, in large pieces cut at line ends; false when Ctrl+C stopped it.
bool print_laid_out(std::string_view text, std::string_view prefix, int width);
// Makes an output folder of the program folder (FOLDER_STREAMS, ...) when it
// is missing.
void ensure_output_folder(MESK_CONFIG* c, int folder);
// A new numbered output file "<name>-N<extension>" of an output folder,
// written through write_new_output by make: the first free number is chosen
// under the claim of the folder the file goes to, so that another instance
// writing the same output waits and then takes the next number, never this
// one's file. A claim refused is told with the folder.
output_result write_numbered_output(const MESK_CONFIG* c, int folder, std::string_view file_name,
                                    std::string_view extension, const output_maker& make);

// Sets index to the first of "-1", "-2", ... (style 1) or "-(1)", "-(2)", ...
// (style 2) for which nothing stands at stem + index + extension: an entry
// of any kind takes the name (look_at_name). The search is bounded: false,
// with the reason in *err, when the folder cannot be looked in (a name too
// long, no right), the path limit is passed, or the first FILE_INDEX_MAX
// indexes are all taken.
constexpr long FILE_INDEX_MAX = 99999;
bool fill_file_index(btext<8>& index, std::string_view stem, std::string_view extension, int style, int* err = nullptr);

// The text as the smooth printer lays it out on the terminal without pacing
// (the line prefix before every line, long lines wrapped at the width),
// appended to out; lines that need no wrapping are copied whole.
void words_stream_layout(std::string& out, std::string_view text, std::string_view prefix, int width);

}  // namespace mesk
