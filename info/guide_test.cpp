/*
 * Google Test cases for the guide, both as loaded from its data files and as parsed from inline
 * text. Before each case, the fixture starts the terminal and sets English at classic width.
 * search captures what guide__find_in_usebook writes, while marked_titles and shown_section_lines
 * turn results into plain strings to compare. The cases check that the chapters agree across
 * languages, that keyed searches show the right sections, how item names lay out in each screen
 * mode, that quoted examples stay whole, that the guide follows the interface language, and the
 * parser's edge cases.
 */
#include "info/guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/signs.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

class Guide : public ::testing::Test {
protected:
    void SetUp() override {
        terminal_init(false);
        reset_config(1, 2);  // English, classic width
    }
};

std::string search(std::string_view line) {
    captured_output cap;
    guide__find_in_usebook(line);
    // Returns everything the search wrote while cap was alive, colour codes included.
    return cap.take();
}

// The English titles of the sections a query marks, chapter by chapter.
std::vector<std::string> marked_titles(std::string_view query) {
    const USEBOOK& g = mesk_usebook();
    std::vector<std::string> titles;
    const auto marked = guide__marked_sections(g, query);
    for (size_t c = 0; c < marked.size(); ++c)
        for (int s : marked[c]) titles.push_back(std::to_string(c) + ":" + g.chapters[c].sections[s].title[1]);
    return titles;
}

TEST_F(Guide, EveryChapterAndSectionIsThereInBothLanguages) {
    const USEBOOK& g = mesk_usebook();
    ASSERT_EQ(g.chapters.size(), static_cast<size_t>(USEBOOK_CHAPTERS));
    for (size_t c = 0; c < g.chapters.size(); ++c) {
        const USEBOOK_CHAPTER& ch = g.chapters[c];
        // substr(0, 1) compares first bytes only, so a multibyte first letter is checked by its
        // lead byte.
        EXPECT_EQ(ch.name[0].substr(0, 1), ch.name[1].substr(0, 1)) << c;
        EXPECT_FALSE(ch.name[0].empty()) << c;
        EXPECT_EQ(ch.date.size(), 10u) << c;
        EXPECT_FALSE(ch.outline[0].empty()) << c;
        EXPECT_EQ(ch.outline[0].size(), ch.outline[1].size()) << c;
        EXPECT_LE(ch.sections.size(), static_cast<size_t>(USEBOOK_SECTIONS_MAX));
        for (const USEBOOK_SECTION& s : ch.sections) {
            const std::string where = std::to_string(c) + " " + s.title[1];
            EXPECT_FALSE(s.title[0].empty()) << where;
            EXPECT_FALSE(s.title[1].empty()) << where;
            // Every section outside chapter 4 must have a Russian note, item or example line.
            EXPECT_FALSE(s.note[0].empty() && s.items[0].empty() && s.lines[0].empty() && c != 4) << where;
            EXPECT_EQ(s.note[0].empty(), s.note[1].empty()) << where;
            EXPECT_EQ(s.items[0].size(), s.items[1].size()) << where;
            EXPECT_EQ(s.lines[0].size(), s.lines[1].size()) << where;
            for (int l = 0; l < 2; ++l)
                for (const USEBOOK_ITEM& item : s.items[l]) {
                    // Since each item needs a text, an item row written without " -- " fails here.
                    EXPECT_FALSE(item.name[l].empty()) << where;
                    EXPECT_FALSE(item.text[l].empty()) << where << " " << item.name[l];
                }
        }
    }
    EXPECT_TRUE(g.chapters[1].sections.empty());
    EXPECT_EQ(g.chapters[0].name[1], "Ѱ. MESK in deed");
    EXPECT_EQ(g.chapters[6].date, "21.10.2025");
}

TEST_F(Guide, AKeyAloneShowsEveryChapter) {
    const USEBOOK& g = mesk_usebook();
    for (const char* key : {"?", "h", "ч", "р", "x"}) {
        std::string out = search(key);
        for (const USEBOOK_CHAPTER& ch : g.chapters) EXPECT_NE(out.find(ch.name[1]), std::string::npos) << key;
        // Both phrases come from sections, so a bare key must print section bodies and not just
        // chapter headings.
        EXPECT_NE(out.find("throwlets to alphabetic sequences"), std::string::npos) << key;
        EXPECT_NE(out.find("on for informarion"), std::string::npos) << key;
    }
}

