/*
 * Starts a built program as a child process in a given folder, wired to pipes, and drives it with
 * a script until its output closes or a deadline passes; small helpers for configuration texts,
 * files and logs follow. start_program links the binary into the folder, forks, and in the child
 * redirects the standard streams, sets limits and environment and runs the link. run_program
 * writes the script through a nonblocking pipe while a poll loop reads output, closes input once
 * all is sent, then reaps the child for its status and peak memory. conf_value and replace_value
 * find a "key: value" line by the same rule.
 */
#include "tests/e2e/harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace mesk_test {

started_program start_program(const std::string& program, const std::string& folder, bool pacing,
                              const run_options& options) {
    started_program p;
    const std::string target = std::string(MESK_BIN_DIR) + "/" + program;
    const std::string link = folder + "/" + program;
    std::error_code ec;
    // The link is made only when absent, so later starts in the same folder reuse it; a failure
    // here is ignored and shows up as the exec failing with status 127.
    if (!std::filesystem::exists(link, ec)) std::filesystem::create_symlink(target, link, ec);
    int in_pipe[2], out_pipe[2];
    if (::pipe(in_pipe) != 0) return p;
    if (::pipe(out_pipe) != 0) {
        ::close(in_pipe[0]);
        ::close(in_pipe[1]);
        return p;
    }
    // A failed fork leaves pid at -1, which run_program returns as a result with status -1.
    p.pid = ::fork();
    if (p.pid == 0) {
        if (options.stdin_path.empty()) {
            ::dup2(in_pipe[0], 0);
        } else {
            int in = ::open(options.stdin_path.c_str(), O_RDONLY);
            // 127 is the status the parent sees when the child could not be set up.
            if (in < 0) ::_exit(127);
            ::dup2(in, 0);
        }
        ::dup2(out_pipe[1], 1);
        ::dup2(out_pipe[1], 2);
        ::close(in_pipe[1]);
        ::close(out_pipe[0]);
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        if (options.file_size_limit >= 0) {
            // SIGXFSZ at its default, which ends a process: the program
            // itself must turn a write past the limit into a failed one
            ::signal(SIGXFSZ, SIG_DFL);
            // Soft and hard limits are set alike, so an unprivileged program cannot raise the
            // limit again.
            rlimit limit{static_cast<rlim_t>(options.file_size_limit), static_cast<rlim_t>(options.file_size_limit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // as from a shell: the test's own ignoring of SIGPIPE is not inherited
        ::signal(SIGPIPE, SIG_DFL);
        if (!options.preload.empty()) {
            ::setenv("LD_PRELOAD", options.preload.c_str(), 1);
            // a sanitized program accepts a library loaded before its runtime
            const char* asan = std::getenv("ASAN_OPTIONS");
            ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        }
        // An entry without '=' sets an empty value; MESK_NO_PACING and LANG are set after these,
        // so they win over any entry naming them.
        for (const std::string& variable : options.environment) {
            const size_t equals = variable.find('=');
            ::setenv(variable.substr(0, equals).c_str(),
                     equals == std::string::npos ? "" : variable.substr(equals + 1).c_str(), 1);
        }
        if (pacing)
            ::unsetenv("MESK_NO_PACING");
        else
            ::setenv("MESK_NO_PACING", "1", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::execl(link.c_str(), link.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    ::signal(SIGPIPE, SIG_IGN);
    p.in = in_pipe[1];
    p.out = out_pipe[0];
    return p;
}

run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       int timeout_seconds) {
    run_options options;
    options.timeout_seconds = timeout_seconds;
    return run_program(program, folder, script, options);
}

run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       const run_options& options) {
    const int timeout_seconds = options.timeout_seconds;
    run_result res;
    res.folder = folder;
    const started_program started = start_program(program, folder, false, options);
    if (started.pid < 0) return res;
    const pid_t pid = started.pid;
    const int to_program = started.in, from_program = started.out;
    ::fcntl(to_program, F_SETFL, O_NONBLOCK);

    size_t written = 0;
    bool in_open = true;
    // With no script, or with a file as input, closing at once gives the program end of file
    // straight away.
    if (script.empty() || !options.stdin_path.empty()) {
        ::close(to_program);
        in_open = false;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    char buf[65536];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            res.timed_out = true;
            ::kill(pid, SIGKILL);
            break;
        }
        // A negative descriptor makes poll skip that entry, so after input closes only output is
        // watched.
        pollfd fds[2] = {{from_program, POLLIN, 0}, {in_open ? to_program : -1, POLLOUT, 0}};
        ::poll(fds, 2, static_cast<int>(left.count() > 200 ? 200 : left.count()));
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            ssize_t n = ::read(from_program, buf, sizeof buf);
            // End of file or a read error on output ends the loop.
            if (n <= 0) break;
            res.output.append(buf, static_cast<size_t>(n));
        }
        if (in_open && (fds[1].revents & (POLLOUT | POLLERR))) {
            ssize_t n = ::write(to_program, script.data() + written, script.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            // Any error but EAGAIN, such as EPIPE after the program quit, counts the script as
            // fully sent so input gets closed.
            if (n < 0 && errno != EAGAIN) written = script.size();
            if (written >= script.size()) {
                ::close(to_program);
                in_open = false;
            }
        }
    }
    if (in_open) ::close(to_program);
    ::close(from_program);
    int wstatus = 0;
    rusage usage{};
    ::wait4(pid, &wstatus, 0, &usage);
    res.max_rss_kb = usage.ru_maxrss;
    // A killed or timed-out run keeps status -1.
    if (!res.timed_out && WIFEXITED(wstatus)) res.status = WEXITSTATUS(wstatus);
    return res;
}

std::string conf_value(const std::string& text, const std::string& key) {
    // Only a key that follows a newline matches, so a key on the text's first line is not found.
    size_t at = text.find("\n" + key + ": ");
    if (at == std::string::npos) return "<missing>";
    // Skips the newline, key, colon and space: for key "port" that is 7 characters.
    at += key.size() + 3;
    // With no newline after the value, npos minus at takes the rest of the text.
    return text.substr(at, text.find('\n', at) - at);
}

std::string replace_value(std::string text, const std::string& key, const std::string& value) {
    size_t at = text.find("\n" + key + ": ");
    if (at == std::string::npos) return text;
    at += key.size() + 3;
    return text.replace(at, text.find('\n', at) - at, value);
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::string daily_log(const std::string& logs, const std::string& prefix) {
    for (const auto& e : std::filesystem::directory_iterator(logs)) {
        const std::string name = e.path().filename().string();
        // rfind at position 0 tests whether the name starts with the prefix and "-2"; the first
        // such entry in directory order is read.
        if (name.rfind(prefix + "-2", 0) == 0) return read_file(e.path().string());
    }
    return {};
}

}  // namespace mesk_test
