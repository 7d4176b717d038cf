/*
 * Compares whole stamps byte for byte for several alphabets and both languages, and checks the
 * spacing and line-breaking rules of the letter and ligature rows. Recognition is tested against a
 * changed version, a mixed product line, a stamp placed after other text, neighbouring alphabets
 * and an edited letter row. Notices must appear only on failure and in the interface language.
 * Entry-line and key formats are checked for four alphabets.
 */
#include "dictionaries/dict_format.h"

#include <gtest/gtest.h>

#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// These frame pieces repeat the builder's literals, so any change to the stamp's frame shows up in
// every expected stamp below.
const std::string TOP =
    ".===============================================.\n"
    ".-----------------------------------------------.\n";
const std::string RULE = "|-----------------------------------------------|\n";
const std::string BOTTOM =
    "'-----------------------------------------------'\n"
    "'==============================================='\n";
const std::string DIGITS =
    "|   1    2    3    4    5    6    7    8    9 \n"
    "|   .    .    .    .    .    .    .    .    . \n";

// The alphabet's own number is passed both to select the record and as the spacing number, so the
// spacing follows each alphabet's own number.
std::string stamp_of(int n, int lang) {
    std::string s;
    return dictionarist__dict_header(static_cast<int16_t>(lang), s, *alphabet_by_number(n), static_cast<int16_t>(n));
}

TEST(DictStamp, RussianAlphabetInRussian) {
    const std::string expected =
        TOP + "| == /  МЕСК | 0.99.1  / ====== ПЕЧАТЬ СЛОВАРЯ = |\n" + RULE + ": --- русский современный алфавит\n" +
        RULE + ": --- число букв: 33\n" + RULE + DIGITS +
        "|   а    б    в    г    д    е    ё    ж    з    \n|\n"
        "|   и    й    к    л    м    н    о    п    р    \n|\n"
        "|   с    т    у    ф    х    ц    ч    ш    щ    \n|\n"
        "|   ъ    ы    ь    э    ю    я    \n" +
        RULE + RULE + ": --- ещё начерты: (--/--)\n: --- имена ключа: явь --> вещь\n: --- поряд ключа: [я._/в._]\n" +
        RULE + BOTTOM;
    EXPECT_EQ(stamp_of(1, 0), expected);
}

TEST(DictStamp, RussianAlphabetInEnglish) {
    const std::string expected =
        TOP + "| == / MESK | 0.99.1  / ====== DICTIONARY STAMP |\n" + RULE + ": --- russian modern alphabet\n" + RULE +
        ": --- letters amount: 33\n" + RULE + DIGITS +
        "|   а    б    в    г    д    е    ё    ж    з    \n|\n"
        "|   и    й    к    л    м    н    о    п    р    \n|\n"
        "|   с    т    у    ф    х    ц    ч    ш    щ    \n|\n"
        "|   ъ    ы    ь    э    ю    я    \n" +
        RULE + RULE + ": --- extra signs: (--/--)\n: --- key naming: явь --> вещь\n: --- key format: [я._/в._]\n" +
        RULE + BOTTOM;
    EXPECT_EQ(stamp_of(1, 1), expected);
}

// Rows of this alphabet's 40 letters come as four rows of 9 and one of 4, each letter followed by
// 3 blanks instead of 4.
TEST(DictStamp, KoreanLettersAreSpacedByThreeBlanks) {
    const std::string expected =
        TOP + "| == /  МЕСК | 0.99.1  / ====== ПЕЧАТЬ СЛОВАРЯ = |\n" + RULE +
        ": --- корейский современный южный алфавит\n" + RULE + ": --- число букв: 40\n" + RULE + DIGITS +
        "|   ㄱ   ㄲ   ㄴ   ㄷ   ㄸ   ㄹ   ㅁ   ㅂ   ㅃ   \n|\n"
        "|   ㅅ   ㅆ   ㅇ   ㅈ   ㅉ   ㅊ   ㅋ   ㅌ   ㅍ   \n|\n"
        "|   ㅎ   ㅏ   ㅐ   ㅑ   ㅒ   ㅓ   ㅔ   ㅕ   ㅖ   \n|\n"
        "|   ㅗ   ㅘ   ㅙ   ㅚ   ㅛ   ㅜ   ㅝ   ㅞ   ㅟ   \n|\n"
        "|   ㅠ   ㅡ   ㅢ   ㅣ   \n" +
        RULE + RULE + ": --- ещё начерты: (--/--)\n: --- имена ключа: 주 --> 개체\n: --- поряд ключа: [ㅈ._/ㅓ._]\n" +
        RULE + BOTTOM;
    EXPECT_EQ(stamp_of(29, 0), expected);
    // the number alone decides the spacing: the same record under another number gets 4 blanks
    std::string other;
    dictionarist__dict_header(0, other, *alphabet_by_number(29), 28);
    EXPECT_NE(other.find("|   ㄱ    ㄲ    ㄴ"), std::string::npos);
}

