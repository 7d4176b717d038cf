/*
 * Tests the speech words against dictionary texts built with dict_entry_line for
 * english_modern_alphabet(). Lookups must find exactly the places that a plain substring search
 * for dict_search_key finds, malformed texts must be read within bounds, and WORD_POOL must keep
 * its cap and its slot order. The later tests fill whole portraits of one sample name with
 * fill_time_portrait. They check the three extraction methods, inn 0's placeholders, the notice
 * when no slot is loaded and the planes that decide what gets words.
 */
#include "portraits/speech_names.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/chance.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

const ALPHABET& latin() { return english_modern_alphabet(); }

// One newline-ended entry line of the pair (s, o) holding the word.
std::string entry(char s, char o, const std::string& word) { return dict_entry_line(latin(), s, o, word) + "\n"; }

class SpeechNames : public ::testing::Test {
protected:
    void SetUp() override {
        reset_config(1, 2);
        // dict_buf is global, so it is emptied before and after each test to keep one test's text
        // out of the next.
        for (auto& b : dict_buf) b.clear();
    }
    void TearDown() override {
        for (auto& b : dict_buf) b.clear();
    }
    // Slot 1 holds the text as a dictionary of the Latin alphabet.
    void load(const std::string& text) {
        dict_buf[1] = text;
        // The status is read as an alphabet number, matching the latin() alphabet the entries are
        // built with.
        mesk_c0.portrait_dict_status[1] = 2;
    }
    std::unique_ptr<TIME_PORTRAIT> portrait_of(const char* line) {
        CLNDR_NAME rec;
        EXPECT_GT(parse_calendaric_name(line, &rec, &mesk_c0), 0);
        auto p = new_time_portrait(rec, &mesk_c0);
        fill_time_portrait(p.get(), &mesk_c0);
        return p;
    }
    captured_output out_;
};

TEST_F(SpeechNames, LookupFindsWhatASubstringSearchFinds) {
    // The stamp's bracketed pair is not counted: the four matches are one, uno, the inline key and
    // eins.
    std::string text = "stamp text (a.1|b.1)--'not-a-key' \n";
    // A key inside other text matches just as an entry line does, while the (2,1) and (1,2)
    // entries must not.
    text += entry('1', '1', "one") + entry('2', '1', "twoone") + entry('1', '1', "uno") + "junk(" +
            latin().instance_key_letter.str() + ".1|" + latin().stance_key_letter.str() + ".1)--'inline'\n" +
            entry('1', '2', "onetwo") + entry('1', '1', "eins");
    const std::string key = dict_search_key(latin(), '1', '1');
    std::vector<uint32_t> plain;
    // The reference places: the byte after each key that find locates.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        plain.push_back(static_cast<uint32_t>(at + key.size()));
    EXPECT_EQ(dict_words_of_pair(text, latin(), 1, 1, 4499), plain);
    EXPECT_EQ(plain.size(), 4u);

    load(text);
    WORD_POOL pool(&mesk_c0);
    EXPECT_EQ(pool.extract_words_from_all_dicts(1, 1), 3);  // four matches: the last index
    EXPECT_EQ(pool[0], "one");
    EXPECT_EQ(pool[1], "uno");
    EXPECT_EQ(pool[2], "inline");
    EXPECT_EQ(pool[3], "eins");
    // A pair with no match gives 0 and leaves pool[0] empty.
    EXPECT_EQ(pool.extract_words_from_all_dicts(3, 3), 0);
    EXPECT_EQ(pool[0], "");
}

TEST_F(SpeechNames, MalformedTextsAreReadSafely) {
    const std::string key = dict_search_key(latin(), '1', '1');
    // For each case, dict_words_of_pair must agree with the plain search, and reading a word at
    // each place found must stay within the text.
    const std::string cases[] = {
        "",
        ")--'",
        key,                                  // a key at the very end: an empty word
        key + "unended",                      // no closing apostrophe
        key.substr(1) + "x'\n" + key + "y'",  // a key without its "("
        ".1|" + key + "z'",
        std::string(3, '\0') + key + "nul'",
    };
    for (const std::string& text : cases) {
        std::vector<uint32_t> plain;
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
            plain.push_back(static_cast<uint32_t>(at + key.size()));
        EXPECT_EQ(dict_words_of_pair(text, latin(), 1, 1, 4499), plain) << text;
        std::string word;
        // The results are ignored; only that each read completes is checked.
        for (uint32_t at : plain) dict_word_at(text, at, &word);
    }
    std::string word;
    EXPECT_TRUE(dict_word_at(key + "unended", key.size(), &word));
    EXPECT_EQ(word, "unended");
}

