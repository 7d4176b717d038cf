// The document of an information text: what the viewer framed for a document
// is written as a PDF into the texts folder.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "info/info_texts.h"

namespace mesk {

// Writes the framed text as "mesk-text-<code>.pdf" ("меск-сведь-<code>.pdf"
// in Russian) in the texts folder, made when missing, and says whether it
// was written. The cover carries the title, the code and the date line of
// the date word with the dates of the interface language; the contents page
// lists the titles of the section's entries. A code sign other than a
// letter, a digit, "-" or "_" becomes "-" in the file name.
void write_info_document(const INFO_SECTION& section, std::string_view code, std::string_view title,
                         std::string_view date_word, const std::array<btext<16>, 6>& dates, const std::string& framed);

}  // namespace mesk
