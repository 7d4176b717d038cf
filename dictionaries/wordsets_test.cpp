/*
 * Checks the seven built-in word sets against a typed copy of their table and against the layout
 * of their texts. parse_entry splits an entry line into key letters, sign digits, word and
 * trailing part; entry_lines and read_head feed the tests with lines and numbers. The noun sets
 * are checked block by block and the lexicons line by line in rising number order. Each
 * concordance entry is checked against the lexicon line at the same position. One test rebuilds
 * every key by symbolising the word under the set's alphabet.
 */
#include "dictionaries/wordsets.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/config.h"
#include "symbols/alphabets.h"
#include "symbols/word_encyph.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool ends_with(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// One entry line taken apart: "(" key letter "." digit "|" key letter "."
// digit ")--'" word "'" and what follows the word.
struct entry {
    // Key letters are strings because a letter may take several bytes, as Greek letters do; each
    // sign digit is one byte.
    std::string instance_letter, stance_letter;
    char instantial = 0, stantial = 0;
    std::string word, rest;
    // Set only when every part was found; on an early return some fields may already be filled
    // while this stays false.
    bool ok = false;
};

entry parse_entry(std::string_view line) {
    entry e;
    size_t dot1 = line.find('.'), bar = line.find('|'), close = line.find(")--'");
    // Rejects lines that do not open with "(" or lack a dot, a bar and ")--'" in that order;
    // blank, opener and closer lines fail here.
    if (line.empty() || line[0] != '(' || dot1 == std::string_view::npos || bar == std::string_view::npos ||
        close == std::string_view::npos || !(dot1 < bar && bar < close))
        return e;
    size_t dot2 = line.find('.', bar);
    // Each dot must sit exactly two bytes before what follows it, leaving one byte for the digit:
    // in "(i.1|s.1)--'a'" the dots are at 2 and 6, the bar at 4 and ")--'" at 8.
    if (dot1 + 2 != bar || dot2 + 2 != close) return e;
    e.instance_letter = line.substr(1, dot1 - 1);
    e.instantial = line[dot1 + 1];
    e.stance_letter = line.substr(bar + 1, dot2 - bar - 1);
    e.stantial = line[dot2 + 1];
    // close + 4 skips the four bytes of ")--'", and the word runs to the next apostrophe, giving
    // "a" in the example; a line with no closing apostrophe is rejected.
    size_t word_at = close + 4, word_end = line.find('\'', word_at);
    if (word_end == std::string_view::npos) return e;
    e.word = line.substr(word_at, word_end - word_at);
    // Everything after the closing apostrophe: empty for noun entries, the wrapped annotation for
    // lexicon lines, and "-«< " for concordance heads.
    e.rest = line.substr(word_end + 1);
    e.ok = true;
    return e;
}

// Keeps only lines holding an entry key, the same test count_dict_entries uses, so block lines and
// a concordance entry's other lines drop out.
std::vector<std::string_view> entry_lines(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::string_view l : line_views(text))
        if (l.find(")--'") != std::string_view::npos) out.push_back(l);
    return out;
}

// The facts of the table of sets, typed from it.
struct expected_set {
    int number;
    int language;
    const char* name_ru;
    const char* name_en;
    const char* file_ru;
    const char* file_en;
    int kind;
    int entries;
    const char* last_update;
};

// The kind column uses the raw values 1 and 2 of DICT_SET_KEYED and DICT_SET_CONCORDANCE.
const expected_set expected_sets[] = {
    {1, 1, "чистые русские существительные", "clean russian nouns", "чист-русск-существ", "clean-russian-nouns", 1, 972,
     "27.01.2025"},
    {2, 1, "иноречные русские существительные", "foreign russian nouns", "инореч-русск-существ",
     "foreign-russian-nouns", 1, 972, "21.01.2025"},
    {3, 2, "английские существительные", "english nouns", "англ-существ", "english-nouns", 1, 972, "01.12.2023"},
    {4, 3, "греческий лексикон Нового Завета", "greek lexicon of New Testament", "греческ-словарь-нов-завета",
     "greek-dict-new-testament", 1, 5523, "30.01.2025"},
    // the English file name of set 5 names the New Testament, as its content
    {5, 3, "ЖВП словарь Нового Завета", "ZDQ lexicon of New Testament", "греческ-конкорданс-нов-завета",
     "greek-concordance-new-testament", 2, 5523, "20.03.2025"},
    {6, 4, "еврейский лексикон Старого Завета", "hebrew lexicon of Old Testament", "еврейск-словарь-стар-завета",
     "hebrew-dict-old-testament", 1, 8674, "21.03.2025"},
    {7, 4, "ЖВП словарь Старого Завета", "ZDQ lexicon of Old Testament", "еврейск-конкорданс-стар-завета",
     "hebrew-concordance-old-testament", 2, 8674, "11.03.2025"},
};

