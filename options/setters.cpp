/*
 * Implements the option setters: each draws its option screen, reads one typed value, checks it,
 * writes it into the MESK_CONFIG record, calls the localiser so that the value's display name is
 * rebuilt, and prints a confirmation. Small rules (digits_as_number, workmodes_as_typed,
 * file_name_refusal, trimmed) do the checking, and read_choice maps a typed key to a value, giving
 * -1 for a back key and 0 for anything else. File options take a name typed after '>', the entry
 * in locale_default_names when do_deft accepts the input, or a number from a file tree that
 * show_files_tree counts and opt__set_filename_by_num_from_tree resolves. Dictionary options also
 * read the chosen file through the shared dict_buf[0] to take its alphabet stamp, or they stamp an
 * empty writable file. Localise runs after the field is stored and before the confirmation prints
 * the rebuilt name.
 */
#include "options/setters.h"

#include <cerrno>
#include <climits>

#include "core/file_tree.h"
#include "core/files.h"
#include "core/locks.h"
#include "core/names.h"
#include "core/notices.h"
#include "core/prompts.h"
#include "core/terminal.h"
#include "core/text.h"
#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "options/localisation.h"
#include "options/option_kit.h"
#include "options/screens.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"
#include "symbols/timenames.h"

namespace mesk {

// ---- value rules -------------------------------------------------------------------------

int digits_as_number(std::string_view text) {
    // The sum is kept in long long so the cap can be checked before narrowing. Non-digits are
    // skipped rather than ending the number, so "12a3" gives 123.
    long long n = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') continue;
        n = n * 10 + (ch - '0');
        // n is at most INT_MAX before each step, so n*10+9 still fits in long long. "99999999999"
        // stops here and gives INT_MAX.
        if (n > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(n);
}

std::string workmodes_as_typed(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch == '3') ch = ' ';
    // The text passes through a value of the field's own type, so the string returned is exactly
    // what the field would hold once it is assigned.
    decltype(MESK_CONFIG::mesk_workmods) field;
    field = out;
    return field.str();
}

// The checks run in a fixed order and only the first failure is reported. An empty name gives 3
// before anything else is checked, and a name with both bad signs and a ".." part gives 4.
int file_name_refusal(std::string_view name, size_t max_bytes) {
    if (name.empty()) return 3;
    if (holds_unfit_signs(name)) return 4;
    // the rule the configuration loader applies to stored names as well
    if (!file_name_stays_below(name)) return 1;
    if (name.size() > max_bytes) return 2;
    return 0;
}

// With an empty folder this returns exec_path without its final '/', or "." when exec_path is
// empty. Otherwise the folder is appended with no separator added: an exec_path of "/opt/m/" and
// folder "dicts" give "/opt/m/dicts", and an empty exec_path gives "./dicts".
std::string option_folder_path(const MESK_CONFIG* c, std::string_view folder) {
    std::string base = c->exec_path.str();
    if (folder.empty()) {
        if (!base.empty() && base.back() == '/') base.pop_back();
        return base.empty() ? "." : base;
    }
    return (base.empty() ? std::string("./") : base) + std::string(folder);
}

std::string read_option_value(int width) {
    std::string value;
    // The width is handed over as decimal text.
    set_stringy_option(std::to_string(width), value);
    return value;
}

std::string trimmed(std::string_view text) {
    std::string t(text);
    cut_starting_ending_spaces(t);
    return t;
}

namespace {

std::string program_name(const MESK_CONFIG* c) { return c->exec_name.str(); }

// Code 4 gets the unfit-signs notice and code 2 the length notice. Any other code, 1 or 3, gets
// the notice about staying inside the folder.
void bad_file_name_notice(int why) {
    if (why == 4)
        unfit_signs_notice();
    else if (why == 2)
        fine_notify("\033[0;31m> имя файла длиннее, чем вмещает установка; установка отменена\n",
                    "\033[0;31m> the file name is longer than the setting holds; setting canceled\n");
    else
        fine_notify(
            "\033[0;31m> имя файла должно вести в ветку установки, без '..' и без '/' в начале; установка "
            "отменена\n",
            "\033[0;31m> the file name must stay inside the setting's folder, with no '..' and no leading "
            "'/'; setting canceled\n");
}

// Stores a typed file name when it suits the field; false after the notice.
template <size_t N>
bool store_file_name(btext<N>& field, std::string_view name) {
    // The field's own capacity is the byte limit, so a refusal comes before anything is stored and
    // the field keeps its old value.
    if (int why = file_name_refusal(name, btext<N>::capacity)) {
        bad_file_name_notice(why);
        return false;
    }
    field = name;
    return true;
}

void localise(MESK_CONFIG* c) { opt__translate_opt_names_to_locale(c); }

// Reads a choice; returns the value chosen, or 0 for other input, or -1 for
// a back key.
int read_choice(MESK_CONFIG* c, void (*screen)(MESK_CONFIG*), int width, std::initializer_list<std::string_view> inputs,
                std::initializer_list<int> values) {
    // inputs and values are paired by position, so each caller passes lists of equal length. Here
    // "3" maps to the third value. A match is exact, so " 1" is not "1".
    screen(c);
    const std::string v = read_option_value(width);
    if (go_back(v)) return -1;
    int k = 0;
    for (std::string_view in : inputs) {
        if (v == in) return values.begin()[k];
        ++k;
    }
    return 0;
}

}  // namespace

int opt__set_filename_by_num_from_tree(const std::string& folder, int count, std::string& input, const MESK_CONFIG* c) {
    // Any non-digit is refused, so signs and blanks never reach stoi.
    for (char ch : input)
        if (ch < '0' || ch > '9') {
            fine_notify("\033[0;31m> на дереве файлов нет такого числа.",
                        "\033[0;31m> no such entry in shown files tree!");
            return 0;
        }
    // At most four digits pass, so stoi cannot overflow; the largest number accepted is 9999.
    if (input.size() >= 5) {
        fine_notify("\033[0;31m> слишком большое число.", "\033[0;31m> too much of the number.");
        return 0;
    }
    // Empty input becomes 0, which the range check below refuses.
    const int number = input.empty() ? 0 : std::stoi(input);
    if (number < 1 || number > count) {
        fine_notify("\033[0;31m> этого нет на дереве файлов.", "\033[0;31m> no such entry in shown files tree!");
        return 0;
    }
    std::string found;
    // The tree walk counts through a shared counter, so it is reset before the search to number
    // files the same way the shown tree did. It is reset after the search so the next walk also
    // starts clean.
    reset_end_file_counter();
    make_rel_path_by_num_of_file_from_dir_in_list(folder, number, found, program_name(c));
    // Only exactly one match counts as found; the result is read before the counter reset that
    // follows.
    const bool ok = file_tree_state.path_match_found == 1;
    reset_end_file_counter();
    // The found path must extend past the folder and its '/', or nothing would be left to keep.
    if (!ok || found.size() <= folder.size() + 1) {
        fine_notify("\033[0;31m> этого нет на дереве файлов.", "\033[0;31m> no such entry in shown files tree!");
        return 0;
    }
    // For folder "/p/dicts" and found "/p/dicts/a/b.txt", input becomes "a/b.txt".
    input = found.substr(folder.size() + 1);
    return 1;
}

int show_files_tree(const std::string& folder, std::string_view shown_name, MESK_CONFIG* c) {
    opt__fine_files_tree__opener(shown_name, c);
    reset_end_file_counter();
    // The walk returns the next number it would assign, so a result of 6 means 5 files were shown.
    // A result of 0 or less gives 0, which makes every tree number fail the range check.
    const int next = list_all_files_in_dir(folder, program_name(c));
    reset_end_file_counter();
    opt__fine_files_tree__closer(c);
    return next > 0 ? next - 1 : 0;
}

// ---- setters -------------------------------------------------------------------------------

void opt__menu_language(MESK_CONFIG* c) {
    // Keys 1 and 2 are stored as 0 and 1. Wrong input keeps the flag but still localises and
    // confirms the unchanged language.
    const int v = read_choice(c, display_opt__choose_interface_lang, 10, {"1", "2"}, {1, 2});
    if (v < 0) return;
    if (v == 0)
        opt__fine_no_such_opt();
    else
        c->menu_lang_flag = v - 1;
    localise(c);
    fine_option("наречие оболочки было переключено на: %s\n", "interface language is now switched to: %s\n",
                c->menu_lang_name);
}

void opt__screen_width(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__screen_width, 10, {"1", "2", "3"}, {1, 2, 3});
    if (v < 0) return;
    // Unlike most setters, wrong input returns here, before the localiser and the confirmation.
    if (v == 0) {
        fine_wrong_input_msg();
        return;
    }
    c->screen_mode = v;
    localise(c);
    fine_option("выбрано: %s\n", "now set to: %s\n", c->screen_mode_name);
}