TEST_F(SpeechNames, AWordWithAStopSignIsSkippedButCounted) {
    load(entry('1', '1', "good") + entry('1', '1', "two words") + entry('1', '1', "fine") + entry('1', '1', "a-b"));
    WORD_POOL pool(&mesk_c0);
    EXPECT_EQ(pool.extract_words_from_all_dicts(1, 1), 3);
    EXPECT_EQ(pool[0], "good");
    // "two words" holds a blank and "a-b" a dash. Both are refused but keep their index, so the
    // result is still 3 and their slots stay empty in a fresh pool.
    EXPECT_EQ(pool[1], "");
    EXPECT_EQ(pool[2], "fine");
    EXPECT_EQ(pool[3], "");
}

TEST_F(SpeechNames, ControlSignsOfADictionaryWordAreMadeVisible) {
    load(entry('1', '1', "a\x1b[31m\x07z") + entry('1', '1', "b\x1b[2Jc"));
    WORD_POOL pool(&mesk_c0);
    // Two matches give last index 1, and the escape and bell bytes come back in caret form.
    EXPECT_EQ(pool.extract_words_from_all_dicts(1, 1), 1);
    EXPECT_EQ(pool[0], "a^[[31m^Gz");
    EXPECT_EQ(pool[1], "b^[[2Jc");
}

TEST_F(SpeechNames, SearchStopsAfter4499Matches) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += entry('5', '5', std::string("w").append(std::to_string(i)));
    load(text);
    WORD_POOL pool(&mesk_c0);
    // Of 5000 matches, 4499 are kept at indexes 0..4498.
    EXPECT_EQ(pool.extract_words_from_all_dicts(5, 5), 4498);
    EXPECT_EQ(pool[4498], "w4498");
}

TEST_F(SpeechNames, SlotsAreSearchedInOrderIntoOnePool) {
    load(entry('4', '4', "first"));
    dict_buf[3] = entry('4', '4', "third");
    mesk_c0.portrait_dict_status[3] = 2;
    WORD_POOL pool(&mesk_c0);
    // Slots 1 and 3 fill one pool in slot order.
    EXPECT_EQ(pool.extract_words_from_all_dicts(4, 4), 1);
    EXPECT_EQ(pool[0], "first");
    EXPECT_EQ(pool[1], "third");
}

TEST_F(SpeechNames, MethodOneTakesTheStaticIndexAndWraps) {
    // inn 1 of 15.05.1990 looks up the pair (1, 1): matches a, b, c
    load(entry('1', '1', "a") + entry('1', '1', "b") + entry('1', '1', "c"));
    mesk_c0.portrait_dict_meth_flag = 1;
    mesk_c0.portrait_dict_extract_noumer = 0;
    auto p = portrait_of("15.05.1990 Ann");
    const INN& one = p->inns[1];
    EXPECT_EQ(one.chosen_words[0], "a");
    EXPECT_EQ(one.chosen_words[1], "b");
    EXPECT_EQ(one.chosen_words[2], "c");
    EXPECT_EQ(one.all_key_words.size(), 2u);  // count is the last index: 2 words
    EXPECT_EQ(one.all_key_words[0], "a");

    // Index 1 starts at b and wraps round to a.
    mesk_c0.portrait_dict_extract_noumer = 1;
    p = portrait_of("15.05.1990 Ann");
    EXPECT_EQ(p->inns[1].chosen_words[0], "b");
    EXPECT_EQ(p->inns[1].chosen_words[1], "c");
    EXPECT_EQ(p->inns[1].chosen_words[2], "a");  // wrapped

    // an index beyond the matches takes the last one, then wraps
    mesk_c0.portrait_dict_extract_noumer = 7;
    p = portrait_of("15.05.1990 Ann");
    EXPECT_EQ(p->inns[1].chosen_words[0], "c");
    EXPECT_EQ(p->inns[1].chosen_words[1], "a");
    EXPECT_EQ(p->inns[1].chosen_words[2], "b");
    EXPECT_EQ(p->inns[1].all_key_words[0], "c");
}

