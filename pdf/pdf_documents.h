// Whole PDF documents, each made in one call: a libharu document with the
// embedded font, a cover, the body text, a contents page where the document
// has one and a back cover, the document information, the owner password of
// the configuration with its permission value, saved where and as the
// caller's placing says (pdf_placing). A failure of libharu never ends the
// program: the document is freed, nothing is left at the path and the
// builder returns false.
#pragma once
#include <hpdf.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/new_outputs.h"
#include "pdf/pdf_covers.h"

namespace mesk {

// Where a built document goes, and how. From a path: written whole over
// what stands there (a document of a fixed name, written again on each
// request). From the place of a new output (write_new_output): handed to
// it, which puts it at its chosen name and never over anything. outcome()
// tells how the write ended; a document libharu failed to build before it
// was handed on leaves it not written, with no reason.
class pdf_placing {
public:
    pdf_placing(const std::string& path);  // (implicit: a path is the common case)
    explicit pdf_placing(const output_place& place);
    // Writes the document by fill as the placing asks; true when placed.
    bool place(const file_filler& fill) const;
    // Whether the placing names no file to write.
    bool nowhere() const { return !place_ && path_.empty(); }
    const write_outcome& outcome() const { return outcome_; }

private:
    std::string path_;
    output_place place_;
    mutable write_outcome outcome_{write_stage::not_written, 0};
};

// The words-stream document. from_file names the words file the stream was
// read from, empty for typed words.
bool pdf__make_pdf_of_words_stream(std::string_view from_file, std::string_view body, const MESK_CONFIG* c,
                                   const pdf_placing& placing);
// The names-found document of the dictionary search: the query heading, the
// dictionary digit (1 and 2 the dictionaries, 3 and 4 the read-only ones) and
// the name of that dictionary's alphabet as the cover shows it (empty when
// it has none).
bool pdf__make_pdf_of_words_found(std::string_view query, int dict_digit, std::string_view alphabet_name,
                                  std::string_view body, const MESK_CONFIG* c, const pdf_placing& placing);
// The document of an information text: its title, its number ("71"), its
// date line, the text, and the titles its contents page lists.
bool pdf__make_pdf_of_text(std::string_view title, std::string_view number, std::string_view date_text,
                           std::string_view body, const std::vector<std::string_view>& contents, const MESK_CONFIG* c,
                           const pdf_placing& placing);

// What the portrait document needs of a portrait.
struct PDF_PORTRAIT {
    std::string heading;                   // the title of the document
    std::string name;                      // the portrayed name
    std::string timemark_units;            // the time-mark, unit by unit
    std::vector<PDF_CONTENTS_LINE> sides;  // the drawn sides with their pages
};
// The portrait document: cover and back cover when pdf__cover_flag is set, a
// contents page when pdf__contents_flag is set, and the portrait text.
bool pdf__make_pdf_of_portrait(const PDF_PORTRAIT& p, const MESK_CONFIG* c, std::string_view body,
                               const pdf_placing& placing);
// The one-part document: only the body, a fixed title and the subject.
bool pdf__make_pdf_for_document(std::string_view subject, std::string_view body, const MESK_CONFIG* c,
                                const pdf_placing& placing);

// The maker of a new output document (write_new_output): build makes the
// document and hands it to the placing it is given.
output_maker pdf_output_maker(const std::function<bool(const pdf_placing& placing)>& build);

// The notice of a document: "file was written successfully" or "file was not
// written" (file_not_written_notice), with the path.
void pdf_written_notice(bool written, const std::string& path);

// ---- the pieces of every builder ----------------------------------------------
// Single-page layout, UTF-8 encoding and the embedded font, loaded from
// memory (no copy of it is ever made on a disk). False when libharu failed.
bool pdf__init_doc_setup(HPDF_Doc doc, HPDF_Font* font);
// Author, creator, title, subject and keywords; title and subject lose their
// colour runs and are cut to 191 and 299 bytes at a whole sign.
void pdf__set_doc_info(HPDF_Doc doc, std::string_view title, std::string_view subject);
// Dates of the form "dd.mm.yyyy", at 00:00:00 without a time-zone offset.
void pdf__set_create_date(HPDF_Doc doc, std::string_view date);
void pdf__set_modify_date(HPDF_Doc doc, std::string_view date);
// Information, the fixed dates, the passwords and permission, then the save:
// to memory, then written whole through a temporary file in the same folder
// and placed as the placing asks. False when anything failed, a failed
// write included; nothing is then left at the path.
bool pdf__fine_doc_creation(HPDF_Doc doc, const MESK_CONFIG* c, const pdf_placing& placing, std::string_view title,
                            std::string_view subject, std::string_view date);

}  // namespace mesk