void opt__mesk_mode(MESK_CONFIG* c) {
    display_opt__mesk_workmods(c);
    const std::string v = read_option_value(10);
    if (go_back(v)) return;
    c->mesk_workmods = workmodes_as_typed(v);
    // The name is cleared after the modes change; localise fills it in before the confirmation
    // prints it.
    c->mesk_workmods_name = "";
    localise(c);
    fine_option("выбрано поведение МЕСКа: %s\n", "chosen MESK character: %s\n", c->mesk_workmods_name);
}

void opt__switch(int* field, MESK_CONFIG* c, void (*screen)(MESK_CONFIG*)) {
    // No value is read: showing the screen and flipping the field is the whole setting, so each
    // call toggles again.
    screen(c);
    if (*field == 1) {
        *field = 0;
        fine_option("\033[0;31m%s              : [ отключил ]\n", "\033[0;31m%s              : [ deactivated ]\n",
                    lay(c).opts_indent);
    } else {
        *field = 1;
        fine_option("\033[0;32m%s              : [ включил ]\n", "\033[0;32m%s              : [ activated ]\n",
                    lay(c).opts_indent);
    }
}

void opt__portrait_overall_view(MESK_CONFIG* c) {
    display_opt__view_options(c);
    const std::string v = read_option_value(5);
    if (go_back(v)) return;
    // Because non-digits are skipped, "a3" is taken as view 3, while "7" or an empty line is
    // refused.
    const int n = digits_as_number(v);
    if (n < 1 || n > 6) {
        opt__fine_no_such_opt();
        return;
    }
    c->view_flag = n;
    localise(c);
    fine_option("вид просмотра облечений изменён на: %s", "overall view of portraits now is: %s", c->view_name);
}

