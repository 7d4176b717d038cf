// Every keyword the guide names in its items is one the program accepts: a
// main-menu command, an option of the options menu, a guide key, or a
// keyword of a command's own prompt.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/menu.h"
#include "info/guide.h"
#include "options/router.h"

namespace mesk {
namespace {

// The keywords that only a command's own prompt reads (words 44, search 45,
// portraits 55, date lists 77, close look 33), with the quote of the menu.
const std::set<std::string> prompt_keywords = {
    "??",   "a1",   "а1",   "a2",   "а2",   "n1",   "и1",   "n2", "и2", "file", "файл", "d",   "в",
    "о",    "dump", "свал", "end1", "кон1", "end2", "кон2", "b",  "и",  "4-5",  "++",   "1.",  "2.",
    "3.",   "4.",   "cnt",  "сч",   "sg",   "да",   "fm",   "ос", "+3", "-3",   "rl",   "пк",  "rl+5",
    "rl-5", "so",   "св",   "lh",   "др",   "alc",  "свс",  "lc", "дс", "ad",   "дб",   "del", "отм",
    "nl:",  "нс:",  "h",    "п",    "m",    "ь",    "m1",   "m8", "al", "vr",   "ст"};

bool guide_query(const std::string& token) {
    for (const char* key : {"?", "h", "р", "ч", "x"})
        if (token.starts_with(key)) return true;
    return false;
}

// The item name "44 / hn / яи" or "al1 / ал1, al2 / ал2" as its keywords.
std::vector<std::string> keywords_of(const std::string& name) {
    std::vector<std::string> words;
    std::string rest = name;
    for (;;) {
        size_t cut = rest.find(", ");
        size_t slash = rest.find(" / ");
        size_t at = std::min(cut, slash);
        words.push_back(rest.substr(0, at));
        if (at == std::string::npos) break;
        rest = rest.substr(at + (at == cut ? 2 : 3));
    }
    return words;
}

TEST(GuideKeywords, EveryKeywordTheGuideNamesIsAccepted) {
    int checked = 0;
    for (const USEBOOK_CHAPTER& ch : mesk_usebook().chapters)
        for (const USEBOOK_SECTION& s : ch.sections)
            for (int l = 0; l < 2; ++l)
                for (const USEBOOK_ITEM& item : s.items[l])
                    for (const std::string& word : keywords_of(item.name[l])) {
                        ++checked;
                        EXPECT_TRUE(menu_alias_known(word) || option_row_of(word) || prompt_keywords.count(word) ||
                                    guide_query(word))
                            << "\"" << word << "\" in " << s.title[1];
                    }
    EXPECT_GT(checked, 150);
}

TEST(GuideKeywords, EveryMainMenuCommandIsDescribed) {
    std::set<std::string> named;
    for (const USEBOOK_SECTION& s : mesk_usebook().chapters[0].sections)
        for (const USEBOOK_ITEM& item : s.items[1])
            for (const std::string& word : keywords_of(item.name[1])) named.insert(word);
    for (const char* number : {"44", "45", "55", "77", "33", "21", "22", "23", "11", "7", "0"}) {
        EXPECT_TRUE(menu_alias_known(number)) << number;
        EXPECT_TRUE(named.count(number)) << number;
    }
}

}  // namespace
}  // namespace mesk
