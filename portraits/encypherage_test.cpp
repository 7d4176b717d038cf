/*
 * Tests the date encypherage. A date's digit sequence is reduced pair by pair into a triangle. The
 * triangle's rows, sums, signs, digit counts and derived strings fill a record, which is rendered
 * as sheets and written to the portraits folder. Each test goes through the fixture: SetUp fixes
 * the clock and the config, worked() fills a record of 15.05.1990 for view 6 and the chosen
 * sections, and sheet() renders one view and returns it without colour. A record must be filled
 * before it is rendered, and the output tests then check the captured terminal text and the files
 * written.
 */
#include "portraits/encypherage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/dates.h"
#include "core/terminal.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// The worked date of these tests is 15.05.1990 (no time units). Its digit
// sequence 15051990 reduces, pair by pair, to the triangle
//   1 5 0 5 1 9 9 0   sum 30, sign 3
//    6 5 5 6 1 9 9    sum 41, sign 5
//     2 1 2 7 1 9     sum 22, sign 4
//      3 3 9 8 1      sum 24, sign 6
//       6 3 8 9       sum 26, sign 8
//        9 2 8        sum 19, sign 1
//         2 1         sum 3,  sign 3
//          3          sum 3,  sign 3
// grand total 168 (1 6 8 -> 7 5 -> 3); the digits 0..9 stand 2, 7, 4, 4, 0,
// 4, 3, 1, 3, 8 times.
class Encypherage : public temp_folder_test {
protected:
    // Every test starts from a reset config and an empty global buffer, with the portraits folder
    // made under the temporary folder.
    void SetUp() override {
        reset_config_here(0, 2);
        glb_reset();
        fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str());
        // The fixed clock makes the ages stable: 15.05.1990 on this day gives 36.58 years.
        fix_clock(date_time(2026, 12, 12, 10, 0, 0));
    }
    void TearDown() override {
        // The clock is released so that tests outside this fixture see real time again.
        fix_clock(std::nullopt);
        glb_reset();
    }
    // The record of the worked date, filled for view 6 and the sections.
    std::unique_ptr<DATE_ENCYPHRAGE> worked(std::string_view sections, const char* name = "Анна Мария") {
        // Empty strings for the three time units give a date with no time group, so the digit
        // sequence is just 15051990.
        auto e = std::make_unique<DATE_ENCYPHRAGE>();
        e->p_name = name;
        // The short name is made before filling, since the sheets print short_name.
        shortenize_p_name(e.get(), &mesk_c0);
        EXPECT_TRUE(set_encyphrage_units(e.get(), "", "", "", "15", "05", "1990"));
        // View 6 with the given sections decides which derived strings the filler builds; a test
        // reads only the fields its sections ask for.
        EXPECT_TRUE(fill_date_encyphrage(e.get(), 6, sections, &mesk_c0));
        return e;
    }
    // The plain sheet of the view and sections.
    std::string sheet(const DATE_ENCYPHRAGE* e, int view, std::string_view sections) {
        // The buffer is emptied before rendering, so that it holds only this sheet, and again
        // after, so that later gl_buf_len checks and renders start empty.
        glb_reset();
        EXPECT_TRUE(decyph_one_date__encyph_constructor(e, view, sections, &mesk_c0));
        // Colour sequences are stripped so that the expectations compare plain text.
        std::string t = strip_colour_sequences(global_buf);
        glb_reset();
        return t;
    }
    std::string portraits_folder() const { return dir_ + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str(); }
    // out_ collects what is printed; tests call take() before the step whose notice they look for,
    // so that earlier text does not match.
    captured_output out_;
};

// Two rules of 60 '=' that end every full sheet.
const std::string FOOTER = "\n  " + std::string(60, '=') + "\n  " + std::string(60, '=') + "\n";
// A section-group header: a rule of 60 '-', the title indented six blanks, and the rule again.
std::string part_header(const std::string& title) {
    return "\n  " + std::string(60, '-') + "\n      " + title + "\n  " + std::string(60, '-') + "\n";
}

