/*
 * Runs the date lists command: a prompt loop that reads one line at a time and dispatches it by
 * keyword. The lines can ask for views of the lists, filling a list, deleting entries, adding a
 * list, or portraits of a selection or of every list. date_lists_command repeats
 * decyph_lists_command_input_processing until it returns leave. A SEEN_LISTS value lives through
 * the loop and records what the screen has shown, so deletions act on list numbers as last shown;
 * it starts over when the lists file path changes. Each subcommand reads the lists file again
 * instead of keeping the prompt's reading. Portrait runs hold a run_output_file, which switches
 * the output file name for the run and switches it back when the run ends.
 */
#include "portraits/lists_command.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <memory>

#include "core/dates.h"
#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/option_kit.h"
#include "options/option_names.h"
#include "options/portrait_setters.h"
#include "options/router.h"
#include "options/screens.h"
#include "options/setters.h"
#include "options/shortcuts.h"
#include "portraits/portrait_command.h"
#include "portraits/portrait_output.h"

namespace mesk {

namespace {

std::string indent(const MESK_CONFIG* c) { return lay(c).cmd_indent.str(); }

// Blanks, tabs and carriage returns are stripped at both ends. A line of only those becomes empty
// because find_first_not_of returns npos.
void trim(std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A keyword of the lists prompts in its spellings (Latin, Cyrillic, each
// typed on the other layout): the prompt and the filling loop read the same.
struct keyword {
    std::initializer_list<std::string_view> spellings;
    // The whole line is the keyword.
    bool is(std::string_view line) const { return in_x_match(line, spellings) != 0; }
    // The byte length of the spelling the line begins with, 0 for none.
    size_t starts(std::string_view line) const { return static_cast<size_t>(in_x_match_len2(line, spellings)); }
};

const keyword HELP{{"h", "р", "п", "g"}};
const keyword SETTINGS{{"so", "ыщ", "св", "cd"}};
const keyword HEADERS{{"lh", "др", "зс", "pc"}};
const keyword ALL_LISTS{{"alc", "фдс", "свс", "cdc"}};
const keyword SOME_LISTS{{"lc", "дс", "сс", "cc"}};  // with a selection after it
const keyword FILL_LIST{{"ad", "фв", "дб", "l,"}};   // with the list's number
const keyword TO_LIST{{"tl", "ед", "вс", "dc"}};     // in the filling loop, with the list's number
// The trailing blank belongs to each spelling, so "del3" is not a delete. delete_from_list_subcmd
// reads its selection after the first blank.
const keyword DELETE{{"del ", "вуд ", "отм ", "jnv "}};
const keyword NEW_LIST{{"nl:", "тд:", "нс:", "yc:"}};
const keyword LEAVE_ALL{{"bb", "ии", "BB", "ИИ"}};  // from the filling loop out of the command

// Right-aligns a number to three columns (7 gives "  7"). Longer numbers pass unchanged.
std::string padded3(int n) {
    std::string s = std::to_string(n);
    return s.size() < 3 ? std::string(3 - s.size(), ' ') + s : s;
}

// One bounded line of a lists prompt, empty lines passed over; false when
// it was too long (it is then dropped with a notice).
bool read_lists_line(std::string& line) {
    // The size is taken before trimming, so surrounding blanks count toward the limit. Blank lines
    // are read again until one has text, so a true return always leaves the line non-empty.
    // Reading up to the limit plus four lets an over-long line be noticed rather than taken cut.
    size_t typed = 0;
    do {
        line = read_line(LISTS_LINE_LIMIT + 4);
        typed = line.size();
        trim(line);
    } while (line.empty());
    term_write(RESET);
    // The check is >=, so a line of exactly LISTS_LINE_LIMIT bytes is already refused.
    if (typed >= LISTS_LINE_LIMIT) {
        line.clear();
        fine_notify("\033[0;31m> строка ввода слишком длинная, она не читается",
                    "\033[0;31m> the input line is too long, it is not read");
        return false;
    }
    return true;
}

// ---- the inline option shortcuts ---------------------------------------------------------
// The one place where the lists prompts offer a line to the inline option
// shortcuts: the global ones first, then those of this command.
bool lists_line_taken_by_shortcut(std::string_view line, MESK_CONFIG* c) {
    // The global shortcuts are tried first, so they take precedence over this command's own. Only
    // a command-77 shortcut prints the command's success notice here.
    if (opts__shortcuts_check__allover(line, c)) return true;
    if (opts__shortcuts_check__cmd_77(line, c)) {
        opt__fine_cmd77menu_optsuccess(c);
        return true;
    }
    return false;
}

// ---- portraits ---------------------------------------------------------------------------
const char* ROW_RULE = "\033[0;31m:::: :::: ::::   :::: :::: ::::   :::: :::: ::::\n\033[0m";

// While a run of portraits writes one common file, that file is named for
// the run (a prefix and the time of now) and stands in for the single
// portraits file; both come back when the run ends, however it ends.
class run_output_file {
public:
    // The name switches only when writing to a file in writing style 1. It is a language-dependent
    // prefix followed by "__day-month-year--hour-min-sec" of now. The previous single-portrait
    // file name is saved so it can be put back.
    run_output_file(MESK_CONFIG* c, const char* ru, const char* en) : c_(c) {
        if (!c->write_to_file || c->writing_style != 1) return;
        int sec, min, hour, day, month, year;
        create_current_timestamp(&sec, &min, &hour, &day, &month, &year);
        char stamp[64];
        std::snprintf(stamp, sizeof stamp, "__%02d-%02d-%d--%02d-%02d-%02d", day, month, year, hour, min, sec);
        const std::string name = std::string(tr(c, ru, en)) + stamp;
        saved_ = c->filename_decyph_1by1.str();
        c->cmd77_file = name;
        c->filename_decyph_1by1 = name;
        active_ = true;
    }
    // Restores the file name only when the constructor switched it, then resets cmd77_file to "-".
    // The object lives for the whole run, so this also happens on early returns such as a Ctrl+C
    // stop.
    ~run_output_file() {
        if (!active_) return;
        c_->filename_decyph_1by1 = saved_;
        c_->cmd77_file = "-";
    }
    // Copying is deleted so that only one object can restore the names.
    run_output_file(const run_output_file&) = delete;
    run_output_file& operator=(const run_output_file&) = delete;

private:
    MESK_CONFIG* c_;
    std::string saved_;
    bool active_ = false;
};

// The heading of an entry's portrait, by the overall view: none in views 1
// and 3, directly before the portrait in view 2, after an empty line else.
void entry_heading(const std::string& text, const MESK_CONFIG* c) {
    if (c->view_flag == 1 || c->view_flag == 3) return;
    // In view 2 the heading is written right before the portrait and gets its own newline; in the
    // other shown views two empty lines come before it.
    std::string out = c->view_flag == 2 ? "" : "\n\n";
    out += lay(c).output_indent.str() + text + RESET;
    if (c->view_flag == 2) out += "\n";
    term_write(out);
}

// Whether a run of portraits is to stop: Ctrl+C during or between portraits.
bool run_stopped() { return portrait_print_stopped() || output_interrupted(); }

// Only the English wording depends on whole_run; the Russian text is the same for both.
void drawing_canceled(const MESK_CONFIG* c, bool whole_run) {
    term_write(whole_run ? tr(c, "\033[0;36m> облекание времени отменено\n\033[0m",
                              "\033[0;36m> portrait drawing was canceled\n\033[0m")
                         : tr(c, "\033[0;36m> облекание времени отменено\n\033[0m",
                              "\033[0;36m> portrait drawing canceled\n\033[0m"));
}

// ---- the selection's notices -------------------------------------------------------------------
void too_many_queries() {
    // Also reported when the rows of a selection were cut at a file's number of lists.
    fine_notify("\033[0;36m> слишком много подач; не более 50-ти за раз.",
                "\033[0;36m> too much queries; no more than 50 at once.");
}

void list_out_of_bounds(const std::string& list) {
    fine_notify(
        "\033[0;31m> запрос отменён; список \033[0;33m%s\033[0;31m превышает предельное количество списков в "
        "файле, равное \033[0;32m90",
        "\033[0;31m> query was canceled, list \033[0;33m%s\033[0;31m is out of bounds; maximum amount of lists "
        "in one file is \033[0;32m90",
        list);
}

void list_dropped(const std::string& list) {
    fine_notify("\033[0;31m> список %s отменён\nпредельное количество списков в файле: \033[0;32m90",
                "\033[0;31m> list %s is canceled\nmaximum amount of lists in one file: \033[0;32m90", list);
}

// ---- the command line and help pages ---------------------------------------------------------
void lines_at(const std::string& at, const char* const* lines, size_t n, const char* colour) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += at + colour + lines[i] + RESET + "\n";
    term_write(out);
}

void help_page(const MESK_CONFIG* c, const char* ru, const char* en) {
    term_write("\n");
    smooth_print_by_width_2(nullptr, 0, indent(c), lay(c).notice_width, 0.02f, "%s", std::string_view(tr(c, ru, en)));
    term_write(std::string(RESET) + "\n");
}

// working_file changes only the Russian wording. A second notice then gives the file's current
// count of lists.
void no_such_list(const std::string& asked, int count, bool working_file) {
    const std::string have = std::to_string(count);
    if (working_file)
        fine_notify(
            "\033[0;31m> нет списка \033[0m%s\033[0;31m в рабочем файле!\nпредел количества списков в файле равен 90",
            "\033[0;31m> no list \033[0m%s\033[0;31m in active file!\nmax amount of lists per file is 90", asked);
    else
        fine_notify(
            "\033[0;31m> нет списка \033[0m%s\033[0;31m в выбранном файле!\nпредел количества списков в файле равен 90",
            "\033[0;31m> no list \033[0m%s\033[0;31m in active file!\nmax amount of lists per file is 90", asked);
    fine_notify(
        "\033[0;31m> текущее кол-во списков \033[0;32m%s\033[0;31m\n\033[0;35mпросьба \033[0;31mвыбрать число "
        "существующего списка",
        "\033[0;31m> in active file lists amount is \033[0;32m%s\033[0;31m\n\033[0;35mplease, \033[0;31mchoose any "
        "proper list",
        have);
}

// ---- the settings ------------------------------------------------------------------------------
void show_settings(MESK_CONFIG* c) {
    // The rule is 43 columns wide in screen mode 1 and 82 otherwise.
    const std::string rule = indent(c) + "\033[0;32m" + std::string(scm(c) == 1 ? 43 : 82, '-') + "\033[0m\n";
    term_write("\n" + rule);
    term_write(indent(c) + "\033[0;33m'" + std::string(option_key(option_name::cartotheque, yaz(c) == 1)) +
               "'\033[0;34m" + tr(c, " картотека        : ", " cartotheque     : ") + "\033[0;35m" +
               c->filename_list.str() + "\033[0m\n");
    display_opt__show_setup_vals_cmd_55_77(c);
    term_write(rule + "\n");
}

// The option screens the prompt opens: true when the line named one. A
// change of the portrait dictionaries loads them anew.
bool option_subcommand(std::string_view line, MESK_CONFIG* c) {
    // Offers the line to the six portrait option screens. Only a change of the portrait
    // dictionaries loads them again, so later portraits use the new set.
    const OPTION_ROW* opened = open_option_among(
        line,
        {opt__portrait_overall_view, opt__portrait_planes, opt__portrait_plane_sides,
         opt__portrait_words_extraction__method, opt__portrait_words_extraction__number, opt__portrait_dicts},
        c);
    if (!opened) return false;
    if (opened->option == option_name::portrait_dicts) upload_portrait_dicts(c);
    opt__fine_cmd77menu_optsuccess(c);
    return true;
}

// The list number of a line: its digits, none or 0 meaning 1.
int list_number_of(std::string_view text) {
    // Both "ad" with no digits and "ad 0" mean list 1. selection_number already caps a value at
    // 10^9, which is above any count, so the caller's count check refuses it.
    const long long n = selection_number(text);
    return n <= 0 ? 1 : static_cast<int>(std::min<long long>(n, INT_MAX));
}

// A null list prints an empty name in the notice.
void list_changed(int n, const DATE_LIST* l, const MESK_CONFIG* c) {
    smooth_print_by_width_2(
        nullptr, 0, indent(c), lay(c).notice_width, 0.02f, "\033[0;35m> %s (%d) - '\033[0;32m%s\033[0;35m' \n\n",
        std::string_view(tr(c, "выбран список", "list changed to")), n, l ? l->name : std::string());
    term_write(indent(c) + "\033[0;34m" + std::string(scm(c) == 1 ? 40 : 60, '-') + "\033[0m\n");
}

// The views both prompts offer: the list headers, every list, or the lists of
// a selection. True when the line asked for one.
bool lists_view(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c) {
    // Headers and all lists need the whole line to be the keyword. The keyword for some lists only
    // has to start the line, since show_lists_subcmd takes the selection from the line's first
    // digit 1 to 9.
    if (HEADERS.is(line))
        sh_list_headers_subcmd(line, c);
    else if (ALL_LISTS.is(line) || SOME_LISTS.starts(line))
        show_lists_subcmd(line, seen, c);
    else
        return false;
    return true;
}

}  // namespace

// ---- the command ---------------------------------------------------------------------------------

void date_lists_command(MESK_CONFIG* c) {
    // seen lives for the whole command, so the list numbers a deletion uses carry over from one
    // prompt to the next. The portrait dictionaries are loaded once when the command starts.
    SEEN_LISTS seen;
    upload_portrait_dicts(c);
    while (decyph_lists_command_input_processing(seen, c) == lists_result::stay) {
    }
}

lists_result decyph_lists_command_input_processing(SEEN_LISTS& seen, MESK_CONFIG* c) {
    {
        // read for its notices (and to make a missing file); the lists shown
        // are read again as they are drawn, the prompt may wait long
        CARTOTHEQUE lists;
        LISTS_MARKERS markers;
        // This reading is only for its notices and to create a missing file. seen is replaced only
        // when the file path differs from the one it knows, so choosing another cartotheque file
        // forgets what was shown.
        load_all_lists_from_file(lists, markers, c);
        const std::string path = lists_file_path(c);
        if (!seen.of_file(path)) seen = SEEN_LISTS(std::move(lists), path);
    }
    show_lists_command_line(c);
    std::string line;
    // A line that is too long has already been reported, and the prompt is drawn again.
    if (!read_lists_line(line)) return lists_result::stay;
    term_write("\n");
    // Going back is checked before the shortcuts, so a back keyword always leaves the command.
    if (go_back(line)) return lists_result::leave;
    if (lists_line_taken_by_shortcut(line, c)) return lists_result::stay;
    if (HELP.is(line)) {
        show_lists_help_msg(c);
    } else if (SETTINGS.is(line)) {
        show_settings(c);
    } else if (option_subcommand(line, c)) {
    } else if (lists_view(line, seen, c)) {
    } else if (open_option_among(line, {opt__filename__dates_cartotheque}, c)) {
    } else if (line == "++") {
        decyph_all_lists_subcmd(seen, c);
    } else if (FILL_LIST.starts(line)) {
        // The filling loop's result is passed up, because its "bb" leaves the whole command and
        // not just the loop.
        return add_date_to_list_subcmd(line, seen, c);
    } else if (DELETE.starts(line)) {
        delete_from_list_subcmd(line, seen, c);
    } else if (NEW_LIST.starts(line)) {
        add_new_list_to_file_subcmd(line, seen, c);
    } else if (is_n1(line[0])) {
        LEXEMS selection;
        if (parse_all_lexems(selection, line)) decyph_selection(selection, seen, c);
    } else {
        fine_notify("\033[0;31m> ясно; \033[1;35mэто \033[0;31mерунда", "\033[0;31m> wrong input, \033[1;35mpetal");
    }
    return lists_result::stay;
}

// Notices come in a fixed order: each dropped list in its typed order, then any refusal. A cut of
// the rows reuses the too-many-queries notice. The return is true whenever nothing was refused,
// even if no row is left; the rows are empty after a refusal.
bool parse_all_lexems(LEXEMS& selection, std::string_view queries) {
    LIST_SELECTION sel = parse_list_selection(queries);
    for (const std::string& list : sel.dropped_lists) list_dropped(list);
    switch (sel.refusal) {
        case selection_refusal::too_many_queries:
            too_many_queries();
            break;
        case selection_refusal::list_out_of_bounds:
            list_out_of_bounds(sel.refused_list);
            break;
        case selection_refusal::none:
            if (sel.rows_cut) too_many_queries();
            break;
    }
    selection = std::move(sel.rows);
    return sel.refusal == selection_refusal::none;
}

// Returns 0 when the entry does not parse as a date record. Callers treat that as a cancelled
// drawing.
int decyph_one_date_from_list(MESK_CONFIG* c, std::string_view entry) {
    auto rec = std::make_unique<CLNDR_NAME>();
    if (!parse_one_date_from_list(entry, rec.get(), c)) return 0;
    decyphrate_one_chronomark(c, *rec);
    return 1;
}

// The lists are read once, quietly, for the whole run. Each row's list is recorded in seen even
// when it has no entries to draw.
void decyph_selection(const LEXEMS& selection, SEEN_LISTS& seen, MESK_CONFIG* c) {
    run_output_file file(c, "ВЫБОРКА_ОТ", "SELECTION");
    const bool open_views = c->view_flag == 1 || c->view_flag == 2;
    const CARTOTHEQUE lists = lists_read_quietly(c);
    for (const LEXEM_ROW& row : selection) {
        term_write(std::string("\n") + ROW_RULE + (open_views ? "\n" : ""));
        const DATE_LIST* list = lists.list(row.list);
        seen.know(row.list, lists);
        for (int k : row.entries) {
            const std::string entry = lists.entry(row.list, k);
            // An entry that reads empty, such as a slot past the list's end, is skipped silently.
            // The stop check comes after that skip, so only a real portrait can be interrupted.
            if (entry.empty()) continue;
            if (run_stopped()) return;
            entry_heading(std::string("\033[0;34m") + tr(c, "список", "list") + "-\033[0;33m" +
                              std::to_string(row.list) + "\033[0;35m «\033[0m" + list->name +
                              "\033[0;35m»\033[0;34m :: " + tr(c, "запись", "record") + "-\033[1;36m" +
                              std::to_string(k) + "\n",
                          c);
            // One entry that fails to parse ends the whole selection run.
            if (!decyph_one_date_from_list(c, entry)) {
                drawing_canceled(c, true);
                return;
            }
        }
        term_write(ROW_RULE);
    }
}

// Returns false only when Ctrl+C stopped the run. A missing list, an empty list, or an entry that
// fails returns true, and the run goes on to the next list.
bool decyph_one_list(int n, const CARTOTHEQUE& lists, MESK_CONFIG* c) {
    const DATE_LIST* list = lists.list(n);
    if (!list) return true;
    const std::string rule = std::string("\033[0;34m") + std::string(scm(c) == 1 ? 44 : 64, '-') + "\033[0m\n";
    term_write(rule +
               tr(c, "  \033[0;36mоблечения списка ном.\033[1;33m", "  \033[0;36mportraits of list No.\033[1;33m") +
               std::to_string(n) + "\033[0;34m :: \033[0;35m«\033[1;36m" + list->name + "\033[0;35m»\n" + rule);
    if (list->entries.empty()) {
        term_write(tr(c, "\n  - (пустой список)\n\n", "\n  - (empty list)\n\n"));
        return true;
    }
    for (size_t k = 0; k < list->entries.size(); ++k) {
        if (run_stopped()) return false;
        entry_heading(std::string("\033[0;34m :::: :::: ") + tr(c, "список", "list") + " \033[0;33m" +
                          std::to_string(n) + "\033[0;34m: « \033[0m" + list->name + "\033[0;34m » \033[0;34m:::: " +
                          tr(c, "запись", "record") + " \033[1;36m" + std::to_string(k + 1) + "\n",
                      c);
        if (!decyph_one_date_from_list(c, list->entries[k])) {
            drawing_canceled(c, false);
            return true;
        }
    }
    // Checked again after the last entry so that a stop during its portrait also ends the run.
    return !run_stopped();
}

void decyph_all_lists_subcmd(SEEN_LISTS& seen, MESK_CONFIG* c) {
    run_output_file file(c, "ЦЕЛ-СПИСОК", "FULL-LIST");
    const CARTOTHEQUE lists = lists_read_quietly(c);
    const std::string marks = indent(c) + "\033[0;33m" + std::string(scm(c) == 1 ? 44 : 64, ':') + "\033[0m\n";
    term_write("\n" + marks + indent(c) +
               tr(c, "\033[0;36mоблекание всех списков из файла\n", "\033[0;36mportraiting all lists for file\n") +
               indent(c) + "\033[0;35m'" + c->filename_list.str() + "'\n" + indent(c) +
               tr(c, "\033[1;32mНАЧАЛО\n", "\033[1;32mSTART\n") + marks + "\n");
    // Counts up from 1 while lists.list returns a list, so the run ends at the first number
    // without one. A stop returns before the DONE banner is written.
    for (int n = 1; lists.list(n); ++n) {
        seen.know(n, lists);
        if (!decyph_one_list(n, lists, c)) return;
    }
    term_write("\n" + marks + indent(c) + tr(c, "\033[1;32mКОНЕЦ\n", "\033[1;32mDONE\n") + marks + "\n");
}

// Reads the file afresh and collects every header into one string, so the output is written in a
// single call.
void sh_list_headers_subcmd(std::string_view, MESK_CONFIG* c) {
    const CARTOTHEQUE lists = lists_read_quietly(c);
    const std::string at = indent(c);
    std::string out = at + "\033[0;36m" + std::string(scm(c) == 1 ? 40 : 60, '.') + "\033[0m\n\n";
    for (int n = 1; lists.list(n); ++n)
        out += at + "\033[0;36m  " + tr(c, "список н.", "list No.") + "\033[1;33m" + std::to_string(n) +
               "\033[0;36m :: \033[0;33m\"\033[0;35m" + lists.list(n)->name + "\033[0;33m\" \n\n";
    out += at + "\033[0;36m" + std::string(scm(c) == 1 ? 40 : 60, '-') + "\033[0m\n\n";
    term_write(out);
}

namespace {

void show_one_list_head(int n, const DATE_LIST& list, const MESK_CONFIG* c) {
    term_write(std::string(tr(c, "\033[0;36m       список н.\033[1;33m", "\033[0;36m        list No.\033[1;33m")) +
               std::to_string(n) + "\033[0;31m :: \033[1;33m\"\033[0;35m" + list.name +
               "\033[1;33m\" \n\033[0m        ~ ~ ~ ~ ~ ~ ~ \n");
}

void show_one_entry(int k, const std::string& entry) {
    term_write("     \033[0;33m" + padded3(k) + "\033[0;34m -- \033[0m" + entry + "\n");
}

void show_one_list_foot() { term_write("        ---- ---- ----\n        :::: :::: ::::\033[0m\n\n"); }

// List n whole; false when stopped by Ctrl+C.
bool show_one_list(int n, const CARTOTHEQUE& lists, const MESK_CONFIG* c) {
    // A missing list draws nothing and counts as not stopped.
    const DATE_LIST* list = lists.list(n);
    if (!list) return true;
    show_one_list_head(n, *list, c);
    for (size_t k = 0; k < list->entries.size(); ++k) {
        if (output_interrupted()) return false;
        show_one_entry(static_cast<int>(k + 1), list->entries[k]);
    }
    show_one_list_foot();
    return true;
}

// Every list; each becomes what the screen knows of it as it is drawn, and
// once all are drawn, the numbers past them are known to hold none.
void show_every_list(const CARTOTHEQUE& lists, SEEN_LISTS& seen, const MESK_CONFIG* c) {
    // Each list is recorded in seen just before it is drawn.
    for (int n = 1; lists.list(n); ++n) {
        seen.know(n, lists);
        if (!show_one_list(n, lists, c)) return;
    }
    // Only after every list has been drawn are the numbers from count+1 to LISTS_MAX recorded as
    // holding no list. A stop skips this.
    for (int n = lists.count() + 1; n <= LISTS_MAX; ++n) seen.know(n, lists);
}

}  // namespace

void show_lists_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c) {
    // The selection starts at the first nonzero digit, so the keyword before it is passed over. A
    // line with no such digit shows every list.
    const size_t digit = line.find_first_of("123456789");
    if (digit == std::string_view::npos) {
        show_every_list(lists_read_quietly(c), seen, c);
        return;
    }
    LEXEMS selection;
    if (!parse_all_lexems(selection, line.substr(digit))) return;
    const CARTOTHEQUE lists = lists_read_quietly(c);
    for (const LEXEM_ROW& row : selection) {
        const DATE_LIST* list = lists.list(row.list);
        // The row's list is recorded even when it is missing, and then skipped.
        seen.know(row.list, lists);
        if (!list) continue;
        show_one_list_head(row.list, *list, c);
        for (int k : row.entries) {
            const std::string entry = lists.entry(row.list, k);
            if (entry.empty()) continue;
            if (output_interrupted()) return;
            show_one_entry(k, entry);
        }
        show_one_list_foot();
    }
}

// Reads the leading time units, each a run of two or more digits, and takes the rest of the line
// as the name. For example, "07 09 1961 Юрий" gives the units 07, 09 and 1961 and builds
// "07.09.1961 : Юрий". Returns false after a notice when the line breaks a rule.
bool entry_from_typed_line(std::string_view typed, std::string* entry, const MESK_CONFIG* c) {
    std::string line(typed);
    trim(line);
    std::vector<std::string> units;
    while (!line.empty() && is_n(line[0])) {
        // A line left as just "0" stops the reading of units and is kept as the name.
        if (line == "0" || line == "0 ") break;
        if (line.size() >= 2 && is_n(line[1])) {
            size_t end = 0;
            while (end < line.size() && is_n(line[end])) ++end;
            // The count is checked before pushing, so the unit after ENTRY_UNITS_MAX is the one
            // refused.
            if (static_cast<int>(units.size()) == ENTRY_UNITS_MAX) {
                fine_notify_no_nl(
                    "\033[0;31m\n   > слишком много ремов в метке; не более \033[1;31m8\033[0;31m.\n\n",
                    "\033[0;31m\n   > too much units in timelet; no more than \033[1;31m8\033[0;31m.\n\n");
                return false;
            }
            if (end > static_cast<size_t>(ENTRY_UNIT_DIGITS_MAX)) {
                fine_notify_no_nl("\033[0;31m\n   > слишком длинное значение поля.\n\n",
                                  "\033[0;31m\n   > too long field value.\n\n");
                return false;
            }
            units.push_back(line.substr(0, end));
            line.erase(0, end);
            trim(line);
            continue;
        }
        // a single digit: the first three signs of the line show what was typed
        // (whole signs: "1 Анна" is quoted '1 А..'), control signs made visible
        const char a = line[0];
        // sign_at gives the byte length of whole signs, so a Cyrillic letter is quoted whole: "1
        // Анна" gives a='1', b=" ", d="А" and is shown as '1 А..'. A missing sign reads as a
        // blank.
        const size_t b_end = line.size() > 1 ? 1 + sign_at(line, 1).bytes : 1;
        const size_t d_end = line.size() > b_end ? b_end + sign_at(line, b_end).bytes : b_end;
        const std::string b = b_end > 1 ? line.substr(1, b_end - 1) : " ";
        const std::string d = d_end > b_end ? line.substr(b_end, d_end - b_end) : " ";
        const std::string after = shown_safely(b + d);
        // A single digit followed by "-", ".", "'" or "/" gets the "what did you mean" notice; any
        // other follower gets the notice about mixing letters and digits.
        if (b.size() == 1 && std::string_view("-.'/").find(b[0]) != std::string_view::npos)
            fine_notify_no_nl(
                "\033[0;31m\n   > каша! что ты хотел этим сказать? '\033[1;31m%c\033[0;32m%s..\033[0;31m' \n\n",
                "\033[0;31m\n   > dirty input! what did you mean by that? '\033[1;31m%c\033[0;32m%s..\033[0;31m' "
                "\n\n",
                a, after);
        else
            fine_notify_no_nl(
                "\033[0;31m\n   > грязь, смешались буквы и цифры '\033[1;31m%c\033[0;32m%s..\033[0;31m' \n\n",
                "\033[0;31m\n   > dirty input! don't mix letters and digits '\033[1;31m%c\033[0;32m%s..\033[0;31m' "
                "\n\n",
                a, after);
        return false;
    }
    if (line.size() > ENTRY_NAME_MAX) {
        fine_notify("\033[0;31m> это имя слишком длинное", "\033[0;31m> this name is too long");
        return false;
    }
    // A line with a name but no units is refused, so an entry always starts with at least one
    // unit.
    if (units.empty()) {
        fine_notify("\033[0;31m> эта запись испортит список, отмена",
                    "\033[0;31m> no, that's too easy way to trash up the list");
        return false;
    }
    std::string joined;
    // Units are joined with "." in their typed order. With no name, a language-dependent
    // placeholder stands in its place.
    for (const std::string& u : units) joined += (joined.empty() ? "" : ".") + u;
    *entry = joined + " : " + (line.empty() ? std::string(tr(c, "(без-имени)", "(non-named)")) : line);
    return true;
}

lists_result add_date_to_list_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c) {
    // The number is read from the text after the keyword that starts the line.
    int n = list_number_of(line.substr(FILL_LIST.starts(line)));
    CARTOTHEQUE lists = lists_read_quietly(c);
    // A list past the count is refused before any backup is made.
    if (n > lists.count()) {
        no_such_list(std::to_string(n), lists.count(), false);
        return lists_result::stay;
    }
    // The lists file is backed up once for the whole filling session. If that fails, nothing is
    // filled.
    if (!backup_lists_file(c)) return lists_result::stay;
    for (;;) {
        // the list is drawn from a reading taken just before
        seen.know(n, lists);
        show_one_list(n, lists, c);
        // n lies between 1 and the count here; both the check above and the one at the end of each
        // round keep it there, so lists[n - 1] is valid.
        show_lists_filler_command_line(c, n, static_cast<int>(lists.lists[n - 1].entries.size()));
        std::string typed;
        const bool fits = read_lists_line(typed);
        term_write("\n");
        if (fits) {
            // A plain back returns to the command prompt (stay); LEAVE_ALL ends the command.
            if (go_back(typed)) return lists_result::stay;
            if (LEAVE_ALL.is(typed)) return lists_result::leave;
            if (HELP.is(typed)) {
                show_lists_filler_help_msg(c);
            } else if (lists_view(typed, seen, c)) {
            } else if (const size_t k = TO_LIST.starts(typed)) {
                // The target list is checked against a fresh reading, because the file may have
                // changed since the loop's last reading.
                const int to = list_number_of(std::string_view(typed).substr(k));
                const CARTOTHEQUE now = lists_read_quietly(c);
                if (to > now.count()) {
                    no_such_list(std::to_string(to), now.count(), true);
                } else {
                    n = to;
                    list_changed(n, now.list(n), c);
                }
            } else if (NEW_LIST.starts(typed)) {
                // add_new_list_to_file_subcmd returns 0 on failure, which leaves the loop on its
                // current list.
                if (const int added = add_new_list_to_file_subcmd(typed, seen, c)) {
                    n = added;
                    list_changed(n, seen.list(n), c);
                }
            } else {
                std::string entry;
                if (entry_from_typed_line(typed, &entry, c)) {
                    // the parser checks the entry as the lists will read it
                    CLNDR_NAME rec;
                    CARTOTHEQUE written;
                    // The leading blank makes the entry look the way it stands in a list line.
                    // Only an entry that parses is inserted, and seen then takes the list as
                    // written.
                    if (parse_one_date_from_list(" " + entry, &rec, c) && insert_entry_to_list(n, entry, c, &written))
                        seen.know(n, written);
                }
            }
        }
        LISTS_MARKERS markers;
        // The file is read again each round, so the next drawing shows what was written or
        // changed.
        load_all_lists_from_file(lists, markers, c);
        // If the file now holds fewer lists than n, the loop ends rather than drawing a list that
        // is gone.
        if (n > lists.count()) return lists_result::stay;  // the file changed under the loop
    }
}

