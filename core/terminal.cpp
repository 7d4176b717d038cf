#include "core/terminal.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "core/bounded_text.h"

namespace mesk {
namespace {

// MESK_NO_PACING=1 turns every pause to zero (scripts, tests, benchmarks).
bool pacing_from_environment() {
    const char* no_pacing = std::getenv("MESK_NO_PACING");
    return !(no_pacing && std::strcmp(no_pacing, "1") == 0);
}

bool plain_mode = false;
bool pacing_on = pacing_from_environment();
std::string* capture_sink = nullptr;
const std::string* input_source = nullptr;
size_t input_pos = 0;

// Colour sequences may arrive split over several writes (the printers write
// sign by sign), so the plain filter keeps its state between calls.
enum class esc_state { text, after_escape, in_sequence };
esc_state filter_state = esc_state::text;

std::string out_buffer;

// Set by the signal handlers: Ctrl+C, and a request to end (SIGTERM, SIGHUP).
volatile std::sig_atomic_t interrupt_signalled = 0;
volatile std::sig_atomic_t end_signalled = 0;
// Once a signal has ended the input, every later read meets its end too.
bool input_ended_by_signal = false;
// Set when standard output was closed by its reader (a pipe whose reader
// has gone): nothing more can be shown, and the program ends in order as at
// the end of its input (the lines typed before are still read).
bool output_closed = false;

// How many of those signals came; and how many had come when the orderly
// exit began (-1 before it).
volatile std::sig_atomic_t signals_heard = 0;
std::sig_atomic_t signals_before_exit = -1;

extern "C" void on_interrupt(int) {
    interrupt_signalled = 1;
    signals_heard = signals_heard + 1;
}
extern "C" void on_end_request(int) {
    end_signalled = 1;
    signals_heard = signals_heard + 1;
}

// The signals whose handlers the reader waits for together with its input.
sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

void install_signal_handlers_now() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a pause or a wait for the input returns at once
    sa.sa_handler = on_interrupt;
    ::sigaction(SIGINT, &sa, nullptr);
    sa.sa_handler = on_end_request;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
    // a closed output pipe is a failed write (EPIPE), not the end of the process
    ::signal(SIGPIPE, SIG_IGN);
    // a write past the file-size limit fails with EFBIG, like one on a full
    // disk, instead of ending the program
    ::signal(SIGXFSZ, SIG_IGN);
}

// Writes bytes straight to standard output (a closed terminal takes nothing).
void write_out(std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size() && !output_closed) {
        ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EPIPE) output_closed = true;
        if (n <= 0) break;  // a closed terminal: nothing more can be shown
        done += static_cast<size_t>(n);
    }
}

constexpr size_t OUT_BUFFER_BYTES = 1 << 16;

void emit(std::string_view bytes) {
    if (capture_sink) {
        capture_sink->append(bytes);
        return;
    }
    // a large piece goes out as it is, after what is buffered, not copied
    if (bytes.size() >= OUT_BUFFER_BYTES) {
        if (!out_buffer.empty()) {
            write_out(out_buffer);
            out_buffer.clear();
        }
        write_out(bytes);
        return;
    }
    out_buffer.append(bytes);
    if (out_buffer.size() >= OUT_BUFFER_BYTES) term_flush();
}

// The output held back, the pauses of its pacing (at their places in it),
// and where output went before the hold.
std::string held;
std::vector<std::pair<size_t, long>> held_pauses;
std::string* sink_before_hold = nullptr;
bool holding = false;

void emit_plain(std::string_view bytes) {
    std::string kept;
    kept.reserve(bytes.size());
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (filter_state) {
            case esc_state::text:
                if (c == 0x1B)
                    filter_state = esc_state::after_escape;
                else
                    kept.push_back(ch);
                break;
            case esc_state::after_escape:
                // a lone escape byte is dropped; the byte after it stays
                if (c == '[')
                    filter_state = esc_state::in_sequence;
                else if (c != 0x1B) {
                    filter_state = esc_state::text;
                    kept.push_back(ch);
                }
                break;
            case esc_state::in_sequence:
                if (c >= 0x40 && c <= 0x7E) filter_state = esc_state::text;
                break;
        }
    }
    if (!kept.empty()) emit(kept);
}

}  // namespace

void terminal_init(bool plain) {
    plain_mode = plain;
    pacing_on = pacing_from_environment();
}

void take_over_signals() { install_signal_handlers_now(); }

bool output_interrupted() {
    if (end_signalled || output_closed) throw end_of_input();
    if (!interrupt_signalled) return false;
    interrupt_signalled = 0;
    return true;
}

bool signal_ends_wait(long microseconds) {
    // the signals are let in only during the sleep: one that comes between
    // the look at the flags and the sleep wakes the sleep
    const sigset_t ours = handled_signals();
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &ours, &before);
    auto signalled = [] {
        if (signals_before_exit >= 0) return signals_heard > signals_before_exit;
        return interrupt_signalled || end_signalled || input_ended_by_signal;
    };
    if (!signalled()) {
        const timespec step{microseconds / 1'000'000, (microseconds % 1'000'000) * 1000};
        ::ppoll(nullptr, 0, &step, &before);
    }
    const bool ends = signalled();
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    if (ends) input_ended_by_signal = true;
    return ends;
}

void waits_of_the_exit_begin() { signals_before_exit = signals_heard; }

bool is_plain() { return plain_mode; }
bool pacing_enabled() { return pacing_on; }

void term_write(std::string_view bytes) {
    if (plain_mode)
        emit_plain(bytes);
    else
        emit(bytes);
}

