// Loaded into the program by the signal tests (LD_PRELOAD): a wait for
// standard input that would block first lingers a while, as a busy machine
// may hold a program between its last look at its signal flags and its wait.
// A signal sent the moment a prompt appears then comes in that gap: a
// program that does not wait for its input and its signals together misses
// it and waits for input that never comes.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace {

bool nothing_to_read() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return ::poll(&in, 1, 0) == 0;
}

// A signal cuts the pause short, as it would any pause of the program.
void linger() {
    timespec pause{0, 200'000'000};
    ::nanosleep(&pause, nullptr);
}

template <class F>
F next_definition(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t read(int fd, void* buf, size_t count) {
    static const auto real = next_definition<ssize_t (*)(int, void*, size_t)>("read");
    if (fd == STDIN_FILENO && nothing_to_read()) linger();
    return real(fd, buf, count);
}

extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
    static const auto real = next_definition<int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*)>("ppoll");
    for (nfds_t i = 0; i < count; ++i) {
        if (fds[i].fd == STDIN_FILENO && nothing_to_read()) {
            linger();
            break;
        }
    }
    return real(fds, count, timeout, mask);
}
