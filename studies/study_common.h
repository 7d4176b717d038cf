// What the four study commands (21, 22, 23, 33) share: their screens, their
// line reader and the six signs of a digit string with their colours.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/format.h"
#include "core/notices.h"

namespace mesk {

// Width of the study screens: the option-screen width plus 1.
int study_width();
// The rule line above a command's description.
void study_rule_line();
// A description or menu text at the study indent, paced 0.02 s a sign, in
// the interface language.
// The narrow panel has no study indent: a line broken there goes on under
// its own first sign, not at the screen's edge.
void study_text_hanging(std::string_view text, int width, float delay);
template <class... A>
void study_text(fmt_lit ru, fmt_lit en, A&&... args) {
    if (scm() == 1) {
        std::string text;
        smooth_print_by_width_2(&text, 0, "", 1 << 20, 0.0f, yaz() == 1 ? en : ru, std::forward<A>(args)...);
        study_text_hanging(text, study_width(), 0.02f);
        return;
    }
    smooth_print_by_width_2(nullptr, 0, lay().study_indent.str(), study_width(), 0.02f, yaz() == 1 ? en : ru,
                            std::forward<A>(args)...);
}
// Reads a line and keeps its first signs that are Latin or Cyrillic
// letters, digits or one of `punctuation`, at most `limit` bytes; the rest of
// the line is dropped.
std::string read_study_line(size_t limit, std::string_view punctuation);
// The indent of the result lines: the study indent, 18 signs shorter in the
// wide screen modes.
std::string study_line_indent();
void study_canceled();

// The six signs of a digit string: instantial, stantial and false, and the
// three of its krone.
struct study_signs {
    int s, o, f, ks, ko, kf;
};
study_signs signs_of_digits(std::string_view digits);

// The key letters of the interface language's alphabet (Russian or Latin).
struct key_letters {
    std::string instance, stance;
};
key_letters interface_key_letters();

}  // namespace mesk
