// The paced, word-wrapping, colour-aware printer of messages and banners.
#pragma once
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "core/format.h"

namespace mesk {

struct pr_args {
    short margin = 0;        // blanks before every line, outside the width
    short width = 51;        // line width in visible signs
    short first_indent = 0;  // blanks before the first line
    short next_indent = 0;   // blanks before every other line
    short start_column = 0;  // column where the cursor already stands
    btext<96> first_prefix;
    btext<96> next_prefix;
    float delay = 0.001f;  // 3000 x delay microseconds a sign
    short paragraph_flag = 0;
    short blank_line_flag = 0;
};

pr_args* pr_args_init(pr_args* a);
// Changes only what is given: a negative number or a null text keeps the field.
pr_args* pr_args_modif(pr_args* a, short width, short first_indent, short next_indent, const char* first_prefix,
                       const char* next_prefix);
pr_args* pr_args_reset(pr_args* a);

// Bytes of the UTF-8 sign that begins with this byte; 0 (with a diagnostic)
// for a byte that cannot begin a sign.
int utf8_sign_size(unsigned char b);

// Prints the format to the terminal (dst null, paced; returns 0) or appends
// it to dst without pacing (returns the bytes appended).
int mesk_fine_printer_v(std::string* dst, fmt_lit fmt, pr_args a, const parg_list& args);

template <class... A>
int mesk_fine_printer(std::string* dst, fmt_lit fmt, pr_args a, A&&... args) {
    return mesk_fine_printer_v(dst, fmt, a, parg_list{parg(std::forward<A>(args))...});
}

// The word-wrap rule shared by the printers: the line breaks at the blank at
// byte i of t when the blank stands between two words (neither neighbour a
// blank or a newline, not the first or the last byte), the column is at
// least min_col and at most limit, and the next word would end at or past
// the limit.
bool wraps_at_blank(std::string_view t, size_t i, int col, int min_col, int limit);

// The word-wrap look-ahead of that rule: true when, from the blank
// at byte i, another blank, a newline or the end of the text comes while
// column + counted signs stays below the limit (the next word fits).
bool end_met_in_window(std::string_view t, size_t i, int col, int limit);

// Writes the margin, indent and prefix of the line that begins at byte pos of
// text; adds the visible signs written to col; returns the bytes appended.
int fine_indent(std::string* dst, pr_args* a, std::string_view text, size_t pos, int* col);

}  // namespace mesk
