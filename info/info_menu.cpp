#include "info/info_menu.h"

#include <string>
#include <string_view>

#include "core/config.h"
#include "core/info_viewer.h"
#include "core/notices.h"
#include "core/prompts.h"
#include "core/terminal.h"
#include "core/text.h"
#include "info/core_words.h"
#include "info/info_documents.h"
#include "info/info_texts.h"
#include "portraits/kronal_names.h"

namespace mesk {

namespace {

constexpr int COMMON_INFO_SECTION = 7;
constexpr int CORE_WORDS_SECTION = 8;

// The choices of section 8: a table ("11" to "15") or pieces of text on
// speech names (a line beginning with "6" or "9").
bool route_core_words(const std::string& line, bool to_file) {
    return display_info__section_4_2__router(line, to_file) || display_info__section_4_3__router(line, to_file);
}

void print_info_7_menu_picture(const INFO_SECTION& section) {
    const int lang = yaz();
    smooth_print_by_width_2(nullptr, 0, lay().info_indent.str(), lay().text_width, 0.02f,
                            "\n\033[0;36m— — — — — — — — — — — — — — — — — —\n\n"
                            "\033[0;32m1\033[0;33m - \033[0;34m%s\n"
                            "\033[0;32m2\033[0;33m - \033[0;34m%s\n"
                            "\033[0;32m3\033[0;33m - \033[0;34m%s\n"
                            "\033[0;32m4\033[0;33m - \033[0;34m%s\n"
                            "\n\033[0;35m   ' . ' \033[0;36m. ' . \033[0;35m' . '\n"
                            "\n\033[0;33mи\033[0;34m назад \033[0m\n\n",
                            section.entries[1].title[lang], section.entries[2].title[lang],
                            section.entries[3].title[lang], section.entries[4].title[lang]);
}

// Shows the entry whose code, after its section digit, is the line, and
// with to_file also writes it as a document; false when no entry has that
// code.
bool show_chosen_entry(const INFO_SECTION& section, const std::string& line, bool to_file) {
    const int lang = yaz();
    for (int i = 1; i <= section.count && i < INFO_ENTRY_SLOTS; ++i) {
        const INFO_ENTRY& e = section.entries[i];
        if (e.code.empty() || !e.text || line != e.code.str().substr(1)) continue;
        std::string framed;
        mesk_info__fine_print_mesk_text_to(to_file ? &framed : nullptr, e.code, e.title[lang], date_note[2 + lang],
                                           e.dates[3 * lang], e.dates[3 * lang + 1], e.dates[3 * lang + 2],
                                           e.text->text[lang]);
        if (to_file) write_info_document(section, e.code, e.title[lang], date_note[2 + lang], e.dates, framed);
        return true;
    }
    return false;
}

constexpr std::string_view UNAVAILABLE =
    "\033[0;31m\n\n\n  < plane 4 :: time-mark note view :: temporarily unavailable >  \n\n\n\033[0m";

// Reads one choice at the "mesk-info" prompt: at most 9 bytes, a "+" cuts
// the line there and asks for the text to be written as a document too.
std::string read_info_choice(bool& to_file) {
    mesk_prompt_typed(&mesk_c0, "mesk-info");
    // an empty line is no choice, not the previous one again
    std::string line;
    simple_input_handler(10, line);
    to_file = false;
    if (size_t plus = line.find('+'); plus != std::string::npos) {
        line.resize(plus);
        to_file = true;
    }
    return line;
}

// The loop every information menu runs: draw, read a choice, leave on a
// back word, else route it (a wrong-input notice when nothing takes it);
// it ends after a back word (which prints `leaving`) or the line "0".
template <class Draw, class Route>
void info_menu_loop(Draw draw, Route route, std::string_view leaving = "\n\n\033[0m") {
    // the menu's own line: the main menu's line must not become "0" here,
    // which would end the program when this menu is left
    std::string line;
    do {
        draw();
        bool to_file = false;
        line = read_info_choice(to_file);
        if (go_back(line)) {
            term_write(leaving);
            pace(50000);
            return;
        }
        if (!route(line, to_file)) {
            term_write("\n\n");
            fine_wrong_input_msg();
        }
    } while (line != "0");
}

void open_section(int section);
void display_info__all_info__handler();

// The further sections, offered at this menu's prompt beside its four
// drawn entries: "s1" to "s8" (or "с1" to "с8") the menu of that section,
// "s0" or "sa" (or "с0", "са") the overview of all sections.
bool show_further_section(const std::string& line) {
    std::string_view rest;
    if (line.starts_with("s"))
        rest = std::string_view(line).substr(1);
    else if (line.starts_with("с"))
        rest = std::string_view(line).substr(std::string_view("с").size());
    else
        return false;
    if (rest == "0" || rest == "a" || rest == "а") {
        display_info__all_info__handler();
        return true;
    }
    if (rest.size() != 1 || rest[0] < '1' || rest[0] > '0' + INFO_SECTIONS) return false;
    open_section(rest[0] - '0');
    return true;
}

// The overview's framed header, as wide in both languages.
void display_info__all_info__menu() {
    static constexpr std::string_view title[2] = {"    все разделы сведений    ", "  all information sections  "};
    std::string out = "\n\033[0;36m .————————————————————————————.\n |\033[0;33m";
    out.append(title[yaz()]).append("\033[0;36m|\n '————————————————————————————'\n\n");
    term_write(out);
}

// Every section by its digit with its title, and under it its entries by
// their whole codes; then the hint to go back.
void display_info__all_info__enlist_chapter_texts() {
    const int lang = yaz();
    std::string out;
    for (int k = 1; k <= INFO_SECTIONS; ++k) {
        const INFO_SECTION& section = mesk_nf()[k - 1];
        std::string_view title = section.title[lang];
        while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
        out.append(" \033[0;32m").append(std::to_string(k)).append("\033[0;33m. \033[0;36m");
        out.append(title.empty() ? std::string_view("—") : title).append("\n");
        for (int i = 1; i <= section.count && i < INFO_ENTRY_SLOTS; ++i) {
            const INFO_ENTRY& e = section.entries[i];
            if (e.code.empty()) continue;
            out.append("    \033[0;32m").append(e.code.str()).append("\033[0;33m. ");
            out.append(e.colour.str()).append(e.title[lang]).append("\n");
        }
    }
    out.append(lang == 1 ? "\n\033[0;33mb\033[0;34m  -  back to menu \033[0m\n\n"
                         : "\n\033[0;33mи\033[0;34m  -  вернуться \033[0m\n\n");
    term_write(out);
}

// A section digit opens that section; a section digit and an entry's
// digits show that entry (with to_file also as a document).
bool display_info__all_info__router(const std::string& line, bool to_file) {
    if (line.empty() || line[0] < '1' || line[0] > '0' + INFO_SECTIONS) return false;
    const int k = line[0] - '0';
    if (line.size() == 1) {
        open_section(k);
        return true;
    }
    if (k == CORE_WORDS_SECTION) return route_core_words(line.substr(1), to_file);
    return show_chosen_entry(mesk_nf()[k - 1], line.substr(1), to_file);
}

void display_info__all_info__handler() {
    info_menu_loop(
        [] {
            display_info__all_info__menu();
            display_info__all_info__enlist_chapter_texts();
        },
        display_info__all_info__router);
}

// What the history of symbol orders holds, in the interface language.
void show_symbol_orders_historial_list__note() {
    static constexpr std::string_view note[2] = {
        "\033[0;36mИстория порядков символов.\033[0;34m Здесь по порядку записаны порядки знаков, по которым "
        "символизация переводит буквы имён и слов в ключевые цифры: каждый со своим кодом, названием и датами "
        "добавления и последней правки. Выбери запись по цифре после цифры раздела.\033[0m",
        "\033[0;36mHistory of symbol orders.\033[0;34m Here stand, in turn, the orders of signs by which the "
        "symbolisation turns the letters of names and words into key digits: each with its code, its title and "
        "the dates it was first added and last edited. Choose an entry by the digit after the section "
        "digit.\033[0m"};
    smooth_print_by_width_2(nullptr, 0, lay().info_indent.str(), lay().text_width, 0.02f, "\n%s\n",
                            std::string(note[yaz()]).c_str());
}

void open_section(int section) {
    if (section == 4)
        display_info_4_submenu();
    else if (section == 5)
        display__kronal_names_tree();
    else if (section == CORE_WORDS_SECTION)
        display_info_8_submenu();
    else
        display_info_sect_menu(section);
}

}  // namespace

void display_info_4_submenu() {
    show_symbol_orders_historial_list__note();
    display_info_sect_menu(4);
}

void display__kronal_names_tree() {
    KRONAL_NAMES names;
    if (!parse_kronal_names("from-constant", &names, &mesk_c0)) return;
    term_write(do_map(names, nullptr, 0));
}

void display_info__enlist_text_entries(size_t pos, int count, const INFO_ENTRY* entries, const char* colour1,
                                       const char* colour2, int blank_lines) {
    std::string out = "\n\033[0;36m— — — — — — — — — — — — — — — — — —\n\n";
    for (int i = 1; i <= count && i < INFO_ENTRY_SLOTS; ++i) {
        const INFO_ENTRY& e = entries[i];
        if (e.code.empty()) continue;
        const std::string code = e.code.str();
        out.append(" ").append(colour1);
        if (pos < code.size()) out.append(code, pos);
        out.append(colour2).append(". ").append(e.colour.str()).append(e.title[yaz()]).append("\n");
        out.append(static_cast<size_t>(blank_lines > 0 ? blank_lines : 0), '\n');
    }
    out += "\n\033[0;33mи\033[0;34m  для возврата \033[0m\n\n";
    term_write(out);
}

void display_info_sect_menu(int number) {
    if (number < 1 || number > INFO_SECTIONS || mesk_nf()[number - 1].count == 0) {
        term_write(UNAVAILABLE);
        return;
    }
    const INFO_SECTION& section = mesk_nf()[number - 1];
    info_menu_loop(
        [&] {
            display_info__enlist_text_entries(1, section.count, section.entries.data(), "\033[0;32m", "\033[0;33m", 0);
        },
        [&](const std::string& line, bool to_file) { return show_chosen_entry(section, line, to_file); });
}

void display_info_8_submenu() {
    const INFO_SECTION& section = mesk_nf()[CORE_WORDS_SECTION - 1];
    info_menu_loop(
        [&] {
            display_info__enlist_text_entries(1, section.count, section.entries.data(), "\033[0;32m", "\033[0;33m", 0);
        },
        route_core_words, "\033[0m\n\n");
}

void display_info_7_submenu() {
    const INFO_SECTION& section = mesk_nf()[COMMON_INFO_SECTION - 1];
    info_menu_loop([&] { print_info_7_menu_picture(section); },
                   [&](const std::string& line, bool to_file) {
                       return show_chosen_entry(section, line, to_file) || show_further_section(line);
                   });
}

}  // namespace mesk
