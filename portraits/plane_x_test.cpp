/*
 * Tests of plane X's drawing steps through the PlaneTest fixture. Each test picks a layout with
 * use(...), builds a portrait from a time-name text and calls one preconstr step, which appends to
 * prec_frame. take_frame then returns that text without colour sequences and empties the buffer,
 * so the next step starts clean. The expected texts show that a first argument of 0 gives Russian
 * captions and 1 gives English ones. Colour ranks are checked on a raw copy taken before
 * take_frame.
 */
#include "portraits/plane_x.h"

#include <gtest/gtest.h>

#include "tests/support/portrait_planes.h"

namespace mesk {
namespace {

// Forwards to the fixture's blank maker so the expected texts below can use a short name.
std::string sp(int n) { return PlaneTest::sp(n); }
// Pads on the left to the given width, counting bytes, so it suits only one-byte text: right("7 ",
// 19) is 17 blanks, then "7 ".
std::string right(const std::string& text, int width) {
    std::string s = sp(width - static_cast<int>(text.size()));
    s.append(text);
    return s;
}
// pairs(3) is "- - - ".
std::string pairs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "- ";
    return s;
}

// Emptying prec_frame here is what keeps one step's output out of the next step's expectation.
std::string take_frame() {
    std::string f = strip_colour_sequences(prec_frame);
    clear_prec_frame();
    return f;
}

// 15.05.1990: inn counts 1:7 2:4 3:4 4:0 5:4 6:3 7:1 8:3 9:8 0:2; charges
// (count and the counts of the five twines) 1:20 2:16 3:15 4:10 5:17 6:13
// 7:11 8:16 9:17.
TEST_F(PlaneTest, UnarySquareNarrow) {
    use(0, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    preconstr__unary_square(p.get());
    // The copy keeps the colour escapes for the rank checks, since take_frame clears the buffer.
    const std::string raw = prec_frame;
    // One row of two charge cells, each charge in parentheses after 12 blanks.
    auto charges = [](int a, int b) {
        return " | " + sp(12) + "(" + std::to_string(a) + ")` . | " + sp(12) + "(" + std::to_string(b) + ")` . |\n";
    };
    // Cells are the intensity strings right-aligned in 19 columns: inns 1 to 4 down the left, 8,
    // 7, 6, 5 down the right, 0 above and 9 below. Inn 4 has pwr 0, so its cell is a single blank.
    // Charges pair up the same way: (20, 16) are inns 1 and 8.
    EXPECT_EQ(take_frame(),
              " , \n"
              " ,       коль потворов в кроне времени\n"
              " . ------------------- .\n"
              " | " +
                  right("00 ", 19) +
                  " |\n"
                  " . ------------------- . ------------------- .\n"
                  " | " +
                  right("1111111 ", 19) + " | " + right("888 ", 19) +
                  " |\n"
                  " | " +
                  right("2222 ", 19) + " | " + right("7 ", 19) +
                  " |\n"
                  " | " +
                  right("3333 ", 19) + " | " + right("666 ", 19) +
                  " |\n"
                  " | " +
                  right(" ", 19) + " | " + right("5555 ", 19) +
                  " |\n"
                  " / =================== / " +
                  right("99999999 ", 19) +
                  " /\n"
                  " . - - - - - - - - - - + =================== /\n" +
                  charges(20, 16) + charges(16, 11) + charges(15, 13) + charges(10, 17) + " . - - - - - - - - - - + " +
                  sp(12) + "(17)` . |\n" + sp(23) +
                  "' - - - - - - - - - - .\n"
                  " ,         перегрузка инов двуинами   \n");
    // ranks by charge: 1 (20) first, then the equal 5 and 9 in inn order
    EXPECT_NE(raw.find("\033[0;33m(20)"), std::string::npos);
    EXPECT_NE(raw.find("\033[0m(17)\033[0;34m` .\033[0;34m |\n"), std::string::npos);  // inn 5
    EXPECT_NE(raw.find("\033[0;35m(17)"), std::string::npos);                          // inn 9
    EXPECT_EQ(count_of(raw, "\033[0;34m("), 6u);
}

// Setting the age by hand keeps the line independent of today's date, which
// fill_portrait__current_age would read.
TEST_F(PlaneTest, InitialsNarrowAndWide) {
    use(0, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    p->initials.age = 36.6f;
    // The date-only name gives no time units, so fill_portrait__initials prints "xx" in their
    // places.
    const std::string mark = " xx'xx' [xx:xx:xx] --- 15.05.1990 ";
    preconstr__old_express_initials(p.get());
    // The sp(4) after the legend is the padding fill_portrait__initials adds for the four-sign
    // year "1990".
    EXPECT_EQ(take_frame(),
              "  имя > Анна \n"
              "  ||| возраст : 36.6" +
                  sp(12) +
                  "\n"
                  "  ••• •••   к  т    с  м  ч       д  м  г" +
                  sp(4) +
                  "\n"
                  " , времь :" +
                  mark + "\n");
    use(1, 2, false);
    preconstr__old_express_initials(p.get());
    EXPECT_EQ(take_frame(),
              "  name > Анна \n"
              "  ••• ———————\n"
              "  ||| ||| age : 36.6" +
                  sp(12) + "  к  т    с  м  ч       д  м  г" + sp(4) +
                  "\n"
                  "  ''' ———————————————— , date : " +
                  mark + "\n");
}

// The high border is a dash line as long as the title, then the title. The low border closes the
// frame with the underscore, dash and ring lines.
TEST_F(PlaneTest, FrameOfThePlaneNarrow) {
    use(0, 1, false);
    const std::string title = "—— облик временных потворов осты ——";  // 35 signs: 7 blanks in 51 columns
    constr___plane_x__hi_border(title, 1);
    constr___plane_x__lo_border(1);
    EXPECT_EQ(drawn(), "\n" + sp(7) + repeat("—", 35) + "\n" + sp(7) + title + "\n. " + repeat("—", 43) + " .\n   " +
                           repeat("˚", 41) + "\n\n" + "\n   " + std::string(41, '_') + "  \n' " + repeat("—", 43) +
                           " '\n  ˚ " + repeat("˚", 39) + " ˚\n\n");
}

// With the zero sign on, inn 0's two zeros show as two zero signs after 17 blanks.
TEST_F(PlaneTest, ZeroCellWithTheZeroSign) {
    use(1, 1, true);
    auto p = portrait_of("15.05.1990 Анна");
    preconstr__unary_square(p.get());
    EXPECT_NE(take_frame().find(" | " + sp(17) + "ᴪᴪ |\n"), std::string::npos);
    // more zeros than the fill holds: "..+" keeps the cell 19 signs wide
    p->inns[0].pwr = 30;
    preconstr__unary_square(p.get());
    // Three signs of "..+" plus these 16 fill the 19-column cell.
    std::string many;
    for (int i = 0; i < 16; ++i) many += "ᴪ";
    EXPECT_NE(take_frame().find(" | ..+" + many + " |\n"), std::string::npos);
    // In the layout chosen here, three zeros show after 13 blanks.
    use(1, 2, true);
    p->inns[0].pwr = 3;
    preconstr__unary_square(p.get());
    EXPECT_NE(take_frame().find(" . " + sp(13) + "ᴪᴪᴪ . \n"), std::string::npos);
}

// The cases cover the three branches of pos_intens: pwr 0, pwr equal to the width, and pwr one
// above it, which is cut to the width behind "..+".
TEST_F(PlaneTest, IntensityStrings) {
    INN inn;
    inn.p_sign = '4';
    EXPECT_EQ(pos_intens(inn, 12), " ");
    inn.pwr = 12;
    EXPECT_EQ(pos_intens(inn, 12), std::string(12, '4') + " ");
    inn.pwr = 13;
    EXPECT_EQ(pos_intens(inn, 12), "..+" + std::string(12, '4') + " ");
    EXPECT_EQ(create_zistr_from_zerostr("1020", "ᴪ"), "1ᴪ2ᴪ");
}

// The grid holds the counts of inns 1 to 9 column by column (1-2-3, 4-5-6, 7-8-9). Row sums 8 =
// 7+0+1, 11 = 4+4+3 and 15 = 4+3+8 stand at the right. Column sums 15, 7 and 12 stand below, and
// the diagonal 7+4+8 = 19.
TEST_F(PlaneTest, IntensityLinesNarrow) {
    use(0, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    preconstr__unary_square_intensity_lines(p.get());
    const std::string raw = prec_frame;
    EXPECT_EQ(take_frame(),
              " \n"
              "   коль простых  .: 9\n"
              "     тринов\n"
              "  7  --   0  --   1 :8 \n"
              "  | '. | .' |\n"
              "  4  --   4  --   3 :11\n"
              "  | .' | '. |\n"
              "  4  --   3  --   8 :15\n"
              "' |    |    | '.\n"
              "  15      7       12 '19\n");
    // ranks by count: 9, 1, 2 yellow; 8, 7, 4 blue; the rest magenta
    EXPECT_NE(raw.find("  \033[0;33m7 "), std::string::npos);
    EXPECT_NE(raw.find("  \033[0;34m0 "), std::string::npos);
    EXPECT_NE(raw.find("  \033[0;35m4 "), std::string::npos);  // inn 5
}

// The date-only name leaves five unit positions as '-' in layer 0, and a dash spreads to every
// cell beneath it. Only the day, month and year signs 6, 5, 1 combine, into 2 and 6, then 8.
TEST_F(PlaneTest, KronalRhemsNarrow) {
    use(0, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    preconstr__oldview_time_deias(p.get());
    const std::string raw = prec_frame;
    EXPECT_EQ(take_frame(),
              "         :   потворы ремов кроны   : \n"
              "        - - - - - - - - - - - - - - - \n"
              "        -   -   -   -   -   6   5   1\n"
              "          -   -   -   -   -   2   6\n"
              "            -   -   -   -   -   8\n"
              "              -   -   -   -   -\n"
              "                -   -   -   -\n"
              "                  -   -   -\n"
              "                    -   -\n"
              "                      -\n"
              "                      *\n\n");
    EXPECT_NE(raw.find("\033[0;32m6   \033[0;35m5   \033[1;34m1\n"), std::string::npos);
    EXPECT_NE(raw.find("\033[0;32m2   \033[0;32m6\n"), std::string::npos);
}

// Row signs 3546813 (digit sums 30 41 22 24 26 19 3); krone signs:
// instantial 3 (sum of the krone 168), stantial 9.
TEST_F(PlaneTest, TimeNameSignsNarrowEnglish) {
    // Row words 0 and 6 belong to the first and last of the seven row signs, which the instantial
    // and stantial lines show.
    use(1, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    p->vremen.row_words[0][0] = "alpha";
    p->vremen.row_words[6][0] = "omega";
    p->vremen.krone_subj_word = "sun";
    p->vremen.krone_obj_word = "moon";
    p->vremen.name_pick_word = "name";
    p->vremen.krone_pick_word = "constellations";
    preconstr__potvori_vremeni(p.get());
    const std::string frame = take_frame();
    const std::string rule = " " + pairs(23) + "\n";
    EXPECT_EQ(frame, sp(9) + ": time-name instantiation : \n" + rule + " | 3 5 4 6 8 1 3 ››\n" + rule +
                         "instantial time-name symbol : 3 — 'alpha'\n"
                         "  stantial time-name symbol : 3 — 'omega'\n"
                         "instantial symbol for krone : 3 — 'sun'\n"
                         "  stantial symbol for krone : 9 — 'moon'\n" +
                         rule +
                         "      symbol for time-name : (3|3) > 'name'\n"
                         "symbol for time-name krone : (3/9) > 'constellations'\n" +
                         rule);
    // the last word passes the narrow room: the printer shows it whole at
    // the head of the next line
    EXPECT_EQ(lines_broken_by_printer(frame), std::vector<std::string>{});
}

// fill_portrait__vremen pushes no row sign for a one-digit row, so here the chain shows the digit
// 7 in both places.
TEST_F(PlaneTest, OneDigitNameIsItsOwnFirstAndLastSign) {
    use(0, 2, false);
    auto p = portrait_of("7 Анна");
    preconstr__potvori_vremeni(p.get());
    EXPECT_NE(take_frame().find("   | 7 7 ››\n"), std::string::npos);
}

// The whole plane drawn wide: blocks share lines, the intensity grid uses brackets, and both
// staging buffers end up empty.
TEST_F(PlaneTest, WidePlaneMergesTheBlocksSideBySide) {
    use(1, 2, false);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___all_express__square_view(p.get(), 0);
    const std::string text = drawn();
    EXPECT_NE(
        text.find(" . ----------------- . ----------------- . ----------------- . " + sp(6) + "[7]--[0]--[1]:8\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(" - - - - - - - - - - - - - - - "
                        "   " +
                        pairs(16) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(sp(23) + "—— symbolic time portrait of a person ——\n"), std::string::npos);
    EXPECT_TRUE(prec_frame.empty());
    EXPECT_TRUE(fine_frame.empty());
}

// The same plane over date-only, full, long-year and one-digit time-names.
TEST_F(PlaneTest, PlaneXKeepsItsLayoutInEveryMode) {
    expect_layout_whole({"15.05.1990 Анна", "12.34.56:07:08/15.05.1990 x", "15.05.123456789 y",
                         "12.34.56:07:08/15.05.123456789012 z", "7 y"},
                        [](const TIME_PORTRAIT* p, int zero) { prtrt_constr___all_express__square_view(p, zero); });
}

}  // namespace
}  // namespace mesk