TEST_F(Encypherage, TriangleRowsTotalsAndSigns) {
    auto e = worked("");
    EXPECT_EQ(e->digits.str(), "15051990");
    ASSERT_EQ(e->rows_count, 8);
    const char* rows[] = {"15051990", "6556199", "212719", "33981", "6389", "928", "21", "3"};
    const int sums[] = {30, 41, 22, 24, 26, 19, 3, 3};
    const int signs[] = {3, 5, 4, 6, 8, 1, 3, 3};
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(e->rows[r], rows[r]) << r;
        EXPECT_EQ(e->row_totals[r].total, sums[r]) << r;
        EXPECT_EQ(e->row_totals[r].sign, signs[r]) << r;
    }
    // Row index 8 lies past the eight rows and is marked -1 there.
    EXPECT_EQ(e->row_counts[8][0], -1);
    EXPECT_EQ(e->row_counts[2][1], 2);  // 212719 holds two ones
    // Index ENC_ROWS, one past the rows, holds the grand total 168, whose repeated digit sum 15
    // then 6 gives sign 3.
    EXPECT_EQ(e->row_totals[ENC_ROWS].total, 168);
    EXPECT_EQ(e->row_totals[ENC_ROWS].sign, 3);
    // The top digit is the single digit of the last row.
    EXPECT_EQ(e->top_digit, 3);
    const std::array<int32_t, 10> totals = {2, 7, 4, 4, 0, 4, 3, 1, 3, 8};
    EXPECT_EQ(e->totals, totals);
    // digit_strs[d] repeats d as often as it stands: nine stands eight times, and four never,
    // which gives an empty string.
    EXPECT_EQ(e->digit_strs[9], "99999999");
    EXPECT_EQ(e->digit_strs[4], "");
    // An opposite string is "- " and the opposite digit, repeated as often as the digit itself
    // stands: 1 stands 7 times, so seven eights.
    EXPECT_EQ(e->opposite_strs[1], "- 8888888");  // the opposite of 1 is 8
    EXPECT_EQ(e->opposite_strs[0], "- 00");       // 0 and 9 are their own
    EXPECT_EQ(e->opposite_strs[9], "- 99999999");
}

TEST_F(Encypherage, FillersOfTheSections) {
    auto e = worked("A");
    // The digits 1 to 9, then 0, each repeated by its count and joined by '-': the absent 4 leaves
    // the doubled dash "--".
    EXPECT_EQ(e->one_line_cipher, "1111111-2222-3333--5555-666-7-888-99999999-00");
    // One "+ " for each of the seven ones; a digit that never stands gets an empty string.
    EXPECT_EQ(e->abilities[1], "+ + + + + + + ");
    EXPECT_EQ(e->abilities[4], "");
    // per row: the digit as often as it stands there, or "."
    EXPECT_EQ(e->cells[1], "11 1 11 1 . . 1 .");
    // Negated cells take "¬ " and put the opposite digit, 8, where 1 stands, row by row.
    EXPECT_EQ(e->negated_cells[1], "¬ 88 8 88 8 . . 8 .");
    // Row 0 (15051990) and row 1 (6556199) hold two nines each, rows 2 to 5 one each, and the last
    // two rows none.
    EXPECT_EQ(e->cells[9], "99 99 9 9 9 9 . .");
    // running totals per row of the lines 1-4-7 and 3-5-7
    const int32_t l147[] = {2, 3, 6, 7, 7, 7, 8, 8, -1};
    // For 3-5-7, row 0 adds the two fives (2), row 1 two more (4) and row 3 (33981) two threes (5
    // + 2 = 7).
    const int32_t l357[] = {2, 4, 5, 7, 8, 8, 8, 9, -1};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(e->line_stages[0][r], l147[r]) << r;
        EXPECT_EQ(e->line_stages[6][r], l357[r]) << r;
    }
    // day 15 -> 6, month 05 -> 5, year 1990 -> 1; 65 -> 2, 51 -> 6, 26 -> 8
    const std::array<int32_t, 6> pos = {6, 5, 1, 2, 6, 8};
    EXPECT_EQ(e->pos_signs, pos);
    // pos_texts keeps the joined pair before reduction; entry 5 is "26", which reduces to 8.
    EXPECT_EQ(e->pos_texts[5].str(), "26");
    // the row signs 3546813 (the top's left out) reduce to 9
    EXPECT_EQ(e->outer_path, 9);
    // 15.05.1990 on 12.12.2026: 36 years and (3 + 7 x 30) / 365 of a year
    EXPECT_NEAR(e->age, 36.0 + 213.0 / 365.0, 1e-4);
    // A name of two short words is kept whole.
    EXPECT_EQ(e->short_name.str(), "Анна Мария");
}

