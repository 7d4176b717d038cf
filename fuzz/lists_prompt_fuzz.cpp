// Lines typed at the prompts of the date lists command: a selection of
// lists and entries ("3: 1-5, 7 9"), and an entry typed in the filling loop
// ("21 06 1980 Anna"). The first byte chooses the reader and the language.
// A selection keeps the table's limits; a typed entry is made of digit
// units joined by points, " : " and a name within its limit.
#include "core/text.h"
#include "fuzz/fuzz_support.h"
#include "portraits/lists_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size < 1 || size > LISTS_LINE_LIMIT) return 0;
    mesk_c0.menu_lang_flag = (data[0] >> 1) & 1;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    if (data[0] & 1) {
        std::string entry;
        if (!entry_from_typed_line(line, &entry, &mesk_c0)) return 0;
        const size_t sep = entry.find(" : ");
        check(sep != std::string::npos && sep > 0);
        int units = 1;
        for (size_t i = 0; i < sep; ++i) {
            check(is_n(entry[i]) || entry[i] == '.');
            units += entry[i] == '.';
        }
        check(units <= ENTRY_UNITS_MAX);
        check(entry.size() - sep - 3 <= ENTRY_NAME_MAX);
        return 0;
    }
    LEXEMS selection;
    const bool parsed = parse_all_lexems(selection, line, CARTOTHEQUE{}, &mesk_c0);
    check(parsed || selection.empty());
    check(selection.size() <= static_cast<size_t>(LISTS_MAX));
    for (const LEXEM_ROW& row : selection) {
        check(row.list >= 1 && row.list <= LISTS_MAX);
        check(row.entries.size() <= static_cast<size_t>(LIST_ENTRIES_MAX));
        if (row.ranged)
            for (int k : row.entries) check(k >= 1 && k <= LIST_ENTRIES_MAX);
    }
    return 0;
}
