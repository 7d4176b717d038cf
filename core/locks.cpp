#include "core/locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"

namespace mesk {

namespace {

// The files this process holds locked, by identity, and how many locks of
// the process stand on each: a second lock of a file held already is had
// at once (a flock through another descriptor would wait for the first).
struct held_file {
    uint64_t dev;
    uint64_t ino;
    int count;
};
std::vector<held_file> held_files;

held_file* held_entry(uint64_t dev, uint64_t ino) {
    for (held_file& h : held_files)
        if (h.dev == dev && h.ino == ino) return &h;
    return nullptr;
}

// Whether the locks of this process began the terminal's hold: while the
// process holds any lock of a shared file or folder, nothing it writes to
// the terminal goes out (a paced notice, or a terminal paused by Ctrl+S,
// would keep another instance waiting for the lock); it goes out, paced as
// it was written, once the last lock is let go. A hold already on (a
// caller's own) is left to its holder.
bool terminal_held_by_locks = false;

// A first lock of the process is about to be held.
void first_lock_holds_terminal() {
    if (held_files.empty()) terminal_held_by_locks = term_hold();
}

// The last lock of the process let go: what was held back goes out.
void last_lock_lets_terminal_go() {
    if (!held_files.empty() || !terminal_held_by_locks) return;
    terminal_held_by_locks = false;
    term_hold_release();
}

// Told when a lock is found held by another (observe_lock_found_held).
void (*found_held_observer)() = nullptr;

// Waits for the lock of the descriptor (operation LOCK_EX or LOCK_SH),
// trying it in steps that grow from a tenth of a millisecond to five (a
// blocking flock could not hear a signal that came just before it began): 0
// when it is had, EINTR when a signal that ends the program came, or the
// system's reason why it cannot be had.
int wait_for_lock(int fd, int operation) {
    long step = 100;
    for (bool told = false;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) return 0;
        const int err = errno;
        if (err != EWOULDBLOCK && err != EINTR) return err;
        if (err == EWOULDBLOCK && !told && found_held_observer) {
            found_held_observer();
            told = true;
        }
        if (signal_ends_wait(step)) return EINTR;
        step = std::min(step * 2, 5'000L);
    }
}

// Takes the lock of the descriptor's file for the process: 0 when had
// (hold tells whether the process held it already), else why not. An
// exclusive lock goes through a descriptor open for writing, a shared one
// through one open for reading: a network file system (NFS) carries a lock
// out as a lock of the file's bytes and refuses any other.
int take_lock(int fd, lock_hold& hold, lock_wait wait = lock_wait::wait, int operation = LOCK_EX) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    hold = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), false};
    if (held_file* h = held_entry(hold.dev, hold.ino)) {
        ++h->count;
        hold.nested = true;
        return 0;
    }
    const int err = wait == lock_wait::wait                 ? wait_for_lock(fd, operation)
                    : ::flock(fd, operation | LOCK_NB) == 0 ? 0
                                                            : errno;
    if (err == 0) {
        first_lock_holds_terminal();
        held_files.push_back({hold.dev, hold.ino, 1});
    }
    return err;
}

// Lets go of a lock taken by take_lock; the outermost one is let go on its
// descriptor (which the caller may then close).
void let_go_lock(int fd, const lock_hold& hold) {
    held_file* h = held_entry(hold.dev, hold.ino);
    if (h && --h->count == 0) held_files.erase(held_files.begin() + (h - held_files.data()));
    if (!hold.nested) ::flock(fd, LOCK_UN);
    last_lock_lets_terminal_go();
}

}  // namespace

void observe_lock_found_held(void (*observer)()) { found_held_observer = observer; }

folder_lock::folder_lock(const std::string& folder, lock_wait wait) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    const int err = take_lock(fd_, hold_, wait);
    held_ = err == 0;
    if (!held_) error_ = lock_failure(err);
}

folder_lock::~folder_lock() {
    if (held_) let_go_lock(fd_, hold_);
    if (fd_ >= 0) ::close(fd_);
}

bool file_stands_at(int fd, const std::string& path) {
    struct stat open_file {
    }, at_path{};
    return ::fstat(fd, &open_file) == 0 && ::stat(path.c_str(), &at_path) == 0 && open_file.st_dev == at_path.st_dev &&
           open_file.st_ino == at_path.st_ino;
}

file_lock::~file_lock() { release(); }

