// The portrait option setters with an input grammar of their own: the
// planes, the plane sides, the portrait dictionaries and the trines set.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"

namespace mesk {

void opt__portrait_planes(MESK_CONFIG* c);
void opt__portrait_plane_sides(MESK_CONFIG* c);
void opt__portrait_dicts(MESK_CONFIG* c);
void opt__portrait_trines_set(MESK_CONFIG* c);

// Splits a text at any of the separators into at most limit tokens of at
// most 63 bytes each (cut at a whole sign).
std::vector<std::string> str_to_tokens64_lim_by(std::string_view text, size_t limit, std::string_view separators);

// mode "to add": input becomes the known side tokens of the interface
// language not yet in the sides, each followed by three blanks; "to delete":
// input becomes the sides with the first occurrence of each known token
// (followed by a blank) blanked out. Returns the tokens added or deleted.
int get_plane_sides_opts(std::string_view mode, std::string& input, std::string_view current_sides);

// The planes setter's rule: 1 when the value holds a plane digit and may be
// stored.
bool planes_value_ok(std::string_view value);

}  // namespace mesk