TEST(WordSets, RecordsFollowTheTableOfSets) {
    for (const expected_set& x : expected_sets) {
        SCOPED_TRACE(x.number);
        const DICT_SET* s = word_set(x.number);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->language_id, x.language);
        EXPECT_EQ(s->names[0], x.name_ru);
        EXPECT_EQ(s->names[1], x.name_en);
        EXPECT_EQ(s->file_names[0], x.file_ru);
        EXPECT_EQ(s->file_names[1], x.file_en);
        EXPECT_EQ(s->kind, x.kind);
        EXPECT_EQ(s->entry_count, x.entries);
        EXPECT_EQ(s->last_update, x.last_update);
        // More than 100 bytes in each language, and different between them, shows that both
        // description lines were found and not swapped for one another.
        EXPECT_GT(s->descriptions[0].size(), 100u);
        EXPECT_GT(s->descriptions[1].size(), 100u);
        EXPECT_NE(s->descriptions[0], s->descriptions[1]);
    }
    // 0 and 8 are the numbers just outside the valid range 1 to 7.
    EXPECT_EQ(word_set(0), nullptr);
    EXPECT_EQ(word_set(8), nullptr);
}

TEST(WordSets, EveryTextHoldsItsEntryCount) {
    for (int n = 1; n <= WORD_SETS_COUNT; ++n) {
        const DICT_SET& s = *word_set(n);
        // The stored count must match the key lines actually in the text, so data edited without
        // updating SET_FACTS fails here.
        EXPECT_EQ(count_dict_entries(s.text), s.entry_count) << "set " << n;
        EXPECT_TRUE(ends_with(s.text, "\n")) << "set " << n;
    }
}

TEST(WordSets, CountingEntriesCountsLinesWithAKey) {
    EXPECT_EQ(count_dict_entries(""), 0);
    EXPECT_EQ(count_dict_entries("(i.1|s.1)--'a'\n(i.2|s.3)--'bb'"), 2);
    // A whole concordance entry counts once, since only its head line holds the key.
    EXPECT_EQ(count_dict_entries("(i.1|s.1)--'a'-«< \n/: zdq-entry /:\n >»-\n"), 1);
    // Block opener, closer and blank lines hold no key and count zero.
    EXPECT_EQ(count_dict_entries(".-.-.\n`-`-`\n\n\n"), 0);
}

TEST(WordSets, LanguageTableGroupsTheSets) {
    const auto& langs = mesk_def_dict_by_lang();
    // Set counts by language id: Russian has sets 1 and 2, English set 3, Greek 4 and 5, Hebrew 6
    // and 7.
    const int counts[5] = {0, 2, 1, 2, 2};
    const char* names_en[5] = {"", "russian modern language", "english modern language", "greek language",
                               "hebrew language"};
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(langs[id].set_count, counts[id]) << id;
        EXPECT_EQ(langs[id].names[1], names_en[id]);
        for (int k = 0; k < langs[id].set_count; ++k) EXPECT_EQ(langs[id].sets[k].language_id, id);
    }
    EXPECT_EQ(langs[1].names[0], "русское современное наречие");
    EXPECT_EQ(langs[2].names[0], "английского современное наречие");
    // Sets are filed in number order, so the second Greek set is set 5.
    EXPECT_EQ(langs[3].sets[1].names[1], "ZDQ lexicon of New Testament");
    // Language id 5 has no sets and stays an empty block.
    EXPECT_EQ(langs[5].set_count, 0);
    const auto& ex = existent_dicts();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ex[k].id, k + 1);
    // The fifth slot holds 0, the end marker after the four language ids.
    EXPECT_EQ(ex[4].id, 0);
    EXPECT_TRUE(ex[0].text.empty());
}

