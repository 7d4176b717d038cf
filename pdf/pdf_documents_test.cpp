/*
 * End-to-end tests of the PDF builders: each test builds a real document in a fresh temporary
 * folder and inspects it with external tools (pdfinfo, pdftotext, pdftoppm, pdfseparate, qpdf) run
 * through a shell, skipping itself when a tool it needs is absent. The fixture resets the
 * configuration and fixes the clock before each test, so the dates and fields the builders read
 * are known; tests then change fields of mesk_c0 themselves. The checks cover document
 * information, encryption, page counts, glyph positions, rendered colours, and that a failed write
 * leaves the folder empty and no descriptor open. The helpers below parse pdftotext's bounding-box
 * output and pdftoppm's binary PPM image.
 */
#include "pdf/pdf_documents.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/terminal.h"
#include "pdf/pdf_layout.h"
#include "tests/support/core_support.h"
#include "tests/support/pdf_tools.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
class PdfDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the clock is fixed, so every test starts from the same configuration
        // whatever the previous test changed in mesk_c0.
        reset_core_config(0, 2);
        std::tm day{};
        day.tm_mday = 15;
        // tm_mon counts from zero and tm_year from 1900; these fields give the day the
        // words-stream subject line shows.
        day.tm_mon = 2;
        day.tm_year = 126;
        fix_clock(day);  // 15.03.2026
        // mkdtemp rewrites the trailing XXXXXX in place, so the name must be a writable array; a
        // failed ASSERT here aborts SetUp and the test body is skipped.
        char name[] = "/tmp/mesk-pdf-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        // Releases the fixed clock so later tests and code see the real time again.
        fix_clock(std::nullopt);
        std::error_code ec;
        // Write permission is restored first because a test may leave a read-only subfolder, which
        // would make remove_all fail; the error_code forms keep TearDown from throwing.
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
        // Undoes the plain-terminal mode a test may have switched on with terminal_init(true).
        terminal_init(false);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

using mesk_pdf_tools::have_tool;
using mesk_pdf_tools::info_field;

std::string run(const std::string& command) { return mesk_pdf_tools::tool_output(command); }

