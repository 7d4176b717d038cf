// Paths in the program folder, and the tests, reads, creations, renamings
// and backups of its files and folders.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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
// The same through a descriptor the caller holds open (a file it holds
// locked: opening and closing the file anew would let go a lock that the
// system keeps as a record lock). -1 (with its notice) when the descriptor
// is no open regular file.
int64_t load_file_to_buf(int fd, const std::string& path, std::string& buf, int64_t limit);
// Reads at most max_bytes of a file into text, quietly (one byte more than a
// caller's limit tells a file that passes it); false, with text empty, when
// the path is no regular file or cannot be opened.
bool read_file_head(const std::string& path, size_t max_bytes, std::string& text);
// The same from the start of a file open for reading, through its
// descriptor (which stays open).
bool read_file_head(int fd, size_t max_bytes, std::string& text);
// Opens a regular file for reading, without ever waiting on a named pipe:
// a descriptor, or -1 when the path holds no regular file or it cannot be
// opened.
int open_for_reading(const std::string& path);
// Reads from the descriptor at the offset into text until it holds
// max_bytes or the file ends; size_hint (the file's length when known, else
// 0) sizes the first reading. The bytes read: what came before a failed read
// stays, and the failure's reason goes to *err (when given; 0 at the end of
// the file).
int64_t read_from(int fd, int64_t offset, size_t max_bytes, size_t size_hint, std::string& text, int* err = nullptr);
// Appends a newline to bytes when the file open on fd, of the given length,
// holds something and does not end with a newline, so that what is written
// after bytes begins a line of its own. False, with the reason in *err, when
// the file's last byte cannot be read.
bool newline_if_unended(int fd, int64_t size, std::string& bytes, int* err);
// The folder of a path, with its closing "/" ("." for a bare name).
std::string folder_of(const std::string& path);
int file_stat_notify(std::FILE* f, std::string_view path, std::string_view label);

