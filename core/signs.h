// The one reader of UTF-8 signs, and the visible signs of text with colour
// sequences built on it.
//
// A sign is one well-formed UTF-8 sequence (no overlong form, no surrogate,
// nothing past U+10FFFF). Any byte that begins no such sequence (a stray
// continuation byte, a lead byte whose continuation bytes are missing or
// wrong, a byte that is never a lead) is a broken sign of that one byte, so
// a broken byte never swallows the valid sign after it.
//
// Visible signs: a sign is one column, a broken lead byte (0xC0-0xF7) one
// column (the terminal shows one replacement sign for it), a byte that can
// never begin a sign (0x80-0xBF, 0xF8-0xFF) none. "\033[0m" is a 4-byte run
// and any other "\033[" a 7-byte run, neither counting; a lone escape byte
// counts none.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mesk {

struct utf8_sign {
    size_t bytes;  // 1 to 4, never past the end of the text
    int32_t cp;    // the code point; -1 for a broken byte
};

// The sign that begins at byte i of t (i < t.size()).
inline utf8_sign sign_at(std::string_view t, size_t i) {
    const unsigned char b0 = static_cast<unsigned char>(t[i]);
    if (b0 < 0x80) return {1, b0};
    size_t n;
    int32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // no overlong form
        if (b0 == 0xED) hi = 0x9F;  // no surrogate
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // no overlong form
        if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return {1, -1};
    }
    if (n > t.size() - i) return {1, -1};
    for (size_t k = 1; k < n; ++k) {
        const unsigned char b = static_cast<unsigned char>(t[i + k]);
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return {1, -1};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {n, cp};
}

// The code point of a text that is exactly one sign, else -1.
inline int32_t single_sign(std::string_view s) {
    if (s.empty()) return -1;
    const utf8_sign g = sign_at(s, 0);
    return g.bytes == s.size() ? g.cp : -1;
}

// The length of the longest head of t of at most n bytes that ends at a
// whole sign.
inline size_t utf8_fit(std::string_view t, size_t n) {
    if (n >= t.size()) return t.size();
    // a sign that holds byte n begins at most three bytes before it, with
    // only continuation bytes between
    for (size_t back = 1; back <= 3 && back <= n; ++back) {
        if (sign_at(t, n - back).bytes > back) return n - back;
        if ((static_cast<unsigned char>(t[n - back]) & 0xC0) != 0x80) break;
    }
    return n;
}

// Where the last sign of t begins (t not empty).
inline size_t last_sign_start(std::string_view t) {
    const size_t n = t.size();
    for (size_t back = n < 4 ? n : 4; back > 1; --back)
        if (sign_at(t, n - back).bytes == back) return n - back;
    return n - 1;
}

// The bytes of a sign that begins with this lead byte: 1 to 4, or 0 for a
// byte that can never begin a sign.
inline int lead_size(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF7) return 4;
    return 0;
}

struct sign_run {
    size_t bytes;  // bytes of the run, never past the end of the text
    int columns;   // 0 or 1
    bool colour;   // a colour run
    bool invalid;  // a byte that can never begin a sign
};

// The run that begins at byte i of text (i < text.size()): a colour run or
// one sign.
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
    if (b < 0x80) return {1, 1, false, false};
    const bool lead = lead_size(b) != 0;
    return {sign_at(text, i).bytes, lead ? 1 : 0, false, !lead};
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
