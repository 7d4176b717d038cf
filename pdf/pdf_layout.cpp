#include "pdf/pdf_layout.h"

#include "core/bounded_text.h"
#include "core/signs.h"
#include "core/terminal.h"

namespace mesk {

namespace {

constexpr PDF_RGB GREY{0.1f, 0.1f, 0.1f};
constexpr PDF_RGB WHITE{1, 1, 1};
constexpr unsigned char ESC = 0x1B;

// Label rectangle, right-aligned: left, top, right, bottom.
constexpr float LABEL_LEFT = 1154, LABEL_TOP = 2278, LABEL_RIGHT = 1566, LABEL_BOTTOM = 2028;

// Columns between which a blank may end a line.
constexpr int BREAK_FROM = 30;
constexpr int BREAK_TO = PDF_LINE_SIGNS - 1;

// Bytes of the colour run at byte i (an escape byte), by the one rule of
// colour runs; never past the end.
size_t escape_run_size(std::string_view t, size_t i) { return run_at(t, i).bytes; }

// Bytes of the sign at byte i; 0 for a byte that begins no whole sign (a
// stray continuation byte, a lead byte without its continuation bytes),
// which is skipped unseen so that the font's encoder only ever gets whole
// signs.
size_t sign_size(std::string_view t, size_t i) {
    const utf8_sign g = sign_at(t, i);
    return g.cp < 0 ? 0 : g.bytes;
}

bool is_gap(char ch) { return ch == ' ' || ch == '\n'; }

// A blank at byte i that may end the line: inside a word gap of one blank,
// at a column where a break is allowed.
bool break_candidate(std::string_view t, size_t i, int col) {
    return i > 0 && i + 1 < t.size() && !is_gap(t[i - 1]) && !is_gap(t[i + 1]) && col >= BREAK_FROM && col <= BREAK_TO;
}

// True when the blank at byte i and the word after it would pass 88 signs on
// a line that holds col signs; the look-ahead stops at the end of the text.
bool next_word_passes(std::string_view t, size_t i, int col) {
    int n = col + 1;
    for (size_t k = i + 1; k < t.size();) {
        const unsigned char b = static_cast<unsigned char>(t[k]);
        if (b == ESC) {
            k += escape_run_size(t, k);
            continue;
        }
        if (is_gap(static_cast<char>(b))) return false;
        const size_t size = sign_size(t, k);
        if (size == 0) {
            ++k;
            continue;
        }
        if (++n > PDF_LINE_SIGNS) return true;
        k += size;
    }
    return false;
}

// Draws what the flow hands on with libharu. Signs of one colour on one line
// are shown together: the font is monospaced, so the page looks the same as
// with one call a sign, at a fraction of the cost.
class hpdf_sink : public pdf_flow_sink {
public:
    hpdf_sink(HPDF_Doc doc, std::vector<HPDF_Page>& pages, HPDF_Font font, pdf_part part, int scheme)
        : doc_(doc), pages_(pages), font_(font), part_(part), scheme_(pdf_color_scheme(scheme)) {
        text_colour_ = scheme_.follows_text_colours ? WHITE : scheme_.label(part);
    }

