/*
 * Checks the quote sets and the decoration printers, both against the real data files and against
 * small made-up sets, with output captured and input fed by the test support. make_set builds sets
 * whose references and texts carry a word and a 1-based index, so a printed reference names the
 * quote that was drawn. Each quote printer reseeds from the clock, so random draws are pinned by
 * fixing the clock. The Decorations fixture sets language 0 and screen mode 2 before each test,
 * and afterwards releases the clock and restores the config. Pictures are checked either by their
 * laid-out text or by one signature line each.
 */
#include "core/decorations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "core/chance.h"
#include "core/data.h"
#include "core/dates.h"
#include "core/notices.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

// ---- helpers ------------------------------------------------------------------------------
QUOTE make_quote(const std::string& word) {
    // Both texts end with "\n", as the quotes of the data files do; the word "q2" gives the
    // Russian reference "ру-q2 1:1" and the text "Текст q2.".
    return QUOTE{"ру-" + word + " 1:1", "Текст " + word + ".\n", "en-" + word + " 1:1", "Text " + word + ".\n"};
}

// Builds a set of n quotes named word1 to wordn and keeps count equal to the number of quotes, as
// parse_quote_set does.
QUOTESET make_set(const std::string& word, int n) {
    QUOTESET s;
    for (int i = 1; i <= n; ++i) s.quotes.push_back(make_quote(word + std::to_string(i)));
    s.count = static_cast<uint16_t>(n);
    return s;
}

// The quotes of each set of the real data are told apart by their counts.
const std::string dark_mark = "/74] — ";
const std::string light_mark = "/32] — ";
const std::string neutral_mark = "/54] — ";

// The longest line of a picture, without colours and blanks around it: a
// line that tells that picture apart from the others.
std::string signature_line(const std::string& name) {
    std::string best;
    for (const std::string& l : lines_of(strip_colour_sequences(picture_text(name)))) {
        // Lines made only of blanks are passed over. The others are trimmed at both ends and
        // compared by length in bytes; on a tie, the earlier line stays.
        size_t a = l.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        std::string t = l.substr(a, l.find_last_not_of(' ') - a + 1);
        if (t.size() > best.size()) best = t;
    }
    return best;
}

class Decorations : public ::testing::Test {
protected:
    // Every test starts from language 0 and screen mode 2, the layout that the fixed 18-blank
    // margins below assume.
    void SetUp() override {
        terminal_init(false);  // pacing as the environment says
        reset_core_config(0, 2);
    }
    void TearDown() override {
        // Unpins the clock that some tests fix and restores the default config, so a changed work
        // mode or language cannot leak into the next test.
        fix_clock(std::nullopt);
        reset_core_config();
    }
};

// ---- the quote data --------------------------------------------------------------------------
struct set_case {
    const char* name;
    const QUOTESET* set;
    int count;
};

class QuoteData : public ::testing::TestWithParam<set_case> {};

