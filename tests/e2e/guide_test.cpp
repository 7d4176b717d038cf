// The guide from the main menu, in every screen mode and both languages.
#include "info/guide.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/harness.h"

using namespace mesk_test;

namespace {

int signs_of(const std::string& line) {
    int n = 0;
    for (unsigned char ch : line)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// The last of two texts found before `before` (npos when neither is).
size_t last_of(const std::string& text, const char* a, const char* b, size_t before = std::string::npos) {
    const size_t x = text.rfind(a, before), y = text.rfind(b, before);
    if (x == std::string::npos) return y;
    if (y == std::string::npos) return x;
    return std::max(x, y);
}

// What the last guide query showed: from the line of the prompt it was typed
// at to the line of the pause that follows it.
std::string last_guide_shown(const std::string& output) {
    const size_t pause = last_of(output, "press ENTER", "нажми ENTER");
    if (pause == std::string::npos) return {};
    const size_t prompt = last_of(output, "Choose :  ", "Выбирай :  ", pause);
    if (prompt == std::string::npos) return {};
    const size_t from = output.find('\n', prompt) + 1;
    return output.substr(from, output.rfind('\n', pause) + 1 - from);
}

std::set<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string w; in >> w;) words.insert(w);
    return words;
}

// Every text of the guide in one language, its colours taken out.
std::string guide_texts(int lang) {
    std::string all;
    auto add = [&](const std::string& t) { all += t + "\n"; };
    for (const mesk::USEBOOK_CHAPTER& ch : mesk::mesk_usebook().chapters) {
        add(ch.name[lang]);
        for (const std::string& p : ch.outline[lang]) add(p);
        for (const mesk::USEBOOK_SECTION& s : ch.sections) {
            add(s.title[lang]);
            add(s.note[lang]);
            for (const mesk::USEBOOK_ITEM& item : s.items[lang]) add(item.name[lang] + " -- " + item.text[lang]);
            for (const std::string& l : s.lines[lang]) add(l);
        }
    }
    return std::regex_replace(all, std::regex("\033\\[[0-9;]*m"), "");
}

// The quoted texts of a text, quotes included ("sw 3", "* * *  Choose :").
std::set<std::string> quoted_texts(const std::string& text) {
    std::set<std::string> found;
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        if (text.find('\n', open) > close) found.insert(text.substr(open, close + 1 - open));
        open = close;
    }
    return found;
}

TEST(GuideProgram, TheWholeGuideFitsEveryWidthInBothLanguagesWithNoWordSplit) {
    struct mode_case {
        const char* switch_line;
        int width;
    };
    for (const char* language : {"mesk 1", "mesk 2"}) {
        const int lang = language[5] == '2' ? 1 : 0;
        const std::string data_texts = guide_texts(lang);
        const std::set<std::string> data_words = words_of(data_texts);
        for (const mode_case& m : {mode_case{"sw 1", 51}, mode_case{"sw 2", 92}, mode_case{"sw 3", 121}}) {
            const std::string where = std::string(language) + ", " + m.switch_line;
            temp_folder dir;
            run_result r = run_program("mesk-plain", dir.path(),
                                       std::string("2\n-\n") + m.switch_line + "\n" + language + "\n?\n\n0\n");
            ASSERT_EQ(r.status, 0) << r.output;
            const std::string guide = last_guide_shown(r.output);
            ASSERT_NE(guide.find(mesk::mesk_usebook().chapters[6].name[lang]), std::string::npos) << where;
            std::istringstream lines(guide);
            for (std::string line; std::getline(lines, line);)
                EXPECT_LE(signs_of(line), m.width) << where << ": " << line;
            // a word broken over two lines would leave both halves unknown
            const std::set<std::string> shown = words_of(guide);
            for (const std::string& word : data_words) EXPECT_TRUE(shown.count(word)) << where << ": " << word;
            // a quoted example (or a keyword with its value) is never broken
            // over two lines: a reader copies it from one line
            for (const std::string& quoted : quoted_texts(data_texts))
                EXPECT_NE(guide.find(quoted), std::string::npos) << where << ": " << quoted;
        }
    }
}

TEST(GuideProgram, AQueryShowsItsSectionsAndPausesBeforeTheMenu) {
    temp_folder dir;
    // the line after the query is the Enter of the pause, not a command
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\n? 55\nnonsense\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string guide = last_guide_shown(r.output);
    EXPECT_NE(guide.find("> commands for portraiting time"), std::string::npos) << r.output;
    EXPECT_NE(guide.find("> throwlets to portraits creation"), std::string::npos);
    EXPECT_EQ(guide.find("> command to control time cartotheque"), std::string::npos);
    const size_t end = r.output.rfind("' , ' ,");
    const size_t pause = r.output.find("[  press ENTER to continue  ]", end);
    ASSERT_NE(pause, std::string::npos) << r.output;
    // the menu comes back only after the pause
    EXPECT_NE(r.output.find("M.E.S.K", pause), std::string::npos);
    EXPECT_EQ(r.output.find("M.E.S.K", end), r.output.find("M.E.S.K", pause));
    EXPECT_EQ(r.output.find("wrong input. try again"), std::string::npos);
}

TEST(GuideProgram, KeyAloneShowsTheWholeGuideAndCommandsStillRun) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\nh\n\nhn\nзвезда\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* name : {"MESK in deed", "on for informarion", "handling speech names", "handling time portraiting",
                             "handling ennoia orders", "setting options", "short controls"})
        EXPECT_NE(r.output.find(name), std::string::npos) << name;
    // "hn" is command 44, not a guide query
    EXPECT_NE(r.output.find("word_1 word_2"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input. try again"), std::string::npos);
}

}  // namespace
