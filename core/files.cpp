#include "core/files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "core/locks.h"
#include "core/notices.h"
#include "core/terminal.h"

namespace mesk {

void clear_out_exec_path(MESK_CONFIG* c) {
    std::string p = c->exec_path.str();
    size_t slash = p.rfind('/');
    c->exec_path = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

void clear_out_exec_name(std::string& name) {
    size_t slash = name.rfind('/');
    name = slash == std::string::npos ? std::string() : name.substr(slash + 1);
}

bool strcat_l(std::string& dst, std::string_view piece, size_t limit) {
    if (dst.size() + piece.size() + 1 <= limit) {
        dst += piece;
        return true;
    }
    fine_notify_no_nl("\033[0;31m\n > can't strcat(): piece overflows target buffer\n\n", nullptr);
    fine_notify_no_nl("\033[0;31m\n   piece '%s'\n\n", nullptr, std::string(piece));
    fine_notify_no_nl("\033[0;31m\n   dest '%s...'\n\n\033[0m", nullptr, dst.substr(0, utf8_fit(dst, 64)));
    return false;
}

std::string create_path(std::initializer_list<std::string_view> pieces) {
    std::string path;
    int k = 0;
    for (std::string_view p : pieces) {
        if (p.empty() && k >= 1) break;
        if (k >= 2 && !strcat_l(path, "/", PATH_LIMIT)) return {};
        if (!strcat_l(path, p, PATH_LIMIT)) return {};
        ++k;
    }
    return path;
}

std::string folder_file_path(std::string_view folder, std::string_view file) {
    return create_path({mesk_c0.exec_path.str(), folder, file});
}

std::string alloc_path() {
    std::string p;
    p.reserve(PATH_LIMIT);
    return p;
}

void dealloc_path(std::string& path) {
    path.clear();
    path.shrink_to_fit();
}

int make_path_X_len_by_N_strs(std::string& dst, size_t max_len, std::initializer_list<std::string_view> pieces) {
    dst.clear();
    for (std::string_view p : pieces) {
        if (dst.size() + p.size() > max_len) {
            fine_notify("\n\n слишком много аргументов для пути размером '%s'\n\n",
                        "\n\n too much arguments for path with length '%s'\n\n", std::to_string(max_len));
            dst.clear();
            return 0;
        }
        dst += p;
    }
    return 1;
}

std::string format_namestring_to_suit_path(std::string_view src, size_t len) {
    static const std::string_view dropped = "!@#$%^&*+=[]{}\\|_:;~`'\",.></?";
    // at most len - 2 bytes of the name are read, and never more than 254,
    // cut between signs: a letter is never left half in a file name
    src = src.substr(0, utf8_fit(src, len >= 2 ? std::min<size_t>(len - 2, 254) : 254));
    std::string out;
    int blanks = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        char c = src[i];
        if (dropped.find(c) != std::string_view::npos) continue;
        if (c == ' ') {
            if (++blanks >= 3) break;
            out.push_back('-');
            continue;
        }
        out.push_back(c);
    }
    return out;
}

bool is_regular_file(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int file_exist(std::initializer_list<std::string_view> pieces) {
    std::string path = create_path(pieces);
    if (!is_regular_file(path)) return 0;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

int file_empty(std::initializer_list<std::string_view> pieces) {
    std::string path = create_path(pieces);
    if (!is_regular_file(path)) return 1;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return 1;
    int c = std::fgetc(f);
    std::fclose(f);
    return (c == EOF || c == 0) ? 1 : 0;
}

int64_t file_size(std::FILE* f) {
    long here = std::ftell(f);
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(f);
    std::fseek(f, here < 0 ? 0 : here, SEEK_SET);
    return size;
}

int open_for_reading(const std::string& path) {
    if (!is_regular_file(path)) return -1;
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int64_t read_from(int fd, int64_t offset, size_t max_bytes, size_t size_hint, std::string& text, int* err) {
    if (err) *err = 0;
    // sized by the file when it can be told, grown by doubling when not
    text.resize(std::min(max_bytes, size_hint > 0 ? size_hint + 1 : size_t{4096}));
    size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (text.size() >= max_bytes) break;
            text.resize(std::min(max_bytes, text.size() * 2));
        }
        const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && err) *err = errno;
        if (n <= 0) break;  // the end, or a failed read: what was read stays
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    return static_cast<int64_t>(got);
}

bool newline_if_unended(int fd, int64_t size, std::string& bytes, int* err) {
    if (size <= 0) return true;
    char last = '\n';
    const ssize_t n = ::pread(fd, &last, 1, static_cast<off_t>(size - 1));
    if (n != 1) {
        *err = n < 0 ? errno : EIO;
        return false;
    }
    if (last != '\n') bytes += '\n';
    return true;
}

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

int64_t load_file_to_buf(const std::string& path, std::string& buf, int64_t limit) {
    buf.clear();
    const int fd = open_for_reading(path);
    if (fd < 0) {
        fine_notify("\033[0;31m> сбой подгрузки файла: нет файла или нет прав на чтение\n'%s'",
                    "\033[0;31m> file uploading error: no file or no rights to read it\n'%s'", path);
        return -1;
    }
    const int64_t got = load_file_to_buf(fd, path, buf, limit);
    ::close(fd);
    return got;
}

int64_t load_file_to_buf(int fd, const std::string& path, std::string& buf, int64_t limit) {
    buf.clear();
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fine_notify("\033[0;31m> сбой подгрузки файла: нет файла или нет прав на чтение\n'%s'",
                    "\033[0;31m> file uploading error: no file or no rights to read it\n'%s'", path);
        return -1;
    }
    const int64_t size = st.st_size;
    if (size < 0 || size > 2'147'483'647LL) {
        fine_notify("\033[0;31m> сбой подгрузки файла: размер файла больше 2 ГБ, зачем..\n'%s'",
                    "\033[0;31m> file uploading error: file size is more than 2 GB, why..\n'%s'", path);
        return 0;
    }
    if (size >= limit) {
        fine_notify("\033[0;31m> сбой подгрузки файла: размер файла больше выделенной памяти\n'%s'",
                    "\033[0;31m> file uploading error: file size is more than allocated memory\n'%s'", path);
        return 0;
    }
    if (size == 0) {
        fine_notify("\033[0;34m> подгрузка файла: файл пуст\n'%s'", "\033[0;34m> uploading error: file is empty\n'%s'",
                    path);
        return 0;
    }
    // the size it had when measured, never more
    return read_from(fd, 0, static_cast<size_t>(size), static_cast<size_t>(size), buf);
}

bool read_file_head(const std::string& path, size_t max_bytes, std::string& text) {
    text.clear();
    const int fd = open_for_reading(path);
    if (fd < 0) return false;
    const bool read = read_file_head(fd, max_bytes, text);
    ::close(fd);
    return read;
}

bool read_file_head(int fd, size_t max_bytes, std::string& text) {
    text.clear();
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return false;
    read_from(fd, 0, max_bytes, st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0, text);
    return true;
}

int file_stat_notify(std::FILE* f, std::string_view path, std::string_view label) {
    if (f) return 1;
    fine_notify2("\033[0;31m> %s: сбой открытия или создания файла: недопустимый путь или нет прав доступа\n'%s'",
                 "\033[0;31m> %s: error creating or opening file: forbidden path or no access rights\n'%s'", label,
                 path);
    return 0;
}

namespace {

void error_details(int err) {
    fine_servcz("\033[0;31m> подробности об ошибке: %s", "\033[0;31m> error details: %s", std::strerror(err));
}

}  // namespace

bool make_dir_in_exec_folder(std::string_view name, MESK_CONFIG* c) {
    std::string path = create_path({c->exec_path.str(), name});
    if (path.empty()) return true;
    int err = 0;
    {
        // under the program folder's lock, which the folder test holds while
        // its test folder of the same name stands: another instance's test
        // folder is never taken for this working folder, nor is this one
        // removed as a test folder
        const folder_lock lock(c->exec_path.str());
        if (wait_ended_by_signal(lock.error())) return false;
        if (::mkdir(path.c_str(), 0777) != 0) err = errno;
    }
    if (err == 0) {
        fine_servcz("\033[0;32m> '%s' .. создана ", "\033[0;32m> '%s' .. created ", name);
        return true;
    }
    if (err == EEXIST) {
        fine_servcz("\033[0;34m> '%s' .. есть ", "\033[0;34m> '%s' .. exists ", name);
    } else if (err == EACCES) {
        fine_servcz("\033[0;31m> ('%s'%s : отказано в доступе на создание ветки -> код исхода(%d) ",
                    "\033[0;31m> ('%s'%s) : write permission denied : errno(%d) ", name, ", 0777", err);
    } else {
        fine_servcz("\033[0;31m> ('%s'%s) : ветка не создана! -> код исхода(%d) ",
                    "\033[0;31m> (\"%s\"%s) : things went wrong.. : errno(%d) ", name, ", 0777", err);
        error_details(err);
    }
    return true;
}

int is_dir_exist_in_path(std::string_view name, MESK_CONFIG* c) {
    std::string path = create_path({c->exec_path.str(), name});
    // decided under the program folder's lock, told once it is let go
    int make_err = 0, remove_err = 0;
    {
        const folder_lock lock(c->exec_path.str());
        if (wait_ended_by_signal(lock.error())) return FOLDER_TEST_CUT_SHORT;
        if (::mkdir(path.c_str(), 0777) != 0)
            make_err = errno;
        else if (::rmdir(path.c_str()) != 0)
            remove_err = errno;
    }
    if (make_err == EEXIST) return 1;
    if (make_err != 0) {
        fine_servcz("\033[0;31m> проверка существования ветки..",
                    "\033[0;31m> is_dir_exist_in_path(): creating testing directory..");
        fine_servcz("\033[0;31m> (\"%s\", 0777) -> код исхода(%d) : не могу создать тестовую ветку.  ",
                    "\033[0;31m> mkdir(\"%s\", 0777) : errno(%d) : can't create testing folder. ", name, make_err);
        error_details(make_err);
        mesk_exit(1);
    }
    // gone already (an instance that takes no lock removed it): the name
    // was free, and no test folder is left
    if (remove_err == 0 || remove_err == ENOENT) return 0;
    fine_servcz("\033[0;31m> (\"%s\", 0777) -> код исхода(%d) : тестовая ветка не может быть удалена.  ",
                "\033[0;31m> rmdir(\"%s\") : errno(%d) : testing folder can't be deleted. ", name, remove_err);
    error_details(remove_err);
    mesk_exit(1);
}

void create_empty_file(std::string_view program_folder, std::string_view folder, std::string_view name) {
    std::string path = create_path({program_folder, folder, name});
    if (is_regular_file(path)) {
        fine_servcz("\033[0;34m> '%s' .. есть ", "\033[0;34m> '%s' .. exists ", name);
        return;
    }
    int err = 0;
    int fd = open_for_appending(path, &err);
    if (fd >= 0) {
        ::close(fd);
        fine_servcz("\033[0;32m> '%s' .. создан ", "\033[0;32m> '%s' .. created ", name);
        return;
    }
    if (err == NOT_REGULAR_FILE) {
        // a folder or a named pipe in its place: reported, and start-up goes on
        fine_servcz("\033[0;31m> '%s' .. не обычный файл, пропущен ",
                    "\033[0;31m> '%s' .. is not a regular file, skipped ", name);
        return;
    }
    fine_servcz("\033[0;31m> файл '%s' невозможно создать, код исхода(%d) ",
                "\033[0;31m> file '%s' can't be created, errno(%d) ", name, err);
    fine_servcz("\033[0;31m      | подробности об ошибке: %s", "\033[0;31m      | error details: %s",
                std::strerror(err));
    fine_servcz("\033[0;31m> работа прервана ", "\033[0;31m> work stopped ");
    mesk_exit(1);
}

int rename_dir_or_file(std::string_view kind, std::string_view new_name, std::string_view old_name,
                       std::string_view folder, MESK_CONFIG* c) {
    std::string from, to;
    if (kind == "file") {
        from = create_path({c->exec_path.str(), folder, old_name});
        to = create_path({c->exec_path.str(), folder, new_name});
    } else {
        from = create_path({c->exec_path.str(), old_name});
        to = create_path({c->exec_path.str(), new_name});
    }
    if (!from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0) return 1;
    rename_refused_notice(from, to, errno);
    return 0;
}

void rename_refused_notice(const std::string& from, const std::string& to, int err) {
    static std::set<std::tuple<std::string, std::string, int>> told;
    if (!told.emplace(from, to, err).second) return;
    fine_notify2("\033[0;31m> старое имя \"%s\" : новое имя(%s) : переименование отменено. ",
                 "\033[0;31m> old__path \"%s\" : new__path(%s) : can't be renamed. ", from, to);
    fine_notify("\033[0;31mошибка: %s", "\033[0;31mrename error: %s", std::strerror(err));
}

std::string backup_path_of(const std::string& path, std::string_view suffix) {
    if (path.find(".txt") != std::string::npos && path.size() >= 4)
        return path.substr(0, path.size() - 4) + "-(bkup)" + std::string(suffix) + ".txt";
    return path + "-(bkup)" + std::string(suffix);
}

bool bkup_txt_file(std::string_view program_folder, std::string_view folder, std::string_view name,
                   std::string_view suffix) {
    std::string path = create_path({program_folder, folder, name});
    std::string content;
    std::FILE* f = is_regular_file(path) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!f) {
        fine_notify("\033[0;31m> bkup_error: can't open file '%s' to read from it ", nullptr, path);
        mesk_exit(-3);
    }
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) content.append(block, n);
    std::fclose(f);
    std::string backup = backup_path_of(path, suffix);
    if (!write_file_whole(backup, content)) {
        if (errno == EINTR) return false;  // a signal ended the wait for the folder's lock
        fine_notify("\033[0;31m> bkup_error: can't reach path '%s' to write there ", nullptr, backup);
        mesk_exit(-3);
    }
    fine_notify("\033[0;36m  > файл '%s' на случай дублирован", "\033[0;36m  > file '%s' backuped for whatever case",
                name);
    return true;
}