// Each real set must hold exactly its count of quotes, notes in both languages, references of the
// form book plus chapter and verse, and one-line texts.
TEST_P(QuoteData, HasItsCountAndFourTextsInEveryQuote) {
    const set_case& c = GetParam();
    const QUOTESET& s = *c.set;
    EXPECT_EQ(s.count, c.count);
    ASSERT_EQ(s.quotes.size(), static_cast<size_t>(c.count));
    EXPECT_FALSE(s.note_ru.empty());
    EXPECT_FALSE(s.note_en.empty());
    // book, chapter and verse: "Еккл. 1:2", "1 John 2:17", "Плач. 3:22-23"
    const std::regex verse(R"(^\d+:\d+(-\d+)?$)");
    // An English book is an optional 1, 2 or 3 followed by a blank, then one capitalised word with
    // an optional dot, such as "1 John" or "Prov.".
    const std::regex en_book(R"(^([123] )?[A-Z][a-z]+\.?$)");
    // A reference is split at its last blank: "1 John 2:17" gives the book "1 John" and the verse
    // "2:17". The two asserts below first make sure a blank exists.
    auto book_of = [](const std::string& ref) { return ref.substr(0, ref.rfind(' ')); };
    auto verse_of = [](const std::string& ref) { return ref.substr(ref.rfind(' ') + 1); };
    std::set<std::string> seen;
    for (const QUOTE& q : s.quotes) {
        SCOPED_TRACE(q.ref_en);
        ASSERT_NE(q.ref_ru.rfind(' '), std::string::npos);
        ASSERT_NE(q.ref_en.rfind(' '), std::string::npos);
        EXPECT_TRUE(std::regex_match(verse_of(q.ref_ru), verse)) << q.ref_ru;
        EXPECT_TRUE(std::regex_match(verse_of(q.ref_en), verse)) << q.ref_en;
        EXPECT_TRUE(std::regex_match(book_of(q.ref_en), en_book)) << q.ref_en;
        std::string ru_book = book_of(q.ref_ru);
        // The Russian book must contain a byte 0xD0 or 0xD1, which lead the two-byte UTF-8 codes
        // of Cyrillic letters.
        EXPECT_TRUE(ru_book.find("\xD0") != std::string::npos || ru_book.find("\xD1") != std::string::npos) << q.ref_ru;
        // the chapters and verses match, but for the Russian numbering of the Psalms
        if (ru_book != "Пс.") {
            EXPECT_EQ(verse_of(q.ref_ru), verse_of(q.ref_en));
        }
        for (const std::string* t : {&q.text_ru, &q.text_en}) {
            // Each text holds at least one sign before its single closing newline, and contains
            // neither a '%' nor an escape byte.
            ASSERT_GE(t->size(), 2u);
            EXPECT_EQ(t->back(), '\n');
            EXPECT_EQ(t->find('\n'), t->size() - 1) << "one line of text";
            EXPECT_EQ(t->find('%'), std::string::npos);
            EXPECT_EQ(t->find('\033'), std::string::npos);
        }
        // the Russian text is Cyrillic, the English text is not
        EXPECT_NE(q.text_ru.find("\xD0"), std::string::npos);
        EXPECT_EQ(q.text_en.find("\xD0"), std::string::npos);
        // Duplicates are found by the English reference, so two quotes of one verse fail even when
        // their Russian references differ.
        EXPECT_TRUE(seen.insert(q.ref_en).second) << "a verse appears twice";
    }
}

// The counts 74, 32 and 54 are the ones that dark_mark, light_mark and neutral_mark rely on; each
// case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Sets, QuoteData,
                         ::testing::Values(set_case{"dark", &quoteset_1__dark, 74},
                                           set_case{"light", &quoteset_2__light, 32},
                                           set_case{"neutral", &quoteset_3__neutral, 54}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only two of the four blocks are kept. The first has CRLF lines, and the "\r" is dropped. The
// last has no closing newline, and one is added to its text. The second lacks "ref-en:" and the
// third has an empty "ru:", so both are left out. That gives count 2, with the Psalm as quotes[1].
TEST(QuoteSetParser, KeepsCompleteBlocksOnly) {
    QUOTESET s = parse_quote_set(
        "# a comment\r\n"
        "note-ru: заметка\r\n"
        "note-en: a note\r\n"
        "\r\n"
        "ref-ru: Притч. 1:7\r\n"
        "ru: Начало знания.\r\n"
        "ref-en: Prov. 1:7\r\n"
        "en: The beginning of knowledge.\r\n"
        "\n"
        "ref-ru: Еккл. 1:2\n"
        "ru: Суета сует.\n"
        "en: Vanity of vanities.\n"
        "\n"
        "ref-ru: Иов 14:1\n"
        "ru:\n"
        "ref-en: Job 14:1\n"
        "en: Man that is born of a woman.\n"
        "\n"
        "ref-ru: Пс. 89:12\n"
        "ru: Научи нас.\n"
        "ref-en: Ps. 90:12\n"
        "en: So teach us.");
    EXPECT_EQ(s.note_ru, "заметка");
    EXPECT_EQ(s.note_en, "a note");
    // ASSERT stops the test on a wrong count before quotes[1] is read.
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.quotes[0].ref_ru, "Притч. 1:7");
    EXPECT_EQ(s.quotes[0].text_ru, "Начало знания.\n");
    EXPECT_EQ(s.quotes[0].ref_en, "Prov. 1:7");
    EXPECT_EQ(s.quotes[0].text_en, "The beginning of knowledge.\n");
    EXPECT_EQ(s.quotes[1].ref_en, "Ps. 90:12");
    EXPECT_EQ(s.quotes[1].text_en, "So teach us.\n");
}

// An empty set gives count 0, and both printers then write nothing at all instead of picking from
// an empty list.
TEST(QuoteSetParser, EmptyTextGivesAnEmptySet) {
    QUOTESET s = parse_quote_set("");
    EXPECT_EQ(s.count, 0);
    captured_output out;
    print_certain_quote(s, 0);
    print_random_quote(s);
    EXPECT_EQ(out.text(), "");
}

