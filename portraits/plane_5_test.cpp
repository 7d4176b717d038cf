/*
 * Tests the plane 5 sides on their visible text, with the colour sequences stripped, against a
 * portrait of a known date. The fixture starts each test in language 0, screen mode 1, with the
 * zero sign on; some tests switch the language or mode with reset_config(lang, mode). The checks
 * cover exact lines of the narrow and wide symbolisation, a one-digit name, the row-word chains,
 * the word clouds, the width bound of wrapped texts, and that every keyword gives text in both
 * languages.
 */
#include "portraits/plane_5.h"

#include <gtest/gtest.h>

#include "core/notices.h"
#include "tests/support/portrait_support.h"

namespace mesk {
namespace {

// Without colour sequences the expected strings hold only what the printer shows.
std::string plain(const std::string& s) { return strip_colour_sequences(s); }

// The name digits of 15.05.1990 are 15051990: rows 15051990, 6556199,
// 212719, 33981, 6389, 928, 21, 3 with row signs 3, 5, 4, 6, 8, 1, 3; the
// krone sum is 168 (instantial sign 3), the stantial krone sign 9.
class PlaneFive : public ::testing::Test {
protected:
    // Zero sign on, so expected triangles show the zero sign wherever a digit is 0.
    void SetUp() override {
        reset_config(0, 1);
        mesk_c0.zi_flag = 1;
    }
    captured_output out_;
};

// The centred yellow title line: centred over the frame of the layout (51
// columns narrow, 89 wide), then the blank lines asked for.
TEST_F(PlaneFive, SubheaderIsACentredYellowTitle) {
    struct subheader_case {
        int mode, columns, blank_lines;
    };
    // Each case gives the mode, the frame width the title is centred in, and the blank lines asked
    // for. The -3 case checks that a negative count adds none.
    const subheader_case table[] = {{1, 51, 0}, {2, 89, 2}, {3, 89, 1}, {1, 51, -3}};
    for (const subheader_case& k : table) {
        reset_config(0, k.mode);
        const std::string title = "облик имени";
        const std::string s = constr___vremen__subheader(title, k.blank_lines);
        // The title is 11 signs. So 51 columns give (51 - 11) / 2 - 1 = 19 blanks, and 89 columns
        // give 38.
        const size_t lead = static_cast<size_t>((k.columns - 11) / 2 - 1);
        EXPECT_EQ(s, "\033[0;33m" + std::string(lead, ' ') + title + "\033[0m\n" +
                         std::string(static_cast<size_t>(std::max(k.blank_lines, 0)), '\n'))
            << k.mode;
    }
}

TEST_F(PlaneFive, CompleteSymbolisationNarrow) {
    auto p = filled_portrait("15.05.1990 Анна");
    p->vremen.name_pick_word = "имечко";
    p->vremen.krone_pick_word = "венчик";
    p->vremen.krone_subj_word = "явь";
    const std::string text = plain(prtrt_constr___vremen__complete_symbolisation(p.get(), &mesk_c0));
    // Narrow body of 15051990: the zeros print as the zero sign. The closing rule sits at 1 + (8 -
    // 1 + 3) + 14 = 25 columns, and the last digit 3 stands at 1 + 7 blanks.
    const std::string body =
        " - - - - - - - -              ---\n"
        " 1 5 ᴪ 5 1 9 9 ᴪ  --> (30) —> '3'\n"
        "  6 5 5 6 1 9 9  --> (41) —> '5'\n"
        "   2 1 2 7 1 9  --> (22) —> '4'\n"
        "    3 3 9 8 1  --> (24) —> '6'\n"
        "     6 3 8 9  --> (26) —> '8'\n"
        "      9 2 8  --> (19) —> '1'\n"
        "       2 1  -->  (3) —> '3'\n" +
        std::string(25, ' ') +
        "---\n"
        "        3  --> (3) —x \n";
    EXPECT_NE(text.find(body), std::string::npos) << text;
    EXPECT_TRUE(
        text.starts_with("        ________________________________\n          -- крона потворов времени --  \n"
                         ". ------------------------------------------- .\n"));
    EXPECT_NE(text.find("15.05.1990 --- : времь, по годоводу\n     \\  |  /\n      \\ | /\n"
                        "   \"15ᴪ5199ᴪ\" --- : времень новорождённого\n --------\n"),
              std::string::npos);
    // The krone head: the sum 168 followed by the seven row signs, each closed by a quote.
    EXPECT_NE(text.find("(168) 3'5'4'6'8'1'3'\n"), std::string::npos);
    // Row 2 of the krone: the left triangle ends in "{ 3 }", padded to column 14, next to the
    // right triangle's row "81654".
    EXPECT_NE(text.find("  { 3 }         8 1 6 5 4 \n"), std::string::npos);
    EXPECT_NE(text.find("                 { 9 }\n"), std::string::npos);
    // "явь" is centred in 36 columns: (36 - 3 - 2) / 2 = 15 blanks.
    EXPECT_NE(text.find("               'явь'---\n"), std::string::npos);
    // Both names blocks stand at column 13 in narrow mode. The side ends with the footer rule and
    // one blank line.
    const std::string names =
        "             ` имя времени\n"
        "             ` —————————\n"
        "             ` (я.3|в.3)-'имечко'\n"
        "\n"
        "             ` имя кроны времени\n"
        "             ` —————————\n"
        "             ` (я.3|в.9)-'венчик'\n"
        "\n"
        "' ------------------------------------------- '\n\n";
    EXPECT_NE(text.find(names), std::string::npos);
    EXPECT_TRUE(text.ends_with(names));
}

TEST_F(PlaneFive, WideBodyShowsTheRowWords) {
    // Language 1, mode 3 (wide), zero sign off, so zeros stay as the digit 0.
    reset_config(1, 3);
    mesk_c0.zi_flag = 0;
    auto p = filled_portrait("15.05.1990 Ann");
    p->vremen.row_words[0][0] = "sun";
    const std::string text = plain(prtrt_constr___vremen__complete_symbolisation(p.get(), &mesk_c0));
    EXPECT_NE(text.find("\n    1 5 0 5 1 9 9 0   -->  (30)    —>    '3'  : 'sun' \n"), std::string::npos) << text;
    EXPECT_NE(text.find("           3   -->   (3)    —x      '--- : symbol of time-name stance\n"), std::string::npos);
    EXPECT_NE(text.find(std::string(44, ' ') + "` name of time-name\n"), std::string::npos);
    // The krone names block starts at column 9 in wide mode. With no krone word set, the quotes
    // are empty.
    EXPECT_NE(text.find(std::string(9, ' ') + "` (i.3|s.9)-''\n"), std::string::npos);
}

TEST_F(PlaneFive, AOneDigitName) {
    auto p = filled_portrait("5 Анна");
    const std::string body = plain(prtrt_constr___vremen__telo(p->vremen, 1));
    // One digit gives only the closing line, because the rules and the rows above it need len >=
    // 2.
    EXPECT_EQ(body, " 5  --> (5) —x \n");
    const std::string chains = plain(prtrt_constr___vremen__instantive_symbol_name_chains__vertical(p.get(), &mesk_c0));
    // A one-digit name has no row signs, so the chain line is empty and no word lines follow.
    EXPECT_NE(chains.find("   |  |\n"), std::string::npos) << chains;
    EXPECT_EQ(chains.find("* '"), std::string::npos);
}

TEST_F(PlaneFive, TheChainsOfRowWords) {
    auto p = filled_portrait("15.05.1990 Анна");
    for (auto& r : p->vremen.row_words) r = {"альфа", "бета", "гамма", "дельта"};
    const std::string vert = plain(prtrt_constr___vremen__instantive_symbol_name_chains__vertical(p.get(), &mesk_c0));
    EXPECT_NE(vert.find("   | 3 -> 5 -> 4 -> 6 -> 8 -> 1 -> 3  |\n"), std::string::npos) << vert;
    EXPECT_NE(vert.find("  ряд-1                 ряд-2 \n"), std::string::npos);
    // One line per row sign, 7 for 15051990, for the pair of rows 1 and 2.
    EXPECT_EQ(count_of(vert, "   * 'альфа'             * 'бета'\n"), 7u);
    // 3 column pairs × 6 links between 7 row signs × 2 marks per link.
    EXPECT_EQ(count_of(vert, "`⁄"), 3u * 6u * 2u);
    const std::string hor = plain(prtrt_constr___vremen__instantive_symbol_name_chains__horizontal(p.get(), &mesk_c0));
    // The fourth word appears once per row sign, only in the fourth chain.
    EXPECT_EQ(count_of(hor, "дельта"), 7u);
    EXPECT_NE(hor.find("ряд-1  альфа  альфа "), std::string::npos) << hor;
}

TEST_F(PlaneFive, WordCloudsOfEmptyAndFullLists) {
    auto p = filled_portrait("15.05.1990 Анна");
    const std::string empty = plain(prtrt_constr___vremen__words_blob(1, p.get(), p->vremen.krone_words, &mesk_c0));
    EXPECT_NE(empty.find("облако имён кроны"), std::string::npos);
    // An empty list puts nothing between the top rule and the bottom rule.
    EXPECT_NE(empty.find("'- - - - - - - - - - - - - - - - - - - - '\n\n.- - "), std::string::npos) << empty;
    word_list full;
    for (int i = 0; i < 300; ++i) full.set(static_cast<size_t>(i), std::string("w").append(std::to_string(i)));
    const std::string all = plain(prtrt_constr___vremen__words_blob(0, p.get(), full, &mesk_c0));
    // The last of 300 words is still shown, so a full list isn't cut short.
    EXPECT_NE(all.find("  w299  "), std::string::npos);
    EXPECT_NE(all.find("облако имён времени"), std::string::npos);
}

// Where the text is laid out by the line width, no line passes the layout's width.
TEST_F(PlaneFive, WidthBoundTextsKeepTheLayoutWidth) {
    // Both languages and all three screen modes, with long row words and 120 words of 3 to 19
    // signs, against the layout's output width.
    for (int lang : {0, 1}) {
        for (int mode = 1; mode <= 3; ++mode) {
            reset_config(lang, mode);
            auto p = filled_portrait("11:11:11/15.05.1990 Анна");
            for (auto& r : p->vremen.row_words) r = {"длинноеслово", "ещёдлиннееслово", "кратко", "средненькое"};
            word_list words;
            for (int i = 0; i < 120; ++i)
                words.set(static_cast<size_t>(i), std::string(static_cast<size_t>(3 + i % 17), 'x'));
            const int width = lay().output_width;
            const std::string texts[] = {
                prtrt_constr___vremen__note(&mesk_c0),
                prtrt_constr___vremen__instantive_symbol_name_chains__horizontal(p.get(), &mesk_c0),
                prtrt_constr___vremen__words_blob(0, p.get(), words, &mesk_c0),
            };
            for (const std::string& t : texts)
                for (const std::string& line : lines_of(t))
                    // the layout's fixed lines (the cloud's caption, the chain of row signs) keep their width
                    if (line.find("имена облеченья") == std::string::npos &&
                        line.find("personal time-portrait") == std::string::npos && !line.starts_with("   | ")) {
                        EXPECT_LE(signs_in_multibyte_s(line), width) << lang << mode << " '" << line << "'";
                    }
        }
    }
}

TEST_F(PlaneFive, EverySideInBothLanguages) {
    for (int lang : {0, 1}) {
        reset_config(lang, 2);
        auto p = filled_portrait("15.05.1990 Анна");
        for (const char* side : {"tnm-1", "tnm-note", "tnm-vr-nm", "tnm-kr-nm", "tnm-hor", "tnm-vert"}) {
            const std::string text = plain(plane_5_side(side, p.get(), &mesk_c0));
            // Each keyword must give real text, more than 100 characters after stripping, with no
            // NUL byte in it.
            EXPECT_GT(text.size(), 100u) << side;
            EXPECT_EQ(text.find('\0'), std::string::npos);
        }
        EXPECT_NE(plain(plane_5_side("tnm-note", p.get(), &mesk_c0)).find(lang ? " explanation " : " примечание "),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace mesk