TEST_F(Guide, WordsAfterTheKeyMarkTheirSections) {
    const std::vector<std::string> of_44 = {"2:command for reading symbols of speech names",
                                            "2:\033[0;32mgeneral controls", "2:\033[0;35mcontrolets",
                                            "6:throwlets to names heeding"};
    EXPECT_EQ(marked_titles("44"), of_44);
    // "244" marks the same four sections, because matching looks for an alias inside the query.
    EXPECT_EQ(marked_titles("244"), of_44);  // a substring is enough
    EXPECT_TRUE(marked_titles("").empty());
    // "n" is shorter than every alias, so it marks nothing.
    EXPECT_TRUE(marked_titles("n").empty());
    EXPECT_EQ(marked_titles("11").size(), 11u);  // the nine option groups and the two on PDF documents
    EXPECT_EQ(marked_titles("pdf"),
              (std::vector<std::string>{"5:PDF documents", "5:what is written as PDF, and where"}));

    const std::string out = search("? 44");
    EXPECT_EQ(out.find("on for informarion"), std::string::npos);
    EXPECT_NE(out.find("throwlets to names heeding"), std::string::npos);
    EXPECT_NE(out.find("command for reading symbols of speech names"), std::string::npos);
    EXPECT_EQ(out.find("command for search in dictionaries"), std::string::npos);
    // two chapters, each framed by the two separators
    EXPECT_EQ(count_of(out, " .-----"), 2u);
    EXPECT_EQ(count_of(out, " `-----"), 2u);
    // The key is stripped and the rest trimmed, so "?44" and "? 244" mark the same sections and
    // print the same output.
    EXPECT_EQ(search("?44"), out);
    EXPECT_EQ(search("? 244"), out);
}

TEST_F(Guide, AQueryThatMarksNothingPrintsOnlyTwoNewlines) {
    // "?    " trims to an empty query, while "hn" and "xyz" become "n" and "yz" once their key is
    // stripped.
    for (const char* line : {"hn", "?    ", "? zzz", "xyz"}) EXPECT_EQ(search(line), "\n\n") << line;
}

// The lines a section shows, its colours taken out.
std::vector<std::string> shown_section_lines(const USEBOOK& g) {
    captured_output cap;
    guide__print_one_section(g, 0, 0);
    // The regex removes the ANSI colour sequences before the output is split into lines.
    return lines_of(std::regex_replace(cap.take(), std::regex("\033\\[[0-9;]*m"), ""));
}

TEST_F(Guide, ANameThatLeavesTheTextTooLittleRoomStandsAboveIt) {
    USEBOOK g;
    // The first item's name is too long to leave 20 columns beside it, while the second item's
    // name is short.
    g.chapters.push_back(guide__parse_chapter(
        "section\ntitle.en: t\n"
        "item.en: ppl / стр, psd / чрт, vid / вид, ssn / иви, wxm / спв, wn / пч -- the portrait settings right at "
        "the cartotheque prompt.\n"
        "item.en: lh / др -- the list headers.\n"));
    const struct {
        int mode;
        int limit;  // margin and width of an item
        std::vector<std::string> name_lines;
    } modes[] = {
        {1, 0 + 43, {"    ppl / стр, psd / чрт, vid / вид,", "    ssn / иви, wxm / спв, wn / пч --"}},
        {2, 1 + 75, {"         ppl / стр, psd / чрт, vid / вид, ssn / иви, wxm / спв, wn / пч --"}},
        {3,
         24 + 73,
         {std::string(24 + 8, ' ') + "ppl / стр, psd / чрт, vid / вид, ssn / иви, wxm / спв,",
          std::string(24 + 8, ' ') + "wn / пч --"}},
    };
    for (const auto& m : modes) {
        reset_config(1, m.mode);
        const std::vector<std::string> lines = shown_section_lines(g);
        // The item's indent, margin included, is where the first expected name line begins.
        const std::string indent(m.name_lines[0].find('p'), ' ');
        // the title, a blank line, then the name's lines and the text at the item's indent
        ASSERT_GT(lines.size(), m.name_lines.size() + 3) << m.mode;
        for (size_t i = 0; i < m.name_lines.size(); ++i) EXPECT_EQ(lines[2 + i], m.name_lines[i]) << m.mode;
        EXPECT_TRUE(lines[2 + m.name_lines.size()].starts_with(indent + "the portrait settings")) << m.mode;
        for (const std::string& line : lines) EXPECT_LE(visible_signs(line), m.limit + 1) << m.mode << ": " << line;
        // a short name keeps its text beside it
        EXPECT_NE(std::find(lines.begin(), lines.end(), indent + "lh / др -- the list headers."), lines.end())
            << m.mode;
    }
}

