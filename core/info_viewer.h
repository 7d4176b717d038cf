// The information text viewer and the pieces it shares with the framed
// blocks of the portraits: centred titles, their underlines, the date line,
// and the universal header and footer of a framed block.
#pragma once
#include <string>
#include <string_view>

#include "core/text_buffer.h"

namespace mesk {

// The centred title of the information texts: k blanks and the title, where
// k = (width - visible signs of the title) / 2 - 1, and 0 when that is not
// positive (a title as wide as the width or wider gets no blanks).
std::string mesk_info__constr_text_name(int width, std::string_view title);

// The same k blanks, then the unit repeated once for every visible sign of
// the title: an underline that stands right under the centred title.
std::string mesk_info__constr_header_underscore(std::string_view unit, int width, std::string_view title);

// Appends the date line " || word dd.mm.yyyy || " in its colours to dst. An
// empty word leaves only the opening "\033[0;35m || \033[0;31m".
std::string& mesk_info__constr_text_date(std::string& dst, std::string_view word, std::string_view day,
                                         std::string_view month, std::string_view year);

// Shows one information text on the terminal inside the layout's frame
// lines, with its centred title, the title's underline and the date line.
// Given an output buffer, it also puts there the framed text as a document
// takes it (wide frame lines, 85 or, for code "54", 88 columns). The global
// text buffer is empty afterwards.
void mesk_info__fine_print_mesk_text_to(std::string* out, std::string_view code, std::string_view title,
                                        std::string_view date_word, std::string_view day, std::string_view month,
                                        std::string_view year, std::string_view text);

// The universal header and footer of a framed block, 51 columns wide in
// screen mode 1 and 89 otherwise, followed by n empty lines. The text goes
// at byte *len of buf (what stood after it is dropped; a length past the end
// counts as the end) and *len grows by exactly the bytes appended, which are
// returned.
int prtrt_constr___uni_header(std::string* buf, int* len, std::string_view title, int n);
int prtrt_constr___uni_footer(std::string* buf, int* len, int n);
// The same appended to a text buffer (the global one among them), bounded by
// its room: the bytes stored are returned, and its length follows them.
int prtrt_constr___uni_header(text_buffer& buf, std::string_view title, int n);
int prtrt_constr___uni_footer(text_buffer& buf, int n);

}  // namespace mesk
