#include "portraits/list_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "portraits/date_lists.h"
#include "tests/support/list_rows.h"

namespace mesk {
namespace {

TEST(ListSelection, TheFourFormsOfAQuery) {
    struct Case {
        const char* text;
        std::vector<row_case> rows;
    };
    const Case cases[] = {
        {"1 5 9", {{1, {}}, {5, {}}, {9, {}}}},
        {"1-3", {{1, {}}, {2, {}}, {3, {}}}},
        {"3-1", {{1, {}}, {2, {}}, {3, {}}}},
        {"3: 2 5 1", {{3, {2, 5, 1}}}},
        {"3: 5-1", {{3, {1, 2, 3, 4, 5}}}},
        {"3 14 33 : 4 7 1 8", {{3, {4, 7, 1, 8}}, {14, {4, 7, 1, 8}}, {33, {4, 7, 1, 8}}}},
        {"3 : 4, 31 : 10 16 3, 2 4 : 5-7", {{3, {4}}, {31, {10, 16, 3}}, {2, {5, 6, 7}}, {4, {5, 6, 7}}}},
        {"90: 1", {{90, {1}}}},
        {"90: 1-2", {{90, {1, 2}}}},
        {"2: 298-999", {{2, {298, 299, 300}}}},  // a range stops at the last slot
        {"2: 7 0 9", {{2, {7}}}},                // a lone 0 ends the numbers
        {"1,,2,", {{1, {}}, {2, {}}}},
        {"00 2, 0-0, 00: 1", {{2, {}}}},  // no list 0
        {"0-2", {{1, {}}, {2, {}}}},      // a range's 0 reads as 1
        {"1x: 2y", {{1, {2}}}},           // what is no digit parts the numbers
        {"", {}},
    };
    for (const Case& c : cases) {
        const LIST_SELECTION sel = parse_list_selection(c.text);
        EXPECT_EQ(sel.refusal, selection_refusal::none) << c.text;
        EXPECT_EQ(rows_of(sel), c.rows) << c.text;
        EXPECT_FALSE(sel.rows_cut) << c.text;
        EXPECT_TRUE(sel.dropped_lists.empty()) << c.text;
    }
}

// Entries asked one by one keep their order and repeats, and an entry
// number past the list's slots stays for the caller to skip; a range keeps
// to the slots.
TEST(ListSelection, EntriesAskedOneByOneAndRanged) {
    const LIST_SELECTION one = parse_list_selection("2: 3 3 400");
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.rows[0].entries, (std::vector<int>{3, 3, 400}));
    EXPECT_FALSE(one.rows[0].ranged);
    const LIST_SELECTION range = parse_list_selection("2: 299-400");
    ASSERT_EQ(range.rows.size(), 1u);
    EXPECT_EQ(range.rows[0].entries, (std::vector<int>{299, 300}));
    EXPECT_TRUE(range.rows[0].ranged);
    // at most a list's slots of numbers
    std::string many = "1:";
    for (int k = 1; k <= LIST_ENTRIES_MAX + 5; ++k) many.append(" ").append(std::to_string(k));
    EXPECT_EQ(parse_list_selection(many).rows[0].entries, from_to(1, LIST_ENTRIES_MAX));
}

TEST(ListSelection, RefusalsNameWhatTheyRefused) {
    struct Case {
        const char* text;
        selection_refusal refusal;
        const char* refused;  // the list the refusal names
        std::vector<std::string> dropped;
    };
    const Case cases[] = {
        {"1 91", selection_refusal::list_out_of_bounds, "91", {}},
        {"1 0091", selection_refusal::list_out_of_bounds, "0091", {}},  // as typed
        {"5-123456789012", selection_refusal::list_out_of_bounds, "1000000000", {}},
        {"91-2", selection_refusal::list_out_of_bounds, "91", {}},  // a range names its larger end
        {"95: 1, 1, 96", selection_refusal::list_out_of_bounds, "96", {"95"}},
        {"1: 2, 93 94: 1, 3", selection_refusal::none, "", {"93", "94"}},
        {"9999999999: 2-3", selection_refusal::none, "", {"9999999999"}},
    };
    for (const Case& c : cases) {
        const LIST_SELECTION sel = parse_list_selection(c.text);
        EXPECT_EQ(sel.refusal, c.refusal) << c.text;
        EXPECT_EQ(sel.refused_list, c.refused) << c.text;
        EXPECT_EQ(sel.dropped_lists, c.dropped) << c.text;
        if (c.refusal != selection_refusal::none) {
            EXPECT_TRUE(sel.rows.empty()) << c.text;
        }
    }
    EXPECT_EQ(rows_of(parse_list_selection("1: 2, 93 94: 1, 3")), (std::vector<row_case>{{1, {2}}, {3, {}}}));
}

TEST(ListSelection, FiftyQueriesAtMostAndAFilesListsOfRows) {
    std::string fifty = "1";
    for (int k = 2; k <= SELECTION_QUERIES_MAX; ++k) fifty.append(",").append(std::to_string(k));
    const LIST_SELECTION taken = parse_list_selection(fifty);
    EXPECT_EQ(taken.refusal, selection_refusal::none);
    EXPECT_EQ(taken.rows.size(), 50u);
    const LIST_SELECTION refused = parse_list_selection(fifty + ",51");
    EXPECT_EQ(refused.refusal, selection_refusal::too_many_queries);
    EXPECT_TRUE(refused.rows.empty());
    // two whole ranges of 90 lists: the rows stop at 90, and the rest is left out
    const LIST_SELECTION cut = parse_list_selection("1-90, 1-90, 95: 1");
    EXPECT_EQ(cut.refusal, selection_refusal::none);
    EXPECT_TRUE(cut.rows_cut);
    ASSERT_EQ(cut.rows.size(), static_cast<size_t>(LISTS_MAX));
    EXPECT_EQ(cut.rows.back().list, 90);
    EXPECT_TRUE(cut.dropped_lists.empty());  // the query after the cut is not read
    // exactly a file's lists: nothing is cut
    EXPECT_FALSE(parse_list_selection("1-45, 46-90, 00").rows_cut);
}

TEST(ListSelection, NumbersOfDigitsAnywhere) {
    const std::pair<const char*, long long> cases[] = {
        {"", 0},
        {"x", 0},
        {"ad 3", 3},
        {"1 2", 12},
        {"007", 7},
        {"999999999", 999'999'999},
        {"1000000000", 1'000'000'000},
        {"123456789012345678901234567890", 1'000'000'000},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(selection_number(text), n) << text;
}

}  // namespace
}  // namespace mesk
