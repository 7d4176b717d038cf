// The new output files of 55+, 44+ and 45+ (a portrait in a file of its
// own, a numbered words stream or search result, as text or as PDF): an
// entry of any kind at a name takes it, a file system without a rename that
// never replaces or without hard links gets its files all the same, a file
// made and then not written is told with its reason, and a file that takes
// an output's name meanwhile is never replaced. The faults come from the
// fault shim (tests/support/fault_shim.cpp) and a file-size limit.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/fault_shim_run.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

const char* const PORTRAIT_55 = "55+\n15.05.1990 Anna\nb\n";
const char* const STREAM_44 = "44+\nalpha beta\nb\n";
const char* const FOUND_45 = "45+\n4-5\nb\n";

// Whether the shown text holds the piece, colours, blanks and line breaks
// aside (a long path is broken where the line is full).
bool shows(const std::string& output, const std::string& piece) {
    return mesk::holds_unbroken(mesk::strip_colour_sequences(output), piece);
}

// The size of the file at the path, 0 when there is none.
std::uintmax_t size_of(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// The temporaries left in a folder.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(mesk::TEMP_MARK) != std::string::npos) found.push_back(e.path());
    return found;
}

class NewOutputs : public program_scenario {
protected:
    // An English program folder whose portraits go to files of their own.
    void start_english() {
        start(EN_FIRST_START);
        set_option(EN_CONFIG, "writing_style", "3");
    }
    std::string portraits() const { return path("mesk-time-portraits"); }
    std::string streams() const { return path("mesk-name-streams"); }
    std::string founds() const { return path("mesk-name-founds"); }
    // Empties the output folders.
    void clear_outputs() const {
        for (const std::string& folder : {portraits(), streams(), founds()})
            for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    }
};

