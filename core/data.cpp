/*
 * Finds data files compiled into the program by scanning the embedded_files table in order until
 * it reaches the entry whose name is null.
 */
#include "core/data.h"

namespace mesk {

std::string_view data_file(std::string_view name) {
    for (const EMBEDDED_FILE* f = embedded_files; f->name; ++f)
        if (name == f->name) return {f->begin, static_cast<size_t>(f->end - f->begin)};
    return {};
}

std::vector<std::string_view> data_files_under(std::string_view prefix) {
    std::vector<std::string_view> names;
    for (const EMBEDDED_FILE* f = embedded_files; f->name; ++f) {
        std::string_view n = f->name;
        // Names come out in table order, and an empty prefix matches every file.
        if (n.substr(0, prefix.size()) == prefix) names.push_back(n);
    }
    return names;
}

}  // namespace mesk