void opt__portrait_words_extraction__method(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__portrait_words_extraction__method, 5, {"1", "2", "3"}, {1, 2, 3});
    if (v < 0) return;
    // A valid key is stored. Wrong input keeps the current method without a notice when it is
    // already 1 to 3, and resets it to 1 with a notice only when the stored value is out of range.
    if (v > 0) {
        c->portrait_dict_meth_flag = v;
    } else if (c->portrait_dict_meth_flag < 1 || c->portrait_dict_meth_flag > 3) {
        opt__fine_no_such_opt();
        c->portrait_dict_meth_flag = 1;
    }
    localise(c);
    fine_option("\n\nметод извлечения слов для портретов теперь: %s",
                "\n\nmethod of words extraction for portraits now is: %s", c->portrait_dict_meth_name);
}

void opt__portrait_words_extraction__number(MESK_CONFIG* c) {
    display_opt__portrait_words_extraction__number(c);
    const std::string v = read_option_value(16);
    if (go_back(v)) return;
    // There is no range check here: "abc" stores 0, and a very long number stores INT_MAX.
    c->portrait_dict_extract_noumer = digits_as_number(v);
    term_write("\n\n");
    term_write(tr(c, "выбрано точное число извлекаемого слова: ", "chosen precise noumer to extract word: "));
    term_write(std::string(GREEN_B) + std::to_string(c->portrait_dict_extract_noumer) + RESET + "\n\n");
}

void opt__portrait__names_num_for_sides(MESK_CONFIG* c) {
    display_opt__portrait__names_num_for_sides(c);
    const std::string v = read_option_value(20);
    if (go_back(v)) return;
    int n = digits_as_number(v);
    // Values above 4000 are cut, so typing 5000 stores 4000.
    if (n > 4000) n = 4000;
    c->portrait__names_num_for_sides = n;
    fine_option("\n\nвыбрано число имён для некоторых черт: %s", "\n\nchosen amount of words for some sides is: %s",
                std::to_string(n));
}

