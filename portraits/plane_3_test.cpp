/*
 * Tests for the plane 3 routines. Each test builds a portrait from a fixed time-mark and name
 * through the support helper, puts names into trine keyword slots, and compares the text a view
 * routine draws once colour sequences are stripped. The fixture resets the configuration to
 * language 0 and screen mode 1, empties the dictionary buffers, and selects the simple trine set
 * with the zero sign. Every test therefore starts from the same state. A test that calls
 * reset_config again must set both flags again, as the English test does.
 */
#include "portraits/plane_3.h"

#include <gtest/gtest.h>

#include <map>

#include "core/notices.h"
#include "dictionaries/dict_buffer.h"
#include "tests/support/portrait_support.h"

namespace mesk {
namespace {

// The portrait of 15.05.1990: inns 1..9 count 7, 4, 4, 0, 4, 3, 1, 3, 8 and inn 0 counts 2.
class PlaneThree : public ::testing::Test {
protected:
    // reset_config comes first because it overwrites the configuration. The flags set after it
    // would be lost if the order were swapped.
    void SetUp() override {
        reset_config(0, 1);
        // Emptying every dictionary buffer means no name left over from an earlier test can reach
        // a keyword column.
        for (auto& b : dict_buf) b.clear();
        mesk_c0.portrait_trines_set__flag = 1;
        mesk_c0.zi_flag = 1;
    }
    captured_output out_;
};

// Expected texts are written without escape codes, so every drawn text passes through here before
// it is compared.
std::string plain(const std::string& s) { return strip_colour_sequences(s); }

// Each quantity is the sum of the counts of the trine's three inns. For 1-4-7 that is 7 + 0 + 1 =
// 8, for 2-5-8 it is 4 + 4 + 3 = 11, for 3-6-9 it is 4 + 3 + 8 = 15, and for 3-5-7 it is 4 + 4 + 1
// = 9. The first name of each trine's first keyword list is quoted after the quantity.
TEST_F(PlaneThree, ViewOneOfTheSimpleSet) {
    auto p = filled_portrait("15.05.1990 Анна");
    const char* names[4] = {"кедр", "река", "гора", "луг"};
    for (int i = 0; i < 4; ++i) p->trines[i].key_words[0].set(0, names[i]);
    // The rule is 24 dashes, each but the last followed by a blank. It closes the column titles
    // and the last row.
    const std::string rule = "- - - - - - - - - - - - - - - - - - - - - - - -";
    EXPECT_EQ(plain(prtrt_constr___trine__SOME_qualts_view_1(0, 3, p->trines.data(), 1)),
              ". - - - ''''''''''''''''''''''''''''''' - - - .\n"
              "            троичные ины, обзор 1-ый\n"
              "            ————————————————————————\n"
              "\n"
              " ряд   ключ        трин    число  \n" +
                  rule +
                  "\n"
                  "  1. (я.3|в.7) :| 1--4--7 |`8  - 'кедр'\n"
                  "  2. (я.6|в.2) :| 2--5--8 |`11 - 'река'\n"
                  "  3. (я.9|в.6) :| 3--6--9 |`15 - 'гора'\n"
                  "  4. (я.6|в.2) :| 3--5--7 |`9  - 'луг'\n" +
                  rule +
                  "\n ряд   ключ        трин    число\n\n"
                  "' - - - ............................... - - - '\n");
}

// Language 1 with screen mode 2 gives English titles and a wide layout that indents every line by
// 19 blanks.
TEST_F(PlaneThree, ViewOneInEnglishWideWithTheZeroSign) {
    // This resets the flags the fixture set, so the next two lines repeat them.
    reset_config(1, 2);
    mesk_c0.portrait_trines_set__flag = 1;
    mesk_c0.zi_flag = 1;
    auto p = filled_portrait("15.05.1990 Ann");
    // last 19 covers the 20 trines of the simple set.
    const std::string text = plain(prtrt_constr___trine__SOME_qualts_view_1(0, 19, p->trines.data(), 1));
    // trine 012: keys (3, sign of 012 = 4), inns 0, 1, 2 count 2 + 7 + 4
    std::string row_17(1, '\n');
    // The expected row starts after a newline, so a match proves it begins a line. Trine 0-1-2
    // shows inn 0 as the zero sign, and its quantity is 2 + 7 + 4 = 13.
    row_17.append(19, ' ').append(" 17. (i.3|s.4) :| ᴪ--1--2 |`13 - ''\n");
    EXPECT_NE(text.find(row_17), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(19, ' ') + " row   keys        trine    quantity  \n"), std::string::npos);
    // With the flag and the zi argument both 0, inn 0 is drawn as the digit 0.
    mesk_c0.zi_flag = 0;
    EXPECT_NE(plain(prtrt_constr___trine__SOME_qualts_view_1(0, 19, p->trines.data(), 0)).find(":| 0--1--2 |"),
              std::string::npos);
}

// One trine in view 4 gives one group box, for quantity 8 with a count of 1. It is followed by a
// single cell holding the base sequence, three key lines and the centred name.
TEST_F(PlaneThree, ViewFourOfOneTrine) {
    auto p = filled_portrait("15.05.1990 Анна");
    p->trines[0].key_words[0].set(0, "кедр");
    // In the narrow layout each cell line is indented by 7 blanks, and a blank name line is a full
    // 24-sign cell.
    const std::string in(7, ' ');
    const std::string blank_cell(24, ' ');
    const std::string sep = in + " -                    - \n";
    EXPECT_EQ(plain(prtrt_constr___trine__ALL_qualts_view_4(0, 0, p->trines.data(), 1, 1)),
              ". - - - ''''''''''''''''''''''''''''''' - - - .\n"
              "            троичные ины, обзор 4-ый\n"
              "            ————————————————————————\n"
              "\n\n"
              " . ------------------------------------------- .\n"
              "    | набор  1.  *_*_*  | трины по числу : ` 8\n"
              "                        | количество : 1 \n"
              " ' ------------------------------------------- .\n"
              "\n" +
                  in + "       '1--4--7'        \n" + in + "    ---------------     \n" + in +
                  "     .| я.3|в.7 |.      \n" + in + "     .| я.3|в.1 |.      \n" + in + "     .| я.3|в.4 |.      \n" +
                  in + "        '''''''         \n" + in + blank_cell + "\n" + in + "         кедр           \n" + sep +
                  in + blank_cell + "\n" + sep + in + blank_cell + "\n" + in +
                  "         ~ ~ ~          \n"
                  " ' - _ - _ - _ - _ - _ - _ - _ - _ - _ - _ - _ '\n"
                  " ' ___________________________________________ '\n"
                  "            ---------------------------         \n"
                  "\n\n\n"
                  "' - - - ............................... - - - '\n");
}

// A name cell: a blank, the blanks before the name, the name, the blanks after it, a blank.
std::string cell(int before, const std::string& name, int after) {
    // The padding is one blank more on each side than asked. So before + after + signs(name) + 2
    // must equal 24; for "ab" that is 9 + 11 + 2 + 2.
    std::string s(static_cast<size_t>(before + 1), ' ');
    s += name;
    s.append(static_cast<size_t>(after + 1), ' ');
    return s;
}

// An empty name, or one of 22 signs or more, gives an all-blank cell. Odd names get one blank more
// after than before; "abc" gets 10 before and 11 after. Even names of at most 6 signs stand two
// places left of centre; "ab" gets 10 and 12. An 8-sign name gets 8 and 8.
TEST_F(PlaneThree, NameCellsOfViewFour) {
    const struct {
        std::string name;
        std::string cell;
    } cases[] = {
        {"", std::string(24, ' ')},
        {"ab", cell(9, "ab", 11)},  // even, at most 6 signs
        {"abcdefgh", cell(7, "abcdefgh", 7)},
        {"abc", cell(9, "abc", 10)},  // odd
        {std::string(21, 'x'), cell(0, std::string(21, 'x'), 1)},
        {std::string(22, 'x'), std::string(24, ' ')},
        {"гора", cell(8, "гора", 10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(triqualts_view_4__prepare_single_word(c.name), c.cell) << c.name;
        // The Cyrillic case has 4 signs in 8 bytes. Counting signs rather than bytes checks that
        // centring works by signs.
        EXPECT_EQ(signs_in_multibyte_s(c.cell), 24);
    }
}

// std::map iterates its keys in ascending order, so the groups come out in the order the boxes are
// numbered from 1. Each group is one distinct final_intensity mapped to the number of trines that
// have it.
TEST_F(PlaneThree, ViewFourGroupsByQuantity) {
    mesk_c0.screen_mode = 2;
    auto p = filled_portrait("15.05.1990 Анна");
    // quantities of the simple set, by the inn counts above
    std::map<int, int> groups;
    for (int i = 0; i < 20; ++i) ++groups[p->trines[i].final_intensity];
    const std::string text = plain(prtrt_constr___trine__ALL_qualts_view_4(0, 19, p->trines.data(), 2, 1));
    EXPECT_EQ(count_of(text, "*_*_*"), groups.size());
    int g = 1;
    for (const auto& [q, m] : groups) {
        char box[128];
        std::snprintf(box, sizeof box,
                      "*_*_*  трины по числу : `%2d          | количество : %-2d       | набор : %d. \n", q, m, g++);
        EXPECT_NE(text.find(box), std::string::npos) << box;
    }
    // three cells a row in the wide layout: as many rows as the groups need
    size_t rows = 0;
    // The wide layout places three cells a row, so a group of m trines needs (m + 2) / 3 rows; 4
    // trines take 2 rows.
    for (const auto& [q, m] : groups) rows += static_cast<size_t>((m + 2) / 3);
    EXPECT_EQ(count_of(text, " ~ ~ ~ "), 20u);
    EXPECT_EQ(count_of(text, "- _ - _ -  '"), rows);
}

// The exchange moves index 3 (quantity 1) to the front and index 0 to position 3, giving 3, 1, 2,
// 0, 4, 5. The neighbour swaps then move index 4 (quantity 3) ahead of 0 and 2, giving 3, 1, 4, 2,
// 0, 5.
TEST_F(PlaneThree, OrderTableIsAscendingAndKeepsEqualsInOrder) {
    TRINE t[6];
    const int q[6] = {5, 3, 5, 1, 3, 5};
    for (int i = 0; i < 6; ++i) t[i].final_intensity = q[i];
    // the smallest (index 3) is exchanged with the first, then a stable order
    EXPECT_EQ(create_ordered_triq_nums_table(t, 0, 5), (std::vector<int>{3, 1, 4, 2, 0, 5}));
    // When last is below first, the table is empty.
    EXPECT_TRUE(create_ordered_triq_nums_table(t, 0, -1).empty());
}

// Every trine set draws every view: the simple set, all 120 and a manual set.
TEST_F(PlaneThree, EverySetDrawsEveryView) {
    // Each of the three sets is drawn in every screen mode and for every side keyword, including
    // the sorted forms. The manual set "019, 258, 347" yields 3 trines, so its last index is 2.
    struct set_case {
        int flag;
        int last;
        const char* caption;
    };
    const set_case sets[] = {
        {1, 19, "простой состав, 20 тринов"}, {2, 119, "полный состав, 120 тринов"}, {3, 2, "произвольный состав"}};
    for (int mode = 1; mode <= 3; ++mode) {
        for (const set_case& sc : sets) {
            reset_config(0, mode);
            mesk_c0.portrait_trines_set__flag = sc.flag;
            // The manual set is loaded on every pass because reset_config on the line above runs
            // first in each iteration.
            mesk_c0.trines_count = load_trines_structure("019, 258, 347", mesk_c0.trines_manual);
            auto p = filled_portrait("15.05.1990 Анна");
            ASSERT_EQ(p->trines_count, sc.last + 1);
            for (const char* side : {"tr-1", "tr-1s", "tr-2", "tr-2s", "tr-3", "tr-3s", "tr-4"}) {
                const std::string text = plain(plane_3_side(side, p.get(), &mesk_c0, sc.last));
                EXPECT_NE(text.find(sc.caption), std::string::npos) << side;
                EXPECT_EQ(text.find('\0'), std::string::npos);
                // the last trine of the set is drawn
                const std::string last = p->trines[static_cast<size_t>(sc.last)].base_sequence.str();
                // The check looks for the second sign of the last trine's base sequence anywhere
                // in the side.
                EXPECT_NE(text.find(std::string(1, last[1])), std::string::npos);
            }
            const std::string v1 = plain(plane_3_side("tr-1", p.get(), &mesk_c0, sc.last));
            char row[16];
            // Row number last + 1 must be present and last + 2 absent, so the rows stop exactly at
            // last.
            std::snprintf(row, sizeof row, "%3d. (", sc.last + 1);
            EXPECT_NE(v1.find(row), std::string::npos) << mode << " " << sc.flag;
            std::snprintf(row, sizeof row, "%3d. (", sc.last + 2);
            EXPECT_EQ(v1.find(row), std::string::npos);
        }
    }
}

// Flag 7 matches none of the three sets; with last -1 the side keeps its frame and header but
// draws no row.
TEST_F(PlaneThree, AnUnknownSetDrawsFramesAndNoTrine) {
    mesk_c0.portrait_trines_set__flag = 7;
    auto p = filled_portrait("15.05.1990 Анна");
    const std::string text = plain(plane_3_side("tr-1", p.get(), &mesk_c0, -1));
    EXPECT_NE(text.find("троичные ины, обзор 1-ый"), std::string::npos);
    EXPECT_EQ(text.find("  1. ("), std::string::npos);
}

// Five names are stored and names is the per-side count. With 0 only the first name shows; with 2
// the first three show. The permutation line lists the six orders of 1, 4, 7, the base one in
// brackets.
TEST_F(PlaneThree, ViewThreeShowsOneNameMoreThanNamesPerSide) {
    auto p = filled_portrait("15.05.1990 Анна");
    for (int j = 0; j < 5; ++j) p->trines[0].key_words[0].set(static_cast<size_t>(j), "имя" + std::to_string(j));
    const std::string none =
        plain(prtrt_constr___trine__SOME_qualts_view_3(0, 0, p->trines.data(), p->inns.data(), 0, 1));
    EXPECT_NE(none.find("  имя0 \n"), std::string::npos) << none;
    EXPECT_EQ(none.find("имя1"), std::string::npos);
    const std::string two =
        plain(prtrt_constr___trine__SOME_qualts_view_3(0, 0, p->trines.data(), p->inns.data(), 2, 1));
    EXPECT_NE(two.find("  имя0 имя1 имя2 \n"), std::string::npos) << two;
    EXPECT_NE(two.find("  1.  [147]-174-417-471-714-741 : – явно '3'\n"), std::string::npos) << two;
}

}  // namespace
}  // namespace mesk
