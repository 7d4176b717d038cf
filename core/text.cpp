/*
 * Small text helpers. Some match a text against lists of candidates and return a 1-based position,
 * a length or 1/0. Others join or copy strings, trim blanks and pad to a width counted in visible
 * signs. Others make text fit to show by replacing control bytes, broken bytes and C1 controls.
 * The fatal path of f_ch_in_s and clear_input_buffer reach the terminal through term_write,
 * mesk_exit and drop_rest_of_line.
 */
#include "core/text.h"

#include <cstdio>
#include <cstring>

#include "core/signs.h"
#include "core/terminal.h"

namespace mesk {

int match(std::string_view a, std::string_view b) { return a == b ? 1 : 0; }

// Returns the 1-based position of the first candidate equal to the text, or 0. For example
// go_back("B") finds "B" third, so the result is 3.
int in_x_match(std::string_view text, std::span<const std::string_view> cands) {
    int k = 0;
    for (std::string_view c : cands) {
        ++k;
        if (text == c) return k;
    }
    return 0;
}

// Only the first len bytes of the text and of each candidate are compared. With len 0 every pair
// is equal, so the first candidate always matches and the result is 1.
int in_x_match_len(std::string_view text, size_t len, std::initializer_list<std::string_view> cands) {
    int k = 0;
    for (std::string_view c : cands) {
        ++k;
        // compared as zero-terminated texts: a shorter text ends the comparison
        if (text.substr(0, len) == c.substr(0, len)) return k;
    }
    return 0;
}

// Returns the length of the first non-empty candidate that begins the text, not its position. With
// {"a", "ab"} and "abc" the result is 1, because "a" is tried first.
int in_x_match_len2(std::string_view text, std::span<const std::string_view> cands) {
    for (std::string_view c : cands)
        if (!c.empty() && text.substr(0, c.size()) == c) return static_cast<int>(c.size());
    return 0;
}

// Returns the position of the first candidate found anywhere in the text. An empty candidate is
// found in every text.
int in_x_find(std::string_view text, std::initializer_list<std::string_view> cands) {
    int k = 0;
    for (std::string_view c : cands) {
        ++k;
        if (text.find(c) != std::string_view::npos) return k;
    }
    return 0;
}

// The pattern comes first and the text second; an empty pattern is in every text.
int is_string_in_pile(std::string_view pattern, std::string_view text) {
    return text.find(pattern) != std::string_view::npos ? 1 : 0;
}

int go_back(std::string_view text) { return in_x_match(text, {"b", "и", "B", "И"}) ? 1 : 0; }

int do_deft(std::string_view text) {
    return in_x_match(text, {"def", "исх", "DEF", "ИСХ", "ВУА", "BC[", "вуа", "bc["}) ? 1 : 0;
}

// A key outside printable non-space ASCII ends the program with status 1 after a red message.
// Otherwise the result is 1 when the key occurs in text and 0 for null text.
int f_ch_in_s(int key, const char* text) {
    if (key < 33 || key > 126) {
        char line[128];
        std::snprintf(
            line, sizeof line,
            "\033[0;31m> fatal error: f_ch_in_s() :: /**/uint8_t/**/ key(%d) is out of bounds(33-126)\033[0m\n", key);
        term_write(line);
        mesk_exit(1);
    }
    if (!text) return 0;
    return std::strchr(text, key) ? 1 : 0;
}

// Counts only bytes equal to the first byte of sign; the rest of sign is not compared.
int symbol_amnt_in_str(std::string_view sign, std::string_view text) {
    if (sign.empty()) return 0;
    int n = 0;
    for (char c : text)
        if (c == sign[0]) ++n;
    return n;
}

char ch(int n) { return static_cast<char>('0' + n); }
bool is_n(char c) { return c >= '0' && c <= '9'; }
bool is_n1(char c) { return c >= '1' && c <= '9'; }

std::string& compile_x_ss(std::string& dst, std::initializer_list<std::string_view> pieces) {
    dst.clear();
    for (std::string_view p : pieces) dst += p;
    return dst;
}

// Stops at the first empty piece, unlike compile_x_ss, so {"a", "", "b"} gives "a".
std::string& compile_ss(std::string& dst, std::initializer_list<std::string_view> pieces) {
    dst.clear();
    for (std::string_view p : pieces) {
        if (p.empty()) break;
        dst += p;
    }
    return dst;
}

// Copies the inclusive byte range from..to, clamped to src. For example "hello" with 1..10 gives
// "ello". A range that is empty after clamping leaves dst empty.
void copy_str_to_from(std::string* dst, const char* src, long from, long to) {
    if (!dst) {
        term_write("\n > start symbol is NULL, it won't work\n");
        return;
    }
    if (!src) {
        term_write("\n > final symbol is NULL, it won't work\n");
        return;
    }
    dst->clear();
    long len = static_cast<long>(std::strlen(src));
    if (from < 0) from = 0;
    if (to >= len) to = len - 1;
    if (to < from) return;
    dst->assign(src + from, static_cast<size_t>(to - from + 1));
}

namespace {

// The bytes of the unfit sign at byte i of t, or 0 when the sign there is fit.
size_t unfit_sign_at(std::string_view t, size_t i) {
    // ASCII control bytes other than tab, and DEL, are unfit as one byte; newline is unfit here
    // too.
    const unsigned char b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) return (b < 0x20 && b != '\t') || b == 0x7F ? 1 : 0;
    const utf8_sign g = sign_at(t, i);
    // A broken byte, or a C1 control (U+0080 to U+009F), is unfit for all of its bytes.
    if (g.cp < 0 || (g.cp >= 0x80 && g.cp <= 0x9F)) return g.bytes;
    return 0;
}

// Where the first unfit sign at or after byte from begins (the newline
// passed over when newline_fit); npos when there is none.
size_t next_unfit_sign(std::string_view t, size_t from, bool newline_fit) {
    for (size_t i = from; i < t.size();) {
        const unsigned char b = static_cast<unsigned char>(t[i]);
        // Printable ASCII, and newline when allowed, are passed over without being decoded.
        if ((b >= 0x20 && b < 0x7F) || (b == '\n' && newline_fit)) {
            ++i;
            continue;
        }
        if (unfit_sign_at(t, i)) return i;
        i += sign_at(t, i).bytes;
    }
    return std::string_view::npos;
}

}  // namespace

