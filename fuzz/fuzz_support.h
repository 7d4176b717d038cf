// What every fuzz target shares: the program's record with its defaults, a
// private program folder, terminal output kept in memory, and input fed from
// the fuzzer's bytes. Each target defines LLVMFuzzerTestOneInput; under clang
// libFuzzer drives it, and with the normal compiler replay_main.cpp runs it
// over each file of the target's seed corpus (the tests do so).
#pragma once
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/terminal.h"
#include "symbols/defaults.h"
#include "tests/support/test_support.h"

namespace mesk_fuzz {

// A program folder of the fuzzing run, "mesk-fuzz-<process id>", made once
// and removed at exit. libFuzzer may end a run without the exit handlers,
// so the folders of runs whose process is gone are removed at the start.
inline const std::string& program_folder() {
    static char made[4096];
    static const std::string folder = [] {
        // in memory where the system offers it: the whole-file writes sync
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("mesk-fuzz-", 0) != 0) continue;
            const long pid = std::atol(name.c_str() + 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(e.path(), ec);
        }
        const std::string path = (base / ("mesk-fuzz-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(path, ec);
        if (path.size() >= sizeof made || !std::filesystem::is_directory(path, ec)) std::abort();
        path.copy(made, path.size());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return path + "/";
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
