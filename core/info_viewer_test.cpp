/*
 * Checks the viewer's pieces against exact expected text. These cover centred titles and
 * underlines over parametrized cases, the date line, and the universal header and footer in both
 * their string and text-buffer forms. They also cover the viewer's terminal output in each screen
 * mode, its wrapping and its document buffer. Each test sets a known configuration through prepare
 * or reset_core_config and captures the terminal with captured_output. The fixtures empty the
 * global buffer afterwards, so no test sees another's leftovers.
 */
#include "core/info_viewer.h"

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/notices.h"
#include "core/signs.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

std::string blanks(int n) { return std::string(n, ' '); }

// A known record and an empty text buffer; pacing as the environment says.
void prepare(int lang, int mode) {
    terminal_init(false);
    reset_core_config(lang, mode);
    // The global buffer starts empty, so text left by an earlier test cannot show up in captured
    // output.
    glb_reset();
}

// ---- centred titles ------------------------------------------------------------

struct centre_case {
    // Used as the test name suffix by the generator passed to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    int width;
    const char* title;
    // The expected count of leading blanks before the title and its underline.
    int blanks;
};

class CentredTitle : public ::testing::TestWithParam<centre_case> {};

TEST_P(CentredTitle, LeadsWithHalfTheFreeRoomLessOne) {
    const centre_case& c = GetParam();
    EXPECT_EQ(mesk_info__constr_text_name(c.width, c.title), blanks(c.blanks) + c.title);
    // the underline stands under the title: same blanks, one unit per sign
    std::string under = mesk_info__constr_header_underscore("—", c.width, c.title);
    std::string expected = blanks(c.blanks);
    // The underline has one unit per visible sign, not per byte, so Cyrillic titles get half as
    // many units as bytes.
    for (int i = signs_in_multibyte_s(c.title); i > 0; --i) expected += "—";
    EXPECT_EQ(under, expected);
}

