// Whole-program walk of every plane and side of a time-portrait (put-all)
// in the three screen modes and both languages, with dictionaries of long
// words and time-names of one to eight groups: no printed line passes the
// width of its mode and no word is split across two lines.
//
// The portrait is written to its file as the renderers laid it out, and shown
// on the screen through the portrait printer. Every line of the file must be
// narrow enough for the printer to show it whole, so that the screen shows
// exactly that line after the printer's indent; only the fixed lines listed
// below are wider, and the printer may wrap those, at a blank only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/notices.h"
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
// group is dropped), each with a name of its own, which names its file.
const char* const TIME_NAMES[8] = {"1990",
                                   "05.1990",
                                   "15.05.1990",
                                   "10/15.05.1990",
                                   "20:10/15.05.1990",
                                   "30:20:10/15.05.1990",
                                   "500.30:20:10/15.05.1990",
                                   "9.500.30:20:10/15.05.1990"};
const char* const RUSSIAN_PERSONS[8] = {"Анна", "Борис", "Вера", "Глеб", "Дарья", "Егор", "Жанна", "Зоя"};
const char* const ENGLISH_PERSONS[8] = {"Ann", "Bob", "Cora", "Dan", "Eve", "Fred", "Gina", "Hugo"};

// The printer of screen mode m indents every line by `indent` blanks and
// gives it `room` signs after them: a line of the portrait shows whole when
// it has fewer signs than the room.
struct screen_mode {
    int mode;
    size_t indent;
    int room;
};
const screen_mode MODES[3] = {{1, 1, 49}, {2, 1, 91}, {3, 27, 94}};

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

// A long word of the dictionaries is shown whole or cut with "…", never
// broken across a line or cut without the mark.
void expect_words_whole(const std::string& text) {
    for (const auto* words : {&RUSSIAN_WORDS, &ENGLISH_WORDS}) {
        for (const std::string& w : *words) {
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
        const char* const* persons;
        const char* sides;
    };

protected:
    // Every dictionary of the first start holds the long words of its alphabet.
    void fill_dictionaries(const language& l) {
        for (const auto& e : fs::directory_iterator(path(l.dictionaries))) {
            const std::string text = read_file(e.path());
            const bool russian = text.find("(я.") != std::string::npos;
            write_file(e.path(), long_words_dictionary(text, russian ? RUSSIAN_WORDS : ENGLISH_WORDS,
                                                       russian ? "я" : "i", russian ? "в" : "s"));
        }
    }
    void walk(const language& l);
    // Compares the portrait file of one time-name with what the screen shows
    // from line `at` on.
    void check_portrait(const screen_mode& m, const std::vector<std::string_view>& screen, size_t at,
                        const std::string& file);
};

void PortraitLayout::walk(const language& l) {
    start(l.first_start);
    fill_dictionaries(l);
    set_option(l.config, "portrait_planes", " /:0 /:6 /:4 /:5 /:1 /:2 /:3 ");
    set_option(l.config, "portrait_sides", l.sides);
    set_option(l.config, "writing_style", "3");
    std::string script = std::string(l.command) + "+\n";
    for (int k = 0; k < 8; ++k) script += std::string(TIME_NAMES[k]) + " " + l.persons[k] + "\n";
    script += "b\n0\n";
    for (const screen_mode& m : MODES) {
        SCOPED_TRACE("screen mode " + std::to_string(m.mode));
        set_option(l.config, "screen_mode", std::to_string(m.mode));
        for (const auto& e : fs::directory_iterator(path(l.portraits)))
            if (e.path().extension() == ".txt") fs::remove(e.path());
        const run_result r = again(script);
        const std::vector<std::string_view> screen = mesk::line_views(r.output);
        std::vector<size_t> prompts;
        for (size_t i = 0; i < screen.size(); ++i)
            if (screen[i].ends_with(l.prompt)) prompts.push_back(i);
        ASSERT_EQ(prompts.size(), 9u) << r.output;
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(TIME_NAMES[k]);
            std::string file;
            for (const auto& e : fs::directory_iterator(path(l.portraits)))
                if (e.path().filename().string().ends_with(std::string("-") + l.persons[k] + ".txt"))
                    file = read_file(e.path());
            ASSERT_FALSE(file.empty()) << l.persons[k];
            expect_words_whole(file);
            check_portrait(m, screen, prompts[static_cast<size_t>(k)] + 1, file);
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
        if (!fixed) {
            // shown whole, after the printer's indent
            EXPECT_LT(signs(line), m.room) << "'" << line << "'";
            ASSERT_EQ(screen[at], indent + std::string(line)) << "the printer broke '" << line << "'";
            ++at;
            continue;
        }
        // a fixed line may be wrapped: its pieces, each after the indent,
        // make it up again, and each break stands at a blank
        std::string joined;
        std::vector<std::string_view> pieces;
        while (joined.size() < line.size() && at < screen.size()) {
            std::string_view piece = screen[at++];
            ASSERT_TRUE(piece.starts_with(indent)) << fixed << ": '" << piece << "'";
            piece.remove_prefix(indent.size());
            EXPECT_LE(signs(piece), m.room) << fixed;
            pieces.push_back(piece);
            joined += piece;
        }
        ASSERT_EQ(joined, line) << fixed;
        for (size_t p = 0; p + 1 < pieces.size(); ++p)
            EXPECT_FALSE(word_sign_at_end(pieces[p]) && word_sign_at_start(pieces[p + 1]))
                << fixed << ": a word split as '" << pieces[p] << "' / '" << pieces[p + 1] << "'";
        // a last piece that fills the room is broken once more before its newline
        if (!pieces.empty() && signs(pieces.back()) == m.room && at < screen.size() && screen[at] == indent) ++at;
    }
}

const PortraitLayout::language RUSSIAN = {RU_FIRST_START,  RU_CONFIG,      "55",
                                          " твой ввод : ", "меск-словари", "меск-облики-времени",
                                          RUSSIAN_PERSONS, "дать-все  "};
const PortraitLayout::language ENGLISH = {EN_FIRST_START,  EN_CONFIG,    "dp",
                                          " your input: ", "mesk-dicts", "mesk-time-portraits",
                                          ENGLISH_PERSONS, "put-all  "};

}  // namespace

TEST_F(PortraitLayout, EveryPlaneAndSideKeepsItsWidthInRussian) { walk(RUSSIAN); }

TEST_F(PortraitLayout, EveryPlaneAndSideKeepsItsWidthInEnglish) { walk(ENGLISH); }