void opt__kronal_nodes_naming_file(MESK_CONFIG* c) {
    display_opt__kronal_nodes_naming_file(c);
    const std::string v = read_option_value(256);
    if (go_back(v)) return;
    // When store_file_name refuses the name, the return skips the localiser and the confirmation,
    // and the old file name stays.
    if (do_deft(v))
        c->filename_kronal_names = c->locale_default_names[DEFNAME_KRONAL_NAMES];
    else if (!store_file_name(c->filename_kronal_names, v))
        return;
    localise(c);
    fine_option("\n\nвыбран файл именования деев кроны: %s", "\n\nchosen file for naming krone nodes is: %s",
                c->filename_kronal_names);
}

void opt__calendaric_name_order(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__calendaric_name_order, 10, {"1", "2", "3"}, {1, 2, 3});
    if (v < 0) return;
    if (v == 0)
        opt__fine_no_such_opt();
    else
        c->clndr_name_order_fmt_flag = v;
    localise(c);
    fine_option("выбран порядок звеньев календарного имени: %s", "chosen calendaric name units order: %s",
                c->clndr_name_order_fmt_name);
}

void opt__calendaric_name_type(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__calendaric_name_type, 10, {"7", "8"}, {7, 8});
    if (v < 0) return;
    if (v == 0) opt__fine_no_such_opt();
    // Wrong input falls back to type 7 after the notice.
    c->calendaric_name_type_flag = v == 0 ? 7 : v;
    localise(c);
    fine_option("выбран состав календарного имени: %s", "chosen calendaric name type: %s",
                c->calendaric_name_type_name);
}

void opt__calendar(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__calendar, 10, {"1", "2", "3", "4"}, {1, 2, 3, 4});
    if (v < 0) return;
    if (v == 0) opt__fine_no_such_opt();
    // Wrong input falls back to calendar 2. The calendar object is then rebuilt from the flag so
    // that the two stay in step.
    c->calendar_flag = v == 0 ? 2 : v;
    c->calendar = calendar_by_flag(c->calendar_flag);
    localise(c);
    fine_option("выбран календарь: %s", "chosen calendar: %s", c->calendar_name);
}

void opt__alphabet_for_dict(int dict_number, int* field, MESK_CONFIG* c) {
    const char* label = dict_number == 1 ? tr(c, "первый", "first") : tr(c, "второй", "second");
    display_opt__alphabet_for_dict(c, label, *field);
    std::string v = read_option_value(96);
    // While the input is one of the listed note keys, the screen is redrawn with notes and a new
    // value is read. The loop ends only on some other input.
    for (;;) {
        const int key = in_x_match_len2(v, {"дея", "des", "вуы", "ltz"});
        if (!key) break;
        std::string filter;
        // When in_x_match does not accept the input as a bare key, the text after its first blank
        // becomes a filter for the notes. A key typed alone gives no filter.
        if (!in_x_match(v, {"дея", "des", "вуы", "ltz"})) {
            const size_t blank = v.find(' ');
            if (blank != std::string::npos) filter = v.substr(blank + 1);
        }
        display_opt__alphabet_for_dict__with_notes(c, filter, label, *field);
        v = read_option_value(96);
    }
    if (go_back(v)) return;
    // Only one or two characters with no leading zero are read as a number, so "07" is refused.
    const int n = (v.size() <= 2 && !v.empty() && v[0] != '0') ? digits_as_number(v) : 0;
    // The round trip through to_string refuses input that mixes letters and digits: "1a" reads as
    // 1 but is not "1".
    if (n >= 1 && n <= ALPHABETS_COUNT && std::to_string(n) == v)
        *field = n;
    else
        opt__fine_no_such_opt();
    localise(c);
    // An alphabet number with no entry prints an empty name.
    const ALPHABET* a = alphabet_by_number(*field);
    fine_option("для словаря '%s'", "for dict '%s'", label);
    fine_option("выбран алфавит: %s", "chosen alphabet: %s",
                a ? (yaz(c) == 1 ? a->name_en.str() : a->name_ru.str()) : "");
}

void opt__words_decyphering_view(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__words_output_view_name, 30, {"1", "2", "3", "4"}, {1, 2, 3, 4});
    if (v < 0) return;
    if (v == 0) opt__fine_no_such_opt();
    // Wrong input falls back to view 1 after the notice.
    c->words_output_view_flag = v == 0 ? 1 : v;
    localise(c);
    fine_option("вид расшифровки слов теперь: %s", "words decyphering view now set to: %s", c->words_output_view_name);
}