// Wherever the line ends, a quoted example in a note or an item's text moves
// to the next line whole, and its blanks are shown as blanks.
TEST_F(Guide, AQuotedExampleIsNeverBrokenOverTwoLines) {
    for (int mode : {1, 2, 3}) {
        reset_config(1, mode);
        // This is the widest a note line may reach: the margin plus notice_width less twice the
        // mode.
        const int limit = by_mode(0, 1, 24) + lay().notice_width - 2 * mode;  // margin and widest piece
        for (int shift = 0; shift < 20; ++shift) {
            // Growing the first word from 1 to 20 signs shifts the quoted example across every
            // position near a line's end.
            const std::string words = std::string(static_cast<size_t>(shift + 1), 'w') +
                                      " deletes the entries of the first list in the sample file as one line, "
                                      "so type";
            USEBOOK g;
            g.chapters.push_back(guide__parse_chapter("section\ntitle.en: t\nnote.en: " + words +
                                                      " (\"del 1: 1 3\") at its prompt.\nitem.en: del -- " + words +
                                                      " \"del 1: 1 3\" at its prompt.\n"));
            const std::vector<std::string> lines = shown_section_lines(g);
            int whole = 0;
            for (const std::string& line : lines) {
                EXPECT_LE(visible_signs(line), limit) << mode << ": " << line;
                EXPECT_EQ(line.find('\x1f'), std::string::npos) << line;
                whole += line.find("\"del 1: 1 3\"") != std::string::npos;
            }
            // The example must appear whole exactly twice: once in the note and once in the item's
            // text.
            EXPECT_EQ(whole, 2) << "mode " << mode << ", shift " << shift;
        }
    }
}

TEST_F(Guide, TheGuideFollowsTheInterfaceLanguage) {
    reset_config(0, 2);
    // Language 0 is set above, so only the Russian slot is printed.
    const std::string out = search("? 55");
    EXPECT_NE(out.find("управы облекания времени"), std::string::npos);
    EXPECT_EQ(out.find("commands for portraiting time"), std::string::npos);
}

TEST(GuideFile, FieldsSectionsAndEscapes) {
    const USEBOOK_CHAPTER ch = guide__parse_chapter(
        "# a comment\n"
        "name.ru: глава\nname.en: chapter\ndate: 01.02.2025\n"
        "title.en: ignored before any section\n"
        "outline.en: one\noutline.en: two\n"
        "section\ntitle.en: \\033[0;32mfirst\r\naliases:  44  55 \n"
        "item.en: 44 / hn -- words -- and more\nitem.en: lone\nline.en: ex\nnot a field\n"
        "section\n");
    EXPECT_EQ(ch.name[0], "глава");
    EXPECT_EQ(ch.date, "01.02.2025");
    EXPECT_EQ(ch.outline[1], (std::vector<std::string>{"one", "two"}));
    ASSERT_EQ(ch.sections.size(), 2u);
    EXPECT_EQ(ch.sections[0].title[1], "\033[0;32mfirst");
    EXPECT_EQ(ch.sections[0].aliases, (std::vector<std::string>{"44", "55"}));
    ASSERT_EQ(ch.sections[0].items[1].size(), 2u);
    EXPECT_EQ(ch.sections[0].items[1][0].name[1], "44 / hn");
    EXPECT_EQ(ch.sections[0].items[1][0].text[1], "words -- and more");
    EXPECT_EQ(ch.sections[0].items[1][1].text[1], "");
    EXPECT_TRUE(ch.sections[1].aliases.empty());

    std::string many;
    for (int i = 0; i < 30; ++i) many += "section\n";
    // Thirty section rows are capped at USEBOOK_SECTIONS_MAX.
    EXPECT_EQ(guide__parse_chapter(many).sections.size(), static_cast<size_t>(USEBOOK_SECTIONS_MAX));
}

}  // namespace
}  // namespace mesk
