// Helpers for the tests of every layer, core/ included: capture what the
// kit shows, feed input, put the configuration record into the defaults of
// core/, give a test a folder of its own, and read back what was written or
// shown. It includes only core/; the tests above core/ include
// tests/support/test_support.h, which adds the defaults of the layers above.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/files.h"
#include "core/locks.h"
#include "core/terminal.h"

namespace mesk {

// A fresh temporary folder, removed with everything in it when the object
// goes (a fixture member lives from before SetUp to after TearDown).
class temp_folder {
public:
    temp_folder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mesk-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = tmpl;
    }
    ~temp_folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The whole content of a file, byte for byte ("" when it cannot be read).
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the file hold exactly the text.
inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The lines of a text, without their newlines (no empty line after a final
// newline), as views into the text: the text must outlive them.
inline std::vector<std::string_view> line_views(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        out.push_back(text.substr(at, eol - at));
        at = eol + 1;
    }
    return out;
}

// The same lines, as copies of their own.
inline std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view l : line_views(text)) out.emplace_back(l);
    return out;
}

// A local date and time, for the fixed clock.
inline std::tm date_time(int year, int month, int day, int hour, int min, int sec) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = min;
    t.tm_sec = sec;
    return t;
}

// Captures terminal output for its lifetime.
class captured_output {
public:
    captured_output() { term_capture(&text_); }
    ~captured_output() { term_capture(nullptr); }
    const std::string& text() const { return text_; }
    std::string take() {
        std::string t = text_;
        text_.clear();
        return t;
    }

private:
    std::string text_;
};

// Feeds standard input from a text for its lifetime.
class fed_input {
public:
    explicit fed_input(std::string text) : text_(std::move(text)) { term_feed_input(&text_); }
    ~fed_input() { term_feed_input(nullptr); }

private:
    std::string text_;
};

// The text with its word wraps undone: a blank, a newline and the blanks of
// the next line's indent become one blank.
inline std::string unwrapped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == '\n') {
            size_t j = i + 2;
            while (j < text.size() && text[j] == ' ') ++j;
            out.push_back(' ');
            i = j - 1;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// The text without its blanks and newlines. A notice compared this way reads
// the same whatever the place of its line breaks: a path is broken inside
// itself where the line is full, and a temporary folder's path is as long as
// TMPDIR makes it.
inline std::string without_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != ' ' && ch != '\n') out.push_back(ch);
    return out;
}

// Whether the shown text holds the piece, blanks and line breaks aside.
inline bool holds_unbroken(std::string_view shown, std::string_view piece) {
    return without_breaks(shown).find(without_breaks(piece)) != std::string::npos;
}

// How many times the piece occurs in the text (overlaps counted).
inline size_t count_of(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// How many times the shown text holds the piece, blanks and line breaks
// aside (a notice of a long path breaks its line anywhere).
inline size_t count_unbroken(std::string_view shown, std::string_view piece) {
    return count_of(without_breaks(shown), without_breaks(piece));
}

// A full disk for its lifetime: files of this process cannot grow past
// bytes (a write past it fails with EFBIG instead of raising SIGXFSZ).
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) {
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~file_size_limit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_handler_);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit old_{};
    sighandler_t old_handler_;
};

// Another process appending count lines (before + number + after) to the
// file, one append each, as another instance of the program would: its id.
// It ends with status 0 when every append went in.
inline pid_t append_lines_elsewhere(const std::string& path, int count, const std::string& before,
                                    const std::string& after = "") {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    for (int i = 0; i < count; ++i)
        if (!append_to_file(path, before + std::to_string(i) + after + "\n")) ::_exit(1);
    ::_exit(0);
}