// Makes the working folder of the name in the program folder, telling
// whether it was made or stood there already. Made under the program
// folder's lock, as folder tests are made (is_dir_exist_in_path). False
// when a signal that ends the program ended the wait for that lock: nothing
// is made or told.
bool make_dir_in_exec_folder(std::string_view name, MESK_CONFIG* c);
// What is_dir_exist_in_path gives when a signal that ends the program ended
// its wait for the program folder's lock: nothing was tested.
constexpr int FOLDER_TEST_CUT_SHORT = -1;
// 1 when the program folder holds the name, 0 when it does not, found by
// making a test folder of that name and removing it again (a name that can be
// neither made nor found ends the program), or FOLDER_TEST_CUT_SHORT.
// Instances testing or making folders in one folder at once take turns, so
// none sees or removes another's test folder, nor takes it for a working
// folder. Its notices are shown once the lock is let go.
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
// Copies the file beside itself (backup_path_of); one that cannot be read or
// whose copy cannot be written ends the program. False when a signal that
// ends the program ended the wait for the folder's lock: no copy is made.
bool bkup_txt_file(std::string_view program_folder, std::string_view folder, std::string_view name,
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
// *err, when it could not write it all. A filler that throws leaves nothing
// behind (no temporary, no descriptor) and its exception goes on.
using file_filler = std::function<bool(int fd, int* err)>;
bool write_file_whole_by(const std::string& path, const file_filler& fill);
// A new file, written whole as write_file_whole writes, that never takes
// the place of a file: when anything stands at the path, before the write
// or made meanwhile (by another instance), nothing is written and errno is
// EEXIST.
bool write_new_file_whole(const std::string& path, std::string_view content);

// How a whole-file write puts its file at the path: over what stands there
// (a link written through to its target), or never over anything.
enum class file_placing { replacing, never_replacing };
// Where a write stopped: nothing was made (the path refused as it stood, or
// no temporary could be made beside it), or the file was made and then its
// write, its sync, its close or its placing failed (a full disk, a filler
// that failed, a name taken meanwhile: EEXIST).
enum class write_stage { written, not_made, not_written };
struct write_outcome {
    write_stage stage = write_stage::not_made;
    int err = 0;  // the reason, an errno value (0 when written)
    bool written() const { return stage == write_stage::written; }
};
// The whole-file write behind the three above: the content written by fill
// into a temporary file beside the target, synced, closed and placed as
// asked. A placing that never replaces renames without replacing, or,
// where the file system has no such rename, links the file to its name and
// removes the temporary; where it has no hard links either, the file is
// renamed once it is seen, under the folder's lock, that nothing stands at
// its name. Nothing is left but the file, placed whole, or what stood
// there before.
write_outcome write_whole_through_temporary(const std::string& path, const file_filler& fill, file_placing placing);
// The two calls of the placing that never replaces, for a test that plays a
// file system without them (each gives 0 or -1 with errno, as the system's
// own): the rename that never replaces (renameat2 with RENAME_NOREPLACE) and
// the hard link. A null call is the system's own.
using placing_call = int (*)(const char* from, const char* to);
void use_placing_calls(placing_call rename_noreplace, placing_call link);
// Appends to a file, creating it. The bytes go in whole or not at all
// (append_whole_or_nothing), into the file that stands at the path when
// they are written: a file removed or replaced while its lock was awaited
// is opened again. A path that is no
// regular file (a folder, a named pipe) is never opened for writing, so
// nothing waits for a reader. False when it could not be written, with the
// reason in *err (an errno value, NOT_REGULAR_FILE, or a lock_failure). A
// file this call created is removed again when its write fails (unless
// another instance has appended to it, or put another file in its place,
// meanwhile), so a failed first write leaves no empty file under the real
// name.
bool append_to_file(const std::string& path, std::string_view content, int* err = nullptr);
// The same only while the file is empty (made when absent), decided under
// its lock: a file that holds something (written meanwhile by another
// instance) is left as it is, with the reason EEXIST.
bool append_to_empty_file(const std::string& path, std::string_view content, int* err = nullptr);
// append_to_file, telling where it stopped: not_made when the file could not
// be opened or made (a path that holds no regular file: NOT_REGULAR_FILE),
// not_written when it was open and its lock, the write or the close failed
// (a lock that could not be had: a lock_failure), or it was replaced again
// and again (ESTALE).
write_outcome append_to_file_staged(const std::string& path, std::string_view content);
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
// Appends the bytes at the end of the file open for appending, under its
// append_lock, whole or not at all: a short write (a full disk) is taken
// back to the length the file had. With own_line (a descriptor open for
// reading too) the bytes begin on a line of their own: a newline goes
// before them when the file does not end with one. False, with the reason
// in *err, when they could not be written (a lock_failure when the lock was
// not had: nothing is written then).
bool append_whole_or_nothing(int fd, std::string_view bytes, int* err, bool own_line = false);
// How many times a write opens the file at its path again when it finds,
// under the lock, that another file stands there now (another instance
// wrote it whole, or removed and made it, meanwhile), before it gives up
// (ESTALE): the file is replaced again and again.
constexpr int REOPENS_MAX = 20;

bool is_regular_file(const std::string& path);
// Something (a file, a folder, a link, a pipe) stands at the path.
bool path_present(const std::string& path);
// What is found at a name: nothing (free), an entry of any kind (taken: a
// file, a link whether it leads anywhere or not, a folder, a pipe, a
// socket), or nothing can be told (the reason in *err: a name too long, a
// folder that may not be searched, a part of the path that is no folder).
enum class name_state { free, taken, unknown };
name_state look_at_name(const std::string& path, int* err);
// A file the user may not or did not want written: no write right, or no
// write bit in its mode at all (the test holds for every user).
bool is_read_only_file(const std::string& path);
// A name typed or stored for a file of a working folder: relative, below
// that folder (no absolute path, no ".." part), not empty.
bool file_name_stays_below(std::string_view name);
// The file a whole-file write goes to: the path itself, or the target of a
// symbolic link (so that the link stays a link). Empty when a link leads
// nowhere.
std::string write_target(const std::string& path);
// The mark in the name of the temporary file of a whole-file write:
// "<name>.mesk-tmp-XXXXXX" (the six signs of mkstemp; a name too long for the
// whole to fit a file name is cut between signs). No other file of the
// folders is ever taken for one.
inline constexpr std::string_view TEMP_MARK = ".mesk-tmp-";

}  // namespace mesk