void delete_from_list_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c) {
    const size_t blank = line.find(' ');
    LEXEMS selection;
    // No blank means no selection, so the line is ignored. A refused selection has already printed
    // its notices.
    if (blank == std::string_view::npos || !parse_all_lexems(selection, line.substr(blank + 1))) return;
    std::vector<LIST_DELETION> requests;
    for (const LEXEM_ROW& row : selection) requests.push_back({row.list, row.entries, row.ranged});
    // An empty selection returns before the backup, so no backup is made for it.
    if (requests.empty() || !backup_lists_file(c)) return;
    // the numbers are those of the lists as this screen last showed them
    const DELETION_OUTCOME done = delete_list_entries(seen, requests, c);
    // Each deleted entry is reported with its number and its list's number and name. The trimmed
    // text is built, but the untrimmed d.text is what is written.
    for (const DELETED_ENTRY& d : done.deleted) {
        const std::string number = std::to_string(d.number), list = std::to_string(d.list);
        std::string entry = d.text;
        trim(entry);
        term_write(std::string("\n\033[0;36m> ") + tr(c, "запись", "entry") + " \033[1;36m" + number + " \033[0;36m" +
                   tr(c, "из списка н.", "from list No.") + "\033[1;33m" + list + " \033[0;35m«\033[0m" + d.list_name +
                   "\033[0;35m»\n\n\033[1;34m  |\033[0;31m" + d.text + "\033[1;34m| \033[0;32m--- " +
                   tr(c, "удалена", "was deleted") + "\n\n\033[0m");
    }
    // this instance's own deletion: its lists are known as it wrote them
    if (!done.deleted.empty())
        for (const LIST_DELETION& r : requests) seen.know(r.list, done.written);
    // The file is read again after the deletion, so the lists changed meanwhile are drawn as they
    // stand now.
    CARTOTHEQUE lists;
    LISTS_MARKERS markers;
    load_all_lists_from_file(lists, markers, c);
    // a list changed meanwhile is shown as it stands now
    for (int n : done.changed_lists) {
        seen.know(n, lists);
        if (!show_one_list(n, lists, c)) return;
    }
}

