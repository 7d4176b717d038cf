// A real program run step by step: lines sent while it runs, its output
// awaited, signals sent to it (Ctrl+C, SIGTERM, SIGHUP).
#pragma once
#include <sys/types.h>

#include <string>

#include "tests/e2e/harness.h"

namespace mesk_test {

class live_program {
public:
    // Links the program into folder and starts it there; pacing stays on
    // only when asked (the output then comes at the printers' speed).
    live_program(const std::string& program, const std::string& folder, bool pacing = false,
                 const run_options& options = {});
    ~live_program();
    live_program(const live_program&) = delete;
    live_program& operator=(const live_program&) = delete;

    void send(const std::string& text);
    // Reads output until the piece stands in what came after the mark (the
    // end of the output at the last mark_output call); false on time-out.
    bool wait_for(const std::string& piece, int timeout_ms = 20000);
    void mark_output() { mark_ = output_.size(); }
    void signal(int sig);
    // Closes the end the program's output is read from, as a reader that
    // has gone (its next write meets a closed pipe).
    void close_output();
    // Waits for the program to end: its exit status, or -1 when it was
    // killed by a signal or did not end in time (then it is killed).
    int wait_exit(int timeout_ms = 20000);
    // Waits at most timeout_ms for the program to end, never killing it:
    // true with its status (as wait_exit gives it) when it has ended.
    bool ended_within(int timeout_ms, int* status);
    const std::string& output() const { return output_; }

private:
    bool read_some(int timeout_ms);
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string output_;
    size_t mark_ = 0;
    bool exited_ = false;
};

}  // namespace mesk_test
