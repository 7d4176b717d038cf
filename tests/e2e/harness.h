// Runs the real programs in a fresh folder with a script on standard input.
#pragma once
#include <string>

namespace mesk_test {

struct run_result {
    std::string output;  // everything the program printed
    int status = -1;     // exit status, or -1 when it was killed or did not exit
    bool timed_out = false;
    std::string folder;  // the program folder (kept until the fixture is gone)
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

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
bool file_exists(const std::string& path);
// The text of the daily log in the logs folder: the one file whose name is
// the prefix followed by "-2" (a year); empty when there is none.
std::string daily_log(const std::string& logs, const std::string& prefix);
// How many times the piece occurs in the text (overlaps counted).
size_t count_of(const std::string& text, const std::string& piece);

// The value of the key line "key: value" of a configuration text, or
// "<missing>"; and the text with that value replaced (unchanged when absent).
std::string conf_value(const std::string& text, const std::string& key);
std::string replace_value(std::string text, const std::string& key, const std::string& value);

}  // namespace mesk_test
