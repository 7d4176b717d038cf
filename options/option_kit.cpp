/*
 * Prints the decorative pieces of the options screens: headers, dashed and underscored rules, the
 * options prompt frame, echoes of the current value, success bars and the frame around a file
 * listing. Layout comes from lay (indents and text width), and wording is chosen by language:
 * where yaz is compared, 1 selects the English text and any other value the Russian. Output goes
 * either straight to term_write or through the smooth and fine printers, which take a
 * per-character delay. Widths built by subtracting constants are clamped at zero before an
 * underscore run is made.
 */
#include "options/option_kit.h"

#include "core/notices.h"
#include "core/printer.h"
#include "core/prompts.h"
#include "core/terminal.h"
#include "core/text.h"

namespace mesk {

namespace {

// The older smooth printer at the options prompt indent and option width.
void prompt_line(const MESK_CONFIG* c, std::string_view text, float delay) {
    smooth_print_by_width(0, lay(c).opts_prompt_indent.str(), lay(c).text_width, text, delay);
}

// Draws one rule of 23 "- " pairs plus a final "-" (47 characters) in the given colour, then
// resets the colour.
void tree_rule(const MESK_CONFIG* c, const char* colour) {
    smooth_print_by_width_2(nullptr, 0, lay(c).opts_indent.str(), lay(c).text_width, 0.02f, "%s%s\033[0m\n", colour,
                            repeat("- ", 23) + "-");
}

// The closing rule inside a command, by screen mode.
void command_rule(const MESK_CONFIG* c, std::string_view colour) {
    const std::string indent = lay(c).cmd_indent.str();
    std::string t(colour);
    // Mode 1 uses a fixed two-space indent and 45 underscores. Mode 2 keeps at most 13 indent
    // characters plus 69 underscores. Any other mode keeps at most 14 characters, adds four spaces
    // and 65 underscores. The min keeps the cut within a shorter indent.
    if (scm(c) == 1) {
        t.append("\n  ").append(45, '_').append("\n\n");
    } else if (scm(c) == 2) {
        t.append("\n").append(indent, std::min<size_t>(13, indent.size())).append(" ").append(69, '_').append(" \n\n");
    } else {
        t.append("\n")
            .append(indent, std::min<size_t>(14, indent.size()))
            .append("    ")
            .append(65, '_')
            .append(" \n\n");
    }
    // Reset comes after the rule so its colour does not carry into later output.
    t += RESET;
    term_write(t);
}

}  // namespace

void mesk_opts_header_ofor(MESK_CONFIG* c) {
    // Example: text width 60 and indent size 4 give 62 underscores; a negative result gives an
    // empty run.
    const int n = lay(c).text_width + static_cast<int>(lay(c).opts_indent.size()) - 2;
    term_write(std::string("\n ") + RESET + std::string(n > 0 ? n : 0, '_') + "\n\n\n");
}

void mesk_opts_promp_ofor(MESK_CONFIG* c) {
    prompt_line(c, "\033[0;31m\n  - - - - - - - - - - - \n", 0.0369f);
    prompt_line(c, tr(c, "    и. обратно в меню  |\n", "      b. back to menu  |\n"), 0.0369f);
    pace(20000);
    prompt_line(c, "+ -------------------- +  '  '  '  '  '  '  '  |\n\033[0m", 0.03f);
    // The typed prompt is read only after the whole frame has been printed.
    mesk_prompt_typed(c, "mesk-opts");
}

void mesk_opts_promp_ofor__minimal(MESK_CONFIG* c) {
    smooth_print_by_width(0, lay(c).opts_prompt_indent.str(), lay(c).text_width,
                          "+ ---- " + repeat("' ", 12) + "|\n\033[0;32m > > > : \033[1;35m", 0.03f);
}

// The two flags choose the form: both print number and text, one prints only that part, and
// neither leaves just the blank lines and indent.
void show_current_opt(int with_number, int with_text, int number, std::string_view text) {
    term_write("\n\n" + lay().opts_indent.str());
    const std::string num = std::string(MAGENTA_B) + std::to_string(number) + RESET;
    const std::string txt = std::string(GREEN_B) + std::string(text) + RESET;
    const bool en = yaz() == 1;
    if (with_number && with_text)
        term_write((en ? "  now is: [" : "  сейчас: [") + num + "] '" + txt + "'\n");
    else if (with_text)
        term_write((en ? "  current set: '" : "  установлено: '") + txt + "'\n");
    else if (with_number)
        term_write((en ? "  now chosen: [" : "  выбрано: [") + num + "] \n");
}

void fine_option_v(fmt_lit ru, const fmt_lit* en, const parg& value) {
    term_write(RESET);
    term_write("\n\n");
    pr_args a;
    pr_args_init(&a);
    a.margin = static_cast<short>(by_mode(2, 10, 42));
    // Indents and prefixes are blanked so the wrapped text starts flush at the margin.
    a.width = static_cast<short>(lay().notice_width - by_mode(4, 15, 16));
    a.first_indent = 0;
    a.next_indent = 0;
    a.first_prefix = "";
    a.next_prefix = "";
    a.delay = 0.001f;
    // The English format is used only when yaz is 1 and en is non-null; otherwise the Russian one
    // is printed.
    mesk_fine_printer_v(nullptr, (yaz() == 1 && en) ? *en : ru, a, parg_list{value});
    term_write(RESET);
    term_write("\n");
}

void opt__fine_no_such_opt() { fine_notify("\033[0;31m   > такой установки нет\n", "\033[0;31m   > no such option\n"); }

void shortcut__msg__no_such_option() {
    fine_notify("\033[0;31m     > такой установки у меня нет. \n", "\033[0;31m     > me has no such option.. \n");
}

void opt__fine_optmenu_optsuccess(MESK_CONFIG* c) {
    // Example: width 40 with a subtraction of 16 leaves 24 underscores; any shortfall is clamped
    // to zero.
    const int n = lay(c).text_width - by_mode(14, 16, 2, scm(c));
    const std::string line =
        std::string(GREEN) + "\n .\\\\" + std::string(n > 0 ? n : 0, '_') + MAGENTA + " *" + CYAN + " >>>\n\n" + RESET;
    term_write(line);
    term_write(line);
}

void opt__fine_cmd44menu_optsuccess(MESK_CONFIG* c, std::string_view text) {
    term_write(text);
    // An empty colour adds no code, so the rule keeps whatever colour the text left active.
    command_rule(c, "");
}

void opt__fine_cmd55menu_optsuccess(MESK_CONFIG* c) { command_rule(c, GREEN); }
void opt__fine_cmd77menu_optsuccess(MESK_CONFIG* c) { command_rule(c, GREEN); }

void opt__fine_files_tree__opener(std::string_view folder, MESK_CONFIG* c) {
    tree_rule(c, BLUE);
    smooth_print_by_width_2(nullptr, 0, lay(c).opts_indent.str(), lay(c).text_width, 0.02f,
                            yaz(c) == 1 ? fmt_lit("in folder '\033[1;31m%s\033[0m' these files were found:\n")
                                        : fmt_lit("в ветке '\033[1;31m%s\033[0m' найдены следующие файлы:\n"),
                            folder);
    tree_rule(c, MAGENTA);
}

void opt__fine_files_tree__closer(MESK_CONFIG* c) {
    // Colours come in reverse order of the opener, so the listing sits between matching magenta
    // rules.
    tree_rule(c, MAGENTA);
    tree_rule(c, BLUE);
}

}  // namespace mesk
