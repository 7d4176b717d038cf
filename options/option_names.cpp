#include "options/option_names.h"

#include "symbolisation/alphabets.h"

namespace mesk {

const char* value_name(std::span<const VALUE_NAME> table, int value, int lang) {
    for (const VALUE_NAME& v : table)
        if (v.value == value) return v.name.in(lang);
    return nullptr;
}

std::string_view alphabet_dict_name(const MESK_CONFIG* c, int alphabet, int lang) {
    if (alphabet < 1 || alphabet > ALPHABETS_COUNT) return {};
    const ALPHABET* a = c->alphabets[alphabet];
    if (!a) return {};
    return lang == 1 ? a->dict_file_en.str() : a->dict_file_ru.str();
}

}  // namespace mesk
