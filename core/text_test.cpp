#include "core/text.h"

#include <gtest/gtest.h>

#include <span>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

TEST(Matchers, AliasLists) {
    EXPECT_EQ(in_x_match("hn", {"44", "hn", "рт", "яи", "zb"}), 2);
    EXPECT_EQ(in_x_match("h", {"44", "hn"}), 0);
    EXPECT_EQ(in_x_match("рт", {"44", "hn", "рт"}), 3);
    EXPECT_EQ(in_x_match_len2("hn", {"?", "h", "р", "ч", "x"}), 1);
    EXPECT_EQ(in_x_match_len2("ч что", {"?", "h", "р", "ч", "x"}), 2);  // the byte length of "ч"
    EXPECT_EQ(in_x_match_len2("abc", {"?", "h"}), 0);
    EXPECT_EQ(in_x_match_len2("", {"", "h"}), 0);
    EXPECT_EQ(in_x_match_len("swx", 2, {"ab", "sw"}), 2);
    EXPECT_EQ(in_x_match_len("s", 2, {"sw"}), 0);
    EXPECT_EQ(in_x_find("go 44 now", {"55", "44"}), 2);
    EXPECT_EQ(in_x_find("nothing", {"55", "44"}), 0);
    EXPECT_EQ(is_string_in_pile("bc", "abcd"), 1);
    EXPECT_EQ(is_string_in_pile("x", "abcd"), 0);
    EXPECT_EQ(match("a", "a"), 1);
    EXPECT_EQ(match("a", "A"), 0);
}

// The same tests over keywords kept elsewhere, as a span: an option's row
// or a shortcut's set.
TEST(Matchers, KeywordsKeptElsewhere) {
    const std::string_view row[] = {"ord", "щкв", "орд", "jhl"};
    const std::span<const std::string_view> keywords = row;
    EXPECT_EQ(in_x_match("орд", keywords), 3);
    EXPECT_EQ(in_x_match("ord ", keywords), 0);
    EXPECT_EQ(in_x_match("", keywords), 0);
    EXPECT_EQ(in_x_match_len2("орд 2", keywords), 6);  // the byte length of "орд"
    EXPECT_EQ(in_x_match_len2("jhl2", keywords), 3);
    EXPECT_EQ(in_x_match_len2("or", keywords), 0);
    const std::string_view nested[] = {"", "rl", "rl+"};
    EXPECT_EQ(in_x_match_len2("rl+5", nested), 2) << "the first listed wins, an empty keyword never";
    EXPECT_EQ(in_x_match("", nested), 1);
}

TEST(Matchers, BackAndDefaultWords) {
    for (const char* w : {"b", "и", "B", "И"}) EXPECT_EQ(go_back(w), 1) << w;
    for (const char* w : {"bb", "", " b", "back"}) EXPECT_EQ(go_back(w), 0) << w;
    for (const char* w : {"def", "исх", "DEF", "ИСХ", "ВУА", "BC[", "вуа", "bc["}) EXPECT_EQ(do_deft(w), 1) << w;
    EXPECT_EQ(do_deft("default"), 0);
}

TEST(CharRoutines, FindAndCount) {
    EXPECT_EQ(f_ch_in_s('+', "44+"), 1);
    EXPECT_EQ(f_ch_in_s('+', "44"), 0);
    EXPECT_EQ(f_ch_in_s('+', nullptr), 0);
    EXPECT_EQ(symbol_amnt_in_str("-", "a-b-c"), 2);
    EXPECT_EQ(ch(7), '7');
    EXPECT_TRUE(is_n('0'));
    EXPECT_FALSE(is_n1('0'));
    EXPECT_TRUE(is_n1('9'));
}

