#include "core/new_outputs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/locks.h"
#include "core/text.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class NewOutputs : public core_files_test {};

// How each end of an output is told, in both languages: a claim or a lock
// refused with the file (or the folder) and the system's reason; a file
// that could not be made as a path that could not be created or opened (a
// document: as a file not written); a file made and not written as a file
// not written; each followed by the reason line when there is one.
TEST_F(NewOutputs, EachEndIsToldByItsNotice) {
    const struct {
        const char* name;
        output_end end;
        int err;
        const char* path;
        output_kind kind;
        const char* ru;
        const char* en;
    } cases[] = {
        {"claim refused", output_end::claim_refused, lock_failure(ENOLCK), "", output_kind::text,
         "> label: файл не записан: замок не взят: No locks available\n'/out/'",
         "> label: the file is not written: the lock could not be taken: No locks available\n'/out/'"},
        {"claim refused, the file named", output_end::claim_refused, lock_failure(ENOLCK), "/out/f",
         output_kind::document, "> label: файл не записан: замок не взят: No locks available\n'/out/f'",
         "> label: the file is not written: the lock could not be taken: No locks available\n'/out/f'"},
        {"not made", output_end::not_made, ENOENT, "/out/f", output_kind::text,
         "> label: сбой открытия или создания файла: недопустимый путь или нет прав доступа\n'/out/f'\n"
         "> причина: No such file or directory",
         "> label: error creating or opening file: forbidden path or no access rights\n'/out/f'\n"
         "> reason: No such file or directory"},
        {"a document not made", output_end::not_made, ENOENT, "/out/f", output_kind::document,
         "> '/out/f'\nфайл не записан\n> причина: No such file or directory",
         "> '/out/f'\nfile was not written\n> reason: No such file or directory"},
        {"not written", output_end::not_written, EFBIG, "/out/f", output_kind::text,
         "> '/out/f'\nфайл не записан\n> причина: File too large",
         "> '/out/f'\nfile was not written\n> reason: File too large"},
        {"a document not built", output_end::not_written, 0, "/out/f", output_kind::document,
         "> '/out/f'\nфайл не записан\n", "> '/out/f'\nfile was not written\n"},
        {"the file's lock refused", output_end::not_written, lock_failure(ENOLCK), "/out/f", output_kind::text,
         "> label: файл не записан: замок не взят: No locks available\n'/out/f'",
         "> label: the file is not written: the lock could not be taken: No locks available\n'/out/f'"},
    };
    for (const auto& c : cases) {
        for (const int lang : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (lang ? " en" : " ru"));
            reset_config_here(lang, 2);
            captured_output cap;
            output_failure_notice({c.end, c.err, c.path, "/out/"}, "label", c.kind);
            // compared without blanks and line breaks: the reason line follows the notice after blank lines
            const std::string shown = strip_colour_sequences(cap.text());
            EXPECT_TRUE(holds_unbroken(shown, lang ? c.en : c.ru)) << shown;
            const bool reason = c.err != 0 && !is_lock_failure(c.err);
            EXPECT_EQ(holds_unbroken(shown, lang ? "> reason:" : "> причина:"), reason) << shown;
            EXPECT_EQ(holds_unbroken(shown, lang ? "forbidden path" : "недопустимый путь"),
                      c.end == output_end::not_made && c.kind == output_kind::text)
                << shown;
        }
    }
}

// A new output is written at the name chosen under the claim; a name that
// could not be chosen makes nothing and tells the chooser's reason; a
// failure of the maker after the file was made is a file not written.
TEST_F(NewOutputs, ANewOutputEndsAsItsStepsGo) {
    const std::string folder = dir_ + "/";
    output_result r = write_new_output(
        folder, [&](int*) { return folder + "out-1.txt"; }, "the text");
    EXPECT_EQ(r.end, output_end::written);
    EXPECT_EQ(r.path, folder + "out-1.txt");
    EXPECT_EQ(read_file(folder + "out-1.txt"), "the text");

    r = write_new_output(
        folder,
        [](int* err) {
            *err = ENAMETOOLONG;
            return std::string();
        },
        "the text");
    EXPECT_EQ(r.end, output_end::not_made);
    EXPECT_EQ(r.err, ENAMETOOLONG);

    r = write_new_output(
        folder, [&](int*) { return folder + "out-2.txt"; },
        [](const output_place& place) {
            return place([](int, int* err) {
                *err = EIO;
                return false;
            });
        });
    EXPECT_EQ(r.end, output_end::not_written);
    EXPECT_EQ(r.err, EIO);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // the common file of several outputs is appended to
    for (int i = 0; i < 2; ++i) {
        r = append_output(
            folder, [&](int*) { return folder + "all"; }, "one\n");
        EXPECT_EQ(r.end, output_end::written);
    }
    EXPECT_EQ(read_file(folder + "all"), "one\none\n");
    fs::create_directory(folder + "a-folder");
    r = append_output(
        folder, [&](int*) { return folder + "a-folder"; }, "one\n");
    EXPECT_EQ(r.end, output_end::not_made);
    EXPECT_EQ(r.err, NOT_REGULAR_FILE);
}

}  // namespace
}  // namespace mesk
