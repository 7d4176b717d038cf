#include "symbolisation/word_encyph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// The record is large (a 64 x 64 triangle): keep it off the test's stack.
std::unique_ptr<WORD_ENCYPH> encyph(std::string_view word, int alphabet = 0) {
    auto w = std::make_unique<WORD_ENCYPH>();
    w->word = word;
    w->alphabet = static_cast<uint16_t>(alphabet);
    fill_one_word_encyph(mesk_c0, *w);
    return w;
}

class WordEncyph : public ::testing::Test {
protected:
    void SetUp() override {
        reset_config(1, 2);
        mesk_c0.alphabet_for_dict_1 = 1;  // Russian
        mesk_c0.alphabet_for_dict_2 = 2;  // Latin
    }
};

TEST_F(WordEncyph, AbcIsTheWorkedExample) {
    auto w = encyph("abc");
    EXPECT_EQ(w->alphabet, 2);
    EXPECT_EQ(w->count, 3);
    EXPECT_EQ(w->letters[0], "a");
    EXPECT_EQ(w->letters[2], "c");
    EXPECT_TRUE(w->letters[3].empty());
    EXPECT_EQ(w->weights[0], 1);
    EXPECT_EQ(w->weights[1], 2);
    EXPECT_EQ(w->weights[2], 3);
    EXPECT_EQ(w->siffer_text(), "123");
    EXPECT_EQ(w->tritrix_row(0), "123");
    EXPECT_EQ(w->tritrix_row(1), "35");
    EXPECT_EQ(w->tritrix_row(2), "8");
    EXPECT_EQ(w->tritrix_row(3), "");
    EXPECT_EQ(w->row_sums[0], 6);
    EXPECT_EQ(w->row_sums[1], 8);
    EXPECT_EQ(w->row_sums[2], 8);
    EXPECT_EQ(w->row_sums[3], 0);
    EXPECT_EQ(w->total, 22);
    EXPECT_EQ(w->row_reductions[0], '6');
    EXPECT_EQ(w->row_reductions[1], '8');
    EXPECT_EQ(w->row_reductions[2], '\0');  // the one-digit row has none
    EXPECT_EQ(w->total_reduction, '4');
    EXPECT_EQ(w->stantial_sign, '8');
    EXPECT_EQ(w->instantial_sign, '6');
    EXPECT_EQ(w->false_sign, '6');
}

// Letters past 9 wrap into the groups: j is letter 10 (siffer 1), r is 18 (9),
// z is 26 (8). Multi-byte letters are one letter each.
TEST_F(WordEncyph, WeightsAndSiffersByAlphabet) {
    struct row {
        const char* word;
        int alphabet;
        const char* siffers;
        int weights[8];
    };
    const row rows[] = {
        {"jrz", 0, "198", {10, 18, 26}},
        {"JRZ", 0, "198", {10, 18, 26}},
        {"ёж", 0, "78", {7, 8}},
        {"ЯВЬ", 0, "633", {33, 3, 30}},
        {"αγαθος", 3, "131869", {1, 3, 1, 8, 15, 18}},
        {"σοφια", 3, "96391", {18, 15, 21, 9, 1}},  // medial σ weighs as ς
        {"מלך", 4, "432", {13, 12, 11}},          // final kaf weighs as kaf
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.word);
        auto w = encyph(r.word, r.alphabet);
        EXPECT_EQ(w->siffer_text(), r.siffers);
        for (int i = 0; i < w->count; ++i) EXPECT_EQ(w->weights[i], r.weights[i]) << "letter " << i;
    }
}

TEST_F(WordEncyph, CapitalGivesTheSameNumbersAsItsSmallLetter) {
    auto small = encyph("a");
    auto capital = encyph("A");
    EXPECT_EQ(capital->weights[0], 1);
    EXPECT_EQ(capital->siffer_text(), small->siffer_text());
    EXPECT_EQ(capital->stantial_sign, small->stantial_sign);
}

TEST_F(WordEncyph, OneLetterWordHasOneRowAndEqualSigns) {
    auto w = encyph("h");  // letter 8
    EXPECT_EQ(w->siffer_text(), "8");
    EXPECT_EQ(w->tritrix_row(0), "8");
    EXPECT_EQ(w->tritrix_row(1), "");
    EXPECT_EQ(w->row_reductions[0], '\0');
    EXPECT_EQ(w->total, 8);
    EXPECT_EQ(w->total_reduction, '8');
    EXPECT_EQ(w->stantial_sign, '8');
    EXPECT_EQ(w->instantial_sign, '8');
    EXPECT_EQ(w->false_sign, '8');
}

std::string letters_of(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "ж";  // two bytes each
    return s;
}

TEST_F(WordEncyph, SixtyThreeLettersAreTakenWhole) {
    captured_output out;
    auto w = encyph(letters_of(63));
    EXPECT_EQ(w->count, 63);
    EXPECT_EQ(w->word, letters_of(63));
    EXPECT_EQ(w->siffer_text().size(), 63u);
    EXPECT_TRUE(w->letters[63].empty());
    EXPECT_EQ(out.text(), "");
}