// ---- printing one quote ----------------------------------------------------------------------
TEST_F(Decorations, CertainQuoteLayout) {
    QUOTESET s = make_set("q", 3);
    captured_output out;
    print_certain_quote(s, 1);
    const std::string m(18, ' ');  // quote margin 11 + 7 in screen mode 2
    EXPECT_EQ(out.text(), "\n" + m + "Текст q2.\n\n\n" + m +
                              "\033[0m [\033[0;34m02\033[1;34m/\033[0;34m03\033[0m] — ру-q2 1:1\n\n\n\n");
}

// margin is the number of blanks before both the text line and the reference line; n is passed on
// unchanged and may be out of range.
struct certain_case {
    const char* name;
    int lang, mode, n;
    const char* text;
    const char* ref_line;
    int margin;
};

class CertainQuote : public Decorations, public ::testing::WithParamInterface<certain_case> {};

// The cases trace the 0-based index to the 1-based number: 9 prints [10/12], 40 is capped at
// [12/12], and -3 gives [01/12]. Language 0 shows the Russian reference and language 1 the English
// one, with margins of 3, 18 and 36 blanks in screen modes 1 to 3.
TEST_P(CertainQuote, IsNumberedInTheLanguage) {
    const certain_case& c = GetParam();
    reset_core_config(c.lang, c.mode);
    QUOTESET s = make_set("q", 12);
    captured_output out;
    print_certain_quote(s, c.n);
    std::string plain = strip_colour_sequences(out.text());
    std::string m(static_cast<size_t>(c.margin), ' ');
    EXPECT_NE(plain.find("\n" + m + c.text + "\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("\n" + m + c.ref_line + "\n"), std::string::npos) << plain;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CertainQuote,
    ::testing::Values(certain_case{"russian_narrow", 0, 1, 0, "Текст q1.", " [01/12] — ру-q1 1:1", 3},
                      certain_case{"english_wide", 1, 3, 9, "Text q10.", " [10/12] — en-q10 1:1", 36},
                      certain_case{"past_the_end_is_the_last", 1, 2, 40, "Text q12.", " [12/12] — en-q12 1:1", 18},
                      certain_case{"below_zero_is_the_first", 0, 2, -3, "Текст q1.", " [01/12] — ру-q1 1:1", 18}),
    [](const auto& info) { return std::string(info.param.name); });

// In screen mode 1, every printed line of this long dark quote must stay within 3 margin signs
// plus 46 text signs, so the text must be wrapped.
TEST_F(Decorations, LongQuoteWrapsWithinTheQuoteWidth) {
    reset_core_config(1, 1);
    QUOTESET s = parse_quote_set(data_file("quotes/dark.txt"));
    captured_output out;
    print_certain_quote(s, 3);  // 147 signs
    for (const std::string& line : lines_of(strip_colour_sequences(out.text())))
        EXPECT_LE(signs_in_multibyte_s(line), 3 + 46) << line;
}

// The seed of 2026-01-07 12:30:15 with the clock at 42 ticks is
// 2026010712301542, of which srand keeps the low 32 bits, 1624334310; the C
// library's first draw after it is 2100149712, and 2100149712 % 50 = 12
// names quote 13 of 50.
TEST_F(Decorations, RandomQuoteRepeatsWithinOneClockReading) {
    QUOTESET s = make_set("q", 50);
    fix_clock(date_time(2026, 1, 7, 12, 30, 15), 42);
    captured_output out;
    print_random_quote(s);
    // take hands over the first output and leaves the capture empty, as the comparison of the
    // second print needs.
    std::string first = out.take();
    mesk_srand(1);  // whatever was drawn before, the quote printer reseeds
    mesk_rand();
    print_random_quote(s);
    EXPECT_EQ(out.text(), first);
    // Quote 13 of 50, the one the draw traced above names, is shown with its Russian reference
    // because language 0 is set.
    EXPECT_NE(strip_colour_sequences(first).find(" [13/50] — ру-q13 1:1\n"), std::string::npos) << first;
}

// ---- the menu's quote command -------------------------------------------------------------------
// Draws at 2026-01-07 12:30:15 by the clock ticks: the seed is
// 20260107123015 followed by the two digits of the ticks, and each quote
// printer reseeds, so every set's quote comes from the same first draw x:
// r = x % 7 chooses the sets, x % count + 1 the quote of each.
struct style_case {
    long ticks;
    int r;                            // the draw, for the record: x % 7
    std::vector<std::string> quotes;  // the references shown, in order
};

// Two of the cases, traced: at ticks 11, x = 796832877 gives r = 1, so only dark is shown, and
// 796832877 % 5 + 1 = 3 names dark3. At ticks 9, r = 0 shows all three sets, and x % 5, x % 4 and
// x % 3 give 0, 1 and 2, naming dark1, light2 and neutral3.
TEST_F(Decorations, RandomStyleShowsTheSetsOfItsDraw) {
    const style_case cases[] = {
        {9, 0, {"ру-dark1", "ру-light2", "ру-neutral3"}},  // x = 1399633445
        {11, 1, {"ру-dark3"}},                             // x = 796832877
        {2, 2, {"ру-light2"}},                             // x = 1382397193
        {4, 3, {"ру-neutral3"}},                           // x = 1838091923
        {1, 4, {"ру-dark5", "ру-light2"}},                 // x = 1676598529
        {6, 5, {"ру-dark1", "ру-neutral1"}},               // x = 1238951460
        {0, 6, {"ру-light4", "ру-neutral3"}},              // x = 906585959
    };
    QUOTESET dark = make_set("dark", 5), light = make_set("light", 4), neutral = make_set("neutral", 3);
    for (const style_case& c : cases) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        fix_clock(date_time(2026, 1, 7, 12, 30, 15), c.ticks);
        // The wait after the quotes consumes one whole line, so two lines are fed and the second
        // must still be unread afterwards.
        fed_input in("typed words\nnext line\n");
        captured_output out;
        print_random_style_random_quote(dark, light, neutral);
        const std::string& t = out.text();
        EXPECT_EQ(t.substr(0, 2), "\n\n");
        EXPECT_EQ(count_of(t, "] — "), c.quotes.size());
        size_t pos = 0;
        for (const std::string& ref : c.quotes) {
            // Each quote is led by its set's colour and a newline: red for dark, bold blue for
            // light and a reset for neutral. Searching on from the previous match also checks the
            // order.
            const char* colour = ref.find("dark") != std::string::npos    ? RED
                                 : ref.find("light") != std::string::npos ? BLUE_B
                                                                          : RESET;
            size_t at = t.find(std::string(colour) + "\n", pos);
            ASSERT_NE(at, std::string::npos) << ref;
            size_t shown = t.find("] — " + ref + " 1:1", at);
            ASSERT_NE(shown, std::string::npos) << ref;
            pos = shown;
        }
        // The output ends with a reset and a blank, the last bytes written before the wait for
        // Enter.
        EXPECT_EQ(t.substr(t.size() - 5), "\033[0m ");
        // the whole answer line is taken, the next one is left for the next prompt
        EXPECT_EQ(read_line(127), "next line");
    }
}

// With no input left, the wait inside the quote command throws end_of_input, which mesk_main
// catches in order to end the program.
TEST_F(Decorations, QuoteCommandEndsTheProgramAtEndOfInput) {
    fed_input in("");
    captured_output out;
    EXPECT_THROW(print_quote("not-styled", "", &mesk_c0), end_of_input);
}

// ---- quotes named by a line ----------------------------------------------------------------------
struct line_case {
    const char* line;
    bool fits;
    int set;
    std::vector<int> numbers;
};

// A line fits when its very first byte is a set digit 1 to 3 followed by a blank, and at least one
// later word is a number from 1 to 99999. Other words such as "x" are skipped, and "07" reads as
// 7. "12 5", " 1 5", "1 0", "1 100000" and "1 -3" all fail.
TEST(CertainQuoteLine, ReadsTheSetDigitAndTheNumbers) {
    const line_case cases[] = {
        {"1 5", true, 1, {5}},   {"3 1 2 99999", true, 3, {1, 2, 99999}},
        {"2  7", true, 2, {7}},  {"1 5 x 7", true, 1, {5, 7}},
        {"2 07", true, 2, {7}},  {"", false, 0, {}},
        {"1", false, 0, {}},     {"1 ", false, 0, {}},
        {"5", false, 0, {}},     {"4 1", false, 0, {}},
        {"0 1", false, 0, {}},   {"12 5", false, 0, {}},
        {"x 1", false, 0, {}},   {" 1 5", false, 0, {}},
        {"1 0", false, 0, {}},   {"1 100000", false, 0, {}},
        {"1 abc", false, 0, {}}, {"1 -3", false, 0, {}},
    };
    for (const line_case& c : cases) {
        SCOPED_TRACE(std::string("line '") + c.line + "'");
        int set = 0;
        // numbers starts with a stray 99, so the check shows that a fitting line replaces the
        // vector's contents rather than appending to them.
        std::vector<int> numbers{99};
        EXPECT_EQ(parse_certain_quote_line(c.line, &set, &numbers), c.fits);
        if (c.fits) {
            EXPECT_EQ(set, c.set);
            EXPECT_EQ(numbers, c.numbers);
        }
    }
}

TEST_F(Decorations, CertainStylePrintsTheNamedQuotesInRed) {
    QUOTESET dark = make_set("dark", 3), light = make_set("light", 2), neutral = make_set("neutral", 4);
    captured_output out;
    // 2 is the light set; 9 names no quote of it and is passed over
    print_certain_style_certain_quote(&mesk_c0, dark, light, neutral, "2 2 9 1");
    const std::string& t = out.text();
    // The two quotes keep the order of the line, light2 before light1, each numbered "NN/02" with
    // the bold blue slash.
    EXPECT_EQ(count_of(t, "] — "), 2u);
    size_t second = t.find("02\033[1;34m/\033[0;34m02\033[0m] — ру-light2 1:1");
    size_t first = t.find("01\033[1;34m/\033[0;34m02\033[0m] — ру-light1 1:1");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(second, first);
    // The output opens with red and a newline even though the light set was named.
    EXPECT_EQ(t.substr(0, 8), std::string(RED) + "\n");
    EXPECT_EQ(t.find("wrong input"), std::string::npos);
    EXPECT_EQ(t.find("бред"), std::string::npos);
}

// "7 1" has no set digit from 1 to 3, "3 5" names quote 5 of a neutral set of 4, and "word" holds
// no digit. Each prints no quote, only the Russian refusal, since language 0 is set.
TEST_F(Decorations, CertainStyleRefusesLinesThatNameNothing) {
    QUOTESET dark = make_set("dark", 3), light = make_set("light", 2), neutral = make_set("neutral", 4);
    for (const char* line : {"7 1", "3 5", "word"}) {
        SCOPED_TRACE(line);
        captured_output out;
        print_certain_style_certain_quote(&mesk_c0, dark, light, neutral, line);
        EXPECT_EQ(count_of(out.text(), "] — "), 0u);
        EXPECT_NE(out.text().find("это бред! пробуй иначе."), std::string::npos);
    }
}

// Index 73 is the 74th and last quote of the real dark set. The printer may wrap the text over
// several lines, as the long-quote test shows, so the text is compared after flat on both sides.
TEST_F(Decorations, FirstTimeQuoteIsTheLastDarkQuote) {
    captured_output out;
    display_first_time_quote();
    std::string plain = strip_colour_sequences(out.text());
    EXPECT_NE(plain.find("[74/74] — " + quoteset_1__dark.quotes[73].ref_ru + "\n"), std::string::npos) << plain;
    EXPECT_NE(flat(plain).find(flat(quoteset_1__dark.quotes[73].text_ru)), std::string::npos);
}

// ---- work modes ------------------------------------------------------------------------------
TEST_F(Decorations, StyledQuoteFollowsTheWorkModes) {
    const struct {
        const char* modes;
        const std::string* mark;
    } cases[] = {{"16", &neutral_mark}, {"146", &dark_mark}, {"56", &light_mark}, {"45", &dark_mark}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        mesk_c0.mesk_workmods = c.modes;
        captured_output out;
        print_quote("styled", "", &mesk_c0);
        EXPECT_EQ(count_of(out.text(), "] — "), 1u);
        EXPECT_NE(strip_colour_sequences(out.text()).find(*c.mark), std::string::npos);
    }
    mesk_c0.mesk_workmods = "13";
    captured_output out;
    print_quote("styled", "", &mesk_c0);
    EXPECT_EQ(out.text(), "");
}

// The default work modes "16" decorate only through mode 6. That means one neutral quote, neither
// menu picture, and work modes left unchanged afterwards.
TEST_F(Decorations, DefaultStartShowsOneNeutralQuoteAndNoPicture) {
    ASSERT_EQ(mesk_c0.mesk_workmods, "16");
    fed_input in("\n");
    captured_output out;
    display_startup_styled_finery(&mesk_c0);
    std::string plain = strip_colour_sequences(out.text());
    EXPECT_EQ(count_of(plain, "] — "), 1u);
    EXPECT_NE(plain.find(neutral_mark), std::string::npos);
    EXPECT_EQ(plain.find(signature_line("menu-dark")), std::string::npos);
    EXPECT_EQ(plain.find(signature_line("menu-light")), std::string::npos);
    // the line of blanks, the quote margin and the bold magenta mark of mode 6
    const std::string& t = out.text();
    // The closing line is 30 blanks, the 11-blank quote margin and "___" in bold magenta for mode
    // 6, then 32 green blanks and a reset before the wait.
    EXPECT_NE(t.find(std::string(30, ' ') + std::string(11, ' ') + MAGENTA_B + "___\033[0;32m" + std::string(32, ' ') +
                     "\033[0m "),
              std::string::npos);
    // The fed "\n" answers the wait, after which a reset and three newlines end the output.
    EXPECT_EQ(t.substr(t.size() - 7), "\033[0m\n\n\n");
    EXPECT_EQ(mesk_c0.mesk_workmods, "16");
}

// With "145", the dark picture and its quote come before the light picture and its quote.
TEST_F(Decorations, DarkAndLightStartShowsBothInOrder) {
    mesk_c0.mesk_workmods = "145";
    fed_input in("\n");
    captured_output out;
    display_startup_styled_finery(&mesk_c0);
    std::string plain = strip_colour_sequences(out.text());
    size_t dark_pic = plain.find(signature_line("menu-dark"));
    size_t dark_quote = plain.find(dark_mark);
    size_t light_pic = plain.find(signature_line("menu-light"));
    size_t light_quote = plain.find(light_mark);
    ASSERT_NE(dark_pic, std::string::npos);
    ASSERT_NE(light_quote, std::string::npos);
    EXPECT_LT(dark_pic, dark_quote);
    EXPECT_LT(dark_quote, light_pic);
    EXPECT_LT(light_pic, light_quote);
    EXPECT_EQ(count_of(plain, "] — "), 2u);
    // the dark quote is red; the closing mark takes the colour of the last mode shown (light: green)
    EXPECT_NE(out.text().find(std::string(RED) + "\n"), std::string::npos);
    EXPECT_NE(out.text().find(std::string(11, ' ') + GREEN + "___"), std::string::npos);
    EXPECT_EQ(mesk_c0.mesk_workmods, "145");
}

// Mode "1" alone shows nothing and never waits: only the reset and three newlines appear. The
// empty input would make any wait throw end_of_input.
TEST_F(Decorations, StartWithoutDecoratedModesWaitsForNothing) {
    mesk_c0.mesk_workmods = "1";
    fed_input in("");  // a wait would meet the end of input
    captured_output out;
    display_startup_styled_finery(&mesk_c0);
    EXPECT_EQ(out.text(), "\033[0m\n\n\n");
}

// Under "16", the menu and exit calls together print only two newlines. Under "45", both put the
// light picture before the dark one.
TEST_F(Decorations, MenuAndExitPicturesByWorkModes) {
    const std::string dark = signature_line("menu-dark"), light = signature_line("menu-light");
    const std::string end_dark = signature_line("closing-dark"), end_light = signature_line("closing-light");
    {
        captured_output out;
        display_menu_styled_finery(&mesk_c0);
        display_endover_styled_finery(&mesk_c0);
        EXPECT_EQ(out.text(), "\n\n");  // "16": no picture at all
    }
    mesk_c0.mesk_workmods = "45";
    captured_output out;
    display_menu_styled_finery(&mesk_c0);
    std::string menu = strip_colour_sequences(out.take());
    ASSERT_NE(menu.find(light), std::string::npos);
    ASSERT_NE(menu.find(dark), std::string::npos);
    EXPECT_LT(menu.find(light), menu.find(dark));
    display_endover_styled_finery(&mesk_c0);
    std::string end = strip_colour_sequences(out.take());
    ASSERT_NE(end.find(end_light), std::string::npos);
    ASSERT_NE(end.find(end_dark), std::string::npos);
    EXPECT_LT(end.find(end_light), end.find(end_dark));
    EXPECT_EQ(end.substr(end.size() - 2), "\n\n");
    // The exit output must not repeat the dark menu picture.
    EXPECT_EQ(end.find(dark), std::string::npos);
}

// ---- pictures ---------------------------------------------------------------------------------
// What the smooth printer makes of a picture that fits: the prefix before
// every line, nothing wrapped.
std::string laid_out(const std::string& picture, const std::string& prefix) {
    // The prefix is added after every newline except a final one, so a picture ending in "\n" gets
    // no dangling prefix.
    std::string out = prefix;
    for (size_t i = 0; i < picture.size(); ++i) {
        out += picture[i];
        if (picture[i] == '\n' && i + 1 < picture.size()) out += prefix;
    }
    return out;
}

// Each of the seven pictures must be over 100 bytes long, have every colour mark expanded and use
// only sequences from the kit.
TEST_F(Decorations, PicturesUseOnlyTheColoursOfTheKit) {
    const std::set<std::string> kit = {RESET, RED,    RED_B,   GREEN,     GREEN_B, YELLOW, YELLOW_B,
                                       BLUE,  BLUE_B, MAGENTA, MAGENTA_B, CYAN,    CYAN_B};
    for (const char* name :
         {"startup-1", "startup-2", "startup-3", "menu-dark", "menu-light", "closing-light", "closing-dark"}) {
        SCOPED_TRACE(name);
        std::string t = picture_text(name);
        ASSERT_GT(t.size(), 100u);
        EXPECT_EQ(t.find('{'), std::string::npos) << "a colour mark left unread";
        EXPECT_EQ(t.find('%'), std::string::npos);
        for (size_t p = t.find('\033'); p != std::string::npos; p = t.find('\033', p + 1)) {
            // A run starting at an escape byte is taken as 4 bytes when it is the reset "\033[0m"
            // and as 7 bytes otherwise, the length of "\033[0;31m" and its kin. Any other run
            // fails the lookup in the kit.
            std::string run = t.substr(p, t.compare(p, 4, RESET) == 0 ? 4 : 7);
            EXPECT_TRUE(kit.count(run)) << "unknown colour run at byte " << p;
        }
    }
}

TEST_F(Decorations, ColourMarksExpandAndStrangeBracesStay) {
    // {red} becomes "\033[0;31m", {cyan_b} becomes "\033[1;36m" and {reset} becomes "\033[0m". An
    // unknown name or an unclosed brace is copied unchanged.
    EXPECT_EQ(expand_colour_marks("{red}a{cyan_b}b{reset}"), "\033[0;31ma\033[1;36mb\033[0m");
    EXPECT_EQ(expand_colour_marks("{x} {red"), "{x} {red");
}

// Screen mode n prints the picture "startup-n" with the current layout's banner indent before each
// line, and no line may exceed the layout's text width.
TEST_F(Decorations, StartupPictureFitsEveryScreenMode) {
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE("screen mode " + std::to_string(mode));
        reset_core_config(0, mode);
        captured_output out;
        mesk_ascii_photo(&mesk_c0);
        std::string pic = picture_text("startup-" + std::to_string(mode));
        EXPECT_EQ(out.text(), laid_out(pic, lay().banner_indent.str()));
        for (const std::string& line : lines_of(strip_colour_sequences(out.text())))
            EXPECT_LE(signs_in_multibyte_s(line), lay().text_width);
    }
}

