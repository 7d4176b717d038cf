// Whole-program walk of every plane and side of a time-portrait (put-all)
// in the three screen modes and both languages, with dictionaries of long
// words and with the nouns of the first start, and time-names of one to
// eight groups: no printed line passes the width of its mode, no word is
// split across two lines, and no speech name is cut that its line could hold.
//
// The portrait is written to its file as the renderers laid it out, and shown
// on the screen through the portrait printer. A line of the file narrow
// enough for the printer stands on the screen as it is, after the printer's
// indent. Wider ones are the fixed lines listed below and the lines that hold
// a speech name the printer keeps whole: the printer wraps those, at a blank
// only. A speech name is cut with "…" only where the printer, laying out its
// line with the whole name, would break a word or leave blanks alone on a
// line; and it keeps as many signs as the line holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/notices.h"
#include "core/signs.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

// Words of 20 signs and more, and one short word, for every key pair.
const std::vector<std::string> RUSSIAN_WORDS = {"человеконенавистничество",
                                                "высокопревосходительство",
                                                "достопримечательность",
                                                "переосвидетельствование",
                                                "рентгеноэлектрокардиографический",
                                                "тетрагидропиранилциклопентилтетрагидропиридопиридиновые",
                                                "свет"};
const std::vector<std::string> ENGLISH_WORDS = {"counterrevolutionaries",
                                                "internationalisation",
                                                "incomprehensibilities",
                                                "uncharacteristically",
                                                "electroencephalographically",
                                                "antidisestablishmentarianism",
                                                "pneumonoultramicroscopicsilicovolcanoconiosis",
                                                "art"};

// Time-names of one to eight groups (units order 1, name type 7: the eighth
// group is dropped) and one whose name has 25 digits, each with a person of
// its own, who names its file. The 25 digits hold a year of 12, whose number
// lines (the krone header, the chain of row signs) are wider than the
// narrow layout: that name is walked in the wide modes, where the rows of
// plane 5 end with their words.
struct time_name_row {
    const char* time_name;
    const char* russian_person;
    const char* english_person;
    bool narrow_too;
};
const time_name_row TIME_NAMES[] = {
    {"1990", "Анна", "Ann", true},
    {"05.1990", "Борис", "Bob", true},
    {"15.05.1990", "Вера", "Cora", true},
    {"10/15.05.1990", "Глеб", "Dan", true},
    {"20:10/15.05.1990", "Дарья", "Eve", true},
    {"30:20:10/15.05.1990", "Егор", "Fred", true},
    {"500.30:20:10/15.05.1990", "Жанна", "Gina", true},
    {"9.500.30:20:10/15.05.1990", "Зоя", "Hugo", true},
    {"123.30:20:10/15.05.123456789012", "Ян", "Ivy", false},
};

// The printer of screen mode m indents every line by `indent` blanks and
// gives it `room` signs after them: a line of the portrait shows whole when
// it has fewer signs than the room.
struct screen_mode {
    int mode;
    size_t indent;
    int room;
};
const screen_mode MODES[3] = {{1, 1, 49}, {2, 1, 91}, {3, 27, 94}};

// The words of the dictionaries the portraits draw from: the long words put
// in place of every word, or the nouns that the first start writes.
enum class words_used { long_words, first_start_nouns };

// The fixed lines of the layouts that are wider than a layout, whatever the
// words: they stay as they are, and the printer wraps them at a blank.
struct fixed_line {
    const char* name;
    bool (*matches)(std::string_view line);
};

