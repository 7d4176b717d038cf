// Dictionary files: the stamp that opens them (a framed header naming the
// alphabet, its letters, ligatures and key names), how a text is recognised
// as stamped, and the entry lines and blocks of the body. Every reader finds
// entries by their key text, so the entry line is the contract between the
// writers and the readers of dictionaries.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mesk {

struct ALPHABET;
struct MESK_CONFIG;

// The stamp is built in a buffer of this size; the bytes before STAMP_TAIL_FROM
// (the product line, which names the version and the language) are not
// compared when a stamp is recognised.
constexpr size_t STAMP_BUF_SIZE = 3072;
constexpr size_t STAMP_TAIL_FROM = 199;

// The block lines of a body written clean: ".-" 24 times and "."; the grave
// accent and "-" 24 times and one more grave accent.
inline constexpr std::string_view DICT_BLOCK_OPENER = ".-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.";
inline constexpr std::string_view DICT_BLOCK_CLOSER = "`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`";
// What every entry line holds between its key part and its word.
inline constexpr std::string_view DICT_ENTRY_MARK = ")--'";

// The stamp of an alphabet in language lang (0 Russian, 1 English) into dst
// (replacing what it held); number decides only the 3-blank letter spacing
// of alphabets 29, 30 and 50. Returns dst.
std::string& dictionarist__dict_header(int16_t lang, std::string& dst, const ALPHABET& a, int16_t number);

// 1 when the text holds the stamp of the alphabet in either language (from
// byte 199 of the stamp on); else 0 after the "stamp not found" notice
// naming the alphabet and the path.
int dictionarist__find_one_header_in_dict(std::string_view text, std::string_view path, const ALPHABET& a, int number);
// The number (1..54, through the record's alphabet table) of the first
// alphabet whose stamp the text holds; else 0 after the "no stamp" notice.
int16_t dictionarist__find_any_header_in_dict(std::string_view text, std::string_view path, const MESK_CONFIG& c);
// The same tests without any notice.
bool dict_text_has_stamp_of(std::string_view text, const ALPHABET& a, int number);
int16_t dict_text_stamp_alphabet(std::string_view text, const MESK_CONFIG& c);

// Whether the text holds at least one entry (")--'" anywhere).
bool dict_has_words(std::string_view text);
// Drops what a dictionary file's bytes end with that is no part of its
// text as loaded: newlines, NUL bytes and 0xFF bytes (the loaded text then
// takes one newline of its own).
void dict_text_trim_end(std::string& text);

// The search key of a key pair: "(%s.%c|%s.%c)--'" with the alphabet's
// instance and stance key letters and the two digits ('1'..'9').
std::string dict_search_key(const ALPHABET& a, char instantial, char stantial);
// A plain entry line without its newline: "(%s.%c|%s.%c)--'%s'".
std::string dict_entry_line(const ALPHABET& a, char instantial, char stantial, std::string_view word);
// The same line appended to out.
void dict_append_entry_line(std::string& out, const ALPHABET& a, char instantial, char stantial, std::string_view word);

}  // namespace mesk
