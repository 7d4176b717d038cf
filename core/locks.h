// The advisory locks (flock) that instances sharing a program folder take
// on its files and folders, the locks of the temporaries of whole-file
// writes, and the reason codes of a file that could not be locked or
// written. This is the one contract of the program's locks.
//
// What is locked, and for how long:
// - a shared file read to be changed (the lists file, a dictionary the
//   initial writer decides on): file_lock, from the reading to the write;
// - a file appended to (the logs, the dictionaries' words): append_lock on
//   the descriptor appended through, from the measure of its length to the
//   write or its take-back;
// - a folder (folder_lock): the program folder while a folder is tested or
//   made in it; a folder while a temporary is made and locked in it, or
//   while a new file is placed by a plain rename where the file system has
//   no other placing that never replaces; an output folder while a new
//   output's name is chosen and its file written (output_claim);
// - a temporary of a whole-file write: its own lock, from its making to its
//   placing or removal (lock_new_temporary); the clean-up of leftovers tells
//   by it a write in progress from a leftover of a kill
//   (temporary_left_over).
//
// The order, so that no two instances ever wait for each other in a
// circle:
// 1. The program folder's lock is taken inside no other, and nothing is
//    waited for inside it (a folder is made or removed there).
// 2. An output claim is taken inside no other lock; inside it are taken the
//    append lock of a file of its folder (a common output file) and the
//    folder's lock again for a temporary (had at once: this process holds
//    it already).
// 3. A file's lock (file_lock, append_lock) is taken inside no other lock
//    but a claim of its folder; a step that needs several (the commit of a
//    words stream to the dictionaries) takes them in the order of the
//    files' identities, the same in every instance.
// 4. A folder's lock taken to make a temporary, or to place a new file by a
//    plain rename, may be taken inside any of the above (but a file's lock
//    in an output folder, whose claim is taken before it: no temporary is
//    made there under such a lock); inside it nothing is waited for: the
//    temporary is made and its lock taken at once (nothing else can hold a
//    file just made), or the name is looked at and the file renamed, and
//    the folder's lock is let go.
// 5. The clean-up of leftovers waits for no lock: it tries a folder's lock
//    and each temporary's lock once, and leaves what it cannot have.
// A lock this process holds already is had again at once (lock_hold), so a
// step may take a lock its caller holds.
//
// While the process holds any of these locks but a temporary's, nothing it
// writes to the terminal goes out (a paced notice, or a terminal paused by
// Ctrl+S, would keep another instance waiting): it is held back and goes
// out, paced as it was written, once the last lock is let go.
//
// On a network file system (NFS) a file's lock is carried out as a lock of
// its bytes, which the server keeps for every machine: it is taken through
// a descriptor open for writing when exclusive, for reading when shared
// (lock_for). A folder's lock there holds between instances on one machine
// only. What keeps the names of instances on two machines apart is then
// that nothing new is ever put in place over anything: a new output is
// placed without replacing what stands at its name, and a temporary's name
// is made at random (mkstemp) and never taken over.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mesk {

// The reason code of a path that exists but is no regular file.
constexpr int NOT_REGULAR_FILE = -1;
// The reason code of a lock that could not be had, holding the system's
// reason; and whether a code is one, and the system's reason inside it.
int lock_failure(int err);
bool is_lock_failure(int code);
int system_error_of(int code);
// Whether a code says that a signal that ends the program ended the wait
// for the lock (the lock_failure of EINTR): the step it was for goes no
// further.
bool wait_ended_by_signal(int code);
// The reason of a failure, in the interface language for NOT_REGULAR_FILE
// and a lock failure (followed by the system's reason), the system's own
// text otherwise.
std::string failure_reason(int err);
// The notice of a change refused because the lock of its file could not be
// had: the file and the system's reason; the file is as it was.
void lock_refused_notice(const std::string& path, int err);
// The reason line ("> reason: ...") under the notice of a file that was not
// written: failure_reason(err).
void failure_reason_notice(int err);
// The notice of an output (label) not written because a lock could not be
// had (the lock_failure err): the file it would have written, or the folder
// it would have gone to when no file was named yet, and the system's reason.
void output_lock_refused_notice(std::string_view label, const std::string& where, int err);

// Whether the file open on the descriptor is the one that stands at the path
// (not removed, nor replaced by another file, since it was opened).
bool file_stands_at(int fd, const std::string& path);

// Lets a test know when a wait for a lock begins: the observer is called
// each time a lock is tried and found held by another (null: no observer).
void observe_lock_found_held(void (*observer)());

