/*
 * Checks the text that the three plane-2 builders draw for one sample portrait. Most tests look up
 * whole expected tablets or sections in the drawn output and count repeated marks in it. Each test
 * calls use, builds a portrait with portrait_of, runs one or more builders and then reads
 * everything drawn through drawn(). The power-line helpers are checked on their own, byte for
 * byte. The last test hands all three builders to expect_layout_whole.
 */
#include "portraits/plane_2.h"

#include <gtest/gtest.h>

#include "tests/support/portrait_planes.h"

namespace mesk {
namespace {

// Worked out for 15.05.1990 (name digits 15051990): inn counts 0:2 1:7 2:4
// 3:4 4:0 5:4 6:3 7:1 8:3 9:8; the twines of inn 9 are 0-9 (2), 1-8 (3),
// 4-5 (0), 3-6 (3), 2-7 (1), so its charge is 17 and the other inns are
// overloaded by O = 0:2 1:3 2:1 3:3 6:3 7:1 8:3.
TEST_F(PlaneTest, OverloadTabletOfInnNineNarrow) {
    use(1, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___twine__tablets_of_overloads(p->inns, 0);
    // The total 29 is every sign left on the tablet: 17 nines for the charge plus the 4+3+1+4 of
    // inns 1, 2, 3 and 5. Each other inn's figure is its count less its overload: inn 1 shows
    // 7-3=4 after three dashes, and inn 0 shows 2-2=0 after two.
    const std::string tablet =
        " ." + std::string(42, '\'') + " -\n" + "     portrait overcharge by inn '9' -- -- --\n" + " . - — — " +
        repeat("—", 17) + " . ———" + "—'—" + repeat("—", 9) + "`.\n" + sp(21) + " | -- :  0` \n" + sp(16) +
        " | ---1111 :  4` \n" + sp(19) + " | -222 :  3` \n" + sp(19) + " | ---3 :  1` \n" + sp(23) + " |  :  0` \n" +
        sp(19) + " | 5555 :  4` \n" + sp(20) + " | --- :  0` \n" + sp(22) + " | - :  0` \n" + sp(20) +
        " | --- :  0` \n" + sp(6) + " | 99999999999999999 :  8` \n" +
        " '.............................. - - - - - - '\n"
        "    ':| overcharge for 9  | charged for 17 |:'\n"
        "      ' ————— :| total inns 29 |: —————— '\n\n\n";
    const std::string text = drawn();
    EXPECT_NE(text.find(tablet), std::string::npos) << text;
    // ten tablets between the frame of the side
    EXPECT_EQ(count_of(text, "-- -- --"), 10u);
    // The caption of the side's frame must appear in the drawn text as well as the tablets.
    EXPECT_NE(text.find("time-name overcharge tablets"), std::string::npos);
}

TEST_F(PlaneTest, TwineTabletOfInnNineNarrow) {
    use(0, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    // The words are overwritten on every twine of inn 9, so the names on its tablet are fixed text
    // that the expectation can spell out.
    for (TWINE& t : p->inns[9].twines) {
        t.root_inn_words[0] = "девять";
        t.twine_inns_words[0][0] = "лев";
        t.twine_inns_words[1][0] = "правый";
    }
    prtrt_constr___twine__all_twines_by_inn(p->inns, 0);
    auto twine = [&](const char* name, const std::string& power, int count) {
        return std::string("  (") + name + ") лев—правый" + sp(11) + "\n    : " + power + ":`" + std::to_string(count) +
               "\n\n";
    };
    const std::string top = "." + repeat("—", 6) + "." + repeat("—", 37) + " -\n";
    // The charge line shows 17 = inn 9's count 8 plus its twine counts 2+3+0+3+1. The twine 4-5
    // has count 0 and gets an empty power line.
    const std::string tablet = top + " | '9' | « девять » : + + + + + + + +  `8\n" + "` —.'.—'" + repeat("—", 23) +
                               "-—-—-—-.\n\n" + twine("0-9", "+ + ", 2) + twine("1-8", "+ + + ", 3) +
                               twine("4-5", "", 0) + twine("3-6", "+ + + ", 3) + twine("2-7", "+ ", 1) + "' '.'.' -" +
                               repeat("—", 29) + "'\n" + "| \"9\" : " + std::string(17, '+') + "`17\n" + " '" +
                               repeat("—", 43) + " -\n\n\n";
    const std::string text = drawn();
    EXPECT_NE(text.find(tablet), std::string::npos) << text;
    // The exact top frame of a tablet must occur nine times in the drawn text.
    EXPECT_EQ(count_of(text, top), 9u);
}

TEST_F(PlaneTest, OverloadTabletOfInnZeroTakesTheZeroSign) {
    use(0, 2, true);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___twine__tablets_of_overloads(p->inns, 1);
    const std::string text = drawn();
    // With zero sign 1, the caption names inn 0 by the sign ᴪ, and inn 0's row shows ᴪᴪ for its
    // count of 2.
    EXPECT_NE(text.find(" перегрузка времени по ину 'ᴪ' -- "), std::string::npos) << text;
    EXPECT_NE(text.find(sp(21) + " | ᴪᴪ :  | " + " 2` "), std::string::npos) << text;
    // in the tablets of inns 1..9 inn 0 is overloaded whole by the twine 0-q
    EXPECT_EQ(count_of(text, " | -- :  |  0` "), 9u) << text;
}

// Values charge - count of inns 1..9: 13 12 11 10 13 10 10 13 9.
TEST_F(PlaneTest, SummaryRanksTheTwinesChargeNarrow) {
    use(1, 1, false);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___twine__twines_summary(p->inns, 0);
    // The nine values are ranked high to low, with the top four in the right column and the other
    // five on the left, so the last row holds '9' alone. Equal values keep ascending inn order, as
    // 1, 5, 8 at 13 and 4, 6, 7 at 10.
    const std::string section =
        "    • frequency of all twines on each inn:\n\n"
        " '3':`11 " +
        sp(16) +
        "'1':`13 \n"
        " '4':`10 " +
        sp(16) +
        "'5':`13 \n"
        " '6':`10 " +
        sp(16) +
        "'8':`13 \n"
        " '7':`10 " +
        sp(16) +
        "'2':`12 \n"
        " '9':`9 \n"
        "\n" +
        std::string(47, '-') + "\n\n";
    const std::string text = drawn();
    EXPECT_NE(text.find(section), std::string::npos) << text;
    // counts 9:8 1:7 2:4 3:4 5:4 6:3 8:3 0:2 7:1 4:0, the lower half on the left
    const std::string inns =
        "    • frequency of inns:\n\n"
        " '6':`3 " +
        sp(16) +
        "'9':`8 \n"
        " '8':`3 " +
        sp(16) +
        "'1':`7 \n"
        " '0':`2 " +
        sp(16) +
        "'2':`4 \n"
        " '7':`1 " +
        sp(16) +
        "'3':`4 \n"
        " '4':`0 " +
        sp(16) + "'5':`4 \n";
    // Ten counts split five and five, so every row has both columns. The ties at 4 (2, 3, 5) and
    // at 3 (6, 8) again keep inn order.
    EXPECT_NE(text.find(inns), std::string::npos) << text;
}

TEST_F(PlaneTest, SummaryTakesTheLastOfEqualTwines) {
    use(1, 2, true);
    auto p = portrait_of("15.05.1990 Анна");
    prtrt_constr___twine__twines_summary(p->inns, 1);
    const std::string text = drawn();
    // The slice between the two captions keeps the checks on the most-frequent section, so a twine
    // drawn in another section cannot satisfy them.
    const size_t from = text.find("most frequent twine on each inn:");
    const size_t to = text.find("frequency of all twines on each inn:");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string section = text.substr(from, to - from);
    // inn 3: 3-9 and 1-2 both hold 4, inn 9: 1-8 and 3-6 both hold 3
    EXPECT_NE(section.find("1-2 :`4"), std::string::npos) << section;
    EXPECT_EQ(section.find("3-9 :`"), std::string::npos) << section;
    EXPECT_NE(section.find("3-6 :`3"), std::string::npos) << section;
    EXPECT_EQ(section.find("1-8 :`"), std::string::npos) << section;
    // only the inns' frequency labels inn 0 with the zero sign
    EXPECT_NE(text.find("'ᴪ':`2 "), std::string::npos);
    EXPECT_EQ(section.find("ᴪ"), std::string::npos);
}

TEST_F(PlaneTest, TwineTabletsShowTheZeroTwineWithTheZeroSign) {
    // The bool is passed as the zero sign, so both signs are drawn from the same sample.
    for (bool zero : {false, true}) {
        use(0, 1, zero);
        auto p = portrait_of("15.05.1990 Анна");
        prtrt_constr___twine__all_twines_by_inn(p->inns, zero);
        const std::string text = drawn();
        // With the sign, each of the nine twine labels that begin with 0 is drawn as ( ᴪ ), so the
        // two counts swap between 9 and 0.
        EXPECT_EQ(count_of(text, "  ( ᴪ ) "), zero ? 9u : 0u);
        EXPECT_EQ(count_of(text, "  (0-"), zero ? 0u : 9u);
        // inn 9: count 8, twine 1-8 of count 3, charge 17
        EXPECT_NE(text.find(" | '9' | «  » : + + + + + + + +  `8\n"), std::string::npos) << text;
        EXPECT_NE(text.find("    : + + + :`3\n"), std::string::npos);
        EXPECT_NE(text.find("| \"9\" : " + std::string(17, '+') + "`17\n"), std::string::npos) << text;
    }
}

TEST_F(PlaneTest, PowerLines) {
    EXPECT_EQ(make_pwr_line_1(0), "");
    EXPECT_EQ(make_pwr_line_1(14), repeat("+ ", 14));
    // Fourteen pairs make 28 bytes, and a fifteenth would reach the width of 30. The line is
    // therefore cut and the blue ellipsis is added, and any larger n gives the same text.
    EXPECT_EQ(make_pwr_line_1(15), repeat("+ ", 14) + "\033[0;34m... ");
    EXPECT_EQ(make_pwr_line_1(40), repeat("+ ", 14) + "\033[0;34m... ");
    // blue from the sign of index mark on, or after the last when n is the mark
    EXPECT_EQ(make_pwr_line_2("\033[0m+\033[0;35m", 3, 1), "\033[0m+\033[0;35m+\033[0;34m++");
    EXPECT_EQ(make_pwr_line_2("x", 2, 2), "x++\033[0;34m");
    // from 34 signs on: cut after 32 bytes, yellow, an ellipsis
    EXPECT_EQ(make_pwr_line_2("\033[0m+++\033[0;35m", 34, 50),
              "\033[0;33m\033[0m+++\033[0;35m" + std::string(18, '+') + "\033[0;32m...");
    // a cut that would fall inside a colour run stops before it
    EXPECT_EQ(make_pwr_line_2("\033[0m" + std::string(27, '+') + "\033[0;35m", 34, 0),
              "\033[0;33m\033[0m" + std::string(27, '+') + "\033[0;32m...");
}

TEST_F(PlaneTest, PlaneTwoKeepsItsLayoutInEveryMode) {
    // The three builders are handed over together, in side order, with three inputs of different
    // shapes.
    expect_layout_whole({"30:12/15.05.1990 Анна", "12.34.56:07:08/15.05.123456789012 z", "7 y"},
                        [](const TIME_PORTRAIT* p, int zero) {
                            prtrt_constr___twine__all_twines_by_inn(p->inns, zero);
                            prtrt_constr___twine__twines_summary(p->inns, zero);
                            prtrt_constr___twine__tablets_of_overloads(p->inns, zero);
                        });
}

}  // namespace
}  // namespace mesk
