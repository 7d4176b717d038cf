#include "core/info_viewer.h"

#include <algorithm>

#include "core/config.h"
#include "core/notices.h"
#include "core/signs.h"

namespace mesk {

namespace {

// Blanks before a title of the given visible width centred in width columns.
int centring_blanks(int width, std::string_view title) {
    int k = (width - visible_signs(title)) / 2 - 1;
    return k > 0 ? k : 0;
}

// The indent string without its first k blanks (printers indent k signs less).
std::string_view shortened(std::string_view indent, int k) {
    size_t cut = static_cast<size_t>(std::max(k, 0));
    return indent.substr(std::min(cut, indent.size()));
}

// Frame pieces of the framed blocks, narrow (screen mode 1) and wide.
constexpr const char* narrow_header_top =
    "\033[0;35m      –  –  –  –  –  –  –  –  –  –  –  – \n"
    "\033[0;32m. - - ''''''''''''''''''''''''''''''''''' - - .\n";
constexpr const char* wide_header_top =
    "\033[0;35m         –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  – \n"
    "\033[0;32m .- - - '''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''' - - -.\n";
constexpr const char* narrow_footer =
    "\033[0;32m' - - ................................... - - '\n"
    "\033[0;35m      –  –  –  –  –  –  –  –  –  –  –  – \n";
constexpr const char* wide_footer =
    "\033[0;32m '- - - ........................................................................ - - -'\n"
    "\033[0;35m         –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  – \n";

int block_width() { return scm() == 1 ? 51 : 89; }

// The framed text as a document takes it: the wide frame lines whatever the
// screen mode, the text laid out at 88 columns for code "54" and 85 otherwise.
void framed_text_for_document(std::string& out, bool wide_text, std::string_view text) {
    const SCREEN_LAYOUT& wide = mesk_c0.screen_layouts[2];
    const int width = wide_text ? 88 : 85;
    std::string laid;
    smooth_print_by_width_2(&laid, 0, "", width, 0.0f, "%s", quotes_kept_whole(text, width));
    out.clear();
    out += wide.frame_top.str();
    out += "\n";
    out += kept_blanks_restored(laid);
    out += "\033[0;32m\n\n";
    out += wide.frame_bottom.str();
    out += "\033[0m\n";
}

// Puts text at byte *len of buf and moves *len past it; returns the bytes
// stored.
int append_at(std::string* buf, int* len, std::string_view text) {
    size_t start = std::min(static_cast<size_t>(std::max(*len, 0)), buf->size());
    buf->resize(start);
    buf->append(text);
    *len = static_cast<int>(start + text.size());
    return static_cast<int>(text.size());
}

std::string uni_header_text(std::string_view title, int n) {
    const int width = block_width();
    std::string text = scm() == 1 ? narrow_header_top : wide_header_top;
    text += "\033[0;32m" + mesk_info__constr_text_name(width, title) + "\n";
    text += "\033[0;34m" + mesk_info__constr_header_underscore("—", width, title) + "\n";
    text.append(static_cast<size_t>(std::max(n, 0)), '\n');
    return text;
}

std::string uni_footer_text(int n) {
    std::string text = scm() == 1 ? narrow_footer : wide_footer;
    text.append(static_cast<size_t>(std::max(n, 0)), '\n');
    return text;
}

}  // namespace

std::string mesk_info__constr_text_name(int width, std::string_view title) {
    return std::string(centring_blanks(width, title), ' ') + std::string(title);
}

std::string mesk_info__constr_header_underscore(std::string_view unit, int width, std::string_view title) {
    std::string line(centring_blanks(width, title), ' ');
    for (int i = visible_signs(title); i > 0; --i) line += unit;
    return line;
}

std::string& mesk_info__constr_text_date(std::string& dst, std::string_view word, std::string_view day,
                                         std::string_view month, std::string_view year) {
    dst += "\033[0;35m || \033[0;31m";
    // an empty word ends the line right here: nothing after it is shown
    if (word.empty()) return dst;
    dst += word;
    dst += " \033[0;32m";
    dst += day;
    dst += "\033[0;31m.\033[0;32m";
    dst += month;
    dst += "\033[0;31m.\033[0;32m";
    dst += year;
    dst += "\033[0;35m || ";
    return dst;
}

void mesk_info__fine_print_mesk_text_to(std::string* out, std::string_view code, std::string_view title,
                                        std::string_view date_word, std::string_view day, std::string_view month,
                                        std::string_view year, std::string_view text) {
    const SCREEN_LAYOUT& l = lay();
    const std::string indent = l.viewer_indent.str();
    const int li = static_cast<int>(indent.size());
    const int w = l.notice_width;
    const int s = scm() == 1 ? 1 : 3;
    const bool wide_text = code == "54";

    const std::string name = mesk_info__constr_text_name(w, title);
    const std::string underline = mesk_info__constr_header_underscore("'", w, title);
    std::string date;
    mesk_info__constr_text_date(date, date_word, day, month, year);

    smooth_print_by_width_2(nullptr, 0, indent, li + w - 3, 0.002f, "\033[0;32m\n\n");
    smooth_print_by_width_2(nullptr, 0, shortened(indent, s), li + 90, 0.02f, "%s", l.frame_top);
    smooth_print_by_width_2(nullptr, 0, shortened(indent, 1), li + w - s, 0.02f, "\n\033[0;33m%s\033[0;35m\n%s\n", name,
                            underline);
    smooth_print_by_width_2(nullptr, 0, shortened(indent, s - 1), li + w - s, 0.02f, "\n%s\n\n", date);
    // the text is an argument, never a format: a "%" in it is shown as it
    // is; a quoted example in it stays on one line
    const int text_width = wide_text ? w : w - 3;
    std::string laid;
    smooth_print_by_width_2(&laid, 0, wide_text ? shortened(indent, 3) : std::string_view(indent), li + text_width,
                            0.0f, "%s", quotes_kept_whole(text, text_width));
    show_laid_out(laid, 0.002f);
    smooth_print_by_width_2(nullptr, 0, indent, li + w - 3, 0.002f, "\033[0;32m\n\n");
    smooth_print_by_width_2(nullptr, 0, shortened(indent, s), li + 90, 0.02f, "%s", l.frame_bottom);
    smooth_print_by_width_2(nullptr, 0, indent, li + w - 3, 0.002f, "\033[0m\n");
    if (out) framed_text_for_document(*out, wide_text, text);
    glb_reset();
}

int prtrt_constr___uni_header(std::string* buf, int* len, std::string_view title, int n) {
    return append_at(buf, len, uni_header_text(title, n));
}

int prtrt_constr___uni_footer(std::string* buf, int* len, int n) { return append_at(buf, len, uni_footer_text(n)); }

int prtrt_constr___uni_header(text_buffer& buf, std::string_view title, int n) {
    return static_cast<int>(buf.append(uni_header_text(title, n)));
}

int prtrt_constr___uni_footer(text_buffer& buf, int n) { return static_cast<int>(buf.append(uni_footer_text(n))); }

}  // namespace mesk
