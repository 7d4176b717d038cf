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

// The keys of the two keyboard layouts, place by place: the Latin layout's
// and the Russian one's (each Cyrillic letter two bytes).
constexpr std::string_view LATIN_KEYS = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr std::string_view RUSSIAN_KEYS = "йцукенгшщзхъфывапролджэячсмитьбюё";

// A keyword typed with the keys of the other layout; a sign on no letter key
// (a digit) stays.
std::string typed_on_russian(std::string_view latin) {
    std::string out;
    for (char ch : latin) {
        const size_t at = LATIN_KEYS.find(ch);
        out += at == std::string_view::npos ? std::string(1, ch) : std::string(RUSSIAN_KEYS.substr(2 * at, 2));
    }
    return out;
}
std::string typed_on_latin(std::string_view cyrillic) {
    std::string out;
    for (size_t i = 0; i < cyrillic.size();) {
        const bool two = static_cast<unsigned char>(cyrillic[i]) >= 0x80;
        const std::string_view sign = cyrillic.substr(i, two ? 2 : 1);
        size_t at = 0;
        while (at < LATIN_KEYS.size() && RUSSIAN_KEYS.substr(2 * at, 2) != sign) ++at;
        out += at < LATIN_KEYS.size() ? std::string(1, LATIN_KEYS[at]) : std::string(sign);
        i += sign.size();
    }
    return out;
}

// Every row holds its spellings in their places, so that a screen showing an
// option's key in either language takes it from the row.
TEST(OptionNames, EveryRowHoldsItsSpellingsInTheirPlaces) {
    EXPECT_EQ(typed_on_russian("wst"), "цые");
    EXPECT_EQ(typed_on_latin("бу1"), ",e1");
    for (size_t i = 0; i < OPTIONS_COUNT; ++i) {
        const option_name option = static_cast<option_name>(i);
        ASSERT_GE(option_keywords(option).size(), 4u) << i;
        const std::string_view latin = option_keyword(option, spelling::latin),
                               cyrillic = option_keyword(option, spelling::cyrillic);
        EXPECT_EQ(latin.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string_view::npos) << latin;
        EXPECT_GE(static_cast<unsigned char>(cyrillic[0]), 0xD0u) << cyrillic;
        EXPECT_EQ(option_keyword(option, spelling::latin_typed_ru), typed_on_russian(latin)) << latin;
        EXPECT_EQ(option_keyword(option, spelling::cyrillic_typed_en), typed_on_latin(cyrillic)) << cyrillic;
        EXPECT_EQ(option_key(option, true), latin);
        EXPECT_EQ(option_key(option, false), cyrillic);
    }
    EXPECT_EQ(option_keyword(option_name::readonly_dict_1, spelling::latin_typed_ru), "ил1");
    EXPECT_EQ(option_key(option_name::planes, true), "ppl");
    EXPECT_EQ(option_key(option_name::planes, false), "стр");
}

}  // namespace
}  // namespace mesk