TEST_F(WordEncyph, SixtyFourLettersAreCutWithTheNotice) {
    captured_output out;
    std::string long_word = letters_of(64);
    auto w = encyph(long_word);
    EXPECT_EQ(w->count, 63);
    EXPECT_EQ(w->word, letters_of(63));
    EXPECT_TRUE(w->letters[63].empty());
    EXPECT_EQ(w->tritrix_row(62), std::string(1, w->tritrix[62][0]));
    // The notice shows the whole word as it was typed (the printer may wrap it).
    std::string shown;
    for (size_t i = 0; i < out.text().size(); ++i) {
        if (out.text()[i] != '\n') { shown += out.text()[i]; continue; }
        while (i + 1 < out.text().size() && out.text()[i + 1] == ' ') ++i;
    }
    EXPECT_NE(shown.find("too lengthy word '" + long_word + "' was trimmed"), std::string::npos) << shown;
}

TEST_F(WordEncyph, TrimmingNoticeFollowsTheInterfaceLanguage) {
    mesk_c0.menu_lang_flag = 0;
    captured_output out;
    encyph(std::string(70, 'a'));
    EXPECT_NE(unwrapped(out.text()).find("слишком длинное имя '"), std::string::npos) << out.text();
}

TEST_F(WordEncyph, PresetAlphabetSkipsTheFirstLetterTest) {
    // "abc" fits dictionary 2's alphabet, but the preset Dutch alphabet is used.
    auto w = encyph("abc", 7);
    EXPECT_EQ(w->alphabet, 7);
    EXPECT_EQ(w->siffer_text(), "123");
    // A Russian word preset to Latin: no letter is known, every sign is 0.
    auto r = encyph("дом", 2);
    EXPECT_EQ(r->alphabet, 2);
    EXPECT_EQ(r->siffer_text(), "");
    EXPECT_EQ(r->weights[0], 0);
    EXPECT_EQ(r->stantial_sign, '0');
}

TEST_F(WordEncyph, FirstLetterChoosesDictionaryOneBeforeTwo) {
    mesk_c0.alphabet_for_dict_1 = 7;  // Dutch holds a..z as well
    EXPECT_EQ(encyph("abc")->alphabet, 7);
    EXPECT_EQ(encyph("дом")->alphabet, 0);  // neither Dutch nor Latin
    mesk_c0.alphabet_for_dict_2 = 1;
    EXPECT_EQ(encyph("дом")->alphabet, 1);
}

TEST_F(WordEncyph, WordOfNeitherAlphabetGetsZeroSigns) {
    auto w = encyph("αβγ");
    EXPECT_EQ(w->alphabet, 0);
    EXPECT_EQ(w->count, 3);
    EXPECT_EQ(w->siffer_text(), "");
    EXPECT_EQ(w->stantial_sign, '0');
    EXPECT_EQ(w->instantial_sign, '0');
    EXPECT_EQ(w->false_sign, '0');
    EXPECT_EQ(w->total, 0);
}

TEST_F(WordEncyph, ForeignLetterEndsTheSifferText) {
    auto w = encyph("ab-c");
    EXPECT_EQ(w->count, 4);
    EXPECT_EQ(w->siffer_text(), "12");
    EXPECT_EQ(w->weights[2], 0);
    EXPECT_EQ(w->siffers[3], '3');  // found, but past the end of the text
    EXPECT_EQ(w->tritrix_row(0), "12");
    EXPECT_EQ(w->stantial_sign, '3');
}

TEST_F(WordEncyph, BrokenBytesAreLettersOfTheirOwn) {
    // a three-byte sign cut after two bytes: two broken letters, and the
    // letter after them stays whole
    auto w = encyph("ab\xE2\x82" "c", 2);
    ASSERT_EQ(w->count, 5);
    EXPECT_EQ(w->letters[2].str(), "\xE2");
    EXPECT_EQ(w->letters[3].str(), "\x82");
    EXPECT_EQ(w->letters[4].str(), "c");
    EXPECT_EQ(w->weights[4], 3);
    EXPECT_EQ(w->siffer_text(), "12");
    w = encyph("\xD0" "я", 1);
    ASSERT_EQ(w->count, 2);
    EXPECT_EQ(w->letters[1].str(), "я");
    EXPECT_EQ(w->weights[1], 33);
}

TEST_F(WordEncyph, EmptyWordGivesAnEmptyRecord) {
    auto w = encyph("", 2);
    EXPECT_EQ(w->count, 0);
    EXPECT_EQ(w->siffer_text(), "");
    EXPECT_EQ(w->stantial_sign, '0');
    EXPECT_EQ(w->total, 0);
}

TEST_F(WordEncyph, SecondCallWithoutClearingDoublesTheSums) {
    auto w = encyph("abc");
    fill_one_word_encyph(mesk_c0, *w);
    EXPECT_EQ(w->row_sums[0], 12);
    EXPECT_EQ(w->row_sums[1], 16);
    EXPECT_EQ(w->row_sums[2], 16);
    EXPECT_EQ(w->total, 44);
    EXPECT_EQ(w->siffer_text(), "123");
    EXPECT_EQ(w->stantial_sign, '8');
}

TEST_F(WordEncyph, LongWordSumsEveryRow) {
    // 63 letters "i" (siffer 9): every row is all 9s, 63 + 62 + ... + 1 digits.
    auto w = encyph(std::string(63, 'i'));
    EXPECT_EQ(w->tritrix_row(62), "9");
    EXPECT_EQ(w->row_sums[0], 63 * 9);
    EXPECT_EQ(w->total, 9 * 63 * 64 / 2);
    EXPECT_EQ(w->row_reductions[61], '9');
    EXPECT_EQ(w->row_reductions[62], '\0');
}

}  // namespace
}  // namespace mesk
