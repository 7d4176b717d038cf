// The clean-up of temporaries left by killed whole-file writes: only the
// program's own, in every working folder and beside linked files, never one
// that a write in progress holds.
#include "core/leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "core/files.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class LeftoversTest : public core_files_test {};

// Only the temporaries of the program's own whole-file writes go: a user's
// file whose name merely looks like one (the form the program once used,
// "<name>.tmp-" and six letters or digits, among them) stays.
TEST_F(LeftoversTest, StaleTemporariesOfWholeWritesAreRemoved) {
    const std::string mark(TEMP_MARK);
    write("меск-устой", "kept");
    write("меск-устой" + mark + "Ab3xY9", "left by a kill");
    write("словарь" + mark + "000000", "left by a kill");
    const std::vector<std::string> users = {
        "notes" + mark + "12345",   "notes" + mark + "1234567", mark + "abcdef",         "notes" + mark + "ab_def",
        "english-nouns.tmp-backup", "notes.tmp-v2copy",         "меск-устой.tmp-Ab3xY9",
    };
    for (const std::string& name : users) write(name, "the user's");
    fs::create_directory(dir_ + "/d" + mark + "ABCDEF");
    EXPECT_EQ(remove_stale_temporaries(dir_), 2);
    EXPECT_FALSE(fs::exists(dir_ + "/меск-устой" + mark + "Ab3xY9"));
    EXPECT_FALSE(fs::exists(dir_ + "/словарь" + mark + "000000"));
    for (const std::string& kept : users) EXPECT_TRUE(fs::exists(dir_ + "/" + kept)) << kept;
    EXPECT_TRUE(fs::exists(dir_ + "/меск-устой"));
    EXPECT_TRUE(fs::is_directory(dir_ + "/d" + mark + "ABCDEF"));
    EXPECT_EQ(remove_stale_temporaries(dir_ + "/absent"), 0);
}

// The folders below a working folder (where the file names of the settings
// may lead) are cleared too; a linked folder is not followed.
TEST_F(LeftoversTest, StaleTemporariesBelowAFolderAreRemoved) {
    const std::string mark(TEMP_MARK);
    fs::create_directories(dir_ + "/lists/sub/deeper");
    fs::create_directories(dir_ + "/elsewhere");
    write("lists/sub/mylist" + mark + "Qw12Er", "left by a kill");
    write("lists/sub/deeper/x" + mark + "000000", "left by a kill");
    write("lists/sub/mylist.tmp-v2copy", "the user's");
    write("elsewhere/y" + mark + "000000", "not below the folder");
    fs::create_directory_symlink(dir_ + "/elsewhere", dir_ + "/lists/link");
    EXPECT_EQ(remove_stale_temporaries_below({dir_ + "/lists"}), 2);
    EXPECT_FALSE(fs::exists(dir_ + "/lists/sub/mylist" + mark + "Qw12Er"));
    EXPECT_FALSE(fs::exists(dir_ + "/lists/sub/deeper/x" + mark + "000000"));
    EXPECT_TRUE(fs::exists(dir_ + "/lists/sub/mylist.tmp-v2copy"));
    EXPECT_TRUE(fs::exists(dir_ + "/elsewhere/y" + mark + "000000"));
}

// A whole-file write through a symbolic link makes its temporary beside the
// link's target, which may lie outside the working folders: the clean-up
// of a working folder cleans the folder of each link's target too, that
// folder alone, once, and only the program's own temporaries there.
TEST_F(LeftoversTest, StaleTemporariesBesideALinkedFileAreRemoved) {
    const std::string mark(TEMP_MARK);
    fs::create_directories(dir_ + "/work/sub");
    fs::create_directories(dir_ + "/outside/deeper");
    write("outside/mylist", "the list");
    write("outside/mylist" + mark + "Qw12Er", "left by a kill during a save through the link");
    write("outside/mylist.tmp-backup", "the user's");
    write("outside/deeper/x" + mark + "000000", "below the target's folder");
    fs::create_symlink(dir_ + "/outside/mylist", dir_ + "/work/mylist");
    fs::create_symlink("../../outside/mylist", dir_ + "/work/sub/again");
    fs::create_symlink(dir_ + "/nowhere/file", dir_ + "/work/dangling");
    EXPECT_EQ(remove_stale_temporaries_below({dir_ + "/work"}), 1);
    EXPECT_FALSE(fs::exists(dir_ + "/outside/mylist" + mark + "Qw12Er"));
    EXPECT_EQ(read_file(dir_ + "/outside/mylist"), "the list");
    EXPECT_TRUE(fs::exists(dir_ + "/outside/mylist.tmp-backup"));
    EXPECT_TRUE(fs::exists(dir_ + "/outside/deeper/x" + mark + "000000"));
}

// A folder whose lock another instance holds (a numbered output being built
// and written there) is not waited for: the clean-up leaves it for a later
// start, which finds it free.
TEST_F(LeftoversTest, ABusyFolderIsLeftForALaterStart) {
    const std::string leftover = dir_ + "/streams/s-1.txt" + std::string(TEMP_MARK) + "Ab12Cd";
    fs::create_directories(dir_ + "/streams");
    write("streams/s-1.txt" + std::string(TEMP_MARK) + "Ab12Cd", "left by a kill");
    const int folder = ::open((dir_ + "/streams").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    const pid_t starting = ::fork();
    if (starting == 0) {
        ::alarm(20);  // a clean-up that waits for the folder ends here
        const int removed = remove_stale_temporaries_below({dir_});
        ::_exit(removed == 0 && fs::exists(leftover) ? 0 : 1);
    }
    ASSERT_GT(starting, 0);
    EXPECT_TRUE(ended_well(starting)) << "the start-up clean-up waits for a busy folder";
    ::close(folder);
    EXPECT_EQ(remove_stale_temporaries_below({dir_}), 1);
    EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(LeftoversTest, TemporaryOfAWriteInProgressIsLeftToIt) {
    // a second instance starting in the same folder while the first saves
    // must not take the first one's temporary from under it
    write("меск-настрой", "old");
    const std::string path = dir_ + "/меск-настрой";
    bool saw_temporary = false;
    EXPECT_TRUE(write_file_whole_by(path, [&](int fd, int* err) {
        EXPECT_EQ(remove_stale_temporaries(dir_), 0);
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(TEMP_MARK) != std::string::npos) saw_temporary = true;
        return write_whole_or_nothing(fd, "new", 0, err);
    }));
    EXPECT_TRUE(saw_temporary);
    EXPECT_EQ(read_file(path), "new");
}

// A second instance starting while the first saves a file clears the folder
// of temporaries left by kills, over and over: every save of the first
// still goes in whole.
TEST_F(LeftoversTest, SavesGoInWhileAnotherInstanceClearsTheFolder) {
    const std::string path = dir_ + "/меск-настрой";
    write("меск-настрой", "old");
    // the cleaner runs until the test stops it, or until the test is gone
    const pid_t test = ::getpid();
    const pid_t cleaner = ::fork();
    if (cleaner == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        while (::getppid() == test) remove_stale_temporaries(dir_);
        ::_exit(0);
    }
    ASSERT_GT(cleaner, 0);
    int failed = 0;
    std::string reason;
    for (int i = 0; i < 2000; ++i) {
        if (write_file_whole(path, "save " + std::to_string(i))) continue;
        ++failed;
        reason = std::strerror(errno);
    }
    ::kill(cleaner, SIGKILL);
    ::waitpid(cleaner, nullptr, 0);
    EXPECT_EQ(failed, 0) << reason;
    EXPECT_EQ(read_file(path), "save 1999");
}

}  // namespace
}  // namespace mesk
