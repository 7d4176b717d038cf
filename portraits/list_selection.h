// The selection language of the date lists command (77): which lists, and
// which entries of them, a line names. A selection is cut into queries at
// ","; a blank right after a comma is dropped. At most 50 queries. Each
// query is one of:
//   "1 5 9"      whole lists, by their numbers;
//   "1-9"        a range of whole lists (either way round: "9-1");
//   "3: 2 5 1"   entries of the lists before the ":", in the order asked;
//   "3 4: 1-12"  a range of entries of the lists before the ":".
// A number is a run of digits; a run that is only "0" ends the numbers of
// its part, and a list numbered 0 ("00") is no list. A range reads the
// digits on each side of its "-" as one number each, 0 reading as 1, and
// keeps to the lists of a file (1 to 90) or the entries of a list (1 to
// 300). A query of whole lists that names a list past 90 cancels the whole
// selection; before a ":" such a list is left out and the rest goes on. The
// rows, one a list of a query, are at most as many as a file's lists: the
// rows past them are left out. The parser only reads the line: it prints
// nothing and knows no lists file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "portraits/date_lists.h"

namespace mesk {

constexpr int SELECTION_QUERIES_MAX = 50;

// One row of a selection: a list and its entry numbers in the order asked.
// A ranged row (a range of entries, or the whole list) skips empty slots
// silently.
struct LEXEM_ROW {
    int list = 0;
    std::vector<int> entries;
    bool ranged = false;
};
// At most LISTS_MAX rows.
using LEXEMS = std::vector<LEXEM_ROW>;

// Why a selection was refused as a whole.
enum class selection_refusal : short {
    none,
    too_many_queries,    // more than 50 queries: none is read
    list_out_of_bounds,  // a query of whole lists names a list past 90
};

struct LIST_SELECTION {
    selection_refusal refusal = selection_refusal::none;
    std::string refused_list;                // the list a refusal names: as typed, or a range's larger end
    std::vector<std::string> dropped_lists;  // lists past 90 before a ":", as typed, in their order
    bool rows_cut = false;                   // the rows past a file's lists were left out
    LEXEMS rows;                             // empty with a refusal
};

LIST_SELECTION parse_list_selection(std::string_view queries);

// The digits of a text read as one number, whatever stands between them
// (none reads 0); far above any list or entry number it stays at 10^9.
long long selection_number(std::string_view text);

}  // namespace mesk
