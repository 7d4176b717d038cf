// Small text pieces shared by the plane renderers: formatted lines, names
// fitted to their cells or to what the portrait printer shows of their
// lines, and the moves of the plane frame into the portrait text (runs of
// blanks and signs come from core/text.h).
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/text.h"

namespace mesk::plane_text {

// The width of the layout's lines, in visible signs: 48 in the narrow
// layout (screen mode 1), 89 (the wide frame) in the others. The printer
// has a little more room (printer_room), which a speech name that ends its
// line may take.
int line_limit();
bool narrow();

// printf into a string. The format is always a literal of the program; the
// person's name and the dictionary words only ever come in as arguments.
std::string sf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

int signs(std::string_view text);

// A name fitted to a cell of `cells` signs: a longer one keeps its first
// cells - 1 signs and ends with "…" (never less than one sign is kept).
std::string fit(std::string_view name, int cells);
// The signs the portrait printer gives a line (49, 91 or 94 by screen
// mode): a narrower line is shown whole, a wider one is wrapped at blanks.
int printer_room();
// A speech name where it stands on its line, after `before` (the line in
// front of it) and followed by `after` (the rest of the line): whole
// wherever the portrait printer shows its line with the name whole (in its
// place or wrapped to the head of the next line, and nothing else of the
// line split); else its longest start that the printer shows so, ended
// with "…".
std::string fit_in_place(std::string_view before, std::string_view word, std::string_view after = {});
// The front of a line, the word fitted in its place after it (as
// fit_in_place) and the closing text behind it, laid together: the closing
// text is written once, for the fitting and in the line. `laid` is what
// stands on the line before the front, which the caller lays itself.
std::string fitted_between(std::string_view front, std::string_view word, std::string_view closing,
                           std::string_view laid = {});
// Whether the portrait printer shows the line of the word so.
bool printer_keeps(std::string_view before, std::string_view word, std::string_view after = {});
// The word, or else its longest cut (its first signs ended with "…"), that
// `kept` finds whole: for a word whose place on its line follows its width.
template <class Kept>
std::string longest_kept(std::string_view word, Kept kept) {
    if (kept(std::string(word))) return std::string(word);
    // a longer cut may be wrapped whole to the next line where a shorter one
    // is split, so every cut that a line could hold is tried
    for (int cells = std::min(signs(word) - 1, printer_room()); cells > 1; --cells) {
        std::string cut = fit(word, cells);
        if (kept(cut)) return cut;
    }
    return fit(word, 1);
}

// The word placed on its line as `front` (its line in front of it, which
// may follow the width of the word) and `behind` put it: whole wherever the
// printer shows it whole, else its longest cut; returns the three together.
template <class Front>
std::string placed_word(std::string_view whole, Front front, std::string_view behind) {
    const std::string word =
        longest_kept(whole, [&](const std::string& w) { return printer_keeps(front(w), w, behind); });
    return front(word) + word + std::string(behind);
}

// The first n visible signs of a coloured text (the colour runs before them
// kept, a run is never cut).
std::string first_signs(std::string_view text, int n);

// The label of an inn: its sign, or the zero sign for inn 0 when the switch is on.
std::string inn_label(char sign, bool zero_sign);
inline constexpr const char* ZERO_SIGN = "ᴪ";

// Appends to the portrait text (the global text buffer). A cut append
// leaves the buffer at its end, past the overflow mark, so the portrait
// output reports it and never shows a cut portrait.
void out(std::string_view text);
// Moves the plane frame into the portrait text and empties it.
void flush_prec_frame();
void prec(std::string_view text);

}  // namespace mesk::plane_text
