// Loaded into the program by the tests of two instances and of faults
// (LD_PRELOAD), armed through the environment of the program it is loaded
// into:
// - MESK_SHIM_FLOCK_ERRNO=<n>: every flock fails with that errno, as on a
//   file system without locks (strace -e inject=flock:error=ENOLCK does the
//   same by hand);
// - MESK_SHIM_NFS_LOCKS=1: the locks of regular files follow the rule of a
//   network file system (NFS), which carries a flock out as a lock of the
//   file's bytes: an exclusive lock through a descriptor not open for
//   writing, or a shared one through a descriptor not open for reading, is
//   refused with EBADF (flock(2), "NFS details");
// - MESK_SHIM_BUSY_FLAG=<path>: a lock tried and found held by another
//   (EWOULDBLOCK) adds the path of the file (or folder) locked as a line to
//   that file, so that a test knows the program waits for a lock it holds;
// - MESK_SHIM_PAUSE_NAME=<file name> with MESK_SHIM_PAUSE_FLAG=<path>: the
//   first rename (or link) of a file to that name waits, before it is made,
//   until the test has removed the flag file that the pause makes. The test
//   holds the program there while another instance works in the folder.
//   With MESK_SHIM_PAUSE_CALL=mkdir or rmdir (and ":<n>", the n-th such call
//   on that name, the first by default) that call waits in its place; with
//   MESK_SHIM_PAUSE_CALL=stat (and ":<n>") the n-th look at the status of a
//   file of that name (stat or lstat, links followed or not) does, and with
//   MESK_SHIM_PAUSE_CALL=flock (and ":<n>") the n-th try of a lock (shared
//   or exclusive) of a file of that name;
// - MESK_SHIM_KILL_AT_WRITE=<file name>: the first write to a file whose
//   name begins with that name kills the program (SIGKILL) before anything
//   is written, as a kill in the middle of an output would;
// - MESK_SHIM_NO_NOREPLACE=1: every renameat2 fails with EINVAL, as on a
//   file system without a rename that never replaces (FUSE, some network
//   file systems); strace -e inject=renameat2:error=EINVAL does the same;
// - MESK_SHIM_NO_LINK=1: every link and linkat fails with EPERM, as on a
//   file system without hard links (VirtualBox shared folders, some SMB
//   mounts);
// - MESK_SHIM_FSYNC_EIO=<file name>: every fsync of a file whose name begins
//   with that name fails with EIO, as a failing disk would (a temporary of
//   a whole-file write is named after its file).
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

