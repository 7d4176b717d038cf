// The configuration loader: the bytes are a configuration file. Whatever is
// loaded is saved, and the saved file loads back to the same record (the
// same text when written again).
#include "core/config_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size > 20000) return 0;
    fresh_record(size > 0 ? data[0] % 2 : 0);
    put_file("меск-настройки/меск-настрой", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!load_mesk_config_from_file("меск-настрой", &mesk_c0)) return 0;
    const std::string loaded = mesk_config_text(&mesk_c0);
    // saved under the other name: a file refused once is never written again
    check(save_mesk_active_config_as("меск-устой", &mesk_c0) == 1);
    fresh_record(mesk_c0.menu_lang_flag);
    check(load_mesk_config_from_file("меск-устой", &mesk_c0) == 1);
    check(mesk_config_text(&mesk_c0) == loaded);
    return 0;
}
