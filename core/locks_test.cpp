// The locks of files and folders: held on the file at the path, taken
// again at once by the process that holds them, and a wait that ends on a
// signal.
#include "core/locks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>

#include "core/files.h"
#include "core/terminal.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class LocksTest : public core_files_test {};

// Whether another open of the file could take its lock now.
bool lock_is_free(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST_F(LocksTest, FileLockHoldsTheFileAtThePathUntilLetGo) {
    const std::string path = dir_ + "/lists";
    write("lists", "one");
    {
        file_lock lock;
        ASSERT_TRUE(lock.lock(path));
        EXPECT_TRUE(lock.held());
        EXPECT_FALSE(lock_is_free(path));
        // the file replaced through a rename: locked again, the new file is held
        ASSERT_TRUE(write_file_whole(path, "two"));
        EXPECT_TRUE(lock_is_free(path));
        ASSERT_TRUE(lock.lock(path));
        EXPECT_FALSE(lock_is_free(path));
    }
    EXPECT_TRUE(lock_is_free(path));
}

TEST_F(LocksTest, FileLockOfNoRegularFileIsNotTakenAndNeverWaits) {
    ASSERT_EQ(::mkfifo((dir_ + "/pipe").c_str(), 0600), 0);
    fs::create_directory(dir_ + "/folder");
    for (const char* name : {"absent", "pipe", "folder"}) {
        file_lock lock;
        EXPECT_FALSE(lock.lock(dir_ + "/" + name)) << name;
        EXPECT_FALSE(lock.held());
    }
}

// A file this process holds locked already is locked again at once, through
// another descriptor, and the inner lock does not let the outer one go.
TEST_F(LocksTest, ALockHeldAlreadyByThisProcessIsHadAtOnce) {
    const std::string path = dir_ + "/dict";
    write("dict", "a\n");
    file_lock outer;
    ASSERT_TRUE(outer.lock(path, lock_for::appending));
    const int other = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    int err = 0;
    EXPECT_TRUE(append_whole_or_nothing(other, "b\n", &err));
    ::close(other);
    EXPECT_TRUE(append_to_file(path, "c\n"));
    EXPECT_EQ(read_file(path), "a\nb\nc\n");
    EXPECT_FALSE(lock_is_free(path));
    std::string text;
    ASSERT_TRUE(read_file_head(outer.fd(), 100, text));
    EXPECT_EQ(text, "a\nb\nc\n");
    outer.release();
    EXPECT_TRUE(lock_is_free(path));
}

// A file this process may not write is locked for a change all the same:
// it is read under a shared lock, through a descriptor open for reading
// alone (a network file system grants no other), and its change is refused
// as read-only when it is written. Root may write any file: the test's
// child then works as an unprivileged user.
TEST_F(LocksTest, AFileThatMayNotBeWrittenIsLockedSharedForAChange) {
    constexpr int OUT_OF_REACH = 77;
    write("lists", "kept\n");
    const std::string path = dir_ + "/lists";
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) ::_exit(OUT_OF_REACH);
        if (::access(path.c_str(), R_OK) != 0) ::_exit(OUT_OF_REACH);
        file_lock lock;
        if (!lock.lock(path, lock_for::change)) ::_exit(1);
        if ((::fcntl(lock.fd(), F_GETFL) & O_ACCMODE) != O_RDONLY) ::_exit(2);
        const int other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (::flock(other, LOCK_EX | LOCK_NB) == 0) ::_exit(3);
        if (::flock(other, LOCK_SH | LOCK_NB) != 0) ::_exit(4);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == OUT_OF_REACH)
        GTEST_SKIP() << "an unprivileged user cannot reach the test's folder " << dir_
                     << " (set TMPDIR to a folder every user may pass through, such as /tmp)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not locked, 2: not through a read-only descriptor, 3: the lock is "
                                         "exclusive, 4: no other reader may share it";
    EXPECT_EQ(read_file(path), "kept\n");
}

// Nothing goes to the terminal while the process holds a lock of a shared
// file or folder: another instance waiting for it never waits on this one's
// terminal. What was written meanwhile goes out, in its order, once the
// last lock is let go, whatever the order the locks are let go in.
TEST_F(LocksTest, NothingIsShownWhileALockIsHeld) {
    write("lists", "one\n");
    const std::string path = dir_ + "/lists";
    for (const bool file_first : {true, false}) {
        SCOPED_TRACE(file_first ? "the file's lock let go first" : "the folder's lock let go first");
        captured_output cap;
        term_write("before ");
        auto file = std::make_unique<file_lock>();
        ASSERT_TRUE(file->lock(path));
        term_write("under the file ");
        auto folder = std::make_unique<folder_lock>(dir_);
        ASSERT_TRUE(folder->held());
        term_write("under both ");
        EXPECT_EQ(cap.text(), "before ");
        if (file_first)
            file.reset();
        else
            folder.reset();
        EXPECT_EQ(cap.text(), "before ");
        term_write("under one ");
        file.reset();
        folder.reset();
        EXPECT_EQ(cap.text(), "before under the file under both under one ");
        term_write("after");
        EXPECT_EQ(cap.text(), "before under the file under both under one after");
    }
    // an append's lock holds the terminal too; a hold of the caller's own
    // is left to the caller
    captured_output cap;
    {
        const output_held_back own;
        term_write("held ");
        EXPECT_TRUE(append_to_file(path, "two\n"));
        term_write("still held ");
        EXPECT_EQ(cap.text(), "");
    }
    EXPECT_EQ(cap.text(), "held still held ");
}

// A fatal exit shows what a lock held back.
TEST_F(LocksTest, AFatalExitUnderALockShowsWhatWasHeldBack) {
    write("lists", "one\n");
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        file_lock lock;
        if (!lock.lock(dir_ + "/lists")) ::_exit(2);
        term_write("said under the lock\n");
        mesk_exit(1);
    }
    ::close(out[1]);
    std::string shown;
    char block[256];
    for (ssize_t n; (n = ::read(out[0], block, sizeof block)) > 0;) shown.append(block, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(shown, "said under the lock\n");
}

// A wait for a lock that another process holds ends when a signal asks the
// program to end (Ctrl+C, SIGTERM, SIGHUP): the lock is not had, with the
// reason EINTR, and nothing is written.
TEST_F(LocksTest, AWaitForALockEndsOnASignal) {
    const std::string path = dir_ + "/lists";
    write("lists", "kept\n");
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        for (const bool append : {false, true}) {
            SCOPED_TRACE(std::to_string(sig) + (append ? " append" : " change"));
            const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t waiter = ::fork();
            if (waiter == 0) {
                ::close(held);
                take_over_signals();
                tell_when_lock_found_held(ready[1]);
                int err = 0;
                if (append) {
                    const bool ended = !append_to_file(path, "x\n", &err) && is_lock_failure(err);
                    ::_exit(ended && system_error_of(err) == EINTR ? 0 : 1);
                }
                file_lock lock;
                const bool ended = !lock.lock(path) && is_lock_failure(lock.error());
                ::_exit(ended && system_error_of(lock.error()) == EINTR ? 0 : 1);
            }
            ASSERT_GT(waiter, 0);
            ::close(ready[1]);
            // no word before the child's end: it never waited for the lock
            EXPECT_TRUE(told_within(ready[0])) << "the child did not wait for the lock";
            ::kill(waiter, sig);
            EXPECT_TRUE(ended_well_within(waiter)) << "the wait for the lock did not end, or it failed";
            ::close(held);
            ::close(ready[0]);
            EXPECT_EQ(read_file(path), "kept\n");
        }
    }
}

}  // namespace
}  // namespace mesk