int add_new_list_to_file_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c) {
    // The name is everything after the first colon, trimmed at both ends.
    const size_t colon = line.find(':');
    std::string name(colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1));
    cut_starting_ending_spaces(name);
    if (name.empty()) {
        fine_notify("\033[0;31m> список с пустым именем не добавляю",
                    "\033[0;31m> list with empty name won't be added");
        return 0;
    }
    CARTOTHEQUE written;
    // The new list's number is the count of the file as written. It is 0 on any failure, which
    // callers treat as nothing added.
    if (!append_new_list(name, c, &written)) return 0;
    // the new list is the last one of the file as written
    seen.know(written.count(), written);
    return written.count();
}

// ---- the command line and help pages -----------------------------------------------------------

void show_lists_command_line(MESK_CONFIG* c) {
    const std::string at = indent(c);
    const std::string modes = c->mesk_workmods.str();
    static const char* light[] = {"   .  ~  .  ~  .", "  ( список дат )", "   '  ~  '  ~  '"};
    static const char* light_en[] = {"   .  ~  .  ~  .", "  ( dates lists )", "   '  ~  '  ~  '"};
    static const char* dark[] = {"   ::::  ::::  ::::", "   ~ ~ ~ ~ ~ ~ ~", "   ----  ----  ----"};
    static const char* common[] = {"   ~ ~ ~ ~ ~ ~ ~", "   - - - -", "   ---- ---- ----"};
    term_write("\n");
    // Work mode '5' takes precedence over '4' when both are set. Only the light banner has an
    // English form.
    if (modes.find('5') != std::string::npos)
        lines_at(at, yaz(c) == 1 ? light_en : light, 3, CYAN);
    else if (modes.find('4') != std::string::npos)
        lines_at(at, dark, 3, BLUE);
    else
        lines_at(at, common, 3, CYAN);
    term_write(at + "\033[0;34m" + tr(c, " картотека", " cartotheque") + " : \033[0;35m" + c->filename_list.str() +
               "\033[0m\n");
    term_write(at + tr(c, "\033[0;33m'п'\033[0;34m помощь  \033[0;33m'св'\033[0;34m сверить установки\033[0m\n",
                       "\033[0;33m'g'\033[0;34m guide  \033[0;33m'so'\033[0;34m show options\033[0m\n"));
    // The prompt is printed slowly, at 0.3, and ends in bold blue, so the typed line takes that
    // colour until read_lists_line writes RESET.
    smooth_print(at + tr(c, "\033[0;36m*\033[1;36m читаю запрос\033[0;31m --: \033[1;34m",
                         "\033[0;36m*\033[1;36m your queries\033[0;31m --: \033[1;34m"),
                 0.3f);
}