void opt__words_decyphering_source(MESK_CONFIG* c) {
    display_opt__words_input_source(c);
    // Tree numbers here are resolved against the program folder itself.
    const std::string root = option_folder_path(c, "");
    const int count = show_files_tree(root, "./", c);
    std::string current = c->words_input_source_name.str();
    // For a file source the current value shows the file name after the source name.
    if (c->words_input_source_flag == 2) current += " " + c->filename_words_to_read.str();
    show_current_opt(1, 1, c->words_input_source_flag, current);
    mesk_opts_promp_ofor(c);
    std::string v = read_option_value(1024);
    term_write("\n\n");
    if (go_back(v)) return;
    int taken = 0;  // 2 the original file, 3 the file used before
    // The exact codes ">1" to ">3" are checked before the general '>' case; otherwise ">1" would
    // be taken as a file named "1".
    if (v == ">1") {
        c->words_input_source_flag = 1;
    } else if (v == ">2") {
        c->filename_words_to_read = words_to_read_names.ru;
        c->words_input_source_flag = 2;
        taken = 2;
    } else if (v == ">3") {
        // The stored file name is kept as it is; only the source flag changes.
        c->words_input_source_flag = 2;
        taken = 3;
    } else if (!v.empty() && v[0] == '>') {
        if (!store_file_name(c->filename_words_to_read, trimmed(v.substr(1)))) return;
        c->words_input_source_flag = 2;
    } else {
        // A tree number becomes a path relative to the program folder, and that path is checked
        // and stored like a typed name.
        if (!opt__set_filename_by_num_from_tree(root, count, v, c)) return;
        if (!store_file_name(c->filename_words_to_read, v)) return;
        c->words_input_source_flag = 2;
    }
    localise(c);
    // The special notices for ">2" and ">3" appear only when file_source_once is set; otherwise
    // these choices get the general confirmation below.
    if (c->file_source_once && taken == 2) {
        fine_notify_no_nl("\033[0;36m\n   *  взят исходный файл для чтения слов '%s' \n",
                          "\033[0;36m\n   *  original file for words extraction '%s' is taken \n",
                          c->filename_words_to_read);
        return;
    }
    if (c->file_source_once && taken == 3) {
        fine_notify_no_nl("\033[0;36m\n   *  взят предшедший файл для чтения слов '%s' \n",
                          "\033[0;36m\n   *  previously used source of words '%s' is taken \n",
                          c->filename_words_to_read);
        return;
    }
    fine_option(
        "источник слов теперь: %s", "source of words now is: %s",
        c->words_input_source_flag == 1 ? std::string(tr(c, "консоль", "console")) : c->filename_words_to_read.str());
}

void opt__words_capital_letters_managing(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__words_capital_letters_managing, 8, {"1", "2"}, {1, 2});
    if (v < 0) return;
    if (v == 0)
        fine_notify("\033[0;33m   > бред, ставлю исходную установку \n\n",
                    "\033[0;33m   > wrong, set to default value \n\n");
    // Wrong input stores 1 after the warning.
    c->w_stream__capital_letters_mng = v == 0 ? 1 : v;
    localise(c);
    fine_option("слова с заглавными буквами: %s", "words with capital letters: %s",
                c->w_stream__capital_letters_mng_name);
}

