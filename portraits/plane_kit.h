// Small pieces shared by the renderers of planes 3, 4 and 5, beside those of
// plane_text: the narrow or wide frame, labels of digits with the zero sign,
// dictionary key pairs and centred titles.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "portraits/plane_text.h"

namespace mesk {

// The narrow layout is screen mode 1 (51 columns); the others are wide (89).
inline bool narrow_layout() { return scm() == 1; }
inline int frame_columns() { return narrow_layout() ? 51 : 89; }

using plane_text::fit;
using plane_text::fit_in_place;
using plane_text::fitted_between;
using plane_text::line_limit;
using plane_text::placed_word;
using plane_text::sf;
using plane_text::signs;
using plane_text::ZERO_SIGN;

// A digit as a one-sign text, or the zero sign for "0" with the switch on.
std::string digit_label(char digit, int zero_sign);
// The text with every "0" shown as the zero sign when the switch is on.
std::string zero_signed(std::string_view text, int zero_sign);

// The two key names of the interface language's alphabet ("я"/"в", "i"/"s").
std::string key_name_1();
std::string key_name_2();
// A key pair as a dictionary entry shows it: "(я.5|в.3)".
std::string key_pair_text(char subjective, char objective);

// n blanks cut from a run of at most `run` (none for n <= 0).
std::string blanks_of_run(int n, int run);
// The title centred in the frame columns of the layout (51 or 89).
std::string centred(std::string_view title);

}  // namespace mesk