std::string write_target(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    if (!::realpath(path.c_str(), target.data())) return {};
    target.resize(std::strlen(target.c_str()));
    return target;
}

bool path_present(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

name_state look_at_name(const std::string& path, int* err) {
    *err = 0;
    if (path.empty()) {
        *err = EINVAL;
        return name_state::unknown;
    }
    // lstat: a link is looked at itself, never followed
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return name_state::taken;
    if (errno == ENOENT) return name_state::free;
    *err = errno;
    return name_state::unknown;
}

bool is_read_only_file(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool file_name_stays_below(std::string_view name) {
    if (name.empty() || name[0] == '/') return false;
    size_t at = 0;
    while (at <= name.size()) {
        size_t slash = name.find('/', at);
        if (slash == std::string_view::npos) slash = name.size();
        if (name.substr(at, slash - at) == "..") return false;
        at = slash + 1;
    }
    return true;
}

namespace {

// The name of the temporary beside the target, "<target>.mesk-tmp-XXXXXX":
// the target's own name is cut between signs where the whole would pass the
// longest name a file system takes (NAME_MAX), so that a file of a name that
// long is written too.
std::string temporary_template(const std::string& target) {
    constexpr size_t tail = TEMP_MARK.size() + 6;  // the XXXXXX of mkstemp
    const size_t slash = target.rfind('/');
    const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
    std::string_view name = std::string_view(target).substr(name_at);
    if (name.size() + tail > NAME_MAX) name = name.substr(0, utf8_fit(name, NAME_MAX - tail));
    return target.substr(0, name_at) + std::string(name) + std::string(TEMP_MARK) + "XXXXXX";
}

// A new temporary file beside the target (its name in tmp), locked until its
// last descriptor is closed. It is made and locked under the folder's lock,
// which the clean-up of leftovers holds too, so that no clean-up of an
// instance starting meanwhile ever finds it unlocked.
int locked_temporary(const std::string& target, std::string& tmp) {
    const folder_lock guard(folder_of(target));
    // a signal that ends the program ended the wait: nothing is made
    if (wait_ended_by_signal(guard.error())) {
        errno = EINTR;
        return -1;
    }
    tmp = temporary_template(target);
    const int fd = ::mkstemp(tmp.data());
    if (fd >= 0) lock_new_temporary(fd);
    return fd;
}

// The temporary file of one whole-file write, its descriptors closed and
// the file removed when the write ends without having moved it into place
// (a failure, or a filler that throws).
class temporary_file {
public:
    explicit temporary_file(const std::string& target) {
        fd_ = locked_temporary(target, path_);
        made_ = fd_ >= 0;
    }
    ~temporary_file() {
        const int err = errno;  // the reason of the write stays the one told
        if (fd_ >= 0) ::close(fd_);
        if (made_ && !placed_) ::unlink(path_.c_str());
        if (held_ >= 0) ::close(held_);
        errno = err;
    }
    temporary_file(const temporary_file&) = delete;
    temporary_file& operator=(const temporary_file&) = delete;
    bool made() const { return made_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the descriptor written through, the lock kept by a copy until
    // the file is placed or removed; false (errno set) when the close fails.
    bool close_written() {
        held_ = ::dup(fd_);
        const int done = ::close(fd_);
        fd_ = -1;
        return done == 0;
    }
    void placed() { placed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    int held_ = -1;
    bool made_ = false;
    bool placed_ = false;
};

placing_call rename_noreplace_call = nullptr;
placing_call link_call = nullptr;

int rename_noreplace(const char* from, const char* to) {
    if (rename_noreplace_call) return rename_noreplace_call(from, to);
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int hard_link(const char* from, const char* to) { return link_call ? link_call(from, to) : ::link(from, to); }

// The file system has no rename that never replaces (FUSE, some network
// file systems).
bool no_noreplace(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }
// Nor hard links (VirtualBox shared folders, some SMB mounts).
bool no_links(int err) { return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK; }

// A plain rename to a name seen free under the folder's lock: every
// instance on such a file system places its new files so, and chooses the
// names of its new outputs under the same lock (a lock this process holds
// already is had at once), so that none puts a file there in between. 0, or
// the reason it was not placed (a lock_failure when the lock was not had).
int rename_to_free_name(const std::string& tmp, const std::string& target) {
    const folder_lock guard(folder_of(target));
    if (is_lock_failure(guard.error())) return guard.error();
    int err = 0;
    const name_state at_name = look_at_name(target, &err);
    if (at_name == name_state::taken) return EEXIST;
    if (at_name == name_state::unknown) return err;
    return std::rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// Moves the written temporary to the target: by a rename that replaces what
// stands there, or by a placing that never does. 0, or the reason it was
// not moved.
int move_into_place(const std::string& tmp, const std::string& target, file_placing placing) {
    if (placing == file_placing::replacing) return std::rename(tmp.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (rename_noreplace(tmp.c_str(), target.c_str()) == 0) return 0;
    if (!no_noreplace(errno)) return errno;
    if (hard_link(tmp.c_str(), target.c_str()) == 0) {
        ::unlink(tmp.c_str());
        return 0;
    }
    if (!no_links(errno)) return errno;
    return rename_to_free_name(tmp, target);
}

// A write refused before anything was made.
write_outcome not_made(int err) { return {write_stage::not_made, err}; }

// The outcome as a bool with errno (the system's reason of a lock failure).
bool written_else_errno(const write_outcome& outcome) {
    if (outcome.written()) return true;
    errno = system_error_of(outcome.err);
    return false;
}

}  // namespace

write_outcome write_whole_through_temporary(const std::string& path, const file_filler& fill, file_placing placing) {
    if (path.empty()) return not_made(ENOENT);
    if (placing == file_placing::never_replacing && path_present(path)) return not_made(EEXIST);
    const std::string target = write_target(path);
    if (target.empty()) return not_made(ENOENT);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return not_made(EISDIR);
    if (existed && is_read_only_file(target)) return not_made(EACCES);
    temporary_file tmp(target);
    if (!tmp.made()) return not_made(errno);
    int err = 0;
    bool ok = fill(tmp.fd(), &err);
    mode_t mode;
    if (existed) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(tmp.fd(), mode);
    if (ok && ::fsync(tmp.fd()) != 0) {
        err = errno;
        ok = false;
    }
    // the lock goes with the file's last descriptor: a copy is kept open
    // until the rename, so that no clean-up takes the file in between
    if (!tmp.close_written() && ok) {
        err = errno;
        ok = false;
    }
    if (ok) err = move_into_place(tmp.path(), target, placing);
    if (ok && err == 0) {
        tmp.placed();
        return {write_stage::written, 0};
    }
    return {write_stage::not_written, err};
}

void use_placing_calls(placing_call rename_noreplace, placing_call link) {
    rename_noreplace_call = rename_noreplace;
    link_call = link;
}

bool write_file_whole(const std::string& path, std::string_view content) {
    return write_file_whole_by(path,
                               [content](int fd, int* err) { return write_whole_or_nothing(fd, content, 0, err); });
}

bool write_file_whole_by(const std::string& path, const file_filler& fill) {
    return written_else_errno(write_whole_through_temporary(path, fill, file_placing::replacing));
}

bool write_new_file_whole(const std::string& path, std::string_view content) {
    return written_else_errno(write_whole_through_temporary(
        path, [content](int fd, int* err) { return write_whole_or_nothing(fd, content, 0, err); },
        file_placing::never_replacing));
}

int open_for_appending(const std::string& path, int* err, bool* created) {
    if (created) *created = false;
    if (path.empty()) {
        *err = ENOENT;
        return -1;
    }
    // O_NONBLOCK: a named pipe with no reader fails at once instead of waiting
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 && created) *created = true;
        // made in between, or a link to a file yet to be made: as any open
        if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), flags | O_CREAT, 0666);
    }
    if (fd < 0) {
        *err = errno == ENXIO || errno == EISDIR ? NOT_REGULAR_FILE : errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *err = NOT_REGULAR_FILE;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool write_whole_or_nothing(int fd, std::string_view bytes, int64_t old_size, int* err) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *err = n < 0 ? errno : ENOSPC;
            // the part that went in is taken back: no cut entry stays behind
            // (should that fail too, the reason of the write is the one told)
            if (done > 0) take_back_append(fd, old_size, done);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool take_back_append(int fd, int64_t old_size, size_t added) {
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_size != old_size + static_cast<int64_t>(added)) return false;
    return ::ftruncate(fd, static_cast<off_t>(old_size)) == 0;
}

namespace {

// append_whole_or_nothing with its lock already held.
bool append_locked(int fd, std::string_view bytes, int* err, bool own_line) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *err = errno;
        return false;
    }
    std::string after_newline;
    if (own_line) {
        if (!newline_if_unended(fd, st.st_size, after_newline, err)) return false;
        if (!after_newline.empty()) {
            after_newline += bytes;
            bytes = after_newline;
        }
    }
    return write_whole_or_nothing(fd, bytes, static_cast<int64_t>(st.st_size), err);
}

bool empty_file(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_size == 0;
}

}  // namespace

bool append_whole_or_nothing(int fd, std::string_view bytes, int* err, bool own_line) {
    const append_lock lock(fd);
    if (!lock.held()) {
        // without the lock nothing is written: a failed write could not be
        // taken back without cutting what another instance appended
        *err = lock_failure(lock.error());
        return false;
    }
    return append_locked(fd, bytes, err, own_line);
}

namespace {

write_outcome append_to_file_at_path(const std::string& path, std::string_view content, bool only_to_empty) {
    // a file removed or replaced while its lock was awaited (the failed first
    // append of another instance, a file written whole meanwhile) is opened
    // again, so that nothing goes into a file that is no longer at the path
    for (int attempt = 0;; ++attempt) {
        int err = 0;
        bool created = false;
        const int fd = open_for_appending(path, &err, &created);
        if (fd < 0) return not_made(err);
        bool ok = false;
        bool moved = false;
        {
            const append_lock lock(fd);
            if (!lock.held()) {
                err = lock_failure(lock.error());
            } else if (!file_stands_at(fd, path)) {
                moved = true;
            } else if (only_to_empty && !empty_file(fd)) {
                err = EEXIST;
            } else {
                ok = append_locked(fd, content, &err, false);
                // the file this call made goes again while it is still the
                // empty file at the path (another append may have filled it,
                // another instance may have put its own file there)
                if (!ok && created && empty_file(fd) && file_stands_at(fd, path)) ::unlink(path.c_str());
            }
        }
        if (::close(fd) != 0 && ok) {
            err = errno;
            ok = false;
        }
        if (!moved) return ok ? write_outcome{write_stage::written, 0} : write_outcome{write_stage::not_written, err};
        if (attempt + 1 >= REOPENS_MAX) return {write_stage::not_written, ESTALE};
    }
}

// The outcome of an append as a bool, its reason in *err on a failure.
bool appended(const write_outcome& outcome, int* err) {
    if (!outcome.written() && err) *err = outcome.err;
    return outcome.written();
}

}  // namespace

bool append_to_file(const std::string& path, std::string_view content, int* err) {
    return appended(append_to_file_at_path(path, content, false), err);
}

bool append_to_empty_file(const std::string& path, std::string_view content, int* err) {
    return appended(append_to_file_at_path(path, content, true), err);
}

write_outcome append_to_file_staged(const std::string& path, std::string_view content) {
    return append_to_file_at_path(path, content, false);
}

}  // namespace mesk