// The condition (k == 9 or a multiple of 9 beyond it) equals k % 9 == 0. So 134 ligatures give one
// row of 8 and fourteen rows of 9 (8 + 126).
TEST(DictStamp, GreekLigaturesRunEightThenNineALine) {
    const ALPHABET& g = greek_alphabet();
    ASSERT_EQ(g.ligature_count, 134);
    std::string ligs = ": --- extra signs: ";
    for (int k = 1; k <= 134; ++k) {
        if (k == 9 || (k > 9 && (k - 9) % 9 == 0)) ligs += "\n:                ' ";
        ligs += g.ligatures[k].str() + "  ";
    }
    ligs += "\n";
    const std::string expected = TOP + "| == / MESK | 0.99.1  / ====== DICTIONARY STAMP |\n" + RULE +
                                 ": --- greek alphabet\n" + RULE + ": --- letters amount: 24\n" + RULE + DIGITS +
                                 "|   α    β    γ    δ    ε    ζ    η    θ    ι    \n|\n"
                                 "|   κ    λ    μ    ν    ξ    ο    π    ρ    ς    \n|\n"
                                 "|   τ    υ    φ    χ    ψ    ω    \n" +
                                 RULE + RULE + ligs +
                                 ": --- key naming: εἶδος --> πράγμα\n: --- key format: [ε._/π._]\n" + RULE + BOTTOM;
    EXPECT_EQ(stamp_of(3, 1), expected);
    EXPECT_NE(expected.find(": --- extra signs: ά  ἀ  ἁ  ἂ  ἃ  ἄ  ἅ  ἆ  \n:                ' ἇ  "), std::string::npos);
}

// Every alphabet number from 1 to 54 is checked in both languages against the buffer size.
TEST(DictStamp, EveryAlphabetFitsItsBuffer) {
    for (int n = 1; n <= 54; ++n)
        for (int lang : {0, 1}) EXPECT_LT(stamp_of(n, lang).size(), STAMP_BUF_SIZE) << n;
}

// The configuration is reset before each test, and out collects what is printed, so a test can
// require silence or look for a notice.
class StampRecognition : public ::testing::Test {
protected:
    void SetUp() override { reset_config(0, 2); }
    captured_output out;
};

// Both interface languages are tried against stamps in both languages; the empty output shows that
// success posts no notice.
TEST_F(StampRecognition, EitherLanguageWhateverTheInterface) {
    const std::string entries = "(я.1|в.1)--'источник'\n";
    for (int ui : {0, 1}) {
        mesk_c0.menu_lang_flag = ui;
        for (int lang : {0, 1}) {
            const std::string text = stamp_of(1, lang) + entries;
            EXPECT_EQ(dictionarist__find_one_header_in_dict(text, "d", russian_modern_alphabet(), 1), 1) << ui << lang;
            EXPECT_EQ(dictionarist__find_any_header_in_dict(text, "d", mesk_c0), 1) << ui << lang;
        }
    }
    EXPECT_EQ(out.text(), "");
}

// The version is replaced by a string of the same 7 bytes. The mixed text swaps everything before
// the first rule line (frame top and product line) for the English one, whose byte length differs,
// which still matches because the tail is searched anywhere.
TEST_F(StampRecognition, AnotherVersionOrProductLineIsStillRecognised) {
    std::string text = stamp_of(2, 0);
    text.replace(text.find("0.99.1 "), 7, "0.98   ");
    EXPECT_TRUE(dict_text_has_stamp_of(text, english_modern_alphabet(), 2));
    // the English product line over a Russian stamp body
    std::string mixed = stamp_of(2, 0);
    const std::string en = stamp_of(2, 1);
    mixed.replace(0, mixed.find(RULE), en.substr(0, en.find(RULE)));
    EXPECT_TRUE(dict_text_has_stamp_of(mixed, english_modern_alphabet(), 2));
    // anywhere in the text, not only at its start
    EXPECT_TRUE(dict_text_has_stamp_of("some words\n" + stamp_of(2, 1), english_modern_alphabet(), 2));
}

