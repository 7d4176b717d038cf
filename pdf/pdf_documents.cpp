/*
 * Builds the program's PDF documents with libharu. Each maker composes its cover, contents and
 * back-cover texts, then build_document creates the document, loads the font from the program's
 * data, fills pages part by part in a fixed order and hands over to pdf__fine_doc_creation. That
 * step sets the information fields and dates and, when configured, an owner password, saves the
 * document into libharu's memory stream and passes a writer to pdf_placing, which writes either to
 * a given output place or through a temporary file that replaces the path. libharu errors are
 * caught by error_handler in the pdf_document's flag, which is tested after each stage.
 */
#include "pdf/pdf_documents.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/bounded_text.h"
#include "core/data.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "pdf/pdf_layout.h"

namespace mesk {

namespace {

// Looked up with data_file among the program's data; an empty result stops the build.
constexpr std::string_view FONT_FILE = "fonts/mesk-mono.ttf";
// The creation and modification date written into every document's information.
constexpr std::string_view RELEASE_DATE = "07.01.2026";
constexpr HPDF_UINT PERMISSION = 1;  // no print, copy or edit right

// libharu reports every error here; the builder sees the flag and stops.
void error_handler(HPDF_STATUS error_no, HPDF_STATUS detail_no, void* user_data) {
    // 64 bytes hold the fixed words and two numbers of at most ten digits each.
    char line[64];
    std::snprintf(line, sizeof line, "ERROR: error_no=%04X, detail_no=%u\n", static_cast<unsigned>(error_no),
                  static_cast<unsigned>(detail_no));
    term_write(line);
    // user_data is the address of the pdf_document's failed_ flag, given to HPDF_New.
    if (user_data) *static_cast<bool*>(user_data) = true;
}

// One libharu document, freed on every way out.
class pdf_document {
public:
    // failed_ is declared before doc_, so it is false before HPDF_New runs and an error reported
    // during creation is not overwritten.
    pdf_document() : doc_(HPDF_New(error_handler, &failed_)) {
        if (!doc_) term_write("error: cannot create PdfDoc object\n");
    }
    ~pdf_document() {
        if (doc_) HPDF_Free(doc_);
    }
    pdf_document(const pdf_document&) = delete;
    pdf_document& operator=(const pdf_document&) = delete;

