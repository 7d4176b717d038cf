// The one road between the program and the terminal: every byte shown goes
// through term_write, every pause through pace, every line read through
// read_line. The plain program drops colour sequences here, on the way out.
#pragma once
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace mesk {

// Raised by the readers at the end of standard input; main turns it into the
// normal exit of the program.
struct end_of_input : std::exception {
    const char* what() const noexcept override { return "end of input"; }
};

// Called once by each entry point, before anything is shown.
void terminal_init(bool plain);
// Called by the programs' entry: Ctrl+C, SIGTERM and SIGHUP are taken over
// (below) instead of ending the process at once; SIGPIPE is ignored, so a
// closed standard output ends the program in order (below), and SIGXFSZ is
// ignored, so a write past the file-size limit is a failed write.
void take_over_signals();
// Asked by a long output before each line: true once after a Ctrl+C (the
// output stops and its command's prompt comes back). Throws end_of_input
// when SIGTERM or SIGHUP asked the program to end, or when standard output
// was found closed (a pipe whose reader has gone). At a prompt, any of the
// three signals ends the input, and with it the program, in order; so does
// a closed output, as the end of the input does: after the lines typed.
bool output_interrupted();
// A step of a wait that the program cannot see an end to by itself (a wait
// for a lock another instance holds): sleeps up to the time, or less when
// one of the three signals comes. True when one has come (before or during
// the step): the wait is to end, and the input counts as ended, so that the
// program ends in order at its next prompt, as a signal at a prompt ends it.
bool signal_ends_wait(long microseconds);
// The orderly exit begins: from now on only a signal that comes after this
// ends a wait (the one that asked the program to end does not), so that the
// exit saves the settings and logs its finish under their locks once
// another instance lets them go; a second signal ends such a wait too.
void waits_of_the_exit_begin();
bool is_plain();
bool pacing_enabled();

// Writes bytes to the terminal (buffered; colour sequences dropped when plain).
void term_write(std::string_view bytes);
void term_putc(char c);
// Pushes what is buffered to the terminal.
void term_flush();
// For a writer that builds its bytes in place: the buffer the next write
// would go to (nullptr in the plain program, whose writes are filtered: the
// writer then uses term_write). term_appended() follows the appending.
std::string* term_append_target();
void term_appended();
// Holding back: while a hold is on, what is written to the terminal is kept
// aside instead of going out, and its pacing with it. Released, it goes out
// as if written then, paced as it was written; dropped, it is lost (a caller
// that will write it again). Holds do not nest: term_hold tells whether it
// began one (false while one is on already).
bool term_hold();
void term_hold_release();
void term_hold_drop();
size_t term_held_bytes();
// The output written while it lives is held back and goes out, as written
// and paced, when it ends (a step that must not wait on the terminal, such
// as one that holds a lock another instance may be waiting for). Within a
// hold already on, it leaves that hold to its holder.
class output_held_back {
public:
    output_held_back() : mine_(term_hold()) {}
    ~output_held_back() {
        if (mine_) term_hold_release();
    }
    output_held_back(const output_held_back&) = delete;
    output_held_back& operator=(const output_held_back&) = delete;

private:
    bool mine_;
};
// The pacing of the printers and menus: flushes and sleeps, or does nothing
// at all when pacing is off (MESK_NO_PACING=1).
void pace(long microseconds);

// The readers first show what is buffered (the prompt); a Ctrl+C that came
// before that meant the output before the prompt and is forgotten. They wait
// for the input and the signals together, so a signal that comes at any
// moment at a prompt is heard at once.
//
// Reads one line without its newline; at most max_bytes bytes are kept (cut
// at a whole UTF-8 sign), the rest of the line is dropped. Throws
// end_of_input when the input has ended before any byte of a line.
std::string read_line(size_t max_bytes);
// Reads one character (the Enter of "press ENTER"); throws at end of input.
int read_char();
// Drops the rest of the current input line; throws at end of input.
void drop_rest_of_line();
// One input byte, or -1 at the end of the input (no exception); and one byte
// given back to be read again.
int term_getc();
void term_ungetc(int c);

// Ends the program at once with the status, after showing what is buffered
// or held back (the fatal exits of the program; the orderly exit is main's).
[[noreturn]] void mesk_exit(int status);

// Removes every colour sequence ("\033[" up to its final letter) and every
// lone escape byte.
std::string strip_colour_sequences(std::string_view text);

// Test support: collect terminal output in memory instead of standard output,
// and read input from a text. Passing nullptr restores the terminal.
void term_capture(std::string* sink);
void term_feed_input(const std::string* source);

}  // namespace mesk