bool has(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

bool only_marks_and_blanks(std::string_view line) {
    return line.find_first_not_of(" -|") == std::string_view::npos && has(line, "|") && has(line, "     ");
}

bool body_rule(std::string_view line) {
    const size_t end = line.find_last_not_of(' ', line.size() - 4);
    return line.ends_with("---") && line.substr(0, end + 1).find_first_not_of(" -") == std::string_view::npos;
}

const fixed_line FIXED_LINES[] = {
    {"the one-line heading: time-mark and age",
     [](std::string_view l) { return has(l, "] --- ") && (has(l, " .. возраст : ") || has(l, " ..     age : ")); }},
    {"the stand-in of trine views 5 and 6", [](std::string_view l) { return has(l, "is not implemented yet >"); }},
    {"the stand-in of the time-mark note", [](std::string_view l) { return has(l, "temporarily unavailable >"); }},
    {"the group box of trine view 4",
     [](std::string_view l) {
         return has(l, "*_*_*") || l.starts_with(" . -------------------------------------- . ");
     }},
    {"the guide lines of the kronal names panel", only_marks_and_blanks},
    {"the time-name and its digits at the head of plane 5",
     [](std::string_view l) {
         return has(l, " --- : ") && (has(l, "времь, по годоводу") || has(l, "calendarial time-mark") ||
                                      has(l, "времень новорождённого") || has(l, "time-name of newborn"));
     }},
    {"the triangle rows of plane 5 and their rule",
     [](std::string_view l) { return (has(l, "-->") && has(l, "—>")) || body_rule(l); }},
    {"the chain of row signs of plane 5",
     [](std::string_view l) { return l.starts_with("   | ") && l.ends_with(" |"); }},
    {"the caption of a word cloud",
     [](std::string_view l) {
         return has(l, "имена облеченья осты") || has(l, "personal time-portrait names beyond");
     }},
};

const char* fixed_line_name(std::string_view line) {
    for (const fixed_line& f : FIXED_LINES)
        if (f.matches(line)) return f.name;
    return nullptr;
}

int signs(std::string_view text) { return mesk::signs_in_multibyte_s(text); }

// A sign of a word: a letter (any byte of a multi-byte sign) or a digit. A
// break between two of them splits a word; a break in a run of blanks or of
// rule marks does not.
bool word_sign(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool word_sign_at_end(std::string_view piece) { return !piece.empty() && word_sign(piece.back()); }
bool word_sign_at_start(std::string_view piece) { return !piece.empty() && word_sign(piece.front()); }
bool only_blanks(std::string_view piece) { return piece.find_first_not_of(' ') == std::string_view::npos; }

// Whether the pieces a printer made of a line break it at blanks only: a
// piece ends with the blank the printer wrapped at, or the next one begins
// with a blank; and no piece after the first holds nothing but blanks.
bool broken_at_blanks_only(const std::vector<std::string_view>& pieces) {
    for (size_t p = 1; p < pieces.size(); ++p) {
        if (only_blanks(pieces[p])) return false;
        if (!pieces[p - 1].ends_with(' ') && !pieces[p].starts_with(' ')) return false;
    }
    return true;
}

// The pieces the portrait printer of the mode makes of a line of the file.
std::vector<std::string> printed_pieces(const screen_mode& m, std::string_view line) {
    const std::string indent(m.indent, ' ');
    std::string laid;
    mesk::smooth_layout(laid, indent, m.room + static_cast<int>(m.indent), std::string(line) + "\n");
    laid.pop_back();
    std::vector<std::string> pieces;
    for (std::string_view piece : mesk::line_views(laid)) {
        if (piece.starts_with(indent)) piece.remove_prefix(indent.size());
        pieces.emplace_back(piece);
    }
    return pieces;
}

// Whether the portrait printer shows the line, broken at blanks only.
bool printer_shows(const screen_mode& m, std::string_view line) {
    const std::vector<std::string> pieces = printed_pieces(m, line);
    return broken_at_blanks_only(std::vector<std::string_view>(pieces.begin(), pieces.end()));
}

// The dictionary text with its words replaced: the stamp, then every word
// under every key pair of the stamp's key letters.
std::string long_words_dictionary(const std::string& text, const std::vector<std::string>& words,
                                  const std::string& key_1, const std::string& key_2) {
    const std::string stamp_end = "'===============================================\'\n";
    const size_t end = text.find(stamp_end);
    if (end == std::string::npos) return text;
    std::string out = text.substr(0, end + stamp_end.size());
    for (int i = 1; i <= 9; ++i)
        for (int s = 1; s <= 9; ++s)
            for (const std::string& w : words)
                out +=
                    "(" + key_1 + "." + std::to_string(i) + "|" + key_2 + "." + std::to_string(s) + ")--'" + w + "'\n";
    return out;
}

// The words of a dictionary text: each entry line "(я.1|в.1)--'word'".
void add_dictionary_words(const std::string& text, std::vector<std::string>& words) {
    for (std::string_view line : mesk::line_views(text)) {
        const size_t from = line.find(")--'");
        if (!line.starts_with("(") || from == std::string_view::npos || !line.ends_with("'")) continue;
        words.emplace_back(line.substr(from + 4, line.size() - from - 5));
    }
}

// A long word of the dictionaries is shown whole or cut with "…", never
// broken across a line or cut without the mark.
void expect_words_whole(const std::string& text, const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        if (signs(w) < 20) continue;
        std::string head;
        mesk::print_x_signs_from_mbyte_s(&head, 8, w);
        size_t n = 0;
        for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + n)) {
            n = 0;
            while (n < w.size() && at + n < text.size() && text[at + n] == w[n]) ++n;
            if (n < w.size()) {
                EXPECT_EQ(text.compare(at + n, std::string_view("…").size(), "…"), 0)
                    << "'" << w << "' broken as '" << text.substr(at, n + 4) << "'";
            }
        }
    }
}