// In every mode, each menu picture has a non-empty prefix shorter than 64 bytes. The dark picture
// is led by four newlines and the light one by two, and lines stay within 50, 88 or 141 signs in
// modes 1 to 3.
TEST_F(Decorations, MenuPicturesTakeTheirPrefixInEveryMode) {
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE("screen mode " + std::to_string(mode));
        reset_core_config(0, mode);
        for (const char* which : {"dark", "light"}) {
            std::string prefix = menu_picture_prefix(which, mode);
            EXPECT_FALSE(prefix.empty());
            EXPECT_LT(prefix.size(), 64u);
            captured_output out;
            if (std::string(which) == "dark")
                print_mesk_menu_dark_finery(&mesk_c0);
            else
                print_mesk_menu_light_finery(&mesk_c0);
            std::string lead = std::string(which) == "dark" ? "\n\n\n\n" : "\n\n";
            EXPECT_EQ(out.text(), lead + laid_out(picture_text(std::string("menu-") + which), prefix));
            for (const std::string& line : lines_of(strip_colour_sequences(out.text())))
                EXPECT_LE(signs_in_multibyte_s(line), mode == 1 ? 50 : mode == 2 ? 88 : 141);
        }
    }
}

// In screen mode 1, a closing picture is printed exactly as stored, without prefix or wrapping,
// followed by two newlines. "4" shows only the dark picture and "5" only the light one.
TEST_F(Decorations, ClosingPicturesAreNotWrapped) {
    reset_core_config(0, 1);
    mesk_c0.mesk_workmods = "4";
    captured_output out;
    display_endover_styled_finery(&mesk_c0);
    EXPECT_EQ(out.take(), picture_text("closing-dark") + "\n\n");
    mesk_c0.mesk_workmods = "5";
    display_endover_styled_finery(&mesk_c0);
    std::string light = out.take();
    EXPECT_EQ(light, picture_text("closing-light") + "\n\n");
    EXPECT_GE(count_of(light, "+"), 40u);
}

