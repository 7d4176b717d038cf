/*
 * Checks the core-words section from reading a set through to the menus that show it: parsing word
 * lines, grouping three sets by digit, the in-place shuffle, single block lines, whole tables on
 * wide and narrow screens, the routers that map typed lines to tables and text pieces, and the
 * section menu. The CoreWords fixture resets the configuration and globals and pins the clock
 * before each test, because the shuffled view seeds its generator from the date and time and the
 * menu prints dates. Fixture sets use words written "w<digit>-<index>" so the output can be
 * searched for every single word. Expected strings embed ANSI colour runs, so colours are checked
 * along with the text.
 */
#include "info/core_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/chance.h"
#include "core/config.h"
#include "core/dates.h"
#include "core/info_viewer.h"
#include "core/signs.h"
#include "info/info_menu.h"
#include "info/info_texts.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// ANSI colour runs that the views put before digits and words; building expected strings from them
// makes each assertion check colouring as well as text.
const std::string DIGIT = "\033[0;33m";  // the digit of a cell
const std::string CYAN = "\033[0;36m", GREEN = "\033[0;32m", BLUE = "\033[0;34m", RED = "\033[0;31m";
// The stored view's closing note, compared byte for byte with the end of the output, including its
// leading red run and trailing empty lines.
const char* const STORED_NOTE = "\033[0;31m\n           ( Слова во всех рядах после 28-го не упорядочивались. )\n\n";
// The separator that compose_section_4_3 adds after pieces 1 to 4, compared exactly in both
// interface languages.
const char* const SEPARATOR = "\n\n\n * * *   * * *   * * *   * * *   * * * \n\n";

// A set of `per_digit` words for every digit, written "w<digit>-<index>".
std::string fixture_text(int per_digit) {
    // The comment line and empty line at the top also exercise the parser's skipping. With
    // per_digit words for each digit, fixture_text(39) yields 39 rows, which is 13 blocks of
    // three.
    std::string text = "# a fixture set\n\n";
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < per_digit; ++i)
            text += std::to_string(d) + " w" + std::to_string(d) + "-" + std::to_string(i) + "\n";
    return text;
}

// The fixture's word of a digit and index, followed by the blank that ends
// it in every view.
std::string shown_word(int digit, int index) {
    // The trailing blank stops a search for "w1-1" from also matching inside "w1-10", so count_of
    // finds a word only as a whole word.
    std::string w = "w";
    w.append(std::to_string(digit)).append("-").append(std::to_string(index)).append(" ");
    return w;
}

std::vector<std::string> words_of(std::span<const COREWORD> list) {
    std::vector<std::string> out;
    // Only the words before the end mark are collected, as counted by corewords_count, so an empty
    // slot gives an empty vector.
    for (int i = 0, n = corewords_count(list); i < n; ++i) out.push_back(list[i].str());
    return out;
}

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

class CoreWords : public ::testing::Test {
protected:
    void SetUp() override {
        // As the later tests use it, the first argument picks the interface language (0 gives the
        // Russian messages, 1 the English) and the second the screen layout (1 is the narrow
        // screen).
        reset_config(0, 2);
        glb_reset();
        // A fixed clock keeps both the seed of the shuffled view and the printed dates the same on
        // every run.
        fix_clock(date_time(2026, 12, 13, 0, 30, 5), 17);
    }
    void TearDown() override {
        // Releases the clock and clears the globals again, so state left by one test does not
        // reach the next suite.
        fix_clock(std::nullopt);
        glb_reset();
    }
};

// ---- reading a set -------------------------------------------------------------------------