TEST(CharRoutinesDeathTest, KeyOutOfBoundsEndsProgram) {
    EXPECT_EXIT(f_ch_in_s(' ', "a b"), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(f_ch_in_s(200, "a"), ::testing::ExitedWithCode(1), "");
}

TEST(TextRoutines, JoinCopyTrim) {
    std::string d;
    EXPECT_EQ(compile_x_ss(d, {"a", "", "b"}), "ab");
    EXPECT_EQ(compile_ss(d, {"a", "b", "", "c"}), "ab");
    copy_str_to_from(&d, "key: value", 5, 9);
    EXPECT_EQ(d, "value");
    copy_str_to_from(&d, "key", 2, 1);
    EXPECT_EQ(d, "");
    copy_str_to_from(&d, "key", 1, 99);  // never read past the end
    EXPECT_EQ(d, "ey");
    captured_output cap;
    copy_str_to_from(nullptr, "x", 0, 0);
    copy_str_to_from(&d, nullptr, 0, 0);
    EXPECT_EQ(cap.text(), "\n > start symbol is NULL, it won't work\n\n > final symbol is NULL, it won't work\n");
}

// Zeroing the first bytes of a text: the text then ends at its first byte.
TEST(TextRoutines, ZeroOutTheFirstBytes) {
    std::string t = "abcdef";
    zero_out_string(t, 2);
    EXPECT_EQ(t, std::string("\0\0cdef", 6));
    EXPECT_STREQ(t.c_str(), "");
    zero_out_string(t, 0);
    EXPECT_EQ(t.size(), 6u);
    zero_out_string(t, 6);
    EXPECT_EQ(t, "");
    std::string short_text = "ab";
    zero_out_string(short_text, 10);
    EXPECT_EQ(short_text, "");
}

TEST(TextRoutines, CutSpaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a"}, {"", ""}, {"  a b  ", "a b"}, {"   ", ""}, {"\ta ", "\ta"}};
    for (auto [in, out] : cases) {
        std::string t = in;
        cut_starting_ending_spaces(t);
        EXPECT_EQ(t, out) << "'" << in << "'";
    }
}

TEST(TextRoutines, PadToVisibleWidth) {
    std::string dst;
    EXPECT_EQ(forwspace("ab", dst, 5), "ab   ");
    EXPECT_EQ(forwspace("аб", dst, 5), "аб   ");
    EXPECT_EQ(dst.size(), 7u);
    EXPECT_EQ(forwspace("\033[0;31mab\033[0m", dst, 3), "\033[0;31mab\033[0m ");
    std::string wide = "abcdef";
    EXPECT_EQ(&forwspace(wide, dst, 5), &wide);
    EXPECT_TRUE(dst.empty());
    EXPECT_EQ(backspace("ab", dst, 4), "  ab");
}

// Control signs and broken UTF-8: what a typed name may not hold, and how
// text read from a file is shown.
TEST(UnfitSigns, TypedTextIsToldAndFileTextIsShownSafely) {
    using namespace std::string_literals;
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"Анна-Мария 'x' ~ [1]", false, "Анна-Мария 'x' ~ [1]"},
        {"a\tb", false, "a\tb"},  // the tab is a blank to the terminal
        {"", false, ""},
        {"X\x1b]0;owned\x07\x1b[2JY", true, "X^[]0;owned^G^[[2JY"},
        {"a\0b"s, true, "a^@b"},
        {"\r\x1f", true, "^M^_"},
        {"line\nline", true, "line\nline"},  // no typed name holds a newline; a file's text keeps it
        {"del\x7f", true, "del^?"},
        // C1 written as UTF-8 (U+009B is a control sequence introducer to some terminals)
        {"a\xc2\x9b"
         "2J",
         true,
         "a\xEF\xBF\xBD"
         "2J"},
        {"\xc2\x80", true, "\xEF\xBF\xBD"},
        {"\xc2\xa0", false, "\xc2\xa0"},  // U+00A0 is no control sign
        // broken UTF-8: each broken byte alone
        {"a\xff"
         "b",
         true,
         "a\xEF\xBF\xBD"
         "b"},
        {"\xd0", true, "\xEF\xBF\xBD"},
        {"\xd0\xd0\xb0", true, "\xEF\xBF\xBD\xd0\xb0"},
        {"\xed\xa0\x80", true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"😀", false, "😀"},
    };
    for (const auto& [text, unfit, shown] : cases) {
        EXPECT_EQ(holds_unfit_signs(text), unfit) << text;
        EXPECT_EQ(shown_safely(text), shown) << text;
        EXPECT_EQ(shown_safely(text).find_first_of("\x1b\x07\r\x7f"), std::string::npos) << text;
    }
}

// A name is shown on one line: its newline and carriage return are made
// visible as well, and the rest as in a file's text.
TEST(UnfitSigns, ANameIsShownSafelyOnOneLine) {
    EXPECT_EQ(shown_safely("a\nb\r\x1b]0;x\x07", text_lines::one), "a^Jb^M^[]0;x^G");
    EXPECT_EQ(shown_safely("a\nb", text_lines::kept), "a\nb");
    EXPECT_EQ(shown_safely("меск-словари\tx", text_lines::one), "меск-словари\tx");
}

TEST(TextRoutines, ClearInputBuffer) {
    fed_input in("rest of line\nnext\n");
    clear_input_buffer();
    EXPECT_EQ(read_line(127), "next");
    EXPECT_THROW(clear_input_buffer(), end_of_input);
}

}  // namespace
}  // namespace mesk
