#include "core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "core/locks.h"
#include "core/text.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class FilesTest : public core_files_test {};

TEST(Paths, JoinPieces) {
    EXPECT_EQ(create_path({"/opt/p/", "меск-логи", "меск-лог-2026-01-07"}), "/opt/p/меск-логи/меск-лог-2026-01-07");
    EXPECT_EQ(create_path({"/full/path", ""}), "/full/path");
    EXPECT_EQ(create_path({"", "dir", "file"}), "dir/file");
    EXPECT_EQ(create_path({"/p/", "a", "b", "", "c"}), "/p/a/b");
}

TEST(Paths, AllocatedPathStartsEmptyWithRoomForTheLimitAndIsEmptiedOnRelease) {
    std::string p = alloc_path();
    EXPECT_TRUE(p.empty());
    EXPECT_GE(p.capacity(), PATH_LIMIT);
    p = "/tmp/x";
    dealloc_path(p);
    EXPECT_TRUE(p.empty());
}

TEST(Paths, OverlongPathIsRefusedNotCut) {
    reset_core_config(1, 2);
    captured_output cap;
    std::string big(3000, 'x');
    EXPECT_EQ(create_path({"/p/", big, "f"}), "");
    EXPECT_NE(cap.text().find("can't strcat(): piece overflows target buffer"), std::string::npos);
    std::string dst = "abc";
    EXPECT_FALSE(strcat_l(dst, "defg", 7));
    EXPECT_EQ(dst, "abc");
    EXPECT_TRUE(strcat_l(dst, "def", 7));
    EXPECT_EQ(dst, "abcdef");
}

// Pieces joined within a length; a piece that would pass it empties the
// text and is told with the length.
TEST(Paths, JoinPiecesWithinALength) {
    reset_core_config(0, 2);
    std::string dst = "old";
    EXPECT_EQ(make_path_X_len_by_N_strs(dst, 10, {"/a/", "bc", "/d"}), 1);
    EXPECT_EQ(dst, "/a/bc/d");
    EXPECT_EQ(make_path_X_len_by_N_strs(dst, 7, {"/a/", "bc", "/d"}), 1);
    EXPECT_EQ(dst, "/a/bc/d");
    {
        captured_output cap;
        EXPECT_EQ(make_path_X_len_by_N_strs(dst, 6, {"/a/", "bc", "/d"}), 0);
        EXPECT_EQ(dst, "");
        EXPECT_TRUE(shows(cap, "слишком много аргументов для пути размером '6'"));
    }
    reset_core_config(1, 2);
    captured_output cap;
    EXPECT_EQ(make_path_X_len_by_N_strs(dst, 2, {"abc"}), 0);
    EXPECT_TRUE(shows(cap, "too much arguments for path with length '2'"));
}

TEST(Paths, ProgramFolderAndName) {
    MESK_CONFIG c;
    c.exec_path = "/usr/local/bin/mesk";
    clear_out_exec_path(&c);
    EXPECT_EQ(c.exec_path, "/usr/local/bin/");
    c.exec_path = "mesk";
    clear_out_exec_path(&c);
    EXPECT_EQ(c.exec_path, "");
    std::string n = "./dir/mesk-plain";
    clear_out_exec_name(n);
    EXPECT_EQ(n, "mesk-plain");
    n = "mesk";
    clear_out_exec_name(n);
    EXPECT_EQ(n, "");
}

TEST(Paths, NameToFileNamePart) {
    EXPECT_EQ(format_namestring_to_suit_path("мир, труд: май-июнь год", 256), "мир-труд-май-июнь");
    EXPECT_EQ(format_namestring_to_suit_path("a.b_c%d", 256), "abcd");
    EXPECT_EQ(format_namestring_to_suit_path("abcdef", 5), "abc");
    // the cut falls between signs, never inside a letter
    EXPECT_EQ(format_namestring_to_suit_path("ЯЯЯ", 5), "Я");
    std::string long_name;
    for (int i = 0; i < 300; ++i) long_name += "Я";
    EXPECT_EQ(format_namestring_to_suit_path(long_name, 256), long_name.substr(0, 254));
    EXPECT_EQ(format_namestring_to_suit_path("a" + long_name, 256), "a" + long_name.substr(0, 252));
}