namespace {

// What a dictionary file chosen as a dictionary holds: a stamp (whose
// alphabet is taken), nothing yet (it is to be stamped), or something else:
// it is refused (with its notice).
enum class chosen_dict { stamped, empty, refused };

chosen_dict look_into_chosen_dict(const std::string& path, int* alphabet, MESK_CONFIG* c) {
    // The file is read into the shared dict_buf[0], which is cleared on each path before return so
    // that no other reader finds this file in it.
    const int16_t loaded = upload_a_dictionary(dict_buf[0], path, DICT_BUF_SIZE, *c);
    // A missing file counts as refused and an empty one as empty. Any other load result goes on to
    // the stamp check.
    if (loaded == DICT_LOAD_NO_FILE || loaded == DICT_LOAD_EMPTY) {
        dict_buf[0].clear();
        return loaded == DICT_LOAD_EMPTY ? chosen_dict::empty : chosen_dict::refused;
    }
    const int16_t found = dict_text_stamp_alphabet(dict_buf[0], *c);
    dict_buf[0].clear();
    if (!found) {
        fine_notify(
            "\033[0;33m> файл не пуст, но не имеет печати словаря, \n  даже если в нём есть слова, он "
            "не годен для\n  точного использования; отмена установки\n\n",
            "\033[0;33m> file is not empty, but has no dict stamp,\n  even if it has words, it can't "
            "be taken\n  for precise use; therefore, setting canceled\n\n");
        return chosen_dict::refused;
    }
    *alphabet = found;
    const ALPHABET* a = alphabet_by_number(found);
    fine_notify("\033[0;33m> алфавит переключён в соответствие найденному \n  оттиску файла: '%s'\n\n",
                "\033[0;33m> alphabet switched based on the estamp '%s'\n  found in file\n\n",
                a ? (yaz(c) == 1 ? a->name_en.str() : a->name_ru.str()) : "");
    return chosen_dict::stamped;
}

// Stamps a new or empty dictionary with the alphabet the user picks; false
// when the stamp could not be written (told with its reason). A file that
// another instance has written meanwhile is taken as any file chosen that
// holds something: by its stamp.
bool stamp_new_dict(const std::string& path, std::string_view name, int dict_number, int* alphabet, MESK_CONFIG* c) {
    enlist_all_alphabets(c);
    const ALPHABET* cur = alphabet_by_number(*alphabet);
    const std::string cur_name = cur ? (yaz(c) == 1 ? cur->name_en.str() : cur->name_ru.str()) : "";
    fine_notify_no_nl("\n> какую печать поставить в словарь '%s'? \n", "\n> which estamp is to add into dict '%s'? \n",
                      name);
    fine_notify_no_nl("> текущая для %s-го словаря: \n", "> currently set for '%s' dict: \n",
                      std::to_string(dict_number));
    fine_notify_no_nl("  %s - '%s' ", "  %s - '%s' ", std::to_string(*alphabet), cur_name);
    mesk_opts_promp_ofor__minimal(c);
    // one whole line is read, so that nothing typed after the number is
    // left for the next prompt
    const std::string typed = trimmed(read_line(64));
    term_write(RESET);
    term_write("\n");
    // Only one or two digits count as an answer; "3x", "-1" or "123" fall back to the current
    // alphabet.
    const bool got = !typed.empty() && typed.size() <= 2 && typed.find_first_not_of("0123456789") == std::string::npos;
    int n = got ? digits_as_number(typed) : 0;
    const bool valid = got && n >= 1 && n <= ALPHABETS_COUNT;
    if (!valid) {
        fine_notify_no_nl("> такой печати нет, будет добавлена \n  текущая: '%s' \n\n",
                          "> no such estamp, current is to be \n  added instead: '%s' \n\n", cur_name);
        n = *alphabet;
    }
    const ALPHABET* a = alphabet_by_number(n);
    // If even the fallback number has no alphabet entry, nothing is written and false is returned
    // with no notice.
    if (!a) return false;
    if (valid)
        fine_notify_no_nl("> будет создан пустой словарь \n  с печатью '%s' \n\n",
                          "> empty dict will be created \n  with estamp '%s' \n\n",
                          yaz(c) == 1 ? a->name_en.str() : a->name_ru.str());
    std::string stamp;
    // The stamp text is built in the interface language for alphabet n.
    dictionarist__dict_header(static_cast<int16_t>(yaz(c)), stamp, *a, static_cast<int16_t>(n));
    // stamped under the file's lock, only while it is still empty
    int err = 0;
    if (append_to_empty_file(path, stamp, &err)) {
        *alphabet = n;
        return true;
    }
    // EEXIST means the file was no longer empty when the stamp was due, so it is read again.
    if (err == EEXIST) {
        const chosen_dict now = look_into_chosen_dict(path, alphabet, c);
        // Now stamped gives true and now refused gives false. If it still reads as empty, the code
        // falls through to the failure notice.
        if (now != chosen_dict::empty) return now == chosen_dict::stamped;
    }
    fine_notify("\033[0;31m> словарь '%s' не записать: печать не поставлена, установка отменена\n",
                "\033[0;31m> dict '%s' can't be written: no estamp added, setting canceled\n", path);
    failure_reason_notice(err);
    return false;
}

}  // namespace

