/*
 * Runs a program under test as a child process, with pipes to its input and its output, so a test
 * can feed it lines, wait for text, send it signals and collect its exit status. The constructor
 * starts the program through start_program and keeps its pid and both pipe ends. Every read goes
 * through read_some, which appends to output_, so wait_for, ended_within and wait_exit all add to
 * the same growing output. exited_ records that the child has been reaped, so the child is never
 * killed or waited on twice. The destructor kills and reaps a child that is still running, then
 * closes whichever pipe ends are still open.
 */
#include "tests/e2e/live_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "tests/e2e/harness.h"

namespace mesk_test {

namespace {

using clock_type = std::chrono::steady_clock;

int ms_left(clock_type::time_point deadline) {
    // The time to the deadline is clamped at 0, so a passed deadline reads as "no time left" and
    // poll is never handed a negative timeout, which would make it wait forever.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

live_program::live_program(const std::string& program, const std::string& folder, bool pacing,
                           const run_options& options) {
    const started_program started = start_program(program, folder, pacing, options);
    // A negative pid means the start failed. Throwing here means no object exists, so the
    // destructor never runs with pid_ still at -1.
    if (started.pid < 0) throw std::runtime_error("the program could not be started");
    pid_ = started.pid;
    in_ = started.in;
    out_ = started.out;
}

live_program::~live_program() {
    if (!exited_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
}

void live_program::send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        // A failed or zero-length write, such as one made after the program has closed its input,
        // ends the send without an error, and the rest of the text is dropped.
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

bool live_program::read_some(int timeout_ms) {
    // Once close_output has run there is nothing to read, so the call only sleeps out the timeout;
    // this keeps the callers' polling loops from spinning.
    if (out_ < 0) {
        ::usleep(static_cast<useconds_t>(timeout_ms) * 1000);
        return false;
    }
    pollfd fd{out_, POLLIN, 0};
    if (::poll(&fd, 1, timeout_ms) <= 0) return false;
    char buf[65536];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    output_.append(buf, static_cast<size_t>(n));
    return true;
}

bool live_program::wait_for(const std::string& piece, int timeout_ms) {
    const auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // a piece split between two reads is found once its end has come
        if (output_.find(piece, mark_) != std::string::npos) return true;
        int left = ms_left(deadline);
        if (left == 0) return false;
        // A read that brings nothing while time is still left sends the loop round again. Only a
        // deadline that has passed ends the wait with false.
        if (!read_some(left) && ms_left(deadline) == 0) return false;
    }
}

void live_program::signal(int sig) { ::kill(pid_, sig); }

void live_program::close_output() {
    if (out_ >= 0) ::close(out_);
    out_ = -1;
}

bool live_program::ended_within(int timeout_ms, int* status) {
    if (exited_) return true;
    const auto deadline = clock_type::now() + std::chrono::milliseconds(timeout_ms);
    int wstatus = 0;
    for (;;) {
        read_some(50);  // keeps the pipe drained so the program can finish writing
        // WNOHANG turns this into a check, not a wait: the call returns the pid only once the
        // child has ended.
        if (::waitpid(pid_, &wstatus, WNOHANG) == pid_) break;
        if (ms_left(deadline) == 0) return false;
    }
    // Drains whatever the program wrote before it ended, so output() holds all of it once this
    // returns true.
    while (read_some(0)) {
    }
    exited_ = true;
    *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return true;
}

int live_program::wait_exit(int timeout_ms) {
    int status = -1;
    if (ended_within(timeout_ms, &status)) return status;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    exited_ = true;
    return -1;
}

}  // namespace mesk_test