TEST(CoreWordsRead, LinesAreReadByDigitInTheirOrder) {
    // "1  рождение " with an extra and a trailing blank is still read as "рождение", and the CRLF
    // line loses its carriage return.
    const COREWORDS_SET set = parse_corewords_set(
        "# head\n"
        "\n"
        "1 движение\r\n"
        "1  рождение \n"
        "2 радость\n"
        "1 открытие\n"
        "0 ноль\n"   // no key digit
        "x слово\n"  // no digit at all
        "3слово\n"   // no blank after the digit
        "4 \n"       // no word
        "#5 закомментировано\n"
        "9 хлеб");  // the last line needs no newline
    // Digit 1 keeps its file order even though a digit-2 line comes in between: "открытие" is
    // still third.
    EXPECT_EQ(words_of(set.slots[1]), (std::vector<std::string>{"движение", "рождение", "открытие"}));
    EXPECT_EQ(words_of(set.slots[2]), std::vector<std::string>{"радость"});
    EXPECT_EQ(words_of(set.slots[9]), std::vector<std::string>{"хлеб"});
    // Digits whose only lines were malformed stay empty, and so does slot 10.
    for (int d : {3, 4, 5, 6, 7, 8, 10}) EXPECT_EQ(corewords_count(set.slots[d]), 0) << d;
    // slot 0 holds the five placeholders
    EXPECT_EQ(words_of(set.slots[0]), std::vector<std::string>(5, "(---/---)"));
}

TEST(CoreWordsRead, ListsAndWordsKeepTheirBounds) {
    std::string text;
    // 60 lines for digit 5, five more than the bound; the check at index 54 shows the extra lines
    // are dropped rather than written over earlier words.
    for (int i = 0; i < 60; ++i) text += "5 слово" + std::to_string(i) + "\n";
    std::string long_word;
    for (int i = 0; i < 100; ++i) long_word += "ж";  // 200 bytes
    text += "6 " + long_word + "\n";
    const COREWORDS_SET set = parse_corewords_set(text);
    ASSERT_EQ(corewords_count(set.slots[5]), COREWORDS_LIST);
    EXPECT_EQ(set.slots[5][54].str(), "слово54");
    // cut to 127 bytes at a whole sign: 63 letters of two bytes
    EXPECT_EQ(set.slots[6][0].str(), long_word.substr(0, 126));
}

TEST(CoreWordsRead, GroupingJoinsTheThreeSetsByDigitWithinItsBound) {
    const COREWORDS_SET a = parse_corewords_set("1 а1\n1 а2\n2 а3\n");
    const COREWORDS_SET b = parse_corewords_set("1 б1\n");
    const COREWORDS_SET c = parse_corewords_set("1 в1\n3 в2\n");
    const COREWORDS_GROUPED g = group_corewords(a, b, c);
    // The grouped slot takes set a's words first, then b's, then c's. Slot 0's placeholders are
    // not carried over, so its count is 0.
    EXPECT_EQ(words_of(g.slots[1]), (std::vector<std::string>{"а1", "а2", "б1", "в1"}));
    EXPECT_EQ(words_of(g.slots[2]), std::vector<std::string>{"а3"});
    EXPECT_EQ(words_of(g.slots[3]), std::vector<std::string>{"в2"});
    EXPECT_EQ(corewords_count(g.slots[0]), 0);
    // three full sets fill the grouped slot exactly
    const COREWORDS_SET full = parse_corewords_set(fixture_text(COREWORDS_LIST));
    // 3 × 55 = 165: three full sets fill a grouped slot with no room to spare.
    EXPECT_EQ(corewords_count(group_corewords(full, full, full).slots[4]), COREWORDS_GROUPED_LIST);
}

// ---- the shuffle ---------------------------------------------------------------------------

TEST(CoreWordsShuffle, OneWordStaysAndTheWordsAreKept) {
    // Several seeds are tried so that the one-word and empty cases are shown not to depend on the
    // draw.
    for (int seed : {1, 2, 77, 12345}) {
        mesk_srand(seed);
        std::array<COREWORD, 4> one = {"один"};
        mixate_words_in_array(one);
        EXPECT_EQ(one[0].str(), "один");
        EXPECT_TRUE(one[1].empty());
        std::array<COREWORD, 4> none{};
        mixate_words_in_array(none);  // no words: nothing to draw, no division by zero
        EXPECT_TRUE(none[0].empty());
    }
    // Only one case across all counts and seeds has to change the order. Requiring every case to
    // move would fail whenever a shuffle happens to give the same order, as a two-word list can.
    bool moved = false;
    for (int count : {2, 3, 7, 55}) {
        for (int seed : {1, 2, 3, 99}) {
            mesk_srand(seed);
            std::array<COREWORD, 60> list{};
            std::vector<std::string> before;
            for (int i = 0; i < count; ++i) {
                list[i] = "слово" + std::to_string(i);
                before.push_back(list[i].str());
            }
            mixate_words_in_array(list);
            std::vector<std::string> after = words_of(list);
            moved = moved || after != before;
            // After sorting, both lists are compared as multisets: the shuffle may reorder words
            // but not lose or duplicate them.
            std::sort(after.begin(), after.end());
            std::sort(before.begin(), before.end());
            EXPECT_EQ(after, before) << count << " " << seed;
            // the end mark stays where it was
            EXPECT_TRUE(list[count].empty());
        }
    }
    EXPECT_TRUE(moved);
}

