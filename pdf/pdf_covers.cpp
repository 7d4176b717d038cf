/*
 * Composes the coloured terminal texts that become the cover, contents and back-cover pages of the
 * PDF documents, in English when yaz() is 1 and in Russian for any other value. The covers share
 * one frame: four blank lines, the picture between dotted rules, the document's own centred lines,
 * then cover_end with a rule, the printed-date line and an ornament. Each builder appends to one
 * string and cuts the result at its own limit through bounded(), and the fixed texts at the end
 * feed the document's information fields.
 */
#include "pdf/pdf_covers.h"

#include "core/bounded_text.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "pdf/pdf_layout.h"

namespace mesk {

namespace {

// Work-buffer limits: what a part may hold, cut at a whole sign.
constexpr size_t COVER_LIMIT = 5000 - 1;
// Each limit is a buffer size less one, the room a terminating byte would take.
constexpr size_t TEXT_COVER_LIMIT = 4096 - 1;
constexpr size_t BACKCOVER_LIMIT = 3000 - 1;
constexpr size_t CONTENTS_LIMIT = 8192 - 1;

// Shown on the back cover after the product word.
constexpr std::string_view VERSION = "0.99.1.260107";

// The picture of the covers: 17 lines of at most 69 signs.
constexpr std::string_view COVER_PICTURE =
    "\033[0;34m                 .             *             .\n"
    "\033[0;34m          .          \033[0;36m_____________________\033[0;34m          .\n"
    "\033[0;36m                   /  \033[0;33m.   .   .   .   .\033[0;36m  \\\n"
    "\033[0;36m                  /  \033[0;33m.  1   2   3   4  .\033[0;36m  \\\n"
    "\033[0;36m                 |  \033[0;33m.  5   6   7   8   9  .\033[0;36m |\n"
    "\033[0;36m                 |     \033[0;32m\\   \\  |  /   /\033[0;36m      |\n"
    "\033[0;36m                 |      \033[0;32m\\   \\ | /   /\033[0;36m       |\n"
    "\033[0;36m                 |   \033[0;35m- - -  \033[1;33m( * )\033[0;35m  - - -\033[0;36m    |\n"
    "\033[0;36m                 |      \033[0;32m/   / | \\   \\\033[0;36m       |\n"
    "\033[0;36m                 |     \033[0;32m/   /  |  \\   \\\033[0;36m      |\n"
    "\033[0;36m                 |  \033[0;33m.  9   8   7   6   5  .\033[0;36m |\n"
    "\033[0;36m                  \\  \033[0;33m.  4   3   2   1  .\033[0;36m  /\n"
    "\033[0;36m                   \\  \033[0;33m.   .   .   .   .\033[0;36m  /\n"
    "\033[0;34m          .        \033[0;36m'''''''''''''''''''''''''\033[0;34m        .\n"
    "\033[0;34m                 .             *             .\n"
    "\033[0;35m                      - -  '  .  '  - -\n"
    "\033[0;35m                            ' . '\n";

// Both rules are drawn in the same colour; covers differ by which rule ends them.
constexpr std::string_view DOTTED_RULE =
    "\033[0;34m  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .\n";
constexpr std::string_view DASHED_RULE =
    "\033[0;34m  - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\n";

// Centres text within PDF_LINE_SIGNS columns and appends it to out.
void centred(std::string& out, std::string_view text) { one_line_to_buf__centered(out, text, PDF_LINE_SIGNS); }

// The picture between two dotted rules, through the printer's buffer form.
void picture(std::string& out) {
    // The empty line after each rule keeps the picture off the rules.
    out += DOTTED_RULE;
    out += "\n";
    // The picture goes through the printer's buffer form with a 19-blank indent, so each of its
    // lines is placed within the page width like other printed text.
    smooth_print_by_width_2(&out, 0, std::string(19, ' '), PDF_LINE_SIGNS, 0.0f, "%s", COVER_PICTURE);
    out += "\n";
    out += DOTTED_RULE;
    out += "\n";
}

// Builds the printed-date line; other_colours swaps the blue and magenta of the frame and turns
// the digits green and the points cyan.
std::string printed_line(std::string_view day, std::string_view month, std::string_view year, bool other_colours) {
    // Both words are nine signs long, so the line keeps one width in either language.
    const std::string_view word = yaz() == 1 ? " printed " : "напечатан";
    std::string line = other_colours ? "\033[0;35m ——  —————————————————————————\033[0;34m <\033[0;36m "
                                     : "\033[0;34m ——  —————————————————————————\033[0;36m <\033[0;35m ";
    const std::string_view digits = other_colours ? "\033[0;32m" : "\033[0;34m";
    const std::string_view dots = other_colours ? "\033[0;36m" : "\033[0;35m";
    line += word;
    line += " ";
    line += digits;
    line += day;
    line += dots;
    line += ".";
    line += digits;
    line += month;
    line += dots;
    line += ".";
    line += digits;
    line += year;
    line += other_colours ? " \033[0;34m> \033[0;35m—————————————————————————  —— "
                          : " \033[0;36m> \033[0;34m—————————————————————————  —— ";
    return line;
}

// utf8_fit gives the longest byte length within limit that ends on a whole sign, so a multibyte
// letter is never split by the cut.
std::string bounded(std::string text, size_t limit) {
    text.resize(utf8_fit(text, limit));
    return text;
}

// The end of the covers: a rule, the printed-date line and four "+".
std::string cover_end(std::string out, std::string_view rule, std::string_view day, std::string_view month,
                      std::string_view year, bool other_colours) {
    // The rule is the caller's choice: the names-found cover ends with the dotted rule, the others
    // with the dashed one.
    out += rule;
    out += "\n";
    centred(out, printed_line(day, month, year, other_colours));
    out += "\n";
    centred(out, other_colours ? "\033[0;36m+ + + +" : "\033[0;35m+ + + +");
    // The cut is applied to the whole cover, picture included, at COVER_LIMIT.
    return bounded(std::move(out), COVER_LIMIT);
}

}  // namespace

// The English texts are chosen only when yaz() is 1.
std::string_view pdf_product_word() { return yaz() == 1 ? "MESK" : "МЕСК"; }
std::string_view pdf_author() { return yaz() == 1 ? "MESK workshop" : "мастерская МЕСК"; }
std::string_view pdf_creator() { return yaz() == 1 ? "MESK 0.99.1.260107" : "МЕСК 0.99.1.260107"; }
std::string_view pdf_keywords() {
    return yaz() == 1 ? "time portrait, date, symbols, names, MESK, encladment"
                      : "облик времени, времь, потворы, имена, МЕСК, облечение";
}

// Joins the three parts with points, so day, month and year keep whatever leading zeros the caller
// gave them.
std::string pdf_printed_subject(std::string_view day, std::string_view month, std::string_view year) {
    const std::string date = std::string(day) + "." + std::string(month) + "." + std::string(year);
    return std::string(yaz() == 1 ? " < printed " : " < напечатан ") + date + " >";
}

std::string construct_words_stream_cover(std::string_view from_file, std::string_view day, std::string_view month,
                                         std::string_view year) {
    const bool en = yaz() == 1;
    // Four blank lines lower the picture from the top of the page, the same for every cover.
    std::string out = "\n\n\n\n";
    picture(out);
    centred(out, en ? "\033[0mnames stream" : "\033[0mпоток имён");
    out += "\n";
    // Without a file an empty line takes its place, so the date line stays at the same height.
    if (from_file.empty())
        out += "\n";
    else
        centred(out, std::string(en ? "\033[0;34mfrom file: \033[0;32m" : "\033[0;34mиз файла: \033[0;32m") +
                         std::string(from_file));
    out += "\n";
    return cover_end(std::move(out), DASHED_RULE, day, month, year, false);
}

// dict_label is the dictionary's digit as text and dict_file its file name; both go on one centred
// line.
std::string construct_words_found_cover(std::string_view query, std::string_view dict_label, std::string_view dict_file,
                                        std::string_view alphabet_name, std::string_view day, std::string_view month,
                                        std::string_view year) {
    const bool en = yaz() == 1;
    std::string out = "\n\n\n\n";
    picture(out);
    centred(out, en ? "\033[0;36m names found " : "\033[0;36m наиск имён ");
    out += "\n";
    centred(out, "\033[0;33m" + std::string(query));
    out += "\n";
    out += DASHED_RULE;
    out += "\n";
    std::string dict = en ? "\033[0;34min dictionary \033[1;32m" : "\033[0;34mв словаре \033[1;32m";
    dict += dict_label;
    dict += "\033[0;34m : \033[0;32m";
    dict += dict_file;
    centred(out, dict);
    out += "\n";
    centred(out, "\033[0;35m" + std::string(alphabet_name));
    // This cover alone uses the other colours and the dotted rule at its end.
    return cover_end(std::move(out), DOTTED_RULE, day, month, year, true);
}

std::string construct_portrait_cover(std::string_view heading, std::string_view name, std::string_view day,
                                     std::string_view month, std::string_view year) {
    std::string out = "\n\n\n\n";
    picture(out);
    centred(out, "\033[0m" + std::string(heading));
    out += "\n";
    centred(out, "\033[0;32m" + std::string(name));
    out += "\n";
    return cover_end(std::move(out), DASHED_RULE, day, month, year, false);
}

std::string construct_text_backcover() {
    const bool en = yaz() == 1;
    std::string out =
        "\033[0;34m____________________________________________________________"
        "____________________________\n";
    // Every line but 20, 21 and 22 is empty, so the ornament sits near the middle of the page.
    for (int line = 1; line <= 42; ++line) {
        if (line == 20)
            centred(out, "\033[0;35m.  '  .");
        else if (line == 21)
            centred(out, "\033[0;36m'  .  *  .  '");
        else if (line == 22)
            centred(out, "\033[0;35m'  .  '");
        else
            out += "\n";
    }
    // The English and Russian product words carry different colour codes; the Russian one has
    // points between its letters.
    std::string product = en ? "\033[1;32mME\033[1;31mSK" : "\033[1;32mМ.\033[1;31mЕ.С\033[1;34m.К";
    product += en ? "  \033[0;36m" : "  \033[0;35m";
    product += VERSION;
    centred(out, product);
    out +=
        "\033[0;34m____________________________________________________________"
        "____________________________\n";
    return bounded(std::move(out), BACKCOVER_LIMIT);
}

// number is the text's number as shown after the product word, as in "text 3".
std::string construct_text_cover(std::string_view title, std::string_view number, std::string_view date_text) {
    const bool en = yaz() == 1;
    // Ten blank lines lower the heading further than on the other covers.
    std::string out = "\n\n\n\n\n\n\n\n\n\n";
    std::string head = "\033[0;33m";
    head += pdf_product_word();
    head += en ? " : text " : " : изложение ";
    head += number;
    centred(out, head);
    out += "\n";
    out += DASHED_RULE;
    out += "\n\n";
    centred(out, "\033[0;36m«\033[0m" + std::string(title) + "\033[0;36m»");
    out += "\n\n";
    // the date line shows only the digits and points of the date text
    std::string date;
    // The colour codes are stripped first: otherwise the digits of a sequence such as the one for
    // green would pass the filter and join the date. A text "day 12.3" gives "12.3".
    for (char ch : strip_colour_sequences(date_text))
        if ((ch >= '0' && ch <= '9') || ch == '.') date.push_back(ch);
    centred(out, std::string(en ? "\033[0;34mwritten at \033[0;32m" : "\033[0;34mнаписан к \033[0;32m") + date);
    out += "\n\n\n";
    centred(out, "\033[0;35m" + std::string(pdf_author()));
    out += "\n";
    out += DOTTED_RULE;
    return bounded(std::move(out), TEXT_COVER_LIMIT);
}

// The titles are numbered from 1 in the order given; each line is printed through the printer so a
// long title wraps within the page width.
std::string construct_text_contents(const std::vector<std::string_view>& titles) {
    std::string out = "\n\n\n";
    centred(out, yaz() == 1 ? "\033[0;36m  order of all texts  " : "\033[0;36mпорядок всех изложений");
    out += "\n\n";
    int n = 0;
    for (std::string_view t : titles)
        smooth_print_by_width_2(
            &out, 0, "", PDF_LINE_SIGNS, 0.0f,
            "\033[0;34m           ———————————————————————————————————————————————————|\033[1;32m%s\033[0;34m|"
            "\033[0;32m %s \n\n",
            std::to_string(++n), t);
    return bounded(std::move(out), CONTENTS_LIMIT);
}

std::string construct_portrait_contents(const std::vector<PDF_CONTENTS_LINE>& lines) {
    std::string out = "\n\n\n";
    centred(out, yaz() == 1 ? "\033[0;36mcontents" : "\033[0;36mсодержание");
    out += "\n\n";
    // The side is aligned to eight columns less than the line, leaving room for the two blanks and
    // the page number that follow.
    for (const PDF_CONTENTS_LINE& l : lines) {
        std::string side = "\033[0;34m      > \033[0;36m" + l.side + "  ";
        out += align_line_to_width(side, PDF_LINE_SIGNS - 8);
        out += "\033[0;34m  " + std::to_string(l.page) + "\n";
    }
    // The portrait contents share the text contents' limit.
    return bounded(std::move(out), CONTENTS_LIMIT);
}

}  // namespace mesk