// Worked cases: Cyrillic, (22 - 15) / 2 - 1 = 2; colours, (20 - 4) / 2 - 1 = 7; 21 signs, (22 -
// 21) / 2 - 1 = -1 → 0; 20 signs, 2 / 2 - 1 = 0; 19 signs in 5 columns, (5 - 19) / 2 - 1 = -8 → 0;
// empty, 51 / 2 - 1 = 24.
INSTANTIATE_TEST_SUITE_P(Cases, CentredTitle,
                         ::testing::Values(centre_case{"latin", 22, "common edition", 3},  // (22 - 14) / 2 - 1
                                           centre_case{"cyrillic_counts_signs", 22, "обычное издание",
                                                       2},  // 15 signs, 30 bytes
                                           centre_case{"colours_count_nothing", 20, "\033[0;32mabcd\033[0m", 7},
                                           centre_case{"one_free_column", 22, "abcdefghijklmnopqrstu", 0},
                                           centre_case{"exactly_two_free", 22, "abcdefghijklmnopqrst", 0},
                                           centre_case{"as_wide_as_width", 5, "abcde", 0},
                                           centre_case{"wider_than_width", 5, "договор пользования", 0},
                                           centre_case{"empty_title", 51, "", 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the date line -----------------------------------------------------------------

TEST(DateLine, WordAndDateInTheirColours) {
    std::string d;
    // Colours: magenta bars, a red word, green digits and red dots between them.
    mesk_info__constr_text_date(d, "обновлено", "06", "12", "2025");
    EXPECT_EQ(d,
              "\033[0;35m || \033[0;31mобновлено \033[0;32m06\033[0;31m.\033[0;32m12\033[0;31m.\033[0;32m2025"
              "\033[0;35m || ");
}

TEST(DateLine, EmptyWordShowsOnlyTheOpening) {
    std::string d;
    mesk_info__constr_text_date(d, "", "06", "12", "2025");
    // Nothing after the opening: the word, the digits and the closing bars are all absent.
    EXPECT_EQ(d, "\033[0;35m || \033[0;31m");
    // no zero byte is left in the text
    EXPECT_EQ(d.find('\0'), std::string::npos);
}

TEST(DateLine, AppendsToWhatIsThere) {
    std::string d = "x";
    // The function appends to dst; the leading "x" stays.
    mesk_info__constr_text_date(d, "last edited", "--", "--", "--");
    EXPECT_EQ(d,
              "x\033[0;35m || \033[0;31mlast edited \033[0;32m--\033[0;31m.\033[0;32m--\033[0;31m.\033[0;32m--"
              "\033[0;35m || ");
}

// ---- universal header and footer -------------------------------------------------------

const char* narrow_head =
    "\033[0;35m      –  –  –  –  –  –  –  –  –  –  –  – \n"
    "\033[0;32m. - - ''''''''''''''''''''''''''''''''''' - - .\n";
// A copy of the viewer's wide header lines, so any change to them shows up as a failure here.
const char* wide_head =
    "\033[0;35m         –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  – \n"
    "\033[0;32m .- - - '''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''''' - - -.\n";

// Language 0 and mode 2 to begin with; single tests then set mesk_c0.screen_mode themselves to
// pick the narrow or wide frames.
class UniversalBlock : public ::testing::Test {
protected:
    void SetUp() override { prepare(0, 2); }
    void TearDown() override { glb_reset(); }
};

TEST_F(UniversalBlock, NarrowHeaderCentresInFiftyOneColumns) {
    mesk_c0.screen_mode = 1;
    std::string buf;
    int len = 0;
    int added = prtrt_constr___uni_header(&buf, &len, "крона", 0);
    // 5 signs in 51 columns: (51 - 5) / 2 - 1 = 22 blanks
    EXPECT_EQ(buf, std::string(narrow_head) + "\033[0;32m" + blanks(22) + "крона\n\033[0;34m" + blanks(22) + "—————\n");
    // buf started empty, so the returned count must equal the whole buffer, and len must follow
    // it.
    EXPECT_EQ(added, static_cast<int>(buf.size()));
    EXPECT_EQ(len, added);
}

TEST_F(UniversalBlock, WideHeaderWithOneBlankLineGrowsLengthByWhatItAppends) {
    // Modes 2 and 3 both take the 89-column wide header.
    for (int mode : {2, 3}) {
        mesk_c0.screen_mode = mode;
        std::string buf = "before\n";
        int len = static_cast<int>(buf.size());
        int added = prtrt_constr___uni_header(&buf, &len, "abc", 1);
        // 3 signs in 89 columns: (89 - 3) / 2 - 1 = 42 blanks; then one blank line
        std::string expected = std::string("before\n") + wide_head + "\033[0;32m" + blanks(42) + "abc\n\033[0;34m" +
                               blanks(42) + "———\n\n";
        EXPECT_EQ(buf, expected) << "mode " << mode;
        // The 7 bytes of "before\n" were there already and are not counted in the return.
        EXPECT_EQ(added, static_cast<int>(expected.size()) - 7);
        EXPECT_EQ(len, 7 + added);
        EXPECT_EQ(len, static_cast<int>(buf.size()));
        // ends with exactly one blank line after the underline
        const std::string tail = "———\n\n";
        EXPECT_EQ(buf.substr(buf.size() - tail.size()), tail);
        // Guards against a header that adds one more blank line than n asks for.
        EXPECT_NE(buf.substr(buf.size() - 3), "\n\n\n");
    }
}

TEST_F(UniversalBlock, FootersByMode) {
    struct footer_case {
        int mode, n;
        std::string expected;
    };
    // Narrow in mode 1 with no blank lines; wide in modes 2 and 3 with 2 and 1 blank lines after
    // the footer.
    const footer_case cases[] = {
        {1, 0,
         "\033[0;32m' - - ................................... - - '\n"
         "\033[0;35m      –  –  –  –  –  –  –  –  –  –  –  – \n"},
        {2, 2,
         "\033[0;32m '- - - ........................................................................ - - -'\n"
         "\033[0;35m         –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  – \n\n\n"},
        {3, 1,
         "\033[0;32m '- - - ........................................................................ - - -'\n"
         "\033[0;35m         –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  –  – \n\n"},
    };
    for (const footer_case& c : cases) {
        mesk_c0.screen_mode = c.mode;
        std::string buf = "x";
        int len = 1;
        // Only the footer's bytes come back, not the "x" before it.
        EXPECT_EQ(prtrt_constr___uni_footer(&buf, &len, c.n), static_cast<int>(c.expected.size()));
        EXPECT_EQ(buf, "x" + c.expected) << "mode " << c.mode;
        EXPECT_EQ(len, static_cast<int>(buf.size()));
    }
}

TEST_F(UniversalBlock, GlobalBufferKeepsItsLengthInStep) {
    glb_append("start\n");
    // The text_buffer overload; 6 is the length of "start\n" already in the global buffer.
    int added = prtrt_constr___uni_header(global_buf, "t", 1);
    EXPECT_GT(added, 0);
    // gl_buf_len must grow by exactly what the header appended and agree with the buffer's own
    // size.
    EXPECT_EQ(gl_buf_len(), 6 + added);
    EXPECT_EQ(gl_buf_len(), static_cast<int>(global_buf.size()));
    int more = prtrt_constr___uni_footer(global_buf, 0);
    EXPECT_EQ(gl_buf_len(), 6 + added + more);
    EXPECT_EQ(gl_buf_len(), static_cast<int>(global_buf.size()));
    // The text that stood there before the header is kept.
    EXPECT_EQ(global_buf.str().substr(0, 6), "start\n");
}

TEST_F(UniversalBlock, WritesAtTheGivenLength) {
    std::string buf = "keepDROPPED";
    int len = 4;
    // Writing at length 4 drops "DROPPED": the footer goes after "keep" and the buffer ends with
    // it.
    int added = prtrt_constr___uni_footer(&buf, &len, 0);
    EXPECT_EQ(buf.substr(0, 4), "keep");
    EXPECT_EQ(buf.find("DROPPED"), std::string::npos);
    EXPECT_EQ(len, 4 + added);
    EXPECT_EQ(len, static_cast<int>(buf.size()));
}

// ---- the viewer ------------------------------------------------------------------------

std::string show(const std::string& code, const std::string& title, const std::string& text,
                 const std::string& word = "обновлено") {
    captured_output cap;
    // No document buffer is given, so only the terminal text is returned.
    mesk_info__fine_print_mesk_text_to(nullptr, code, title, word, "06", "12", "2025", text);
    return cap.take();
}

// The lines of a frame text, each led by the prefix.
std::string framed(const std::string& frame, const std::string& prefix) {
    std::string out;
    size_t start = 0;
    // Each line keeps its own "\n" and gets the prefix in front of it.
    while (start < frame.size()) {
        size_t nl = frame.find('\n', start);
        out += prefix + frame.substr(start, nl - start + 1);
        start = nl + 1;
    }
    return out;
}

// Parametrized by screen mode 1, 2 and 3; prepare gives language 0 and that mode.
class Viewer : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { prepare(0, GetParam()); }
    void TearDown() override { glb_reset(); }
};

TEST_P(Viewer, FrameLinesTitleDateAndTextInTheirPlaces) {
    const int mode = GetParam();
    const std::string indent = lay().viewer_indent.str();
    // The same shift the viewer uses for its frame lines: 1 sign in mode 1 and 3 otherwise.
    const int s = mode == 1 ? 1 : 3;
    const int w = lay().notice_width;
    const std::string title = "договор пользования";
    std::string out = show("71", title, "\033[0mfirst line\nsecond line\n");

    // the frame lines stand whole, s signs left of the viewer's indent
    const std::string frame_indent = indent.substr(s);
    EXPECT_NE(out.find(std::string("\n") + framed(lay().frame_top.str(), frame_indent)), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("\n") + framed(lay().frame_bottom.str(), frame_indent)), std::string::npos) << out;
    EXPECT_LT(out.find(lay().frame_top.str().substr(0, 10)), out.find(lay().frame_bottom.str().substr(0, 10)));

    // the title centred in the message width, one sign left of the indent
    const int k = (w - 19) / 2 - 1;
    // Title and underline stand one sign left of the indent.
    const std::string title_indent = indent.substr(1);
    EXPECT_NE(out.find(std::string("\n") + title_indent + "\033[0;33m" + blanks(k) + title + "\033[0;35m\n" +
                       title_indent + blanks(k) + std::string(19, '\'') + "\n"),
              std::string::npos)
        << out;

    // the date line, s - 1 signs left of the indent
    EXPECT_NE(out.find(std::string("\n") + indent.substr(s - 1) +
                       "\033[0;35m || \033[0;31mобновлено \033[0;32m06\033[0;31m.\033[0;32m12\033[0;31m.\033[0;32m2025"
                       "\033[0;35m || \n"),
              std::string::npos)
        << out;

    // the text at the indent, between the date line and the bottom frame
    size_t text_at = out.find(indent + "\033[0mfirst line\n" + indent + "second line\n");
    EXPECT_NE(text_at, std::string::npos) << out;
    EXPECT_LT(out.find("2025"), text_at);
    EXPECT_LT(text_at, out.find(lay().frame_bottom.str().substr(0, 10)));
    // the showing ends with a colour reset
    EXPECT_EQ(out.substr(out.size() - 5), "\033[0m\n");
}

TEST_P(Viewer, TextWrapsAtTheMessageWidth) {
    const std::string indent = lay().viewer_indent.str();
    // The wrap width for codes other than "54" is 3 less than the notice width.
    const int limit = lay().notice_width - 3;
    std::string words;
    // 60 words of 6 signs each make 360 signs, which is more than one line can hold in any mode.
    for (int i = 0; i < 60; ++i) words += "слово ";
    words += "конец\n";
    std::string out = show("72", "t", words);
    size_t from = out.find("слово");
    ASSERT_NE(from, std::string::npos);
    size_t to = out.find("конец", from);
    ASSERT_NE(to, std::string::npos);
    // every line of the text keeps within the width, and the text is all there
    std::string body = out.substr(from, to - from);
    int lines = 0;
    size_t start = 0;
    while (start < body.size()) {
        size_t nl = body.find('\n', start);
        std::string line = body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // The first piece starts at "слово" in the middle of a line, so it has no indent of its
        // own to check.
        if (start > 0) {
            EXPECT_EQ(line.substr(0, indent.size()), indent);
            line = line.substr(indent.size());
        }
        EXPECT_LE(signs_in_multibyte_s(line), limit) << line;
        ++lines;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    EXPECT_GT(lines, 1);
    // All 60 words survive the wrapping: none is cut or lost.
    EXPECT_EQ(count_of(unwrapped(out), "слово"), 60u);
}

INSTANTIATE_TEST_SUITE_P(ScreenModes, Viewer, ::testing::Values(1, 2, 3));

TEST(ViewerCode54, TextStandsThreeSignsFurtherLeft) {
    // Language 1 and mode 3.
    prepare(1, 3);
    const std::string indent = lay().viewer_indent.str();
    std::string out = show("54", "t", "x-text\n");
    // Code "54" prints the text at the indent less 3 signs, and never at the full indent; code
    // "71" keeps the full indent.
    EXPECT_NE(out.find(std::string("\n") + indent.substr(3) + "x-text\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(indent + "x-text"), std::string::npos);
    std::string other = show("71", "t", "x-text\n");
    EXPECT_NE(other.find(std::string("\n") + indent + "x-text\n"), std::string::npos) << other;
}

TEST(ViewerText, PercentSignsAreShownAsTheyAre) {
    prepare(0, 2);
    // A format-like title and text must come out literally, with no "%s" or "%d" expanded.
    std::string out = show("71", "100%s", "50% off, %d and %s stay\n");
    EXPECT_NE(out.find("50% off, %d and %s stay"), std::string::npos);
    EXPECT_NE(out.find("100%s"), std::string::npos);
}

TEST(ViewerText, EmptiesTheGlobalBuffer) {
    prepare(0, 2);
    // Text left in the global buffer before the viewer runs must be gone after it.
    glb_append("portrait left over");
    {
        captured_output cap;
        std::string framed;
        mesk_info__fine_print_mesk_text_to(&framed, "72", "t", "обновлено", "1", "2", "3", "text\n");
        // the text went to the terminal
        EXPECT_NE(cap.text().find("text"), std::string::npos);
    }
    EXPECT_EQ(gl_buf_len(), 0);
    EXPECT_TRUE(global_buf.empty());
}

TEST(ViewerText, EmptyDateWordEndsTheDateLine) {
    prepare(0, 2);
    std::string out = show("71", "t", "body\n", "");
    // With an empty word the date line ends at its opening, and the newline of the viewer's format
    // follows right after.
    EXPECT_NE(out.find("\033[0;35m || \033[0;31m\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("2025"), std::string::npos);
}

// ---- the buffer form: the framed text a document takes ------------------------------------

TEST(ViewerBuffer, HoldsTheWideFramesAndTheTextAtDocumentWidth) {
    // The buffer form uses the wide layout whatever the screen mode, so all three modes must give
    // the same frames.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        reset_core_config(0, mode);
        std::string words;
        for (int i = 0; i < 60; ++i) words += "слово ";
        // The old content must be replaced, not appended to.
        std::string out = "left over";
        {
            captured_output cap;
            mesk_info__fine_print_mesk_text_to(&out, "71", "заглавие", "обновлено", "06", "12", "2025", words);
            // the text is still shown on the terminal
            EXPECT_NE(cap.text().find("слово слово"), std::string::npos);
        }
        const SCREEN_LAYOUT& wide = mesk_c0.screen_layouts[2];
        // rfind with position 0 tests that out starts with the wide top frame.
        EXPECT_EQ(out.rfind(wide.frame_top.str(), 0), 0u);
        EXPECT_NE(out.find(wide.frame_bottom.str()), std::string::npos);
        EXPECT_EQ(out.find("left over"), std::string::npos);
        EXPECT_EQ(count_of(out, "слово"), 60u);
        // every text line stays within 85 columns
        size_t start = wide.frame_top.size();
        const size_t end = out.find(wide.frame_bottom.str());
        while (start < end) {
            const size_t nl = out.find('\n', start);
            EXPECT_LE(visible_signs(std::string_view(out).substr(start, nl - start)), 85);
            start = nl + 1;
        }
        // The buffer form also ends with the global text buffer empty.
        EXPECT_EQ(gl_buf_len(), 0);
    }
}

}  // namespace
}  // namespace mesk
