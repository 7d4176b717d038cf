// The kronal names: one name for each of the 36 positions of the krone of a
// time-mark (layer 0 codes 1 to 8, layer 1 codes 9 to 15, ... layer 7 code
// 36), read from the user's kronal names file or the built-in sample, and
// the map that draws the krone with every sign's name in a framed box.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

constexpr int KRONAL_CODES = 36;
// Only the first bytes of a names file are read.
constexpr size_t KRONAL_NAMES_READ = 4'095;

// Slot NN holds the name of code NN; slot 0 the source label.
struct KRONAL_NAMES {
    std::array<btext<384>, KRONAL_CODES + 1> names;
};

// The outcome of reading names: all 36 marks found, or the first code whose
// mark was missing (names before it stay in the table).
struct kronal_parse_result {
    bool complete = false;
    int missing_code = 0;
};

// Reads a names text: for codes 01 to 36 in order, the mark "[NN]---'" is
// searched from where the previous name ended and the text up to the next
// "'" is the name (cut to its slot). A mark without its closing "'" counts
// as missing. Only the first KRONAL_NAMES_READ bytes are read, and the text
// ends at a NUL byte.
kronal_parse_result parse_kronal_names_text(std::string_view text, KRONAL_NAMES* t);

// Fills the table from "from-file" (the kronal names file of the settings
// folder) or "from-constant" (the built-in sample). Returns 1 when all 36
// marks were found; else 0, after the notice (into *notice when given, else
// shown).
int parse_kronal_names(std::string_view source, KRONAL_NAMES* t, const MESK_CONFIG* c, std::string* notice = nullptr);

// The path of the kronal names file.
std::string kronal_names_path(const MESK_CONFIG* c);

// The map: the framed header, the krone header, the tree of signs with the
// boxes of names (panel in screen mode 1, page otherwise), the footer. A
// null portrait draws "x" signs and "00" units.
std::string do_map(const KRONAL_NAMES& names, const TIME_PORTRAIT* p, int zero_sign);

// Side "tmrk-named": the map of the names file, or the notices when the file
// cannot be read whole (the side is then left out).
std::string prtrt_constr___kronal_names_tree(const TIME_PORTRAIT* p, const MESK_CONFIG* c);

// A name laid into `rows` lines of a box (the pieces the map draws).
std::array<std::string, 5> fill_frame(std::string_view name, int rows, int width);

}  // namespace mesk