void show_lists_filler_command_line(MESK_CONFIG* c, int list, int count) {
    const std::string at = indent(c);
    // count is the number of entries the list held in the reading taken just before.
    term_write(at + "\033[0;34m" + tr(c, "заполняю список н.", "filling list No.") + "\033[1;33m" +
               std::to_string(list) + "\033[0;34m, " + tr(c, "записей", "entries") + ": \033[1;33m" +
               std::to_string(count) + "\033[0m\n");
    term_write(at + tr(c,
                       "\033[0;33m'п'\033[0;34m помощь  \033[0;33m'и'\033[0;34m назад  \033[0;33m'ии'\033[0;34m выйти "
                       "из картотеки\033[0m\n",
                       "\033[0;33m'g'\033[0;34m guide  \033[0;33m'b'\033[0;34m back  \033[0;33m'bb'\033[0;34m leave "
                       "the cartotheque\033[0m\n"));
    smooth_print(at + tr(c, "\033[0;36m*\033[1;36m метка и имя\033[0;31m --: \033[1;34m",
                         "\033[0;36m*\033[1;36m time-mark and name\033[0;31m --: \033[1;34m"),
                 0.3f);
}

void show_lists_help_msg(MESK_CONFIG* c) {
    help_page(c,
              "\033[1;36mРАБОТА С КАРТОТЕКОЙ ВРЕМЕНИ\033[0m\n\n"
              "\033[0;33mзапросы\033[0m (через запятую, не более 50-ти за раз):\n"
              "  '1 5 9'     - списки целиком\n"
              "  '1-9'       - списки с 1-го по 9-й\n"
              "  '3: 2 5 1'  - записи 2, 5 и 1 списка 3\n"
              "  '3 4: 1-12' - записи с 1-й по 12-ю списков 3 и 4\n"
              "в файле не более 90 списков, в списке не более 300 записей.\n\n"
              "\033[0;33mпереходы\033[0m:\n"
              "  'др'  - заголовки списков\n"
              "  'свс' - все списки; 'дс' и запрос - выборка\n"
              "  'ктк' - выбрать файл картотеки\n"
              "  'и'   - назад\n\n"
              "\033[0;33mизменения\033[0m:\n"
              "  'дб 3'       - заполнять список 3\n"
              "  'отм 3: 1 5' - удалить записи 1 и 5 списка 3\n"
              "  'нс: имя'    - добавить чистый список\n\n"
              "\033[0;33mоблекание\033[0m:\n"
              "  запрос ('3: 1-5') - облечения его записей\n"
              "  '++'              - облечения всех списков\n"
              "  'вид' 'стр' 'чрт' 'иви' 'спв' 'пч' - установки облечений\n"
              "  '77+' в главном меню пишет облечения и в файлы\n",
              "\033[1;36mWORK WITH TIME CARTOTHEQUE\033[0m\n\n"
              "\033[0;33mquery notes\033[0m (separated by commas, at most 50 at once):\n"
              "  '1 5 9'     - whole lists\n"
              "  '1-9'       - lists 1 to 9\n"
              "  '3: 2 5 1'  - records 2, 5 and 1 of list 3\n"
              "  '3 4: 1-12' - records 1 to 12 of lists 3 and 4\n"
              "a file holds at most 90 lists, a list at most 300 records.\n\n"
              "\033[0;33mnavigation\033[0m:\n"
              "  'lh'  - list headers\n"
              "  'alc' - all lists; 'lc' and a query - a selection\n"
              "  'ctq' - choose the cartotheque file\n"
              "  'b'   - back\n\n"
              "\033[0;33mmodifying lists\033[0m:\n"
              "  'ad 3'       - fill list 3\n"
              "  'del 3: 1 5' - delete records 1 and 5 of list 3\n"
              "  'nl: name'   - append a new empty list\n\n"
              "\033[0;33mportraying\033[0m:\n"
              "  a query ('3: 1-5') - portraits of its records\n"
              "  '++'               - portraits of all lists\n"
              "  'vid' 'ppl' 'psd' 'ssn' 'wxm' 'wn' - portrait options\n"
              "  '77+' at the main menu also writes the portraits to files\n");
}