// ---- one line of a block -------------------------------------------------------------------

TEST_F(CoreWords, CellsArePaddedByHalfTheirByteLength) {
    const COREWORDS_SET set = parse_corewords_set("1 дом\n1 река\n1 хлеб\n2 ok\n");
    std::string line;
    // With "two-color" the cells alternate cyan and green. The last cell gets its padding but not
    // the three blanks that follow the first two words.
    display__corewords_rows__print_1w_for_3_rows(1, set, 0, "two-color", line);
    // a Cyrillic letter is two bytes: "дом" (6 bytes) takes 3 + 19 columns
    EXPECT_EQ(line, "  " + DIGIT + "1 " + CYAN + "дом   " + blanks(19) + DIGIT + "1 " + GREEN + "река   " + blanks(18) +
                        DIGIT + "1 " + CYAN + "хлеб" + blanks(18) + "\n");
    line.clear();
    display__corewords_rows__print_1w_for_3_rows(2, set, 0, "one-color", line);
    // two bytes count one column: 22 - 1 blanks
    EXPECT_TRUE(line.starts_with("  " + DIGIT + "2 " + CYAN + "ok   " + blanks(21) + DIGIT)) << line;
}

TEST_F(CoreWords, ADigitWithFewerWordsRepeatsItsLastWord) {
    // Two words over rows 0 to 2: row 0 shows "первое", row 1 "второе", and row 2, past the end,
    // repeats "второе". A block starting at 9 lies wholly past the end, so it shows "второе" three
    // times.
    const COREWORDS_SET set = parse_corewords_set("4 первое\n4 второе\n");
    std::string line;
    display__corewords_rows__print_1w_for_3_rows(4, set, 0, "", line);
    EXPECT_EQ(count_of(line, "первое"), 1u);
    EXPECT_EQ(count_of(line, "второе"), 2u);
    line.clear();
    // a block past the digit's words shows its last word in every row
    display__corewords_rows__print_1w_for_3_rows(4, set, 9, "", line);
    EXPECT_EQ(count_of(line, "второе"), 3u);
    EXPECT_EQ(count_of(line, "первое"), 0u);
    // a digit without words shows empty cells, and nothing else
    line.clear();
    display__corewords_rows__print_1w_for_3_rows(5, set, 0, "", line);
    // Digit 5 has no words, so its line holds just three "5 " digit runs with empty cells.
    EXPECT_EQ(count_of(line, "5 "), 3u);
}

TEST_F(CoreWords, RowsFromTheTwentySeventhOnAreColouredApart) {
    // A block starting at index 27 (printed rows 28 to 30) draws each digit red and each word
    // blue. The block starting at 24 keeps the usual digit colour.
    const COREWORDS_SET set = parse_corewords_set(fixture_text(39));
    std::string line;
    display__corewords_rows__print_1w_for_3_rows(7, set, 27, "two-color", line);
    EXPECT_EQ(count_of(line, RED + "7 " + BLUE + "w7-"), 3u) << line;
    EXPECT_NE(line.find("w7-27"), std::string::npos);
    EXPECT_NE(line.find("w7-29"), std::string::npos);
    line.clear();
    display__corewords_rows__print_1w_for_3_rows(7, set, 24, "two-color", line);
    EXPECT_EQ(count_of(line, DIGIT + "7 "), 3u) << line;
    // the shuffled view keeps its random colours there
    line.clear();
    // The shuffled colouring does not use the red and blue split, even for rows past the stored
    // order.
    display__corewords_rows__print_1w_for_3_rows(7, set, 27, "random-color", line);
    EXPECT_EQ(count_of(line, DIGIT + "7 "), 3u) << line;
}

