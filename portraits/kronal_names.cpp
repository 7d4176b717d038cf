/*
 * Reads the names of the krone codes from a text of marked chains and draws them around the sign
 * rows of a time portrait's krone. In the wide layout the names form a page of boxes between the
 * layer rows; in the narrow layout they form a panel of boxes above and below each row.
 * parse_kronal_names takes the setups file or a bundled sample, and parse_kronal_names_text fills
 * names[1] onward in code order. do_map wraps the tree in a header and a footer, and
 * prtrt_constr___kronal_names_tree returns a notice instead when parsing fails.
 */
#include "portraits/kronal_names.h"

#include <cstdio>

#include "core/data.h"
#include "core/files.h"
#include "core/info_viewer.h"
#include "core/notices.h"
#include "core/text.h"
#include "portraits/plane_4.h"
#include "portraits/plane_kit.h"

namespace mesk {

namespace {

// The first code of each layer; layer L holds 8 - L codes.
constexpr int FIRST_CODE[9] = {1, 9, 16, 22, 27, 31, 34, 36, 37};

// The mark of a code is its two digits in brackets, then "---'": code 7 gives "[07]---'" and code
// 23 gives "[23]---'".
std::string mark_of(int code) {
    char m[32];
    std::snprintf(m, sizeof m, "[%d%d]---'", code / 10, code % 10);
    return m;
}

// A notice laid out as the notices are, for a text that goes with the portrait.
std::string notice_text(fmt_lit ru, fmt_lit en) {
    // The notice text takes the language of yaz() (1 for English) and is framed by colour resets
    // and a blank line.
    std::string s = "\033[0m\n";
    mesk_fine_printer(&s, yaz() == 1 ? en : ru, notice_layout(notice_kind::notify));
    return s + "\033[0m\n\n";
}

std::string parse_failure_notice() {
    return notice_text("\033[0;31m> в файле с именами кроны не найдено ни одной управляющей цепи знаков",
                       "\033[0;31m> file with kronal names does not contain control chains");
}

// ---- the signs of a layer ------------------------------------------------------------------

using krone_signs = char[9][9];

// A missing portrait fills every sign with 'x', and an empty sign of a portrait becomes a blank.
void fill_signs(krone_signs& k, const TIME_PORTRAIT* p) {
    for (int l = 0; l < 9; ++l)
        for (int c = 0; c < 9; ++c) k[l][c] = p ? (p->vrem.krona[l][c] ? p->vrem.krona[l][c] : ' ') : 'x';
}

// The lone sign of a one-sign layer is drawn between green colons. Otherwise the place in the row
// picks the brackets and colours, and places 5 and up share square brackets.
std::string bracketed(int place, int count, char sign) {
    if (count == 1) return sf("\033[1;32m:\033[0;34m%c\033[1;32m:", sign);
    switch (place) {
        case 0:
        case 1:
            return sf("\033[0;34m:\033[0;32m%c\033[0;34m:", sign);
        case 2:
            return sf("\033[0;34m(\033[0;35m%c\033[0;34m)", sign);
        case 3:
            return sf("\033[0;34m(\033[0;33m%c\033[0;34m)", sign);
        case 4:
            return sf("\033[0;32m(\033[1;32m%c\033[0;32m)", sign);
        default:
            return sf("\033[0;35m[\033[1;36m%c\033[0;35m]", sign);
    }
}

// One layer row of the tree. The narrow row stands one blank further in, so
// that its signs stand under the guide marks.
std::string tree_layer(int layer, int count, const krone_signs& k) {
    // Wide rows start 4·layer + 14 blanks in and narrow rows 3·layer + 1, so layer 2 starts at 22
    // or 7. Narrow signs are six columns apart, which panel_centre relies on.
    const bool narrow = narrow_layout();
    std::string s = narrow ? blanks(3 * layer + 1) : blanks(4 * layer + 14);
    for (int i = 0; i < count; ++i) {
        if (i > 0) s += narrow ? "   " : "     ";
        s += bracketed(i, count, k[layer][i]);
    }
    if (narrow) return s + "\033[0m\n";
    if (count > 1) {
        s += "\n\033[0;35m" + blanks(4 * layer + 18) + repeat("\\ /     ", count - 1);
        s += "\n\033[0;34m" + blanks(4 * layer + 18) + repeat(" *      ", count - 1);
    }
    return s + "\033[0m\n\n";
}

// Codes index the names directly; entry 0 holds the mark of where the names came from.
const std::string& name_of(const KRONAL_NAMES& t, int code) { return t.names[static_cast<size_t>(code)].str(); }

// ---- page form --------------------------------------------------------------------------------

struct donnie {
    // The fields are the left code, the indent, the count of guide marks between the boxes, the
    // rows and text width of a box, and the right code.
    int left, offset, guides, rows, width, right;  // right 0: a lone box
};

const std::vector<std::vector<donnie>>& page_boxes() {
    // Entry L lists the boxes drawn above layer row L, each with its left and right codes; the
    // layers with one box more show a lone centred box first.
    static const std::vector<std::vector<donnie>> table = {
        {{4, 12, 1, 3, 28, 5}, {3, 10, 3, 3, 24, 6}, {2, 8, 5, 4, 18, 7}, {1, 5, 7, 5, 13, 8}},
        {{12, 28, 0, 3, 31, 0}, {11, 14, 2, 3, 24, 13}, {10, 10, 4, 4, 20, 14}, {9, 6, 6, 5, 16, 15}},
        {{18, 12, 1, 3, 28, 19}, {17, 8, 3, 3, 26, 20}, {16, 6, 5, 4, 20, 21}},
        {{24, 28, 0, 3, 31, 0}, {23, 14, 2, 3, 24, 25}, {22, 10, 4, 4, 20, 26}},
        {{28, 12, 1, 3, 28, 29}, {27, 11, 3, 4, 23, 30}},
        {{32, 30, 0, 3, 29, 0}, {31, 10, 2, 3, 28, 33}},
        {{34, 12, 1, 3, 28, 35}},
        {{36, 22, 0, 3, 43, 0}},
    };
    return table;
}

// One or two boxes of names with the guide marks between them.
std::string construct_the_donnie(const donnie& d, const KRONAL_NAMES& t) {
    const bool narrow = narrow_layout();
    // The rules are two signs wider than the text, for the brackets around each row.
    const int box = d.width + 2;
    const std::array<std::string, 5> left = fill_frame(name_of(t, d.left), d.rows, d.width);
    const std::array<std::string, 5> right =
        d.right ? fill_frame(name_of(t, d.right), d.rows, d.width) : std::array<std::string, 5>{};
    // Both layouts draw ':' on the rules; between the rows the wide page draws '|' where the
    // narrow layout keeps ':'.
    const std::string rule_guides = "\033[0;35m" + repeat(narrow ? "  :   " : "  :   ", d.guides);
    const std::string row_guides = "\033[0;35m" + repeat(narrow ? "  :   " : "  |   ", d.guides);
    // With no guide marks, two blanks keep the pair of boxes apart.
    const std::string gap = d.guides == 0 ? "  " : "";
    std::string s = blanks(d.offset) + "\033[0;31m" + std::string(static_cast<size_t>(box), '_');
    if (d.right) s += rule_guides + gap + "\033[0;31m" + std::string(static_cast<size_t>(box), '_');
    s += "\n";
    for (int r = 0; r < d.rows; ++r) {
        s += blanks(d.offset) + left[static_cast<size_t>(r)];
        if (d.right) s += row_guides + gap + right[static_cast<size_t>(r)];
        s += "\n";
    }
    s += blanks(d.offset) + "\033[0;31m" + std::string(static_cast<size_t>(box), '-');
    if (d.right) s += rule_guides + gap + "\033[0;31m" + std::string(static_cast<size_t>(box), '-');
    s += "\n";
    // A lone box gets a ':' under its middle that leads to the row below.
    if (!d.right) s += blanks(d.offset + box / 2) + "\033[0;35m:\n";
    return s + "\033[0m";
}

// Each layer gets its boxes, then its row of 8 - layer signs, and the page ends with a closing
// mark under the tree.
std::string names_tree_page(const KRONAL_NAMES& t, const krone_signs& k) {
    std::string s;
    for (int layer = 0; layer < 8; ++layer) {
        for (const donnie& d : page_boxes()[static_cast<size_t>(layer)]) s += construct_the_donnie(d, t);
        s += tree_layer(layer, 8 - layer, k);
    }
    return s +
           "\n\033[0;35m                                           === \n\033[0;34m                                    "
           "        .\n\n";
}

// ---- panel form -------------------------------------------------------------------------------

constexpr int PANEL_ROWS = 4, PANEL_WIDTH = 22;

// The codes drawn above and below each layer, highest first.
const std::vector<int> PANEL_UPPER[8] = {
    {8, 7, 6, 5}, {15, 14, 13, 12}, {21, 20, 19}, {26, 25, 24}, {30, 29}, {33}, {35}, {36}};
const std::vector<int> PANEL_LOWER[8] = {{4, 3, 2, 1}, {11, 10, 9}, {18, 17, 16}, {23, 22},
                                         {28, 27},     {32, 31},    {34},         {}};

// The centre column of a sign of a narrow layer row.
int panel_centre(int layer, int code) { return 3 * layer + 2 + 6 * (code - FIRST_CODE[layer]); }

// A box whose lines are followed (upper) or preceded (lower) by the guides
// of the boxes drawn before it.
std::string panel_box(const std::string& name, const std::string& before, int lead, const std::string& after) {
    // A box is PANEL_WIDTH + 2 = 24 columns wide.
    const int box = PANEL_WIDTH + 2;
    const std::array<std::string, 5> lines = fill_frame(name, PANEL_ROWS, PANEL_WIDTH);
    std::string s = blanks(lead) + before + "\033[0;31m" + std::string(static_cast<size_t>(box), '_') + after + "\n";
    for (int r = 0; r < PANEL_ROWS; ++r) s += blanks(lead) + before + lines[static_cast<size_t>(r)] + after + "\n";
    return s + blanks(lead) + before + "\033[0;31m" + std::string(static_cast<size_t>(box), '-') + after + "\033[0m\n";
}

// The guide line puts one mark per lower box and then one per upper box, six columns apart,
// starting at the layer's first sign.
std::string panel_guides(int layer, char lower_mark, char upper_mark) {
    std::string s = "\033[0;35m" + blanks(3 * layer) + "  ";
    for (size_t i = 0; i < PANEL_LOWER[layer].size(); ++i) s += std::string(1, lower_mark) + "     ";
    for (size_t i = 0; i < PANEL_UPPER[layer].size(); ++i) s += std::string(1, upper_mark) + "     ";
    return s + "\033[0m";
}

std::string names_tree_panel(const KRONAL_NAMES& t, const krone_signs& k) {
    std::string s;
    for (int layer = 0; layer < 8; ++layer) {
        const std::vector<int>& upper = PANEL_UPPER[layer];
        for (size_t i = 0; i < upper.size(); ++i)
            s += panel_box(name_of(t, upper[i]), "", panel_centre(layer, upper[i]) - (PANEL_WIDTH + 1),
                           "\033[0;35m" + repeat("     |", static_cast<int>(i)));
        s += panel_guides(layer, '-', '|') + "\n";
        s += tree_layer(layer, 8 - layer, k);
        s += panel_guides(layer, '|', '-') + "\n";
        for (int code : PANEL_LOWER[layer]) {
            // A lower box starts at the centre of its own sign: 3·layer + 2 plus six columns for
            // each "|     " guide of the signs before it.
            const int cell = code - FIRST_CODE[layer];
            s += panel_box(name_of(t, code), "\033[0;35m" + repeat("|     ", cell), 3 * layer + 2, "");
        }
        // Only the last layer ends with an extra blank line.
        s += layer == 7 ? "\n\n" : "\n";
    }
    return s;
}

}  // namespace

// Each code's mark is searched after the previous name, so the marks must come in code order. The
// name runs from the mark to the next quote, so it cannot hold a quote. The result names the first
// code whose mark or closing quote is missing.
kronal_parse_result parse_kronal_names_text(std::string_view text, KRONAL_NAMES* t) {
    // the text ends at its first NUL byte, so that none reaches a name
    text = text.substr(0, KRONAL_NAMES_READ);
    text = text.substr(0, text.find('\0'));
    size_t at = 0;
    for (int code = 1; code <= KRONAL_CODES; ++code) {
        const std::string mark = mark_of(code);
        const size_t m = text.find(mark, at);
        if (m == std::string_view::npos) return {false, code};
        const size_t from = m + mark.size();
        const size_t end = text.find('\'', from);
        if (end == std::string_view::npos) return {false, code};
        // the names are drawn: control signs of a hand-edited file never reach the terminal
        t->names[static_cast<size_t>(code)] = shown_safely(text.substr(from, end - from));
        at = end + 1;
    }
    return {true, 0};
}

// The path joins the program folder, the setups folder and the configured file name.
std::string kronal_names_path(const MESK_CONFIG* c) {
    return create_path({c->exec_path.str(), c->folders[FOLDER_SETUPS].str(), c->filename_kronal_names.str()});
}

// An unreadable file leaves the text empty, so parsing fails at code 1. Returns 1 when every name
// was found and 0 otherwise. On failure the notice is appended when a string is given and printed
// when not.
int parse_kronal_names(std::string_view source, KRONAL_NAMES* t, const MESK_CONFIG* c, std::string* notice) {
    std::string text;
    if (source == "from-file") {
        const std::string path = kronal_names_path(c);
        if (path.empty() || !read_file_head(path, KRONAL_NAMES_READ, text)) text.clear();
        t->names[0] = "(names-loaded-from-file)";
    } else {
        text = data_file("samples/kronal-names.txt");
        t->names[0] = "(names-loaded-from-constant)";
    }
    if (parse_kronal_names_text(text, t).complete) return 1;
    if (notice)
        *notice += parse_failure_notice();
    else
        fine_notify("\033[0;31m> в файле с именами кроны не найдено ни одной управляющей цепи знаков",
                    "\033[0;31m> file with kronal names does not contain control chains");
    return 0;
}

// The result has room for five rows of width - 2 signs each; one leading blank is skipped per row.
// Rows past the end of the name are padded with blanks, and the padding counts signs rather than
// bytes, so multibyte names keep the frame straight.
std::array<std::string, 5> fill_frame(std::string_view name, int rows, int width) {
    std::array<std::string, 5> lines;
    const int room = std::max(width - 2, 0);
    size_t at = 0;
    for (int r = 0; r < rows && r < 5; ++r) {
        if (at < name.size() && name[at] == ' ') ++at;
        std::string piece;
        at += static_cast<size_t>(print_x_signs_from_mbyte_s(&piece, room, name.substr(at)));
        lines[static_cast<size_t>(r)] = "\033[0;31m( \033[0;32m" + piece + blanks(room - signs(piece)) + "\033[0;31m )";
    }
    return lines;
}

// The length passed to the footer is the length of everything built so far.
std::string do_map(const KRONAL_NAMES& names, const TIME_PORTRAIT* p, int zero_sign) {
    krone_signs k;
    fill_signs(k, p);
    std::string s = "\n";
    int len = 1;
    prtrt_constr___uni_header(&s, &len,
                              tr("описания деев кроны временного имени", "kronal deias of time name, described"), 1);
    s += prtrt_constr___full_krone__header(p, zero_sign);
    s += narrow_layout() ? names_tree_panel(names, k) : names_tree_page(names, k);
    len = static_cast<int>(s.size());
    prtrt_constr___uni_footer(&s, &len, 3);
    return s;
}

std::string prtrt_constr___kronal_names_tree(const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    KRONAL_NAMES names;
    std::string notice;
    if (parse_kronal_names("from-file", &names, c, &notice)) return do_map(names, p, c->zi_flag);
    return notice + notice_text("\033[0;31m> отрисовка черт подраздела с именами кроны пропущена",
                                "\033[0;31m> portrait subtraits drawing of kronal names skipped");
}

}  // namespace mesk
