// Plane 4 of the time-portrait: the krone of the time-mark, the eight units
// of the date as a pyramid of signs (layer 0 one sign per unit, each layer
// above the signs of adjacent pairs), with a speech name beside every sign.
// Every routine returns the text it draws.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

// Side "tmrk-1": the framed header, the krone header and the pyramid.
std::string prtrt_constr___kronal_signs__view_1(const TIME_PORTRAIT* p, int zero_sign);
// The krone header: the unit names and the unit texts of the time-mark
// ("00" and "0000" without a portrait).
std::string prtrt_constr___full_krone__header(const TIME_PORTRAIT* p, int zero_sign);
std::string prtrt_constr___kronal_signs__do_layer(int layer, int count, const TIME_PORTRAIT* p);
std::string prtrt_constr___kronal_signs__do_layer_2(int layer, int count, const TIME_PORTRAIT* p);
std::string prtrt_constr___kronal_signs__view_1__panel(const TIME_PORTRAIT* p);
std::string prtrt_constr___kronal_signs__view_1__page(const TIME_PORTRAIT* p);
// The word, or the placeholder when it is empty (narrow, wide view).
std::string w_emp(std::string_view word);
std::string w_emp2(std::string_view word);
// The time-mark note (nothing in the program calls it).
std::string prtrt_constr___vrem__note();

}  // namespace mesk
