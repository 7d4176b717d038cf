/*
 * Tests the wrapping printer. It wraps text at a width, lays out margins, first and next indents
 * and prefixes, and expands printf-like directives whose inserted text is taken literally. It also
 * prints to the terminal when no output string is given. The file also covers the defaults and
 * changes of pr_args, the blank-break rule of wraps_at_blank and utf8_sign_size by lead byte.
 * Every layout starts from pr_args_init, so a test only states the fields it cares about.
 */
#include "core/printer.h"

#include <gtest/gtest.h>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

pr_args layout(short width, short margin = 0, short first = 0, short next = 0) {
    pr_args a;
    pr_args_init(&a);
    a.width = width;
    a.margin = margin;
    a.first_indent = first;
    a.next_indent = next;
    a.delay = 0;
    return a;
}

// The name becomes the test's own name through the lambda of the instantiation. Margin and indents
// stay zero, so only the width shapes the output.
struct wrap_case {
    const char* name;
    short width;
    const char* text;
    const char* expected;
};

class FinePrinterWrap : public ::testing::TestWithParam<wrap_case> {};

TEST_P(FinePrinterWrap, LaysOutText) {
    const wrap_case& c = GetParam();
    std::string out;
    mesk_fine_printer_v(&out, fmt_lit::program_text(c.text), layout(c.width), {});
    EXPECT_EQ(out, c.expected);
}