TEST_F(Encypherage, PairGridLargestOnTop) {
    auto e = worked("4");
    // the pair sums in ascending order (ties in the order l-m are made),
    // nine to a column, the column's largest in the top row
    EXPECT_EQ(e->pair_lines[0].str(), "[ 4-7 :  1 ]    ");
    // There are 45 pairs of distinct digits. The pair sum adds the two digit counts: 4 (0) and 7
    // (1) give 1, and 1 (7) and 9 (8) give the largest, 15.
    EXPECT_EQ(e->pair_lines[44].str(), "[ 1-9 : 15 ]    ");
    // pair_grid holds nine rows of six strings each, five cells and a newline, so entries 0 to 5
    // are the top row and 48 to 53 the bottom.
    std::string top, bottom;
    for (int k = 0; k < 6; ++k) top += e->pair_grid[k];
    for (int k = 48; k < 54; ++k) bottom += e->pair_grid[k];
    EXPECT_EQ(top, "[ 6-7 :  4 ]    [ 0-5 :  6 ]    [ 1-7 :  8 ]    [ 1-8 : 10 ]    [ 1-9 : 15 ]    \n");
    EXPECT_EQ(bottom, "[ 4-7 :  1 ]    [ 7-8 :  4 ]    [ 6-8 :  6 ]    [ 2-3 :  8 ]    [ 1-2 : 11 ]    \n");
}

TEST_F(Encypherage, TimeUnitsArePaddedAndJoined) {
    DATE_ENCYPHRAGE e;
    // Short units are padded to two digits, so the six units give 14 digits.
    ASSERT_TRUE(set_encyphrage_units(&e, "5", "3", "14", "1", "2", "2000"));
    ASSERT_TRUE(fill_date_encyphrage(&e, 1, "", &mesk_c0));
    EXPECT_EQ(e.digits.str(), "05031401022000");
    EXPECT_EQ(e.i_hour, 14);
    EXPECT_EQ(e.i_year, 2000);
    EXPECT_EQ(e.rows_count, 14);
    int sum = 0;
    for (int32_t n : e.totals) sum += n;
    // A sequence of 14 digits makes 14 + 13 + ... + 1 = 105 triangle digits, all counted in
    // totals.
    EXPECT_EQ(sum, 14 * 15 / 2);
    const std::string t = sheet(&e, 1, "");
    // rfind with position 0 only matches at the start, so this checks that the sheet begins with
    // the bracketed time and date group.
    EXPECT_EQ(t.rfind("\n\n[05:03:14] [01.02.2000]    ", 0), 0u) << t;
}

TEST_F(Encypherage, LinearViews) {
    auto e = worked("");
    // a date without time units has no bracketed time group
    EXPECT_EQ(sheet(e.get(), 1, ""), "\n\n[15.05.1990]     7.  4.  4.  0.  4.  3.  1.  3.  8.  2. \n\n");
    const std::string strings = sheet(e.get(), 2, "");
    // ten columns of "  |", ten signs padded and a blank
    auto column = [](const std::string& signs) { return "  |" + signs + std::string(11 - signs.size(), ' '); };
    EXPECT_EQ(strings, "\n\n" + column("1111111") + column("2222") + column("3333") + column("") + column("5555") +
                           column("666") + column("7") + column("888") + column("99999999") + column("00") + "\n\n");
    // View 3 joins the name, the strings of view 2 and the bracketed counts of view 1.
    const std::string combined = sheet(e.get(), 3, "");
    EXPECT_NE(combined.find("> Анна Мария :\n\n  |1111111 "), std::string::npos) << combined;
    EXPECT_NE(combined.find("  [ 7]          [ 4]          [ 4]          [ 0]"), std::string::npos) << combined;
}

TEST_F(Encypherage, TenSignsOfADigitALine) {
    DATE_ENCYPHRAGE e;
    // 11 zeros: a triangle of 66 zeros, seven lines of ten
    ASSERT_TRUE(set_encyphrage_units(&e, "", "", "", "", "", "00000000000"));
    // Eleven zeros give 11 + 10 + ... + 1 = 66 zero digits.
    ASSERT_TRUE(fill_date_encyphrage(&e, 2, "", &mesk_c0));
    EXPECT_EQ(e.totals[0], 66);
    const std::string t = sheet(&e, 2, "");
    // View 2 wraps a digit's string at ten signs: 66 zeros make six full lines and a last one of
    // six.
    EXPECT_EQ(count_of(t, "|0000000000 "), 6u);
    EXPECT_NE(t.find("|000000     \n"), std::string::npos);
}

