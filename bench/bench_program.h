// What the benchmarks of the words stream share: the configuration record of
// a program folder with the defaults, and the terminal sent to a file.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/terminal.h"
#include "options/dicts_initializer.h"
#include "symbols/defaults.h"

namespace mesk_bench {

using clock_type = std::chrono::steady_clock;

// Seconds from t0 to now.
inline double since(clock_type::time_point t0) { return std::chrono::duration<double>(clock_type::now() - t0).count(); }

// The middle value of the timings (the upper one of an even count).
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The record with the defaults (Russian, screen mode 2), the program folder
// given, no writing to files, the two-keys words view.
inline void reset_program_config(const std::string& folder) {
    using namespace mesk;
    mesk_c0 = MESK_CONFIG{};
    init_mesk_screen_sizing_to_default(&mesk_c0);
    init_mesk_config_to_default(&mesk_c0);
    init_symbolisation_defaults(&mesk_c0);
    mesk_c0.menu_lang_flag = 0;
    mesk_c0.screen_mode = 2;
    mesk_c0.exec_path = folder + "/";
    mesk_c0.write_to_file = 0;
    mesk_c0.words_output_view_flag = 1;
}

// Sends standard output to a file for its lifetime.
class stdout_to_file {
public:
    explicit stdout_to_file(const std::string& path) {
        std::fflush(stdout);
        saved_ = ::dup(1);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, 1);
        ::close(file);
    }
    ~stdout_to_file() {
        mesk::term_flush();
        ::dup2(saved_, 1);
        ::close(saved_);
    }
    stdout_to_file(const stdout_to_file&) = delete;
    stdout_to_file& operator=(const stdout_to_file&) = delete;

private:
    int saved_ = -1;
};

// Pacing off, the terminal set up and its output collected in sink, the
// record with the defaults (screen mode 2, no log) in a fresh temporary
// program folder named after the benchmark, and the built-in sets of the
// writer's line (such as "вз 1 3 5 7") written and taken into use. Returns
// the folder; the caller removes it.
inline std::filesystem::path program_folder_with_sets(const std::string& name, const char* sets_line,
                                                      std::string& sink) {
    using namespace mesk;
    ::setenv("MESK_NO_PACING", "1", 1);
    terminal_init(false);
    init_mesk_screen_sizing_to_default(&mesk_c0);
    init_mesk_config_to_default(&mesk_c0);
    init_symbolisation_defaults(&mesk_c0);
    mesk_c0.screen_mode = 2;
    mesk_c0.log_flag = 0;
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work / mesk_c0.folders[FOLDER_DICTS].str());
    mesk_c0.exec_path = work.string() + "/";
    term_capture(&sink);
    auto st = dicts_initializer_fresh_settings();
    dicts_initializer_take_line(st, sets_line);
    dicts_initializer_take_line(st, "+");
    sink.clear();
    return work;
}

}  // namespace mesk_bench