TEST(Paths, BackupNames) {
    EXPECT_EQ(backup_path_of("/p/меск-настройки/меск-устой", "_0.98"), "/p/меск-настройки/меск-устой-(bkup)_0.98");
    EXPECT_EQ(backup_path_of("/p/list.txt", "_1"), "/p/list-(bkup)_1.txt");
}

TEST_F(FilesTest, LoadRespectsTheLimit) {
    write("big", std::string(9998, 'a'));
    write("bigger", std::string(9999, 'a'));
    write("empty", "");
    std::string buf;
    captured_output cap;
    EXPECT_EQ(load_file_to_buf(dir_ + "/big", buf, 9999), 9998);
    EXPECT_EQ(buf.size(), 9998u);
    EXPECT_EQ(load_file_to_buf(dir_ + "/bigger", buf, 9999), 0);
    EXPECT_NE(cap.text().find("file size is more than allocated memory"), std::string::npos);
    EXPECT_EQ(load_file_to_buf(dir_ + "/empty", buf, 9999), 0);
    EXPECT_NE(cap.text().find("uploading error: file is empty"), std::string::npos);
    EXPECT_EQ(load_file_to_buf(dir_ + "/none", buf, 9999), -1);
    EXPECT_NE(cap.text().find("no file or no rights to read it"), std::string::npos);
    EXPECT_EQ(load_file_to_buf(dir_, buf, 9999), -1);  // a folder is no file
}

TEST_F(FilesTest, ReadFileHeadQuietly) {
    write("ten", "0123456789");
    std::string text;
    captured_output cap;
    ASSERT_TRUE(read_file_head(dir_ + "/ten", 100, text));
    EXPECT_EQ(text, "0123456789");
    ASSERT_TRUE(read_file_head(dir_ + "/ten", 4, text));
    EXPECT_EQ(text, "0123");
    EXPECT_FALSE(read_file_head(dir_ + "/none", 4, text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(read_file_head(dir_, 4, text));  // a folder is no file
    EXPECT_TRUE(cap.text().empty());
}

TEST_F(FilesTest, ExistAndEmpty) {
    write("full", "x");
    write("zero", std::string(1, '\0') + "x");
    write("empty", "");
    EXPECT_EQ(file_exist({mesk_c0.exec_path.str(), "full", ""}), 1);
    EXPECT_EQ(file_exist({dir_ + "/full", ""}), 1);
    EXPECT_EQ(file_exist({dir_ + "/none", ""}), 0);
    EXPECT_EQ(file_empty({dir_ + "/full", ""}), 0);
    EXPECT_EQ(file_empty({dir_ + "/zero", ""}), 1);
    EXPECT_EQ(file_empty({dir_ + "/empty", ""}), 1);
    EXPECT_EQ(file_empty({dir_ + "/none", ""}), 1);
}

TEST_F(FilesTest, FoldersCreatedAndTested) {
    captured_output cap;
    make_dir_in_exec_folder("mesk-logs", &mesk_c0);
    EXPECT_TRUE(fs::is_directory(dir_ + "/mesk-logs"));
    EXPECT_NE(cap.text().find("> 'mesk-logs' .. created "), std::string::npos);
    make_dir_in_exec_folder("mesk-logs", &mesk_c0);
    EXPECT_NE(cap.text().find("> 'mesk-logs' .. exists "), std::string::npos);
    EXPECT_EQ(is_dir_exist_in_path("mesk-logs", &mesk_c0), 1);
    EXPECT_EQ(is_dir_exist_in_path("mesk-setups", &mesk_c0), 0);
    EXPECT_FALSE(fs::exists(dir_ + "/mesk-setups"));  // no test folder left behind
}

// The folder steps wait for the program folder's lock, which another
// process holds here; a signal that asks the program to end (Ctrl+C,
// SIGTERM, SIGHUP) ends the wait, and the step goes no further: it makes,
// tests and tells nothing, and says so by its result.
TEST_F(FilesTest, AFolderStepWhoseWaitASignalEndsMakesNothing) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        for (const bool making : {true, false}) {
            SCOPED_TRACE(std::to_string(sig) + (making ? " making" : " testing"));
            const int held = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
            int told[2];
            ASSERT_EQ(::pipe(told), 0);
            const pid_t step = ::fork();
            if (step == 0) {
                ::close(held);  // the lock stays the test's
                ::close(told[0]);
                take_over_signals();
                tell_when_lock_found_held(told[1]);
                captured_output cap;
                const bool cut_short = making ? !make_dir_in_exec_folder("mesk-logs", &mesk_c0)
                                              : is_dir_exist_in_path("mesk-logs", &mesk_c0) == FOLDER_TEST_CUT_SHORT;
                ::_exit(cut_short && cap.text().empty() ? 0 : 1);
            }
            ASSERT_GT(step, 0);
            ::close(told[1]);
            EXPECT_TRUE(told_within(told[0])) << "the step did not wait for the lock";
            ::close(told[0]);
            ::kill(step, sig);
            EXPECT_TRUE(ended_well_within(step)) << "the wait for the lock did not end, or it failed";
            ::close(held);
            EXPECT_FALSE(fs::exists(dir_ + "/mesk-logs"));
        }
    }
}

