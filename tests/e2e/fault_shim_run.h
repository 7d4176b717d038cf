// Runs of the program with the fault shim (tests/support/fault_shim.cpp)
// loaded, and the shim's words to the test: the program is held at a call,
// or it found a lock held and waits for it; and a lock the test holds as
// another instance would. Every wait of the test is for the event itself,
// and has a limit.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"

namespace mesk_test {

// The options of a program run with the fault shim and these variables.
inline run_options with_shim(std::vector<std::string> environment) {
    run_options options;
    options.preload = MESK_FAULT_SHIM;
    options.environment = std::move(environment);
    return options;
}

// Output that never comes: waiting for it reads what the program prints for
// a while (so that it never waits for its reader).
inline constexpr const char* SHIM_NOTHING = "\x01";

// A flag file the shim makes (outside the program folder) to tell the test
// that the program got where the test waits for it.
class shim_flag {
public:
    explicit shim_flag(const std::string& name) : path_(flags_.path() + "/" + name) {}
    const std::string& path() const { return path_; }
    bool raised() const { return std::filesystem::exists(path_); }
    // Whether the flag was raised within 30 s (the program's output read meanwhile).
    bool raised_by(live_program& p) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!raised()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            p.wait_for(SHIM_NOTHING, 20);
        }
        return true;
    }
    void lower() const { std::filesystem::remove(path_); }

private:
    temp_folder flags_;
    std::string path_;
};

// The shim's pause at a call on a file or folder of the name (MESK_SHIM_PAUSE_CALL:
// "rename", the default, "mkdir:2", ...): the flag it raises tells the test
// that the program is held there; lowering it lets the program go on.
class shim_pause {
public:
    explicit shim_pause(const std::string& name, const std::string& call = "rename") : flag_("paused") {
        environment_ = {"MESK_SHIM_PAUSE_NAME=" + name, "MESK_SHIM_PAUSE_FLAG=" + flag_.path(),
                        "MESK_SHIM_PAUSE_CALL=" + call};
    }
    const std::vector<std::string>& environment() const { return environment_; }
    run_options options() const { return with_shim(environment_); }
    bool reached() const { return flag_.raised(); }
    bool reached_by(live_program& p) const { return flag_.raised_by(p); }
    void let_go() const { flag_.lower(); }

private:
    shim_flag flag_;
    std::vector<std::string> environment_;
};

// The shim's word that the program tried the lock of a file (or folder)
// and found it held: it waits for that lock from then on.
class lock_found_held {
public:
    lock_found_held() : flag_("busy") {}
    std::string variable() const { return "MESK_SHIM_BUSY_FLAG=" + flag_.path(); }
    run_options options() const { return with_shim({variable()}); }
    // Whether the program waits for the lock of the path: it found it held
    // twice. A wait tries the lock again and again; a single try is no wait
    // (the clean-up at start-up tries each folder's lock once and goes on).
    bool told_of(const std::string& path) const {
        std::error_code ec;
        const std::string locked = std::filesystem::canonical(path, ec).string();
        int tries = 0;
        for (const std::string& line : mesk::lines_of(read_file(flag_.path())))
            if (line == locked && ++tries == 2) return true;
        return false;
    }
    // Whether it did so within 30 s (the program's output read meanwhile).
    bool told_by(live_program& p, const std::string& path) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!told_of(path)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            p.wait_for(SHIM_NOTHING, 20);
        }
        return true;
    }

private:
    shim_flag flag_;
};

// The lock of a file or folder, held by the test as another instance holds
// it, until it is let go or the holder ends.
class held_lock {
public:
    explicit held_lock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << path;
        if (fd_ >= 0) {
            EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
        }
    }
    ~held_lock() { let_go(); }
    held_lock(const held_lock&) = delete;
    held_lock& operator=(const held_lock&) = delete;
    void let_go() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

}  // namespace mesk_test