void term_putc(char c) { term_write(std::string_view(&c, 1)); }

std::string* term_append_target() {
    if (plain_mode) return nullptr;
    return capture_sink ? capture_sink : &out_buffer;
}

void term_appended() {
    if (!capture_sink && out_buffer.size() >= OUT_BUFFER_BYTES) term_flush();
}

bool term_hold() {
    if (holding) return false;
    sink_before_hold = capture_sink;
    capture_sink = &held;
    holding = true;
    return true;
}

void term_hold_release() {
    if (!holding) return;
    capture_sink = sink_before_hold;
    holding = false;
    size_t from = 0;
    for (const auto& [at, microseconds] : held_pauses) {
        if (at > from) emit(std::string_view(held).substr(from, at - from));
        from = at;
        pace(microseconds);
    }
    if (held.size() > from) emit(std::string_view(held).substr(from));
    held.clear();
    held_pauses.clear();
}

void term_hold_drop() {
    if (!holding) return;
    capture_sink = sink_before_hold;
    holding = false;
    held.clear();
    held_pauses.clear();
}

size_t term_held_bytes() { return held.size(); }

void term_flush() {
    if (capture_sink || out_buffer.empty()) return;
    write_out(out_buffer);
    out_buffer.clear();
}

void pace(long microseconds) {
    // a zero pause neither flushes nor sleeps: unpaced output stays buffered;
    // nor is output paced that nobody can see
    if (!pacing_on || microseconds <= 0 || output_closed) return;
    if (holding) {
        held_pauses.emplace_back(held.size(), microseconds);
        return;
    }
    term_flush();
    if (microseconds > 0) ::usleep(static_cast<useconds_t>(microseconds));
}

namespace {

int pushed_back = -1;

// A reader shows its prompt here: a Ctrl+C left over from an output that has
// ended meant that output, not the prompt. (A reader that flushed its prompt
// before would forget a Ctrl+C meant for the prompt.)
void show_prompt() {
    interrupt_signalled = 0;
    term_flush();
}

// True once a signal or a closed output has ended the input.
bool input_ended() {
    if (!input_ended_by_signal && (interrupt_signalled || end_signalled || output_closed)) input_ended_by_signal = true;
    return input_ended_by_signal;
}

// Waits until standard input can be read, or a signal ends the input. The
// handled signals are blocked from the test of their flags until ppoll lets
// them in for its wait: a signal that comes in between wakes the wait
// instead of slipping past it. True when the input can be read.
bool wait_for_input() {
    const sigset_t ours = handled_signals();
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &ours, &before);
    for (;;) {
        if (input_ended()) break;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int ready = ::ppoll(&in, 1, nullptr, &before);
        if (ready > 0 || (ready < 0 && errno != EINTR)) break;  // an error shows in the read
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return !input_ended();
}

// Next input byte, or -1 at the end of the input.
int next_byte() {
    if (pushed_back >= 0) {
        int c = pushed_back;
        pushed_back = -1;
        return c;
    }
    if (input_source) {
        if (input_pos >= input_source->size()) return -1;
        return static_cast<unsigned char>((*input_source)[input_pos++]);
    }
    // read in blocks: every byte of standard input comes through here
    static unsigned char block[65536];
    static size_t have = 0, at = 0;
    for (;;) {
        // SIGTERM and SIGHUP end the input even where a line is already read
        if (end_signalled) input_ended_by_signal = true;
        if (input_ended_by_signal) return -1;
        if (at < have) return block[at++];
        // Ctrl+C at a prompt ends the program in order, as the end of input
        // does; so does a closed output, after the lines already typed
        if (!wait_for_input()) return -1;
        ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n > 0) {
            have = static_cast<size_t>(n);
            at = 0;
            continue;
        }
        if (n == 0 || errno != EINTR) return -1;
    }
}

}  // namespace

std::string read_line(size_t max_bytes) {
    show_prompt();
    std::string line;
    int c = next_byte();
    if (c < 0) throw end_of_input();
    // one byte past the limit tells where the last whole sign ends; the
    // rest is dropped as it comes, so a line without an end costs no memory
    const size_t keep = max_bytes + 1;
    while (c >= 0 && c != '\n') {
        if (line.size() < keep) line.push_back(static_cast<char>(c));
        c = next_byte();
    }
    line.resize(utf8_fit(line, max_bytes));
    return line;
}

int read_char() {
    show_prompt();
    int c = next_byte();
    if (c < 0) throw end_of_input();
    return c;
}

void drop_rest_of_line() {
    int c;
    do {
        c = next_byte();
        if (c < 0) throw end_of_input();
    } while (c != '\n');
}

void mesk_exit(int status) {
    // what a hold kept back (a notice written under a lock) is shown too
    term_hold_release();
    term_flush();
    std::fflush(stdout);
    std::exit(status);
}

int term_getc() {
    show_prompt();
    return next_byte();
}

void term_ungetc(int c) {
    if (c >= 0) pushed_back = c;
}

std::string strip_colour_sequences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\033') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            size_t j = i + 2;
            while (j < text.size() && !(text[j] >= 0x40 && text[j] <= 0x7E)) ++j;
            i = j;  // the final letter is skipped with the sequence
        }
    }
    return out;
}

void term_capture(std::string* sink) {
    if (!sink) term_flush();
    capture_sink = sink;
    filter_state = esc_state::text;
}

void term_feed_input(const std::string* source) {
    input_source = source;
    pushed_back = -1;
    input_pos = 0;
}

}  // namespace mesk