// The help for the filling loop; it lists that loop's own keywords, such as 'tl' and 'bb'.
void show_lists_filler_help_msg(MESK_CONFIG* c) {
    help_page(
        c,
        "\033[1;36mЗАПОЛНЕНИЕ СПИСКОВ\033[0m\n\n"
        "\033[0;33mзапись\033[0m: единицы времени от малых к большим через пробел, затем имя:\n"
        "  '07 09 12 04 1961 Юрий Гагарин'\n"
        "  единица - от 2-х до 22-х цифр ('05', не '5'), не более 8-ми единиц;\n"
        "  имя - не длиннее 190 байт.\n\n"
        "\033[0;33mпереходы\033[0m:\n"
        "  'ед 2'    - заполнять список 2\n"
        "  'нс: имя' - добавить список и заполнять его\n"
        "  'др'      - заголовки списков; 'свс' - все списки\n"
        "  'и'       - назад; 'ии' - выйти из картотеки\n",
        "\033[1;36mFILLING LISTS\033[0m\n\n"
        "\033[0;33mformat rules\033[0m: time units from the small to the large, separated by blanks, then a name:\n"
        "  '07 09 12 04 1961 Yuri Gagarin'\n"
        "  a unit has 2 to 22 digits ('05', not '5'), at most 8 units;\n"
        "  a name has at most 190 bytes.\n\n"
        "\033[0;33mnavigation\033[0m:\n"
        "  'tl 2'     - fill list 2\n"
        "  'nl: name' - append a list and fill it\n"
        "  'lh'       - list headers; 'alc' - all lists\n"
        "  'b'        - back; 'bb' - leave the cartotheque\n");
}

}  // namespace mesk
