// Makes the configuration record agree with the interface language: folder,
// file and value names, the files and folders on disk, and the normal forms
// of the portrait planes and sides.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

// Writes every name of the record in the interface language, switches user
// file names that are the other language's defaults, renames the default
// files and the folders found on disk under the other language's names, and
// brings the planes and sides into their normal forms. A second call in a row
// changes nothing. False when a signal that ends the program ended the wait
// of a folder's test (is_dir_exist_in_path): no folder is tested or renamed
// after it; the record agrees all the same.
bool opt__translate_opt_names_to_locale(MESK_CONFIG* c);

// The planes text in its normal form: a blank, then "/:", the digit and a
// blank for every digit of the text in its order; at most as many digits as
// the planes field holds in this form. While the text holds the switch of
// the encypherage sheet ("e" or "E"), the switch and the sheet's section
// letters ("A", "C", "c", "S", "N") are kept in the same form.
std::string portrait_planes_normal_form(std::string_view planes);

// The sides text rebuilt in a language: every side whose token (in either
// language) occurs anywhere in the text, "put-all" first and then in table
// order, each followed by two blanks.
std::string portrait_sides_normal_form(std::string_view sides, int lang);

}  // namespace mesk