    void page_begin(int number) override {
        page_ = append_new_page(doc_, scheme_.background);
        if (!page_) return fail();
        pages_.push_back(page_);
        check(HPDF_Page_SetFontAndSize(page_, font_, PDF_FONT_SIZE));
        // the face is narrower than the page geometry wants: every sign on
        // the page is drawn widened
        check(HPDF_Page_SetHorizontalScalling(page_, PDF_TEXT_SCALING));
        pdf_set_clr(page_, scheme_.label(part_));
        const std::string label = pdf_page_label(part_, number);
        // the rectangle aligns the label by its unwidened width: its right
        // side moves in by what the widening adds, so the label ends at it
        const float widening = HPDF_Page_TextWidth(page_, label.c_str()) * (PDF_TEXT_SCALING / 100 - 1);
        check(HPDF_Page_BeginText(page_));
        check(HPDF_Page_TextRect(page_, LABEL_LEFT, LABEL_TOP, LABEL_RIGHT - widening, LABEL_BOTTOM, label.c_str(),
                                 HPDF_TALIGN_RIGHT, nullptr));
        check(HPDF_Page_EndText(page_));
        // the text colour in force at the end of the last page goes on here
        pdf_set_clr(page_, text_colour_);
        check(HPDF_Page_BeginText(page_));
        check(HPDF_Page_MoveTextPos(page_, PDF_TEXT_LEFT, PDF_TEXT_TOP));
    }
    void page_end() override {
        flush();
        if (page_) check(HPDF_Page_EndText(page_));
    }
    void colour(const PDF_RGB& c) override {
        flush();
        text_colour_ = c;
        if (page_) pdf_set_clr(page_, c);
    }
    void sign(std::string_view bytes) override { run_.append(bytes); }
    void line_end() override {
        flush();
        if (page_) check(HPDF_Page_MoveTextPos(page_, 0, -PDF_LINE_STEP));
    }
    bool failed() const override { return failed_ || HPDF_GetError(doc_) != HPDF_OK; }

private:
    void flush() {
        if (run_.empty() || !page_) return;
        check(HPDF_Page_ShowText(page_, run_.c_str()));
        run_.clear();
    }
    void check(HPDF_STATUS s) {
        if (s != HPDF_OK) failed_ = true;
    }
    void fail() { failed_ = true; }

