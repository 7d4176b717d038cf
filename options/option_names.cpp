#include "options/option_names.h"

#include "core/config.h"

namespace mesk {

const char* value_name(std::span<const VALUE_NAME> table, int value, int lang) {
    for (const VALUE_NAME& v : table)
        if (v.value == value) return v.name.in(lang);
    return nullptr;
}

std::string_view alphabet_dict_name(int alphabet, int lang) {
    if (alphabet < 1 || alphabet > ALPHABETS_COUNT) return {};
    // The alphabet records carry the dictionary names; until the table of
    // alphabets is filled there is no default dictionary name.
    (void)lang;
    return {};
}

}  // namespace mesk
