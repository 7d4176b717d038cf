// Plane 2, the twines: for each inn the pairs of inns whose reduced sum is
// that inn, how often each pair is present, and how the twines charge and
// overcharge the inns. Three sides, each framed.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

void constr___twines__hi_border(std::string_view title, int n);
void constr___twines__lo_border(int n);

void prtrt_constr___twine__all_twines_by_inn(const std::array<INN, 10>& inns, int zero_sign);
void prtrt_constr___twine__twines_summary(const std::array<INN, 10>& inns, int zero_sign);
void prtrt_constr___twine__tablets_of_overloads(const std::array<INN, 10>& inns, int zero_sign);

// "+ " n times; at `width` bytes or more it is cut and ends with an ellipsis.
std::string make_pwr_line_1(int n, int width = 30);
// The text and n signs "+", blue from the sign with index mark on; from
// `limit` signs on it is cut, yellow, and ends with "...".
std::string make_pwr_line_2(std::string text, int n, int mark, int limit = 34);
int16_t inns_amount(const std::array<INN, 10>& inns);
int16_t sum_iarr(const int16_t* values, int count);

}  // namespace mesk
