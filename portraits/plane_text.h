// Small text pieces shared by the renderers of planes X, 1 and 2: formatted
// lines, names fitted to their cells, and the moves of the plane frame into
// the portrait text (runs of blanks and signs come from core/text.h).
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/text.h"

namespace mesk::plane_text {

// The widest line, in visible signs, that the portrait printer shows whole:
// 48 in the narrow layout (screen mode 1), 89 in the wide ones.
int line_limit();
bool narrow();

// printf into a string. The format is always a literal of the program; the
// person's name and the dictionary words only ever come in as arguments.
std::string sf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

int signs(std::string_view text);

// A name fitted to a cell of `cells` signs: a longer one keeps its first
// cells - 1 signs and ends with "…" (never less than one sign is kept).
std::string fit(std::string_view name, int cells);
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
