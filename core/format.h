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

// The one reader of the printers' directives. A format holds "%d"
// (decimal), "%f" (two decimals), "%c" (one byte) and "%s" (a text), each
// taking the next argument; "%" before any other sign drops the "%" and
// shows that sign ("%%" shows "%"). A directive whose argument is missing
// shows nothing.
struct directive {
    enum kind_t {
        shown,     // text is the argument as the directive shows it
        inserted,  // text is an inserted text ("%s"), for the printer to lay out
        literal,   // text is the sign after the "%"
        missing,   // no argument left: nothing is shown
    } kind;
    size_t bytes;  // bytes of the format it takes
    std::string text;
    int columns;  // columns of a shown argument ("%c" one, else its bytes)
};

// The directive at fmt[i], a "%" with at least one byte after it; next_arg
// is the index of the next argument and moves past the one taken.
directive read_directive(std::string_view fmt, size_t i, const parg_list& args, size_t& next_arg);

// The format with its directives replaced, nothing laid out: inserted texts
// go in as they are.
std::string expand_directives(std::string_view fmt, const parg_list& args);

// How each directive shows its argument, whatever kind was passed.
std::string parg_as_decimal(const parg& a);
std::string parg_as_real(const parg& a);
std::string parg_as_char(const parg& a);
std::string parg_as_text(const parg& a);

}  // namespace mesk
