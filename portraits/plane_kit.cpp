/*
 * Builds small labels for the plane renderers from the interface alphabet and the zero-sign
 * switch: digit labels, texts with their zeros shown as the zero sign, key pairs, blank runs
 * capped at a length and titles centred in the frame columns.
 */
#include "portraits/plane_kit.h"

#include "core/info_viewer.h"
#include "portraits/plane_x.h"
#include "symbols/alphabets.h"

namespace mesk {

namespace {

// The alphabet is looked up by yaz() plus one; when none is found, both key names come back empty
// and key_pair_text still lays its brackets, dots and bar.
const ALPHABET* interface_alphabet() { return alphabet_by_number(1 + yaz()); }

}  // namespace

std::string digit_label(char digit, int zero_sign) {
    if (digit == '0' && zero_sign) return ZERO_SIGN;
    return std::string(1, digit);
}

std::string zero_signed(std::string_view text, int zero_sign) {
    return zero_sign ? create_zistr_from_zerostr(text, ZERO_SIGN) : std::string(text);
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

// Example: n = 7 with run = 4 gives four blanks, n = 2 gives two.
std::string blanks_of_run(int n, int run) { return blanks(n > run ? run : n); }

std::string centred(std::string_view title) { return mesk_info__constr_text_name(frame_columns(), title); }

}  // namespace mesk
