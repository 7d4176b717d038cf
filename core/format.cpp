#include "core/format.h"

#include <cstdio>

namespace mesk {

std::string parg_as_decimal(const parg& a) {
    switch (a.kind) {
    case parg::integer:
    case parg::character: return std::to_string(a.i);
    case parg::real: return std::to_string(static_cast<long long>(a.d));
    case parg::text: return a.s;
    }
    return {};
}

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
    case parg::text: return a.s;
    case parg::integer: return std::to_string(a.i);
    case parg::character: return std::string(1, static_cast<char>(a.i));
    case parg::real: return parg_as_real(a);
    }
    return {};
}

}  // namespace mesk
