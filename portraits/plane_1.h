// Plane 1, the inns: how often each digit occurs in the digit triangle of
// the time-name, the speech names of each inn, and how each inn's count
// grows row by row down the triangle. Five sides, each framed.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

using INNS = std::array<INN, 10>;

void constr___inns__hi_border(std::string_view title, int n);
void constr___inns__lo_border(int n);

void prtrt_constr___inns__3_names_direct_list(const INNS& inns, int zero_sign);
void prtrt_constr___inns__3_names_indirect_list(const INNS& inns, int zero_sign);
// One inn row of sides 1 and 2 (into the plane frame).
std::string prtrt_constr___inns__3_names_list__entry(char sign, const char* bar_sign, const char* bar_colour, int count,
                                                     const char* name_colour, std::string_view name_1,
                                                     std::string_view name_2, std::string_view name_3, int zero_sign);
void prtrt_constr___inns__name_tablets(const INNS& inns, int names_per_side, int extraction_index, int zero_sign);
void prtrt_constr___inns__growth_table(const INNS& inns, int zero_sign);
void prtrt_constr___inns__growth_list(const INNS& inns, int zero_sign);

}  // namespace mesk