// ---- blocks and whole tables ---------------------------------------------------------------

TEST_F(CoreWords, BlocksNumberTheirRowsAndShowEveryDigit) {
    // Six words per digit in two blocks cover printed rows 1 to 6, so " 7." is absent. One "ᴪ"
    // mark per row gives 2 × 3 = 6.
    const COREWORDS_SET set = parse_corewords_set(fixture_text(6));
    std::string out;
    display__corewords_rows__print_N_blocks(2, set, "as-is", out);
    EXPECT_NE(out.find(" 1."), std::string::npos);
    EXPECT_NE(out.find(" 6."), std::string::npos);
    EXPECT_EQ(out.find(" 7."), std::string::npos);
    EXPECT_EQ(count_of(out, "ᴪ"), 6u);
    // as stored: block 2 holds rows 4 to 6 of every digit, in order
    for (int d = 1; d <= 9; ++d) {
        const std::string D = std::to_string(d);
        EXPECT_LT(out.find("w" + D + "-3"), out.find("w" + D + "-4")) << d;
        EXPECT_LT(out.find("w" + D + "-4"), out.find("w" + D + "-5")) << d;
    }
}

TEST_F(CoreWords, StoredViewEndsWithItsNoteAndSetsTheUnorderedRowsApart) {
    const COREWORDS_SET set = parse_corewords_set(fixture_text(39));
    std::string out;
    // 13 blocks of three show all 39 rows, one mark each.
    display__corewords__table_of_seqrows("as-is", set, 13, out);
    EXPECT_NE(out.find("Основные слова"), std::string::npos);
    ASSERT_GE(out.size(), std::string(STORED_NOTE).size());
    EXPECT_TRUE(out.ends_with(STORED_NOTE));
    EXPECT_EQ(count_of(out, "ᴪ"), 39u);
    // the block of rows 25 to 27 is followed by three more empty lines
    EXPECT_EQ(count_of(out, "ᴪ\n\n\n\n"), 1u);
    EXPECT_NE(out.find("ᴪ\n\n\n\n\n\033[0;32m  28."), std::string::npos);
    // every word shown once, as stored
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < 39; ++i) EXPECT_EQ(count_of(out, shown_word(d, i)), 1u) << d << " " << i;

    // The shuffled view has no header, no closing note and no extra gap.
    std::string shuffled;
    display__corewords__table_of_seqrows("random", set, 13, shuffled);
    EXPECT_EQ(shuffled.find("Слова во всех рядах"), std::string::npos);
    EXPECT_EQ(count_of(shuffled, "ᴪ\n\n\n\n"), 0u);
    EXPECT_EQ(shuffled.find("Основные слова"), std::string::npos);
}

TEST_F(CoreWords, ShuffledViewFollowsTheClockItIsSeededFrom) {
    const COREWORDS_SET set = parse_corewords_set(fixture_text(21));
    // Each call reseeds from the pinned clock, so two calls at the same time give the same text,
    // and moving the clock by one second changes it.
    auto shuffled = [&] {
        std::string out;
        display__corewords__table_of_seqrows("random", set, 7, out);
        return out;
    };
    const std::string first = shuffled();
    mesk_srand(4242);  // the view seeds anew: what came before does not matter
    EXPECT_EQ(shuffled(), first);
    fix_clock(date_time(2026, 12, 13, 0, 30, 6), 17);
    EXPECT_NE(shuffled(), first);
}

TEST_F(CoreWords, BuiltInSetsByNameAndAnUnknownName) {
    std::string out;
    // An unknown set name writes nothing to the buffer.
    display__corewords__table_of_seqrows("as-is", "NO_SUCH_SET", out);
    EXPECT_TRUE(out.empty());
    const struct {
        const char* name;
        size_t marks;
    } sets[] = {{"RUS_CORE_WORDS_SET", 3 * 13}, {"RUS_THING_WORDS_SET", 3 * 14}, {"RUS_IMAGE_WORDS_SET", 3 * 7}};
    for (const auto& s : sets) {
        out.clear();
        display__corewords__table_of_seqrows("random", s.name, out);
        EXPECT_EQ(count_of(out, "ᴪ"), s.marks) << s.name;
    }
}