    HPDF_Doc doc_;
    std::vector<HPDF_Page>& pages_;
    HPDF_Font font_;
    pdf_part part_;
    PDF_COLOR_SCHEME scheme_;
    PDF_RGB text_colour_;
    HPDF_Page page_ = nullptr;
    std::string run_;
    bool failed_ = false;
};

}  // namespace

pdf_part pdf_part_of(std::string_view name) {
    if (name == "cover") return pdf_part::cover;
    if (name == "contents") return pdf_part::contents;
    if (name == "backcover") return pdf_part::backcover;
    return pdf_part::body;
}

PDF_RGB PDF_COLOR_SCHEME::label(pdf_part part) const {
    switch (part) {
        case pdf_part::cover:
            return cover;
        case pdf_part::contents:
            return contents;
        case pdf_part::backcover:
            return backcover;
        case pdf_part::body:
            break;
    }
    return page_number;
}

PDF_COLOR_SCHEME pdf_color_scheme(int scheme) {
    if (scheme == 1)
        return {GREY, {0.9f, 0.4f, 0.9f}, {0.4f, 0.9f, 0.4f}, {0.6f, 0.4f, 0.5f}, {0.4f, 0.9f, 0.4f}, true};
    if (scheme == 2) return {WHITE, GREY, GREY, GREY, GREY, false};
    return {GREY, WHITE, WHITE, WHITE, WHITE, false};
}

std::optional<PDF_RGB> ansi_rgb(std::string_view run) {
    if (run == "\033[0m") return WHITE;
    if (run.size() != 7 || run[0] != '\033' || run[1] != '[') return std::nullopt;
    static constexpr PDF_RGB dim[6] = {{1, 0.4f, 0.5f}, {0.6f, 0.9f, 0.6f}, {1, 0.9f, 0.4f},
                                       {0.2f, 0.6f, 1}, {1, 0.6f, 1},       {0.5f, 0.9f, 0.9f}};
    static constexpr PDF_RGB bright[6] = {{1, 0.7f, 0.7f}, {0.9f, 1, 0.9f}, {1, 1, 0.7f},
                                          {0.7f, 0.9f, 1}, {1, 0.7f, 1},    {0.7f, 0.9f, 0.9f}};
    const char brightness = run[2], digit = run[5];
    if (digit < '1' || digit > '6') return std::nullopt;
    if (brightness == '0') return dim[digit - '1'];
    if (brightness == '1') return bright[digit - '1'];
    return std::nullopt;
}

std::string pdf_page_label(pdf_part part, int number) {
    switch (part) {
        case pdf_part::cover:
            return "<< † >>";
        case pdf_part::contents:
            return "<< ᴪ >>";
        case pdf_part::backcover:
            return "<< · >>";
        case pdf_part::body:
            break;
    }
    return "<< " + std::to_string(number) + " >>";
}

std::string center_one_line(std::string_view text) {
    const int n = visible_signs(text);
    std::string line(n >= PDF_LINE_SIGNS ? 0 : static_cast<size_t>((PDF_LINE_SIGNS - n) / 2), ' ');
    line.append(text.substr(0, utf8_fit(text, 399 - line.size())));
    return line;
}

int one_line_to_buf__centered(std::string& out, std::string_view text, int width) {
    const int n = visible_signs(text);
    const size_t before = out.size();
    out.append(n >= width ? 0 : static_cast<size_t>((width - n) / 2), ' ');
    out.append(text);
    out.push_back('\n');
    return static_cast<int>(out.size() - before);
}

std::string align_line_to_width(std::string_view text, int width) {
    constexpr size_t LIMIT = 199;
    std::string line(text.substr(0, utf8_fit(text, LIMIT)));
    const std::string_view tail = "\033[0;31m  ";
    if (line.size() + tail.size() > LIMIT) return line;
    line.append(tail);
    for (int n = visible_signs(line); n < width && line.size() < LIMIT; ++n) line.push_back('.');
    return line;
}

int pdf_flow_text(std::string_view t, bool follow_colours, pdf_flow_sink& sink) {
    size_t pos = 0;
    int pages = 0;
    while (pos < t.size()) {
        sink.page_begin(++pages);
        while (pos < t.size() && t[pos] == '\n') ++pos;
        float y = PDF_TEXT_TOP;
        int col = 0;
        auto end_line = [&] {
            sink.line_end();
            y -= PDF_LINE_STEP;
            col = 0;
        };
        while (pos < t.size() && y > PDF_PAGE_FULL_Y) {
            if (sink.failed()) return -1;
            const unsigned char b = static_cast<unsigned char>(t[pos]);
            if (b == '\n') {
                ++pos;
                end_line();
                continue;
            }
            if (b == ESC) {
                const size_t n = escape_run_size(t, pos);
                if (follow_colours)
                    if (auto c = ansi_rgb(t.substr(pos, n))) sink.colour(*c);
                pos += n;
                continue;
            }
            const size_t size = sign_size(t, pos);
            if (size == 0) {
                ++pos;
                continue;
            }
            if (b == ' ' && break_candidate(t, pos, col) && next_word_passes(t, pos, col)) {
                sink.sign(" ");
                ++pos;
                end_line();
                continue;
            }
            sink.sign(t.substr(pos, size));
            pos += size;
            if (++col >= PDF_LINE_SIGNS) end_line();
        }
        sink.page_end();
        if (sink.failed()) return -1;
    }
    return pages;
}

HPDF_Page append_new_page(HPDF_Doc doc, const PDF_RGB& background) {
    HPDF_Page page = HPDF_AddPage(doc);
    if (!page) return nullptr;
    HPDF_Page_SetWidth(page, PDF_PAGE_WIDTH);
    HPDF_Page_SetHeight(page, PDF_PAGE_HEIGHT);
    pdf_set_clr(page, background);
    HPDF_Page_Rectangle(page, 0, 0, HPDF_Page_GetWidth(page), HPDF_Page_GetHeight(page));
    HPDF_Page_Fill(page);
    return HPDF_GetError(doc) == HPDF_OK ? page : nullptr;
}

void pdf_set_clr(HPDF_Page page, const PDF_RGB& c) { HPDF_Page_SetRGBFill(page, c.r, c.g, c.b); }

void pdf_identify_clr(HPDF_Page page, std::string_view run) {
    if (auto c = ansi_rgb(run)) pdf_set_clr(page, *c);
}

int pdf__fill_doc_with_text(HPDF_Doc doc, std::vector<HPDF_Page>& pages, HPDF_Font font, std::string_view text,
                            std::string_view part_name, int scheme) {
    const std::string plain = is_plain() ? strip_colour_sequences(text) : std::string();
    const pdf_part part = pdf_part_of(part_name);
    hpdf_sink sink(doc, pages, font, part, scheme);
    return pdf_flow_text(is_plain() ? std::string_view(plain) : text, pdf_color_scheme(scheme).follows_text_colours,
                         sink);
}

}  // namespace mesk
