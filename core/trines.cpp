/*
 * Parses a trine list: digits of the first 1,023 bytes are cut three by three into sorted,
 * distinct trines stored in the caller's slots, and the unused slots are emptied.
 */
#include "core/trines.h"

#include <algorithm>
#include <string>

namespace mesk {

int load_trines_structure(std::string_view text, btext<4> (&slots)[TRINES_MAX]) {
    std::string t(text.substr(0, 1023));
    // the first 120 characters: anything but digits, blanks and "-" is a blank
    for (size_t i = 0; i < t.size() && i < 120; ++i) {
        char c = t[i];
        if (!(c >= '0' && c <= '9') && c != ' ' && c != '-') t[i] = ' ';
    }
    std::string digits;
    for (char c : t)
        if (c >= '0' && c <= '9') digits.push_back(c);

    int count = 0;
    // Trailing digits short of three are dropped: "1 23 45" gives "12345", one trine "123".
    for (size_t i = 0; i + 3 <= digits.size() && count < TRINES_MAX; i += 3) {
        std::string trine = digits.substr(i, 3);
        // A repeated digit, as in "112", reads as "123" and may then match an existing "123".
        if (trine[0] == trine[1] || trine[0] == trine[2] || trine[1] == trine[2]) trine = "123";
        std::sort(trine.begin(), trine.end());
        bool seen = false;
        for (int k = 0; k < count && !seen; ++k) seen = slots[k] == trine;
        if (!seen) slots[count++] = trine;
    }
    for (int k = count; k < TRINES_MAX; ++k) slots[k].clear();
    return count;
}

}  // namespace mesk