// A link to nowhere, a link to a file, a folder, a named pipe, a socket or a
// file at a portrait's name takes it: the portrait goes to "-(1)". A link to
// nowhere at the first numbered stream takes "-1": each later 44+ takes the
// next number, and the link is left as it was, never written through.
TEST_F(NewOutputs, AnEntryOfAnyKindAtTheNameTakesIt) {
    start_english();
    const std::string portrait = portraits() + "/15-05-1990-Anna.txt";
    for (const mesk::entry_kind& kind : mesk::ENTRY_KINDS) {
        SCOPED_TRACE(kind.name);
        clear_outputs();
        kind.make(portrait);
        const fs::file_type made = fs::symlink_status(portrait).type();
        const run_result r = again(std::string(PORTRAIT_55) + "0\n");
        EXPECT_TRUE(shows(r.output, "> '" + portrait + "' file already exists")) << r.output;
        EXPECT_TRUE(shows(r.output, "15-05-1990-Anna-(1).txt' file is written successfully")) << r.output;
        EXPECT_FALSE(shows(r.output, "forbidden path")) << r.output;
        EXPECT_GT(size_of(portraits() + "/15-05-1990-Anna-(1).txt"), 100u);
        EXPECT_EQ(fs::symlink_status(portrait).type(), made);
    }
    clear_outputs();
    const std::string first = streams() + "/mesk-names-stream-1.txt";
    fs::create_symlink(streams() + "/nowhere", first);
    for (const char* number : {"2", "3"}) {
        const run_result r = again(std::string(STREAM_44) + "0\n");
        const std::string written = streams() + "/mesk-names-stream-" + number + ".txt";
        EXPECT_TRUE(shows(r.output, "> file '" + written + "' is written successfully")) << r.output;
        EXPECT_NE(read_file(written).find("alpha"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_symlink(first));
    EXPECT_EQ(fs::read_symlink(first), streams() + "/nowhere");
    EXPECT_FALSE(fs::exists(streams() + "/nowhere"));
}

// Where the file system has no rename that never replaces (renameat2 fails
// with EINVAL), and where it has no hard links either (link fails with
// EPERM), 55+, 44+ and 45+ write their files, text and PDF, and leave no
// temporary.
TEST_F(NewOutputs, WrittenWithoutARenameThatNeverReplacesOrWithoutLinks) {
    start_english();
    const std::vector<std::string> systems[] = {{"MESK_SHIM_NO_NOREPLACE=1"},
                                                {"MESK_SHIM_NO_NOREPLACE=1", "MESK_SHIM_NO_LINK=1"}};
    for (const auto& system : systems) {
        for (const std::string format : {"txt", "pdf"}) {
            SCOPED_TRACE(system.back() + " " + format);
            clear_outputs();
            set_option(EN_CONFIG, "write_fmt", format);
            const run_result r =
                run_program("mesk-plain", dir_.path(), std::string("\n") + PORTRAIT_55 + STREAM_44 + FOUND_45 + "0\n",
                            with_shim(system));
            EXPECT_EQ(r.status, 0) << r.output;
            EXPECT_GT(size_of(portraits() + "/15-05-1990-Anna.txt"), 100u) << r.output;
            EXPECT_GT(size_of(streams() + "/mesk-names-stream-1." + format), 100u) << r.output;
            EXPECT_GT(size_of(founds() + "/mesk-names-found-1." + format), 100u) << r.output;
            EXPECT_FALSE(shows(r.output, "not written")) << r.output;
            for (const std::string& folder : {portraits(), streams(), founds()})
                EXPECT_TRUE(leftovers(folder).empty()) << leftovers(folder).front();
        }
    }
}

// A file made and then not written (its sync fails, a file-size limit is
// passed) is told, in either language, as a file not written followed by
// the reason, never as a forbidden path; nothing stays under its name.
TEST(NewOutputsNotWritten, AreToldWithTheReason) {
    struct language {
        const char* first_start;
        const char* config;
        const char* portraits;
        const char* portrait;
        const char* streams;
        const char* stream;
        const char* founds;
        const char* found;
        const char* not_written;
        const char* reason;
        const char* forbidden;
    } languages[] = {
        {EN_FIRST_START, EN_CONFIG, "mesk-time-portraits", "15-05-1990-Anna.txt", "mesk-name-streams",
         "mesk-names-stream-1", "mesk-name-founds", "mesk-names-found-1", "file was not written",
         "> reason: ", "forbidden path"},
        {RU_FIRST_START, RU_CONFIG, "меск-облики-времени", "15-05-1990-Anna.txt", "меск-потоки-имён",
         "меск-поток-имён-1", "меск-наиски-имён", "меск-наиск-имён-1", "файл не записан",
         "> причина: ", "недопустимый путь"},
    };
    for (const language& l : languages) {
        const temp_folder dir;
        auto path = [&dir](const std::string& rest) { return dir.path() + "/" + rest; };
        ASSERT_EQ(run_program("mesk-plain", dir.path(), l.first_start).status, 0);
        const std::string config = path(l.config);
        write_file(config, replace_value(read_file(config), "writing_style", "3"));
        struct output_case {
            std::string script;
            std::string format;
            std::string file;  // the output not written
            run_options options;
            int reason;
        };
        run_options small;
        small.file_size_limit = 8 * 1024;  // less than a portrait
        const std::string portrait = path(l.portraits) + "/" + l.portrait;
        const std::string stream = path(l.streams) + "/" + l.stream;
        const std::string found = path(l.founds) + "/" + l.found;
        const output_case cases[] = {
            {PORTRAIT_55, "txt", portrait, small, EFBIG},
            {PORTRAIT_55, "txt", portrait, with_shim({std::string("MESK_SHIM_FSYNC_EIO=") + l.portrait}), EIO},
            {STREAM_44, "txt", stream + ".txt", with_shim({std::string("MESK_SHIM_FSYNC_EIO=") + l.stream}), EIO},
            {STREAM_44, "pdf", stream + ".pdf", with_shim({std::string("MESK_SHIM_FSYNC_EIO=") + l.stream}), EIO},
            {FOUND_45, "txt", found + ".txt", with_shim({std::string("MESK_SHIM_FSYNC_EIO=") + l.found}), EIO},
            {FOUND_45, "pdf", found + ".pdf", with_shim({std::string("MESK_SHIM_FSYNC_EIO=") + l.found}), EIO},
        };
        for (const output_case& c : cases) {
            SCOPED_TRACE(c.file);
            write_file(config, replace_value(read_file(config), "write_fmt", c.format));
            const run_result r = run_program("mesk-plain", dir.path(), "\n" + c.script + "0\n", c.options);
            EXPECT_EQ(r.status, 0) << r.output;
            EXPECT_TRUE(
                shows(r.output, "> '" + c.file + "'\n" + l.not_written + "\n" + l.reason + std::strerror(c.reason)))
                << r.output;
            EXPECT_FALSE(shows(r.output, l.forbidden)) << r.output;
            EXPECT_FALSE(fs::exists(c.file));
            EXPECT_TRUE(leftovers(fs::path(c.file).parent_path()).empty());
        }
    }
}

// The placing of a new PDF stream is held (by the fault shim) while a file
// takes its name: that file is not replaced, and the stream is told as not
// written, for the reason that a file stands there.
TEST_F(NewOutputs, APdfIsNeverPutOverAFileThatTookItsNameMeanwhile) {
    start_english();
    set_option(EN_CONFIG, "write_fmt", "pdf");
    const shim_pause pause("mesk-names-stream-1.pdf");
    live_program p("mesk-plain", dir_.path(), false, pause.options());
    p.send(std::string("\n") + STREAM_44 + "0\n");
    ASSERT_TRUE(pause.reached_by(p)) << p.output();
    const std::string stream = streams() + "/mesk-names-stream-1.pdf";
    write_file(stream, "the other's file");
    pause.let_go();
    EXPECT_EQ(p.wait_exit(), 0) << p.output();
    EXPECT_EQ(read_file(stream), "the other's file");
    EXPECT_FALSE(shows(p.output(), "file was written successfully")) << p.output();
    EXPECT_TRUE(
        shows(p.output(), "> '" + stream + "'\nfile was not written\n> reason: " + std::string(std::strerror(EEXIST))))
        << p.output();
    EXPECT_TRUE(leftovers(streams()).empty());
}

}  // namespace
