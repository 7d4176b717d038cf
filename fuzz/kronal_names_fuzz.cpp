// The kronal names file: the bytes are the file's text. The names read stay
// within their slots, a failed read names the code whose mark is missing,
// and a whole read draws its map without a NUL byte.
#include "core/text.h"
#include "fuzz/fuzz_support.h"
#include "portraits/kronal_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KRONAL_NAMES names;
    const kronal_parse_result r = parse_kronal_names_text(text, &names);
    check(r.complete ? r.missing_code == 0 : r.missing_code >= 1 && r.missing_code <= KRONAL_CODES);
    // no name brings a control sign to the terminal
    for (const auto& name : names.names)
        check(name.size() <= 383 && name.str().find('\'') == std::string::npos &&
              shown_safely(name.str()) == name.str());
    KRONAL_NAMES again;
    check(parse_kronal_names_text(text, &again).missing_code == r.missing_code);
    if (r.complete) {
        for (int mode = 1; mode <= 3; ++mode) {
            mesk_c0.screen_mode = mode;
            check(do_map(names, nullptr, 0).find('\0') == std::string::npos);
        }
    }
    return 0;
}