// Sections 8 and 9 give the state hierarchy, each row spaced with its sum and sign and the first
// and last rows labelled, and the inner path from the grand total 168 to '3'.
TEST_F(Encypherage, StatesHierarchyAndInnerPath) {
    auto e = worked("89");
    const std::string expected = part_header("ИЗ-СУБЪЕКТНАЯ  ХАРАКТЕРИСТИКА") +
                                 "\n  VIII.  ИЕРАРХИЯ СОСТОЯНИЙ\n\n"
                                 "  1 5 0 5 1 9 9 0 —> (30) '3'  состояние автоматизма\n"
                                 "        |+|\n"
                                 "   6 5 5 6 1 9 9  —> (41) '5'\n"
                                 "        |+|\n"
                                 "    2 1 2 7 1 9   —> (22) '4'\n"
                                 "        |+|\n"
                                 "     3 3 9 8 1    —> (24) '6'\n"
                                 "        |+|\n"
                                 "      6 3 8 9     —> (26) '8'\n"
                                 "        |+|\n"
                                 "       9 2 8      —> (19) '1'\n"
                                 "        |+|\n"
                                 "        2 1       —> (3) '3'\n"
                                 "        |+|\n"
                                 "         3        —> (3) '3'  состояние высшего само-обладания\n"
                                 "\n  IX.  ВНУТРЕННИЙ ПУТЬ\n\n"
                                 "    ( 168 )\n"
                                 "      —>  '3'\n" +
                                 FOOTER;
    EXPECT_EQ(sheet(e.get(), 6, "89"), expected);
}

// A year wider than 32 bits has no age that can be worked out: the sheet
// shows "--" there, as it shows a missing unit, never a negative number.
TEST_F(Encypherage, AgeOfAYearPastThirtyTwoBitsIsShownAsDashes) {
    struct year_case {
        const char* year;
        bool computable;
        const char* age_line;
    };
    // 2147483648 is one past the largest 32-bit value, the first year that cannot be held.
    const year_case cases[] = {
        {"999999999999999", false, "  возраст      : --\n"},
        {"2147483648", false, "  возраст      : --\n"},
        {"2026", true, "  возраст      : 0.58\n"},  // 12.12.2026 less (3 + 7 x 30) / 365 of 15.05
    };
    for (const year_case& c : cases) {
        SCOPED_TRACE(c.year);
        auto e = std::make_unique<DATE_ENCYPHRAGE>();
        e->p_name = "Nines";
        shortenize_p_name(e.get(), &mesk_c0);
        // With time units present the age still depends only on the date and the fixed clock.
        ASSERT_TRUE(set_encyphrage_units(e.get(), "59", "59", "23", "15", "05", c.year));
        ASSERT_TRUE(fill_date_encyphrage(e.get(), 6, "0", &mesk_c0));
        EXPECT_EQ(e->age_computable, c.computable);
        const std::string t = sheet(e.get(), 6, "0");
        EXPECT_NE(t.find(c.age_line), std::string::npos) << t;
        // A year that does not fit must never print a negative age.
        EXPECT_EQ(t.find("возраст      : -2"), std::string::npos);
    }
}

// Sections 0, 6 and 7 give the initial data, the main trait (the triangle's top, '3') and the
// outer path (9).
TEST_F(Encypherage, InitialDataMainTraitAndOuterPath) {
    auto e = worked("067");
    const std::string expected = "\n  " + std::string(60, '=') + "\n      ПЕРСОНАЛЬНЫЙ ХРОНО-ЦИФРОВОЙ ПОРТРЕТ\n  " +
                                 std::string(60, '=') +
                                 "\n\n"
                                 "  имя персоны  : Анна Мария\n"
                                 "  хроно-метка  : h  m  s      d  m  y\n"
                                 "                 --:--:--     15.05.1990\n"
                                 "  возраст      : 36.58\n"
                                 "  простой шифр : {1111111-2222-3333--5555-666-7-888-99999999-00}\n" +
                                 part_header("ПО-ОБЪЕКТНАЯ  ХАРАКТЕРИСТИКА") +
                                 "\n  VI.  ГЛАВНАЯ ЧЕРТА\n\n"
                                 "  вершина треугольника : '3'\n"
                                 "\n  VII.  ВНЕШНИЙ ПУТЬ\n\n"
                                 "  знак внешнего пути : '9'\n" +
                                 FOOTER;
    EXPECT_EQ(sheet(e.get(), 6, "067"), expected);
}

