/*
 * Turns digit texts into integers and back, and sorts small int vectors. The checked converter
 * reports a bad or oversized text through fine_notify, quoting it with shown_safely, and returns
 * -1. The other readers do not check their input: they trust it or skip non-digits, and write
 * their result through an out pointer.
 */
#include "core/numbers.h"

#include "core/notices.h"
#include "core/text.h"

namespace mesk {

int64_t sfr_ustr_to_long_int(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            fine_notify("\033[0;31m  > ошибка преобразования: строка '%s' содержит не-числовые знаки",
                        "\033[0;31m  > conversion error: string '%s' contains non-number sings", shown_safely(text));
            return -1;
        }
    }
    // Overflow test: v > (limit - d) / 10 means v * 10 + d would pass the limit, checked without
    // overflowing. At v = 922337203685477580, d = 7 reaches the limit exactly and d = 8 fails. A
    // text of twenty or more bytes is judged too large without being read.
    constexpr uint64_t limit = 9'223'372'036'854'775'807ULL;
    bool too_large = text.size() >= 20;
    uint64_t v = 0;
    for (size_t i = 0; i < text.size() && !too_large; ++i) {
        uint64_t d = static_cast<uint64_t>(text[i] - '0');
        if (v > (limit - d) / 10)
            too_large = true;
        else
            v = v * 10 + d;
    }
    if (too_large) {
        fine_notify("\033[0;31m  > ошибка преобразования: строка '%s' содержит слишком большое число",
                    "\033[0;31m  > conversion error: string '%s' contains too large number", shown_safely(text));
        return -1;
    }
    return static_cast<int64_t>(v);
}

void cypher_str_to_int(std::string_view text, int64_t* value) {
    int64_t place = 1;
    int64_t sum = 0;
    // Reads right to left with a growing place value. No byte is checked, and the sum is added to
    // *value rather than stored in it.
    for (size_t k = text.size(); k-- > 0;) {
        sum += static_cast<int64_t>(text[k] - '0') * place;
        place *= 10;
    }
    *value += sum;
}

void digits_from_str_to_int(std::string_view text, int* value) {
    int64_t v = 0;
    int taken = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        if (++taken > 99) break;
        v = (v * 10 + (c - '0')) & 0xFFFFFFFFLL;  // beyond 32 bits the value is not defined
    }
    *value = static_cast<int>(static_cast<uint32_t>(v));
}

void get_dgts_sum_in_str(std::string_view text, int* sum) {
    int s = 0;
    bool any = false;
    for (char c : text) {
        if (c == ' ') continue;
        // Any non-blank byte, digit or not, marks the text as read, so *sum is written.
        any = true;
        if (c >= '0' && c <= '9') s += c - '0';
    }
    if (any) *sum = s;
}

std::string dass(int64_t value) { return std::to_string(value); }

void gnomesort(std::vector<int>& values) {
    size_t i = 0;
    while (i < values.size()) {
        if (i == 0 || values[i - 1] <= values[i])
            ++i;
        else {
            std::swap(values[i - 1], values[i]);
            --i;
        }
    }
}

}  // namespace mesk
