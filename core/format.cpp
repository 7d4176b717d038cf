/*
 * Turns a format and its typed arguments into text. expand_directives walks the format byte by
 * byte and hands each "%" that has a byte after it to read_directive. read_directive takes the
 * next argument through the shared next_arg index and renders it with the parg_as_* converter
 * chosen by the directive letter.
 */
#include "core/format.h"

#include <cstdio>

#include "core/signs.h"

namespace mesk {

// A real is truncated toward zero, so 2.7 gives "2" and -2.7 gives "-2"; a character gives its
// byte value, so 'x' gives "120".
std::string parg_as_decimal(const parg& a) {
    switch (a.kind) {
        case parg::integer:
        case parg::character:
            return std::to_string(a.i);
        case parg::real:
            return std::to_string(static_cast<long long>(a.d));
        case parg::text:
            return a.s;
    }
    return {};
}

// A character becomes its byte value with two decimals, so 'x' gives "120.00"; text passes through
// unchanged.
std::string parg_as_real(const parg& a) {
    double v = a.kind == parg::real ? a.d : static_cast<double>(a.i);
    if (a.kind == parg::text) return a.s;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string parg_as_char(const parg& a) {
    if (a.kind == parg::text) return a.s.substr(0, 1);
    if (a.kind == parg::real) return std::string(1, static_cast<char>(static_cast<long long>(a.d)));
    return std::string(1, static_cast<char>(a.i));
}

std::string parg_as_text(const parg& a) {
    switch (a.kind) {
        case parg::text:
            return a.s;
        case parg::integer:
            return std::to_string(a.i);
        case parg::character:
            return std::string(1, static_cast<char>(a.i));
        case parg::real:
            return parg_as_real(a);
    }
    return {};
}

// Any other sign is taken whole, as many bytes as run_at counts, so "%€" takes 4 bytes and uses no
// argument; a missing argument also leaves next_arg where it was.
directive read_directive(std::string_view fmt, size_t i, const parg_list& args, size_t& next_arg) {
    const char d = fmt[i + 1];
    if (d != 'd' && d != 'f' && d != 'c' && d != 's') {
        const size_t n = run_at(fmt, i + 1).bytes;
        return {directive::literal, 1 + n, std::string(fmt.substr(i + 1, n)), 0};
    }
    if (next_arg >= args.size()) return {directive::missing, 2, {}, 0};
    const parg& a = args[next_arg++];
    if (d == 's') return {directive::inserted, 2, parg_as_text(a), 0};
    std::string s = d == 'd' ? parg_as_decimal(a) : d == 'f' ? parg_as_real(a) : parg_as_char(a);
    // A %d of -12 shows "-12", so it has 3 columns; a %s has 0 columns because the printer lays it
    // out.
    const int columns = d == 'c' ? 1 : static_cast<int>(s.size());
    return {directive::shown, 2, std::move(s), columns};
}

std::string expand_directives(std::string_view fmt, const parg_list& args) {
    std::string out;
    size_t next_arg = 0;
    // i moves past the directive in fmt while its text goes into out, so argument text is never
    // scanned for directives; a "%" as the last byte is copied as it is.
    for (size_t i = 0; i < fmt.size();) {
        if (fmt[i] == '%' && i + 1 < fmt.size()) {
            directive d = read_directive(fmt, i, args, next_arg);
            out += d.text;
            i += d.bytes;
        } else {
            out += fmt[i++];
        }
    }
    return out;
}

}  // namespace mesk