// Whether the text ends with a letter (Latin or Cyrillic): the kept signs
// of a cut name run back to the first sign that is none ("—", "«", "'").
bool letter_ends_at(std::string_view text) {
    const int32_t c = mesk::sign_at(text, mesk::last_sign_start(text)).cp;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
           (c >= 0x400 && c <= 0x4FF);
}

// What may follow a speech name that stands at no fixed column, for the
// printer to wrap: the rest of a line that holds nothing but the signs glued
// to the name and blanks, the bar and count after the root name of a narrow
// twine tablet, the close of a line of a name chain.
bool free_rest(std::string_view after) {
    const size_t blank = after.find(' ');
    if (blank == std::string_view::npos || only_blanks(after.substr(blank))) return true;
    return after.starts_with(" » : ") || after.starts_with(" — —");
}

// Every speech name cut with "…" where it stands at no fixed column: the
// printer, laying out its line with the whole name, would break the line
// elsewhere than at a blank (so the name could not stand whole there), and
// one sign more of it would too (so the cut keeps all that the line holds).
void expect_names_cut_only_where_needed(const screen_mode& m, const std::string& file,
                                        const std::vector<std::string>& words) {
    const std::string_view ellipsis = "…";
    for (std::string_view line : mesk::line_views(file)) {
        for (size_t at = line.find(ellipsis); at != std::string_view::npos; at = line.find(ellipsis, at + 1)) {
            size_t from = at;
            while (from > 0 && letter_ends_at(line.substr(0, from))) from = mesk::last_sign_start(line.substr(0, from));
            const std::string_view kept = line.substr(from, at - from);
            const std::string_view after = line.substr(at + ellipsis.size());
            if (kept.empty() || !free_rest(after)) continue;
            std::vector<std::string> whole;
            for (const std::string& w : words)
                if (w.size() > kept.size() && w.starts_with(kept)) whole.push_back(w);
            if (whole.empty()) continue;
            const std::string front(line.substr(0, from));
            bool every_one_fits = true;
            for (const std::string& w : whole)
                every_one_fits = every_one_fits && printer_shows(m, front + w + std::string(after));
            EXPECT_FALSE(every_one_fits) << "'" << whole[0] << "' cut although its line holds it: '" << line << "'";
            std::string longer;
            mesk::print_x_signs_from_mbyte_s(&longer, signs(kept) + 1, whole[0]);
            if (longer != whole[0]) {
                EXPECT_FALSE(printer_shows(m, front + longer + std::string(ellipsis) + std::string(after)))
                    << "'" << whole[0] << "' cut shorter than its line holds: '" << line << "'";
            }
        }
    }
}

class PortraitLayout : public program_scenario {
public:
    struct language {
        const char* first_start;
        const char* config;
        const char* command;
        const char* prompt;
        const char* dictionaries;
        const char* portraits;
        const char* time_name_row::*person;
        const char* sides;
    };

protected:
    // Every dictionary of the first start holds the long words of its
    // alphabet, or keeps its nouns; the words that the portraits draw from.
    std::vector<std::string> dictionary_words(const language& l, words_used used) {
        std::vector<std::string> words;
        for (const auto& e : fs::directory_iterator(path(l.dictionaries))) {
            std::string text = read_file(e.path());
            if (used == words_used::long_words) {
                const bool russian = text.find("(я.") != std::string::npos;
                text = long_words_dictionary(text, russian ? RUSSIAN_WORDS : ENGLISH_WORDS, russian ? "я" : "i",
                                             russian ? "в" : "s");
                write_file(e.path(), text);
            }
            add_dictionary_words(text, words);
        }
        return words;
    }
    void walk(const language& l, words_used used);
    // Compares the portrait file of one time-name with what the screen shows
    // from line `at` on.
    void check_portrait(const screen_mode& m, const std::vector<std::string_view>& screen, size_t at,
                        const std::string& file);
};