// Sets 1 to 3: 81 blocks in key order, each opener, 12 entries of its key
// pair, closer and two empty lines.
TEST(WordSets, NounSetsHoldTwelveEntriesForEveryKeyPairInBlocks) {
    const std::string opener = ".-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.";
    const std::string closer = "`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`";
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto lines = line_views(word_set(n)->text);
        // Each of the 81 key pairs takes 16 lines (opener, 12 entries, closer, two blanks), which
        // is 1296 lines and 81 × 12 = 972 entries, the entry count of sets 1 to 3.
        ASSERT_EQ(lines.size(), 81u * 16u);
        size_t at = 0;
        // The instantial digit is the outer loop and the stantial digit the inner one, so blocks
        // run 11, 12, …, 19, 21, …, 99.
        for (char i = '1'; i <= '9'; ++i)
            for (char s = '1'; s <= '9'; ++s) {
                ASSERT_EQ(lines[at++], opener);
                for (int k = 0; k < 12; ++k) {
                    entry e = parse_entry(lines[at++]);
                    ASSERT_TRUE(e.ok) << lines[at - 1];
                    EXPECT_EQ(e.instantial, i) << e.word;
                    EXPECT_EQ(e.stantial, s) << e.word;
                    // Noun entries end at the word's closing apostrophe with nothing after it.
                    EXPECT_EQ(e.rest, "") << e.word;
                }
                ASSERT_EQ(lines[at++], closer);
                ASSERT_EQ(lines[at++], "");
                ASSERT_EQ(lines[at++], "");
            }
    }
}

TEST(WordSets, NounSetsRepeatNoWordAndRussianSetsShareNone) {
    // Maps each word to the first set that held it; emplace refuses a repeat, whether in another
    // set or the same one, and the message names both sets.
    std::map<std::string, int> seen;
    for (int n = 1; n <= 3; ++n)
        for (std::string_view l : entry_lines(word_set(n)->text)) {
            std::string word = parse_entry(l).word;
            auto [it, fresh] = seen.emplace(word, n);
            EXPECT_TRUE(fresh) << word << " in sets " << it->second << " and " << n;
        }
}

// Every entry of every set: the key letters are its alphabet's, and the
// digits are the word's instantial and stantial signs as the program
// symbolises the word in that alphabet; every letter of the word counts.
TEST(WordSets, EveryEntryIsKeyedByItsWordsSigns) {
    reset_config();
    auto w = std::make_unique<WORD_ENCYPH>();
    for (int n = 1; n <= WORD_SETS_COUNT; ++n) {
        const DICT_SET& set = *word_set(n);
        // The set's language id doubles as its alphabet number.
        const ALPHABET& a = *alphabet_by_number(set.language_id);
        int checked = 0, wrong = 0;
        for (std::string_view l : entry_lines(set.text)) {
            entry e = parse_entry(l);
            ASSERT_TRUE(e.ok) << "set " << n << ": " << l;
            *w = WORD_ENCYPH{};
            w->word = e.word;
            w->alphabet = static_cast<uint16_t>(set.language_id);
            fill_one_word_encyph(mesk_c0, *w);
            // An entry passes only if its key letters are the alphabet's and its digits match the
            // computed signs. The count must also be above zero and equal the siffer text's size,
            // and the instantial sign must not be '0'.
            bool right = e.instance_letter == a.instance_key_letter.str() &&
                         e.stance_letter == a.stance_key_letter.str() && e.instantial == w->instantial_sign &&
                         e.stantial == w->stantial_sign && w->count > 0 && w->siffer_text().size() == w->count &&
                         w->instantial_sign != '0';
            // Only the first five wrong entries are reported per set, but wrong counts them all.
            if (!right && ++wrong <= 5) ADD_FAILURE() << "set " << n << ": " << l;
            ++checked;
        }
        EXPECT_EQ(wrong, 0) << "set " << n;
        // Checking exactly entry_count entries shows that no key line was skipped.
        EXPECT_EQ(checked, set.entry_count) << "set " << n;
    }
}

// "(G18)-«ἀγαθός»-[agathós]" taken apart: the prefix letter and the number.
bool read_head(std::string_view head, char prefix, int& number) {
    // For "(G18)-«ἀγαθός»-[agathós]" the head starts with "(G", ")-«" is found at 4, and the
    // digits between them, "18", give number 18.
    if (!starts_with(head, std::string("(") + prefix)) return false;
    size_t close = head.find(")-«");
    // close below 3 means no digit between the prefix and ")-«", as in "(G)-«".
    if (close == std::string_view::npos || close < 3) return false;
    number = 0;
    for (char c : head.substr(2, close - 2)) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    size_t word_end = head.find("»-[", close);
    // After the number the head must contain "»-[" and end in "]"; what lies between is not
    // examined.
    return word_end != std::string_view::npos && ends_with(head, "]");
}

