// Plane X, the square view: the express page of a time-portrait, one page
// that sums up a date and a person in numbers and signs (initials, the unary
// square of the inns with their charges, the intensity lines, the kronal
// rhems and the signs of the time-name with their speech names).
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

// The whole plane, appended to the global text buffer. The zero sign switch
// is read from the configuration record.
void prtrt_constr___all_express__square_view(const TIME_PORTRAIT* p, int zero_sign);
// The plane as the constructor draws it.
void plane_x__draw(const TIME_PORTRAIT* p, const MESK_CONFIG* c);

void constr___plane_x__hi_border(std::string_view title, int n);
void constr___plane_x__lo_border(int n);
void preconstr__old_express_initials(const TIME_PORTRAIT* p);
void preconstr__unary_square(const TIME_PORTRAIT* p);
void preconstr__unary_square_intensity_lines(const TIME_PORTRAIT* p);
void preconstr__oldview_time_deias(const TIME_PORTRAIT* p);
void preconstr__potvori_vremeni(const TIME_PORTRAIT* p);

// The intensity string of an inn: its sign pwr times and a blank; "..+" and
// width signs when pwr is above the width; a single blank for pwr 0.
std::string pos_intens(const INN& inn, int width);
int sum(const INN& a, const INN& b, const INN& c);
// The text with every "0" replaced by the zero-sign text.
std::string create_zistr_from_zerostr(std::string_view text, std::string_view zero_sign);

}  // namespace mesk