template <class F>
F next_definition(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

const char* last_part(const char* path) {
    const char* slash = ::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Whether the call (rename, mkdir, rmdir, stat or flock) on the name is the armed one.
bool armed_call(const char* call, const char* target) {
    static int seen = 0;
    const char* name = ::getenv("MESK_SHIM_PAUSE_NAME");
    if (!name || ::strcmp(last_part(target), name) != 0) return false;
    const char* armed = ::getenv("MESK_SHIM_PAUSE_CALL");
    if (!armed) armed = "rename";
    const size_t length = ::strcspn(armed, ":");
    if (::strlen(call) != length || ::strncmp(armed, call, length) != 0) return false;
    const int nth = armed[length] == ':' ? ::atoi(armed + length + 1) : 1;
    return ++seen == nth;
}

// Waits at the armed call until the test lets it go.
void pause_before(const char* call, const char* target) {
    const char* flag = ::getenv("MESK_SHIM_PAUSE_FLAG");
    if (!flag || !armed_call(call, target)) return;
    const int fd = ::open(flag, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
    const timespec step{0, 10'000'000};
    while (::access(flag, F_OK) == 0) ::nanosleep(&step, nullptr);
}

// The path of the file open on fd, in path (of the given size): its length,
// 0 when it cannot be told.
// (by system calls alone, as a write of the sanitizers' runtime may ask it
// before that runtime is ready)
size_t path_of(int fd, char* path, size_t size) {
    char link[64] = "/proc/self/fd/";
    char digits[16];
    int count = 0;
    for (unsigned n = static_cast<unsigned>(fd); count == 0 || n > 0; n /= 10) digits[count++] = '0' + n % 10;
    size_t at = ::strlen(link);
    while (count > 0) link[at++] = digits[--count];
    link[at] = '\0';
    const ssize_t n = ::syscall(SYS_readlinkat, AT_FDCWD, link, path, size - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    return static_cast<size_t>(n);
}

// Kills the program at its first write to the armed file.
void kill_at_write(int fd) {
    const char* name = ::getenv("MESK_SHIM_KILL_AT_WRITE");
    char path[4096];
    if (!name || path_of(fd, path, sizeof path) == 0) return;
    if (::strncmp(last_part(path), name, ::strlen(name)) == 0) ::raise(SIGKILL);
}

// Whether NFS refuses the lock: a regular file locked through a descriptor
// not open for the lock's kind of access.
bool refused_by_nfs(int fd, int operation) {
    if (!::getenv("MESK_SHIM_NFS_LOCKS") || (operation & (LOCK_EX | LOCK_SH)) == 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int access = ::fcntl(fd, F_GETFL) & O_ACCMODE;
    return (operation & LOCK_EX) ? access == O_RDONLY : access == O_WRONLY;
}

// Tells the test that the lock of the file (or folder) open on fd was
// found held: its path, a line of the flag file.
void tell_busy(int locked) {
    const char* flag = ::getenv("MESK_SHIM_BUSY_FLAG");
    char path[4096];
    const size_t n = flag ? path_of(locked, path, sizeof path) : 0;
    if (n == 0) return;
    path[n] = '\n';
    const int fd = ::open(flag, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)!::write(fd, path, n + 1);
    ::close(fd);
}

// Waits before a lock of the file open on fd is tried, when that try is
// the armed one.
void pause_before_lock(int fd) {
    const char* armed = ::getenv("MESK_SHIM_PAUSE_CALL");
    char path[4096];
    if (armed && ::strncmp(armed, "flock", 5) == 0 && path_of(fd, path, sizeof path) > 0) pause_before("flock", path);
}

}  // namespace

extern "C" int flock(int fd, int operation) {
    static const auto real = next_definition<int (*)(int, int)>("flock");
    if (const char* err = ::getenv("MESK_SHIM_FLOCK_ERRNO")) {
        errno = ::atoi(err);
        return -1;
    }
    if ((operation & (LOCK_EX | LOCK_SH)) != 0) pause_before_lock(fd);
    if (refused_by_nfs(fd, operation)) {
        errno = EBADF;
        return -1;
    }
    const int done = real(fd, operation);
    if (done != 0 && errno == EWOULDBLOCK) {
        const int err = errno;
        tell_busy(fd);
        errno = err;
    }
    return done;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = next_definition<int (*)(const char*, const char*)>("rename");
    pause_before("rename", to);
    return real(from, to);
}

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned int flags) {
    static const auto real = next_definition<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    if (::getenv("MESK_SHIM_NO_NOREPLACE")) {
        errno = EINVAL;
        return -1;
    }
    pause_before("rename", to);
    return real(from_dir, from, to_dir, to, flags);
}

extern "C" int link(const char* from, const char* to) {
    static const auto real = next_definition<int (*)(const char*, const char*)>("link");
    if (::getenv("MESK_SHIM_NO_LINK")) {
        errno = EPERM;
        return -1;
    }
    pause_before("rename", to);
    return real(from, to);
}

extern "C" int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
    static const auto real = next_definition<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (::getenv("MESK_SHIM_NO_LINK")) {
        errno = EPERM;
        return -1;
    }
    pause_before("rename", to);
    return real(from_dir, from, to_dir, to, flags);
}

extern "C" int fsync(int fd) {
    static const auto real = next_definition<int (*)(int)>("fsync");
    const char* name = ::getenv("MESK_SHIM_FSYNC_EIO");
    char path[4096];
    if (name && path_of(fd, path, sizeof path) > 0 && ::strncmp(last_part(path), name, ::strlen(name)) == 0) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

// mkdir, rmdir, stat, lstat and write go straight to the system: the sanitizers'
// runtime makes its log folder and writes before the libraries the next
// definition would be taken from are ready.
extern "C" int mkdir(const char* path, mode_t mode) {
    pause_before("mkdir", path);
    return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

extern "C" int rmdir(const char* path) {
    pause_before("rmdir", path);
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR));
}

extern "C" int stat(const char* path, struct stat* st) {
    pause_before("stat", path);
    return static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, st, 0));
}

extern "C" int lstat(const char* path, struct stat* st) {
    pause_before("stat", path);
    return static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, st, AT_SYMLINK_NOFOLLOW));
}

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    kill_at_write(fd);
    return ::syscall(SYS_write, fd, bytes, count);
}
