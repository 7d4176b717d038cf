#include "core/notices.h"

#include <gtest/gtest.h>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

TEST(SignCounting, ColourRunsAndNewlines) {
    EXPECT_EQ(signs_in_multibyte_s("\033[0;31mабв\033[0m"), 3);
    EXPECT_EQ(signs_in_multibyte_s("a\nb"), 3);
    EXPECT_EQ(signs_in_multibyte_s(""), 0);
    EXPECT_EQ(signs_in_multibyte_s("𐌰x"), 2);
    // a byte that cannot begin a sign is stepped over
    EXPECT_EQ(signs_in_multibyte_s("a\x80"
                                   "b"),
              2);
    // a sign cut by the end of the text is never read past
    EXPECT_EQ(signs_in_multibyte_s(std::string_view("\xD0", 1)), 1);
    // a broken lead byte is one sign and never swallows the sign after it
    EXPECT_EQ(signs_in_multibyte_s("\xD0"
                                   "a"),
              2);
    std::string d;
    EXPECT_EQ(print_x_signs_from_mbyte_s(&d, 1,
                                         "\xD0"
                                         "ab"),
              1);
}

TEST(SignCounting, TakesFirstSignsWithTheirColours) {
    std::string d;
    EXPECT_EQ(print_x_signs_from_mbyte_s(&d, 2, "\033[0;31mабв"), 11);
    EXPECT_EQ(d, "\033[0;31mаб");
    EXPECT_EQ(print_x_signs_from_mbyte_s(&d, 10, "ab"), 2);
    EXPECT_EQ(d, "ab");
    EXPECT_EQ(print_x_signs_from_mbyte_s(&d, 0, "ab"), 0);
    EXPECT_EQ(d, "");
}

TEST(FilterColors, RemovesRunsKeepsLoneEscape) {
    std::string t = "\033[0;32mok\033[0m and \033x";
    filter_colors_out(t, t.size());
    EXPECT_EQ(t, "ok and \033x");
    std::string cut = "ab\033[0mcd";
    filter_colors_out(cut, 3);
    EXPECT_EQ(cut, "ab");
}

struct smooth_case {
    const char* name;
    int start;
    const char* prefix;
    int width;
    const char* text;
    const char* expected;
};

class SmoothPrinter : public ::testing::TestWithParam<smooth_case> {};