// What a lock of this process stands on: the file (or folder) locked, and
// whether the process held its lock already (the inner lock then neither
// waits for the outer one nor lets it go).
struct lock_hold {
    uint64_t dev = 0, ino = 0;
    bool nested = false;
};
// The locks of the program's files are taken by every instance before it
// reads a shared file to change it, or measures it to append to it. A wait
// for one ends when another instance lets it go, or at once when one of
// the signals that end the program comes (signal_ends_wait; in the orderly
// exit, a signal after the one that asked for it): the lock is then not
// had, with the reason EINTR. A
// lock that cannot be had for another reason (a file system without locks)
// is not had either: the caller refuses its change and says so; no change
// decided on a shared file, and no append, is written without its lock. A
// file this process holds locked already counts as locked (lock_hold).
//
// The lock that every append of the program holds on its file (on the
// descriptor it appends through) from the measure of the file's length to
// the write and, when the write fails, its take-back: another instance
// appending to the same file waits, so a take-back never removes its lines.
class append_lock {
public:
    explicit append_lock(int fd);
    ~append_lock();
    append_lock(const append_lock&) = delete;
    append_lock& operator=(const append_lock&) = delete;
    bool held() const { return held_; }
    // Why the lock is not had: an errno value (EINTR: a signal ended the wait).
    int error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
    lock_hold hold_;
};

// The lock of a file held while it is read, changed and written whole, so
// that another instance changing the same file waits for this one and then
// reads its change. The wait is taken on the file that stands at the path:
// a file replaced by a rename while the lock was awaited is locked again.
// A path that holds no regular file gives no lock (error() NOT_REGULAR_FILE,
// or the errno of the open), as does a lock that cannot be had (error() a
// lock_failure).
// What a file is locked for, and so the descriptor the lock is held
// through. An exclusive lock is taken through a descriptor open for
// writing, a shared one through a descriptor open for reading: a network
// file system (NFS) grants a lock through no other.
// - change: a file read and then written whole (through a temporary): the
//   descriptor is open for reading and writing, the lock exclusive; a file
//   this process may not open for writing is read under a shared lock (its
//   change is then refused as read-only when it is written);
// - appending: a file read and appended to through the descriptor, open
//   for reading and appending; the lock exclusive;
// - reading: a file only read (one made read-only): the descriptor open for
//   reading alone, so that nothing is ever written through it, even by
//   root; the lock shared.
enum class lock_for { change, appending, reading };
class file_lock {
public:
    file_lock() = default;
    ~file_lock();
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;
    // Waits for the lock of the file at the path (a lock held before is let
    // go), as the use asks (lock_for).
    bool lock(const std::string& path, lock_for use = lock_for::change);
    void release();
    bool held() const { return fd_ >= 0; }
    // The descriptor the lock is held through (-1 when none): the file is
    // read through it, never through a descriptor opened and closed anew.
    int fd() const { return fd_; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
    lock_hold hold_;
};

// The lock of a folder (flock on the folder itself), held by the steps that
// must not interleave with another instance's in the same folder: a folder
// test making and removing its test folder (another instance testing the
// same name would take that test folder for a real one, or remove it under
// this one), a temporary file being made and locked against the clean-up of
// leftovers (which would take a temporary made but not yet locked), and the
// choice of a free numbered output file with its writing (another instance
// choosing meanwhile would take the same number). A folder whose lock cannot
// be had gives no lock (held() is false, error() a lock_failure); nor does a
// folder that cannot be opened (error() the errno of the open): the
// clean-up then leaves the folder alone, an output claim and a placing by a
// plain rename are refused, and the other folder steps go on, but for a
// wait that a signal ended (wait_ended_by_signal): that step goes no
// further. With
// lock_wait::try_once a lock another instance holds is not waited for: it
// is not had (a lock_failure of EWOULDBLOCK).
enum class lock_wait { wait, try_once };
class folder_lock {
public:
    explicit folder_lock(const std::string& folder, lock_wait wait = lock_wait::wait);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    bool held() const { return held_; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
    lock_hold hold_;
};

// The claim of a new output file (a numbered words stream, a portrait in a
// file of its own): the lock of the file's folder, held while a free name is
// chosen and the file written, so that another instance choosing a name in
// the same folder meanwhile waits, then finds this one's file and takes the
// next name; neither appends to nor replaces the other's file. A lock that
// cannot be had fails the claim (error() the lock_failure): nothing is to
// be written. A folder that cannot be opened gives a claim without a lock,
// so that the write tells its own reason.
class output_claim {
public:
    explicit output_claim(const std::string& folder) : lock_(folder) {}
    bool failed() const { return is_lock_failure(lock_.error()); }
    int error() const { return lock_.error(); }

private:
    folder_lock lock_;
};

// The lock of a temporary file of a whole-file write, made just now by
// this process (nothing else can hold it): taken exclusive through the
// descriptor it is written through, at once, under the folder's lock, and
// held until its last descriptor is closed (once it is placed or removed).
void lock_new_temporary(int fd);
// Whether a temporary found by the clean-up of leftovers is one (a shared
// lock of it had at once, through a descriptor open for reading, as every
// file system grants): a write in progress holds it exclusive, and a
// temporary whose lock cannot be tried counts as in use.
bool temporary_left_over(int fd);

}  // namespace mesk