// Alphabets 29 and 30 differ only in their name lines, and that alone keeps each stamp from
// matching the other.
TEST_F(StampRecognition, OtherAlphabetsAreToldApart) {
    // 29 and 30 share their letters: the name decides
    EXPECT_EQ(dictionarist__find_any_header_in_dict(stamp_of(30, 1), "d", mesk_c0), 30);
    EXPECT_EQ(dictionarist__find_any_header_in_dict(stamp_of(4, 0), "d", mesk_c0), 4);
    EXPECT_EQ(dictionarist__find_any_header_in_dict(stamp_of(54, 1), "d", mesk_c0), 54);
    EXPECT_FALSE(dict_text_has_stamp_of(stamp_of(29, 0), korean_modern_northern_alphabet(), 30));
    EXPECT_EQ(out.text(), "");
}

// Replacing one letter changes the letter row inside the compared tail, so both tests fail. Colour
// sequences are stripped before the notice text is matched, and out.take() empties the capture
// between checks.
TEST_F(StampRecognition, EditedLetterLineIsNotRecognised) {
    std::string text = stamp_of(1, 0);
    text.replace(text.find("ё"), std::string("ё").size(), "е");
    mesk_c0.menu_lang_flag = 1;
    EXPECT_EQ(dictionarist__find_one_header_in_dict(text, "/p/dict", russian_modern_alphabet(), 1), 0);
    EXPECT_NE(strip_colour_sequences(out.text()).find("> dict stamp 'russian modern alphabet' was not found in file\n"),
              std::string::npos)
        << out.text();
    EXPECT_NE(out.text().find("/p/dict"), std::string::npos);
    out.take();
    EXPECT_EQ(dictionarist__find_any_header_in_dict(text, "/p/dict", mesk_c0), 0);
    EXPECT_NE(unwrapped(out.text()).find("> no any alphabetic stamp was found in dictionary "), std::string::npos)
        << out.text();
    out.take();
    mesk_c0.menu_lang_flag = 0;
    EXPECT_EQ(dictionarist__find_one_header_in_dict(text, "/p/dict", russian_modern_alphabet(), 1), 0);
    EXPECT_NE(
        strip_colour_sequences(out.text()).find("> печать словаря 'русский современный алфавит' не найдена в файле\n"),
        std::string::npos);
}

// A bare stamp holds no ")--'", so it counts as having no words.
TEST(DictText, HasWordsOnlyWithAnEntry) {
    std::string stamp;
    dictionarist__dict_header(0, stamp, russian_modern_alphabet(), 1);
    EXPECT_FALSE(dict_has_words(stamp));
    EXPECT_FALSE(dict_has_words(""));
    EXPECT_TRUE(dict_has_words(stamp + "(я.1|в.1)--'источник'\n"));
}

// Each block line is 49 bytes: ".-" 24 times plus one ".", and likewise for the closer with grave
// accents.
TEST(DictText, EntryLinesAndKeysOfEachAlphabet) {
    EXPECT_EQ(dict_entry_line(russian_modern_alphabet(), '1', '9', "слово"), "(я.1|в.9)--'слово'");
    EXPECT_EQ(dict_entry_line(english_modern_alphabet(), '4', '2', "word"), "(i.4|s.2)--'word'");
    EXPECT_EQ(dict_search_key(greek_alphabet(), '1', '1'), "(ε.1|π.1)--'");
    EXPECT_EQ(dict_search_key(hebrew_alphabet(), '3', '3'), "(מ.3|ד.3)--'");
    EXPECT_EQ(DICT_BLOCK_OPENER.size(), 49u);
    EXPECT_EQ(DICT_BLOCK_CLOSER.size(), 49u);
    EXPECT_EQ(DICT_BLOCK_CLOSER.front(), '`');
    EXPECT_EQ(DICT_BLOCK_CLOSER.back(), '`');
}

}  // namespace
}  // namespace mesk
