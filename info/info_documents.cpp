/*
 * Writes the framed text of an information section as a PDF in the texts folder, creating that
 * folder under the executable's path when it is missing. The file name joins a language-dependent
 * prefix with the code made safe for a file name. The cover date comes from the interface
 * language's three dates, and the contents list from the section's entry titles.
 */
#include "info/info_documents.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/config.h"
#include "core/files.h"
#include "core/info_viewer.h"
#include "pdf/pdf_documents.h"

namespace mesk {

namespace {

// The code as it may stand in a file name: no folder separators, no dots.
std::string file_code(std::string_view code) {
    std::string out;
    for (char ch : code) {
        const bool kept =
            (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-' || ch == '_';
        // Each byte is mapped on its own, so "a/b.c" becomes "a-b-c" and each byte of a multibyte
        // letter becomes its own "-".
        out.push_back(kept ? ch : '-');
    }
    return out;
}

}  // namespace

void write_info_document(const INFO_SECTION& section, std::string_view code, std::string_view title,
                         std::string_view date_word, const std::array<btext<16>, 6>& dates, const std::string& framed) {
    const int lang = yaz();
    const std::string folder = mesk_c0.folders[FOLDER_TEXTS].str();
    std::error_code ec;
    // Passing ec keeps is_directory from throwing; a failure just counts as missing.
    if (!std::filesystem::is_directory(create_path({mesk_c0.exec_path.str(), folder}), ec))
        make_dir_in_exec_folder(folder, &mesk_c0);
    const std::string name = (lang == 1 ? "mesk-text-" : "меск-сведь-") + file_code(code) + ".pdf";
    const std::string path = create_path({mesk_c0.exec_path.str(), folder, name});
    std::string date;
    // Russian uses dates 0 to 2 and English dates 3 to 5.
    mesk_info__constr_text_date(date, date_word, dates[3 * lang], dates[3 * lang + 1], dates[3 * lang + 2]);
    std::vector<std::string_view> titles;
    // Entries are read from index 1, bounded by both count and INFO_ENTRY_SLOTS, and entries with
    // an empty code are skipped.
    for (int i = 1; i <= section.count && i < INFO_ENTRY_SLOTS; ++i)
        if (!section.entries[i].code.empty()) titles.push_back(section.entries[i].title[lang]);
    // An empty path skips writing and reports failure.
    pdf_written_notice(!path.empty() && pdf__make_pdf_of_text(title, code, date, framed, titles, &mesk_c0, path), path);
}

}  // namespace mesk