    HPDF_Doc get() const { return doc_; }
    // All three must hold: a document exists, the handler saw no error and libharu reports none.
    bool ok() const { return doc_ && !failed_ && HPDF_GetError(doc_) == HPDF_OK; }

private:
    bool failed_ = false;
    HPDF_Doc doc_;
};

// A descriptor closed on every way out.
struct fd_closer {
    // -1 means nothing to close, which covers a failed memfd_create.
    int fd = -1;
    ~fd_closer() {
        if (fd >= 0) ::close(fd);
    }
};

// libharu 2.3.0 loads a font from a named file only. The font is handed to
// it as a file in memory, named by its descriptor: no disk ever holds a
// copy, so nothing of it is left behind whatever ends the program. The
// stream libharu opens keeps the memory file until the document is freed.
const char* load_font(HPDF_Doc doc, std::string_view data) {
    // MFD_CLOEXEC keeps the descriptor from passing to any program this one starts.
    fd_closer font{::memfd_create("mesk-font", MFD_CLOEXEC)};
    int err = 0;
    // The whole font is written from offset 0; a failed creation or a partial write ends the load
    // with nullptr.
    if (font.fd < 0 || !write_whole_or_nothing(font.fd, data, 0, &err)) return nullptr;
    // The path names this process's descriptor, so libharu can open the memory file by name.
    const std::string name = "/proc/self/fd/" + std::to_string(font.fd);
    // The returned name is looked up again with HPDF_GetFont; this descriptor is closed by
    // fd_closer when the function returns.
    return HPDF_LoadTTFontFromFile(doc, name.c_str(), HPDF_TRUE);
}

// Writes the document libharu saved in memory to the descriptor, a piece at
// a time; false, with the reason in *err, when a read or a write failed.
bool write_saved_document(HPDF_Doc doc, int fd, int* err) {
    // Pieces of 1 MiB: a document of 2.5 MiB is read and written as 1, 1 and 0.5 MiB, and the
    // buffer is never larger than the document.
    constexpr HPDF_UINT32 PIECE = 1 << 20;
    const HPDF_UINT32 size = HPDF_GetStreamSize(doc);
    // An empty stream or one that cannot be rewound to its start is a failure; nothing is written.
    if (size == 0 || HPDF_ResetStream(doc) != HPDF_OK) {
        *err = EIO;
        return false;
    }
    std::string piece(std::min(size, PIECE), '\0');
    for (HPDF_UINT32 left = size; left > 0;) {
        const HPDF_UINT32 want = std::min(left, PIECE);
        HPDF_UINT32 got = want;
        const HPDF_STATUS read = HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(piece.data()), &got);
        // A short read is a failure as well: each piece must deliver exactly the bytes asked for,
        // and HPDF_STREAM_EOF is accepted only with a full piece.
        if ((read != HPDF_OK && read != HPDF_STREAM_EOF) || got != want || HPDF_GetError(doc) != HPDF_OK) {
            *err = EIO;
            return false;
        }
        // Only the bytes read this round are written, as the last piece may be shorter than the
        // buffer.
        if (!write_whole_or_nothing(fd, std::string_view(piece.data(), want), 0, err)) return false;
        left -= want;
    }
    return true;
}

// Reads a date laid out as dd.mm.yyyy by position: day from bytes 0 and 1, month from 3 and 4,
// year from 6 to 9, skipping non-digits. A short text such as "1.2.3" gives day 1, month 3 and
// year 0.
HPDF_Date date_of(std::string_view d) {
    auto number = [&](size_t from, size_t len) {
        int n = 0;
        for (size_t i = from; i < from + len && i < d.size(); ++i)
            if (d[i] >= '0' && d[i] <= '9') n = n * 10 + (d[i] - '0');
        return n;
    };
    HPDF_Date date{};
    date.day = number(0, 2);
    date.month = number(3, 2);
    date.year = number(6, 4);
    // The blank marks no time zone offset.
    date.ind = ' ';
    return date;
}

// A part's text and the name pdf__fill_doc_with_text is given for it.
struct part_text {
    std::string_view text;
    std::string_view part;
};

// The builder frame: the document, its parts in order, the information and
// the save. Nothing is left at the path when it fails.
bool build_document(const std::vector<part_text>& parts, std::string_view title, std::string_view subject,
                    const MESK_CONFIG* c, const pdf_placing& placing) {
    pdf_document doc;
    // A missing document was already reported by the constructor.
    if (!doc.get()) return false;
    HPDF_Font font = nullptr;
    if (!pdf__init_doc_setup(doc.get(), &font) || !doc.ok()) return false;
    // One page list serves every part, so each part continues the document's pages.
    std::vector<HPDF_Page> pages;
    for (const part_text& p : parts) {
        // An empty part, such as a portrait's cover when covers are off, adds no page.
        if (p.text.empty()) continue;
        // A negative result or a libharu error in any part stops the build before anything is
        // saved.
        if (pdf__fill_doc_with_text(doc.get(), pages, font, p.text, p.part, c->pdf__color_scheme_flag) < 0 || !doc.ok())
            return false;
    }
    return pdf__fine_doc_creation(doc.get(), c, placing, title, subject, RELEASE_DATE) && doc.ok();
}

}  // namespace

// With only a path, place() writes through a temporary file that replaces the path.
pdf_placing::pdf_placing(const std::string& path) : path_(path) {}

pdf_placing::pdf_placing(const output_place& place) : place_(place) {}

// Records the outcome for outcome() and reports only whether the file was written.
bool pdf_placing::place(const file_filler& fill) const {
    outcome_ = place_ ? place_(fill) : write_whole_through_temporary(path_, fill, file_placing::replacing);
    return outcome_.written();
}

