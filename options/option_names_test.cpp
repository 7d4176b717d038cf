#include "options/option_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mesk {
namespace {

TEST(OptionNames, KeywordsOfARow) {
    const auto width = option_keywords(option_name::screen_width);
    EXPECT_EQ(std::vector<std::string_view>(width.begin(), width.end()),
              (std::vector<std::string_view>{"sw", "ыц", "ши", "ib"}));
    EXPECT_EQ(option_keywords(option_name::stream_file).size(), 5u);  // one spelling more
    EXPECT_EQ(option_keywords(option_name::reload_user).front(), "rcs");
    EXPECT_TRUE(is_option_keyword("ши", option_name::screen_width));
    EXPECT_FALSE(is_option_keyword("ши ", option_name::screen_width));
    EXPECT_FALSE(is_option_keyword("sw", option_name::work_modes));
}

// A keyword followed by its value: the length of the keyword, in bytes.
TEST(OptionNames, KeywordAtTheStartOfALine) {
    const std::pair<const char*, size_t> lines[] = {
        {"sw 3", 2}, {"ши3", 4}, {"ib", 2}, {"swx", 2}, {"s", 0}, {" sw 3", 0}, {"SW 3", 0}, {"", 0},
    };
    for (const auto& [line, length] : lines)
        EXPECT_EQ(option_keyword_prefix(line, option_name::screen_width), length) << line;
    EXPECT_EQ(option_keyword_prefix("sw 3", option_name::work_modes), 0u);
}

// The shortcuts' own sets stand beside the rows they differ from.
TEST(OptionNames, ShortcutSetsBesideTheirRows) {
    for (std::string_view k : NO_1_LETTERS_SHORTCUT) EXPECT_TRUE(is_option_keyword(k, option_name::no_1_letters)) << k;
    for (std::string_view k : NO_2_LETTERS_SHORTCUT) EXPECT_TRUE(is_option_keyword(k, option_name::no_2_letters)) << k;
    for (std::string_view k : PLANES_SHORTCUT)
        EXPECT_TRUE(is_option_keyword(k, option_name::planes) || is_option_keyword(k, option_name::plane_sides)) << k;
    for (std::string_view k : ALPHABET_SHORTCUT) {
        EXPECT_TRUE(is_option_keyword(std::string(k) + "1", option_name::alphabet_1)) << k;
        EXPECT_TRUE(is_option_keyword(std::string(k) + "2", option_name::alphabet_2)) << k;
    }
}

}  // namespace
}  // namespace mesk
