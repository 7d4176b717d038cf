/*
 * Reads the guide's chapter files into bilingual USEBOOK records, then prints either whole
 * chapters or only the sections a search marks. guide__parse_chapter turns each "key: value" row
 * into a chapter or section field, and a ".ru" or ".en" suffix picks the language slot.
 * mesk_usebook parses all the chapter files once, on its first call, and keeps the result in a
 * function-local static. Every printer takes its margin, width and indents from the screen mode
 * (scm) and its language from yaz(). guide__find_in_usebook prints every chapter for a bare key;
 * otherwise it strips the key, trims the rest, and prints only the chapters that have marked
 * sections, each between an opening and a closing separator.
 */
#include "info/guide.h"

#include <string>
#include <vector>

#include "core/config.h"
#include "core/data.h"
#include "core/notices.h"
#include "core/printer.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "info/info_texts.h"

namespace mesk {

namespace {

// "name.ru" -> 0, "name.en" -> 1, anything else -> -1
int language_of(std::string_view key, std::string_view field) {
    // For example, key "title.en" with field "title" gives 1. A key with any other suffix, or no
    // suffix at all, gives -1.
    if (key == std::string(field) + ".ru") return 0;
    if (key == std::string(field) + ".en") return 1;
    return -1;
}

// Only the first occurrence of this separator splits an item, so any later " -- " stays in the
// text.
constexpr std::string_view item_separator = " -- ";

}  // namespace

// Rows end at '\n', and a trailing '\r' is dropped. A row is skipped when it is blank or when '#'
// stands in its first column. A final row without a newline ends the loop because pos becomes size
// + 1.
USEBOOK_CHAPTER guide__parse_chapter(std::string_view written) {
    USEBOOK_CHAPTER chapter;
    USEBOOK_SECTION* section = nullptr;
    size_t pos = 0;
    while (pos < written.size()) {
        size_t end = written.find('\n', pos);
        if (end == std::string_view::npos) end = written.size();
        std::string_view row = written.substr(pos, end - pos);
        pos = end + 1;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        // row.front() can be read here because a row whose trimmed form is non-empty is itself
        // non-empty.
        if (trim_blanks(row).empty() || row.front() == '#') continue;
        if (trim_blanks(row) == "section") {
            // Once USEBOOK_SECTIONS_MAX sections exist, each further "section" row clears the
            // pointer. Its fields then fall into the "before any section" branch and are dropped,
            // so 30 such rows give 20 sections, while chapter fields still apply.
            if (chapter.sections.size() >= USEBOOK_SECTIONS_MAX) {
                section = nullptr;
                continue;
            }
            // The pointer only ever names the newest element and is reset on each emplace_back, so
            // a vector reallocation never leaves it pointing at freed storage.
            section = &chapter.sections.emplace_back();
            continue;
        }
        const size_t colon = row.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = trim_blanks(row.substr(0, colon));
        // Only the value is trimmed and decoded. As the tests show, a written "\033" becomes the
        // real escape sign, while the key is compared as written.
        const std::string value = decode_info_text(trim_blanks(row.substr(colon + 1)));
        int l;
        // The chapter fields are tested before the section check, so date, name and outline are
        // taken anywhere in the file, even after sections. A repeated name or date overwrites the
        // earlier one, while outline rows append paragraphs.
        if (key == "date") {
            chapter.date = value;
        } else if ((l = language_of(key, "name")) >= 0) {
            chapter.name[l] = value;
        } else if ((l = language_of(key, "outline")) >= 0) {
            chapter.outline[l].push_back(value);
        } else if (!section) {
            continue;  // a section field before any section
        } else if ((l = language_of(key, "title")) >= 0) {
            section->title[l] = value;
        } else if ((l = language_of(key, "keys")) >= 0) {
            section->keywords[l] = value;
        } else if ((l = language_of(key, "note")) >= 0) {
            section->note[l] = value;
        } else if ((l = language_of(key, "line")) >= 0) {
            section->lines[l].push_back(value);
        } else if ((l = language_of(key, "item")) >= 0) {
            // Only slot l of the new item is filled, so each language's list holds items named in
            // that language alone. Without the separator, substr(0, npos) makes the whole value
            // the name and leaves the text empty.
            USEBOOK_ITEM item;
            const size_t cut = value.find(item_separator);
            item.name[l] = value.substr(0, cut);
            if (cut != std::string::npos) item.text[l] = value.substr(cut + item_separator.size());
            section->items[l].push_back(std::move(item));
        } else if (key == "aliases") {
            std::string_view rest = value;
            while (!rest.empty()) {
                const size_t blank = rest.find(' ');
                std::string_view word = rest.substr(0, blank);
                if (!word.empty()) section->aliases.emplace_back(word);
                rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
            }
        }
    }
    return chapter;
}

// The lambda runs on the first call only. It reads "guide/chapter-0.txt" through
// "guide/chapter-6.txt" in order, so chapter index i always matches file i.
const USEBOOK& mesk_usebook() {
    static const USEBOOK guide = [] {
        USEBOOK g;
        for (int i = 0; i < USEBOOK_CHAPTERS; ++i)
            g.chapters.push_back(guide__parse_chapter(data_file("guide/chapter-" + std::to_string(i) + ".txt")));
        return g;
    }();
    return guide;
}

namespace {

int mode() { return scm(); }
int margin() { return by_mode(0, 1, 24); }
// With a notice_width of 85 in mode 2, width(6) is 85 - 4 - 6 = 75.
int width(int less) { return lay().notice_width - 2 * mode() - less; }
// Mode 1 takes the narrow value; every other mode takes the wide one.
short by3(int narrow, int wide) { return static_cast<short>(mode() == 1 ? narrow : wide); }

// less shrinks the line width; first and next are the indents of a paragraph's first and following
// lines.
pr_args guide_args(int less, int first, int next) {
    pr_args a;
    pr_args_init(&a);
    a.margin = static_cast<short>(margin());
    a.width = static_cast<short>(width(less));
    a.first_indent = static_cast<short>(first);
    a.next_indent = static_cast<short>(next);
    a.delay = 0.01f;
    return a;
}

// A quoted example ("sw 3", "del 1: 1 3") is never broken over two lines:
// it moves to the next line whole, as a word does (quotes_kept_whole).
template <class... A>
void guide_print(fmt_lit fmt, const pr_args& a, const A&... texts) {
    std::string laid;
    mesk_fine_printer(&laid, fmt, a, quotes_kept_whole(texts, a.width)...);
    // Nothing reaches the terminal until the whole text has been laid out.
    show_laid_out(laid, a.delay);
}

// The fewest columns an item's text may be left beside its name.
constexpr int ITEM_TEXT_MIN = 20;

// The lines of an item's name within width signs: its keyword groups (parted
// by ", ") are kept whole, each line but the last ending in its comma.
std::vector<std::string> item_name_lines(std::string_view name, int width) {
    // Each group keeps its trailing comma because the cut includes it. For example, "a, b, c" at
    // width 4 gives groups "a,", "b," and "c". Since "a, b," needs 2+1+2=5 > 4, the result is
    // {"a,", "b, c"}.
    std::vector<std::string> lines(1);
    size_t from = 0;
    while (from <= name.size()) {
        size_t cut = name.find(", ", from);
        const bool last = cut == std::string_view::npos;
        const std::string group(name.substr(from, last ? std::string_view::npos : cut + 1 - from));
        std::string& line = lines.back();
        // The first group always lands on the empty first line. A group wider than width stays
        // whole on its own line.
        if (!line.empty() && visible_signs(line) + 1 + visible_signs(group) > width)
            lines.push_back(group);
        else
            line += (line.empty() ? "" : " ") + group;
        if (last) break;
        from = cut + 2;
    }
    return lines;
}

// An item: its name, " -- " and its text, the text's further lines under
// its first sign. A name that would leave the text too few columns stands
// alone (broken after its commas when it is longer than a line), and the
// text follows on the next line at the item's indent.
void print_item(const std::string& name, const std::string& text) {
    const int first = by3(4, 8);
    // The 4 columns are " -- ". Using beside as the next indent puts the text's wrapped lines
    // under its first sign; for example, first 8 and a 10-sign name give 22.
    const int beside = visible_signs(name) + 4 + first;
    if (width(6) - beside >= ITEM_TEXT_MIN) {
        guide_print("\033[0;32m%s\033[0;31m -- \033[0m%s\n\n", guide_args(6, first, beside), name, text);
        return;
    }
    const pr_args a = guide_args(6, first, first);
    // a line of the printer ends before its width; the last holds " --" too
    const std::vector<std::string> lines = item_name_lines(name, width(6) - first - 4);
    // Every name line is its own printer call, so each starts at the item's indent; only the last
    // carries the red " --".
    for (size_t i = 0; i + 1 < lines.size(); ++i) guide_print("\033[0;32m%s\n", a, lines[i]);
    guide_print("\033[0;32m%s\033[0;31m --\n", a, lines.back());
    // The text begins on a fresh line and wraps at the same indent as the name.
    guide_print("\033[0m%s\n\n", a, text);
}

}  // namespace

// Kind 1 draws an opening rule with '.' ends. Any other kind draws a closing rule with '`' ends,
// followed by a magenta row of "' , ' ," repeated once in mode 1 and three times otherwise. The
// rule has 47 dashes in mode 1 and 79 otherwise.
void guide__print_chapter_separator(const USEBOOK&, int kind) {
    term_write("\033[0m");
    pr_args a;
    pr_args_init(&a);
    a.margin = static_cast<short>(by_mode(1, 1, 25));
    a.width = static_cast<short>(lay().notice_width + 8);
    a.delay = 0.001f;
    const char end = kind == 1 ? '.' : '`';
    std::string rule(1, end);
    rule += std::string(mode() == 1 ? 47 : 79, '-');
    rule += end;
    if (mode() != 1) rule += ' ';
    if (kind == 1) {
        rule += "\n";
    } else {
        rule += "\033[0;35m\n";
        for (int i = 0; i < (mode() == 1 ? 1 : 3); ++i) rule += "' , ' ,";
        rule += "\033[0m\n";
    }
    // This goes straight to the printer with no output string, so quotes_kept_whole and the
    // laid-out delay are not applied.
    mesk_fine_printer(nullptr, "%s\n", a, rule);
}

// chapter must be a valid index into guide.chapters; it isn't checked here.
void guide__print_chapter_name_and_date(const USEBOOK& guide, int chapter) {
    const USEBOOK_CHAPTER& c = guide.chapters[chapter];
    mesk_fine_printer(nullptr, "\033[0;34m%s\033[0m  :  \033[0m%s\033[0m\n\n", guide_args(2, by3(0, 4), by3(2, 6)),
                      c.date, c.name[yaz()]);
}

void guide__print_chapter_outlines(const USEBOOK& guide, int chapter) {
    const auto& outline = guide.chapters[chapter].outline[yaz()];
    // An empty outline in the current language prints nothing, not even the closing newline.
    if (outline.empty()) return;
    pr_args a = guide_args(2, by3(2, 6), by3(2, 6));
    a.first_prefix = "\033[0m* * *  ";
    a.next_prefix = "| ";
    for (const std::string& paragraph : outline) guide_print("\033[0;34m%s\n\n", a, paragraph);
    term_write("\n");
}

// The parts come in a fixed order: title, note, items, then example lines, each shown only when
// present in the current language.
void guide__print_one_section(const USEBOOK& guide, int chapter, int section) {
    const USEBOOK_SECTION& s = guide.chapters[chapter].sections[section];
    const int lang = yaz();
    const pr_args plain = guide_args(2, by3(2, 6), by3(2, 6));
    if (!s.title[lang].empty()) guide_print("\033[1;31m> %s\n\n", plain, s.title[lang]);
    if (!s.note[lang].empty()) guide_print("\033[0m* \033[0;34m%s\n\n", plain, s.note[lang]);
    for (const USEBOOK_ITEM& item : s.items[lang]) {
        // Printing stops at the first item with an empty name, so items after it are never shown;
        // the example lines stop the same way at the first empty text.
        if (item.name[lang].empty()) break;
        print_item(item.name[lang], item.text[lang]);
    }
    if (!s.lines[lang].empty()) {
        pr_args a = guide_args(8, by3(2, 6), by3(2, 6));
        a.first_prefix = "        ";
        // A dashed rule, indented by the eight-blank prefix, precedes the example lines.
        mesk_fine_printer(nullptr, "\033[0;36m— — — — \n", a);
        a.first_prefix = "\033[0;35m  >>  | \033[0;36m";
        a.next_prefix = "\033[0;35m      | \033[0;36m";
        for (const std::string& text : s.lines[lang]) {
            if (text.empty()) break;
            mesk_fine_printer(nullptr, "\033[0;36m%s\n\n", a, text);
        }
    }
    term_write("\n");
}

void guide__print_full_chapter(const USEBOOK& guide, int chapter) {
    guide__print_chapter_separator(guide, 1);
    guide__print_chapter_name_and_date(guide, chapter);
    guide__print_chapter_outlines(guide, chapter);
    for (size_t s = 0; s < guide.chapters[chapter].sections.size(); ++s)
        guide__print_one_section(guide, chapter, static_cast<int>(s));
    guide__print_chapter_separator(guide, 2);
}

// The result has one list per chapter, empty when nothing matched, with section indices in
// ascending order. A section is marked when any non-empty alias occurs inside the query, so "244"
// marks alias "44". The break lists each section at most once.
std::vector<std::vector<int>> guide__marked_sections(const USEBOOK& guide, std::string_view query) {
    std::vector<std::vector<int>> marked(guide.chapters.size());
    for (size_t c = 0; c < guide.chapters.size(); ++c) {
        const auto& sections = guide.chapters[c].sections;
        for (size_t s = 0; s < sections.size(); ++s)
            for (const std::string& alias : sections[s].aliases)
                if (!alias.empty() && query.find(alias) != std::string_view::npos) {
                    marked[c].push_back(static_cast<int>(s));
                    break;
                }
    }
    return marked;
}

void guide__find_in_usebook(std::string_view line) {
    const USEBOOK& guide = mesk_usebook();
    // These two newlines are always written, so a query that marks nothing leaves only them.
    term_write("\n\n");
    static constexpr std::string_view keys[] = {"?", "h", "р", "ч", "x"};
    for (std::string_view key : keys)
        if (line == key) {
            for (size_t c = 0; c < guide.chapters.size(); ++c) guide__print_full_chapter(guide, static_cast<int>(c));
            return;
        }
    std::string_view query = line;
    for (std::string_view key : keys)
        if (line.starts_with(key)) {
            // Only the first matching key is stripped, and by its byte size, so a two-byte
            // Cyrillic key is removed whole. A line that begins with no key is searched as it
            // stands, and "xyz" searches "yz".
            query = line.substr(key.size());
            break;
        }
    query = trim_blanks(query);
    const auto marked = guide__marked_sections(guide, query);
    for (size_t c = 0; c < marked.size(); ++c) {
        if (marked[c].empty()) continue;
        // Search results show a chapter's outline and its marked sections but not its name and
        // date.
        guide__print_chapter_separator(guide, 1);
        guide__print_chapter_outlines(guide, static_cast<int>(c));
        for (int s : marked[c]) guide__print_one_section(guide, static_cast<int>(c), s);
        guide__print_chapter_separator(guide, 2);
    }
}

}  // namespace mesk
