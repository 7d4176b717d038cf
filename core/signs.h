// Visible signs of UTF-8 text with colour sequences: a 2-, 3- or 4-byte sign
// is one column, an ASCII byte one, "\033[0m" a 4-byte run and any other
// "\033[" a 7-byte run, neither counting; a lone escape byte counts none.
#pragma once
#include <cstddef>
#include <string_view>

namespace mesk {

struct sign_run {
    size_t bytes;   // bytes of the run, never past the end of the text
    int columns;    // 0 or 1
    bool colour;    // a colour run
    bool invalid;   // a byte that cannot begin a sign
};

inline int lead_size(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF7) return 4;
    return 0;
}

// The run that begins at byte i of text (i < text.size()).
inline sign_run run_at(std::string_view text, size_t i) {
    size_t rest = text.size() - i;
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b == 0x1B) {
        if (rest >= 2 && text[i + 1] == '[') {
            size_t n = (rest >= 4 && text[i + 2] == '0' && text[i + 3] == 'm') ? 4 : 7;
            return {n < rest ? n : rest, 0, true, false};
        }
        return {1, 0, false, false};
    }
    int n = lead_size(b);
    if (n == 0) return {1, 0, false, true};
    size_t sz = static_cast<size_t>(n) < rest ? static_cast<size_t>(n) : rest;
    return {sz, 1, false, false};
}

inline int visible_signs(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        sign_run r = run_at(text, i);
        count += r.columns;
        i += r.bytes;
    }
    return count;
}

}  // namespace mesk
