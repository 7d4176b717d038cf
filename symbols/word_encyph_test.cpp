/*
 * Tests for fill_one_word_encyph and clear_word_encyph. A randomized test checks them against a
 * plain reference fill that looks every letter up through the alphabet routines and takes the
 * signs from the string sign routines. Worked examples then pin down weights, siffers, the
 * triangle, its sums, the trimming notice and how the alphabet is chosen. Each test starts from
 * the fixture's reset configuration, with dictionary alphabets 1 and 2, and most tests build their
 * record through encyph.
 */
#include "symbols/word_encyph.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "core/config.h"
#include "core/signs.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// The record is large (a 64 x 64 triangle): keep it off the test's stack.
std::unique_ptr<WORD_ENCYPH> encyph(std::string_view word, int alphabet = 0) {
    // Value-initialisation applies the default member initialisers, so the record starts all zero,
    // as fill_one_word_encyph needs because it adds to the row sums and the total.
    auto w = std::make_unique<WORD_ENCYPH>();
    w->word = word;
    w->alphabet = static_cast<uint16_t>(alphabet);
    fill_one_word_encyph(mesk_c0, *w);
    return w;
}

class WordEncyph : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests change mesk_c0 (dictionary alphabets, menu_lang_flag), so each test resets it
        // first and none sees an earlier test's settings.
        reset_config(1, 2);
        mesk_c0.alphabet_for_dict_1 = 1;  // Russian
        mesk_c0.alphabet_for_dict_2 = 2;  // Latin
    }
};

// The plain symbolisation the fast one replaces: every letter looked up
// through the alphabet's own routines, the signs from the string routines,
// the triangle from the row builder.
void plain_fill(const MESK_CONFIG& c, WORD_ENCYPH& w) {
    std::string_view word = w.word;
    size_t at = 0;
    int count = 0;
    while (at < word.size() && count < WORD_MAX_LETTERS) {
        size_t n = sign_at(word, at).bytes;
        w.letters[count] = word.substr(at, n);
        at += n;
        ++count;
    }
    w.letters[count].clear();
    w.count = static_cast<uint16_t>(count);
    // The word is cut to the bytes of the letters kept, as in the fast path, but no notice is
    // printed here.
    if (at < word.size()) w.word.assign(word.substr(0, at));
    const ALPHABET* a = nullptr;
    if (w.alphabet != 0) {
        // Alphabets come straight from alphabet_by_number, so it agrees with the fast path only
        // while the config holds no alphabet of its own for the numbers used.
        a = alphabet_by_number(w.alphabet);
    } else {
        for (int n : {c.alphabet_for_dict_1, c.alphabet_for_dict_2}) {
            const ALPHABET* b = alphabet_by_number(n);
            // The first letter is tested only through alphabet_has_sign. This is the reference for
            // the fast path's index lookup.
            if (b && alphabet_has_sign(*b, w.letters[0])) {
                w.alphabet = static_cast<uint16_t>(n);
                a = b;
                break;
            }
        }
    }
    for (int j = 0; j < w.count; ++j) {
        // Every weight comes from alphabet_sign_number, so the fast path's ligature weighing must
        // give the same numbers.
        w.weights[j] = a ? static_cast<uint16_t>(alphabet_sign_number(*a, w.letters[j])) : 0;
        int siffer = a ? alphabet_sign_siffer(*a, w.letters[j]) : 0;
        w.siffers[j] = siffer ? static_cast<char>('0' + siffer) : '\0';
    }
    w.weights[w.count] = 0;
    w.siffers[w.count] = '\0';
    // The text ends at the first NUL, so the signs and the triangle use only the digits before the
    // first letter that has no siffer.
    std::string_view siffers = w.siffer_text();
    w.stantial_sign = static_cast<char>(obj_sign_of_str(siffers) + '0');
    w.instantial_sign = static_cast<char>(subj_sign_of_str(siffers) + '0');
    w.false_sign = static_cast<char>(false_symbolisation_sign_of_str(siffers) + '0');
    std::memcpy(w.tritrix[0], siffers.data(), siffers.size());
    // Builds the reduction rows below row 0 in the same buffer.
    create_tritrix(&w.tritrix[0][0], WORD_SLOTS);
    // Summing stops at the first empty row. The sums are added to fields that start at zero, as
    // the fast path does.
    for (int r = 0; r < WORD_SLOTS && w.tritrix[r][0] != '\0'; ++r)
        for (char d : w.tritrix_row(r)) {
            w.row_sums[r] = static_cast<uint16_t>(w.row_sums[r] + (d - '0'));
            w.total = static_cast<uint16_t>(w.total + (d - '0'));
        }
    w.total_reduction = static_cast<char>(simple_sinduct_integer(w.total) + '0');
    // A row gets a reduction only when the row after it is non-empty. Digits are 1..9, so a
    // non-empty row never sums to 0, and the last one-digit row gets none.
    for (int r = 0; r + 1 < WORD_SLOTS && w.row_sums[r + 1] != 0; ++r)
        w.row_reductions[r] = static_cast<char>(simple_sinduct_integer(w.row_sums[r]) + '0');
}

