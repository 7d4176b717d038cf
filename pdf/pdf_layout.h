// Coloured terminal text laid onto PDF pages: the page geometry, the colour
// schemes and the table of terminal colours, the line routines of the cover
// texts, and the text flow that breaks a text into lines of at most 88 signs
// and pages of 55 lines.
#pragma once
#include <hpdf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mesk {

// ---- geometry ---------------------------------------------------------------
constexpr float PDF_PAGE_WIDTH = 1654;
constexpr float PDF_PAGE_HEIGHT = 2339;
constexpr float PDF_FONT_SIZE = 28;
constexpr float PDF_TEXT_LEFT = 100;
constexpr float PDF_TEXT_TOP = 2153;
constexpr float PDF_LINE_STEP = 36;
constexpr float PDF_PAGE_FULL_Y = 186;  // a page is full once the line stands this low
constexpr int PDF_LINE_SIGNS = 88;
// The horizontal scaling of all text, in per cent: the embedded face is 500
// units wide, so a sign takes 14 points at size 28; widened it takes 16.8,
// and a line of 88 signs spans the page from x = 100 to about 1578.
constexpr float PDF_TEXT_SCALING = 120;

struct PDF_RGB {
    float r = 1, g = 1, b = 1;
    friend bool operator==(const PDF_RGB&, const PDF_RGB&) = default;
};

// ---- colour schemes -----------------------------------------------------------
enum class pdf_part { cover, contents, backcover, body };

// "cover", "contents", "backcover"; any other name makes body pages.
pdf_part pdf_part_of(std::string_view name);

// The colours of one scheme (pdf__color_scheme_flag): 1 coloured, 2 light,
// 3 dark; any other value is drawn as 3.
struct PDF_COLOR_SCHEME {
    PDF_RGB background;
    PDF_RGB cover, contents, page_number, backcover;
    bool follows_text_colours = false;  // scheme 1: the text starts white and follows its colour runs
    PDF_RGB label(pdf_part part) const;
};
PDF_COLOR_SCHEME pdf_color_scheme(int scheme);

// The fill colour of a terminal colour run (ANSI_RGB_TABLE): "\033[0m" and the
// 7-byte runs "\033[B;3Cm" with brightness B 0 or 1 and colour C 1 to 6. Any
// other run, or a run cut short, leaves the colour as it is (no value).
std::optional<PDF_RGB> ansi_rgb(std::string_view run);

// The page label: "<< † >>" cover, "<< ᴪ >>" contents, "<< · >>" back cover,
// "<< N >>" body pages.
std::string pdf_page_label(pdf_part part, int number);

// ---- line routines of the cover texts ---------------------------------------------
// The text behind (88 - n) / 2 blanks, n being its visible signs (no blanks
// when n >= 88); the result stays below 400 bytes.
std::string center_one_line(std::string_view text);
// Appends the text centred in width columns and "\n" to out; returns the
// bytes appended.
int one_line_to_buf__centered(std::string& out, std::string_view text, int width);
// The text, then "\033[0;31m  " and points up to width visible signs; the
// result stays below 200 bytes.
std::string align_line_to_width(std::string_view text, int width);

// ---- text flow -------------------------------------------------------------------
// What the flow hands on: pages, colour changes, signs and line ends. The
// drawing sink draws them; tests record them.
class pdf_flow_sink {
public:
    virtual ~pdf_flow_sink() = default;
    virtual void page_begin(int number) = 0;
    virtual void page_end() = 0;
    virtual void colour(const PDF_RGB& c) = 0;
    virtual void sign(std::string_view bytes) = 0;
    virtual void line_end() = 0;
    // True once drawing failed: the flow stops.
    virtual bool failed() const { return false; }
};

// Walks the text sign by sign: newlines at the top of a page are skipped,
// a line ends at "\n", after its 88th sign, or at a blank (columns 30 to 87)
// after which the next word would pass 88 signs; a page ends after 55 lines.
// Colour runs take no column and are handed on only when follow_colours is
// set. Returns the pages made (none for an empty text), or -1 when the sink
// failed.
int pdf_flow_text(std::string_view text, bool follow_colours, pdf_flow_sink& sink);

// ---- drawing with libharu -----------------------------------------------------------
// Lays the whole text onto new pages of the document (each handle appended to
// pages), the labels numbered from 1; returns the pages made, or -1 when
// libharu failed. Colour runs are removed first in the plain program.
int pdf__fill_doc_with_text(HPDF_Doc doc, std::vector<HPDF_Page>& pages, HPDF_Font font, std::string_view text,
                            std::string_view part_name, int scheme);
// Adds a page of the document's size filled with the background colour; a
// null handle when libharu failed.
HPDF_Page append_new_page(HPDF_Doc doc, const PDF_RGB& background);
void pdf_set_clr(HPDF_Page page, const PDF_RGB& c);
// Applies the colour of a terminal colour run, when it names one.
void pdf_identify_clr(HPDF_Page page, std::string_view run);

}  // namespace mesk