TEST_F(CoreWords, GroupedViewShowsEveryWordOnceThreeALine) {
    const COREWORDS_SET a = parse_corewords_set(fixture_text(4));
    const COREWORDS_SET b = parse_corewords_set("1 x1\n1 x2\n1 x3\n");
    // Digit 1 gets 4 + 3 = 7 words because the third set is empty. Two rules per digit over nine
    // digits gives 18.
    const COREWORDS_GROUPED g = group_corewords(a, b, COREWORDS_SET{});
    std::string out;
    display__corewords__grouped_by_cyph(g, out);
    EXPECT_NE(out.find("по ключевым цифрам"), std::string::npos);
    const std::string rule = "\n\033[0;35m    ////////////////////////////////////////////////////////////\n\n";
    EXPECT_EQ(count_of(out, rule), 18u);
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(count_of(out, shown_word(d, i)), 1u);
    // digit 1 has seven words: lines of three, three and one
    const size_t from = out.find(rule) + rule.size();
    // The text between the first two rules is the block of digit 1.
    const std::string block = out.substr(from, out.find(rule, from) - from);
    const std::vector<std::string> lines = lines_of(block);
    ASSERT_EQ(lines.size(), 3u) << block;
    for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("\033[0;33m      ")) << line;
    // Within a line, each word after the first is led by this run, so two matches mean three words
    // on the first line and none means one word on the last.
    EXPECT_EQ(count_of(lines[0], "\033[0;33m  1   "), 2u);
    EXPECT_EQ(count_of(lines[2], "\033[0;33m  1   "), 0u);
}

// ---- the narrow screen ---------------------------------------------------------------------

// A word of 15 Cyrillic letters (as long as the longest built-in word),
// its first letter naming the digit and the next two the index.
std::string long_word(int digit, int index) {
    // Twenty letters give every digit a distinct first letter. index / 20 and index % 20 give two
    // more, so indices 0 to 399 differ. For example, digit 1, index 27 starts with "б", "б", "з".
    // Twelve "ш" bring each word to 15 letters.
    static const std::vector<std::string> letters = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й",
                                                     "к", "л", "м", "н", "о", "п", "р", "с", "т", "у"};
    std::string w = letters[digit] + letters[index / 20] + letters[index % 20];
    for (int i = 0; i < 12; ++i) w += "ш";
    return w;
}

std::string long_words_text(int per_digit) {
    std::string text;
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < per_digit; ++i) text += std::to_string(d) + " " + long_word(d, i) + "\n";
    return text;
}

// The narrow screen's viewer wraps a line of more than 47 signs.
constexpr int NARROW_LINE = 47;