TEST_P(SmoothPrinter, LaysOutText) {
    const smooth_case& c = GetParam();
    std::string out;
    smooth_print_by_width_2_v(&out, c.start, c.prefix, c.width, 0, fmt_lit::program_text(c.text), {});
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothPrinter,
    ::testing::Values(smooth_case{"wraps_under_prefix", 0, "> ", 12, "one two three four",
                                  "> one two \n> three \n> four"},
                      smooth_case{"prefix_on_blank_lines", 0, "> ", 20, "a\n\nb", "> a\n> \n> b"},
                      smooth_case{"skip_first_prefix", -1, "> ", 20, "ab\ncd", "ab\n> cd"},
                      smooth_case{"start_column_continues_line", 5, "> ", 20, "ab", "ab"},
                      smooth_case{"hard_break_at_limit", 0, "> ", 6, "abcdefgh", "> abcd\n> efgh"},
                      // a blank in the first third of the line never breaks it
                      smooth_case{"no_wrap_in_first_third", 0, "", 30, "ab cdefghijklmnopqrstuvwxyz0123456",
                                  "ab cdefghijklmnopqrstuvwxyz012\n3456"},
                      smooth_case{"no_newline_when_ending_at_limit", 0, "", 4, "abcd", "abcd"},
                      // a broken lead byte is one sign: the newline after it still starts a line
                      smooth_case{"broken_byte_before_newline", 0, "> ", 10, "\xD0\nab", "> \xD0\n> ab"},
                      smooth_case{"broken_bytes_take_their_columns", 0, "", 4,
                                  "\xD0"
                                  "abcd",
                                  "\xD0"
                                  "abc\nd"},
                      smooth_case{"empty", 0, "> ", 10, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the printer breaks a line at blanks only: the rule by which the
// portraits keep a word whole or cut it.
struct break_case {
    const char* name;
    const char* prefix;
    int width;
    const char* line;
    bool at_blanks_only;
};

class SmoothPrinterBreaks : public ::testing::TestWithParam<break_case> {};

TEST_P(SmoothPrinterBreaks, OnlyAtBlanks) {
    const break_case& c = GetParam();
    EXPECT_EQ(smooth_layout_breaks_at_blanks(c.line, c.prefix, c.width), c.at_blanks_only);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothPrinterBreaks,
    ::testing::Values(break_case{"narrower_than_the_room", "> ", 12, "one two", true},
                      break_case{"wrapped_at_blanks", "> ", 12, "one two three four", true},
                      break_case{"word_split_at_the_room", "> ", 6, "abcdefgh", false},
                      // a word too long for the rest of its line goes whole to the next one
                      break_case{"word_wrapped_whole", "", 12, "one two abcdefghi", true},
                      // ... but not from the first third of the line, and not longer than a line
                      break_case{"no_wrap_in_the_first_third", "", 12, "ab abcdefghijk", false},
                      break_case{"word_longer_than_a_line", "", 12, "one two abcdefghijklm", false},
                      // two blanks are no place to wrap: the word behind them is split
                      break_case{"no_wrap_after_two_blanks", "", 12, "one two  abcdef", false},
                      // a line that fills the room leaves an empty line behind it
                      break_case{"line_filling_the_room", "", 4, "abcd", false},
                      break_case{"trailing_blank_past_the_room", "", 6, "abcde ", false},
                      // broken right in front of a blank: nothing is split
                      break_case{"break_before_a_blank", "", 6, "abcdef gh", true},
                      // colour runs take no room
                      break_case{"colours_take_no_room", "", 8, "\033[0;31mab\033[0m cd\033[0;32mef", true},
                      break_case{"only_the_first_line", "", 6, "abc\nabcdefghij", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothPrinter, DirectivesAndInsertedText) {
    std::string out;
    smooth_print_by_width_2(&out, 0, "", 40, 0, "x%sy %d %c %f 100%%", "abc", 7, 'z', 1.0);
    EXPECT_EQ(out, "xabcy 7 z 1.00 100%");
    out.clear();
    // inserted text is laid out literally and wraps with the line
    smooth_print_by_width_2(&out, 0, "> ", 14, 0, "file: %s", "a%sb long-name");
    EXPECT_EQ(out, "> file: a%sb \n> long-name");
}

// A quote short enough to move to a line of its own keeps its blanks as
// the kept blank; anything else is left as it is.
TEST(QuotesKeptWhole, WhichQuotesAreKept) {
    const std::string k(1, KEPT_BLANK);
    const std::pair<std::string, std::string> cases[] = {
        {"type \"sw 3\" now", "type \"sw" + k + "3\" now"},
        {"тип «? 44» и «mesk_version: 0.99.1»", "тип «?" + k + "44» и «mesk_version:" + k + "0.99.1»"},
        {"a \"b c\" d \"e f", "a \"b" + k + "c\" d \"e f"},  // an unclosed quote
        {"a \"b\nc\" d", "a \"b\nc\" d"},                    // no quote runs over a line
        {"«a b\nc»", "«a b\nc»"},
        {"\"one two three four five six\"", "\"one two three four five six\""},  // over 2/3 of the line
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(quotes_kept_whole(text, 40), kept) << text;
        std::string back = quotes_kept_whole(text, 40);
        EXPECT_EQ(kept_blanks_restored(back), text);
    }
}

// Laid out where the line would end inside it, a kept quote moves to the
// next line whole, and shows with its blanks.
TEST(QuotesKeptWhole, AQuoteMovesToTheNextLineWhole) {
    std::string laid;
    smooth_print_by_width_2(&laid, 0, "", 20, 0, "%s", quotes_kept_whole("type these ones «? 44» at it", 20));
    captured_output cap;
    show_laid_out(laid, 0);
    EXPECT_EQ(cap.text(), "type these ones \n«? 44» at it");
    laid.clear();
    smooth_print_by_width_2(&laid, 0, "", 20, 0, "%s", "type these ones «? 44» at it");
    EXPECT_EQ(laid, "type these ones «? \n44» at it") << "the printer alone breaks it";
}

TEST(SmoothPrinter, OldFormPrintsToTerminal) {
    captured_output cap;
    smooth_print_by_width(0, "# ", 10, "alpha beta gamma", 0);
    EXPECT_EQ(cap.text(), "# alpha \n# beta \n# gamma");
    captured_output cap2;
    smooth_print_by_width(1, "# ", 10, "x\ny", 0);
    EXPECT_EQ(cap2.text(), "x\n# y");
}

struct notice_case {
    int lang;
    int mode;
    const char* expected;
};

TEST(Notices, LayoutByModeAndLanguage) {
    const notice_case cases[] = {
        {0, 1, "\033[0m\n тест\033[0m\n\n"},
        {0, 2, "\033[0m\n      тест\033[0m\n\n"},
        {1, 3, "\033[0m\n                               test\033[0m\n\n"},
    };
    for (const notice_case& c : cases) {
        reset_core_config(c.lang, c.mode);
        captured_output cap;
        fine_notify("тест", "test");
        EXPECT_EQ(cap.text(), c.expected) << c.lang << " " << c.mode;
    }
}

TEST(Notices, NullEnglishTextServesBoth) {
    reset_core_config(1, 1);
    captured_output cap;
    fine_notify("> только %s", nullptr, "так");
    EXPECT_EQ(cap.text(), "\033[0m\n > только так\033[0m\n\n");
}

TEST(Notices, WrapWidthsFollowTheLayout) {
    // with the default layouts fine_notify wraps at 47, 70 and 69 signs
    const int widths[4] = {0, 47, 70, 69};
    for (int mode = 1; mode <= 3; ++mode) {
        reset_core_config(1, mode);
        pr_args a = notice_layout(notice_kind::notify);
        EXPECT_EQ(a.width, widths[mode]);
        EXPECT_EQ(a.next_indent, 2);
    }
    reset_core_config(0, 2);
    EXPECT_EQ(notice_layout(notice_kind::servcz).width, 79);
    EXPECT_EQ(notice_layout(notice_kind::servcz).first_indent, 3);
    reset_core_config(0, 1);
    EXPECT_EQ(notice_layout(notice_kind::servcz).width, 45);
    EXPECT_EQ(notice_layout(notice_kind::initlz).margin, 1);
    reset_core_config(0, 3);
    EXPECT_EQ(notice_layout(notice_kind::no_nl).margin, 43);
}

TEST(Notices, ServiceNoticeEndsWithReset) {
    reset_core_config(0, 1);
    captured_output cap;
    fine_servcz("> '%s' .. есть ", "> '%s' .. exists ", "меск-логи");
    EXPECT_EQ(cap.text(), "    > 'меск-логи' .. есть \033[0m\n");
}

TEST(FixedMessages, WrongInputAndReturnInBothLanguages) {
    reset_core_config(0, 1);
    {
        captured_output cap;
        fine_wrong_input_msg();
        EXPECT_EQ(cap.text(), " \033[0;31m      - - - это бред! пробуй иначе. - - - \033[0m\n \n \n");
    }
    reset_core_config(1, 1);
    {
        captured_output cap;
        fine_wrong_input_msg();
        EXPECT_EQ(cap.text(), " \033[0;31m      - - - wrong input. try again. - - - \033[0m\n \n \n");
    }
    {
        captured_output cap;
        fine_return_back_msg();
        EXPECT_NE(cap.text().find("\033[0;33m> turning back <\n"), std::string::npos);
        EXPECT_EQ(cap.text().substr(0, 17), std::string(16, ' ') + "\n");
    }
}

TEST(FixedMessages, PressEnterTakesTheWholeLine) {
    reset_core_config(0, 2);
    fed_input in("abc\nnext\n");
    captured_output cap;
    fine_press_ENTER();
    EXPECT_NE(cap.text().find("  [  нажми ENTER и продолжим  ]  "), std::string::npos);
    EXPECT_EQ(read_line(127), "next");
}

TEST(FixedMessages, PressEnterAtEndOfInputRaises) {
    reset_core_config(0, 2);
    fed_input in("");
    captured_output cap;
    EXPECT_THROW(fine_press_ENTER(), end_of_input);
}

TEST(FixedMessages, SuccessAndFarewell) {
    reset_core_config(1, 2);
    {
        captured_output cap;
        fine_success();
        EXPECT_NE(cap.text().find("^ ------ >  \033[0;32m SUCCESS \033[0;35m  < ------ ^"), std::string::npos);
    }
    {
        captured_output cap;
        fine_exitance_pt1();
        EXPECT_NE(cap.text().find(" Have a nice day, & a good night, bye ! "), std::string::npos);
    }
    reset_core_config(0, 2);
    mesk_c0.user_config_name = "меск-настрой";
    {
        captured_output cap;
        fine_exitance_pt2();
        EXPECT_NE(cap.text().find("установки сохранены в '\033[0;34mмеск-настрой\033[0;32m'"), std::string::npos);
    }
}

TEST(FixedMessages, DarkModeFarewellIsASaying) {
    reset_core_config(0, 2);
    mesk_c0.mesk_workmods = "14";
    captured_output cap;
    fine_exitance_pt1();
    bool found = false;
    for (int k = 0; k < 6; ++k) found = found || cap.text().find(exit_saying(0, k)) != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_EQ(cap.text().find("пока !"), std::string::npos);
}

// The thirteen colour setters, each printing its one sequence; and the guard
// that keeps its text unshown.
TEST(Colours, EachSetterPrintsItsSequence) {
    struct setter_case {
        void (*set)();
        const char* sequence;
    };
    const setter_case table[] = {
        {reset_color, "\033[0m"}, {red, "\033[0;31m"},     {red_b, "\033[1;31m"},     {green, "\033[0;32m"},
        {green_b, "\033[1;32m"},  {yellow, "\033[0;33m"},  {yellow_b, "\033[1;33m"},  {blue, "\033[0;34m"},
        {blue_b, "\033[1;34m"},   {magenta, "\033[0;35m"}, {magenta_b, "\033[1;35m"}, {cyan, "\033[0;36m"},
        {cyan_b, "\033[1;36m"},
    };
    for (const setter_case& k : table) {
        captured_output cap;
        k.set();
        EXPECT_EQ(cap.text(), k.sequence);
    }
    EXPECT_EQ(vtf(), 0);
}

// The arrow picture: four yellow lines at the layout's wrong-input indent,
// the last two closing on a point.
TEST(FixedMessages, DownArrowStandsAtTheWrongInputIndent) {
    for (int mode = 1; mode <= 3; ++mode) {
        reset_core_config(0, mode);
        captured_output cap;
        fine_down_arrow();
        const std::string indent = lay().info_indent.str();
        EXPECT_EQ(strip_colour_sequences(cap.text()),
                  indent + "      |\n" + indent + "      |\n" + indent + "    \\ | /\n" + indent + "     \\|/\n")
            << mode;
        EXPECT_EQ(cap.text().find("\033[0;33m"), indent.size()) << mode;
    }
}

TEST(SmallPrinters, BordersAndRepeats) {
    captured_output cap;
    print_border("top", "", 2, 3);
    print_border("bottom", "", 0, 2);
    print_border("middle", "", 1, 4);
    print_border("nothing", "", 1, 4);
    prs(2);
    pr_seq("ab", 2);
    EXPECT_STREQ(prl(2), "");
    // every saying fits one line of the narrowest width
    for (int lang = 0; lang < 2; ++lang)
        for (int k = 0; k < 6; ++k) EXPECT_LE(signs_in_multibyte_s(exit_saying(lang, k)), 43);
    EXPECT_EQ(cap.text(), "  .---.\n`--`\n   - - \n  abab\n\n");
}

TEST(SmallPrinters, SpaceKerning) {
    std::string d;
    EXPECT_EQ(add_space_kerning(d, "abc", 1, 127), "a b c ");
    EXPECT_EQ(add_space_kerning(d, "xy", 2, 10), "x  y  ");
    std::string long_text(200, 'a');
    EXPECT_EQ(add_space_kerning(d, long_text, 1, 127).size(), 250u);
}

TEST(SmallPrintersDeathTest, SpaceKerningLimits) {
    std::string d;
    EXPECT_EXIT(add_space_kerning(d, "abc", 1, 128), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(add_space_kerning(d, "abc", 0, 10), ::testing::ExitedWithCode(1), "");
}

TEST(PlainProgram, TerminalDropsColourSequences) {
    terminal_init(true);
    {
        captured_output cap;
        reset_core_config(0, 1);
        fine_notify("\033[0;31mкрасный\033[0m", nullptr);
        term_write("\033[1;3");  // a sequence split between two writes
        term_write("6mx\033");
        term_write("y");
        EXPECT_EQ(cap.text().find('\033'), std::string::npos);
        EXPECT_NE(cap.text().find("красный"), std::string::npos);
        EXPECT_NE(cap.text().find("xy"), std::string::npos);
    }
    terminal_init(false);
}

}  // namespace
}  // namespace mesk
