// Helpers for the unit tests: capture what the kit shows, feed input, and
// put the configuration record into a known state.
#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "core/config.h"
#include "symbolisation/defaults.h"
#include "core/terminal.h"

namespace mesk {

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

// The text with every run of blanks and line ends made one blank: notices
// wrap anywhere, even inside a long value.
inline std::string squeezed(const std::string& text) {
    std::string out;
    for (char ch : text) {
        const bool white = ch == ' ' || ch == '\n';
        if (white && !out.empty() && out.back() == ' ') continue;
        out.push_back(white ? ' ' : ch);
    }
    return out;
}

// How many times the piece occurs in the text (overlaps counted).
inline size_t count_of(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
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

// The record with the defaults, in the given language and screen mode.
inline void reset_config(int lang = 0, int mode = 2) {
    mesk_c0 = MESK_CONFIG{};
    init_mesk_screen_sizing_to_default(&mesk_c0);
    init_mesk_config_to_default(&mesk_c0);
    init_symbolisation_defaults(&mesk_c0);
    mesk_c0.menu_lang_flag = lang;
    mesk_c0.screen_mode = mode;
    mesk_c0.mesk_version = "0.99.1";
}

}  // namespace mesk