TEST_F(CoreWords, NarrowScreenShowsTwoRowsABlockAndEveryLineFits) {
    // Narrow screen layout with the English interface.
    reset_config(1, 1);
    const COREWORDS_SET set = parse_corewords_set(long_words_text(39));
    std::string out;
    display__corewords__table_of_seqrows("as-is", set, 13, out);
    const std::vector<std::string> lines = lines_of(out);
    size_t digit_lines = 0;
    for (const std::string& line : lines) {
        // the closing note is the one text the viewer may wrap
        if (line.find("( Слова во всех рядах") != std::string::npos) continue;
        EXPECT_LE(visible_signs(line), NARROW_LINE) << line;
        digit_lines += line.starts_with("  " + DIGIT) || line.starts_with("  " + RED);
    }
    // 39 rows: nineteen blocks of two and the last row alone, every digit a line
    EXPECT_EQ(digit_lines, 20u * 9);
    EXPECT_EQ(count_of(out, "ᴪ"), 39u);
    // Narrow block headers number two rows, "1." and "2."; the last block numbers only row 39.
    EXPECT_NE(out.find("\033[0;32m   1." + blanks(20) + " 2.\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\033[0;32m  39.\n"), std::string::npos);
    EXPECT_EQ(out.find(" 40."), std::string::npos);
    // every word once, in its row: a block's line holds its two rows
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < 39; ++i) EXPECT_EQ(count_of(out, long_word(d, i)), 1u) << d << " " << i;
    EXPECT_NE(out.find(DIGIT + "5 " + CYAN + long_word(5, 2)), std::string::npos);
    // In an 18-column cell a 15-letter word leaves 3 blanks of padding, which follow the three
    // blanks after the word and come before the next digit.
    EXPECT_NE(out.find(long_word(5, 2) + "   " + blanks(3) + DIGIT + "5 " + GREEN + long_word(5, 3)),
              std::string::npos);
    // the unordered rows keep their colours and their gap after row 28
    EXPECT_NE(out.find(RED + "5 " + BLUE + long_word(5, 27)), std::string::npos);
    EXPECT_NE(out.find(DIGIT + "5 " + CYAN + long_word(5, 26)), std::string::npos);
    EXPECT_NE(out.find("ᴪ\n\n\n\n\n\033[0;32m  29."), std::string::npos);
    EXPECT_TRUE(out.ends_with(STORED_NOTE));

    // wider screens keep three rows a block
    reset_config(1, 2);
    std::string classic;
    display__corewords__table_of_seqrows("as-is", set, 13, classic);
    EXPECT_NE(classic.find("\033[0;32m   1." + blanks(24) + " 2." + blanks(24) + " 3.\n"), std::string::npos);
}

TEST_F(CoreWords, NarrowScreenGroupsTwoWordsALine) {
    // Narrow layout with the Russian interface. The rule shrinks from 60 slashes to 40, so it fits
    // in 47 signs.
    reset_config(0, 1);
    const COREWORDS_GROUPED g =
        group_corewords(parse_corewords_set(long_words_text(5)), COREWORDS_SET{}, COREWORDS_SET{});
    std::string out;
    display__corewords__grouped_by_cyph(g, out);
    const std::string rule = "\n\033[0;35m    " + std::string(40, '/') + "\n\n";
    EXPECT_EQ(count_of(out, rule), 18u);
    for (const std::string& line : lines_of(out)) EXPECT_LE(visible_signs(line), NARROW_LINE) << line;
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(count_of(out, long_word(d, i)), 1u);
    // five words: lines of two, two and one
    const size_t from = out.find(rule) + rule.size();
    const std::vector<std::string> lines = lines_of(out.substr(from, out.find(rule, from) - from));
    ASSERT_EQ(lines.size(), 3u);
    // Five words of digit 1 make lines of two, two and one; a single lead run means two words.
    EXPECT_EQ(count_of(lines[0], "\033[0;33m  1   "), 1u);
    EXPECT_EQ(count_of(lines[2], "\033[0;33m  1   "), 0u);
}

// ---- the routers ---------------------------------------------------------------------------

TEST(CoreWordsRoutes, TablesAreNamedByExactlyTwoDigits) {
    // Only "11" to "15" name a view. Out-of-range digits, other lengths and lines with blanks all
    // give 0.
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(corewords_view_of(std::string{'1', static_cast<char>('0' + v)}), v);
    for (const char* line : {"16", "10", "1", "", "111", "11 ", " 11", "21", "811"})
        EXPECT_EQ(corewords_view_of(line), 0) << line;
}

TEST(CoreWordsRoutes, PiecesComeInTheirOwnOrderWhateverIsTyped) {
    const struct {
        const char *typed, *pieces;
    } cases[] = {{"6", "6"},       {"9", "9"},       {"69", "69"}, {"96", "69"}, {"94321 6", "691234"},
                 {"6 4 1", "614"}, {"9x5783", "93"}, {"66", "6"},  {"1 6", ""},  {"", ""},
                 {"46", ""},       {"s6", ""}};
    for (const auto& c : cases) EXPECT_EQ(section_4_3_pieces(c.typed), c.pieces) << c.typed;
}

