// The information menu's further sections, reached from the main menu, and
// the layout of its texts.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "info/info_texts.h"
#include "tests/e2e/harness.h"

using namespace mesk_test;

TEST(InfoSectionsProgram, FurtherSectionsFromTheInformationMenu) {
    temp_folder dir;
    // English; 7 opens the information menu; s3 an empty section, s4 the
    // history of symbol orders, s7 the section menu of the four texts where
    // 2 shows one, then back twice
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\n7\ns3\ns4\ns7\n2\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(count_of(r.output, "< plane 4 :: time-mark note view :: temporarily unavailable >"), 2u) << r.output;
    EXPECT_NE(r.output.find("History of symbol orders."), std::string::npos);
    EXPECT_NE(r.output.find(" 2. answering questions\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("last edited"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input. try again"), std::string::npos);
}

TEST(InfoSectionsProgram, OverviewOfAllSectionsShowsAnEntryByItsWholeCode) {
    temp_folder dir;
    // Russian; 7, the overview and back; again, 74 shows the kinds of
    // editions, back to the information menu and out of it
    run_result r = run_program("mesk-plain", dir.path(), "1\n-\n7\nса\nи\ns0\n74\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(count_of(r.output, "|    все разделы сведений    |"), 3u) << r.output;
    EXPECT_NE(r.output.find("    74. виды изданий\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("обновлено"), std::string::npos);
    EXPECT_EQ(r.output.find("это бред! пробуй иначе."), std::string::npos);
}

TEST(InfoSectionsProgram, NoteAndOverviewStayWithinTheNarrowWidth) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\nsw 1\n7\ns4\ns0\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const size_t from = r.output.find("History of symbol orders.");
    const size_t to = r.output.rfind("b  -  back to menu");
    ASSERT_NE(from, std::string::npos) << r.output;
    ASSERT_NE(to, std::string::npos) << r.output;
    std::istringstream lines(r.output.substr(r.output.rfind('\n', from), to - r.output.rfind('\n', from)));
    for (std::string line; std::getline(lines, line);) {
        // the notice of an empty section is a fixed text, wider than this mode
        if (line.find("temporarily unavailable") != std::string::npos) continue;
        int signs = 0;
        for (unsigned char ch : line) signs += (ch & 0xC0) != 0x80;
        EXPECT_LE(signs, 51) << line;
    }
}

namespace {

// The quoted texts of a text, their marks included: between two '"' or
// between '«' and '»' within one line.
std::set<std::string> quoted_in(const std::string& text) {
    std::set<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (size_t open = 0; open < line.size(); ++open) {
            const bool angle = line.compare(open, 2, "«") == 0;
            if (line[open] != '"' && !angle) continue;
            const size_t close = line.find(angle ? "»" : "\"", open + 1);
            if (close == std::string::npos) break;
            found.insert(line.substr(open, close + (angle ? 2 : 1) - open));
            open = close + (angle ? 1 : 0);
        }
    }
    return found;
}

std::set<std::string> words_in(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string w; in >> w;) words.insert(w);
    return words;
}

}  // namespace

// Every text of the information menu (the four texts of 7 and the notes of
// section 8), in the three widths and both languages: no line past its
// width, no word split, and a quoted example ("vi 3", «? 44») never broken
// over two lines, as the guide keeps it: a reader copies it from one line.
TEST(InfoSectionsProgram, QuotedExamplesOfEveryTextStayOnOneLine) {
    struct mode_case {
        const char* switch_line;
        int width;
    };
    for (int lang : {0, 1}) {
        std::string texts;
        for (const mesk::BILINGUAL_TEXT* t :
             {&mesk::mesk__tx_LICENSE(), &mesk::mesk__tx_FAQ(), &mesk::mesk__tx_VHIST(), &mesk::mesk__tx_EDITIONS()})
            texts += std::string(t->text[static_cast<size_t>(lang)]) + "\n";
        for (char piece : std::string("691234"))
            texts += std::string(mesk::mesk__tx_SPEECH_NAMES(piece).text[static_cast<size_t>(lang)]) + "\n";
        texts = mesk::strip_colour_sequences(texts);
        const std::set<std::string> quoted = quoted_in(texts);
        ASSERT_GT(quoted.size(), 20u);
        for (const mode_case& m : {mode_case{"sw 1", 51}, mode_case{"sw 2", 92}, mode_case{"sw 3", 126}}) {
            const std::string where = std::string(lang == 1 ? "English" : "Russian") + ", " + m.switch_line;
            temp_folder dir;
            const run_result r = run_program("mesk-plain", dir.path(),
                                             std::string("2\n-\n") + m.switch_line + "\nmesk " +
                                                 (lang == 1 ? "2" : "1") + "\n7\n1\n2\n3\n4\ns8\n691234\nb\nb\n0\n");
            ASSERT_EQ(r.status, 0) << r.output;
            const size_t menu = r.output.find(lang == 1 ? "1 - license" : "1 - договор пользования");
            ASSERT_NE(menu, std::string::npos) << where;
            const std::string shown = r.output.substr(menu);
            std::istringstream lines(shown);
            for (std::string line; std::getline(lines, line);) {
                int signs = 0;
                for (unsigned char ch : line) signs += (ch & 0xC0) != 0x80;
                EXPECT_LE(signs, m.width) << where << ": " << line;
            }
            const std::set<std::string> shown_words = words_in(shown);
            for (const std::string& word : words_in(texts))
                EXPECT_TRUE(shown_words.count(word)) << where << ": " << word;
            for (const std::string& q : quoted) EXPECT_NE(shown.find(q), std::string::npos) << where << ": " << q;
        }
    }
}
