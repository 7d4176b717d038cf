// The trines list of the configuration files: the bytes are a list text.
// What is read holds distinct three-digit trines in rising order, and the
// list written from them reads back the same.
#include "core/trines.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    btext<4> slots[TRINES_MAX];
    const int n = load_trines_structure(text, slots);
    check(n >= 0 && n <= TRINES_MAX);
    if (n < TRINES_MAX) check(slots[n].empty());
    std::string list = "'";
    for (int i = 0; i < n; ++i) {
        const std::string t = slots[i].str();
        check(t.size() == 3 && t[0] >= '0' && t[2] <= '9' && t[0] < t[1] && t[1] < t[2]);
        for (int j = 0; j < i; ++j) check(slots[j].str() != t);
        if (i) list += ", ";
        list += t;
    }
    list += "'";
    btext<4> again[TRINES_MAX];
    check(load_trines_structure(list, again) == n);
    for (int i = 0; i < n; ++i) check(again[i].str() == slots[i].str());
    return 0;
}