TEST(CoreWordsRoutes, PiecesOneToFourAreEachFollowedByTheSeparator) {
    for (int lang : {0, 1}) {
        reset_config(lang, 2);
        EXPECT_EQ(shitup__info_4_3_separator(), SEPARATOR);
        std::string expected;
        // Only pieces 1 to 4 are followed by the separator, so "69" composes to the two texts
        // joined directly.
        for (char p : std::string("691234")) {
            expected += mesk__tx_SPEECH_NAMES(p).text[lang];
            if (p != '6' && p != '9') expected += SEPARATOR;
        }
        EXPECT_EQ(compose_section_4_3("691234"), expected) << lang;
        EXPECT_EQ(compose_section_4_3("69"), std::string(mesk__tx_SPEECH_NAMES('6').text[lang]) +
                                                 std::string(mesk__tx_SPEECH_NAMES('9').text[lang]));
    }
}

TEST(CoreWordsTexts, EveryPieceIsWrittenInBothLanguages) {
    for (char p : std::string("691234")) {
        const BILINGUAL_TEXT& t = mesk__tx_SPEECH_NAMES(p);
        for (int lang : {0, 1}) {
            // Each piece has more than 100 bytes in both languages, contains no backslash followed
            // by "033" as plain text, and ends with a newline.
            EXPECT_GT(t.text[lang].size(), 100u) << p << lang;
            EXPECT_EQ(t.text[lang].find("\\033"), std::string_view::npos) << p << lang;
            EXPECT_EQ(t.text[lang].back(), '\n') << p << lang;
        }
        EXPECT_NE(t.text[0].find("о"), std::string_view::npos);
    }
    // '5' is not a piece, so its Russian text is empty.
    EXPECT_TRUE(mesk__tx_SPEECH_NAMES('5').text[0].empty());
}

// ---- the section's menu --------------------------------------------------------------------

std::string run_section_menu(const std::string& typed) {
    // Feeds the typed lines as input and captures everything the menu prints until it returns.
    fed_input in(typed);
    captured_output cap;
    display_info_8_submenu();
    return cap.take();
}

// The Russian wrong-input message; its absence shows that every typed line was accepted.
const char* const wrong_ru = "это бред! пробуй иначе.";

TEST_F(CoreWords, MenuListsTheTablesAndShowsTheChosenOne) {
    // "11" opens the first table and "b" goes back.
    std::string out = run_section_menu("11\nb\n");
    for (const char* row : {" \033[0;32m11\033[0;33m. \033[0;34mосновные слова по порядку\n",
                            " \033[0;32m15\033[0;33m. \033[0;34mвсе слова по цифрам\n", " \033[0;32m69\033[0;33m. "})
        EXPECT_NE(out.find(row), std::string::npos) << row;
    EXPECT_EQ(out.find(wrong_ru), std::string::npos);
    // the title and the dates of entry 1 frame the table
    EXPECT_NE(out.find("\033[0;33m" + mesk_info__constr_text_name(lay().notice_width, "основные слова по порядку")),
              std::string::npos);
    EXPECT_NE(out.find("обновлено \033[0;32m13\033[0;31m.\033[0;32m12\033[0;31m.\033[0;32m2026"), std::string::npos);
    EXPECT_NE(out.find("ᴪ"), std::string::npos);
    // The global buffer must be empty once the table has been shown.
    EXPECT_EQ(gl_buf_len(), 0);
    // the back word leaves with the colours reset, then two empty lines
    EXPECT_TRUE(out.ends_with("\033[0m\n\n")) << out.substr(out.size() - 20);
}

TEST_F(CoreWords, MenuRoutesPiecesAndRefusesOtherLines) {
    reset_config(1, 2);
    // "16" and "1" are refused, giving the two wrong-input messages. "96" shows pieces 6 then 9
    // under the "---/---" title, with no separator because neither is among 1 to 4.
    std::string out = run_section_menu("16\n1\n96\nb\n");
    EXPECT_EQ(count_of(out, "wrong input. try again."), 2u);
    EXPECT_NE(out.find("\033[0;33m" + mesk_info__constr_text_name(lay().notice_width, "---/---")), std::string::npos);
    EXPECT_NE(out.find("SPEECH NAMES AND THEIR KEY DIGITS"), std::string::npos);
    EXPECT_NE(out.find("HOW TO READ THE TABLES"), std::string::npos);
    EXPECT_LT(out.find("SPEECH NAMES AND THEIR KEY DIGITS"), out.find("HOW TO READ THE TABLES"));
    EXPECT_EQ(out.find(SEPARATOR), std::string::npos);
    // "0" is wrong input and leaves the menu
    out = run_section_menu("0\nnever read\n");
    EXPECT_NE(out.find("wrong input. try again."), std::string::npos);
    reset_config(0, 2);
    out = run_section_menu("6 1\nb\n");
    EXPECT_NE(out.find("\033[0;33m" + mesk_info__constr_text_name(lay().notice_width, "речевые имена ин инеи счёта")),
              std::string::npos);
}

