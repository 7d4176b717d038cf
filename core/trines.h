// The reader of trine lists: "147, 258, ..." into three-digit trines.
#pragma once
#include <string_view>

#include "core/bounded_text.h"

namespace mesk {

// The most trines a manual set holds.
constexpr int TRINES_MAX = 120;

// The fixed list of the simple trines set.
inline constexpr const char* SIMPLE_TRINES_TEXT =
    "'147, 258, 369, 357, 123, 456, 789, 159, 234, 345, 678, 579, 135, 246, 468, 567, 012, 024, 036, 048'";

// Reads the trines of a text (at most 1,023 bytes are read) into the slots:
// digits taken three by three, each trine sorted, a trine with a repeated
// digit read as "123", repeats removed. Returns how many were stored; the
// slot after the last one is emptied.
int load_trines_structure(std::string_view text, btext<4> (&slots)[TRINES_MAX]);

}  // namespace mesk