// ---- welcome ------------------------------------------------------------------------------
struct welcome_case {
    const char* name;
    int lang, mode;
    int first_margin, hi_margin, stars_margin;
    const char* title;
    const char* version;
    const char* hi;
};

class Welcome : public Decorations, public ::testing::WithParamInterface<welcome_case> {};

// Margins grow with the screen mode. The title sits at first_margin plus 13 blanks, the greeting's
// frame at hi_margin = first_margin + 8, and the stars at stars_margin = hi_margin + 2.
TEST_P(Welcome, LaysOutTheWelcome) {
    const welcome_case& c = GetParam();
    reset_core_config(c.lang, c.mode);
    captured_output out;
    display_welcome_message(&mesk_c0);
    std::vector<std::string> lines = lines_of(strip_colour_sequences(out.text()));
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    std::string m(static_cast<size_t>(c.first_margin), ' ');
    std::string rule;
    // The underline has one "—" per sign of the version, so it is exactly as long as the version
    // line.
    for (int i = signs_in_multibyte_s(c.version); i > 0; --i) rule += "—";
    // the version line and its underline are centred in 32 signs
    std::string centre(static_cast<size_t>((32 - signs_in_multibyte_s(c.version)) / 2 - 1), ' ');
    EXPECT_TRUE(has(m + "             " + c.title)) << out.text();
    EXPECT_TRUE(has(m + " " + centre + rule + "   "));
    EXPECT_TRUE(has(m + " " + centre + c.version + "   "));
    std::string h(static_cast<size_t>(c.hi_margin), ' ');
    EXPECT_TRUE(has(h + "-----------------"));
    EXPECT_TRUE(has(h + "    " + c.hi + "    "));
    EXPECT_TRUE(has(std::string(static_cast<size_t>(c.stars_margin), ' ') + "*  *  *  *  * "));
    // The five stars are bold magenta, red, yellow, green and blue, followed by a reset and three
    // newlines.
    EXPECT_NE(out.text().find("\033[1;35m*  \033[1;31m*  \033[1;33m*  \033[1;32m*  \033[1;34m* \033[0m\n\n\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Welcome,
                         ::testing::Values(welcome_case{"russian_classic", 0, 2, 24, 32, 34, " М Е С К ",
                                                        "0.99.1 | обычное издание", " привет! "},
                                           welcome_case{"english_narrow", 1, 1, 12, 16, 18, "M E S K",
                                                        "0.99.1 | common edition", "hi there!"},
                                           welcome_case{"english_wide", 1, 3, 48, 56, 58, "M E S K",
                                                        "0.99.1 | common edition", "hi there!"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the plain program -----------------------------------------------------------------------
TEST_F(Decorations, PlainProgramShowsNoEscapeByte) {
    // The plain terminal must leave out every colour sequence in every screen mode and in both
    // languages; mode 2 runs in English, the other modes in Russian.
    terminal_init(true);
    captured_output out;
    for (int mode = 1; mode <= 3; ++mode) {
        reset_core_config(mode == 2 ? 1 : 0, mode);
        mesk_c0.mesk_workmods = "456";
        fed_input in("\n\n\n");
        mesk_ascii_photo(&mesk_c0);
        display_welcome_message(&mesk_c0);
        display_startup_styled_finery(&mesk_c0);
        display_first_time_quote();
        print_quote("not-styled", "", &mesk_c0);
        // Names dark quotes 1 and 74, the first and the last of the real set.
        print_quote("certain", "1 1 74", &mesk_c0);
        display_menu_styled_finery(&mesk_c0);
        display_endover_styled_finery(&mesk_c0);
    }
    terminal_init(false);
    // More than 1000 bytes shows that the decorations did print, so the absence of escape bytes is
    // not because of empty output.
    EXPECT_GT(out.text().size(), 1000u);
    EXPECT_EQ(out.text().find('\033'), std::string::npos);
}

}  // namespace
}  // namespace mesk