// Waits for a process of the test: whether it ended with status 0.
inline bool ended_well(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits, at most the limit, for a process of the test: whether it ended
// with status 0 (one still running then is killed, with a failure).
inline bool ended_well_within(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(20)) {
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "process " << pid << " did not end in time";
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        ::usleep(1000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The pipe a child process of a test tells through that it found a lock
// held (observe_lock_found_held takes no state of its own).
inline int lock_found_held_pipe = -1;

// Makes this (child) process tell through the pipe's write end each time it
// finds a lock held by another: it waits for that lock from then on.
inline void tell_when_lock_found_held(int pipe_write_end) {
    lock_found_held_pipe = pipe_write_end;
    observe_lock_found_held([] { (void)!::write(lock_found_held_pipe, "w", 1); });
}

// Waits, at most the limit, for a word through the pipe's read end: false
// when none came (the writer ended first, or never told).
inline bool told_within(int pipe_read_end, std::chrono::seconds limit = std::chrono::seconds(30)) {
    pollfd told{pipe_read_end, POLLIN, 0};
    if (::poll(&told, 1, static_cast<int>(std::chrono::milliseconds(limit).count())) != 1) return false;
    char c;
    return ::read(pipe_read_end, &c, 1) == 1;
}

// An output file written while another instance writes one of its own in
// the same folder: the test, as the other instance, holds the folder's
// claim (its lock) and runs write in a child process, as this instance;
// once the child has found the claim held (it waits for it from then on),
// the test writes its own file (other_file, made now with other_content)
// and lets the claim go: the child chooses its file only then. Whether the
// child waited for the claim and ended showing `written`.
inline bool written_while_another_claims(const std::string& folder, const std::function<void()>& write,
                                         const std::string& other_file, const std::string& other_content,
                                         std::string_view written) {
    const int claim = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (claim < 0 || ::flock(claim, LOCK_EX) != 0) {
        ADD_FAILURE() << "the claim of " << folder << " is not had";
        return false;
    }
    int told[2];
    if (::pipe(told) != 0) {
        ADD_FAILURE() << "no pipe";
        return false;
    }
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(claim);  // the claim stays the test's
        ::close(told[0]);
        tell_when_lock_found_held(told[1]);
        captured_output cap;
        write();
        ::_exit(holds_unbroken(cap.text(), written) ? 0 : 1);
    }
    ::close(told[1]);
    // no word before the child's end: it never waited for the claim
    const bool waited = told_within(told[0]);
    ::close(told[0]);
    EXPECT_TRUE(waited) << "the output was written without waiting for the claim";
    EXPECT_TRUE(append_to_file(other_file, other_content));
    ::close(claim);
    return ended_well(writer) && waited;
}

// What the notices show, with colours removed and every run of white space
// (the printer's line breaks and indents) made one blank.
inline std::string flat(const std::string& shown) {
    std::string out;
    for (char ch : strip_colour_sequences(shown)) {
        bool white = ch == ' ' || ch == '\n';
        if (white && !out.empty() && out.back() == ' ') continue;
        out.push_back(white ? ' ' : ch);
    }
    return out;
}

// Whether the captured output shows the piece, line breaks and colours aside.
inline bool shows(const captured_output& cap, const std::string& piece) {
    return flat(cap.text()).find(flat(piece)) != std::string::npos;
}

// The words of the view-1 word sheets in a shown text, in order.
inline std::vector<std::string> sheet_words(const std::string& shown) {
    std::vector<std::string> out;
    const std::string open = "\033[0;31m'\033[0;32m";
    for (size_t at = shown.find(open); at != std::string::npos; at = shown.find(open, at + 1)) {
        size_t from = at + open.size();
        out.push_back(shown.substr(from, shown.find("\033[0;31m'", from) - from));
    }
    return out;
}

// The record with the defaults of core/ and those the layers above add
// (more_defaults, may be null), in the given language and screen mode.
inline void reset_record(int lang, int mode, void (*more_defaults)(MESK_CONFIG*)) {
    mesk_c0 = MESK_CONFIG{};
    init_mesk_screen_sizing_to_default(&mesk_c0);
    init_mesk_config_to_default(&mesk_c0);
    if (more_defaults) more_defaults(&mesk_c0);
    mesk_c0.menu_lang_flag = lang;
    mesk_c0.screen_mode = mode;
    mesk_c0.mesk_version = "0.99.1";
}

// The record with the defaults of core/ alone: no alphabet, calendar or
// dictionary name, which the layers above give.
inline void reset_core_config(int lang = 0, int mode = 2) { reset_record(lang, mode, nullptr); }

// The fixture of a test that works in a program folder of its own: a fresh
// temporary folder (dir_), removed after the test with all it holds, and the
// record started afresh by `reset` (reset_core_config for the tests of
// core/, reset_config above it).
template <void (*reset)(int lang, int mode)>
class folder_test_of : public ::testing::Test {
protected:
    // The record with the defaults, its program folder this test's folder.
    void reset_config_here(int lang = 0, int mode = 2) {
        reset(lang, mode);
        mesk_c0.exec_path = dir_ + "/";
    }
    // The same, with the dictionaries in a folder "dicts" made here.
    void reset_config_with_dicts_here(int lang = 0, int mode = 2) {
        reset_config_here(lang, mode);
        mesk_c0.folders[FOLDER_DICTS] = "dicts";
        std::filesystem::create_directory(dir_ + "/dicts");
    }

    temp_folder tmp_;
    std::string dir_ = tmp_.path();
};

// The folder fixture of the tests of core/.
using core_folder_test = folder_test_of<reset_core_config>;

// The fixture of the tests of core/'s files, locks and clean-up: the folder
// is the program folder, the record in English and the classic width, and
// write() puts a file below the folder.
class core_files_test : public core_folder_test {
protected:
    void SetUp() override { reset_config_here(1, 2); }
    void write(const std::string& rel, const std::string& content) { write_file(dir_ + "/" + rel, content); }
};

// The kinds of entry that may stand at a name, each made at a path by make
// (a link to a file makes that file beside it, under another name).
struct entry_kind {
    const char* name;
    void (*make)(const std::string& path);
};
// A socket bound at the path: bound from its folder, so that a long folder
// (a long TMPDIR) does not pass the length a socket's address may have.
inline void make_socket_at(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string name = path.substr(path.rfind('/') + 1);
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool fits = name.size() < sizeof address.sun_path;
    if (fits) name.copy(address.sun_path, name.size());
    const bool bound = here >= 0 && s >= 0 && fits && ::chdir(folder.c_str()) == 0 &&
                       ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (here >= 0 && ::fchdir(here) != 0) ADD_FAILURE() << "the test's folder is not had back";
    if (s >= 0) ::close(s);
    if (here >= 0) ::close(here);
    EXPECT_TRUE(bound) << path;
}
inline const entry_kind ENTRY_KINDS[] = {
    {"a regular file", [](const std::string& path) { write_file(path, "x"); }},
    {"a link to nowhere", [](const std::string& path) { std::filesystem::create_symlink(path + "-nowhere", path); }},
    {"a link to a file",
     [](const std::string& path) {
         write_file(path + "-target", "x");
         std::filesystem::create_symlink(path + "-target", path);
     }},
    {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"a named pipe", [](const std::string& path) { EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0) << path; }},
    {"a socket", make_socket_at},
};

}  // namespace mesk