void opt__set_name_of_a_dict(std::string_view kind, int dict_number, MESK_CONFIG* c) {
    const bool writable = kind == "writable";
    const bool first = dict_number == 1;
    // A conditional like this binds to auto& only when all four fields share one type, so the
    // capacity of filename_dict_1 used below holds for each of them.
    auto& field = writable ? (first ? c->filename_dict_1 : c->filename_dict_2)
                           : (first ? c->filename_readonly_dict_1 : c->filename_readonly_dict_2);
    int* alphabet = writable ? (first ? &c->alphabet_for_dict_1 : &c->alphabet_for_dict_2)
                             : (first ? &c->alphabet_for_readonly_dict_1 : &c->alphabet_for_readonly_dict_2);
    const int default_slot = writable ? (first ? DEFNAME_DICT_1 : DEFNAME_DICT_2)
                                      : (first ? DEFNAME_READONLY_DICT_1 : DEFNAME_READONLY_DICT_2);
    if (writable)
        display_opt__writable_dict_opts(c);
    else
        display_opt__readonly_dict_opts(c);
    // Tree numbers and typed names both resolve inside the dictionaries folder.
    const std::string folder = option_folder_path(c, c->folders[FOLDER_DICTS].str());
    const int count = show_files_tree(folder, c->folders[FOLDER_DICTS].str(), c);
    show_current_opt(0, 1, 0, field.str());
    mesk_opts_promp_ofor(c);
    std::string v = read_option_value(1024);
    if (go_back(v)) return;
    std::string name;
    if (do_deft(v))
        name = c->locale_default_names[default_slot].str();
    else if (!v.empty() && v[0] == '>')
        name = trimmed(v.substr(1));
    else if (opt__set_filename_by_num_from_tree(folder, count, v, c))
        name = v;
    else
        return;
    // The name is checked before the file is opened, so a refused name never reaches the file
    // system.
    if (int why = file_name_refusal(name, decltype(c->filename_dict_1)::capacity)) {
        bad_file_name_notice(why);
        return;
    }
    const std::string path = folder + "/" + name;
    // A name with no regular file behind it is treated as empty, so choosing a new name for a
    // writable dictionary creates and stamps the file.
    const chosen_dict held = is_regular_file(path) ? look_into_chosen_dict(path, alphabet, c) : chosen_dict::empty;
    if (held == chosen_dict::refused) return;
    if (held == chosen_dict::empty) {
        // only a writable dictionary is created and stamped; a dictionary for
        // reading must hold words already
        if (!writable) {
            fine_notify(
                "\033[0;33m> пустой словарь не может быть установлен \n  как словарь для чтения; установка "
                "отменена\n\n",
                "\033[0;33m> empty dictionary can't be used as a dict \n  for reading only; therefore, "
                "setting canceled\n\n");
            return;
        }
        // A writable dictionary is stored only once its stamp has been written or found.
        if (!stamp_new_dict(path, name, dict_number, alphabet, c)) return;
    }
    // The field changes only after every check has passed; each early return leaves the old
    // dictionary set.
    field = name;
    localise(c);
    fine_notify_no_nl("> '%s' словарь выбран: \n", "> '%s' dict is chosen: \n", std::to_string(dict_number));
    fine_notify_no_nl("> %s\n\n", "> %s\n\n", field);
}

namespace {

// Shared by the setters of output files: a default, a checked typed name, or no change. It
// confirms with the format pair given by the caller.
template <size_t N>
void output_file_name_setter(MESK_CONFIG* c, void (*screen)(MESK_CONFIG*), btext<N>& field, int default_slot,
                             fmt_lit ru, fmt_lit en) {
    screen(c);
    const std::string v = read_option_value(100);
    if (go_back(v)) return;
    if (do_deft(v))
        field = c->locale_default_names[default_slot];
    else if (!store_file_name(field, v))
        return;
    fine_option(ru, en, field);
}

}  // namespace

void opt__filename__words_stream(MESK_CONFIG* c) {
    output_file_name_setter(c, display_opt__filename_words_stream, c->filename_words_stream, DEFNAME_NAMES_STREAM,
                            "\n\nимя файла для записи потока слов теперь: %s",
                            "\n\nfilename to write out words stream now is: %s");
}

void opt__filename__words_found(MESK_CONFIG* c) {
    output_file_name_setter(c, display_opt__filename_words_found, c->filename_words_found, DEFNAME_NAMES_FOUND,
                            "\n\nимя файла для записи наисков слов теперь: %s",
                            "\n\nfilename to write out words found now is: %s");
}