// A newline counts as an unfit sign here.
bool holds_unfit_signs(std::string_view text) { return next_unfit_sign(text, 0, false) != std::string_view::npos; }

std::string shown_safely(std::string_view text, text_lines lines) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t i = next_unfit_sign(text, at, lines == text_lines::kept);
        out.append(text.substr(at, i == std::string_view::npos ? std::string_view::npos : i - at));
        if (i == std::string_view::npos) return out;
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // Control bytes become caret notation: 0x01 gives "^A", ESC gives "^[", DEL gives "^?",
        // and a newline that is not kept gives "^J".
        if (b < 0x20 || b == 0x7F) {
            out.push_back('^');
            out.push_back(b == 0x7F ? '?' : static_cast<char>(b + 0x40));
        } else {
            out.append("\xEF\xBF\xBD");  // U+FFFD
        }
        // Skips the whole unfit sign, so a broken multi-byte run becomes one U+FFFD for each of
        // its broken bytes.
        at = i + unfit_sign_at(text, i);
    }
}

std::string blanks(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

std::string repeat(std::string_view piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// The result is a view into text, so it must not outlive it. Spaces, tabs and CR are trimmed, and
// an all-blank text gives an empty view.
std::string_view trim_blanks(std::string_view text) {
    const size_t a = text.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const size_t b = text.find_last_not_of(" \t\r");
    return text.substr(a, b - a + 1);
}

// Moves at past the newline. For "a\nb" at goes 0, then 2, then 4, and a value past size() marks
// the end. Calling again with at greater than size() makes substr throw.
std::string_view next_line(std::string_view text, size_t& at) {
    size_t eol = text.find('\n', at);
    if (eol == std::string_view::npos) eol = text.size();
    const std::string_view line = text.substr(at, eol - at);
    at = eol + 1;
    return line;
}

// Trims spaces only, unlike trim_blanks, which also trims tabs and CR.
void cut_starting_ending_spaces(std::string& text) {
    size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) {
        text.clear();
        return;
    }
    size_t b = text.find_last_not_of(' ');
    text = text.substr(a, b - a + 1);
}

void zero_out_string(std::string& buf, size_t n) {
    // the text ends at its first zero byte, so it keeps nothing of the first n
    if (n >= buf.size())
        buf.clear();
    else
        buf.replace(0, n, n, '\0');
}

// Pads src on the right to n visible signs in dst. When src is already that wide, dst is cleared
// and src itself is returned, so the result refers to whichever of the two the caller keeps alive.
const std::string& forwspace(const std::string& src, std::string& dst, int n) {
    int signs = visible_signs(src);
    if (signs < n) {
        dst = src + std::string(n - signs, ' ');
        return dst;
    }
    dst.clear();
    return src;
}

// Like forwspace, but the blanks go before src.
const std::string& backspace(const std::string& src, std::string& dst, int n) {
    int signs = visible_signs(src);
    if (signs < n) {
        dst = std::string(n - signs, ' ') + src;
        return dst;
    }
    dst.clear();
    return src;
}

// Throws end_of_input when the input ends before a newline.
void clear_input_buffer() { drop_rest_of_line(); }

void custom_flush() {}

}  // namespace mesk
