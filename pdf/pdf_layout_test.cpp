/*
 * Drives pdf_flow_text through a sink that keeps each page as a list of lines, the page numbers
 * given to page_begin and where colour changes fall, then checks the break rules, the colour
 * table, the schemes, the labels and the cover-text line routines. One test draws onto a real
 * libharu page and reads the fill colour back.
 */
#include "pdf/pdf_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/signs.h"

namespace mesk {
namespace {

// Records the pages and lines the flow makes, and where colours change.
class recording_sink : public pdf_flow_sink {
public:
    // Where a colour change fell: page is pages.size() when it came (1 for the first page), and
    // line is the number of lines the page held then (1 for its first line).
    struct colour_change {
        int page, line;
        PDF_RGB colour;
    };
    std::vector<std::vector<std::string>> pages;
    std::vector<colour_change> colours;
    std::vector<int> numbers;

    void page_begin(int number) override {
        numbers.push_back(number);
        // A page starts with one empty line, which takes the signs until line_end opens the next
        // one.
        pages.emplace_back(1);
    }
    // A text whose last line ends in "\n" leaves an empty line behind the final line_end, and this
    // drops it: "line55\n" counts as 55 lines, not 56. A page of skipped newlines is left with no
    // lines at all.
    void page_end() override {
        // a page's last line stays only when something stands on it
        if (!pages.empty() && pages.back().back().empty()) pages.back().pop_back();
    }
    // Reads pages.back(), so a colour may only come after page_begin; the flow hands colours on
    // only inside a page.
    void colour(const PDF_RGB& c) override {
        colours.push_back({static_cast<int>(pages.size()), static_cast<int>(pages.back().size()), c});
    }
    void sign(std::string_view bytes) override { pages.back().back().append(bytes); }
    void line_end() override { pages.back().emplace_back(); }
};

// Every call also checks that the count pdf_flow_text returns equals the pages the sink saw.
recording_sink flow(const std::string& text, bool colours = true) {
    recording_sink sink;
    const int n = pdf_flow_text(text, colours, sink);
    EXPECT_EQ(n, static_cast<int>(sink.pages.size()));
    return sink;
}

// n lines "line1" to "lineN" (with the given stem), each ended by "\n".
std::string lines_of(int n, const std::string& stem = "line") {
    std::string t;
    for (int i = 1; i <= n; ++i) t += stem + std::to_string(i) + "\n";
    return t;
}

// The flow starts at y = 2153 and lowers y by 36 at each line end; after the 55th line y is 173,
// no longer above 186, so the page ends there.
TEST(PdfFlow, FiftyFiveLinesFillOnePageAndTheFiftySixthOpensAnother) {
    recording_sink one = flow(lines_of(55));
    ASSERT_EQ(one.pages.size(), 1u);
    EXPECT_EQ(one.pages[0].size(), 55u);
    EXPECT_EQ(one.pages[0].back(), "line55");

    recording_sink two = flow(lines_of(56));
    ASSERT_EQ(two.pages.size(), 2u);
    EXPECT_EQ(two.pages[1], std::vector<std::string>{"line56"});
    EXPECT_EQ(two.numbers, (std::vector<int>{1, 2}));
}

// An empty text never enters the page loop and gives 0. Four newlines open one page, are all
// skipped as its top, and page_end drops the one empty line.
TEST(PdfFlow, EmptyTextMakesNoPageAndNewlinesOnlyMakeOneEmptyPage) {
    EXPECT_EQ(flow("").pages.size(), 0u);
    recording_sink s = flow("\n\n\n\n");
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_TRUE(s.pages[0].empty());
}

// Only the newlines at the top of a page are skipped: the blank line between "first" and "second"
// stays as "".
TEST(PdfFlow, BlankLinesAtTheTopOfAPageAreDropped) {
    recording_sink s = flow("\n\n\nfirst\n\nsecond");
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(s.pages[0], (std::vector<std::string>{"first", "", "second"}));
    // the blank lines after a full page are dropped as well
    recording_sink t = flow(lines_of(55) + "\n\n\nnext");
    ASSERT_EQ(t.pages.size(), 2u);
    EXPECT_EQ(t.pages[1], std::vector<std::string>{"next"});
}

// No blank stands in the word, so the hard wrap after the 88th sign splits 100 signs into 88 and
// 12.
TEST(PdfFlow, LongWordBreaksAfterTheEightyEighthSign) {
    recording_sink s = flow(std::string(100, 'x'));
    ASSERT_EQ(s.pages[0].size(), 2u);
    EXPECT_EQ(s.pages[0][0], std::string(88, 'x'));
    EXPECT_EQ(s.pages[0][1], std::string(12, 'x'));
    // multi-byte signs are counted as one column each
    std::string cyr;
    // "ж" takes two bytes, so the lines hold 176 and 4 bytes but 88 and 2 columns.
    for (int i = 0; i < 90; ++i) cyr += "ж";
    recording_sink c = flow(cyr);
    EXPECT_EQ(visible_signs(c.pages[0][0]), 88);
    EXPECT_EQ(visible_signs(c.pages[0][1]), 2);
}

// A blank ends the line when it stands at columns 30 to 87 and the blank and
// the next word would pass 88 signs; the blank stays at the end of its line.
TEST(PdfFlow, WordWrapFollowsTheBreakRule) {
    // One word, one blank and a second word; breaks tells whether the blank ends the first line.
    struct wrap_case {
        int first;   // signs of the first word
        int second;  // signs of the second word
        bool breaks;
    };
    // col at the blank is the first word's length. For {40, 48} the look-ahead counts 41 for the
    // blank and reaches 89 with the 48th sign, which passes 88.
    const wrap_case cases[] = {
        {40, 47, false},  // 40 + 1 + 47 = 88: fits exactly
        {40, 48, true},   // 89 would pass 88
        {87, 5, true},    // the blank at column 87 is the last candidate
        {29, 70, false},  // a blank at column 29 never breaks: the hard wrap does
        {30, 70, true},   // column 30 is the first that may
    };
    // SCOPED_TRACE names the failing case by its two word lengths.
    for (const wrap_case& w : cases) {
        SCOPED_TRACE(std::to_string(w.first) + " + " + std::to_string(w.second));
        const std::string a(static_cast<size_t>(w.first), 'a'), b(static_cast<size_t>(w.second), 'b');
        // Without a break the line still ends at the hard wrap, hence the min(88, ...) below.
        recording_sink s = flow(a + " " + b);
        if (w.breaks) {
            ASSERT_EQ(s.pages[0].size(), 2u);
            EXPECT_EQ(s.pages[0][0], a + " ");
            EXPECT_EQ(s.pages[0][1], b);
        } else {
            EXPECT_EQ(s.pages[0][0].substr(0, a.size() + 1), a + " ");
            EXPECT_EQ(visible_signs(s.pages[0][0]), std::min(88, w.first + 1 + w.second));
        }
    }
}

// 40 five-sign words joined by single blanks; pop_back removes the last blank.
TEST(PdfFlow, ParagraphWrapsAtTheLastFittingBlank) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i % 10) + " ";
    text.pop_back();
    recording_sink s = flow(text);
    ASSERT_GE(s.pages[0].size(), 2u);
    for (const std::string& line : s.pages[0]) EXPECT_LE(visible_signs(line), 88);
    // 14 words of 6 with their blanks make 84 signs; the 15th would pass 88
    EXPECT_EQ(s.pages[0][0].size(), 84u);
    EXPECT_EQ(s.pages[0][0].back(), ' ');
}

