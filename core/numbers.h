// Digit texts to integers and back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mesk {

// Value of an unsigned decimal text; -1 (with a notice) for a text with a
// non-digit or a number too large for a signed 64-bit integer; 0 for "".
int64_t sfr_ustr_to_long_int(std::string_view text);
// Adds to value the number that the text spells (digit by place).
void cypher_str_to_int(std::string_view text, int64_t* value);
// The number formed by the digits of the text, other signs skipped (at most 99 digits).
void digits_from_str_to_int(std::string_view text, int* value);
// Sum of the digits of a text, blanks skipped; sum is left alone for a text of blanks only.
void get_dgts_sum_in_str(std::string_view text, int* sum);
std::string dass(int64_t value);
void gnomesort(std::vector<int>& values);

}  // namespace mesk
