/*
 * Checks the five sides of plane 1 against drawn output of fixed portraits; most use one
 * time-name, whose inn counts head the first test. Each test picks a layout through use, builds a
 * portrait, calls one side with its inns and the zero-sign switch, and compares drawn() with whole
 * expected text or searches it for fragments. The narrow-list test also lays the text out with
 * smooth_layout and strips colour sequences, so it checks both the raw drawing and what the
 * printer shows. The last test runs all five sides over several time-names in every mode to keep
 * the layout whole.
 */
#include "portraits/plane_1.h"

#include <gtest/gtest.h>

#include "tests/support/portrait_planes.h"

namespace mesk {
namespace {

// 15.05.1990: inn counts 1:7 2:4 3:4 4:0 5:4 6:3 7:1 8:3 9:8 0:2.
TEST_F(PlaneTest, DirectListWideEnglish) {
    use(1, 2, false);
    auto p = portrait_of("15.05.1990 Анна");
    // Only inn 1 is given chosen words; every other row keeps its three name columns blank.
    p->inns[1].chosen_words = {"один", "раз", "единица"};
    prtrt_constr___inns__3_names_direct_list(p->inns, 0);
    // Expected row of an inn with no names: blank name columns of 18, 18 and 15 signs, the count
    // right-aligned in two places, then its bar; a count of 0 leaves only ':'.
    auto row = [&](char d, int count, const std::string& bar) {
        return std::string("  '") + d + "' :" + sp(18) + " :" + sp(18) + " :" + sp(15) + " " + (count < 10 ? " " : "") +
               std::to_string(count) + "` : " + bar + "\n";
    };
    const std::string title = "frequency of symbols in time-name krone";
    // The frame is a title under a rule of 39 dashes, a top edge of 82 hyphens, the heading, rows
    // in inn order 1 to 9 then 0, and the bottom edge; counts 7 and 8 both show six pluses and
    // '... ', so bars stop at six.
    const std::string expected =
        sp(24) + repeat("—", 39) + "\n" + sp(24) + title + "\n . " + std::string(82, '-') + " .\n" +
        "\n  yuk name-1              name-2              name-3          count  quantity\n" + "  " + repeat("- ", 42) +
        "\n" + "  '1' :один" + sp(14) + " :раз" + sp(15) + " :единица" + sp(8) + "  7` : + + + + + + ... \n" +
        row('2', 4, "+ + + + :") + row('3', 4, "+ + + + :") + row('4', 0, ":") + row('5', 4, "+ + + + :") +
        row('6', 3, "+ + + :") + row('7', 1, "+ :") + row('8', 3, "+ + + :") + row('9', 8, "+ + + + + + ... ") +
        row('0', 2, "+ + :") + "\n" + " ' " + std::string(82, '-') + " '\n\n";
    EXPECT_EQ(drawn(), expected);
}

// Name 1 ends a narrow row: a name too long for the rest of the row is
// shown whole at the head of the next line, where the printer wraps it; only
// a name longer than a whole line is cut, to what the line holds.
TEST_F(PlaneTest, NarrowListKeepsALongNameWholeWhereThePrinterCan) {
    use(0, 1, true);
    auto p = portrait_of("15.05.1990 Анна");
    const std::string longest = "тетрагидропиранилциклопентилтетрагидропиридопиридиновые";
    // Inn 7's name fits a whole line but not the rest of its row; inn 8's name is longer than any
    // line.
    p->inns[7].chosen_words = {"человеконенавистничество", "", ""};
    p->inns[8].chosen_words = {longest, "", ""};
    prtrt_constr___inns__3_names_direct_list(p->inns, 1);
    std::string laid;
    // Lays the drawn text out at the layout's indent and width as the printer does; shown is that
    // result without colour sequences, while text stays the raw drawing.
    smooth_layout(laid, lay().output_indent.str(), lay().output_width, global_buf);
    const std::string shown = strip_colour_sequences(laid);
    const std::string text = drawn();
    // In the raw drawing the name follows its row; once laid out it starts the next line, still
    // whole.
    EXPECT_NE(text.find(" '7' |  1` : + :" + sp(13) + " человеконенавистничество \n"), std::string::npos) << text;
    EXPECT_NE(shown.find("  '7' |  1` : + :" + sp(14) + "\n человеконенавистничество \n"), std::string::npos) << shown;
    // 47 signs and the blank after them: the line the printer gives a name of its own
    std::string kept;
    // kept holds the first 46 signs of the longest name; with the ellipsis they fill the printer's
    // line.
    print_x_signs_from_mbyte_s(&kept, 46, longest);
    EXPECT_NE(shown.find("\n " + kept + "… \n"), std::string::npos) << shown;
    // With the zero sign on, inn 0 is labelled ᴪ, with its count of 2.
    EXPECT_NE(text.find(" 'ᴪ' |  2` : + + :"), std::string::npos);
    // the second list of the narrow layout: names 2 and 3 by inn
    EXPECT_NE(text.find("       имя-2 " + sp(17) + "имя-3 \n\n"), std::string::npos);
    // The label appears once in each of the two narrow lists.
    EXPECT_EQ(count_of(text, " 'ᴪ' | "), 2u);
}

TEST_F(PlaneTest, IndirectListGroupsThePairs) {
    use(1, 2, false);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___inns__3_names_indirect_list(p->inns, 0);
    const std::string text = drawn();  // the views below point into it
    std::string order;
    // Records the digit of each inn row and a '/' at the first blank line after a group, so order
    // shows the grouping: inn 0 alone, the pairs whose digits sum to 9, then 9 alone.
    for (std::string_view line : line_views(text))
        if (line.substr(0, 3) == "  '")
            order += line.substr(3, 1);
        else if (line.empty() && !order.empty() && order.back() != '/')
            order += '/';
    EXPECT_EQ(order, "0/18/27/36/45/9/");
}

TEST_F(PlaneTest, NameTabletsHonourNamesPerSideAndTheExtractionIndex) {
    use(0, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    for (int i = 0; i < 4; ++i)
        p->inns[1].all_key_words.set(static_cast<size_t>(i), std::string(1, 'a').append(std::to_string(i)));
    p->inns[8].all_key_words.set(0, "b0");
    // Three names per side with extraction index 2: inn 1's lines start at a2, inn 8 shows its one
    // word, and places with no word show ---/---.
    prtrt_constr___inns__name_tablets(p->inns, 3, 2, 0);
    const std::string text = drawn();
    // W = 34, L = two blanks: the left name's column is 20 signs
    const std::string first_tablet = "    -" + sp(10) + sp(11) +
                                     "- \n"
                                     "  — 1 — " +
                                     sp(15) +
                                     " — 8 — \n"
                                     "   : + + + + +.. `7      : + + + } `3 \n"
                                     "    - ===============     - ===============\n"
                                     "    : a2" +
                                     sp(18) +
                                     ": b0\n"
                                     "    : a3" +
                                     sp(18) +
                                     ": ---/---\n"
                                     "    : ---/---" +
                                     sp(13) +
                                     ": ---/---\n"
                                     "    * ---------------     * ---------------\n\n";
    EXPECT_NE(text.find(first_tablet), std::string::npos) << text;
    // five tablets of three name lines each
    EXPECT_EQ(count_of(text, "* ---------------     * ---------------"), 5u);

    // no names per side: no name lines at all
    prtrt_constr___inns__name_tablets(p->inns, 0, 0, 0);
    const std::string none = drawn();
    EXPECT_EQ(none.find("---/---"), std::string::npos);
    for (std::string_view line : line_views(none)) EXPECT_NE(line.substr(0, 6), "    : ");
    // Each of the five tablets keeps its two feet, so ten appear with no name lines between them.
    EXPECT_EQ(count_of(none, "* ---------------"), 10u);
}

TEST_F(PlaneTest, NameTabletsTakeTheZeroSignOnlyOnTheRight) {
    use(1, 2, true);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___inns__name_tablets(p->inns, 1, 0, 1);
    const std::string text = drawn();
    // Only the right-hand inn of a tablet takes the zero sign: inn 0 stands beside 9 and ᴪ appears
    // once in the whole side.
    EXPECT_NE(text.find("       — 9 — " + sp(36) + " — ᴪ — \n"), std::string::npos) << text;
    EXPECT_EQ(count_of(text, "ᴪ"), 1u);
}

TEST_F(PlaneTest, GrowthTableNarrow) {
    use(0, 1, true);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___inns__growth_table(p->inns, 1);
    const std::string text = drawn();
    const std::string rule = " " + std::string(45, '-') + "\n";
    // Each expected row gives the inn label, a first value, one cell per stage with '--' where the
    // stage shows nothing, and the inn's count after the backquote.
    EXPECT_NE(text.find("  юк   мал. <-- условные отрезки --> больш.\n" + rule +
                        "'ᴪ'   2 |--|--|--|--|--|--|--| `2\n\n"
                        "'1'   2 | 3| 5| 6|--|--| 7|--| `7\n\n"),
              std::string::npos)
        << text;
    // Inn 4 never occurs: '-' in the first column, '--' in every cell and a count of 0.
    EXPECT_NE(text.find("'4'   - |--|--|--|--|--|--|--| `0\n\n'5'   2 | 4|--|--|--|--|--|--| `4\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("'9'   2 | 4| 5| 6| 7| 8|--|--| `8\n\n" + rule), std::string::npos);
}

TEST_F(PlaneTest, GrowthTableWideHeadingWidensWithTheRows) {
    use(1, 2, false);
    // The time digits before the slash lengthen the rows, and the wide heading widens with them.
    auto p = portrait_of("30:12/15.05.1990 Анна");  // twelve name digits
    prtrt_constr___inns__growth_table(p->inns, 0);
    EXPECT_NE(drawn().find("  yuk    name                  min. <-- nominal stages -->" + sp(12) + " max.\n"),
              std::string::npos);
}

TEST_F(PlaneTest, GrowthListStripsByRow) {
    for (bool zero : {false, true}) {
        use(0, 1, zero);
        auto p = portrait_of("15.05.1990 Анна");
        prtrt_constr___inns__growth_list(p->inns, zero);
        const std::string text = drawn();
        // the widest strip has 10 signs: centred in 48 columns after 18 blanks
        EXPECT_NE(text.find(sp(18) + "111111..1.\n\n" + sp(18) + "..22..22. \n\n"), std::string::npos) << text;
        // Inn 0's strip is drawn with the zero sign when the switch is on, otherwise with '0'.
        EXPECT_NE(text.find(sp(18) + (zero ? "ᴪᴪ......." : "00.......") + " \n\n"), std::string::npos);
        EXPECT_NE(text.find(sp(18) + "........  \n\n"), std::string::npos);  // inn 4, never present
    }
}

TEST_F(PlaneTest, PlaneOneKeepsItsLayoutInEveryMode) {
    // Short and long time-names, with and without time parts, go through each mode the helper
    // runs; the lambda draws all five sides in page order.
    expect_layout_whole({"15.05.1990 Анна", "56:34:12/15.05.1990 x", "12.34.56:07:08/15.05.123456789012 z", "7 y"},
                        [](const TIME_PORTRAIT* p, int zero) {
                            prtrt_constr___inns__3_names_direct_list(p->inns, zero);
                            prtrt_constr___inns__3_names_indirect_list(p->inns, zero);
                            prtrt_constr___inns__name_tablets(p->inns, 4, 1, zero);
                            prtrt_constr___inns__growth_table(p->inns, zero);
                            prtrt_constr___inns__growth_list(p->inns, zero);
                        });
}

}  // namespace
}  // namespace mesk
