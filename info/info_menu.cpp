#include "info/info_menu.h"

#include <string>

#include "core/config.h"
#include "core/info_viewer.h"
#include "core/prompts.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "info/info_texts.h"

namespace mesk {

namespace {

constexpr int COMMON_INFO_SECTION = 7;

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

// Shows the entry whose code, after its section digit, is the line; false
// when no entry has that code.
bool show_chosen_entry(const INFO_SECTION& section, const std::string& line, std::string* out) {
    const int lang = yaz();
    for (int i = 1; i <= section.count && i < INFO_ENTRY_SLOTS; ++i) {
        const INFO_ENTRY& e = section.entries[i];
        if (e.code.empty() || !e.text || line != e.code.str().substr(1)) continue;
        mesk_info__fine_print_mesk_text_to(out, e.code, e.title[lang], date_note[2 + lang],
                                           e.dates[3 * lang], e.dates[3 * lang + 1], e.dates[3 * lang + 2],
                                           e.text->text[lang]);
        return true;
    }
    return false;
}

}  // namespace

void display_info_7_submenu() {
    const INFO_SECTION& section = mesk_nf()[COMMON_INFO_SECTION - 1];
    // the menu's own line: the main menu's line must not become "0" here,
    // which would end the program when this menu is left
    std::string line;
    do {
        print_info_7_menu_picture(section);
        mesk_prompt_typed(&mesk_c0, "mesk-info");
        // an empty line is no choice, not the previous one again
        line.clear();
        simple_input_handler(10, line);

        std::string* out = nullptr;
        if (size_t plus = line.find('+'); plus != std::string::npos) {
            line.resize(plus);
            out = &global_buf;
        }
        if (go_back(line)) {
            term_write("\n\n\033[0m");
            pace(50000);
            return;
        }
        if (!show_chosen_entry(section, line, out)) {
            term_write("\n\n");
            fine_wrong_input_msg();
        }
    } while (line != "0");
}

}  // namespace mesk