// Worked case: at width 10, "abcd " takes five columns and "efghi" would end exactly at 10, so it
// moves and the blank stays before the newline, while "efgh" ends at 9 and stays. Each two-byte
// Cyrillic letter counts one column, and colour runs count none.
INSTANTIATE_TEST_SUITE_P(Cases, FinePrinterWrap,
                         ::testing::Values(wrap_case{"fits", 30, "aaaa bbbb cccc", "aaaa bbbb cccc"},
                                           wrap_case{"breaks_before_word_past_width", 20, "aaaa bbbb cccc dddd eeee",
                                                     "aaaa bbbb cccc dddd \neeee"},
                                           // a word that would end exactly at the width goes to the next line
                                           wrap_case{"word_ending_at_width_moves", 10, "abcd efghi", "abcd \nefghi"},
                                           wrap_case{"word_ending_before_width_stays", 10, "abcd efgh", "abcd efgh"},
                                           wrap_case{"hard_break_inside_word", 5, "abcdefghij", "abcde\nfghij"},
                                           wrap_case{"no_trailing_newline_at_limit", 5, "abcde", "abcde"},
                                           wrap_case{"blank_before_column_4_never_breaks", 6, "ab cdefgh",
                                                     "ab cde\nfgh"},
                                           wrap_case{"two_blanks_never_break", 8, "abcdef  ghijk", "abcdef  \nghijk"},
                                           wrap_case{"cyrillic_counts_signs", 10, "абвг деёжз", "абвг \nдеёжз"},
                                           wrap_case{"colours_count_nothing", 10, "\033[0;31mabcd\033[0m efgh",
                                                     "\033[0;31mabcd\033[0m efgh"},
                                           wrap_case{"empty_text", 10, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Margin 2 plus first indent 1 gives three blanks on the first line, and margin 2 plus next indent
// 3 gives five on each later line.
TEST(FinePrinter, MarginAndIndentsOnEveryLine) {
    std::string out;
    mesk_fine_printer_v(&out, "hello world again", layout(10, 2, 1, 3), {});
    EXPECT_EQ(out, "   hello \n     world \n     again");
}

// The empty line between the two newlines gets no indent; only "cd" takes the next indent of 2.
TEST(FinePrinter, IndentAfterNewlineButNotOnEmptyLine) {
    std::string out;
    mesk_fine_printer_v(&out, "ab\n\ncd", layout(20, 0, 0, 2), {});
    EXPECT_EQ(out, "ab\n\n  cd");
}

// %f shows two decimals (2.5 becomes 2.50), %% gives one percent sign, and the unknown %q prints
// its letter alone.
TEST(FinePrinter, Directives) {
    std::string out;
    mesk_fine_printer(&out, "%d|%f|%c|%s|%%|%q", layout(80), 42, 2.5, 'x', "text");
    EXPECT_EQ(out, "42|2.50|x|text|%|q");
}

TEST(FinePrinter, InsertedTextIsLiteral) {
    // a "%" in a name or a path is shown as it is, never read as a directive
    std::string out;
    mesk_fine_printer(&out, "> '%s' ..", layout(80), "100%d done %s");
    EXPECT_EQ(out, "> '100%d done %s' ..");
}

// "name: first" ends at column 11 of 12 and stays; "second" would pass the width, so it goes to a
// new line with the next indent of 2.
TEST(FinePrinter, InsertedTextWrapsWithTheLine) {
    std::string out;
    mesk_fine_printer(&out, "name: %s", layout(12, 0, 0, 2), "first second");
    EXPECT_EQ(out, "name: first \n  second");
}

// Margin 1 plus first indent 2 gives three blanks, even though the format begins with a directive
// rather than literal text.
TEST(FinePrinter, TextBeginningWithInsertionTakesItsOwnIndent) {
    std::string out;
    mesk_fine_printer(&out, "%s!", layout(20, 1, 2, 0), "abc");
    EXPECT_EQ(out, "   abc!");
}

// The inserted "123456" runs past width 5, yet neither it nor " de" is broken.
TEST(FinePrinter, NumberPastWidthIsNotSplit) {
    std::string out;
    mesk_fine_printer(&out, "abc%d de", layout(5), 123456);
    EXPECT_EQ(out, "abc123456 de");
}

TEST(FinePrinter, PrefixesFollowIndents) {
    pr_args a = layout(12, 0, 0, 0);
    // The -1 values keep width and indents. "* " leads the first line and "- " each following
    // line.
    pr_args_modif(&a, -1, -1, -1, "* ", "- ");
    std::string out;
    mesk_fine_printer_v(&out, "one two three", a, {});
    EXPECT_EQ(out, "* one two \n- three");
}

TEST(FinePrinter, TerminalFormPrintsTheSameBytes) {
    captured_output cap;
    // A null output sends the bytes to the terminal, where captured_output collects them.
    mesk_fine_printer(nullptr, "x = %d", layout(20), 7);
    EXPECT_EQ(cap.text(), "x = 7");
}

TEST(PrArgs, ModifKeepsWhatIsNotGiven) {
    pr_args a;
    pr_args_init(&a);
    // Defaults are width 51 and delay 0.001.
    EXPECT_EQ(a.width, 51);
    EXPECT_FLOAT_EQ(a.delay, 0.001f);
    // -1 keeps first_indent and nullptr keeps the first prefix; only the given fields change.
    pr_args_modif(&a, 40, -1, 3, nullptr, "> ");
    EXPECT_EQ(a.width, 40);
    EXPECT_EQ(a.first_indent, 0);
    EXPECT_EQ(a.next_indent, 3);
    EXPECT_EQ(a.next_prefix, "> ");
    // Reset clears the next indent and next prefix but leaves the width of 40.
    pr_args_reset(&a);
    EXPECT_EQ(a.next_indent, 0);
    EXPECT_TRUE(a.next_prefix.empty());
    EXPECT_EQ(a.width, 40);
}

TEST(WordWrap, BreaksAtABlankBetweenWordsWhenTheNextWordReachesTheLimit) {
    struct wrap_case {
        const char* text;
        size_t at;
        int col, min_col, limit;
        bool breaks;
    };
    // In the colour case the 7-byte colour run adds no column, so "bcdefg" adds six columns after
    // the blank and passes limit 8, while "bc" fits.
    const wrap_case cases[] = {
        {"word next", 4, 4, 4, 8, true},    // "next" would end past the limit
        {"word next", 4, 4, 4, 9, true},    // ... or exactly at it
        {"word next", 4, 4, 4, 10, false},  // it fits
        {"word next", 4, 3, 4, 8, false},   // too early in the line
        {"word next", 4, 9, 4, 8, false},   // already past the limit
        {"word  next", 4, 4, 4, 8, false},  // two blanks
        {"word\n next", 5, 4, 4, 8, false},
        {" word", 0, 4, 4, 5, false},              // the first byte
        {"word ", 4, 4, 4, 5, false},              // the last byte
        {"a \033[0;31mbcdefg", 1, 4, 4, 8, true},  // a colour run never ends a word
        {"a \033[0;31mbc", 1, 4, 4, 8, false},
    };
    for (const wrap_case& c : cases)
        EXPECT_EQ(wraps_at_blank(c.text, c.at, c.col, c.min_col, c.limit), c.breaks) << c.text << " " << c.limit;
}

TEST(Utf8SignSize, ByLeadByte) {
    captured_output cap;
    EXPECT_EQ(utf8_sign_size('a'), 1);
    EXPECT_EQ(utf8_sign_size(0xD0), 2);
    EXPECT_EQ(utf8_sign_size(0xE2), 3);
    EXPECT_EQ(utf8_sign_size(0xF0), 4);
    EXPECT_TRUE(cap.text().empty());
    // 0x80 is a continuation byte and never a lead, so it gives 0 and prints a notice, unlike the
    // four valid leads above.
    EXPECT_EQ(utf8_sign_size(0x80), 0);
    EXPECT_NE(cap.text().find("out of utf8 boudaries"), std::string::npos);
}

}  // namespace
}  // namespace mesk
