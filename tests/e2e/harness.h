// Runs the real programs in a fresh folder with a script on standard input.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace mesk_test {

// The temporary folder, the file readers and the counter shared with the unit tests.
using mesk::count_of;
using mesk::read_file;
using mesk::temp_folder;
using mesk::write_file;

struct run_result {
    std::string output;  // everything the program printed
    int status = -1;     // exit status, or -1 when it was killed or did not exit
    bool timed_out = false;
    std::string folder;   // the program folder (kept until the fixture is gone)
    long max_rss_kb = 0;  // the program's peak resident memory
};

// What a run may change in the program's surroundings.
struct run_options {
    int timeout_seconds = 60;
    // the largest file the program may write (a full disk), or -1 for none
    long long file_size_limit = -1;
    // a file read as standard input in place of the script
    std::string stdin_path;
    // a shared library loaded into the program before its own (LD_PRELOAD)
    std::string preload;
    // variables set in the program's environment ("NAME=value")
    std::vector<std::string> environment;
};

// A program started on pipes: its process, the end that writes to its
// standard input and the end that reads its standard and error output.
struct started_program {
    pid_t pid = -1;  // -1 when it could not be started
    int in = -1;
    int out = -1;
};

// Links the built program ("mesk" or "mesk-plain") into folder and starts it
// there in the C.UTF-8 locale; pacing stays on only when asked.
// With options, its files are limited in size and its input may be a file.
started_program start_program(const std::string& program, const std::string& folder, bool pacing = false,
                              const run_options& options = {});

// Runs the program in folder as start_program does, pacing off, feeding
// script on standard input.
run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       int timeout_seconds = 60);
run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       const run_options& options);

bool file_exists(const std::string& path);
// The text of the daily log in the logs folder: the one file whose name is
// the prefix followed by "-2" (a year); empty when there is none.
std::string daily_log(const std::string& logs, const std::string& prefix);

// The value of the key line "key: value" of a configuration text, or
// "<missing>"; and the text with that value replaced (unchanged when absent).
std::string conf_value(const std::string& text, const std::string& key);
std::string replace_value(std::string text, const std::string& key, const std::string& value);

}  // namespace mesk_test
