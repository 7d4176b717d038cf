/*
 * Implements the text helpers of the plane renderers: printf into strings, counting and cutting
 * visible signs, fitting speech names to what the portrait printer keeps on a line, and appending
 * to the portrait text or the plane frame. Fitting runs fit_in_place, then longest_kept, then
 * printer_keeps, which rebuilds the one line the word lands on and hands it, with the layout's
 * output indent and width, to smooth_layout_breaks_at_blanks.
 */
#include "portraits/plane_text.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "core/frames.h"
#include "core/notices.h"

namespace mesk::plane_text {

int line_limit() { return narrow() ? 48 : 89; }
bool narrow() { return scm() == 1; }

// Two passes: the first vsnprintf on a null buffer only measures, so the list is copied before it
// is consumed; the second writes into a buffer one longer for the terminator. A failing format (n
// < 0) or an empty result gives an empty string.
std::string sf(const char* fmt, ...) {
    va_list a;
    va_start(a, fmt);
    va_list b;
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, fmt, a);
    va_end(a);
    std::string out;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt, b);
        out.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(b);
    return out;
}

int signs(std::string_view text) { return signs_in_multibyte_s(text); }

std::string first_signs(std::string_view text, int n) {
    std::string out;
    print_x_signs_from_mbyte_s(&out, n < 0 ? 0 : n, text);
    return out;
}

std::string fit(std::string_view name, int cells) {
    if (signs(name) <= cells) return std::string(name);
    // Example: a 10-sign name in 4 cells keeps 3 signs plus "…"; with cells of 1 or less only "…"
    // remains.
    return first_signs(name, cells > 1 ? cells - 1 : 0) + "…";
}

int printer_room() { return lay().output_width - signs(lay().output_indent.str()); }

bool printer_keeps(std::string_view before, std::string_view word, std::string_view after) {
    const size_t nl = before.rfind('\n');
    // Only the last line of `before` and the first line of `after` surround the word, so the check
    // sees just the line the word lands on.
    std::string line(nl == std::string_view::npos ? before : before.substr(nl + 1));
    line += word;
    line += after.substr(0, after.find('\n'));
    return smooth_layout_breaks_at_blanks(line, lay().output_indent.str(), lay().output_width);
}

std::string fit_in_place(std::string_view before, std::string_view word, std::string_view after) {
    return longest_kept(word, [&](const std::string& w) { return printer_keeps(before, w, after); });
}

std::string fitted_between(std::string_view front, std::string_view word, std::string_view closing,
                           std::string_view laid) {
    std::string line(front);
    // The laid text is put in front only for the fitting; the returned line starts at the front.
    line += fit_in_place(std::string(laid) + line, word, closing);
    line += closing;
    return line;
}

std::string inn_label(char sign, bool zero_sign) {
    if (sign == '0' && zero_sign) return ZERO_SIGN;
    return std::string(1, sign);
}

void out(std::string_view text) { glb_append(text); }

void prec(std::string_view text) { prec_frame_append(text); }

void flush_prec_frame() {
    out(prec_frame);
    clear_prec_frame();
}

}  // namespace mesk::plane_text