TEST(WordSets, LexiconEntriesCarryTheirAnnotationInConcordanceOrder) {
    for (int n : {4, 6}) {
        SCOPED_TRACE(n);
        char prefix = n == 4 ? 'G' : 'H';
        int last = 0;
        // Every line, not only key lines, must parse as an entry, so the lexicon texts can hold no
        // block or blank lines.
        for (std::string_view l : line_views(word_set(n)->text)) {
            entry e = parse_entry(l);
            ASSERT_TRUE(e.ok) << l;
            ASSERT_TRUE(starts_with(e.rest, "-«< ") && ends_with(e.rest, " >»-")) << l;
            // Byte sizes of the wrappers, which include the multi-byte guillemets, so the head is
            // cut out exactly.
            const size_t open = std::string_view("-«< ").size(), close = std::string_view(" >»-").size();
            std::string_view head = std::string_view(e.rest).substr(open, e.rest.size() - open - close);
            int number = 0;
            ASSERT_TRUE(read_head(head, prefix, number)) << l;
            // Numbers must rise strictly from line to line, so none repeats and the lexicon
            // follows concordance order.
            EXPECT_GT(number, last) << l;
            last = number;
        }
    }
    // Spot check of one whole lexicon line, newline included.
    EXPECT_NE(word_set(4)->text.find("(ε.1|π.1)--'αγαθος'-«< (G18)-«ἀγαθός»-[agathós] >»-\n"), std::string_view::npos);
}

// Sets 5 and 7: every entry has the labelled lines in their order, and it
// files the same word under the same key and number as the lexicon set.
TEST(WordSets, ConcordanceEntriesHaveEveryLabelledLine) {
    for (int n : {5, 7}) {
        SCOPED_TRACE(n);
        const bool hebrew = n == 7;
        const char prefix = hebrew ? 'H' : 'G';
        const std::vector<std::string> labels = {"/: zdq-entry /:",         "——: (",
                                                 "/: жвп-русский-смысл /:", "——: |объяснение| ",
                                                 "/: zdq-english-sense /:", "——: |pronunciation| ",
                                                 "——: |explanation| ",      "——: |etymology| ",
                                                 "——: |QMT translation| "};
        auto lines = line_views(word_set(n)->text);
        auto lexicon = line_views(word_set(n - 1)->text);
        // Head, nine labelled lines, the Hebrew speech-part line and the closing line: 11 lines
        // per Greek entry, 12 per Hebrew entry.
        const size_t per_entry = 1 + labels.size() + (hebrew ? 1 : 0) + 1;
        // With this exact total, entry k starts at line k × per_entry and pairs with lexicon line
        // k.
        ASSERT_EQ(lines.size(), lexicon.size() * per_entry);
        for (size_t k = 0; k < lexicon.size(); ++k) {
            const std::string_view* at = &lines[k * per_entry];
            entry e = parse_entry(at[0]);
            // The annotation moves to the lines below, so only the opening wrapper follows the
            // word on the head line.
            ASSERT_TRUE(e.ok && e.rest == "-«< ") << at[0];
            entry lex = parse_entry(lexicon[k]);
            EXPECT_EQ(e.word, lex.word);
            EXPECT_EQ(e.instantial, lex.instantial);
            EXPECT_EQ(e.stantial, lex.stantial);
            for (size_t j = 0; j < labels.size(); ++j) {
                // Labels starting with "/:" are marker lines that must match whole; the others are
                // field prefixes.
                if (starts_with(labels[j], "/:")) {
                    ASSERT_EQ(at[1 + j], labels[j]);
                    continue;
                }
                ASSERT_TRUE(starts_with(at[1 + j], labels[j]) && ends_with(at[1 + j], " /:")) << at[1 + j];
                // Longer than the label plus the three bytes of " /:" means the field has content.
                ASSERT_GT(at[1 + j].size(), labels[j].size() + 3) << "empty field: " << at[1 + j];
            }
            // The number line matches the lexicon's annotation.
            std::string_view head = at[2].substr(std::string_view("——: ").size());
            // at[2] is the "——: (" line; after the label prefix, this drops the trailing " /:" to
            // leave the bare head.
            head = head.substr(0, head.size() - 3);
            // Wrapped again, the number line must equal the lexicon line's annotation exactly,
            // which ties each concordance entry to its lexicon number.
            EXPECT_EQ("-«< " + std::string(head) + " >»-", lex.rest);
            int number = 0;
            EXPECT_TRUE(read_head(head, prefix, number)) << head;
            if (hebrew) {
                // The Hebrew-only line sits after the nine labelled lines, just before the closing
                // line.
                EXPECT_TRUE(starts_with(at[10], "——: |speechpart| ") && ends_with(at[10], " /:")) << at[10];
            }
            ASSERT_EQ(at[per_entry - 1], " >»-");
        }
    }
}

}  // namespace
}  // namespace mesk
