// What every fuzz target shares: the program's record with its defaults, a
// private program folder, terminal output kept in memory, and input fed from
// the fuzzer's bytes. Each target defines LLVMFuzzerTestOneInput; under clang
// libFuzzer drives it, and with the normal compiler replay_main.cpp runs it
// over each file of the target's seed corpus (the tests do so).
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/terminal.h"
#include "symbolisation/defaults.h"
#include "tests/support/test_support.h"

namespace mesk_fuzz {

// A program folder of the fuzzing run, made once, removed at exit (its name
// kept in plain bytes, which outlive every object the exit destroys).
inline const std::string& program_folder() {
    static char made[4096];
    static const std::string folder = [] {
        // in memory where the system offers it: the whole-file writes sync
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "mesk-fuzz-XXXXXX").string();
        if (tmpl.size() >= sizeof made || !::mkdtemp(tmpl.data())) std::abort();
        tmpl.copy(made, tmpl.size());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return tmpl + "/";
    }();
    return folder;
}

// The record as start-up leaves it with the defaults, in the language and
// screen mode given, its folders in the private program folder.
inline void fresh_record(int lang = 0, int mode = 2) {
    using namespace mesk;
    reset_config(lang, mode);
    mesk_c0.exec_path = program_folder();
    mesk_c0.folders[FOLDER_SETUPS] = "меск-настройки";
    for (int i = FOLDER_LOGS; i <= FOLDER_SETUPS; ++i)
        std::filesystem::create_directories(program_folder() + mesk_c0.folders[i].str());
}

// Once per process: no pacing, no colours, output into memory.
inline std::string& shown() {
    static std::string sink;
    static const bool ready = [] {
        ::setenv("MESK_NO_PACING", "1", 1);
        mesk::terminal_init(true);
        mesk::term_capture(&sink);
        return true;
    }();
    (void)ready;
    return sink;
}

// Starts one input: what was shown before is dropped. The first input
// also sets the terminal up and the record to its defaults.
inline void begin() {
    static const bool ready = (shown(), fresh_record(), true);
    (void)ready;
    shown().clear();
}

// A plain check that holds under the fuzzer and the replay alike.
inline void check(bool holds) {
    if (!holds) __builtin_trap();
}

// Writes bytes as a file of the program folder; its path.
std::string put_file(const std::string& rel, std::string_view bytes);

}  // namespace mesk_fuzz