TEST_F(SpeechNames, OneMatchServesAllThreeChoices) {
    load(entry('2', '2', "solo"));
    auto p = portrait_of("15.05.1990 Ann");
    // A single match gives last index 0, so every pick from the pool reads index 0 and
    // fill_key_words adds no entry.
    for (const std::string& w : p->inns[2].chosen_words) EXPECT_EQ(w, "solo");
    EXPECT_EQ(p->inns[2].all_key_words.size(), 0u);
    // inn 0 has its placeholders; a twine takes its inns' words
    EXPECT_EQ(p->inns[0].chosen_words[1], "(---/---)");
    EXPECT_EQ(p->inns[2].twines[0].name, "0-2");
    EXPECT_EQ(p->inns[2].twines[0].twine_inns_words[1][0], "solo");
    EXPECT_EQ(p->inns[2].twines[0].root_inn_words[0], "solo");
}

TEST_F(SpeechNames, WithoutAUsableSlotNoWordIsFilled) {
    dict_buf[1] = entry('1', '1', "a");
    // The text is there, but status 0 leaves the slot unloaded, so fill_speech_portrait stops at
    // its notice.
    mesk_c0.portrait_dict_status[1] = 0;
    auto p = portrait_of("15.05.1990 Ann");
    EXPECT_NE(out_.text().find("> dicts by chosen names were not found"), std::string::npos);
    EXPECT_EQ(p->inns[1].chosen_words[0], "");
    // Inn 0's placeholders are not written either.
    EXPECT_EQ(p->inns[0].chosen_words[0], "");
}

TEST_F(SpeechNames, ThePlanesInForceChooseWhatIsFilled) {
    std::string text;
    // Eighty-one entries, one for each pair of digits 1..9, each word naming its own pair so that
    // a result shows which pair was looked up.
    for (char s = '1'; s <= '9'; ++s)
        for (char o = '1'; o <= '9'; ++o) text += entry(s, o, std::string("w") + s + o);
    load(text);
    // With planes 6 and 9 only the triangle rows and krone words are filled besides the inns; the
    // pair twines, the trines and the time-unit krone stay empty.
    mesk_c0.portrait_planes = "69";
    auto p = portrait_of("15.05.1990 Ann");
    EXPECT_FALSE(p->inns[1].chosen_words[0].empty());
    EXPECT_FALSE(p->vremen.row_words[0][0].empty());
    EXPECT_FALSE(p->vremen.krone_obj_word.empty());
    EXPECT_TRUE(p->twines[1].root_inn_words[0].empty());
    EXPECT_TRUE(p->trines[0].key_blocks[0].chosen_words[0].empty());
    EXPECT_TRUE(p->vrem.krona_words[0][5][0].empty());

    // Only '2', '3' and '4' are in force, so the triangle rows get no words.
    mesk_c0.portrait_planes = " /:2 /:3 /:4 ";
    p = portrait_of("15.05.1990 Ann");
    EXPECT_EQ(p->twines[1].root_inn_words[0], p->inns[2].chosen_words[0]);
    // Trine 147 has subjective key 3 and first objective key 7, hence the pair (3,7).
    EXPECT_EQ(p->trines[0].key_blocks[0].chosen_words[0], "w37");
    EXPECT_EQ(p->vrem.krona_words[0][5][0], "w66");  // the day's sign 6
    EXPECT_EQ(p->vrem.unit_names[7], "year");
    EXPECT_TRUE(p->vremen.row_words[0][0].empty());
}

TEST(SpeechHelpers, CycleAndRandomRanges) {
    // cycle wraps once: over 2, 3 becomes 0, 4 becomes 1, and 2 stays 2.
    EXPECT_EQ(cycle(3, 0), 0);
    EXPECT_EQ(cycle(3, 2), 0);
    EXPECT_EQ(cycle(4, 2), 1);
    EXPECT_EQ(cycle(2, 2), 2);
    // A fixed seed makes the draws repeat from run to run.
    mesk_srand(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(rnd_from_n0_till(1), 0);
        int r = rnd_from_n0_till(5);
        EXPECT_TRUE(r >= 0 && r < 5);
    }
    // the one-based draw: 1 for a range of one or none, else 1..n, each reached
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(rnd_from_n1_to(1), 1);
        EXPECT_EQ(rnd_from_n1_to(0), 1);
        EXPECT_EQ(rnd_from_n1_to(-4), 1);
        const int r = rnd_from_n1_to(5);
        ASSERT_TRUE(r >= 1 && r <= 5) << r;
        ++seen[static_cast<size_t>(r)];
    }
    for (int r = 1; r <= 5; ++r) EXPECT_GT(seen[static_cast<size_t>(r)], 0) << r;
}

}  // namespace
}  // namespace mesk