void opt__filename__output_of_single_portraits(MESK_CONFIG* c) {
    output_file_name_setter(c, display_opt__filename_1by1_output, c->filename_decyph_1by1, DEFNAME_ALL_PORTRAITS,
                            "имя файла для записи одиночных портретов теперь: %s",
                            "filename to write out single portraits now is: %s");
}

void opt__filename__dates_cartotheque(MESK_CONFIG* c) {
    display_opt__filename_list_of_dates(c);
    const std::string folder = option_folder_path(c, c->folders[FOLDER_LISTS].str());
    const int count = show_files_tree(folder, c->folders[FOLDER_LISTS].str(), c);
    show_current_opt(0, 1, 0, c->filename_list.str());
    mesk_opts_promp_ofor(c);
    std::string v = read_option_value(256);
    if (go_back(v)) return;
    // Choosing by tree number works like the dictionary setter, except that it is resolved against
    // the lists folder.
    if (do_deft(v)) {
        c->filename_list = c->locale_default_names[DEFNAME_SAMPLE_LIST];
    } else if (!v.empty() && v[0] == '>') {
        if (!store_file_name(c->filename_list, trimmed(v.substr(1)))) return;
    } else {
        if (!opt__set_filename_by_num_from_tree(folder, count, v, c)) return;
        if (!store_file_name(c->filename_list, v)) return;
    }
    // The blank lines are written only after a name has been stored; refusals return before them.
    term_write("\n\n");
    fine_option("файл для чтения и записи меток: %s", "list for read from and write dates to: %s", c->filename_list);
}

void opt__writing_style(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__output_options, 10, {"1", "3"}, {1, 3});
    if (v < 0) return;
    if (v == 0) opt__fine_no_such_opt();
    // Only keys 1 and 3 exist; wrong input falls back to style 3.
    c->writing_style = v == 0 ? 3 : v;
    // Style 1 forces the txt format, which keeps it from being paired with pdf.
    if (v == 1) c->write_fmt = "txt";
    localise(c);
    fine_option("способ записи портретов теперь: %s", "style of writing portraits is set to: %s",
                c->writing_style_name);
}

void opt__writing_format(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__writing_format, 10, {"1", "2"}, {1, 2});
    if (v < 0) return;
    if (v == 0) opt__fine_no_such_opt();
    // pdf forces style 3. Every other result, wrong input included, sets txt and leaves the style
    // unchanged.
    if (v == 2) {
        c->write_fmt = "pdf";
        c->writing_style = 3;
    } else {
        c->write_fmt = "txt";
    }
    localise(c);
    fine_option("формат записи портретов теперь: %s", "format of portraits writing is set to: %s", c->write_fmt);
}

void opt__pdf_color_scheme(MESK_CONFIG* c) {
    const int v = read_choice(c, display_opt__pdf_clr_scheme, 10, {"1", "2", "3"}, {1, 2, 3});
    if (v < 0) return;
    if (v == 0) opt__fine_no_such_opt();
    // Wrong input falls back to scheme 1 after the notice.
    c->pdf__color_scheme_flag = v == 0 ? 1 : v;
    localise(c);
    fine_option("выбрана цветовая схема: %s", "chosen color scheme: %s", c->pdf__color_scheme_name);
}

void opt__hotshot_timename(MESK_CONFIG* c) {
    display_opt__hotshot_timename(c);
    const std::string v = read_option_value(320);
    if (go_back(v)) return;
    CLNDR_NAME rec;
    // A parse result of zero or less refuses the text and leaves the stored date and name
    // unchanged.
    if (parse_calendaric_name(v, &rec, c) <= 0) {
        fine_notify("\033[0;31m> не подходит", "\033[0;31m> this does not suit");
        return;
    }
    c->mesk_userdate = rec.text.str();
    c->mesk_username = rec.name.empty() ? tr(c, "(без-имени)", "(non-named)") : rec.name.str();
    // The date is stored together with the name order in force when it was parsed.
    c->mesk_udate_order_flag = c->clndr_name_order_fmt_flag;
    fine_option("выбрано горячее временное имя: %s", "hotshot time-name now is: %s",
                c->mesk_userdate.str() + " " + c->mesk_username.str());
}

}  // namespace mesk
