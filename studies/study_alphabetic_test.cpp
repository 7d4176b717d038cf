/*
 * Drives the alphabetic study as a user would: each case sets dictionary 1's alphabet, feeds a
 * typed line to do_algo__alphabetic, captures everything printed and checks it. Result lines are
 * counted by the "th" marker that follows each line's counter. The order of printed words is
 * checked by searching forward from the last match. The menu case reads the example range out of
 * the printed menu and checks that its two ends are in order.
 */
#include "studies/study_alphabetic.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

// Resets the config, sets the alphabet and feeds the typed line followed by a "b" line, so the
// command has one more line to leave on. The command must return 0 and everything it printed is
// returned. Latin is alphabet 2, Russian is 1.
std::string run_study(const std::string& input, int alphabet = 2) {
    reset_config(1, 2);
    mesk_c0.alphabet_for_dict_1 = alphabet;
    captured_output cap;
    fed_input in(input + "b\n");
    EXPECT_EQ(do_algo__alphabetic(&mesk_c0), 0);
    return cap.take();
}

// In odometer order over Latin, y-ab gives y, z, aa, ab: exactly four lines, so counter 4 appears
// and 5 does not, and ac is never printed.
TEST(AlphabeticStudy, LatinRangeCrossesToTwoLetters) {
    std::string out = run_study("y-ab\n");
    // the words follow the siffers: "  y ", "  z ", ...
    const char* words[] = {"  y \033", "  z \033", "  aa \033", "  ab \033"};
    // Each word must be found after the previous one, which proves both that it is present and
    // that the order is right.
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        size_t next = out.find(words[i], at);
        ASSERT_NE(next, std::string::npos) << words[i];
        at = next;
    }
    EXPECT_EQ(out.find("  ac \033"), std::string::npos);
    EXPECT_NE(out.find("          4\033[0;34mth"), std::string::npos);
    EXPECT_EQ(out.find("          5\033[0;34mth"), std::string::npos);
    // a newline after z, before aa
    size_t z = out.find("  z \033");
    size_t aa = out.find("  aa \033");
    // When the length grows from one letter to two, a blank line separates z from aa.
    EXPECT_NE(out.substr(z, aa - z).find(" \n\n"), std::string::npos);
}

TEST(AlphabeticStudy, SingleWordOneLine) {
    std::string out = run_study("forest\n");
    EXPECT_EQ(count_of(out, "th \033[0;35mseq."), 1u);
}

TEST(AlphabeticStudy, RowFromLetterLimit) {
    // A trailing '.' asks for every sequence up to the typed one. Nineteen letters are refused
    // with a cancel notice. "c." gives a, b and c, three lines.
    std::string refused = run_study("abcdefghijklmnopqrs.\n");  // 19 letters
    EXPECT_NE(refused.find("last word is too large for the row from a letter"), std::string::npos);
    EXPECT_NE(refused.find("query canceled"), std::string::npos);
    std::string small = run_study("c.\n");  // a, b, c
    EXPECT_EQ(count_of(small, "th \033[0;35mseq."), 3u);
}

TEST(AlphabeticStudy, RefusalsOfLettersAndOrder) {
    // Cyrillic letters in a Latin-alphabet word get the refusal text. A last word shorter than the
    // first is refused before any line is printed. A line that mixes '-' and '+' is refused as
    // mistyped.
    std::string foreign = run_study("abя\n");
    EXPECT_NE(foreign.find("are you drunk or what?"), std::string::npos);
    std::string shorter = run_study("abc-ab\n");
    EXPECT_NE(shorter.find("last letter sequence is less than the first"), std::string::npos);
    EXPECT_EQ(count_of(shorter, "th \033[0;35mseq."), 0u);
    std::string mixed = run_study("a-b+\n");
    EXPECT_NE(mixed.find("something is typed incorrectly"), std::string::npos);
}

// An eleven-letter ray from zz…zy prints itself and zz…zz, two lines. The order check holds one
// way only.
TEST(AlphabeticStudy, RayRunsToElevenLastLetters) {
    reset_config(1, 2);
    mesk_c0.alphabet_for_dict_1 = 2;
    WORD_ENCYPH first, last;
    first.word = "zzzzzzzzzzy";
    first.alphabet = 2;
    fill_one_word_encyph(mesk_c0, first);
    last.word = "zzzzzzzzzzz";
    last.alphabet = 2;
    fill_one_word_encyph(mesk_c0, last);
    EXPECT_EQ(distance_between_words_ok(first, last), 1);
    EXPECT_EQ(distance_between_words_ok(last, first), 0);
    std::string out = run_study("zzzzzzzzzzy+\n");
    EXPECT_EQ(count_of(out, "th \033[0;35mseq."), 2u);
}

// The range the menu gives as its example is one the study takes: its last
// sequence is not less than its first in the alphabet of dictionary 1 after
// the first start of each interface (Russian 1, Latin 2).
TEST(AlphabeticStudy, TheMenuRangeExampleIsInOrder) {
    // Interface 0 is paired with alphabet 1 and interface 1 with alphabet 2, and each menu is
    // checked in its own alphabet.
    for (const auto& [lang, alphabet] : {std::pair{0, 1}, std::pair{1, 2}}) {
        reset_config(lang, 2);
        mesk_c0.alphabet_for_dict_1 = alphabet;
        captured_output cap;
        algo_alphabetic__display_menu(&mesk_c0);
        const std::string menu = cap.take();
        // the first quoted text of the menu is the range
        const size_t open = menu.find('\'');
        const size_t close = menu.find('\'', open + 1);
        ASSERT_NE(close, std::string::npos) << menu;
        const std::string range = menu.substr(open + 1, close - open - 1);
        const size_t dash = range.find('-');
        ASSERT_NE(dash, std::string::npos) << range;
        WORD_ENCYPH first, last;
        first.word = range.substr(0, dash);
        last.word = range.substr(dash + 1);
        first.alphabet = last.alphabet = alphabet;
        fill_one_word_encyph(mesk_c0, first);
        fill_one_word_encyph(mesk_c0, last);
        EXPECT_EQ(distance_between_words_ok(first, last), 1) << range;
    }
}

// Same-length Russian words compare letter by letter, so аб comes before ая and that range is
// refused. яя-аав crosses from two letters to three: яя, ааа, ааб, аав.
TEST(AlphabeticStudy, RussianAlphabet) {
    std::string out = run_study("ая-аб\n", 1);
    EXPECT_NE(out.find("last letter sequence is less than the first"), std::string::npos);
    std::string ok = run_study("яя-аав\n", 1);
    EXPECT_EQ(count_of(ok, "th \033[0;35mseq."), 4u);  // яя, ааа, ааб, аав
}

}  // namespace
}  // namespace mesk
