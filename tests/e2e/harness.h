// Runs the real programs in a fresh folder with a script on standard input.
#pragma once
#include <string>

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
    std::string folder;  // the program folder (kept until the fixture is gone)
};

// Links the built program ("mesk" or "mesk-plain") into folder and runs it
// there with MESK_NO_PACING=1, feeding script on standard input.
run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       int timeout_seconds = 60);

bool file_exists(const std::string& path);

// The value of the key line "key: value" of a configuration text, or
// "<missing>"; and the text with that value replaced (unchanged when absent).
std::string conf_value(const std::string& text, const std::string& key);
std::string replace_value(std::string text, const std::string& key, const std::string& value);

}  // namespace mesk_test