// Every field of two records, the letter texts as texts.
void expect_same_record(const WORD_ENCYPH& fast, const WORD_ENCYPH& plain) {
    ASSERT_EQ(fast.word, plain.word.str());
    ASSERT_EQ(fast.count, plain.count);
    // All 64 letter slots are compared, so a letter left past the count by clear_word_encyph would
    // fail here.
    for (int i = 0; i < WORD_SLOTS; ++i) ASSERT_EQ(fast.letters[i], plain.letters[i].str()) << "letter " << i;
    ASSERT_EQ(0, std::memcmp(fast.siffers, plain.siffers, sizeof fast.siffers));
    ASSERT_EQ(0, std::memcmp(fast.weights, plain.weights, sizeof fast.weights));
    // The whole triangle is compared byte by byte, so clearing only the used rows must leave
    // nothing of a longer earlier word.
    ASSERT_EQ(0, std::memcmp(fast.tritrix, plain.tritrix, sizeof fast.tritrix));
    ASSERT_EQ(0, std::memcmp(fast.row_sums, plain.row_sums, sizeof fast.row_sums));
    ASSERT_EQ(0, std::memcmp(fast.row_reductions, plain.row_reductions, sizeof fast.row_reductions));
    ASSERT_EQ(fast.alphabet, plain.alphabet);
    ASSERT_EQ(fast.instantial_sign, plain.instantial_sign);
    ASSERT_EQ(fast.stantial_sign, plain.stantial_sign);
    ASSERT_EQ(fast.false_sign, plain.false_sign);
    ASSERT_EQ(fast.total, plain.total);
    ASSERT_EQ(fast.total_reduction, plain.total_reduction);
}

// Random words of up to 70 signs over the letters, capitals and ligatures of
// two alphabets and a few foreign signs and broken bytes, symbolised fast
// (in one record cleared between words, as the stream does) and plainly (in
// a fresh record), preset or by the first letter: the records agree.
TEST_F(WordEncyph, FastFillAgreesWithThePlainOneOnRandomWords) {
    // A fixed seed makes every failing word come back on the next run.
    std::mt19937 gen(4242);
    auto pick = [&](size_t n) { return static_cast<size_t>(gen() % n); };
    const std::string foreign[] = {"-", "1", "ß", "\xE2\x82", "\xD0", "\xFF", "ж", "ς", "σ", "ך", " "};
    auto fast = std::make_unique<WORD_ENCYPH>();
    auto plain = std::make_unique<WORD_ENCYPH>();
    // Rounds cycle through the pairs, so each pair gets 1000 words.
    const int pairs[][2] = {{1, 2}, {3, 4}, {2, 7}, {12, 54}, {19, 20}, {29, 46}};
    for (int round = 0; round < 6000; ++round) {
        const int* pair = pairs[round % 6];
        mesk_c0.alphabet_for_dict_1 = pair[0];
        mesk_c0.alphabet_for_dict_2 = pair[1];
        std::string word;
        // One word in eight has 55..70 signs, crossing the 63-letter cut. The rest have 0..12
        // signs, the empty word included.
        const size_t length = pick(8) == 0 ? 55 + pick(16) : pick(13);
        for (size_t i = 0; i < length; ++i) {
            // Each sign's alphabet is picked from the pair on its own, so words mix the two
            // alphabets.
            const ALPHABET& a = *alphabet_by_number(pair[pick(2)]);
            // Cases 0..3 each come one time in eight and the default half the time. Case 3 adds a
            // foreign sign only one time in four.
            switch (pick(8)) {
                case 0:
                    // The tables are read at 1..letter_count, so index 0 is never used.
                    word += a.capitals[1 + pick(a.letter_count)].str();
                    break;
                case 1:
                    if (a.ligature_count) word += a.ligatures[1 + pick(a.ligature_count)].str();
                    break;
                case 2:
                    if (a.ligature_count) word += a.capital_ligatures[1 + pick(a.ligature_count)].str();
                    break;
                case 3:
                    if (pick(4) == 0) word += foreign[pick(std::size(foreign))];
                    break;
                default:
                    word += a.letters[1 + pick(a.letter_count)].str();
                    break;
            }
        }
        // One word in three is preset to an alphabet of the pair. The others are chosen by their
        // first letter.
        const int preset = pick(3) == 0 ? pair[pick(2)] : 0;
        SCOPED_TRACE(word);
        // The fast record is reused and cleared between words, so a short word after a long one
        // tests the partial clearing. The plain record is made fresh.
        clear_word_encyph(*fast);
        fast->word = word;
        fast->alphabet = static_cast<uint16_t>(preset);
        *plain = WORD_ENCYPH{};
        plain->word = word;
        plain->alphabet = static_cast<uint16_t>(preset);
        {
            // Captures the notice so it is not printed.
            captured_output quiet;  // the trimming notice of long words
            fill_one_word_encyph(mesk_c0, *fast);
            plain_fill(mesk_c0, *plain);
        }
        expect_same_record(*fast, *plain);
        // An ASSERT in expect_same_record returns only from that helper, so the loop stops here at
        // the first mismatch.
        if (HasFatalFailure()) return;
    }
}