std::string file_bytes(const std::string& path) {
    // A missing or unreadable file yields an empty string, so the find checks on it simply fail.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each line mixes colour runs with Cyrillic, Greek and pointed Hebrew words and ends in a numbered
// plain word, so line count and script handling can both be checked.
std::string words_body(int lines) {
    std::string body;
    for (int i = 0; i < lines; ++i)
        body += "\033[0;32mслово \033[0;33mλόγος \033[0;36mשָׁלוֹם \033[0mword " + std::to_string(i) + "\n";
    return body;
}

TEST_F(PdfDocuments, WordsStreamDocumentCarriesItsInformationAndProtection) {
    if (!have_tool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
    const std::string out = path("stream-1.pdf");
    // Captures terminal output so the test can prove the owner password is never printed.
    captured_output shown;
    ASSERT_TRUE(pdf__make_pdf_of_words_stream("", words_body(200), &mesk_c0, out));

    // the dates as written, without a zone: pdfinfo would show them in the local one
    const std::string info = run("pdfinfo -rawdates '" + out + "'");
    EXPECT_EQ(info_field(info, "Title"), "МЕСК : некий поток имён");
    EXPECT_EQ(info_field(info, "Subject"), "< напечатан 15.03.2026 >");
    EXPECT_EQ(info_field(info, "Creator"), "МЕСК 0.99.1.260107");
    EXPECT_EQ(info_field(info, "Keywords"), "облик времени, времь, потворы, имена, МЕСК, облечение");
    // Creation and modification dates carry the fixed dates pdf__fine_doc_creation writes, not the
    // clock's day, which appears only in the subject.
    EXPECT_EQ(info_field(info, "CreationDate"), "D:20260107000000") << info;
    EXPECT_EQ(info_field(info, "ModDate"), "D:20260107000000");
    EXPECT_EQ(info_field(info, "Page size"), "1654 x 2339 pts");
    // Only the start of the field is matched: the document must be encrypted with printing denied.
    EXPECT_NE(info_field(info, "Encrypted").find("yes (print:no"), std::string::npos) << info;
    // cover, four body pages (200 lines), back cover
    EXPECT_EQ(info_field(info, "Pages"), "6");

    const std::string bytes = file_bytes(out);
    // The encryption dictionary is present, yet the owner password appears neither in the raw
    // bytes nor in anything shown on the terminal.
    EXPECT_NE(bytes.find("/Encrypt"), std::string::npos);
    EXPECT_EQ(bytes.find("kelp-under-ridge"), std::string::npos);
    EXPECT_EQ(shown.text().find("kelp-under-ridge"), std::string::npos);
    // nothing but the document is left in the folder
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(PdfDocuments, TextOfEveryScriptComesBackOut) {
    if (!have_tool("pdftotext") || !have_tool("qpdf")) GTEST_SKIP() << "poppler-utils or qpdf missing";
    const std::string out = path("stream-2.pdf");
    // A non-empty from_file must show in the text; Armenian, Georgian and plain Cyrillic follow
    // the coloured lines.
    ASSERT_TRUE(pdf__make_pdf_of_words_stream("words.txt", words_body(3) + "Բարեւ გამარჯობა ёжик", &mesk_c0, out));
    EXPECT_NE(run("qpdf --check '" + out + "'").find("No syntax or stream encoding errors"), std::string::npos);
    // The document is encrypted, so pdftotext is given the configured owner password to read it.
    const std::string text = run("pdftotext -opw kelp-under-ridge '" + out + "' -");
    for (const char* word : {"слово", "λόγος", "word 2", "ёжик", "Բարեւ", "გამარჯობა", "<< † >>", "<< 1 >>", "<< · >>",
                             "поток имён", "words.txt"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    // Hebrew comes out letter by letter, in the order it was written
    EXPECT_NE(text.find("ש"), std::string::npos);
}

TEST_F(PdfDocuments, OwnerPasswordComesFromTheConfiguration) {
    if (!have_tool("qpdf")) GTEST_SKIP() << "qpdf missing";
    // The builder must take the owner password from the configuration, not from a built-in value.
    mesk_c0.pdf__owner_password = "another-secret-word";
    const std::string out = path("own.pdf");
    ASSERT_TRUE(pdf__make_pdf_for_document("subject", "body", &mesk_c0, out));
    EXPECT_NE(run("qpdf --show-encryption --password=another-secret-word '" + out + "'")
                  .find("Supplied password is owner password"),
              std::string::npos);
    // The default password must no longer be accepted as owner password.
    EXPECT_EQ(run("qpdf --show-encryption --password=kelp-under-ridge '" + out + "'")
                  .find("Supplied password is owner password"),
              std::string::npos);
    EXPECT_EQ(file_bytes(out).find("another-secret-word"), std::string::npos);
}

TEST_F(PdfDocuments, EmptyOwnerPasswordWritesAnOpenDocument) {
    if (!have_tool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
    // An empty owner password switches encryption off entirely.
    mesk_c0.pdf__owner_password = "";
    const std::string out = path("open.pdf");
    ASSERT_TRUE(pdf__make_pdf_for_document("subject", "body", &mesk_c0, out));
    EXPECT_EQ(info_field(run("pdfinfo '" + out + "'"), "Encrypted"), "no");
}

// Counts this process's open descriptors through /proc; the iterator's own descriptor is counted
// in every call alike, so comparisons stay valid.
size_t open_descriptors() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(PdfDocuments, FontCopyIsClosedAndRemovedEveryTime) {
    // Three successful builds and one failing build (its folder is missing) must together leave
    // the descriptor count unchanged.
    const size_t before = open_descriptors();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pdf__make_pdf_for_document("s", "body", &mesk_c0, path("d.pdf")));
    EXPECT_FALSE(pdf__make_pdf_for_document("s", "body", &mesk_c0, path("missing/d.pdf")));
    EXPECT_EQ(open_descriptors(), before);
    // no descriptor of this process points at a removed file
    for (const fs::directory_entry& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = fs::read_symlink(e.path(), ec).string();
        EXPECT_EQ(target.find("(deleted)"), std::string::npos) << target;
    }
}

// Every entry of the folder by name.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

TEST_F(PdfDocuments, FailedWriteLeavesNothingAndIsReportedAsFailure) {
    // a document larger than the font, so that a limit above the font's size
    // fails the save of the document itself
    const std::string body = words_body(10000);
    ASSERT_TRUE(pdf__make_pdf_of_words_stream("", body, &mesk_c0, path("whole.pdf")));
    // The size of a successful build sets the limits; for a whole of 2,500,000 bytes the midpoint
    // limit would be 1,550,000.
    const auto whole = static_cast<rlim_t>(fs::file_size(path("whole.pdf")));
    ASSERT_GT(whole, 600000u);
    fs::remove(path("whole.pdf"));
    // the font's copy, the document's start, its middle, its last block, its
    // last byte
    for (const rlim_t limit : {rlim_t{100000}, rlim_t{600000}, (600000 + whole) / 2, whole - 4000, whole - 1}) {
        SCOPED_TRACE(limit);
        bool written = true;
        {
            // Swallows the failure messages the builder prints.
            captured_output shown;
            file_size_limit full(limit);
            written = pdf__make_pdf_of_words_stream("", body, &mesk_c0, path("cut.pdf"));
        }
        EXPECT_FALSE(written);
        // Neither the partial temporary file nor the target may remain; front() is only evaluated
        // when the check fails.
        EXPECT_TRUE(entries(dir_).empty()) << entries(dir_).front();
    }
    // and exactly its size is enough: the document comes whole (it is
    // written in pieces of a megabyte)
    ASSERT_GT(whole, 1u << 21);
    {
        file_size_limit fits(whole);
        EXPECT_TRUE(pdf__make_pdf_of_words_stream("", body, &mesk_c0, path("fits.pdf")));
    }
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"fits.pdf"});
    if (have_tool("qpdf")) {
        EXPECT_NE(run("qpdf --check '" + path("fits.pdf") + "'").find("No syntax or stream encoding errors"),
                  std::string::npos);
    }
}

// The glyph boxes of a page as pdftotext finds them: the left and right edge
// of each word and its text.
struct glyph_box {
    // Left and right edges in points, as pdftotext reports them.
    double x_min, x_max;
    // The word as it stands in the HTML, entities included, so ">>" reads "&gt;&gt;".
    std::string word;
};
// Scans each "<word " element of pdftotext's -bbox HTML for one page; value finds key="..." after
// the element's start and returns -1 when the key is absent anywhere after it.
std::vector<glyph_box> word_boxes(const std::string& pdf, int page) {
    const std::string html = run("pdftotext -opw kelp-under-ridge -bbox -f " + std::to_string(page) + " -l " +
                                 std::to_string(page) + " '" + pdf + "' -");
    std::vector<glyph_box> boxes;
    for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        auto value = [&](const std::string& key) {
            const size_t v = html.find(key + "=\"", at);
            return v == std::string::npos ? -1.0 : std::stod(html.substr(v + key.size() + 2));
        };
        // The text lies between the tag's closing '>' and the next "</word>".
        const size_t open = html.find('>', at), close = html.find("</word>", at);
        boxes.push_back({value("xMin"), value("xMax"), html.substr(open + 1, close - open - 1)});
    }
    return boxes;
}

TEST_F(PdfDocuments, EightyEightSignsSpanThePageAndTheLabelEndsAtItsRightSide) {
    if (!have_tool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    // a line of 88 signs (its own line), a line of two words, and a page label
    const std::string body = std::string(88, 'W') + "\nleft right\n";
    const std::string out = path("width.pdf");
    ASSERT_TRUE(pdf__make_pdf_for_document("width", body, &mesk_c0, out));
    const std::vector<glyph_box> boxes = word_boxes(out, 1);
    // The page label's three words come first, then the body's words in reading order.
    ASSERT_EQ(boxes.size(), 6u);  // "<<", "1", ">>", the long line, "left", "right"
    for (const glyph_box& b : boxes) {
        EXPECT_GE(b.x_min, 100 - 0.5) << b.word;
        EXPECT_LE(b.x_max, PDF_PAGE_WIDTH) << b.word;
    }
    // 16.8 points a sign: 100 + 88 x 16.8
    const glyph_box& line = boxes[3];
    EXPECT_EQ(line.word, std::string(88, 'W'));
    EXPECT_NEAR(line.x_min, 100, 0.5);
    // 100 + 88 × 16.8 = 100 + 1478.4 = 1578.4 points.
    EXPECT_NEAR(line.x_max, 1578.4, 0.5);
    EXPECT_EQ(boxes[4].word, "left");
    EXPECT_NEAR(boxes[4].x_max - boxes[4].x_min, 4 * 16.8, 0.5);
    // the label keeps to its rectangle: it ends at 1566, its signs as wide
    // as the text's ("<< 1 >>": seven signs)
    EXPECT_EQ(boxes[2].word, "&gt;&gt;");
    // The label's right end is fixed; seven signs of 16.8 points give 117.6, so it starts near
    // 1448.4.
    EXPECT_NEAR(boxes[2].x_max, 1566, 0.5);
    EXPECT_NEAR(boxes[2].x_max - boxes[0].x_min, 7 * 16.8, 0.5);
}

// A text of solid blocks in one colour, twenty lines of sixty.
std::string block_text(const std::string& colour) {
    // Twenty lines of sixty solid blocks give a large inked area; an empty colour argument leaves
    // whatever colour is in force.
    std::string body;
    for (int i = 0; i < 20; ++i) {
        body += colour;
        for (int k = 0; k < 60; ++k) body += "█";
        body += "\n";
    }
    return body;
}

// The colour of a point of the document's first page, given in points from
// the top left corner, as pdftoppm renders it.
std::array<int, 3> pixel_at(const std::string& pdf, const fs::path& dir, float x, float y_from_top) {
    const fs::path stem = dir / "page";
    // 18 dpi makes a point a quarter pixel, keeping the image small; -singlefile writes page.ppm
    // without a page number.
    run("pdftoppm -r 18 -singlefile -f 1 -l 1 '" + pdf + "' '" + stem.string() + "'");
    const std::string img = file_bytes(stem.string() + ".ppm");
    fs::remove(stem.string() + ".ppm");
    std::istringstream head(img);
    std::string magic;
    int w = 0, h = 0, max = 0;
    // A binary PPM header is "P6 width height max"; one byte per sample is assumed, so max must
    // not exceed 255.
    head >> magic >> w >> h >> max;
    if (magic != "P6" || w <= 0 || h <= 0) return {-1, -1, -1};
    const size_t col = static_cast<size_t>(x / 72 * 18), row = static_cast<size_t>(y_from_top / 72 * 18);
    // tellg stands just after max; the +1 skips the single whitespace byte that ends the header
    // before the RGB triples.
    const size_t at = static_cast<size_t>(head.tellg()) + 1 + (row * static_cast<size_t>(w) + col) * 3;
    // A failed render or a point outside the image returns -1 for each channel, which no expected
    // colour matches.
    if (at + 2 >= img.size()) return {-1, -1, -1};
    return {static_cast<unsigned char>(img[at]), static_cast<unsigned char>(img[at + 1]),
            static_cast<unsigned char>(img[at + 2])};
}

// A point inside the block text: its sixth line, its tenth column.
constexpr float INK_X = 100 + 10 * 16.8f, INK_Y = 2339 - 2153 + 5 * 36 - 8;

TEST_F(PdfDocuments, ColourSchemesPaintTheirColours) {
    if (!have_tool("pdftoppm")) GTEST_SKIP() << "poppler-utils missing";
    struct scheme_case {
        int scheme;
        std::array<int, 3> background, ink;
    };
    // Expected values are the fractions times 255, rounded: 0.1 gives 26, 0.6 gives 153, 0.9 gives
    // 230.
    const scheme_case cases[] = {
        {1, {26, 26, 26}, {153, 230, 153}},  // green (0.6, 0.9, 0.6) on grey 0.1
        {2, {255, 255, 255}, {26, 26, 26}},  // grey 0.1 on white, the colour runs skipped
        {3, {26, 26, 26}, {255, 255, 255}},  // white on grey
    };
    for (const scheme_case& sc : cases) {
        SCOPED_TRACE(sc.scheme);
        // Each round overwrites the scheme field, and the next test's SetUp resets it.
        mesk_c0.pdf__color_scheme_flag = sc.scheme;
        const std::string out = path("scheme-" + std::to_string(sc.scheme) + ".pdf");
        ASSERT_TRUE(pdf__make_pdf_for_document("colours", block_text("\033[0;32m"), &mesk_c0, out));
        // The top left corner, ten points in, lies outside the text and shows the background.
        const auto corner = pixel_at(out, dir_, 10, 10);
        const auto ink = pixel_at(out, dir_, INK_X, INK_Y);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(corner[k], sc.background[k], 3);
            EXPECT_NEAR(ink[k], sc.ink[k], 3);
        }
    }
}

TEST_F(PdfDocuments, ColourInForceGoesOnToTheNextPage) {
    if (!have_tool("pdftoppm")) GTEST_SKIP() << "poppler-utils missing";
    // a yellow run on the first page, then 55 more lines: the next page's
    // blocks are yellow too
    std::string body = "\033[0;33m";
    // 55 plain lines push the uncoloured blocks onto the second page, so their colour can only
    // come from the run still in force.
    for (int i = 0; i < 55; ++i) body += "line\n";
    body += block_text("");
    const std::string out = path("carry.pdf");
    ASSERT_TRUE(pdf__make_pdf_for_document("carry", body, &mesk_c0, out));
    // pixel_at reads the first page, so the second page is extracted into a document of its own.
    run("pdfseparate -f 2 -l 2 '" + out + "' '" + path("second.pdf") + "'");
    const auto ink = pixel_at(path("second.pdf"), dir_, INK_X, INK_Y);
    // Yellow as rendered: 1.0, 0.9 and 0.4 times 255 give 255, 230 and 102.
    EXPECT_NEAR(ink[0], 255, 3);
    EXPECT_NEAR(ink[1], 230, 3);
    EXPECT_NEAR(ink[2], 102, 3);
}

// A new output's document goes where its place puts it, never over a file
// that stands there; a document libharu failed to build (its font could not
// be made ready) never reaches the place and is told as not written, with
// no reason.
TEST_F(PdfDocuments, ANewOutputsDocumentIsPlacedByItsPlace) {
    int handed = 0;
    // The place counts its calls and never replaces an existing file, so a second write to the
    // same name must fail.
    const output_place place = [&](const file_filler& fill) {
        ++handed;
        return write_whole_through_temporary(path("new.pdf"), fill, file_placing::never_replacing);
    };
    const output_maker make = pdf_output_maker(
        [](const pdf_placing& placing) { return pdf__make_pdf_for_document("s", "body", &mesk_c0, placing); });
    write_outcome o = make(place);
    EXPECT_TRUE(o.written());
    EXPECT_EQ(read_file(path("new.pdf")).rfind("%PDF", 0), 0u);
    // A stranger's file now stands at the name; the next document must leave it untouched and
    // report EEXIST.
    write_file(path("new.pdf"), "another's file");
    o = make(place);
    EXPECT_FALSE(o.written());
    EXPECT_EQ(o.err, EEXIST);
    EXPECT_EQ(read_file(path("new.pdf")), "another's file");
    EXPECT_EQ(handed, 2);
    {
        captured_output shown;
        // A limit of 100000 bytes stops the font from being made ready, so libharu fails before
        // anything reaches the place.
        file_size_limit full(100000);
        o = make(place);
    }
    // The place was not called a third time, and the outcome carries no error number.
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(o.stage, write_stage::not_written);
    EXPECT_EQ(o.err, 0);
    EXPECT_EQ(entries(dir_), std::vector<std::string>{"new.pdf"});
}

TEST_F(PdfDocuments, UnwritableFolderLeavesNothingAndReportsFailure) {
    // Root ignores permission bits, so a missing folder stands in for a closed one.
    if (geteuid() == 0) {
        // root writes anywhere: a missing folder stands in for a closed one
        captured_output shown;
        EXPECT_FALSE(pdf__make_pdf_of_words_stream("", "text", &mesk_c0, path("missing/out.pdf")));
        EXPECT_FALSE(fs::exists(path("missing")));
        return;
    }
    const fs::path closed = dir_ / "closed";
    fs::create_directory(closed);
    // Read and search only: the folder can be listed but no file can be created in it.
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    captured_output shown;
    EXPECT_FALSE(pdf__make_pdf_of_words_stream("", "text", &mesk_c0, (closed / "out.pdf").string()));
    // Full rights come back before the check so that the later cleanup can remove the folder.
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(closed));
}

TEST_F(PdfDocuments, TextDocumentHasContentsAndEnglishInformation) {
    if (!have_tool("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
    // Switches the information and page texts to English.
    mesk_c0.menu_lang_flag = 1;
    const std::string out = path("mesk-text-71.pdf");
    // The date line carries colour runs that the subject must lose.
    const std::string date =
        "\033[0;35m || \033[0;31mlast edited \033[0;32m07\033[0;31m.\033[0;32m01\033[0;31m."
        "\033[0;32m2026\033[0;35m || ";
    ASSERT_TRUE(pdf__make_pdf_of_text("terms of use", "71", date, "The terms.\n", {"one", "two", "three", "four"},
                                      &mesk_c0, out));
    const std::string info = run("pdfinfo '" + out + "'");
    EXPECT_EQ(info_field(info, "Title"), "MESK : text 71. «terms of use»");
    EXPECT_EQ(info_field(info, "Subject"), "|| last edited 07.01.2026 || ");
    EXPECT_EQ(info_field(info, "Author"), "MESK workshop");
    // Four pages: cover, contents, the text and the back cover.
    EXPECT_EQ(info_field(info, "Pages"), "4");
    const std::string text = run("pdftotext -opw kelp-under-ridge '" + out + "' -");
    for (const char* piece : {"<< ᴪ >>", "order of all texts", "|4| four", "written at 07.01.2026", "The terms."})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST_F(PdfDocuments, NamesFoundDocumentNamesQueryAndDictionary) {
    if (!have_tool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    const std::string out = path("found-1.pdf");
    // The dictionary name printed on the cover comes from the configuration field for dictionary
    // 2.
    mesk_c0.filename_dict_2 = "mesk-latin-mod-dict";  // the name the alphabets give a dictionary 2
    ASSERT_TRUE(pdf__make_pdf_of_words_found("по запросу 4 | 5", 2, "латинский алфавит", "найдено\n", &mesk_c0, out));
    const std::string info = run("pdfinfo '" + out + "'");
    EXPECT_EQ(info_field(info, "Title"), "МЕСК : наиск имён по запросу 4 | 5");
    const std::string text = run("pdftotext -opw kelp-under-ridge '" + out + "' -");
    for (const std::string& piece : {std::string("наиск имён"), std::string("по запросу 4 | 5"),
                                     std::string("в словаре 2 : ") + mesk_c0.filename_dict_2.str(),
                                     std::string("латинский алфавит"), std::string("найдено")})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST_F(PdfDocuments, PortraitDocumentHasCoverAndContentsOnlyWhenSwitchedOn) {
    if (!have_tool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    PDF_PORTRAIT p{"облик времени", "Имя", "12:30/07.01.2026", {{"inns-1", 1}, {"tw-1", 2}}};
    struct flags_case {
        int cover, contents;
        const char* pages;
    };
    // Cover and contents give 4 pages, neither gives 1, and contents alone gives 2.
    for (const flags_case f : {flags_case{1, 1, "4"}, flags_case{0, 0, "1"}, flags_case{0, 1, "2"}}) {
        SCOPED_TRACE(std::to_string(f.cover) + std::to_string(f.contents));
        mesk_c0.pdf__cover_flag = f.cover;
        mesk_c0.pdf__contents_flag = f.contents;
        const std::string out = path("portrait.pdf");
        ASSERT_TRUE(pdf__make_pdf_of_portrait(p, &mesk_c0, "плоскость\n", out));
        const std::string info = run("pdfinfo '" + out + "'");
        EXPECT_EQ(info_field(info, "Pages"), f.pages);
        EXPECT_EQ(info_field(info, "Title"), "облик времени");
        EXPECT_EQ(info_field(info, "Subject"), "Имя : 12:30/07.01.2026");
        const std::string text = run("pdftotext -opw kelp-under-ridge '" + out + "' -");
        EXPECT_EQ(text.find("<< † >>") != std::string::npos, f.cover == 1);
        EXPECT_EQ(text.find("tw-1") != std::string::npos, f.contents == 1);
        // Removed each round so a later round never reads a document left by an earlier one.
        std::filesystem::remove(out);
    }
}

TEST_F(PdfDocuments, PlainProgramWritesNoColours) {
    if (!have_tool("pdftoppm")) GTEST_SKIP() << "poppler-utils missing";
    // In plain terminal mode the colour runs are ignored, so the red blocks must come out white
    // rather than red.
    terminal_init(true);
    ASSERT_TRUE(pdf__make_pdf_for_document("plain", block_text("\033[0;31m"), &mesk_c0, path("plain.pdf")));
    const auto ink = pixel_at(path("plain.pdf"), dir_, INK_X, INK_Y);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(ink[k], 255, 3);
}

}  // namespace
}  // namespace mesk
