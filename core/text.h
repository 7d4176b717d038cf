// Keyword matching against alias lists, the back and default words, and the
// few text operations the whole program shares.
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace mesk {

int match(std::string_view a, std::string_view b);
// The keyword tests of every prompt, byte-wise and case-sensitive: over a
// set of keywords kept elsewhere (an option's row, a shortcut's set) or over
// a list written at the call.
// 1-based number of the first candidate equal to text; 0 if none.
int in_x_match(std::string_view text, std::span<const std::string_view> cands);
// Byte length of the first candidate that begins text; 0 if none (the
// caller cuts the key off the line; with keys of different lengths the
// first listed wins).
int in_x_match_len2(std::string_view text, std::span<const std::string_view> cands);
inline int in_x_match(std::string_view text, std::initializer_list<std::string_view> cands) {
    return in_x_match(text, std::span(cands.begin(), cands.size()));
}
inline int in_x_match_len2(std::string_view text, std::initializer_list<std::string_view> cands) {
    return in_x_match_len2(text, std::span(cands.begin(), cands.size()));
}
// 1-based number of the first candidate whose first len bytes equal those of text.
int in_x_match_len(std::string_view text, size_t len, std::initializer_list<std::string_view> cands);
// 1-based number of the first candidate found inside text; 0 if none.
int in_x_find(std::string_view text, std::initializer_list<std::string_view> cands);
int is_string_in_pile(std::string_view pattern, std::string_view text);

int go_back(std::string_view text);
int do_deft(std::string_view text);

// 1 when the printable ASCII key occurs in text; any other key ends the program.
int f_ch_in_s(int key, const char* text);
int symbol_amnt_in_str(std::string_view sign, std::string_view text);
char ch(int n);
bool is_n(char c);
bool is_n1(char c);

std::string& compile_x_ss(std::string& dst, std::initializer_list<std::string_view> pieces);
// Joins the pieces up to the first empty one.
std::string& compile_ss(std::string& dst, std::initializer_list<std::string_view> pieces);
// dst becomes src[from..to], both included; empty when to < from.
void copy_str_to_from(std::string* dst, const char* src, long from, long to);
void cut_starting_ending_spaces(std::string& text);
// The text without its leading and trailing blanks, tabs and carriage returns.
std::string_view trim_blanks(std::string_view text);
// The line of text that begins at byte at, without its "\n"; at moves past
// it. The caller walks while at < text.size().
std::string_view next_line(std::string_view text, size_t& at);
// Signs that no typed name, entry or file name may hold and that text read
// from the user's files never brings to the terminal: the control signs (C0
// but the tab, DEL, and C1 written as UTF-8) and the bytes of broken UTF-8.
// Whether the text holds one.
bool holds_unfit_signs(std::string_view text);
// Text read from a file, or typed and shown back (an echo, a notice that
// quotes the line, a heading made from a query), as it may be shown: a C0
// control sign and DEL in caret form ("^[" for the escape, "^@" for NUL,
// "^?" for DEL), a C1 sign and a broken byte as the replacement sign U+FFFD;
// all else as it is, the newline too (a file's text may run over lines).
// A text shown on one line (a file or folder name) gets its newline in
// caret form too ("^J").
enum class text_lines { kept, one };
std::string shown_safely(std::string_view text, text_lines lines = text_lines::kept);
// n blanks (none for n <= 0), and a piece n times over (none for n <= 0).
std::string blanks(int n);
std::string repeat(std::string_view piece, int n);
void zero_out_string(std::string& buf, size_t n);
// Pads src with blanks after it (forwspace) or before it (backspace) to n
// visible signs into dst and returns dst; a text already as wide is returned
// as it is and dst is emptied.
const std::string& forwspace(const std::string& src, std::string& dst, int n);
const std::string& backspace(const std::string& src, std::string& dst, int n);
// Drops the rest of the input line (at the end of input, raises end_of_input).
void clear_input_buffer();
void custom_flush();

}  // namespace mesk