TEST_F(WordEncyph, AbcIsTheWorkedExample) {
    // a, b, c give 1, 2, 3. The rows are 123, then 3 and 5, then 8. The sums 6 + 8 + 8 make 22,
    // reduced to 4. The digit sum 6 gives the instantial sign, and 1 + (6 - 1) % 9 = 6 gives the
    // false sign.
    auto w = encyph("abc");
    // Dictionary 1's alphabet does not hold "a", so dictionary 2's alphabet is chosen.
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
        {"מלך", 4, "432", {13, 12, 11}},            // final kaf weighs as kaf
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.word);
        // Alphabet 0 lets the first letter choose, and a number presets the alphabet.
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
    // With no reduction rows, the total, its reduction and all three signs are the single digit 8.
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
    // 63 two-byte letters take 126 bytes. The word is kept whole and no notice is printed.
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
    // Row 62 is the one-digit apex of a 63-digit triangle.
    EXPECT_EQ(w->tritrix_row(62), std::string(1, w->tritrix[62][0]));
    // The notice shows the whole word as it was typed (the printer may wrap it).
    std::string shown;
    // Joins the printed lines, dropping each newline and the spaces after it, so a wrapped notice
    // can be searched as one line.
    for (size_t i = 0; i < out.text().size(); ++i) {
        if (out.text()[i] != '\n') {
            shown += out.text()[i];
            continue;
        }
        while (i + 1 < out.text().size() && out.text()[i + 1] == ' ') ++i;
    }
    EXPECT_NE(shown.find("too lengthy word '" + long_word + "' was trimmed"), std::string::npos) << shown;
}

TEST_F(WordEncyph, TrimmingNoticeFollowsTheInterfaceLanguage) {
    // With the flag at 0 the notice is expected in its Russian text.
    mesk_c0.menu_lang_flag = 0;
    captured_output out;
    // The 70 letters 'a' are cut at 63, which prints the notice.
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
    // Dictionary 1 is tested first, so Dutch wins even though Latin also holds "a".
    mesk_c0.alphabet_for_dict_1 = 7;  // Dutch holds a..z as well
    EXPECT_EQ(encyph("abc")->alphabet, 7);
    // Neither alphabet holds "д", so the alphabet stays 0.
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
    // '-' has no siffer, which puts a NUL at slot 2. "c" still gets '3' at slot 3, but the
    // triangle comes from "12" only, so its apex is 1 + 2 = 3.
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
    auto w = encyph(
        "ab\xE2\x82"
        "c",
        2);
    // Each cut byte is a letter of its own. Its code point is -1, so it goes through the
    // alphabet's own look-ups and gets no siffer.
    ASSERT_EQ(w->count, 5);
    EXPECT_EQ(w->letters[2].str(), "\xE2");
    EXPECT_EQ(w->letters[3].str(), "\x82");
    EXPECT_EQ(w->letters[4].str(), "c");
    EXPECT_EQ(w->weights[4], 3);
    EXPECT_EQ(w->siffer_text(), "12");
    w = encyph(
        "\xD0"
        "я",
        1);
    // The lone lead byte is one letter, and the next letter is still read whole.
    ASSERT_EQ(w->count, 2);
    EXPECT_EQ(w->letters[1].str(), "я");
    EXPECT_EQ(w->weights[1], 33);
}

TEST_F(WordEncyph, EmptyWordGivesAnEmptyRecord) {
    // An empty word gives n = 0, so build_tritrix returns 0 and every sign is '0'.
    auto w = encyph("", 2);
    EXPECT_EQ(w->count, 0);
    EXPECT_EQ(w->siffer_text(), "");
    EXPECT_EQ(w->stantial_sign, '0');
    EXPECT_EQ(w->total, 0);
}

TEST_F(WordEncyph, SecondCallWithoutClearingDoublesTheSums) {
    // A second fill without clearing adds the row sums and the total again (6 to 12, 8 to 16, 22
    // to 44), while the texts and signs are written afresh.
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
    // Row 61 has two digits, so it still gets a reduction. The last row, 62, gets none.
    EXPECT_EQ(w->row_reductions[61], '9');
    EXPECT_EQ(w->row_reductions[62], '\0');
}

}  // namespace
}  // namespace mesk
