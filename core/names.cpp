/*
 * Looks up a value's name in a VALUE_NAME table in the given language.
 */
#include "core/names.h"

namespace mesk {

const char* value_name(std::span<const VALUE_NAME> table, int value, int lang) {
    for (const VALUE_NAME& v : table)
        if (v.value == value) return v.name.in(lang);
    return nullptr;
}

}  // namespace mesk
