// The three core-word sets under data/corewords/: every line is "D word",
// D being the word's instantial sign in the modern Russian alphabet as the
// program's word symbolisation computes it, grouped by digit 1 to 9 with the
// number of words each set keeps a digit, and no word stands twice.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/data.h"
#include "symbols/word_encyph.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

struct core_set {
    const char* file;
    int least, most;  // words for each digit
};

const core_set core_sets[] = {
    {"corewords/verbal-nouns.txt", 39, 39},
    {"corewords/abstract-nouns.txt", 42, 54},
    {"corewords/concrete-nouns.txt", 21, 21},
};

// Lower-case Russian letters only: а..я and ё, two bytes each in UTF-8.
bool lower_russian(std::string_view w) {
    if (w.empty() || w.size() % 2) return false;
    for (size_t k = 0; k < w.size(); k += 2) {
        unsigned cp =
            ((static_cast<unsigned char>(w[k]) & 0x1Fu) << 6) | (static_cast<unsigned char>(w[k + 1]) & 0x3Fu);
        if ((static_cast<unsigned char>(w[k]) & 0xE0u) != 0xC0u ||
            (static_cast<unsigned char>(w[k + 1]) & 0xC0u) != 0x80u)
            return false;
        if (!((cp >= 0x430 && cp <= 0x44F) || cp == 0x451)) return false;
    }
    return true;
}

TEST(CoreWordsData, EveryWordStandsUnderItsInstantialSignInTheRussianAlphabet) {
    reset_config();
    auto w = std::make_unique<WORD_ENCYPH>();
    std::map<std::string, std::string> seen;  // word -> its file
    for (const core_set& set : core_sets) {
        SCOPED_TRACE(set.file);
        std::string_view text = data_file(set.file);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.substr(0, 2), "# ") << "a head names the set and its source";
        EXPECT_EQ(text.back(), '\n');
        int count[10] = {};
        char last_digit = '1';
        for (std::string_view line : line_views(text)) {
            if (line.empty() || line[0] == '#') continue;
            ASSERT_GE(line.size(), 3u) << line;
            const char digit = line[0];
            ASSERT_TRUE(digit >= '1' && digit <= '9' && line[1] == ' ') << line;
            std::string_view word = line.substr(2);
            EXPECT_TRUE(lower_russian(word)) << line;
            EXPECT_GE(digit, last_digit) << "digits out of order at " << line;
            last_digit = digit;
            ++count[digit - '0'];

            *w = WORD_ENCYPH{};
            w->word = word;
            w->alphabet = 1;
            fill_one_word_encyph(mesk_c0, *w);
            EXPECT_EQ(w->instantial_sign, digit) << line;
            EXPECT_EQ(w->siffer_text().size(), w->count) << "a letter outside the alphabet: " << line;

            auto [at, fresh] = seen.emplace(std::string(word), set.file);
            EXPECT_TRUE(fresh) << word << " in " << at->second << " and " << set.file;
        }
        for (int d = 1; d <= 9; ++d) {
            EXPECT_GE(count[d], set.least) << "digit " << d;
            EXPECT_LE(count[d], set.most) << "digit " << d;
        }
    }
}

}  // namespace
}  // namespace mesk