// 88 signs each behind a green run, then a reset run and "y": the runs take no column, so the hard
// wrap falls right after the 88th "x", and all 89 runs are handed on.
TEST(PdfFlow, ColourRunsTakeNoColumnAndAreHandedOnOnlyWhenFollowed) {
    std::string text;
    for (int i = 0; i < 88; ++i) text += "\033[0;32mx";
    text += "\033[0my";
    recording_sink s = flow(text);
    ASSERT_EQ(s.pages[0].size(), 2u);
    EXPECT_EQ(s.pages[0][0], std::string(88, 'x'));
    EXPECT_EQ(s.pages[0][1], "y");
    EXPECT_EQ(s.colours.size(), 89u);
    EXPECT_EQ(s.colours.back().colour, (PDF_RGB{1, 1, 1}));

    // With colours not followed no change reaches the sink, yet the lines are the same.
    recording_sink plain = flow(text, false);
    EXPECT_TRUE(plain.colours.empty());
    EXPECT_EQ(plain.pages[0], s.pages[0]);
}

TEST(PdfFlow, BrokenBytesAreSkippedAndNeverSwallowTheNextSign) {
    // a lead byte without its continuation, a stray continuation byte, an
    // overlong form and a sign cut by the end: only whole signs reach the page
    recording_sink s = flow(
        "a\xD0"
        "b\x80"
        "c\xC0\x80"
        "дx\xE2\x82");
    // Dropping the broken bytes keeps all five whole signs on one line.
    ASSERT_EQ(s.pages.size(), 1u);
    ASSERT_EQ(s.pages[0].size(), 1u);
    EXPECT_EQ(s.pages[0][0], "abcдx");
}

