// Plane 3 of the time-portrait: the trines of the chosen set, each with its
// quantity, its dictionary keys, its permutations and names drawn for its
// keys, in views 1 to 4 and the sorted forms of views 1 to 3. Every routine
// returns the text it draws; the constructor appends it to the portrait.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

// One side of plane 3 by its English keyword ("tr-1" .. "tr-4"), between the
// set frame, over trines 0..last.
std::string plane_3_side(std::string_view keyword, const TIME_PORTRAIT* p, const MESK_CONFIG* c, int last);

std::string prtrt_constr___trines__preheader(const MESK_CONFIG* c);
std::string prtrt_constr___trines__postfooter(const MESK_CONFIG* c);
std::string constr___trines__header(std::string_view title, int n);
std::string constr___trines__footer(int n);
std::string constr___trines__subheader(std::string_view title, int n);

std::string prtrt_constr___trine__SOME_qualts_view_1(int first, int last, const TRINE* t, int zi);
std::string prtrt_constr___trine__SOME_qualts_view_2(int first, int last, const TRINE* t, const INN* inns, int zi);
std::string prtrt_constr___trine__SOME_qualts_view_3(int first, int last, const TRINE* t, const INN* inns, int names,
                                                     int zi);
std::string prtrt_constr___trine__ALL_qualts_view_1s(int first, int last, const TRINE* t, int zi);
std::string prtrt_constr___trine__ALL_qualts_view_2s(int first, int last, const TRINE* t, const INN* inns, int zi);
std::string prtrt_constr___trine__ALL_qualts_view_3s(int first, int last, const TRINE* t, const INN* inns, int names,
                                                     int zi);
std::string prtrt_constr___trine__ALL_qualts_view_4(int first, int last, const TRINE* t, int names, int zi);

// The trine indexes first..last ordered by ascending quantity: the first
// smallest quantity is exchanged with the first entry, then neighbours are
// swapped while the right one is smaller (equal quantities keep their order).
std::vector<int> create_ordered_triq_nums_table(const TRINE* t, int first, int last);
// A working copy of the trines with positions first..last in quantity order.
std::vector<TRINE> sorted_trines_copy(const TRINE* t, int first, int last);

// A 24-sign cell with the name centred (view 4).
std::string triqualts_view_4__prepare_single_word(std::string_view name);

}  // namespace mesk