void PortraitLayout::walk(const language& l, words_used used) {
    start(l.first_start);
    const std::vector<std::string> words = dictionary_words(l, used);
    ASSERT_FALSE(words.empty());
    set_option(l.config, "portrait_planes", " /:0 /:6 /:4 /:5 /:1 /:2 /:3 ");
    set_option(l.config, "portrait_sides", l.sides);
    set_option(l.config, "writing_style", "3");
    for (const screen_mode& m : MODES) {
        SCOPED_TRACE("screen mode " + std::to_string(m.mode));
        set_option(l.config, "screen_mode", std::to_string(m.mode));
        std::vector<const time_name_row*> rows;
        std::string script = std::string(l.command) + "+\n";
        for (const time_name_row& row : TIME_NAMES) {
            if (m.mode == 1 && !row.narrow_too) continue;
            rows.push_back(&row);
            script += std::string(row.time_name) + " " + row.*l.person + "\n";
        }
        script += "b\n0\n";
        for (const auto& e : fs::directory_iterator(path(l.portraits)))
            if (e.path().extension() == ".txt") fs::remove(e.path());
        const run_result r = again(script);
        const std::vector<std::string_view> screen = mesk::line_views(r.output);
        std::vector<size_t> prompts;
        for (size_t i = 0; i < screen.size(); ++i)
            if (screen[i].ends_with(l.prompt)) prompts.push_back(i);
        ASSERT_EQ(prompts.size(), rows.size() + 1) << r.output;
        for (size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE(rows[k]->time_name);
            const std::string person = rows[k]->*l.person;
            std::string file;
            for (const auto& e : fs::directory_iterator(path(l.portraits)))
                if (e.path().filename().string().ends_with("-" + person + ".txt")) file = read_file(e.path());
            ASSERT_FALSE(file.empty()) << person;
            expect_words_whole(file, words);
            expect_names_cut_only_where_needed(m, file, words);
            check_portrait(m, screen, prompts[k] + 1, file);
        }
    }
}

void PortraitLayout::check_portrait(const screen_mode& m, const std::vector<std::string_view>& screen, size_t at,
                                    const std::string& file) {
    const std::string indent(m.indent, ' ');
    const std::vector<std::string_view> lines = mesk::line_views(file);
    for (std::string_view line : lines) {
        ASSERT_LT(at, screen.size()) << "the screen ends before '" << line << "'";
        const char* fixed = fixed_line_name(line);
        if (!fixed && signs(line) < m.room) {
            // shown whole, after the printer's indent
            ASSERT_EQ(screen[at], indent + std::string(line)) << "the printer broke '" << line << "'";
            ++at;
            continue;
        }
        // a wider line is a fixed one or holds a speech name kept whole (or
        // cut to what a line holds); the printer may wrap it: its pieces,
        // each after the indent, make it up again
        std::string joined;
        std::vector<std::string_view> pieces;
        while (joined.size() < line.size() && at < screen.size()) {
            std::string_view piece = screen[at++];
            ASSERT_TRUE(piece.starts_with(indent)) << (fixed ? fixed : "") << ": '" << piece << "'";
            piece.remove_prefix(indent.size());
            EXPECT_LE(signs(piece), m.room) << (fixed ? fixed : "");
            pieces.push_back(piece);
            joined += piece;
        }
        ASSERT_EQ(joined, line) << (fixed ? fixed : "");
        if (!fixed) {
            // a speech name widened the line: the printer breaks it at blanks only
            EXPECT_TRUE(broken_at_blanks_only(pieces)) << "'" << line << "'";
            continue;
        }
        // a fixed line may be broken at rule marks too, never in a word
        for (size_t p = 0; p + 1 < pieces.size(); ++p)
            EXPECT_FALSE(word_sign_at_end(pieces[p]) && word_sign_at_start(pieces[p + 1]))
                << fixed << ": a word split as '" << pieces[p] << "' / '" << pieces[p + 1] << "'";
        // a last piece that fills the room is broken once more before its newline
        if (!pieces.empty() && signs(pieces.back()) == m.room && at < screen.size() && screen[at] == indent) ++at;
    }
}

const PortraitLayout::language RUSSIAN = {RU_FIRST_START,
                                          RU_CONFIG,
                                          "55",
                                          " твой ввод : ",
                                          "меск-словари",
                                          "меск-облики-времени",
                                          &time_name_row::russian_person,
                                          "дать-все  "};
const PortraitLayout::language ENGLISH = {EN_FIRST_START,
                                          EN_CONFIG,
                                          "dp",
                                          " your input: ",
                                          "mesk-dicts",
                                          "mesk-time-portraits",
                                          &time_name_row::english_person,
                                          "put-all  "};

}  // namespace

TEST_F(PortraitLayout, EveryPlaneAndSideKeepsItsWidthInRussian) { walk(RUSSIAN, words_used::long_words); }

TEST_F(PortraitLayout, EveryPlaneAndSideKeepsItsWidthInEnglish) { walk(ENGLISH, words_used::long_words); }

TEST_F(PortraitLayout, TheNounsOfTheFirstStartAreCutOnlyWhereNeededInRussian) {
    walk(RUSSIAN, words_used::first_start_nouns);
}

TEST_F(PortraitLayout, TheNounsOfTheFirstStartAreCutOnlyWhereNeededInEnglish) {
    walk(ENGLISH, words_used::first_start_nouns);
}