// Each tail is an escape run cut by the end of the text: the flow steps over it without reading
// past the text, and none of them is a whole entry of the table, so no colour is handed on.
TEST(PdfFlow, CutColourRunAtTheEndIsNeverReadPast) {
    for (const std::string tail : {"\033", "\033[", "\033[0", "\033[0;3", "\033[1;31"}) {
        recording_sink s = flow("ab" + tail);
        ASSERT_EQ(s.pages.size(), 1u);
        EXPECT_EQ(s.pages[0][0], "ab");
        EXPECT_TRUE(s.colours.empty());
    }
}

// The run before the first line is recorded on page 1, and its colour holds over the 60 lines that
// spill onto page 2.
TEST(PdfFlow, ColourChangeOnPageOneIsSeenBeforeTheBreak) {
    recording_sink s = flow("\033[0;32m" + lines_of(60));
    ASSERT_EQ(s.pages.size(), 2u);
    ASSERT_EQ(s.colours.size(), 1u);
    EXPECT_EQ(s.colours[0].page, 1);
    EXPECT_EQ(s.colours[0].colour, (PDF_RGB{0.6f, 0.9f, 0.6f}));
}

// ansi_rgb reads the brightness at byte 2 and the colour at byte 5 of a 7-byte run, plus the reset
// run.
TEST(PdfColours, AnsiTableMapsTheRunsOfTheText) {
    struct colour_case {
        const char* run;
        PDF_RGB rgb;
    };
    const colour_case cases[] = {
        {"\033[0m", {1, 1, 1}},
        {"\033[0;31m", {1, 0.4f, 0.5f}},
        {"\033[0;32m", {0.6f, 0.9f, 0.6f}},
        {"\033[0;33m", {1, 0.9f, 0.4f}},
        {"\033[0;34m", {0.2f, 0.6f, 1}},
        {"\033[0;35m", {1, 0.6f, 1}},
        {"\033[0;36m", {0.5f, 0.9f, 0.9f}},
        {"\033[1;31m", {1, 0.7f, 0.7f}},
        {"\033[1;32m", {0.9f, 1, 0.9f}},
        {"\033[1;33m", {1, 1, 0.7f}},
        {"\033[1;34m", {0.7f, 0.9f, 1}},
        {"\033[1;35m", {1, 0.7f, 1}},
        {"\033[1;36m", {0.7f, 0.9f, 0.9f}},
    };
    for (const colour_case& c : cases) {
        // c.run + 1 skips the escape byte so the trace prints as plain text.
        SCOPED_TRACE(c.run + 1);
        auto rgb = ansi_rgb(c.run);
        ASSERT_TRUE(rgb.has_value());
        EXPECT_EQ(*rgb, c.rgb);
    }
    // Rejected: colours 0 and 7 lie outside 1 to 6, brightness 2 is neither 0 nor 1, and the rest
    // are not 7 bytes long.
    for (const char* other : {"\033[0;30m", "\033[0;37m", "\033[2;31m", "\033[0;3", "", "\033[1m"})
        EXPECT_FALSE(ansi_rgb(other).has_value()) << (other[0] ? other + 1 : "empty");
}

// A colour run sets the page's fill colour by the table; any other run
// leaves the fill as it was.
TEST(PdfColours, AColourRunSetsThePageFill) {
    // The unique_ptr frees the document with HPDF_Free however the test ends, an ASSERT's early
    // return included.
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> doc(HPDF_New(nullptr, nullptr), HPDF_Free);
    ASSERT_NE(doc, nullptr);
    HPDF_Page page = HPDF_AddPage(doc.get());
    ASSERT_NE(page, nullptr);
    // Reads the page's current fill colour back as a PDF_RGB.
    auto fill = [&] {
        const HPDF_RGBColor c = HPDF_Page_GetRGBFill(page);
        return PDF_RGB{c.r, c.g, c.b};
    };
    pdf_identify_clr(page, "\033[0;34m");
    EXPECT_EQ(fill(), (PDF_RGB{0.2f, 0.6f, 1}));
    pdf_identify_clr(page, "\033[1;35m");
    EXPECT_EQ(fill(), (PDF_RGB{1, 0.7f, 1}));
    // Runs outside the table leave the fill at the last colour set, bright magenta here.
    for (const char* other : {"\033[0;37m", "\033[1m", ""}) {
        pdf_identify_clr(page, other);
        EXPECT_EQ(fill(), (PDF_RGB{1, 0.7f, 1})) << (other[0] ? other + 1 : "empty");
    }
    pdf_identify_clr(page, "\033[0m");
    EXPECT_EQ(fill(), (PDF_RGB{1, 1, 1}));
}

