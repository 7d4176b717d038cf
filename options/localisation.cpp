#include "options/localisation.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/dates.h"
#include "core/files.h"
#include "core/names.h"
#include "symbols/alphabets.h"

namespace mesk {

namespace {

void write_names(MESK_CONFIG* c, int lang);
void switch_user_file_names(MESK_CONFIG* c, int lang);
void rename_files_on_disk(MESK_CONFIG* c, int lang);
bool rename_folders_on_disk(MESK_CONFIG* c, int lang);
void write_value_names(MESK_CONFIG* c, int lang);

}  // namespace

bool opt__translate_opt_names_to_locale(MESK_CONFIG* c) {
    int lang = yaz(c);
    c->experimental_mode = c->mesk_workmods.str().find('3') != std::string::npos ? 1 : 0;
    write_names(c, lang);
    switch_user_file_names(c, lang);
    // the files first, inside the folders of the other language's names;
    // the folders follow last
    rename_files_on_disk(c, lang);
    const bool folders_tested = rename_folders_on_disk(c, lang);
    write_value_names(c, lang);
    c->portrait_planes = portrait_planes_normal_form(c->portrait_planes.str());
    c->portrait_sides = portrait_sides_normal_form(c->portrait_sides.str(), lang);
    return folders_tested;
}

std::string portrait_planes_normal_form(std::string_view planes) {
    using field = decltype(MESK_CONFIG::portrait_planes);
    // a blank, then four bytes a digit: more digits than fit are dropped
    constexpr size_t max_digits = (field::capacity - 1) / 4;
    std::string out = " ";
    size_t digits = 0;
    const bool sheet = planes.find_first_of("eE") != std::string_view::npos;
    constexpr std::string_view sheet_signs = "eEACcSN";
    for (char ch : planes) {
        const bool kept = (ch >= '0' && ch <= '9') || (sheet && sheet_signs.find(ch) != std::string_view::npos);
        if (!kept) continue;
        if (digits == max_digits) break;
        out += "/:";
        out += ch;
        out += ' ';
        ++digits;
    }
    return out;
}

std::string portrait_sides_normal_form(std::string_view sides, int lang) {
    lang = lang == 1 ? 1 : 0;
    auto chosen = [&](int k) {
        return sides.find(all_portrait_sides[0][k]) != std::string_view::npos ||
               sides.find(all_portrait_sides[1][k]) != std::string_view::npos;
    };
    std::string out;
    auto add = [&](int k) {
        if (!chosen(k)) return;
        out += all_portrait_sides[lang][k];
        out += "  ";
    };
    add(PORTRAIT_SIDE_PUT_ALL);
    for (int k = 0; k < PORTRAIT_SIDES_COUNT; ++k)
        if (k != PORTRAIT_SIDE_PUT_ALL) add(k);
    return out;
}

namespace {

// ---- names of the interface language ----------------------------------------------

void write_names(MESK_CONFIG* c, int lang) {
    for (int i = 0; i < 8; ++i) c->folders[i] = folder_names[i].in(lang);
    c->base_config_name = base_config_names.in(lang);
    c->user_config_name = user_config_names.in(lang);
    c->launch_log_name = launch_log_names.in(lang);
    c->dates_dump_name = dates_dump_names.in(lang);
    c->names_dump_name = names_dump_names.in(lang);

    auto& d = c->locale_default_names;
    d[DEFNAME_WORDS_TO_READ] = words_to_read_names.in(lang);
    d[DEFNAME_DICT_1] = alphabet_dict_name(c, 1, lang);
    d[DEFNAME_DICT_2] = alphabet_dict_name(c, 2, lang);
    d[DEFNAME_READONLY_DICT_1] = alphabet_dict_name(c, 1, lang);
    d[DEFNAME_READONLY_DICT_2] = alphabet_dict_name(c, 2, lang);
    d[DEFNAME_SAMPLE_LIST] = sample_list_names.in(lang);
    d[DEFNAME_ALL_PORTRAITS] = all_portraits_names.in(lang);
    d[DEFNAME_NAMES_STREAM] = names_stream_names.in(lang);
    d[DEFNAME_NAMES_FOUND] = names_found_names.in(lang);
    d[DEFNAME_KRONAL_NAMES] = kronal_names_names.in(lang);
}

// A user-chosen name that is the other language's default becomes this
// language's default; any other name stays.
template <size_t N>
void follow_language(btext<N>& field, std::string_view other, std::string_view own) {
    if (!other.empty() && !own.empty() && field == other) field = own;
}

void follow_language(auto& field, NAME_PAIR names, int lang) {
    follow_language(field, names.in(1 - lang), names.in(lang));
}

void follow_dict_language(const MESK_CONFIG* c, auto& field, int alphabet, int lang) {
    follow_language(field, alphabet_dict_name(c, alphabet, 1 - lang), alphabet_dict_name(c, alphabet, lang));
}

void switch_user_file_names(MESK_CONFIG* c, int lang) {
    follow_language(c->filename_words_to_read, words_to_read_names, lang);
    follow_dict_language(c, c->filename_dict_1, 1, lang);
    follow_dict_language(c, c->filename_readonly_dict_1, 1, lang);
    follow_dict_language(c, c->filename_dict_2, 2, lang);
    follow_dict_language(c, c->filename_readonly_dict_2, 2, lang);
    follow_dict_language(c, c->filename_portrait_dict_1, 1, lang);
    follow_dict_language(c, c->filename_portrait_dict_2, 2, lang);
    follow_dict_language(c, c->filename_portrait_dict_3, 3, lang);
    follow_dict_language(c, c->filename_portrait_dict_4, 4, lang);
    follow_language(c->filename_list, sample_list_names, lang);
    follow_language(c->filename_decyph_1by1, all_portraits_names, lang);
    follow_language(c->filename_words_stream, names_stream_names, lang);
    follow_language(c->filename_words_found, names_found_names, lang);
    follow_language(c->filename_kronal_names, kronal_names_names, lang);
}

// ---- files and folders on disk ------------------------------------------------------

bool path_taken(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

// Renames a file (kind "file", in a folder of the program folder) or an
// entry of the program folder itself (kind "dir"), never over an existing
// file: a file already bearing the new name is kept and the rename is
// reported as refused.
bool rename_keeping_target(std::string_view kind, std::string_view new_name, std::string_view old_name,
                           std::string_view folder, MESK_CONFIG* c) {
    bool in_folder = kind == "file";
    std::string from =
        in_folder ? create_path({c->exec_path.str(), folder, old_name}) : create_path({c->exec_path.str(), old_name});
    std::string to =
        in_folder ? create_path({c->exec_path.str(), folder, new_name}) : create_path({c->exec_path.str(), new_name});
    if (path_taken(to)) {
        rename_refused_notice(from, to, EEXIST);
        return false;
    }
    return rename_dir_or_file(kind, new_name, old_name, folder, c) == 1;
}

// A file of the other language's name takes this language's name. It is
// looked for in the folder of the other language's name, where the files
// are while the folders have not followed yet, and in this language's
// folder, so that a file left there under the old name follows its field.
// Returns true when a file of the old name was found.
bool rename_default_file(MESK_CONFIG* c, int folder, std::string_view old_name, std::string_view new_name, int lang) {
    if (old_name.empty() || new_name.empty() || old_name == new_name) return false;
    std::string_view dirs[2] = {folder_names[folder].in(1 - lang), folder_names[folder].in(lang)};
    bool found = false;
    for (std::string_view dir : dirs) {
        if (!file_exist({c->exec_path.str(), dir, old_name})) continue;
        found = true;
        rename_keeping_target("file", new_name, old_name, dir, c);
    }
    return found;
}

void rename_default_file(MESK_CONFIG* c, int folder, NAME_PAIR names, int lang) {
    rename_default_file(c, folder, names.in(1 - lang), names.in(lang), lang);
}

// Today's daily log under the other language's prefix takes this language's
// prefix; its date stays, so a log begun before midnight keeps its day.
void rename_daily_log(MESK_CONFIG* c, int lang) {
    std::string old_name = c->daily_log_name.str();
    std::string other_prefix = std::string(daily_log_prefixes.in(1 - lang)) + "-";
    if (old_name.compare(0, other_prefix.size(), other_prefix) != 0) return;
    std::string new_name = daily_log_prefixes.in(lang) + old_name.substr(other_prefix.size() - 1);
    if (rename_default_file(c, FOLDER_LOGS, old_name, new_name, lang)) c->daily_log_name = new_name;
}

void rename_files_on_disk(MESK_CONFIG* c, int lang) {
    // the words-to-read sample lies at the root of the program folder
    std::string_view other_sample = words_to_read_names.in(1 - lang);
    if (file_exist({c->exec_path.str(), other_sample}))
        rename_keeping_target("dir", words_to_read_names.in(lang), other_sample, "", c);

    // the default dictionaries of all four portrait alphabets, so that the
    // files keep matching the fields that follow the language
    for (int alphabet = 1; alphabet <= 4; ++alphabet)
        rename_default_file(c, FOLDER_DICTS, alphabet_dict_name(c, alphabet, 1 - lang),
                            alphabet_dict_name(c, alphabet, lang), lang);

    rename_default_file(c, FOLDER_LISTS, sample_list_names, lang);
    rename_default_file(c, FOLDER_PORTRAITS, all_portraits_names, lang);
    rename_default_file(c, FOLDER_SETUPS, kronal_names_names, lang);

    rename_daily_log(c, lang);

    rename_default_file(c, FOLDER_LOGS, launch_log_names, lang);
    rename_default_file(c, FOLDER_LOGS, dates_dump_names, lang);
    rename_default_file(c, FOLDER_LOGS, names_dump_names, lang);
    rename_default_file(c, FOLDER_SETUPS, base_config_names, lang);
    rename_default_file(c, FOLDER_SETUPS, user_config_names, lang);
}

// False when a signal ended the wait of a test: the folders after it are
// left as they are.
bool rename_folders_on_disk(MESK_CONFIG* c, int lang) {
    for (int i = 0; i < 8; ++i) {
        std::string_view other = folder_names[i].in(1 - lang);
        const int found = is_dir_exist_in_path(other, c);
        if (found == FOLDER_TEST_CUT_SHORT) return false;
        if (found == 1) rename_dir_or_file("dir", folder_names[i].in(lang), other, "", c);
    }
    return true;
}

// ---- value names -----------------------------------------------------------------------

// The name of the value, or an empty field when the table has none.
template <size_t N>
void name_or_empty(btext<N>& field, std::span<const VALUE_NAME> table, int value, int lang) {
    const char* name = value_name(table, value, lang);
    field = name ? name : "";
}

// The name of the value; a value the table does not list leaves the field as it was.
template <size_t N>
void name_if_listed(btext<N>& field, std::span<const VALUE_NAME> table, int value, int lang) {
    if (const char* name = value_name(table, value, lang)) field = name;
}

void write_value_names(MESK_CONFIG* c, int lang) {
    c->menu_lang_name = value_name(menu_lang_names, lang, lang);
    name_if_listed(c->screen_mode_name, screen_mode_names, c->screen_mode, lang);

    c->mesk_workmods_name.clear();
    for (const VALUE_NAME& mode : workmode_names)
        if (c->mesk_workmods.str().find(char('0' + mode.value)) != std::string::npos)
            c->mesk_workmods_name += mode.name.in(lang);

    name_or_empty(c->writing_style_name, writing_style_names, c->writing_style, lang);
    name_or_empty(c->view_name, view_names, c->view_flag, lang);
    name_or_empty(c->portrait_dict_meth_name, words_extraction_method_names, c->portrait_dict_meth_flag, lang);
    name_or_empty(c->portrait_trines_set__name, trines_set_names, c->portrait_trines_set__flag, lang);
    name_or_empty(c->words_output_view_name, words_view_names, c->words_output_view_flag, lang);
    name_or_empty(c->words_input_source_name, words_source_names, c->words_input_source_flag, lang);

    name_if_listed(c->clndr_name_order_fmt_name, units_order_names, c->clndr_name_order_fmt_flag, lang);
    name_if_listed(c->calendaric_name_type_name, name_type_names, c->calendaric_name_type_flag, lang);
    name_if_listed(c->calendar_name, calendar_names, c->calendar_flag, lang);
    name_if_listed(c->w_stream__capital_letters_mng_name, capital_letters_names, c->w_stream__capital_letters_mng,
                   lang);
    name_if_listed(c->pdf__color_scheme_name, pdf_color_scheme_names, c->pdf__color_scheme_flag, lang);
}

}  // namespace

}  // namespace mesk
