// Lines typed at the prompts of the date lists command: a selection of
// lists and entries ("3: 1-5, 7 9"), read by the selection parser, and an
// entry typed in the filling loop ("21 06 1980 Anna"). The first byte
// chooses the reader and the language. A selection keeps the table's limits,
// has no rows when refused and names what it refused or left out; a typed
// entry is made of digit units joined by points, " : " and a name within its
// limit.
#include "core/text.h"
#include "fuzz/fuzz_support.h"
#include "portraits/list_selection.h"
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
    const LIST_SELECTION sel = parse_list_selection(line);
    const bool refused = sel.refusal != selection_refusal::none;
    check(!refused || (sel.rows.empty() && !sel.rows_cut));
    if (sel.refusal == selection_refusal::list_out_of_bounds)
        check(selection_number(sel.refused_list) > LISTS_MAX);
    else
        check(sel.refused_list.empty());
    for (const std::string& list : sel.dropped_lists) check(selection_number(list) > LISTS_MAX);
    check(sel.rows.size() <= static_cast<size_t>(LISTS_MAX));
    check(!sel.rows_cut || sel.rows.size() == static_cast<size_t>(LISTS_MAX));
    for (const LEXEM_ROW& row : sel.rows) {
        check(row.list >= 1 && row.list <= LISTS_MAX);
        check(row.entries.size() <= static_cast<size_t>(LIST_ENTRIES_MAX));
        if (row.ranged)
            for (int k : row.entries) check(k >= 1 && k <= LIST_ENTRIES_MAX);
    }
    // the prompts read the same rows, telling what the parser found
    LEXEMS told;
    check(parse_all_lexems(told, line) == !refused);
    check(told.size() == sel.rows.size());
    return 0;
}
