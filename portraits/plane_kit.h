// Small pieces shared by the renderers of planes 3, 4 and 5: the text of
// the interface language, the narrow or wide layout, labels of digits with
// the zero sign, dictionary key pairs, blank runs and centred titles.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

// The Russian or the English text by the interface language.
inline const char* tr(const char* ru, const char* en) { return yaz() == 1 ? en : ru; }
// The narrow layout is screen mode 1 (51 columns); the others are wide (89).
inline bool narrow_layout() { return scm() == 1; }
inline int frame_columns() { return narrow_layout() ? 51 : 89; }

// The zero sign shown for a "0" when the zero-sign switch is on.
inline constexpr const char* ZERO_SIGN = "ᴪ";
// A digit as a one-sign text, or the zero sign for "0" with the switch on.
std::string digit_label(char digit, int zero_sign);
// The text with every "0" shown as the zero sign when the switch is on.
std::string zero_signed(std::string_view text, int zero_sign);

// The two key names of the interface language's alphabet ("я"/"в", "i"/"s").
std::string key_name_1();
std::string key_name_2();
// A key pair as a dictionary entry shows it: "(я.5|в.3)".
std::string key_pair_text(char subjective, char objective);

// n blanks (none for n <= 0); `run_of` cuts them from a run of at most `run`.
std::string blanks(int n);
std::string blanks_of_run(int n, int run);
std::string repeated(std::string_view piece, int n);
// The title centred in the frame columns of the layout (51 or 89).
std::string centred(std::string_view title);
// Signs of a text as the eye counts them (colour runs count none).
int signs(std::string_view text);
// A formatted piece of text; the format is always a literal of the program.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace mesk