output_maker pdf_output_maker(const std::function<bool(const pdf_placing& placing)>& build) {
    // The build's own result is not used; the caller reads the outcome place() recorded.
    return [build](const output_place& place) {
        const pdf_placing placing(place);
        build(placing);
        return placing.outcome();
    };
}

// The path is shown through shown_safely; a failure goes to the common not-written notice.
void pdf_written_notice(bool written, const std::string& path) {
    if (written)
        fine_notify("\033[0;32m> '\033[0;33m%s\033[0;32m'\nфайл успешно записан\n",
                    "\033[0;32m> '\033[0;33m%s\033[0;32m'\nfile was written successfully\n", shown_safely(path));
    else
        file_not_written_notice(path);
}

// The font is set to null first, so every early return leaves it null.
bool pdf__init_doc_setup(HPDF_Doc doc, HPDF_Font* font) {
    *font = nullptr;
    HPDF_SetPageLayout(doc, HPDF_PAGE_LAYOUT_SINGLE);
    // UTF-8 encodings must be enabled before the encoder is chosen and the font loaded with it.
    HPDF_UseUTFEncodings(doc);
    HPDF_SetCurrentEncoder(doc, "UTF-8");
    const std::string_view data = data_file(FONT_FILE);
    if (data.empty()) return false;
    const char* name = load_font(doc, data);
    if (!name) return false;
    *font = HPDF_GetFont(doc, name, "UTF-8");
    return *font != nullptr && HPDF_GetError(doc) == HPDF_OK;
}

// Titles and subjects often carry colour codes from the covers; they are stripped into bounded
// texts of 192 and 300 before going into the information fields.
void pdf__set_doc_info(HPDF_Doc doc, std::string_view title, std::string_view subject) {
    const btext<192> t = strip_colour_sequences(title);
    const btext<300> s = strip_colour_sequences(subject);
    HPDF_SetInfoAttr(doc, HPDF_INFO_AUTHOR, std::string(pdf_author()).c_str());
    HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, std::string(pdf_creator()).c_str());
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, t.c_str());
    HPDF_SetInfoAttr(doc, HPDF_INFO_SUBJECT, s.c_str());
    HPDF_SetInfoAttr(doc, HPDF_INFO_KEYWORDS, std::string(pdf_keywords()).c_str());
}

void pdf__set_create_date(HPDF_Doc doc, std::string_view date) {
    HPDF_SetInfoDateAttr(doc, HPDF_INFO_CREATION_DATE, date_of(date));
}

void pdf__set_modify_date(HPDF_Doc doc, std::string_view date) {
    HPDF_SetInfoDateAttr(doc, HPDF_INFO_MOD_DATE, date_of(date));
}

// Returns false when libharu reports an error after the information is set or when the placing has
// nowhere to write.
bool pdf__fine_doc_creation(HPDF_Doc doc, const MESK_CONFIG* c, const pdf_placing& placing, std::string_view title,
                            std::string_view subject, std::string_view date) {
    pdf__set_doc_info(doc, title, subject);
    pdf__set_create_date(doc, date);
    pdf__set_modify_date(doc, date);
    // the owner password comes from the configuration and goes nowhere else;
    // the user password stays empty, so the document opens without one
    if (!c->pdf__owner_password.empty()) {
        HPDF_SetPassword(doc, c->pdf__owner_password.c_str(), "");
        HPDF_SetPermission(doc, PERMISSION);
    }
    if (HPDF_GetError(doc) != HPDF_OK || placing.nowhere()) return false;

    // saved in memory, then written whole by the program's own writer, which
    // checks every write, the fsync and the close before the rename:
    // libharu's own file save does not report every failed write
    if (HPDF_SaveToStream(doc) != HPDF_OK || HPDF_GetError(doc) != HPDF_OK) return false;
    return placing.place([doc](int fd, int* err) { return write_saved_document(doc, fd, err); });
}

