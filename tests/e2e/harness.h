// Runs the real programs in a fresh folder with a script on standard input.
#pragma once
#include <string>

namespace mesk_test {

struct run_result {
    std::string output;  // everything the program printed
    int status = -1;     // exit status, or -1 when it was killed or did not exit
    bool timed_out = false;
    std::string folder;  // the program folder (kept until the fixture is gone)
    long max_rss_kb = 0;  // the program's peak resident memory
};

// What a run may change in the program's surroundings.
struct run_options {
    int timeout_seconds = 60;
    // the largest file the program may write (a full disk), or -1 for none
    long long file_size_limit = -1;
    // a file read as standard input in place of the script
    std::string stdin_path;
};

// A fresh temporary folder; removed with everything in it when destroyed.
class temp_folder {
public:
    temp_folder();
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Links the built program ("mesk" or "mesk-plain") into folder and runs it
// there with MESK_NO_PACING=1, feeding script on standard input.
run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       int timeout_seconds = 60);
run_result run_program(const std::string& program, const std::string& folder, const std::string& script,
                       const run_options& options);

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);
// How many times the piece occurs in the text (overlaps counted).
size_t count_of(const std::string& text, const std::string& piece);

// The value of the key line "key: value" of a configuration text, or
// "<missing>"; and the text with that value replaced (unchanged when absent).
std::string conf_value(const std::string& text, const std::string& key);
std::string replace_value(std::string text, const std::string& key, const std::string& value);

}  // namespace mesk_test