TEST_F(FilesTest, EmptyFileCreatedOnce) {
    fs::create_directory(dir_ + "/logs");
    write("logs/kept", "data");
    captured_output cap;
    create_empty_file(mesk_c0.exec_path.str(), "logs", "new");
    create_empty_file(mesk_c0.exec_path.str(), "logs", "kept");
    EXPECT_TRUE(fs::exists(dir_ + "/logs/new"));
    EXPECT_EQ(fs::file_size(dir_ + "/logs/kept"), 4u);
    EXPECT_NE(cap.text().find("> 'new' .. created "), std::string::npos);
    EXPECT_NE(cap.text().find("> 'kept' .. exists "), std::string::npos);
}

TEST_F(FilesTest, RenameFileAndFolder) {
    fs::create_directory(dir_ + "/меск-логи");
    write("меск-логи/меск-лог-запусков", "x");
    EXPECT_EQ(rename_dir_or_file("file", "mesk-log-sessions", "меск-лог-запусков", "меск-логи", &mesk_c0), 1);
    EXPECT_EQ(rename_dir_or_file("dir", "mesk-logs", "меск-логи", "", &mesk_c0), 1);
    EXPECT_TRUE(fs::exists(dir_ + "/mesk-logs/mesk-log-sessions"));
    captured_output cap;
    EXPECT_EQ(rename_dir_or_file("dir", "b", "absent", "", &mesk_c0), 0);
    EXPECT_TRUE(holds_unbroken(cap.text(), "can't be renamed")) << cap.text();
    // tried again, it fails again and is not told again; another refusal is
    EXPECT_EQ(rename_dir_or_file("dir", "b", "absent", "", &mesk_c0), 0);
    EXPECT_EQ(count_unbroken(cap.text(), "can't be renamed"), 1u) << cap.text();
    EXPECT_EQ(rename_dir_or_file("dir", "c", "absent", "", &mesk_c0), 0);
    EXPECT_EQ(count_unbroken(cap.text(), "can't be renamed"), 2u) << cap.text();
}

TEST_F(FilesTest, BackupCopiesTheFile) {
    fs::create_directory(dir_ + "/setups");
    write("setups/base", "content\n");
    write("setups/base-(bkup)_0.98", "old");
    captured_output cap;
    bkup_txt_file(mesk_c0.exec_path.str(), "setups", "base", "_0.98");
    EXPECT_EQ(read_file(dir_ + "/setups/base-(bkup)_0.98"), "content\n");
    EXPECT_NE(cap.text().find("file 'base' backuped for whatever case"), std::string::npos);
}

TEST_F(FilesTest, BackupOfMissingFileEndsWith253) {
    EXPECT_EXIT(bkup_txt_file(mesk_c0.exec_path.str(), "setups", "none", "_1"), ::testing::ExitedWithCode(253), "");
}