TEST_F(CoreWords, SectionEightOpensFromTheInformationMenuAndTheOverview) {
    // Section 8 opens by "s8", by its Cyrillic spelling "с8", through the overview "s0" followed
    // by "8" and "12", or by the whole code "812" typed in the overview.
    for (const char* typed : {"s8\n12\nb\nb\n", "с8\n12\nb\nb\n", "s0\n8\n12\nb\nb\nb\n", "s0\n812\nb\nb\n"}) {
        fed_input in(typed);
        captured_output cap;
        display_info_7_submenu();
        std::string out = cap.take();
        EXPECT_EQ(out.find(wrong_ru), std::string::npos) << typed;
        EXPECT_EQ(out.find("temporarily unavailable"), std::string::npos) << typed;
        EXPECT_NE(out.find(mesk_info__constr_text_name(lay().notice_width, "основные слова вперемешку")),
                  std::string::npos)
            << typed;
    }
    // the overview lists section 8 by its whole codes; its pieces open there too
    fed_input in("s0\n869\nb\nb\n");
    captured_output cap;
    display_info_7_submenu();
    std::string out = cap.take();
    EXPECT_NE(out.find("    \033[0;32m811\033[0;33m. \033[0;34mосновные слова по порядку\n"), std::string::npos);
    EXPECT_NE(out.find("КАК ЧИТАТЬ ТАБЛИЦЫ"), std::string::npos);
    EXPECT_EQ(out.find(wrong_ru), std::string::npos);
}

}  // namespace
}  // namespace mesk

namespace mesk {
namespace {

// ---- the built-in sets -----------------------------------------------------------------------

// How many times the view shows the word as a whole cell or grouped word
// (it is followed by a blank and preceded by a colour run).
size_t shown_times(const std::string& view, const std::string& word) { return count_of(view, "m" + word + " "); }

// The built-in core set has 39 words per digit: 13 blocks of three rows show each of them exactly
// once.
TEST_F(CoreWords, StoredTableShowsEveryBuiltInCoreWordOnce) {
    const COREWORDS_SET& set = RUS_CORE_WORDS_SET();
    std::string out;
    display__corewords__table_of_seqrows("as-is", "RUS_CORE_WORDS_SET", out);
    for (int d = 1; d <= 9; ++d) {
        ASSERT_EQ(corewords_count(set.slots[d]), 39) << d;
        for (const std::string& w : words_of(set.slots[d])) EXPECT_EQ(shown_times(out, w), 1u) << d << " " << w;
    }
}

// The grouped view joins all three built-in sets. Every one of their words must appear exactly
// once, and each digit must have words in each set.
TEST_F(CoreWords, GroupedViewShowsEveryBuiltInWordOfTheThreeSets) {
    std::string out;
    display__corewords__grouped_by_cyph(out);
    size_t words = 0;
    for (const COREWORDS_SET* set : {&RUS_CORE_WORDS_SET(), &RUS_THING_WORDS_SET(), &RUS_IMAGE_WORDS_SET()}) {
        for (int d = 1; d <= 9; ++d) {
            EXPECT_GT(corewords_count(set->slots[d]), 0) << d;
            for (const std::string& w : words_of(set->slots[d])) {
                EXPECT_EQ(shown_times(out, w), 1u) << d << " " << w;
                ++words;
            }
        }
    }
    EXPECT_GT(words, 900u);
}

}  // namespace
}  // namespace mesk
