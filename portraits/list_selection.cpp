/*
 * Turns a typed selection line into rows, each one list number with its entry numbers.
 * parse_list_selection cuts the line into queries and refuses more than SELECTION_QUERIES_MAX of
 * them. It then passes each query to parse_query, which tells the four forms apart by where ":"
 * and "-" stand and appends one row per list to the shared LIST_SELECTION. A query can cancel the
 * whole selection, which clears the rows added so far. Reaching LISTS_MAX rows stops the reading
 * of later queries. selection_number turns every numeric part into one capped number.
 */
#include "portraits/list_selection.h"

#include <algorithm>

#include "core/text.h"
#include "portraits/date_lists.h"

namespace mesk {

namespace {

// Every comma ends a query, so empty queries count too: "1,,2," gives "1", "", "2", "". An empty
// query adds no row, but it still counts toward the query limit. Only one blank after a comma is
// dropped.
std::vector<std::string_view> split_queries(std::string_view text) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        std::string_view q = text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        if (!q.empty() && q.front() == ' ') q.remove_prefix(1);
        out.push_back(q);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return out;
}

// The lists of a query's list part. A list past the limit cancels the
// selection (false) when `cancel_all`; else it is dropped and noted.
bool query_lists(std::string_view part, bool cancel_all, std::vector<int>& out, LIST_SELECTION& sel) {
    // Each token is kept as typed, so a refusal or a dropped list quotes it the way the user wrote
    // it ("0091" stays "0091").
    for (const std::string& token : create_char_arr_of_digs_only_tokens(part)) {
        const long long n = selection_number(token);
        if (n == 0) continue;  // "00" names no list
        if (n <= LISTS_MAX) {
            out.push_back(static_cast<int>(n));
            continue;
        }
        if (cancel_all) {
            sel.refused_list = token;
            return false;
        }
        sel.dropped_lists.push_back(token);
    }
    return true;
}

// The ends may come in either order, and the result is clamped to 1..top. For example, (0, 2, 90)
// gives 1 and 2, and (298, 999, 300) gives 298 to 300. When both ends lie above top, lo exceeds hi
// and the range is empty: "400-500" with top 300 gives nothing.
std::vector<int> range_of(long long a, long long b, int top) {
    long long lo = std::max(1LL, std::min(a, b)), hi = std::min<long long>(top, std::max(a, b));
    std::vector<int> out;
    for (long long k = lo; k <= hi; ++k) out.push_back(static_cast<int>(k));
    return out;
}

// Whole lists ask for every slot; their rows stay ranged, so empty slots are skipped without a
// notice.
std::vector<int> all_entries() { return range_of(1, LIST_ENTRIES_MAX, LIST_ENTRIES_MAX); }

enum class query_end : short { parsed, cancelled, rows_full };

// Adds the rows of one query.
query_end parse_query(std::string_view q, LIST_SELECTION& sel) {
    const size_t colon = q.find(':');
    // The dash is searched for only from the colon on, so in a query with a colon it can only mark
    // a range of entries.
    const size_t dash = q.find('-', colon == std::string_view::npos ? 0 : colon);
    std::vector<int> lists;
    std::vector<int> entries;
    bool ranged = true;
    if (colon == std::string_view::npos && dash == std::string_view::npos) {
        if (!query_lists(q, true, lists, sel)) return query_end::cancelled;
        entries = all_entries();
    } else if (colon == std::string_view::npos) {
        const long long a = selection_number(q.substr(0, dash)), b = selection_number(q.substr(dash + 1));
        const long long top = std::max(a, b);
        if (top > LISTS_MAX) {
            sel.refused_list = std::to_string(top);
            return query_end::cancelled;
        }
        lists = range_of(a, b, LISTS_MAX);
        entries = all_entries();
    } else {
        // With cancel_all false, query_lists always returns true, so lists past the limit are only
        // noted and the query goes on.
        query_lists(q.substr(0, colon), false, lists, sel);
        if (dash == std::string_view::npos) {
            ranged = false;
            // Entries asked one by one keep their order and repeats and are not clamped: 400 stays
            // in the row for the caller to skip. Only their count is capped, at LIST_ENTRIES_MAX.
            for (const std::string& token : create_char_arr_of_digs_only_tokens(q.substr(colon + 1))) {
                if (static_cast<int>(entries.size()) == LIST_ENTRIES_MAX) break;
                entries.push_back(static_cast<int>(selection_number(token)));
            }
        } else {
            entries = range_of(selection_number(q.substr(colon + 1, dash - colon - 1)),
                               selection_number(q.substr(dash + 1)), LIST_ENTRIES_MAX);
        }
    }
    for (int n : lists) {
        // The cap is checked before each push. With "1-90, 1-90", the second query's first list
        // already finds 90 rows and ends the reading.
        if (static_cast<int>(sel.rows.size()) == LISTS_MAX) return query_end::rows_full;
        sel.rows.push_back({n, entries, ranged});
    }
    return query_end::parsed;
}

}  // namespace

LIST_SELECTION parse_list_selection(std::string_view queries) {
    LIST_SELECTION sel;
    const std::vector<std::string_view> parts = split_queries(queries);
    if (static_cast<int>(parts.size()) > SELECTION_QUERIES_MAX) {
        sel.refusal = selection_refusal::too_many_queries;
        return sel;
    }
    for (std::string_view q : parts) {
        const query_end end = parse_query(q, sel);
        // Rows added by earlier queries are cleared too, so a refusal always leaves no rows.
        if (end == query_end::cancelled) {
            sel.refusal = selection_refusal::list_out_of_bounds;
            sel.rows.clear();
            return sel;
        }
        // Later queries are not read at all, so their dropped lists are never noted.
        if (end == query_end::rows_full) {
            sel.rows_cut = true;
            break;
        }
    }
    return sel;
}

// Characters is_n rejects are skipped and the digits on both sides join, so "1 2" reads 12. Once
// the value passes 999,999,999 it returns 10^9, which also keeps the value far from overflow.
long long selection_number(std::string_view text) {
    long long v = 0;
    for (char ch : text) {
        if (!is_n(ch)) continue;
        v = v * 10 + (ch - '0');
        if (v > 999'999'999LL) return 1'000'000'000LL;
    }
    return v;
}

}  // namespace mesk
