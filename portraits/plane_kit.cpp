#include "portraits/plane_kit.h"

#include <cstdarg>
#include <cstdio>

#include "core/info_viewer.h"
#include "core/notices.h"
#include "symbolisation/alphabets.h"

namespace mesk {

namespace {

const ALPHABET* interface_alphabet() { return alphabet_by_number(1 + yaz()); }

}  // namespace

std::string digit_label(char digit, int zero_sign) {
    if (digit == '0' && zero_sign) return ZERO_SIGN;
    return std::string(1, digit);
}

std::string zero_signed(std::string_view text, int zero_sign) {
    if (!zero_sign) return std::string(text);
    std::string out;
    for (char c : text) {
        if (c == '0') out += ZERO_SIGN;
        else out += c;
    }
    return out;
}

std::string key_name_1() {
    const ALPHABET* a = interface_alphabet();
    return a ? a->instance_key_letter.str() : std::string();
}

std::string key_name_2() {
    const ALPHABET* a = interface_alphabet();
    return a ? a->stance_key_letter.str() : std::string();
}

std::string key_pair_text(char subjective, char objective) {
    std::string s = "(";
    s += key_name_1();
    s += '.';
    s += subjective;
    s += '|';
    s += key_name_2();
    s += '.';
    s += objective;
    s += ')';
    return s;
}

std::string blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string blanks_of_run(int n, int run) { return blanks(n > run ? run : n); }

std::string repeated(std::string_view piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

std::string centred(std::string_view title) { return mesk_info__constr_text_name(frame_columns(), title); }

int signs(std::string_view text) { return signs_in_multibyte_s(text); }

std::string fmt(const char* format, ...) {
    va_list a;
    va_start(a, format);
    va_list b;
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, format, a);
    va_end(a);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, b);
        out.resize(static_cast<size_t>(n));
    }
    va_end(b);
    return out;
}

}  // namespace mesk