// Scheme 1 and scheme 2 are checked by their own colours; every other value, 0 and negatives
// included, falls back to the dark scheme.
TEST(PdfColours, SchemesGiveTheirBackgroundsAndLabels) {
    const PDF_RGB grey{0.1f, 0.1f, 0.1f}, white{1, 1, 1};
    const PDF_COLOR_SCHEME coloured = pdf_color_scheme(1);
    EXPECT_EQ(coloured.background, grey);
    EXPECT_EQ(coloured.label(pdf_part::cover), (PDF_RGB{0.9f, 0.4f, 0.9f}));
    EXPECT_EQ(coloured.label(pdf_part::contents), (PDF_RGB{0.4f, 0.9f, 0.4f}));
    EXPECT_EQ(coloured.label(pdf_part::body), (PDF_RGB{0.6f, 0.4f, 0.5f}));
    EXPECT_EQ(coloured.label(pdf_part::backcover), (PDF_RGB{0.4f, 0.9f, 0.4f}));
    EXPECT_TRUE(coloured.follows_text_colours);

    const PDF_COLOR_SCHEME light = pdf_color_scheme(2);
    EXPECT_EQ(light.background, white);
    EXPECT_EQ(light.label(pdf_part::body), grey);
    EXPECT_FALSE(light.follows_text_colours);

    for (int other : {3, 0, 4, -1}) {
        const PDF_COLOR_SCHEME dark = pdf_color_scheme(other);
        EXPECT_EQ(dark.background, grey);
        EXPECT_EQ(dark.label(pdf_part::cover), white);
        EXPECT_EQ(dark.label(pdf_part::body), white);
        EXPECT_FALSE(dark.follows_text_colours);
    }
}

// "text" names no part, so it makes a body page labelled with its number.
TEST(PdfLabels, PartsAndPageNumbers) {
    EXPECT_EQ(pdf_page_label(pdf_part_of("cover"), 3), "<< † >>");
    EXPECT_EQ(pdf_page_label(pdf_part_of("contents"), 1), "<< ᴪ >>");
    EXPECT_EQ(pdf_page_label(pdf_part_of("backcover"), 2), "<< · >>");
    EXPECT_EQ(pdf_page_label(pdf_part_of("text"), 12), "<< 12 >>");
}

// "абв" has 3 visible signs, so (88 - 3) / 2 = 42 blanks; 88 signs get none; 1000 signs are cut to
// whole signs within 399 bytes.
TEST(PdfLines, CentringCountsVisibleSignsOnly) {
    EXPECT_EQ(center_one_line("\033[0;32mабв\033[0m"), std::string(42, ' ') + "\033[0;32mабв\033[0m");
    EXPECT_EQ(center_one_line(std::string(88, 'x')), std::string(88, 'x'));
    EXPECT_LT(center_one_line(std::string(1000, 'x')).size(), 400u);

    std::string out = "head";
    // The text has 2 visible signs in width 10, so (10 - 2) / 2 = 4 blanks; 4 blanks, 9 text bytes
    // (a 7-byte run and "ab") and the newline make 14.
    EXPECT_EQ(one_line_to_buf__centered(out, "\033[0;33mab", 10), 4 + 9 + 1);
    EXPECT_EQ(out, "head    \033[0;33mab\n");
}

// "inns-1" is 6 signs and the tail adds 2 blanks, so 12 points bring it to 20. 500 signs are cut
// to 199 bytes, leaving no room for the tail, which is then left off.
TEST(PdfLines, AlignLinePadsWithPointsToTheWidth) {
    const std::string line = align_line_to_width("\033[0;36minns-1", 20);
    EXPECT_EQ(line, "\033[0;36minns-1\033[0;31m  ............");
    EXPECT_EQ(visible_signs(line), 20);
    EXPECT_LT(align_line_to_width(std::string(500, 'x'), 600).size(), 200u);
}

}  // namespace
}  // namespace mesk
