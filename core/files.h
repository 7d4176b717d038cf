// Paths in the program folder, and the tests, reads, creations, renamings
// and backups of its files and folders.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

constexpr size_t PATH_LIMIT = 2048;

void clear_out_exec_path(MESK_CONFIG* c);
void clear_out_exec_name(std::string& name);

// The first piece, the second directly behind it, then "/" and each further
// piece, up to the first empty piece. A path that would pass PATH_LIMIT is
// refused with the overflow notice and comes back empty.
std::string create_path(std::initializer_list<std::string_view> pieces);
// program folder + folder + "/" + file
std::string folder_file_path(std::string_view folder, std::string_view file);

std::string alloc_path();
void dealloc_path(std::string& path);
int make_path_X_len_by_N_strs(std::string& dst, size_t max_len, std::initializer_list<std::string_view> pieces);
// Appends the piece when it fits in limit bytes with the terminating zero;
// otherwise reports the overflow, leaves dst as it was and returns false.
bool strcat_l(std::string& dst, std::string_view piece, size_t limit);
// A person's name as a piece of a file name: the signs a path should not
// hold dropped, blanks as "-", ended at the third blank; at most len - 2
// bytes of it (and never more than 254) are read, cut between signs.
std::string format_namestring_to_suit_path(std::string_view src, size_t len);

int file_exist(std::initializer_list<std::string_view> pieces);
int file_empty(std::initializer_list<std::string_view> pieces);
int64_t file_size(std::FILE* f);
// Reads a whole file into buf; the bytes read, 0 when refused or empty, -1
// when it cannot be opened (each with its notice).
int64_t load_file_to_buf(const std::string& path, std::string& buf, int64_t limit);
// Reads at most max_bytes of a file into text, quietly (one byte more than a
// caller's limit tells a file that passes it); false, with text empty, when
// the path is no regular file or cannot be opened.
bool read_file_head(const std::string& path, size_t max_bytes, std::string& text);
int file_stat_notify(std::FILE* f, std::string_view path, std::string_view label);

void make_dir_in_exec_folder(std::string_view name, MESK_CONFIG* c);
// 1 when the program folder holds the name, 0 when it does not, found by
// making a test folder of that name and removing it again (a name that can be
// neither made nor found ends the program). Instances testing in one folder
// at once take turns, so none sees or removes another's test folder.
int is_dir_exist_in_path(std::string_view name, MESK_CONFIG* c);
void create_empty_file(std::string_view program_folder, std::string_view folder, std::string_view name);
// kind "file": the file old_name of the folder becomes new_name there; kind
// "dir": the folder old_name of the program folder becomes new_name.
int rename_dir_or_file(std::string_view kind, std::string_view new_name, std::string_view old_name,
                       std::string_view folder, MESK_CONFIG* c);
// The notice of a rename that was not made, with its reason: told once a run
// for the same paths and reason. The names follow the interface language at
// every load of the settings and again at exit, so a rename that cannot be
// made is tried again each time; the user hears of it once.
void rename_refused_notice(const std::string& from, const std::string& to, int err);
void bkup_txt_file(std::string_view program_folder, std::string_view folder, std::string_view name,
                   std::string_view suffix);
std::string backup_path_of(const std::string& path, std::string_view suffix);