void file_lock::release() {
    if (fd_ < 0) return;
    let_go_lock(fd_, hold_);
    ::close(fd_);
    fd_ = -1;
}

namespace {

// Opens the file at the path to lock it as the use asks, and tells the lock
// to take (operation: LOCK_EX or LOCK_SH). A change is locked exclusive, through a descriptor
// open for reading and writing, unless this process may not open the file
// for writing: such a file is read under a shared lock, and its change is
// refused as read-only when it is written. O_NONBLOCK: a named pipe at the
// path is never waited on.
int open_to_lock(const std::string& path, lock_for use, int& operation) {
    constexpr int flags = O_NONBLOCK | O_CLOEXEC;
    operation = use == lock_for::reading ? LOCK_SH : LOCK_EX;
    if (use == lock_for::reading) return ::open(path.c_str(), O_RDONLY | flags);
    if (use == lock_for::appending) return ::open(path.c_str(), O_RDWR | O_APPEND | flags);
    const int fd = ::open(path.c_str(), O_RDWR | flags);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return fd;
    operation = LOCK_SH;
    return ::open(path.c_str(), O_RDONLY | flags);
}

}  // namespace

bool file_lock::lock(const std::string& path, lock_for use) {
    release();
    error_ = 0;
    for (;;) {
        int operation = LOCK_EX;
        const int fd = path.empty() ? -1 : open_to_lock(path, use, operation);
        if (fd < 0) {
            error_ = path.empty() ? ENOENT : errno == ENXIO || errno == EISDIR ? NOT_REGULAR_FILE : errno;
            return false;
        }
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            error_ = NOT_REGULAR_FILE;
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        lock_hold hold;
        if (const int err = take_lock(fd, hold, lock_wait::wait, operation); err != 0) {
            ::close(fd);
            error_ = lock_failure(err);
            return false;
        }
        // the holder before may have replaced the file: the lock must be on the one at the path now
        if (file_stands_at(fd, path)) {
            fd_ = fd;
            hold_ = hold;
            return true;
        }
        let_go_lock(fd, hold);
        ::close(fd);
    }
}

// Lock failures are coded below every errno and NOT_REGULAR_FILE.
constexpr int LOCK_FAILURE_BASE = -1000;

int lock_failure(int err) { return LOCK_FAILURE_BASE - err; }
bool is_lock_failure(int code) { return code <= LOCK_FAILURE_BASE; }
int system_error_of(int code) { return is_lock_failure(code) ? LOCK_FAILURE_BASE - code : code; }
bool wait_ended_by_signal(int code) { return code == lock_failure(EINTR); }

std::string failure_reason(int err) {
    if (err == NOT_REGULAR_FILE) return yaz() == 1 ? "not a regular file" : "не обычный файл";
    if (is_lock_failure(err))
        return std::string(yaz() == 1 ? "the lock of the file could not be taken: " : "замок файла не взят: ") +
               std::strerror(system_error_of(err));
    return std::strerror(err);
}

void failure_reason_notice(int err) {
    fine_notify("\033[0;31m> причина: %s", "\033[0;31m> reason: %s", failure_reason(err));
}

void output_lock_refused_notice(std::string_view label, const std::string& where, int err) {
    fine_notify("\033[0;31m> %s: файл не записан: замок не взят: %s\n'\033[0m%s\033[0;31m'",
                "\033[0;31m> %s: the file is not written: the lock could not be taken: %s\n'\033[0m%s\033[0;31m'",
                label, std::strerror(system_error_of(err)), shown_safely(where));
}

void lock_refused_notice(const std::string& path, int err) {
    fine_notify(
        "\033[0;31m> замок файла не взят: %s; файл не изменён\n'\033[0m%s\033[0;31m'",
        "\033[0;31m> the lock of the file could not be taken: %s; the file is not changed\n'\033[0m%s\033[0;31m'",
        std::strerror(system_error_of(err)), shown_safely(path));
}

void lock_new_temporary(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

bool temporary_left_over(int fd) { return ::flock(fd, LOCK_SH | LOCK_NB) == 0; }

append_lock::append_lock(int fd) : fd_(fd) {
    error_ = fd < 0 ? EBADF : take_lock(fd, hold_);
    held_ = error_ == 0;
}

// (the descriptor is still open: a lock is let go before its descriptor is closed)
append_lock::~append_lock() {
    if (held_) let_go_lock(fd_, hold_);
}

}  // namespace mesk
