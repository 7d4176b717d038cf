/*
 * Tests for the plane 4 routines. Each test builds a portrait from a time-mark and a name,
 * optionally sets krone words, and compares the drawn text with colour sequences stripped. The
 * fixture resets to language 0 and screen mode 1, the narrow layout. Layouts and languages are
 * changed by calling reset_config again inside the test.
 */
#include "portraits/plane_4.h"

#include <gtest/gtest.h>

#include "tests/support/portrait_support.h"

namespace mesk {
namespace {

std::string plain(const std::string& s) { return strip_colour_sequences(s); }

// The time-mark 30:12/15.05.1990: prima 30, hour 12, day 15, month 05, year
// 1990; its krone layer 0 is - - - 3 3 6 5 1, layer 1 - - - 6 9 2 6.
class PlaneFour : public ::testing::Test {
protected:
    void SetUp() override { reset_config(0, 1); }
    captured_output out_;
};

// The time-mark note: Russian only, between two red rules of 95 dashes.
TEST_F(PlaneFour, TheTimeMarkNoteStandsBetweenTwoRedRules) {
    // Both languages must give the same Russian body.
    for (int lang : {0, 1}) {
        reset_config(lang, 2);
        const std::string note = prtrt_constr___vrem__note();
        const std::string rule = "\033[0;31m" + std::string(95, '-') + "\033[0m\n";
        ASSERT_GT(note.size(), 2 * rule.size());
        EXPECT_EQ(note.substr(0, rule.size()), rule);
        EXPECT_EQ(note.substr(note.size() - rule.size()), rule);
        const std::string body = plain(note.substr(rule.size(), note.size() - 2 * rule.size()));
        EXPECT_EQ(body.find(" Примечание:"), 0u) << lang;
        EXPECT_NE(body.find("в скобках"), std::string::npos);
        EXPECT_NE(body.find("минуты и секунды рождения"), std::string::npos);
        EXPECT_NE(body.find("известны редко"), std::string::npos);
    }
}

// The three shortest unit texts are empty in this time-mark, so they show only blanks, the last of
// them inside "[  ]".
TEST_F(PlaneFour, TheNarrowKroneHeader) {
    auto p = filled_portrait("30:12/15.05.1990 Анна");
    EXPECT_EQ(plain(prtrt_constr___full_krone__header(p.get(), 0)),
              "\n"
              " краткие < < < < < ( дейи ) > > > > > длинные\n"
              "\n\n"
              "лик   миг  сия  стреча  час   день  месяц   год\n"
              "  |     |    |     |     |      |     |     | \n"
              "   '     '  [  ]  [30]  [12]    15   05    1990\n"
              "---- - ---  -----------------  -----------------\n"
              "  |     |     |     |     |     |     |     |  \n"
              "  .     .     .     .     .     .     .     .  \n"
              "\n");
    // the zero sign reaches the unit texts only
    const std::string zero = plain(prtrt_constr___full_krone__header(p.get(), 1));
    // With the zero sign each 0 digit of a unit text is replaced: "30" becomes "3ᴪ", "05" becomes
    // "ᴪ5" and "1990" becomes "199ᴪ". The names and the frame stay the same.
    EXPECT_NE(zero.find("[3ᴪ]  [12]    15   ᴪ5  199ᴪ\n"), std::string::npos) << zero;
}

TEST_F(PlaneFour, TheEnglishWideHeaderWithoutAPortrait) {
    reset_config(1, 2);
    // zero_sign is 1, yet the placeholders still read "00" and "0000".
    const std::string h = plain(prtrt_constr___full_krone__header(nullptr, 1));
    EXPECT_NE(h.find("          short  < < < < < < < < < < < < (deia) > > > > > > > > > > > >  long \n"),
              std::string::npos)
        << h;
    EXPECT_NE(h.find("              qrt     trt    sec    minute    hour     day   month     year  \n"),
              std::string::npos);
    EXPECT_NE(h.find("               00'     00'   [00]    [00]    [00]       00     00      0000\n"),
              std::string::npos);
    EXPECT_NE(h.find("\n                |       |       |       |       |       |       |       |\n"),
              std::string::npos);
}

TEST_F(PlaneFour, TheNarrowPyramidLayerZero) {
    auto p = filled_portrait("30:12/15.05.1990 Анна");
    const char* words[8] = {"q", "t", "s", "m", "h", "d", "mo", "y"};
    for (int k = 0; k < 8; ++k) p->vrem.krona_words[0][k][0] = words[k];
    const std::vector<std::string> lines = lines_of(plain(prtrt_constr___kronal_signs__view_1__panel(p.get())));
    // The upper indents 42, 35, 30 and 24 are 43 - 6 * i less each word's length, for cells 7 to
    // 4. The lower lines carry 3, 2, 1 and 0 bars for cells 3 to 0.
    const std::vector<std::string> layer_0 = {
        std::string(42, ' ') + "`y: ",
        std::string(35, ' ') + "`mo:     | ",
        std::string(30, ' ') + "`d:     |     | ",
        std::string(24, ' ') + "`h:     |     |     | ",
        "  -     -     -     -     |     |     |     |",
        " (-)   (-)   (-)   [3]   [3]   [6]   [5]   [1]",
        "  |     |     |     |     -     -     -     -",
        "  |     |     |     :m`",
        "  |     |     :s`",
        "  |     :t`",
        "  :q`",
    };
    ASSERT_GE(lines.size(), layer_0.size());
    for (size_t i = 0; i < layer_0.size(); ++i) EXPECT_EQ(lines[i], layer_0[i]) << i;
    // layer 1: empty words show the placeholder, two signs wide
    EXPECT_EQ(lines[11], std::string(38, ' ') + "`~~: ");
    // The layer-1 row is indented 3 * 1 + 1 = 4 blanks.
    EXPECT_EQ(lines[16], "    (-)   (-)   (-)   [6]   [9]   [2]   [6]");
    // the top of the pyramid
    const std::string text = plain(prtrt_constr___kronal_signs__view_1__panel(p.get()));
    // The single top sign is indented 3 * 7 + 1 = 22 blanks.
    EXPECT_NE(text.find("\n" + std::string(22, ' ') + "(-)\n"), std::string::npos);
    EXPECT_NE(text.find("\n" + std::string(21, ' ') + "  - \n\n\n"), std::string::npos);
}

TEST_F(PlaneFour, TheWidePyramidRows) {
    mesk_c0.screen_mode = 2;
    auto p = filled_portrait("30:12/15.05.1990 Анна");
    p->vrem.krona_words[7][0][0] = "вершина";
    p->vrem.krona_words[3][0][0] = "край";
    const std::string text = plain(prtrt_constr___kronal_signs__view_1__page(p.get()));
    // Layer 0 of the wide page is indented 4 * 0 + 15 = 15 blanks, with cells 8 columns apart.
    EXPECT_NE(
        text.find("\n" + std::string(15, ' ') + "(-)     (-)     (-)     [3]     [3]     [6]     [5]     [1]  \n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\n                -       -       -       -       -       -       -       -       \n"),
              std::string::npos);
    // layer 3 carries its outer words on the row line
    EXPECT_NE(text.find("\n" + std::string(16, ' ') + "'край' --- (-)     (-)     (-)     [8]     [1] --- '~'\n"),
              std::string::npos);
    // The 7-sign top word is indented 42 - 7 / 2 = 39 blanks, followed by one blank before its
    // quote.
    EXPECT_NE(text.find(std::string(39, ' ') + " 'вершина'\n" + std::string(43, ' ') + ".\n"), std::string::npos);
}

TEST_F(PlaneFour, TheSideInEveryModeAndLanguage) {
    for (int lang : {0, 1}) {
        for (int mode = 1; mode <= 3; ++mode) {
            reset_config(lang, mode);
            auto p = filled_portrait("1990 Anna");
            const std::string text = plain(prtrt_constr___kronal_signs__view_1(p.get(), 1));
            EXPECT_NE(
                text.find(lang ? "signs for symbols in krone of time name" : "потворы деям кроны временного имени"),
                std::string::npos);
            // a year alone: every sign but the year's is "-" (the wide top shows it as "[-]")
            EXPECT_EQ(count_of(text, "(-)"), mode == 1 ? 35u : 34u) << lang << mode;
            EXPECT_EQ(text.find('\0'), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace mesk
