#include "app/startup.h"

#include <cerrno>
#include <string>
#include <vector>

#include "core/config_files.h"
#include "core/data.h"
#include "core/dates.h"
#include "core/decorations.h"
#include "core/files.h"
#include "core/info_viewer.h"
#include "core/leftovers.h"
#include "core/notices.h"
#include "core/printer.h"
#include "core/prompts.h"
#include "core/run_log.h"
#include "core/terminal.h"
#include "core/text.h"
#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "info/info_texts.h"
#include "options/dicts_initializer.h"
#include "options/localisation.h"
#include "options/option_names.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"
#include "symbols/defaults.h"

namespace mesk {

namespace {

// The printer of the start-up lines: red ".-->  " and blue text.
pr_args startup_printer;

template <class... A>
void startup_line(fmt_lit ru, fmt_lit en, A&&... args) {
    mesk_fine_printer(nullptr, "\033[0;31m.-->  \033[0;34m", startup_printer);
    pr_args rest = startup_printer;
    rest.start_column = 6;
    mesk_fine_printer(nullptr, yaz() == 1 ? en : ru, rest, std::forward<A>(args)...);
    term_write("\033[0m\n");
}

// A file name in a start-up line: green in the blue line.
std::string file_name_shown(std::string_view name) { return "\033[0;32m" + std::string(name) + "\033[0;34m"; }

// The terms of use, in Russian and then in English.
void show_terms_of_use_in_both_languages() {
    const INFO_ENTRY& e = mesk_nf()[6].entries[1];
    for (int lang : {0, 1}) {
        mesk_info__fine_print_mesk_text_to(nullptr, e.code, e.title[lang],
                                           lang == 0 ? "крайне обновлён: " : "last update: ", e.dates[3 * lang],
                                           e.dates[3 * lang + 1], e.dates[3 * lang + 2], e.text->text[lang]);
    }
}

void choose_lang_screen() {
    std::string ind = lay().banner_indent.str();
    std::string text;
    text += "\n" + ind + "\033[0;36mchoose language to operate MESK / выбери наречие управления МЕСКом:\033[0m\n\n";
    text += ind + "   \033[0;33m(1)\033[0;34m -- русская оболочка\033[0m\n";
    text += ind + "   \033[0;33m(2)\033[0;34m -- english interface\033[0m\n\n";
    text += ind + "            \033[0;35m.------------------------.\n";
    text += ind + "            \033[0;35m| \033[0;33m'='\033[0;36m license / договор |\n";
    text += ind + "            \033[0;35m| \033[0;33m'?'\033[0;36m  help   / помощь  |\n";
    text += ind + "            \033[0;35m'------------------------'\033[0m\n";
    term_write(text);
    pace(20000);
    term_write(ind + "   \033[0;32m. - ' - . - ' - . - ' - . - ' - .\033[0m\n\n");
    smooth_print("       > > > : ", 0.7f);
}

void choose_lang_help() {
    pr_args a;
    pr_args_init(&a);
    a.margin = static_cast<short>(lay().banner_indent.size());
    a.width = static_cast<short>(lay().text_width);
    a.delay = 0.002f;
    mesk_fine_printer(nullptr,
                      "\n\033[0;36mЯзык оболочки задаёт имена управок, описания настроек, сопроводительные "
                      "тексты и имена рабочих веток и файлов; его можно сменить позже почти в любом месте. "
                      "Ширину печати можно задать здесь же: \"ши 1\" - узкая панель (51 знак), \"ши 2\" - "
                      "классическая страница (88 знаков), \"ши 3\" - широкий экран (141 знак).\033[0m\n\n",
                      a);
    mesk_fine_printer(nullptr,
                      "\033[0;36mThe interface language sets the names of commands, option descriptions, "
                      "supporting texts and the names of the working folders and files; it can be switched "
                      "later almost anywhere. The printing width can be set here too: \"sw 1\" - narrow panel "
                      "(51 signs), \"sw 2\" - classic page (88 signs), \"sw 3\" - wide screen (141 signs).\033[0m\n\n",
                      a);
}

// The record made to agree with the interface language, its folders on disk
// too (opt__translate_opt_names_to_locale).
void localise_at_start(MESK_CONFIG* c) {
    if (!opt__translate_opt_names_to_locale(c)) throw start_cut_short();
}

// The record saved as the settings file of the name: whether it was
// (save_mesk_active_config_as).
bool saved_at_start(std::string_view name, MESK_CONFIG* c) {
    const int saved = save_mesk_active_config_as(name, c);
    if (saved == CONFIG_SAVE_CUT_SHORT) throw start_cut_short();
    return saved == 1;
}

// Whether the program folder holds the folder of the name (is_dir_exist_in_path).
bool folder_found_at_start(std::string_view name, MESK_CONFIG* c) {
    const int found = is_dir_exist_in_path(name, c);
    if (found == FOLDER_TEST_CUT_SHORT) throw start_cut_short();
    return found == 1;
}

// Loads a configuration file over the record and writes it back under the
// current version. The base file lets the user file's language and width
// win again; on a first run the width chosen at the language question holds.
void load_and_update_config(MESK_CONFIG* c, const std::string& name, bool is_base, int kept_mode) {
    btext<12> version;
    get_mesk_version_value_from_config(c, name, &version);
    term_write("\n");
    startup_line("'%s' версии %s найден; загружаю установки..  ", "'%s' version %s found; loading parameters..  ",
                 file_name_shown(name), version);
    // a file that could not be read is neither reported as loaded nor rewritten
    if (!load_mesk_config_from_file(name, c)) return;
    if (is_base) load_scr_and_lang__from_file("user-config", c);
    if (kept_mode) c->screen_mode = kept_mode;
    term_write("\n");
    startup_line("'%s' настрой МЕСКа установлен ", "'%s' MESK configuration is loaded ", file_name_shown(name));
    c->mesk_version = MESK_CONFIG_VERSION;
    // the names follow the language the files hold (it may have been changed
    // by hand), and the file is saved under its name in that language
    localise_at_start(c);
    // a file kept read-only by its user is loaded but not updated
    if (!saved_at_start(is_base ? c->base_config_name.str() : c->user_config_name.str(), c)) return;
    term_write("\n");
    startup_line("'%s' загружен и обновлён до версии 0.99.1", "'%s' loaded and updated to version 0.99.1",
                 file_name_shown(name));
}

}  // namespace

void sketcher() {}

int init_choose_interface_lang() {
    for (;;) {
        choose_lang_screen();
        std::string line;
        try {
            set_stringy_option("10", line);
        } catch (const end_of_input&) {
            return 0;  // nothing chosen; the menu prompt meets the end of input and exits in order
        }
        if (go_back(line)) return 0;
        if (option_keyword_prefix(line, option_name::screen_width)) {
            if (line.find('1') != std::string::npos)
                mesk_c0.screen_mode = 1;
            else if (line.find('2') != std::string::npos)
                mesk_c0.screen_mode = 2;
            else if (line.find('3') != std::string::npos)
                mesk_c0.screen_mode = 3;
            mesk_ascii_photo(&mesk_c0);
            continue;
        }
        if (line == "=") {
            show_terms_of_use_in_both_languages();
            continue;
        }
        if (line == "?") {
            choose_lang_help();
            continue;
        }
        if (!line.empty() && line[0] == '1') {
            mesk_c0.menu_lang_flag = 0;
            mesk_c0.menu_lang_name = "русскoe";
            return 1;
        }
        if (!line.empty() && line[0] == '2') {
            mesk_c0.menu_lang_flag = 1;
            mesk_c0.menu_lang_name = "english";
            return 1;
        }
        fine_notify("\033[0;31m> нет такой оболочки", "\033[0;31m> no such interface available");
        term_write("\n\n\n\n");
    }
}

void init_create_fine_today_timestamp(const char* digit, const char* dot) {
    MESK_CONFIG* c = &mesk_c0;
    int sec, min, hour, day, month, year;
    create_current_timestamp(&sec, &min, &hour, &day, &month, &year);
    c->start_time[0] = sec;
    c->start_time[1] = min;
    c->start_time[2] = hour;
    c->start_time[3] = day;
    c->start_time[4] = month;
    c->start_time[5] = year;
    char b[16];
    const int two[5] = {sec, min, hour, day, month};
    for (int i = 0; i < 5; ++i) {
        std::snprintf(b, sizeof b, "%02d", two[i]);
        c->start_time_txt[i] = b;
    }
    c->start_year_txt = std::to_string(year);
    const std::string d = c->start_time_txt[3].str(), m = c->start_time_txt[4].str(), y = c->start_year_txt.str();
    std::string date = std::string(digit) + d + dot + "." + digit + m + dot + "." + digit + y + RESET;
    c->start_date_fine = date;
    std::string time = std::string(BLUE) + c->start_time_txt[0].str() + RED + "'" + CYAN + c->start_time_txt[1].str() +
                       RED + ":" + CYAN + c->start_time_txt[2].str();
    c->start_time_fine = time;
    std::string stamp_date = std::string(GREEN) + d + CYAN_B + "." + GREEN + m + CYAN_B + "." + GREEN + y + RESET;
    c->start_stamp_fine = time + "--" + stamp_date;
}

void init_mesk_folders(MESK_CONFIG* c) {
    for (int i = FOLDER_LOGS; i <= FOLDER_SETUPS; ++i)
        if (!make_dir_in_exec_folder(c->folders[i].str(), c)) throw start_cut_short();
    // the temporary files of a save that was killed half-way are not kept:
    // the program folder's own, and those of every working folder (the texts
    // folder too) and of the folders below them, where file names of the
    // settings may lead
    remove_stale_temporaries(c->exec_path.empty() ? std::string(".") : c->exec_path.str());
    std::vector<std::string> working;
    for (int i = FOLDER_LOGS; i <= FOLDER_TEXTS; ++i) {
        const std::string folder = create_path({c->exec_path.str(), c->folders[i].str()});
        if (!folder.empty()) working.push_back(folder);
    }
    remove_stale_temporaries_below(working);
}

void init_mesk_output_files(MESK_CONFIG* c) {
    const std::string prog = c->exec_path.str();
    create_empty_file(prog, c->folders[FOLDER_PORTRAITS].str(), c->locale_default_names[6].str());
    create_empty_file(prog, c->folders[FOLDER_LOGS].str(), c->launch_log_name.str());
    create_empty_file(prog, c->folders[FOLDER_LOGS].str(), c->names_dump_name.str());
    create_empty_file(prog, c->folders[FOLDER_LOGS].str(), c->dates_dump_name.str());
    refresh_today_log_date(c);
    create_empty_file(prog, c->folders[FOLDER_LOGS].str(), c->daily_log_name.str());
}

void init_MESK_sample(const std::string& path, std::string_view text) {
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (is_regular_file(path)) {
        fine_servcz("\033[0;34m> '%s' .. есть ", "\033[0;34m> '%s' .. exists ", name);
        return;
    }
    if (path_present(path)) {
        // a folder (or anything but a file) under the sample's name: it is
        // the user's, so it stays, and start-up goes on without the sample
        fine_servcz("\033[0;31m> '%s' .. не обычный файл; образец не записан ",
                    "\033[0;31m> '%s' .. is not a regular file; the sample is not written ", name);
        return;
    }
    // a sample another instance wrote meanwhile (and its user may have
    // changed already) is never written over
    if (!write_new_file_whole(path, text)) {
        const int err = errno;
        if (err == EINTR) throw start_cut_short();  // a signal ended the wait for the folder's lock
        if (err == EEXIST) {
            fine_servcz("\033[0;34m> '%s' .. есть ", "\033[0;34m> '%s' .. exists ", name);
            return;
        }
        fine_servcz("\033[0;31m> '%s' невозможно создать образец\nможет не быть прав на запись в ветку",
                    "\033[0;31m> '%s' can't create sample list\ncheck user-access writing-rights for the folder", name);
        mesk_exit(1);
    }
    fine_servcz("\033[0;32m> '%s' записан ", "\033[0;32m> '%s' was written ", name);
}

void init_mesk_samples(MESK_CONFIG* c) {
    const std::string prog = c->exec_path.str();
    init_MESK_sample(create_path({prog, c->folders[FOLDER_SETUPS].str(), c->locale_default_names[9].str()}),
                     data_file("samples/kronal-names.txt"));
    // the rules stand in both languages; the example lists in the interface's
    init_MESK_sample(create_path({prog, c->folders[FOLDER_LISTS].str(), c->locale_default_names[5].str()}),
                     data_file(tr(c, "samples/date-list.txt", "samples/date-list-en.txt")));
    init_MESK_sample(create_path({prog, c->locale_default_names[0].str(), ""}), data_file("samples/words-to-read.txt"));
}

int init_check_one_dict(std::string_view file_name, int* alphabet_number) {
    MESK_CONFIG* c = &mesk_c0;
    std::string path = folder_file_path(c->folders[FOLDER_DICTS].str(), file_name);
    fine_servcz("> проверка печати словаря:\n'%s'", "> stamp check of dict:\n'%s'", path);
    const ALPHABET* alpha =
        (*alphabet_number >= 1 && *alphabet_number <= ALPHABETS_COUNT) ? c->alphabets[*alphabet_number] : nullptr;
    std::string alpha_name = alpha ? (yaz() == 1 ? alpha->name_en.str() : alpha->name_ru.str()) : std::string();
    fine_servcz("> печать для сверки: '%s'", "> a stamp to check: '%s'", alpha_name);
    if (!is_regular_file(path)) {
        fine_servcz("> печати нет, файл не найден", "> no stamp, file not found");
        return 1;
    }
    if (file_empty({path, ""})) {
        fine_servcz("> печати нет, файл пуст", "> no stamp, file is empty");
        return 1;
    }
    // the stamp is looked for in the file's text in slot 0
    upload_a_dictionary(dict_buf[0], path, DICT_BUF_SIZE, *c);
    if (alpha && dict_text_has_stamp_of(dict_buf[0], *alpha, *alphabet_number)) {
        fine_servcz("> искомая печать найдена", "> named stamp is found");
    } else {
        int found = dict_text_stamp_alphabet(dict_buf[0], *c);
        if (found) {
            fine_servcz("> искомая печать не найдена", "> named stamp is not found");
            const ALPHABET* other = c->alphabets[found];
            fine_servcz("> найдена другая печать: '%s'\nалфавит установлен в соответствие",
                        "> another stamp is found: '%s'\nalphabet is set accordingly",
                        yaz() == 1 ? other->name_en.str() : other->name_ru.str());
            *alphabet_number = found;
        } else {
            fine_servcz("> файл: '%s'\nне имеет верной печати словаря", "> file: '%s'\ndoes not have proper dict stamp",
                        path);
            c->dict_flag = 0;
        }
    }
    dict_buf[0].clear();
    term_write("\n");
    return 0;
}

void initialize_mesk(MESK_CONFIG* c, short* first_run) {
    // the program's place, version and the settings before any file is read
    clear_out_exec_path(c);
    std::string name = c->exec_name.str();
    if (name.find('/') != std::string::npos) clear_out_exec_name(name);
    c->exec_name = name;
    c->mesk_version = MESK_CONFIG_VERSION;
    sketcher();
    c->screen_mode = 2;
    c->screen_mode_name = "classic-page";
    init_mesk_screen_sizing_to_default(c);
    c->menu_lang_flag = 0;
    c->menu_lang_name = "русскoe";
    c->folders[FOLDER_SETUPS] = "меск-настройки";
    c->base_config_name = "меск-устой";
    c->user_config_name = "меск-настрой";

    // a first run is one where no configuration file exists anywhere
    if (!any_def_conf_exist()) *first_run = 1;

    // adopt the names found on disk; the settings folder first, since
    // the files are looked for in it
    if (folder_found_at_start("меск-настройки", c))
        c->folders[FOLDER_SETUPS] = "меск-настройки";
    else if (folder_found_at_start("mesk-setups", c))
        c->folders[FOLDER_SETUPS] = "mesk-setups";
    if (config_exist("меск-устой"))
        c->base_config_name = "меск-устой";
    else if (config_exist("mesk-base-config"))
        c->base_config_name = "mesk-base-config";
    if (config_exist("меск-настрой"))
        c->user_config_name = "меск-настрой";
    else if (config_exist("mesk-user-config"))
        c->user_config_name = "mesk-user-config";

    // the stored language and width, so that all that follows is shown in them
    load_scr_and_lang__from_file("base-config", c);
    load_scr_and_lang__from_file("user-config", c);

    // the picture, and on a first run the welcome and the language question
    mesk_ascii_photo(c);
    int remembered_mode = c->screen_mode;
    term_write("\n\n\033[0m");
    if (*first_run) {
        display_welcome_message(c);
        init_choose_interface_lang();
        remembered_mode = c->screen_mode;
    }

    // the printer of the start-up lines and the banner
    pr_args_init(&startup_printer);
    startup_printer.margin = static_cast<short>(lay(c).banner_indent.size());
    startup_printer.width = static_cast<short>(lay(c).text_width + 1);
    startup_printer.delay = 0.009f;
    init_create_fine_today_timestamp(GREEN, CYAN_B);
    mesk_fine_printer(nullptr, "   \033[1;34m%s%s\033[0;35m: %s \033[0;35m:\033[0m\n", startup_printer,
                      yaz(c) == 1 ? "initialising MESK .. " : "установление МЕСКа .. ",
                      std::string(by_mode(8, 41, 41, scm(c)), ' '), c->start_date_fine);
    for (int i = 0; i < 2; ++i) print_border("top", MAGENTA, startup_printer.margin, by_mode(47, 79, 79, scm(c)));
    term_write("\033[0m\n\n");
    startup_line("путь : %s", "path : %s", c->exec_path);
    startup_printer.margin += 3;
    startup_printer.next_indent = 3;
    if (scm(c) == 1) startup_printer.width -= 3;

    // defaults, named in the interface language
    init_mesk_config_to_default(c);
    init_symbolisation_defaults(c);
    localise_at_start(c);

    // folders, empty files, samples
    startup_line("ветки..", "folders..");
    init_mesk_folders(c);
    term_write("\n\n");
    startup_line("файлы..", "files..");
    init_mesk_output_files(c);
    term_write("\n\n");
    startup_line("образцы..", "samples..");
    init_mesk_samples(c);
    term_write("\n\n");

    // copies of files of an older version
    startup_line("настройки..", "configurations..");
    int backup_made = 0;
    if (init_mesk_bkup_config_file(c, c->base_config_name.str(), &backup_made) == CONFIG_SAVE_CUT_SHORT ||
        init_mesk_bkup_config_file(c, c->user_config_name.str(), &backup_made) == CONFIG_SAVE_CUT_SHORT)
        throw start_cut_short();

    // the base file, written when absent; the user file read only when it
    // exists (the exit writes it)
    if (!config_exist(c->base_config_name.str())) {
        term_write("\n");
        startup_line("'%s' текущей версии не найден, создаю новый.. ",
                     "'%s' of current version not found, creating new one.. ",
                     file_name_shown(c->base_config_name.str()));
        saved_at_start(c->base_config_name.str(), c);
    } else {
        load_and_update_config(c, c->base_config_name.str(), true, *first_run ? remembered_mode : 0);
    }
    if (config_exist(c->user_config_name.str()))
        load_and_update_config(c, c->user_config_name.str(), false, *first_run ? remembered_mode : 0);

    // the calendar chosen in the files holds from the start
    c->calendar = calendar_by_flag(c->calendar_flag);

    // the two word dictionaries
    term_write("\n\n");
    startup_line("словари..", "dictionaries..");
    int missing_1 = init_check_one_dict(c->filename_dict_1.str(), &c->alphabet_for_dict_1);
    int missing_2 = init_check_one_dict(c->filename_dict_2.str(), &c->alphabet_for_dict_2);
    // both missing or empty: a first start, the initial dictionaries are written
    if (missing_1 == 1 && missing_2 == 1) {
        term_write("\n");
        startup_line("\033[0;33mустановка начальных слов..", "\033[0;33msetting starting words..");
        mesktool__dicts_initializer();
    }

    // the closing borders of the start-up lines
    startup_printer.margin -= 3;
    for (int i = 0; i < 2; ++i) print_border("bottom", MAGENTA, startup_printer.margin, by_mode(47, 79, 79, scm(c)));
    term_write("\033[0m");
}

}  // namespace mesk