// Writes a whole file through a temporary file in the same folder renamed
// into place, so that a failed write never leaves a cut file. A symbolic
// link is written through to its target, an existing file keeps its mode,
// and a file the user made read-only (or that is no regular file) is left
// alone. The temporary is locked from its making to the rename, so that the
// clean-up of an instance starting meanwhile (remove_stale_temporaries)
// leaves it alone. False (and errno set) when it could not be written.
bool write_file_whole(const std::string& path, std::string_view content);
// The same, the content written by fill into the temporary file's
// descriptor (through write_whole_or_nothing): false, with the reason in
// *err, when it could not write it all.
using file_filler = std::function<bool(int fd, int* err)>;
bool write_file_whole_by(const std::string& path, const file_filler& fill);
// Appends to a file, creating it. The bytes go in whole or not at all
// (append_whole_or_nothing). A path that is no
// regular file (a folder, a named pipe) is never opened for writing, so
// nothing waits for a reader. False when it could not be written, with the
// reason in *err (an errno value, or NOT_REGULAR_FILE). A file this call
// created is removed again when its write fails (unless another instance
// has appended to it meanwhile), so a failed first write leaves no empty
// file under the real name.
bool append_to_file(const std::string& path, std::string_view content, int* err = nullptr);
// Opens a file for appending (created when absent) without ever blocking:
// a descriptor, or -1 with the reason in *err. *created (when given) tells
// whether this call made the file.
int open_for_appending(const std::string& path, int* err, bool* created = nullptr);
// Writes all the bytes to the descriptor; on a failure what went in is taken
// back (take_back_append) and the reason is in *err. Appends to files that
// others append to go through append_whole_or_nothing, under the file's lock.
bool write_whole_or_nothing(int fd, std::string_view bytes, int64_t old_size, int* err);
// Cuts the file back to old_size, the length it had before an append of
// `added` bytes: only while the file ends with that append, so bytes another
// writer put after it are never cut. False when it was not cut back.
bool take_back_append(int fd, int64_t old_size, size_t added);
// The lock that every append of the program holds on its file (flock, on
// the descriptor it appends through) from the measure of the file's length
// to the write and, when the write fails, its take-back: another instance
// appending to the same file waits, so a take-back never removes its lines.
// A file system without locks gives no lock and the append goes on.
class append_lock {
public:
    explicit append_lock(int fd);
    ~append_lock();
    append_lock(const append_lock&) = delete;
    append_lock& operator=(const append_lock&) = delete;

private:
    int fd_ = -1;
};
// Appends the bytes at the end of the file open for appending, under its
// append_lock, whole or not at all: a short write (a full disk) is taken
// back to the length the file had. With own_line (a descriptor open for
// reading too) the bytes begin on a line of their own: a newline goes
// before them when the file does not end with one. False, with the reason
// in *err, when they could not be written.
bool append_whole_or_nothing(int fd, std::string_view bytes, int* err, bool own_line = false);
// The reason code of a path that exists but is no regular file.
constexpr int NOT_REGULAR_FILE = -1;
// The reason of a failure, in the interface language for NOT_REGULAR_FILE,
// the system's own text otherwise.
std::string failure_reason(int err);

// An advisory lock (flock) held on a file while it is read, changed and
// written whole, so that another instance changing the same file waits for
// this one and then reads its change. The wait is taken on the file that
// stands at the path: a file replaced by a rename while the lock was awaited
// is locked again. A path that holds no regular file, or a file system
// without locks, gives no lock (held() is false) and the caller goes on.
class file_lock {
public:
    file_lock() = default;
    ~file_lock();
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;
    // Waits for the lock of the file at the path (a lock held before is let go).
    bool lock(const std::string& path);
    bool held() const { return fd_ >= 0; }

private:
    void release();
    int fd_ = -1;
};

bool is_regular_file(const std::string& path);
// Something (a file, a folder, a link, a pipe) stands at the path.
bool path_present(const std::string& path);
// A file the user may not or did not want written: no write right, or no
// write bit in its mode at all (the test holds for every user).
bool is_read_only_file(const std::string& path);
// A name typed or stored for a file of a working folder: relative, below
// that folder (no absolute path, no ".." part), not empty.
bool file_name_stays_below(std::string_view name);
// The temporary files of whole-file writes ("<name>.tmp-XXXXXX") left in
// the folder by a run that was killed during a save are removed; the count
// removed. A temporary that a running write holds locked (another instance
// saving in the same folder) is left to it.
int remove_stale_temporaries(const std::string& folder_path);

}  // namespace mesk
