// A text field that keeps its width as a limit: it never holds more than
// N - 1 bytes (one byte of the width being the terminating zero of the
// stored record), and never cuts a UTF-8 sign in two.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/signs.h"

namespace mesk {

template <size_t N>
class btext {
    static_assert(N >= 2, "a field holds at least one byte");

public:
    static constexpr size_t capacity = N - 1;

    btext() = default;
    btext(std::string_view s) { assign(s); }
    btext(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }
    btext(const std::string& s) { assign(std::string_view(s)); }

    // Copies the text, cut at a whole sign when it is too long; returns false when cut.
    bool assign(std::string_view s) {
        size_t n = utf8_fit(s, capacity);
        // a source inside this field's own text goes through a copy; any
        // other is copied into the memory the field already holds
        const auto from = reinterpret_cast<std::uintptr_t>(s.data());
        const auto own = reinterpret_cast<std::uintptr_t>(text_.data());
        if (from >= own && from <= own + text_.size())
            text_ = std::string(s.substr(0, n));
        else {
            text_.clear();
            text_.append(s.data(), n);
        }
        return n == s.size();
    }
    btext& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    btext& operator=(const char* s) {
        assign(s ? std::string_view(s) : std::string_view());
        return *this;
    }
    btext& operator=(const std::string& s) {
        assign(std::string_view(s));
        return *this;
    }

    // Appends what fits; returns false when the piece was cut.
    bool append(std::string_view s) {
        size_t room = capacity - text_.size();
        size_t n = utf8_fit(s, room);
        text_.append(s.data(), n);
        return n == s.size();
    }
    btext& operator+=(std::string_view s) {
        append(s);
        return *this;
    }

    void clear() { text_.clear(); }
    const char* c_str() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    operator std::string_view() const { return text_; }

    friend bool operator==(const btext& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const btext& a, const char* b) { return a.text_ == std::string_view(b); }

private:
    std::string text_;
};

}  // namespace mesk