TEST_F(FilesTest, WholeWriteReplacesAndFailsCleanly) {
    std::string path = dir_ + "/conf";
    ASSERT_TRUE(write_file_whole(path, "one"));
    ASSERT_TRUE(write_file_whole(path, "two"));
    EXPECT_EQ(read_file(path), "two");
    EXPECT_FALSE(write_file_whole(dir_ + "/no-such-folder/conf", "x"));
    // no temporary file is left behind
    int files = 0;
    for (auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    ASSERT_TRUE(append_to_file(path, "+3"));
    EXPECT_EQ(read_file(path), "two+3");
}

TEST_F(FilesTest, WholeWriteByPiecesFailsCleanlyWhenAPieceFails) {
    const std::string path = dir_ + "/doc";
    ASSERT_TRUE(write_file_whole(path, "old"));
    // a writer that puts in a piece, then meets a failure of its own
    const file_filler failing = [](int fd, int* err) {
        if (!write_whole_or_nothing(fd, "new, first piece", 0, err)) return false;
        *err = EIO;
        return false;
    };
    errno = 0;
    EXPECT_FALSE(write_file_whole_by(path, failing));
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    const file_filler pieces = [](int fd, int* err) {
        return write_whole_or_nothing(fd, "new, ", 0, err) && write_whole_or_nothing(fd, "in pieces", 0, err);
    };
    EXPECT_TRUE(write_file_whole_by(path, pieces));
    EXPECT_EQ(read_file(path), "new, in pieces");
}

TEST_F(FilesTest, StatNotice) {
    captured_output cap;
    EXPECT_EQ(file_stat_notify(nullptr, "/x/y", "log"), 0);
    EXPECT_NE(cap.text().find("> log: error creating or opening file:"), std::string::npos) << cap.text();
}

// ---- writing without loss -----------------------------------------------------------------

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

TEST_F(FilesTest, AppendOnAFullDiskLeavesTheFileAsItWas) {
    const std::string path = dir_ + "/dict";
    write("dict", "(i.1|s.1)--'a'\n");
    int err = 0;
    {
        file_size_limit full(20);
        EXPECT_FALSE(append_to_file(path, "(i.9|s.8)--'adtlev'\n", &err));
    }
    EXPECT_EQ(err, EFBIG);
    EXPECT_EQ(slurp(path), "(i.1|s.1)--'a'\n");  // no cut entry
    EXPECT_EQ(failure_reason(EFBIG), std::strerror(EFBIG));
    EXPECT_TRUE(append_to_file(path, "(i.9|s.8)--'adtlev'\n", &err));
    EXPECT_EQ(slurp(path), "(i.1|s.1)--'a'\n(i.9|s.8)--'adtlev'\n");
}

TEST_F(FilesTest, FailedFirstAppendLeavesNoEmptyFileBehind) {
    // a new numbered output file whose only write fails must not stay as an
    // empty file under its real name; a file that was there stays
    const std::string fresh = dir_ + "/stream-1.txt";
    const std::string kept = dir_ + "/kept.txt";
    write("kept.txt", "");
    int err = 0;
    {
        file_size_limit full(4);
        EXPECT_FALSE(append_to_file(fresh, "a sheet of words\n", &err));
        EXPECT_FALSE(append_to_file(kept, "a sheet of words\n", &err));
    }
    EXPECT_EQ(err, EFBIG);
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(slurp(kept), "");
    // a dangling link still gets its file made, as before
    fs::create_symlink(dir_ + "/target.txt", dir_ + "/link.txt");
    EXPECT_TRUE(append_to_file(dir_ + "/link.txt", "x", &err));
    EXPECT_EQ(slurp(dir_ + "/target.txt"), "x");
}

TEST_F(FilesTest, NoRegularFileIsNeverOpenedForWriting) {
    // a named pipe with no reader would make an open for appending wait
    const std::string fifo = dir_ + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(dir_ + "/folder");
    for (const std::string& path : {fifo, dir_ + "/folder"}) {
        int err = 0;
        EXPECT_FALSE(append_to_file(path, "x", &err)) << path;
        EXPECT_EQ(err, NOT_REGULAR_FILE) << path;
        EXPECT_FALSE(write_file_whole(path, "x")) << path;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(dir_ + "/folder"));
    EXPECT_EQ(failure_reason(NOT_REGULAR_FILE), "not a regular file");
    // at start-up, an empty log file's place taken by them is reported and passed
    fs::create_directory(dir_ + "/logs");
    ASSERT_EQ(::mkfifo((dir_ + "/logs/launches").c_str(), 0666), 0);
    fs::create_directory(dir_ + "/logs/dump");
    captured_output cap;
    create_empty_file(mesk_c0.exec_path.str(), "logs", "launches");
    create_empty_file(mesk_c0.exec_path.str(), "logs", "dump");
    EXPECT_EQ(count_of(cap.text(), ".. is not a regular file, skipped"), 2u) << cap.text();
}

TEST_F(FilesTest, WholeWriteKeepsTheModeAndWritesThroughALink) {
    const std::string path = dir_ + "/conf";
    write("conf", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(write_file_whole(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    fs::create_directory(dir_ + "/kept");
    write("kept/target", "old");
    fs::create_symlink(dir_ + "/kept/target", dir_ + "/link");
    ASSERT_TRUE(write_file_whole(dir_ + "/link", "through"));
    EXPECT_TRUE(fs::is_symlink(dir_ + "/link"));
    EXPECT_EQ(slurp(dir_ + "/kept/target"), "through");
}

TEST_F(FilesTest, ReadOnlyFileIsNotRewrittenEvenByRoot) {
    const std::string path = dir_ + "/conf";
    write("conf", "mine");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(is_read_only_file(path));
    EXPECT_FALSE(write_file_whole(path, "other"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(slurp(path), "mine");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0444));
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_FALSE(is_read_only_file(path));
    EXPECT_FALSE(is_read_only_file(dir_ + "/absent"));
}

// The number of descriptors the process has open.
size_t open_descriptors() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A filler that throws: its exception goes on, and the write leaves
// nothing behind: no temporary, no descriptor, no lock (the next write
// goes in), and the file as it was.
TEST_F(FilesTest, WholeWriteByAFillerThatThrowsLeavesNothingBehind) {
    const std::string path = dir_ + "/doc";
    ASSERT_TRUE(write_file_whole(path, "old"));
    const size_t descriptors = open_descriptors();
    const file_filler throwing = [](int fd, int* err) -> bool {
        write_whole_or_nothing(fd, "half of it", 0, err);
        throw std::runtime_error("the filler failed");
    };
    EXPECT_THROW(write_file_whole_by(path, throwing), std::runtime_error);
    EXPECT_EQ(read_file(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_EQ(open_descriptors(), descriptors);
    EXPECT_TRUE(write_file_whole(path, "new"));
    EXPECT_EQ(read_file(path), "new");
}

// A new file never takes the place of one that stands at the path.
TEST_F(FilesTest, NewFileWholeNeverReplacesAFile) {
    const std::string path = dir_ + "/sample";
    ASSERT_TRUE(write_new_file_whole(path, "the sample"));
    EXPECT_EQ(read_file(path), "the sample");
    errno = 0;
    EXPECT_FALSE(write_new_file_whole(path, "another sample"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(read_file(path), "the sample");
    fs::create_directory(dir_ + "/folder");
    EXPECT_FALSE(write_new_file_whole(dir_ + "/folder", "x"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A file of the longest name a file system takes (255 bytes, here of
// two-byte letters) is written whole too: its temporary's name is cut
// between signs to fit, and the clean-up takes that temporary for one.
TEST_F(FilesTest, WholeWriteOfTheLongestNameGoesIn) {
    const std::string name = std::string(127, 'a') + [] {
        std::string letters;
        for (int i = 0; i < 64; ++i) letters += "Я";
        return letters;
    }();
    ASSERT_EQ(name.size(), 255u);
    const std::string path = dir_ + "/" + name;
    EXPECT_TRUE(write_new_file_whole(path, "new")) << std::strerror(errno);
    EXPECT_TRUE(write_file_whole(path, "whole")) << std::strerror(errno);
    EXPECT_EQ(read_file(path), "whole");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    // the temporary a kill would leave: the name cut between signs, the mark
    bool seen = false;
    EXPECT_TRUE(write_file_whole_by(path, [&](int fd, int* err) {
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string n = e.path().filename().string();
            if (n == name) continue;
            seen = true;
            EXPECT_LE(n.size(), 255u);
            EXPECT_EQ(n.find(TEMP_MARK), n.size() - TEMP_MARK.size() - 6) << n;
            const std::string head = n.substr(0, n.find(TEMP_MARK));
            EXPECT_EQ(utf8_fit(head, head.size()), head.size()) << "a letter cut in two: " << n;
            EXPECT_EQ(name.rfind(head, 0), 0u) << n;
        }
        return write_whole_or_nothing(fd, "again", 0, err);
    }));
    EXPECT_TRUE(seen);
}

// A temporary's name is its target's name cut between signs where the
// whole would pass NAME_MAX: names of the longest length where a cut at a
// byte would split a sign (an odd count of bytes before two-byte letters, a
// count before three- and four-byte signs that no sign's length divides).
TEST_F(FilesTest, ATemporarysNameIsCutBetweenSigns) {
    const struct {
        size_t ascii;
        const char* sign;
    } names[] = {{128, "Я"}, {1, "語"}, {3, "語"}, {1, "😀"}, {2, "😀"}};
    for (const auto& n : names) {
        std::string name(n.ascii, 'a');
        while (name.size() + std::strlen(n.sign) <= NAME_MAX) name += n.sign;
        SCOPED_TRACE(name);
        const std::string path = dir_ + "/" + name;
        std::string temporary;
        EXPECT_TRUE(write_file_whole_by(path, [&](int fd, int* err) {
            for (const auto& e : fs::directory_iterator(dir_))
                if (e.path().filename() != name) temporary = e.path().filename().string();
            return write_whole_or_nothing(fd, "x", 0, err);
        })) << std::strerror(errno);
        EXPECT_LE(temporary.size(), static_cast<size_t>(NAME_MAX));
        EXPECT_FALSE(holds_unfit_signs(temporary)) << "a sign cut in two: " << temporary;
        EXPECT_EQ(temporary.find(TEMP_MARK), temporary.size() - TEMP_MARK.size() - 6) << temporary;
        EXPECT_EQ(name.rfind(temporary.substr(0, temporary.find(TEMP_MARK)), 0), 0u) << temporary;
        fs::remove(path);
    }
}

// An entry of any kind takes a name, a link whether it leads anywhere or
// not; a name that cannot be looked at is told with its reason.
TEST_F(FilesTest, AnEntryOfAnyKindTakesAName) {
    int err = -1;
    EXPECT_EQ(look_at_name(dir_ + "/absent", &err), name_state::free);
    EXPECT_EQ(err, 0);
    for (const entry_kind& kind : ENTRY_KINDS) {
        SCOPED_TRACE(kind.name);
        const std::string path = dir_ + "/name";
        kind.make(path);
        EXPECT_EQ(look_at_name(path, &err), name_state::taken);
        EXPECT_FALSE(write_new_file_whole(path, "new"));
        EXPECT_EQ(errno, EEXIST);
        fs::remove(path);
    }
    write("file", "x");
    EXPECT_EQ(look_at_name(dir_ + "/file/name", &err), name_state::unknown);
    EXPECT_EQ(err, ENOTDIR);
    EXPECT_EQ(look_at_name(dir_ + "/" + std::string(NAME_MAX + 1, 'n'), &err), name_state::unknown);
    EXPECT_EQ(err, ENAMETOOLONG);
}

// A whole-file write tells where it stopped: nothing made (a name taken
// before, a temporary that cannot be made), or made and then not written
// (a filler that fails, a full disk); nothing is left either way.
TEST_F(FilesTest, AWholeWriteTellsWhereItStopped) {
    const auto filler = [](std::string_view text) {
        return [text](int fd, int* err) { return write_whole_or_nothing(fd, text, 0, err); };
    };
    write("taken", "kept");
    write_outcome o = write_whole_through_temporary(dir_ + "/taken", filler("new"), file_placing::never_replacing);
    EXPECT_EQ(o.stage, write_stage::not_made);
    EXPECT_EQ(o.err, EEXIST);
    o = write_whole_through_temporary(dir_ + "/no-such-folder/file", filler("new"), file_placing::never_replacing);
    EXPECT_EQ(o.stage, write_stage::not_made);
    EXPECT_EQ(o.err, ENOENT);
    o = write_whole_through_temporary(
        dir_ + "/new",
        [](int, int* err) {
            *err = EIO;
            return false;
        },
        file_placing::never_replacing);
    EXPECT_EQ(o.stage, write_stage::not_written);
    EXPECT_EQ(o.err, EIO);
    {
        file_size_limit full(4);
        o = write_whole_through_temporary(dir_ + "/new", filler("more than four bytes"), file_placing::never_replacing);
    }
    EXPECT_EQ(o.stage, write_stage::not_written);
    EXPECT_EQ(o.err, EFBIG);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    o = write_whole_through_temporary(dir_ + "/new", filler("new"), file_placing::never_replacing);
    EXPECT_TRUE(o.written());
    EXPECT_EQ(o.err, 0);
    EXPECT_EQ(read_file(dir_ + "/new"), "new");
    EXPECT_EQ(read_file(dir_ + "/taken"), "kept");
}

// A file system without a rename that never replaces, and one without hard
// links either, as the placing's calls fail there.
int no_noreplace_rename(const char*, const char*) {
    errno = EINVAL;
    return -1;
}
int links_made = 0;
int counted_link(const char* from, const char* to) {
    ++links_made;
    return ::link(from, to);
}
int no_link(const char*, const char*) {
    errno = EPERM;
    return -1;
}

class placing_calls_used {
public:
    placing_calls_used(placing_call rename_noreplace, placing_call link) { use_placing_calls(rename_noreplace, link); }
    ~placing_calls_used() { use_placing_calls(nullptr, nullptr); }
};

// There a new file is placed all the same: by a link and the temporary's
// removal, or by a rename once nothing is seen at its name. Something that
// comes to stand at the name meanwhile (a file, a link to nowhere) is never
// replaced: the write fails with EEXIST and leaves no temporary.
TEST_F(FilesTest, ANewFileIsPlacedWithoutANoReplaceRenameOrLinks) {
    const struct {
        const char* name;
        placing_call link;
    } systems[] = {{"links, no rename that never replaces", counted_link}, {"neither", no_link}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.name);
        const placing_calls_used calls(no_noreplace_rename, system.link);
        links_made = 0;
        const std::string path = dir_ + "/new";
        EXPECT_TRUE(write_new_file_whole(path, "new")) << std::strerror(errno);
        EXPECT_EQ(read_file(path), "new");
        EXPECT_EQ(links_made, system.link == counted_link ? 1 : 0);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
        fs::remove(path);
        for (const bool dangling : {false, true}) {
            const write_outcome o = write_whole_through_temporary(
                path,
                [&](int fd, int* err) {
                    // another writer's entry, made after the name was seen free
                    if (dangling)
                        fs::create_symlink(dir_ + "/nowhere", path);
                    else
                        write("new", "the other's");
                    return write_whole_or_nothing(fd, "this one's", 0, err);
                },
                file_placing::never_replacing);
            EXPECT_EQ(o.stage, write_stage::not_written);
            EXPECT_EQ(o.err, EEXIST);
            if (dangling)
                EXPECT_TRUE(fs::is_symlink(path));
            else
                EXPECT_EQ(read_file(path), "the other's");
            EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
            fs::remove(path);
        }
    }
}

// A wait for the folder's lock, to make a temporary there, that a signal
// ended makes nothing: the write fails with EINTR.
TEST_F(FilesTest, AWaitForTheFoldersLockEndedByASignalMakesNoTemporary) {
    const int held = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(held);
        take_over_signals();
        tell_when_lock_found_held(ready[1]);
        const bool ended = !write_file_whole(dir_ + "/conf", "new") && errno == EINTR;
        ::_exit(ended ? 0 : 1);
    }
    ASSERT_GT(writer, 0);
    ::close(ready[1]);
    EXPECT_TRUE(told_within(ready[0])) << "the writer did not wait for the folder's lock";
    ::close(ready[0]);
    ::kill(writer, SIGTERM);
    EXPECT_TRUE(ended_well_within(writer)) << "the wait for the lock did not end, or it failed";
    ::close(held);
    EXPECT_TRUE(fs::is_empty(dir_)) << fs::directory_iterator(dir_)->path();
}

// An append waits for the lock of the file while another instance replaces
// the file (a rename over it; the old file lives on under a second name):
// the append goes into the file that stands at the path, not the old one.
TEST_F(FilesTest, AppendGoesIntoTheFileThatStandsAtThePath) {
    const std::string path = dir_ + "/log";
    write("log", "old\n");
    ASSERT_EQ(::link(path.c_str(), (dir_ + "/log-kept").c_str()), 0);
    const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t appender = ::fork();
    if (appender == 0) {
        ::close(held);
        ::close(told[0]);
        tell_when_lock_found_held(told[1]);
        ::_exit(append_to_file(path, "appended\n") ? 0 : 1);
    }
    ASSERT_GT(appender, 0);
    ::close(told[1]);
    // the appender has opened the old file and waits for its lock
    const bool waits = told_within(told[0]);
    ::close(told[0]);
    EXPECT_TRUE(waits) << "the append did not wait for the lock";
    write("log-new", "new\n");
    ASSERT_EQ(::rename((dir_ + "/log-new").c_str(), path.c_str()), 0);
    ::close(held);
    EXPECT_TRUE(ended_well(appender));
    EXPECT_EQ(read_file(path), "new\nappended\n");
    EXPECT_EQ(read_file(dir_ + "/log-kept"), "old\n");
}

// Two writers append to one file: one only whole lines, the other long
// entries that a file-size limit cuts short every time, each then taken
// back. A take-back must remove only the bytes its own write put in, never
// lines the other writer appended meanwhile.
TEST_F(FilesTest, TakenBackAppendKeepsTheOtherWritersLines) {
    const std::string path = dir_ + "/shared-log";
    write("shared-log", "");
    constexpr int LINES = 3000;
    const pid_t whole_lines = append_lines_elsewhere(path, LINES, "whole line ");
    ASSERT_GT(whole_lines, 0);
    const pid_t cut_entries = ::fork();
    if (cut_entries == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const std::string entry = "cut entry " + std::string(4000, 'x') + "\n";
        for (int i = 0; i < LINES; ++i) {
            struct stat st {};
            ::stat(path.c_str(), &st);
            // room for a part of the entry: the write goes in short, then fails
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(st.st_size) + 64;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            if (append_to_file(path, entry)) ::_exit(1);
        }
        ::_exit(0);
    }
    ASSERT_GT(cut_entries, 0);
    EXPECT_TRUE(ended_well(whole_lines));
    EXPECT_TRUE(ended_well(cut_entries));
    const std::string text = read_file(path);
    EXPECT_EQ(text.find("cut entry"), std::string::npos) << "no cut entry stays";
    std::string expected;
    for (int i = 0; i < LINES; ++i) expected += "whole line " + std::to_string(i) + "\n";
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "lines of the other writer are lost or cut";
}

TEST(Paths, FileNamesStayBelowTheirFolder) {
    for (const char* good : {"словарь", "sub/file", "a..b", "..a", "a/..b/c", "./file", "file.txt"})
        EXPECT_TRUE(file_name_stays_below(good)) << good;
    for (const char* bad : {"", "/etc/passwd", "..", "../x", "../../victim", "a/../../b", "a/..", "a//../b"})
        EXPECT_FALSE(file_name_stays_below(bad)) << bad;
}

}  // namespace
}  // namespace mesk
