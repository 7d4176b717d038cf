// Main-menu command 33: one digit row symbolised three ways, side by side:
// its triangle (stantial), the triangle of its digit sum (instantial) and
// the chain of digit sums (false).
#pragma once
#include <string>

#include "core/config.h"

namespace mesk {

void do_algo__close_look__cmd(MESK_CONFIG* c);
int do_algo__close_look(MESK_CONFIG* c);
// The three pictures of a digit row, as the command prints them.
std::string close_look_pictures(const std::string& digits, bool detailed);

}  // namespace mesk
