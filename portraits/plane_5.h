// Plane 5 of the time-portrait: the time-name, its digit triangle with the
// sign of every row, the krone of the name digits and the speech names of
// those signs, in six sides. Every routine returns the text it draws.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

// One side of plane 5 by its English keyword ("tnm-1" .. "tnm-vert").
std::string plane_5_side(std::string_view keyword, const TIME_PORTRAIT* p, const MESK_CONFIG* c);

std::string prtrt_constr___vremen__complete_symbolisation(const TIME_PORTRAIT* p, const MESK_CONFIG* c);
std::string prtrt_constr___vremen__note(const MESK_CONFIG* c);
std::string prtrt_constr___vremen__words_blob(int kind, const TIME_PORTRAIT* p, const word_list& words,
                                              const MESK_CONFIG* c);
std::string prtrt_constr___vremen__instantive_symbol_name_chains__horizontal(const TIME_PORTRAIT* p,
                                                                             const MESK_CONFIG* c);
std::string prtrt_constr___vremen__instantive_symbol_name_chains__vertical(const TIME_PORTRAIT* p,
                                                                           const MESK_CONFIG* c);
std::string prtrt_constr___vremen__names_of_instantive_symbol_chains__head(const TIME_PORTRAIT* p,
                                                                           std::string_view title);
std::string constr___vremen__header(std::string_view title, int blank_lines);
std::string constr___vremen__footer(int blank_lines);
std::string constr___vremen__subheader(std::string_view title, int blank_lines);
std::string print_constr___vremen__risunok();
std::string prtrt_constr___vremen__shapka(const TIME_PORTRAIT* p, int zero_sign);
std::string prtrt_constr___vremen__telo(const VREMEN& v, int zero_sign);
std::string prtrt_constr___vremen__vremia_panel(const VREMEN& v, int zero_sign);
std::string prtrt_constr___vremen__vremia_page(const VREMEN& v, int zero_sign);

// The rows of the digit triangle of a digit text (each row the pair
// reductions of the one above, down to one digit).
std::vector<std::string> digit_triangle(std::string_view digits);

}  // namespace mesk
