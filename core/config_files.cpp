#include "core/config_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "core/files.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/trines.h"

namespace mesk {
namespace {

// ---- the keys of a configuration file, in the order they are written ---------
enum class key_kind { integer, text, trines };

struct conf_key {
    const char* section;
    const char* key;
    key_kind kind;
    int MESK_CONFIG::*int_field;
    long long lo, hi;  // accepted integer values
    bool file_name;    // a text that names a file below its working folder
    std::string_view (*get_text)(const MESK_CONFIG&);
    int (*load_text)(std::string_view text, std::string_view key, MESK_CONFIG&);
};

constexpr long long ANY_HI = 2147483647LL;

#define CONF_INT_IN(sec, f, lo, hi) \
    conf_key { sec, #f, key_kind::integer, &MESK_CONFIG::f, lo, hi, false, nullptr, nullptr }
#define CONF_SWITCH(sec, f) CONF_INT_IN(sec, f, 0, 1)
#define CONF_TEXT_KIND(sec, f, is_file)                                                                                \
    conf_key {                                                                                                         \
        sec, #f, key_kind::text, nullptr, 0, 0, is_file, [](const MESK_CONFIG& c) -> std::string_view { return c.f; }, \
            [](std::string_view t, std::string_view k, MESK_CONFIG& c) { return load_one_conf_param(t, k, &c.f); }     \
    }
#define CONF_TXT(sec, f) CONF_TEXT_KIND(sec, f, false)
#define CONF_FILE(sec, f) CONF_TEXT_KIND(sec, f, true)

const std::vector<conf_key>& conf_keys() {
    static const std::vector<conf_key> keys = {
        CONF_INT_IN("overall-setup", menu_lang_flag, 0, 1),
        CONF_TXT("overall-setup", menu_lang_name),
        CONF_INT_IN("overall-setup", screen_mode, 1, 3),
        CONF_TXT("overall-setup", screen_mode_name),
        CONF_TXT("overall-setup", mesk_workmods),
        CONF_TXT("overall-setup", mesk_workmods_name),
        CONF_SWITCH("overall-setup", log_flag),

        CONF_TXT("portrait-setup", mesk_username),
        CONF_TXT("portrait-setup", mesk_userdate),
        CONF_INT_IN("portrait-setup", mesk_udate_order_flag, 1, 3),
        CONF_INT_IN("portrait-setup", view_flag, 1, 6),
        CONF_TXT("portrait-setup", view_name),
        CONF_TXT("portrait-setup", portrait_planes),
        CONF_TXT("portrait-setup", portrait_sides),
        CONF_TXT("portrait-setup", portrait_dicts),
        CONF_FILE("portrait-setup", filename_portrait_dict_1),
        CONF_FILE("portrait-setup", filename_portrait_dict_2),
        CONF_FILE("portrait-setup", filename_portrait_dict_3),
        CONF_FILE("portrait-setup", filename_portrait_dict_4),
        CONF_INT_IN("portrait-setup", portrait_dict_meth_flag, 1, 3),
        CONF_TXT("portrait-setup", portrait_dict_meth_name),
        CONF_INT_IN("portrait-setup", portrait_dict_extract_noumer, 0, ANY_HI),
        CONF_INT_IN("portrait-setup", portrait_trines_set__flag, 1, 3),
        CONF_TXT("portrait-setup", portrait_trines_set__name),
        conf_key{"portrait-setup", "trines_manual_set", key_kind::trines, nullptr, 0, 0, false, nullptr, nullptr},
        CONF_INT_IN("portrait-setup", portrait__names_num_for_sides, 0, 4000),
        CONF_FILE("portrait-setup", filename_kronal_names),
        CONF_SWITCH("portrait-setup", zi_flag),

        CONF_INT_IN("calendars-setup", clndr_name_order_fmt_flag, 1, 3),
        CONF_TXT("calendars-setup", clndr_name_order_fmt_name),
        CONF_INT_IN("calendars-setup", calendaric_name_type_flag, 7, 8),
        CONF_TXT("calendars-setup", calendaric_name_type_name),
        CONF_INT_IN("calendars-setup", calendar_flag, 1, 4),
        CONF_TXT("calendars-setup", calendar_name),

        CONF_INT_IN("alphabets-setup", alphabet_for_dict_1, 1, ALPHABETS_COUNT),
        CONF_INT_IN("alphabets-setup", alphabet_for_dict_2, 1, ALPHABETS_COUNT),

        CONF_INT_IN("words-setup", words_output_view_flag, 1, 4),
        CONF_TXT("words-setup", words_output_view_name),
        CONF_INT_IN("words-setup", words_input_source_flag, 1, 2),
        CONF_TXT("words-setup", words_input_source_name),
        CONF_FILE("words-setup", filename_words_to_read),
        CONF_SWITCH("words-setup", dict_flag),
        CONF_SWITCH("words-setup", w_stream_filter__no_1_letters),
        CONF_SWITCH("words-setup", w_stream_filter__no_2_letters),
        CONF_INT_IN("words-setup", w_stream__capital_letters_mng, 1, 2),
        CONF_TXT("words-setup", w_stream__capital_letters_mng_name),

        CONF_FILE("dicts-setup", filename_dict_1),
        CONF_FILE("dicts-setup", filename_dict_2),
        CONF_FILE("dicts-setup", filename_readonly_dict_1),
        CONF_FILE("dicts-setup", filename_readonly_dict_2),

        CONF_FILE("working-files", filename_words_stream),
        CONF_FILE("working-files", filename_words_found),
        CONF_FILE("working-files", filename_decyph_1by1),
        CONF_FILE("working-files", filename_list),

        // 3 separately, 1 together (any other value writes together)
        CONF_INT_IN("printing-setup", writing_style, 1, 3),
        CONF_TXT("printing-setup", writing_style_name),
        CONF_TXT("printing-setup", write_fmt),
        CONF_INT_IN("printing-setup", pdf__color_scheme_flag, 1, 3),
        CONF_TXT("printing-setup", pdf__color_scheme_name),
        CONF_SWITCH("printing-setup", pdf__cover_flag),
        CONF_SWITCH("printing-setup", pdf__contents_flag),
        CONF_TXT("printing-setup", pdf__owner_password),

        CONF_SWITCH("miscellaneous", words_counter_flag),
        CONF_TXT("miscellaneous", dicts_to_search),
    };
    return keys;
}

#undef CONF_INT_IN
#undef CONF_SWITCH
#undef CONF_TEXT_KIND
#undef CONF_TXT
#undef CONF_FILE

constexpr const char* SETUPS_RU = "меск-настройки";
constexpr const char* SETUPS_EN = "mesk-setups";

// Files found in this run that could not be loaded: never written over.
std::set<std::string>& unloadable_files() {
    static std::set<std::string> paths;
    return paths;
}

std::string setups_path(const MESK_CONFIG* c, std::string_view name) {
    return create_path({c->exec_path.str(), c->folders[FOLDER_SETUPS].str(), name});
}

// Something stands under the name, readable or not: a file that cannot be
// read is still there, and must not be taken for absent and written over.
int exists_in(const MESK_CONFIG* c, std::string_view folder, std::string_view name) {
    if (folder.empty() || name.empty()) return 0;
    return path_present(create_path({c->exec_path.str(), folder, name})) ? 1 : 0;
}

// "'147, 258, ...'": the manual trines as one quoted list.
std::string trines_list_text(const MESK_CONFIG* c) {
    int n = c->trines_count < 0 ? 0 : c->trines_count > TRINES_MAX ? TRINES_MAX : c->trines_count;
    std::string s = "'";
    for (int i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += c->trines_manual[i].str();
    }
    return s + "'";
}

std::string section_head(std::string_view name) {
    std::string rule = "--- " + std::string(name.size(), '-') + " --- \n";
    return rule + "--- " + std::string(name) + " --- \n" + rule + "\n";
}

// A plain decimal number: an optional "-" and 1 to 10 digits, nothing else.
bool plain_decimal(std::string_view v, long long* out) {
    size_t i = (!v.empty() && v[0] == '-') ? 1 : 0;
    if (v.size() == i || v.size() - i > 10) return false;
    long long n = 0;
    for (size_t k = i; k < v.size(); ++k) {
        if (v[k] < '0' || v[k] > '9') return false;
        n = n * 10 + (v[k] - '0');
    }
    *out = i ? -n : n;
    return true;
}

bool int_value(std::string_view text, std::string_view key, long long lo, long long hi, int* out) {
    std::string_view v;
    long long n = 0;
    if (!find_conf_value(text, key, &v) || !plain_decimal(v, &n) || n < lo || n > hi) return false;
    *out = static_cast<int>(n);
    return true;
}

// A refused value: the key, the value as it stands and the accepted range.
void conf_value_refused_notice(std::string_view key, std::string_view value, long long lo, long long hi) {
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    fine_initlz("\033[0;31m     : настройка '%s' отвергнута: значение '%s' вне допустимых %s ",
                "\033[0;31m     : parameter '%s' refused: value '%s' is outside %s ", key, value, range);
    fine_initlz("\033[0;31m     : оставлена прежняя установка ", "\033[0;31m     : the previous value is kept ");
}

void conf_file_name_refused_notice(std::string_view key, std::string_view value) {
    fine_initlz("\033[0;31m     : настройка '%s' отвергнута: имя файла '%s' выводит из своей ветки ",
                "\033[0;31m     : parameter '%s' refused: file name '%s' leads out of its folder ", key, value);
    fine_initlz("\033[0;31m     : оставлена прежняя установка ", "\033[0;31m     : the previous value is kept ");
}

// A hand-edited value with control signs or broken UTF-8 would reach the
// screen and the files: refused, and the value is not shown (it may be the
// owner password).
void conf_unfit_value_notice(std::string_view key) {
    fine_initlz("\033[0;31m     : настройка '%s' отвергнута: в значении управляющие знаки или битые буквы ",
                "\033[0;31m     : parameter '%s' refused: its value holds control signs or broken letters ", key);
    fine_initlz("\033[0;31m     : оставлена прежняя установка ", "\033[0;31m     : the previous value is kept ");
}

// A text key: refused (with its notice, the previous value kept) when the
// value it leaves in its field holds signs unfit to show, and a file name
// also when it would lead out of its working folder. The field's width cuts
// the value first, so what would be kept is what is judged.
int load_text_param(std::string_view text, const conf_key& k, MESK_CONFIG& c) {
    std::string_view value;
    if (k.file_name && !find_conf_value(text, k.key, &value)) {
        conf_key_missing_notice(k.key);
        return 0;
    }
    const std::string before(k.get_text(c));
    const int loaded = k.load_text(text, k.key, c);
    const std::string kept(k.get_text(c));
    const bool unfit = holds_unfit_signs(kept);
    if (!unfit && (!k.file_name || file_name_stays_below(kept))) return loaded;
    // the previous value goes back through the same loader
    k.load_text(std::string(k.key) + ": " + before + "\n", k.key, c);
    if (unfit)
        conf_unfit_value_notice(k.key);
    else
        conf_file_name_refused_notice(k.key, kept);
    return 0;
}

// Reads a configuration file without a word on the terminal; false when it
// is absent, unreadable or larger than the limit.
bool read_conf_quietly(const std::string& path, std::string* text) {
    if (!read_file_head(path, static_cast<size_t>(CONF_FILE_LIMIT) + 1, *text)) return false;
    if (text->size() <= static_cast<size_t>(CONF_FILE_LIMIT)) return true;
    text->clear();
    return false;
}

// A version text fit to stand in a file name.
std::string version_suffix(std::string_view version) {
    std::string s = "_";
    for (char ch : version) s.push_back((ch == '/' || ch == '\0') ? '-' : ch);
    return s;
}

}  // namespace

// ---- writing -----------------------------------------------------------------------
std::string mesk_config_text(const MESK_CONFIG* c) {
    std::string t = "[mesk-configuration-file]\n" + std::string(24, '-') + "\n\n";
    t += "mesk_version: " + c->mesk_version.str() + "\n\n";
    std::string_view section;
    for (const conf_key& k : conf_keys()) {
        if (k.section != section) {
            if (!section.empty()) t += "\n\n";
            section = k.section;
            t += section_head(section);
        }
        t += k.key;
        t += ": ";
        switch (k.kind) {
            case key_kind::integer:
                t += std::to_string(c->*k.int_field);
                break;
            case key_kind::text:
                t += k.get_text(*c);
                break;
            case key_kind::trines:
                t += trines_list_text(c);
                break;
        }
        t += "\n";
    }
    t += "\n\n";
    return t;
}

bool save_mesk_config_to_file(const std::string& path, const MESK_CONFIG* c) {
    if (write_file_whole(path, mesk_config_text(c))) return true;
    int err = errno;
    if (err == EINTR) return false;  // a signal ended the wait for the folder's lock
    fine_notify("\033[0;31m    > save_mesk_config_to_file(): error ", nullptr);
    fine_notify("\033[0;31m    > File by path '%s' can't be created \n      for some unclear reasons...", nullptr,
                path);
    fine_notify("\033[0;31m    > error details: %s", nullptr, std::strerror(err));
    mesk_exit(1);
}

int save_mesk_active_config_as(std::string_view name, const MESK_CONFIG* c) {
    std::string path = setups_path(c, name);
    if (unloadable_files().count(path)) {
        fine_initlz("\033[0;31m     : файл настроек '%s' не загружен, поэтому не перезаписан ",
                    "\033[0;31m     : config-file '%s' was not loaded, so it is not overwritten ", name);
        return 0;
    }
    if (path_present(path) && (!is_regular_file(path) || is_read_only_file(path))) {
        // made read-only by the user (or no file at all): left as it is; the
        // settings hold for this session
        fine_initlz(
            "\033[0;31m     : файл настроек '%s' только для чтения и не перезаписан; установки действуют до выхода ",
            "\033[0;31m     : config-file '%s' is read-only and not overwritten; the settings hold until exit ", name);
        return 0;
    }
    return save_mesk_config_to_file(path, c) ? 1 : CONFIG_SAVE_CUT_SHORT;
}

// ---- loading -----------------------------------------------------------------------
bool find_conf_value(std::string_view text, std::string_view key, std::string_view* value) {
    if (key.empty()) return false;
    size_t at = 0;
    for (;;) {
        if (text.compare(at, key.size(), key) == 0 && at + key.size() < text.size() && text[at + key.size()] == ':') {
            size_t start = at + key.size() + 1;
            if (start < text.size() && text[start] == ' ') ++start;
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            // every carriage return at the end goes: a value saved and read
            // again stays the same
            while (end > start && text[end - 1] == '\r') --end;
            *value = text.substr(start, end - start);
            return true;
        }
        size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) return false;
        at = nl + 1;
    }
}

void conf_key_missing_notice(std::string_view key) {
    std::string search = std::string(key) + ":";
    fine_initlz("\033[0;31m     : настройка '%s' не найдена в файле настроек ",
                "\033[0;31m     : parameter '%s' not found in configuration file ", search);
    fine_initlz("\033[0;31m     : файл настроек будет дополнен настройкой с исходной установкой ",
                "\033[0;31m     : config-file will be updated with default param-value ");
}

int load_one_conf_param(std::string_view text, std::string_view key, int* int_field, long long lo, long long hi) {
    std::string_view value;
    if (!find_conf_value(text, key, &value)) {
        conf_key_missing_notice(key);
        return 0;
    }
    if (int_value(text, key, lo, hi, int_field)) return 1;
    conf_value_refused_notice(key, value, lo, hi);
    return 0;
}

int load_mesk_config_from_file(std::string_view name, MESK_CONFIG* c) {
    std::string path = setups_path(c, name);
    std::string text;
    if (!path_present(path)) {
        load_file_to_buf(path, text, CONF_FILE_LIMIT + 1);  // gives the no-file notice
        return 0;
    }
    // a file that stands there but cannot be read (no right, a folder, a link
    // that leads nowhere) is reported and never written over
    struct stat st {};
    if (!is_regular_file(path) || ::stat(path.c_str(), &st) != 0 || st.st_size != 0) {
        if (load_file_to_buf(path, text, CONF_FILE_LIMIT + 1) <= 0) {
            unloadable_files().insert(path);
            fine_initlz("\033[0;31m     : файл настроек '%s' не загружен и не будет перезаписан ",
                        "\033[0;31m     : config-file '%s' was not loaded and will not be overwritten ", name);
            return 0;
        }
    }

    load_one_conf_param(text, "mesk_version", &c->mesk_version);
    for (const conf_key& k : conf_keys()) {
        switch (k.kind) {
            case key_kind::integer:
                load_one_conf_param(text, k.key, &(c->*k.int_field), k.lo, k.hi);
                break;
            case key_kind::text:
                load_text_param(text, k, *c);
                break;
            case key_kind::trines: {
                btext<1024> scratch;
                if (load_one_conf_param(text, k.key, &scratch))
                    c->trines_count = load_trines_structure(scratch.str(), c->trines_manual);
                break;
            }
        }
        if (std::string_view(k.key) == "mesk_workmods")
            c->experimental_mode = c->mesk_workmods.str().find('3') != std::string::npos ? 1 : 0;
    }
    return 1;
}

void load_scr_and_lang__from_file(std::string_view which, MESK_CONFIG* c) {
    std::string_view name;
    if (which == "base-config")
        name = c->base_config_name;
    else if (which == "user-config")
        name = c->user_config_name;
    else
        return;
    if (!exists_in(c, c->folders[FOLDER_SETUPS], name)) return;
    std::string text;
    if (!read_conf_quietly(setups_path(c, name), &text)) return;
    int_value(text, "menu_lang_flag", 0, 1, &c->menu_lang_flag);
    int_value(text, "screen_mode", 1, 3, &c->screen_mode);
}

void get_mesk_version_value_from_config(const MESK_CONFIG* c, std::string_view name, btext<12>* version_out) {
    std::string text;
    std::string_view v;
    if (read_conf_quietly(setups_path(c, name), &text) && find_conf_value(text, "mesk_version", &v))
        version_out->assign(v);
    else
        version_out->assign(MESK_OLD_VERSION);
}

// ---- existence and backups ---------------------------------------------------------
namespace {

// Both files readable and byte for byte the same.
bool same_bytes(const std::string& a, const std::string& b) {
    constexpr size_t limit = size_t{1} << 26;
    std::string ta, tb;
    if (!is_regular_file(a) || !is_regular_file(b)) return false;
    if (!read_file_head(a, limit, ta) || !read_file_head(b, limit, tb)) return false;
    return ta.size() < limit && ta == tb;
}

}  // namespace

int config_exist(std::string_view name) { return exists_in(&mesk_c0, mesk_c0.folders[FOLDER_SETUPS], name); }

int config_exist_in_any_setups(std::string_view name) {
    return exists_in(&mesk_c0, SETUPS_RU, name) || exists_in(&mesk_c0, SETUPS_EN, name);
}

int any_def_conf_exist() {
    for (const char* name : {"меск-устой", "mesk-base-config", "меск-настрой", "mesk-user-config"})
        if (config_exist_in_any_setups(name)) return 1;
    return 0;
}

int init_mesk_bkup_config_file(MESK_CONFIG* c, std::string_view name, int* backup_made) {
    if (!exists_in(c, c->folders[FOLDER_SETUPS], name)) return 0;
    // a file that cannot be read is not copied: it will not be rewritten either
    std::string head;
    if (!read_file_head(setups_path(c, name), 1, head)) return 0;
    btext<12> version;
    get_mesk_version_value_from_config(c, name, &version);
    if (version == MESK_CONFIG_VERSION) return 0;
    // A copy that already holds these very bytes is not made again: a file
    // that stays unreadable is copied once, not at every start. A different
    // file of the same version still replaces the older copy.
    const std::string suffix = version_suffix(version.str());
    const std::string path = create_path({c->exec_path.str(), c->folders[FOLDER_SETUPS].str(), name});
    if (same_bytes(path, backup_path_of(path, suffix))) return 0;
    fine_initlz("\033[0;34m   > '\033[0;32m%s\033[0;34m' версии \033[0;35m%s\033[0;34m найден; создаю копию..  ",
                "\033[0;34m   > '\033[0;32m%s\033[0;34m' version \033[0;35m%s\033[0;34m was found; making copy.. ",
                name, version);
    if (!bkup_txt_file(c->exec_path.str(), c->folders[FOLDER_SETUPS].str(), name, suffix)) return CONFIG_SAVE_CUT_SHORT;
    if (backup_made) *backup_made = 1;
    return 1;
}

}  // namespace mesk
