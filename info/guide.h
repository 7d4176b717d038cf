// The guide: the built-in manual of seven bilingual chapters, read from the
// data files data/guide/chapter-N.txt, and its search from the main menu.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mesk {

// One entry of a section: a name (a command, keyword or example) and what it
// does, in Russian (0) and English (1).
struct USEBOOK_ITEM {
    std::array<std::string, 2> name, text;
};

struct USEBOOK_SECTION {
    std::array<std::string, 2> title;
    std::array<std::string, 2> keywords;  // stored, never printed or searched
    std::vector<std::string> aliases;     // a section is marked when one occurs in the query
    std::array<std::string, 2> note;
    std::array<std::vector<USEBOOK_ITEM>, 2> items;
    std::array<std::vector<std::string>, 2> lines;
};

struct USEBOOK_CHAPTER {
    std::array<std::string, 2> name;
    std::string date;
    std::array<std::vector<std::string>, 2> outline;
    std::vector<USEBOOK_SECTION> sections;
};

constexpr int USEBOOK_CHAPTERS = 7;
constexpr int USEBOOK_SECTIONS_MAX = 20;

struct USEBOOK {
    std::vector<USEBOOK_CHAPTER> chapters;
};

// The guide of the program, read once from its data files.
const USEBOOK& mesk_usebook();

// Reads one chapter file (the format is described in data/guide/README.md).
USEBOOK_CHAPTER guide__parse_chapter(std::string_view written);

// The main menu hands over a line that begins with a guide key: the key alone
// shows the whole guide, followed by words only the sections they name.
void guide__find_in_usebook(std::string_view line);

// The sections of each chapter that the query marks (index lists by chapter).
std::vector<std::vector<int>> guide__marked_sections(const USEBOOK& guide, std::string_view query);

void guide__print_full_chapter(const USEBOOK& guide, int chapter);
void guide__print_chapter_separator(const USEBOOK& guide, int kind);
void guide__print_chapter_outlines(const USEBOOK& guide, int chapter);
void guide__print_one_section(const USEBOOK& guide, int chapter, int section);
void guide__print_chapter_name_and_date(const USEBOOK& guide, int chapter);

}  // namespace mesk