bool pdf__make_pdf_of_words_stream(std::string_view from_file, std::string_view body, const MESK_CONFIG* c,
                                   const pdf_placing& placing) {
    std::string day, month, year;
    create_today_date_separate_dmy_strings(&day, &month, &year);
    const std::string cover = construct_words_stream_cover(from_file, day, month, year);
    const std::string back = construct_text_backcover();
    const std::string_view title = yaz(c) == 1 ? "MESK : some stream of names" : "МЕСК : некий поток имён";
    return build_document({{cover, "cover"}, {body, "text"}, {back, "backcover"}}, title,
                          pdf_printed_subject(day, month, year), c, placing);
}

bool pdf__make_pdf_of_words_found(std::string_view query, int dict_digit, std::string_view alphabet_name,
                                  std::string_view body, const MESK_CONFIG* c, const pdf_placing& placing) {
    std::string day, month, year;
    create_today_date_separate_dmy_strings(&day, &month, &year);
    const btext<384>* files[] = {&c->filename_dict_1, &c->filename_dict_2, &c->filename_readonly_dict_1,
                                 &c->filename_readonly_dict_2};
    // Digits 1 to 4 pick the two dictionaries and the two read-only ones in that order; any other
    // digit falls back to the first. Digit 3 shows label "3" with the first read-only file, digit
    // 7 label "1" with the first dictionary.
    const int slot = dict_digit >= 1 && dict_digit <= 4 ? dict_digit - 1 : 0;
    const std::string cover = construct_words_found_cover(query, std::to_string(slot + 1), files[slot]->str(),
                                                          alphabet_name, day, month, year);
    const std::string back = construct_text_backcover();
    // The query is joined to the title as given; pdf__set_doc_info strips its colour codes later.
    std::string title = yaz(c) == 1 ? "MESK : names found " : "МЕСК : наиск имён ";
    title += query;
    return build_document({{cover, "cover"}, {body, "text"}, {back, "backcover"}}, title,
                          pdf_printed_subject(day, month, year), c, placing);
}

bool pdf__make_pdf_of_text(std::string_view title, std::string_view number, std::string_view date_text,
                           std::string_view body, const std::vector<std::string_view>& contents, const MESK_CONFIG* c,
                           const pdf_placing& placing) {
    const std::string cover = construct_text_cover(title, number, date_text);
    const std::string list = construct_text_contents(contents);
    const std::string back = construct_text_backcover();
    std::string doc_title(pdf_product_word());
    doc_title += yaz(c) == 1 ? " : text " : " : изложение ";
    doc_title += number;
    doc_title += ". «";
    doc_title += title;
    doc_title += "»";
    // The contents follow the text here, and the subject is the date text itself.
    return build_document({{cover, "cover"}, {body, "text"}, {list, "contents"}, {back, "backcover"}}, doc_title,
                          date_text, c, placing);
}

bool pdf__make_pdf_of_portrait(const PDF_PORTRAIT& p, const MESK_CONFIG* c, std::string_view body,
                               const pdf_placing& placing) {
    std::string cover, list, back;
    // Covers off leaves cover and back empty, and build_document then skips both.
    if (c->pdf__cover_flag) {
        std::string day, month, year;
        create_today_date_separate_dmy_strings(&day, &month, &year);
        cover = construct_portrait_cover(p.heading, p.name, day, month, year);
        back = construct_text_backcover();
    }
    if (c->pdf__contents_flag) list = construct_portrait_contents(p.sides);
    std::string subject = p.name;
    // The separator appears only when both name and units are present: a name with no units is the
    // whole subject.
    if (!p.name.empty() && !p.timemark_units.empty()) subject += " : ";
    subject += p.timemark_units;
    // Here the contents come before the text, after the cover.
    return build_document({{cover, "cover"}, {list, "contents"}, {body, "text"}, {back, "backcover"}}, p.heading,
                          subject, c, placing);
}

bool pdf__make_pdf_for_document(std::string_view subject, std::string_view body, const MESK_CONFIG* c,
                                const pdf_placing& placing) {
    // A bare document: only the body, with no cover, contents or back cover.
    return build_document({{body, "text"}}, yaz(c) == 1 ? "MESK : document" : "МЕСК : документ", subject, c, placing);
}

}  // namespace mesk
