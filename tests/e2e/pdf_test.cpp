// Whole-program scenarios of the PDF documents: the words stream written as
// PDF by command 44, and an information text written by the information menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"
#include "tests/support/pdf_tools.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

std::string tool(const std::string& command) { return mesk_pdf_tools::tool_output(command); }

// All three tools are needed. If any one is missing, SetUp skips the test instead of failing it.
bool have_tools() {
    return mesk_pdf_tools::have_tool("pdfinfo") && mesk_pdf_tools::have_tool("pdftotext") &&
           mesk_pdf_tools::have_tool("qpdf");
}

using mesk_pdf_tools::info_field;

class Pdf : public program_scenario {
protected:
    // This fixture runs mesk rather than mesk-plain, so the file names in its output carry the
    // green colour sequence that the checks below match.
    Pdf() : program_scenario("mesk") {}
    void SetUp() override {
        if (!have_tools()) GTEST_SKIP() << "poppler-utils or qpdf missing";
    }
};

}  // namespace

TEST_F(Pdf, WordsStreamWrittenAsPdf) {
    start(EN_FIRST_START);
    set_option(EN_CONFIG, "write_fmt", "pdf");
    // the stream of the first start's alphabets, Latin and Cyrillic (the
    // Greek and Hebrew signs are checked on a document built directly)
    run_result r = again("hn+\nzebra Жираф\nb\n0\n");
    const std::string pdf = path("mesk-name-streams/mesk-names-stream-1.pdf");
    ASSERT_TRUE(file_exists(pdf)) << r.output;
    // The PDF is written instead of the text file, not next to it.
    EXPECT_FALSE(file_exists(path("mesk-name-streams/mesk-names-stream-1.txt")));
    // The name must end right before the green sequence; holds_unbroken lets the path be broken
    // across lines.
    EXPECT_TRUE(mesk::holds_unbroken(r.output, "mesk-names-stream-1.pdf\033[0;32m'")) << r.output;
    EXPECT_NE(r.output.find("file was written successfully"), std::string::npos) << r.output;

    // the dates as written, without a zone: pdfinfo would show them in the local one
    const std::string info = tool("pdfinfo -rawdates '" + pdf + "'");
    EXPECT_EQ(info_field(info, "Title"), "MESK : some stream of names");
    EXPECT_EQ(info_field(info, "Creator"), "MESK 0.99.1.260107");
    EXPECT_EQ(info_field(info, "Keywords"), "time portrait, date, symbols, names, MESK, encladment");
    // Checked against fixed values, so the result never depends on the day the test runs.
    EXPECT_EQ(info_field(info, "CreationDate"), "D:20260107000000") << info;
    EXPECT_EQ(info_field(info, "ModDate"), "D:20260107000000") << info;
    EXPECT_NE(info_field(info, "Subject").find("< printed "), std::string::npos);
    // opens without a password, refuses printing
    EXPECT_NE(info_field(info, "Encrypted").find("print:no"), std::string::npos) << info;
    // qpdf --check confirms that the file's structure and streams parse without errors.
    EXPECT_NE(tool("qpdf --check '" + pdf + "'").find("No syntax or stream encoding errors"), std::string::npos);

    // -opw opens the file with the owner password. The same password must never appear in the
    // program's output.
    const std::string text = tool("pdftotext -opw kelp-under-ridge '" + pdf + "' -");
    // 'Жираф' was typed but 'жираф' is expected, so the stream holds the word in lower case.
    for (const char* word : {"'zebra'", "'жираф'", "<< † >>", "<< 1 >>", "<< · >>"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    // the password is never shown
    EXPECT_EQ(r.output.find("kelp-under-ridge"), std::string::npos);
}

TEST_F(Pdf, LongStreamSpreadsOverPagesAndTheOwnerPasswordIsTheConfigurations) {
    start(RU_FIRST_START);
    const std::string config = "меск-настройки/меск-настрой";
    set_option(config, "write_fmt", "pdf");
    set_option(config, "pdf__owner_password", "своё-слово-ключ");
    std::string words;
    const std::string letters[] = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к"};
    // Two letters are chosen, from i % 10 and from i / 10. For example, i = 23 gives "слово" + "г"
    // + "в", and the words run from словоаа (i = 0) to словокк (i = 99).
    for (int i = 0; i < 100; ++i) words += "слово" + letters[i % 10] + letters[i / 10] + " ";
    // The second argument makes this run use mesk-plain rather than the fixture's mesk.
    run_result r = again("44+\n" + words + "\nи\n0\n", "mesk-plain");
    const std::string pdf = path("меск-потоки-имён/меск-поток-имён-1.pdf");
    ASSERT_TRUE(file_exists(pdf)) << r.output;
    EXPECT_NE(r.output.find("файл успешно записан"), std::string::npos);
    const std::string info = tool("pdfinfo '" + pdf + "'");
    EXPECT_EQ(info_field(info, "Title"), "МЕСК : некий поток имён");
    // The owner password set in the configuration must open the file, and qpdf below must report
    // it as the owner password.
    const std::string text = tool("pdftotext -opw своё-слово-ключ '" + pdf + "' -");
    for (const char* piece : {"<< † >>", "<< 1 >>", "<< 2 >>", "<< · >>", "словоаа", "словокк"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    EXPECT_NE(tool("qpdf --show-encryption --password=своё-слово-ключ '" + pdf + "'")
                  .find("Supplied password is owner password"),
              std::string::npos);
    // The configured password must never appear in the program's output.
    EXPECT_EQ(r.output.find("своё-слово-ключ"), std::string::npos);
}

TEST_F(Pdf, UnwritablePathIsReportedAndLeavesNothing) {
    start(EN_FIRST_START);
    set_option(EN_CONFIG, "write_fmt", "pdf");
    // the stream's file name leads into a folder that does not exist
    set_option(EN_CONFIG, "filename_words_stream", "no-such-folder/stream");
    // The stream's name points into a folder that does not exist, so the write must fail.
    run_result r = again("hn+\nzebra\nb\n0\n");
    // the path may be broken onto the next line, also inside itself
    EXPECT_TRUE(mesk::holds_unbroken(r.output, "no-such-folder/stream-1.pdf")) << r.output;
    EXPECT_NE(r.output.find("file was not written"), std::string::npos) << r.output;
    // Nothing may be created: neither the missing folder nor any file or temporary in the streams
    // folder.
    EXPECT_FALSE(fs::exists(path("mesk-name-streams/no-such-folder")));
    EXPECT_TRUE(fs::is_empty(path("mesk-name-streams")));
}

TEST_F(Pdf, TextFormatWritesNoPdf) {
    start(EN_FIRST_START);
    // write_fmt keeps the value from the first start here, and the stream must come out as .txt
    // only.
    run_result r = again("hn+\nzebra\nb\n0\n");
    EXPECT_TRUE(file_exists(path("mesk-name-streams/mesk-names-stream-1.txt")));
    EXPECT_FALSE(file_exists(path("mesk-name-streams/mesk-names-stream-1.pdf")));
}

TEST_F(Pdf, InformationTextWithPlusIsWrittenAsDocument) {
    start(EN_FIRST_START);
    // 7 opens the information menu, and 1+ asks for text 1 to be written, which must produce
    // mesk-text-71.pdf.
    run_result r = again("7\n1+\nb\n0\n");
    const std::string pdf = path("mesk-texts/mesk-text-71.pdf");
    ASSERT_TRUE(file_exists(pdf)) << r.output;
    EXPECT_TRUE(mesk::holds_unbroken(r.output, "mesk-text-71.pdf\033[0;32m'")) << r.output;
    EXPECT_NE(r.output.find("file was written successfully"), std::string::npos);
    const std::string info = tool("pdfinfo '" + pdf + "'");
    // rfind starting at position 0 can only match at the start, so this is a starts-with check on
    // the title.
    EXPECT_EQ(info_field(info, "Title").rfind("MESK : text 71. «", 0), 0u) << info;
    const std::string text = tool("pdftotext -opw kelp-under-ridge '" + pdf + "' -");
    for (const char* label : {"<< † >>", "<< 1 >>", "<< ᴪ >>", "<< · >>", "order of all texts"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    // without "+" nothing is written
    fs::remove(pdf);
    again("7\n1\nb\n0\n");
    EXPECT_FALSE(file_exists(pdf));
}