TEST_F(Encypherage, TriComponentTraits) {
    auto e = worked("3");
    const std::string t = sheet(e.get(), 6, "3");
    // a stage shows its value when it rises over the one before, "|--" when
    // not; the worked triangle has no stage H
    EXPECT_NE(t.find("\n  1-4-7  интенциональность intentionality    [ 2]    3   6   7 |-- |--   8 |--   .    8\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("\n  3-5-7  мутабельность     mutability        [ 2]    4   5   7   8 |-- |--   9   .    9\n"),
              std::string::npos)
        << t;
    // Row 0 holds two ones, two fives and two nines, so the first stage of 1-5-9 is 6, and that
    // line appears exactly once.
    EXPECT_EQ(count_of(t, "\n  1-5-9  одухотворенность  spirituality      [ 6]"), 1u);
}

// Section 5 shows day, month and year reduced to 6, 5 and 1, their neighbouring pairs 65 and 51
// reduced to 2 and 6, and the position 26 reduced to 8.
TEST_F(Encypherage, SocialPositioning) {
    auto e = worked("5");
    const std::string t = sheet(e.get(), 6, "5");
    EXPECT_NE(t.find("  V.  СОЦИАЛЬНОЕ ПОЗИЦИОНИРОВАНИЕ\n\n"
                     "  час:мин:сек  --:--:--\n\n"
                     "  день     месяц    год\n"
                     "  15       05       1990\n"
                     "  (6)      (5)      (1)\n"
                     "     \\    /   \\    /\n"
                     "      (2)      (6)    день-месяц, месяц-год\n"
                     "         \\    /\n"
                     "          (8)    позиция\n"),
              std::string::npos)
        << t;
}

TEST_F(Encypherage, AbilitiesAndGrids) {
    // The sections are 1, 2, C, c and S: the abilities, the negating table, the cut view, its
    // negation and the S view.
    auto e = worked("12CcS");
    const std::string t = sheet(e.get(), 6, "12CcS");
    // Digit 1 stands 7 times, so its row has seven pluses and the count 7.
    EXPECT_NE(t.find("\n  1   | отображение    | + + + + + + +            |  7 | источник      | общность\n"),
              std::string::npos)
        << t;
    // the negating table: each digit with its opposite's ability and count
    EXPECT_NE(t.find("\n  ¬1  | отображение    | + + +                    |  3 | источник      | общность\n"),
              std::string::npos);
    // The zero row shows its two pluses with dashes and tildes in its text columns.
    EXPECT_NE(t.find("\n  0   | ---/---        | + +                      |  2 | ~/~           | ~/~\n"),
              std::string::npos);
    // the cut view: 0 above the rows 1 4 7, 2 5 8, 3 6 9
    // (cells of 16 signs, right-aligned, two blanks before each)
    EXPECT_NE(t.find("  II.C  cut view\n\n" + std::string(18 + 2 + 14, ' ') + "00\n\n" + std::string(2 + 9, ' ') +
                     "1111111" + std::string(18, ' ') + std::string(2 + 15, ' ') + "7\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("  II.C  cut view, negation\n"), std::string::npos);
    EXPECT_NE(t.find("  II.P  polar view\n"), std::string::npos);
    EXPECT_NE(t.find("  " + std::string(17 - 17, ' ') + "¬ 88 8 88 8 . . 8 ."), std::string::npos) << t;
    // a section not named is not drawn
    EXPECT_EQ(t.find("III."), std::string::npos);
}

// Adding time units 05:30:14 lengthens the sequence, so one digit string is wider than in the
// worked date.
TEST_F(Encypherage, LongStringsWidenTheirColumns) {
    DATE_ENCYPHRAGE e;
    // 05:30:14/15.05.1990: 1 stands 16 times, 9 14 times
    ASSERT_TRUE(set_encyphrage_units(&e, "5", "30", "14", "15", "05", "1990"));
    ASSERT_TRUE(fill_date_encyphrage(&e, 6, "1C", &mesk_c0));
    ASSERT_EQ(e.totals[1], 16);
    const std::string t = sheet(&e, 6, "1C");
    // the ability column is as wide as the longest ability string (16 x "+ ")
    std::string pluses;
    for (int i = 0; i < 16; ++i) pluses += "+ ";
    // The header cell is padded to the longest ability string, 16 × "+ " = 32 signs: "способность"
    // is 11 letters, plus 21 blanks.
    EXPECT_NE(t.find("| способность" + std::string(21, ' ') + " | чс |"), std::string::npos) << t;
    EXPECT_NE(t.find("| " + pluses + " | 16 |"), std::string::npos);
    // A digit standing six times gives 12 signs of pluses and 20 blanks, padded to the same 32.
    EXPECT_NE(t.find("| + + + + + + " + std::string(20, ' ') + " |  6 |"), std::string::npos);
    // the cut view: cells as wide as the longest digit string (16 ones)
    EXPECT_NE(t.find("\n  1111111111111111  " + std::string(6, ' ') + "4444444444  "), std::string::npos) << t;
}

TEST_F(Encypherage, AllSectionsInTheirOrder) {
    auto e = worked("A");
    const std::string t = sheet(e.get(), 6, "A");
    const char* order[] = {"ПЕРСОНАЛЬНЫЙ", "I.  ЛИЧНЫЕ", "ПО-ОБЪЕКТНАЯ",  "II.P",  "II.C  cut view\n",
                           "negation",     "II.S",       "III.",          "IV.",   "V.",
                           "VI.",          "VII.",       "ИЗ-СУБЪЕКТНАЯ", "VIII.", "IX.",
                           "'анна'",       "'мария'"};
    // Each piece is searched from where the previous one was found, so the pieces must appear in
    // this order.
    size_t at = 0;
    for (const char* piece : order) {
        const size_t found = t.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found;
    }
}

TEST_F(Encypherage, NameSheetsOnlyForANamedPerson) {
    auto named = worked("N", "Анна");
    EXPECT_NE(strip_colour_sequences(named->name_text).find("'анна'"), std::string::npos) << named->name_text;
    auto unnamed = worked("N", "");
    // An empty name is replaced by the placeholder, and no name sheet is built for it.
    EXPECT_EQ(unnamed->p_name.str(), "(без-имени)");
    EXPECT_EQ(unnamed->name_text, "");
    auto without = worked("0", "Анна");
    EXPECT_EQ(without->name_text, "");  // not asked for
}

// A name is cut after its sixth word with the blank kept, runs of blanks stay, a one-letter name
// becomes the placeholder, and the placeholder follows the menu language.
TEST_F(Encypherage, ShortenedName) {
    struct name_case {
        const char* name;
        const char* short_name;
        int lang;
    };
    const name_case cases[] = {
        {"a b c d e f g h", "a b c d e f ", 0},
        {"один  два три", "один  два три", 0},
        {"x", "(без-имени)", 0},
        {"", "(non-named)", 1},
    };
    for (const name_case& n : cases) {
        mesk_c0.menu_lang_flag = n.lang;
        DATE_ENCYPHRAGE e;
        e.p_name = n.name;
        shortenize_p_name(&e, &mesk_c0);
        EXPECT_EQ(e.short_name.str(), n.short_name) << n.name;
    }
    DATE_ENCYPHRAGE e;
    e.p_name = std::string(600, 'x');
    shortenize_p_name(&e, &mesk_c0);
    // A 600-sign name is cut to 127 signs.
    EXPECT_EQ(e.short_name.size(), 127u);
}

// Compressed views 4 and 5 and an unknown view 7 are refused by the renderer, and view 0 by the
// filler.
TEST_F(Encypherage, RefusedViews) {
    auto e = worked("A");
    for (int view : {4, 5}) {
        out_.take();
        glb_reset();
        EXPECT_FALSE(decyph_one_date__encyph_constructor(e.get(), view, "A", &mesk_c0));
        // A refused view leaves nothing in the global buffer.
        EXPECT_EQ(gl_buf_len(), 0);
        EXPECT_TRUE(shows(out_, "> сжатого вида для энцифража не предусмотрено"));
    }
    out_.take();
    EXPECT_FALSE(decyph_one_date__encyph_constructor(e.get(), 7, "A", &mesk_c0));
    EXPECT_TRUE(shows(out_, "> bad 'output view' options! check your settings."));
    DATE_ENCYPHRAGE other;
    set_encyphrage_units(&other, "", "", "", "15", "05", "1990");
    out_.take();
    EXPECT_FALSE(fill_date_encyphrage(&other, 0, "A", &mesk_c0));
    EXPECT_TRUE(shows(out_, "> неверная установка; энцифраж работает с установками видов '1' '2' '3' и '6'."));
    // A refused fill leaves the digit sequence empty.
    EXPECT_EQ(other.digits.str(), "");
    // the filler takes views 4 and 5; the output then shows only the notice and writes nothing
    mesk_c0.view_flag = 4;
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    mesk_c0.portrait_planes = " /:e /:6 ";
    ASSERT_TRUE(fill_date_encyphrage(&other, 4, "A", &mesk_c0));
    out_.take();
    decyph_one_date__output_encyphrage(&other, &mesk_c0);
    EXPECT_TRUE(shows(out_, "> there is no compressed views for encyphrage") ||
                shows(out_, "> сжатого вида для энцифража не предусмотрено"));
    EXPECT_EQ(out_.text().find("ПЕРСОНАЛЬНЫЙ"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(portraits_folder()));
}

// A unit of 20 digits, a year of 100 digits and a non-digit unit are each refused, and a refused
// call leaves the year empty.
TEST_F(Encypherage, FieldLimits) {
    DATE_ENCYPHRAGE e;
    EXPECT_FALSE(set_encyphrage_units(&e, std::string(20, '1'), "", "", "", "", "1"));
    EXPECT_FALSE(set_encyphrage_units(&e, "", "", "", "", "", std::string(100, '1')));
    EXPECT_FALSE(set_encyphrage_units(&e, "", "", "", "1a", "", "1"));
    EXPECT_EQ(e.year.str(), "");
    // the widest fields fit the record but not the 99 digits of its sequence
    ASSERT_TRUE(set_encyphrage_units(&e, std::string(19, '1'), "", "", "", "", std::string(99, '9')));
    EXPECT_FALSE(fill_date_encyphrage(&e, 6, "A", &mesk_c0));
    EXPECT_TRUE(shows(out_, "> в дате больше 99 цифр; энцифраж не строится"));
    EXPECT_EQ(e.rows_count, 0);
    // 99 digits exactly: 99 rows, 4950 digits; a year beyond 32 bits is held at the largest value
    ASSERT_TRUE(set_encyphrage_units(&e, "", "", "", "", "", std::string(99, '9')));
    ASSERT_TRUE(fill_date_encyphrage(&e, 6, "A", &mesk_c0));
    EXPECT_EQ(e.rows_count, 99);
    EXPECT_EQ(e.totals[9], 99 * 100 / 2);
    EXPECT_EQ(e.digit_strs[9].size(), 4950u);
    EXPECT_EQ(e.abilities[9], " error: digits amount exceeds limit of 50! ");
    EXPECT_EQ(e.i_year, 2147483647);
    // Each pair 9 + 9 = 18 reduces to 9, so every row, and the top, stays all nines.
    EXPECT_EQ(e.top_digit, 9);
    // This line's running total reaches all 4950 digits at the last row, 98, and is ended by -1 at
    // index 99.
    EXPECT_EQ(e.line_stages[2][98], 4950);
    EXPECT_EQ(e.line_stages[2][99], -1);
}

TEST_F(Encypherage, OneDigitDate) {
    DATE_ENCYPHRAGE e;
    ASSERT_TRUE(set_encyphrage_units(&e, "", "", "", "", "", "7"));
    ASSERT_TRUE(fill_date_encyphrage(&e, 6, "A", &mesk_c0));
    EXPECT_EQ(e.rows_count, 1);
    EXPECT_EQ(e.top_digit, 7);
    EXPECT_EQ(e.outer_path, 0);  // no row below the top
    // Section 8 of a one-row triangle shows that row with the label of the first state.
    const std::string t = sheet(&e, 6, "8");
    EXPECT_NE(t.find("  7 —> (7) '7'  состояние автоматизма\n\n"), std::string::npos) << t;
}

// ---- output -------------------------------------------------------------------------------

TEST_F(Encypherage, OutputShowsAndWritesSeparateFiles) {
    // With writing style 3 each portrait goes to its own file, named day-month-year and the name.
    auto e = worked("A", "Анна");
    mesk_c0.view_flag = 6;
    mesk_c0.portrait_planes = " /:e /:9 ";
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    decyph_one_date__output_encyphrage(e.get(), &mesk_c0);
    const std::string first = portraits_folder() + "/15-05-1990-Анна.txt";
    // The file holds exactly the plain sheet rendered with the plane string as its sections.
    EXPECT_EQ(read_file(first), sheet(e.get(), 6, " /:e /:9 "));
    EXPECT_NE(out_.text().find("IX.  ВНУТРЕННИЙ ПУТЬ"), std::string::npos);
    EXPECT_TRUE(shows(out_, "файл успешно записан"));
    EXPECT_EQ(gl_buf_len(), 0);
    // Writing the same portrait again finds the name taken and adds "-(1)" to the new file's name.
    decyph_one_date__output_encyphrage(e.get(), &mesk_c0);
    EXPECT_TRUE(shows(out_, "уже существует имя нового файла будет означено числом"));
    EXPECT_TRUE(fs::exists(portraits_folder() + "/15-05-1990-Анна-(1).txt"));
}

// With writing style 1 the path follows the menu line: "55" and "lv" choose the one-by-one file,
// "cg" the cmd77 file and "дд" the cmd66 file.
TEST_F(Encypherage, OutputTogetherByTheMenuLine) {
    auto e = worked("9");
    mesk_c0.view_flag = 6;
    mesk_c0.portrait_planes = "E9";
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 1;
    mesk_c0.filename_decyph_1by1 = "all-portraits";
    mesk_c0.cmd77_file = "lists-output";
    mesk_c0.cmd66_file = "third-output";
    struct line_case {
        const char* line;
        std::string file;
    };
    const line_case cases[] = {
        {"55", mesk_c0.filename_decyph_1by1.str()},
        {"lv", mesk_c0.filename_decyph_1by1.str()},
        {"cg", mesk_c0.cmd77_file.str()},
        {"дд", mesk_c0.cmd66_file.str()},
    };
    for (const line_case& l : cases) {
        mesk_c0.cmd_input = l.line;
        EXPECT_EQ(decyph_one_date__encyphrage__prep_path(e.get(), &mesk_c0), portraits_folder() + "/" + l.file)
            << l.line;
    }
    // With writing off there is no path.
    mesk_c0.write_to_file = 0;
    EXPECT_EQ(decyph_one_date__encyphrage__prep_path(e.get(), &mesk_c0), "");
}

TEST_F(Encypherage, OverflowShowsAndWritesNothing) {
    auto e = worked("A", "Анна");
    mesk_c0.view_flag = 6;
    mesk_c0.portrait_planes = "eA";
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    // name sheets that alone pass the size of the buffer: the sheet is cut
    e->name_text = std::string(GLOBAL_BUF_SIZE, 'y');
    decyph_one_date__output_encyphrage(e.get(), &mesk_c0);
    // On overflow only the notice is printed: no sheet is shown, the buffer is emptied and no file
    // is written.
    EXPECT_TRUE(shows(out_, "> вычислительная память переполнена")) << out_.text().substr(0, 300);
    EXPECT_EQ(out_.text().find("ПЕРСОНАЛЬНЫЙ"), std::string::npos);
    EXPECT_EQ(gl_buf_len(), 0);
    EXPECT_TRUE(fs::is_empty(portraits_folder()));
}

// A calendaric name line is parsed and drawn straight to the terminal, where the colour sequences
// stay.
TEST_F(Encypherage, FromATimeName) {
    CLNDR_NAME rec;
    ASSERT_GT(parse_calendaric_name("15.05.1990 Анна", &rec, &mesk_c0), 0);
    mesk_c0.view_flag = 6;
    mesk_c0.portrait_planes = " /:e /:6 ";
    decyph_one_date__encyphrage(&mesk_c0, rec);
    EXPECT_NE(out_.text().find("вершина треугольника : \033[1;35m'3'"), std::string::npos) << out_.text();
    EXPECT_EQ(gl_buf_len(), 0);
}

}  // namespace
}  // namespace mesk
