// Formats and their typed arguments for the program's printers.
//
// A format is always a text of the program itself: fmt_lit can only be made
// from a literal at compile time, so typed text can only ever reach a printer
// as an argument ("%s"), never as a format.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/bounded_text.h"

namespace mesk {

class fmt_lit {
public:
    template <size_t N>
    consteval fmt_lit(const char (&s)[N]) : text_(s, N - 1) {}
    // A text that the program holds in its read-only data (never typed text).
    static fmt_lit program_text(std::string_view s) { return fmt_lit(s, 0); }
    constexpr std::string_view view() const { return text_; }

private:
    constexpr fmt_lit(std::string_view s, int) : text_(s) {}
    std::string_view text_;
};

// One argument of a printer directive.
struct parg {
    enum kind_t { integer, real, character, text } kind;
    long long i = 0;
    double d = 0;
    std::string s;

    parg(char c) : kind(character), i(static_cast<unsigned char>(c)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char>, int> = 0>
    parg(T v) : kind(integer), i(static_cast<long long>(v)) {}
    parg(double v) : kind(real), d(v) {}
    parg(float v) : kind(real), d(v) {}
    parg(const char* v) : kind(text), s(v ? v : "") {}
    parg(std::string_view v) : kind(text), s(v) {}
    parg(const std::string& v) : kind(text), s(v) {}
    template <size_t N>
    parg(const btext<N>& v) : kind(text), s(v.str()) {}
};

using parg_list = std::vector<parg>;

// How each directive shows its argument, whatever kind was passed.
std::string parg_as_decimal(const parg& a);
std::string parg_as_real(const parg& a);
std::string parg_as_char(const parg& a);
std::string parg_as_text(const parg& a);

}  // namespace mesk
