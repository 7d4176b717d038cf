// The rows of a date-list selection as the tests of the lists write them: a
// list and its entries, none for a whole list.
#pragma once
#include <ostream>
#include <vector>

#include "portraits/date_lists.h"
#include "portraits/list_selection.h"

namespace mesk {

struct row_case {
    int list;
    std::vector<int> entries;  // empty: the whole list
};

inline bool operator==(const row_case& a, const row_case& b) { return a.list == b.list && a.entries == b.entries; }
inline void PrintTo(const row_case& r, std::ostream* os) {
    *os << r.list << ":";
    for (int k : r.entries) *os << " " << k;
}

// The numbers a to b, both included.
inline std::vector<int> from_to(int a, int b) {
    std::vector<int> v;
    for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
}

// The rows of a selection, a whole list written with no entries.
inline std::vector<row_case> rows_of(const LEXEMS& rows) {
    std::vector<row_case> out;
    for (const LEXEM_ROW& r : rows) {
        const bool whole = r.ranged && r.entries == from_to(1, LIST_ENTRIES_MAX);
        out.push_back({r.list, whole ? std::vector<int>{} : r.entries});
    }
    return out;
}
inline std::vector<row_case> rows_of(const LIST_SELECTION& sel) { return rows_of(sel.rows); }

}  // namespace mesk
