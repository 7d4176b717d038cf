// Names in both interface languages: the value names of the options, the
// working folders and the default file names, and the portrait side tokens.
// The localiser writes them into the configuration record; the option
// screens list them.
#pragma once
#include <span>
#include <string_view>

namespace mesk {

// A name in Russian (language 0) and English (language 1).
struct NAME_PAIR {
    const char* ru;
    const char* en;
    constexpr const char* in(int lang) const { return lang == 1 ? en : ru; }
};

// A value of a choice option and its name.
struct VALUE_NAME {
    int value;
    NAME_PAIR name;
};

// The name of a value in the given language; null when the table has no such value.
const char* value_name(std::span<const VALUE_NAME> table, int value, int lang);

// ---- value names of the options ------------------------------------------------
// menu_lang_flag: the "o" and "e" of the Russian name are Latin letters.
inline constexpr VALUE_NAME menu_lang_names[] = {
    {0, {"русскoe", "русскoe"}},
    {1, {"english", "english"}},
};
inline constexpr VALUE_NAME screen_mode_names[] = {
    {1, {"узкая-панэль", "narrow-panel"}},
    {2, {"классическая-страница", "classic-page"}},
    {3, {"широкий-экран", "extended-screen"}},
};
// Work-mode digits in the order their names are joined; each name keeps its blanks.
inline constexpr VALUE_NAME workmode_names[] = {
    {1, {" рабочий ", " operative "}}, {3, {" отладочный ", " experimental "}}, {4, {" тёмный ", " dark "}},
    {5, {" светлый ", " light "}},     {6, {" обычный ", " common "}},
};
inline constexpr VALUE_NAME view_names[] = {
    {1, {"числовой линейный", "quantive linear view"}},
    {2, {"знаковый линейный", "signious linear view"}},
    {3, {"составной линейный", "combined linear view"}},
    {4, {"сжатый", "express only view"}},
    {5, {"ужатый", "compressed view"}},
    {6, {"настраиваемый полный", "whole optional view"}},
};
inline constexpr VALUE_NAME words_extraction_method_names[] = {
    {1, {"по точному числу:", "by precise noumer:"}},
    {2, {"случайно по цепи", "chained random"}},
    {3, {"случайно без связи", "full random"}},
};
inline constexpr VALUE_NAME trines_set_names[] = {
    {1, {"простые трины", "simple trines"}},
    {2, {"все трины", "all trines"}},
    {3, {"произвольный состав", "manual set"}},
};
inline constexpr VALUE_NAME units_order_names[] = {
    {1, {"..сек.мин.час–день.месяц.год", "..sec.min.hour–day.month.year"}},
    {2, {"день.месяц.год|час:мин:сек..", "day.month.year|hour.min.sec.."}},
    {3, {"год.месяц.день–час:мин:сек..", "year.month.day–hour.min.sec.."}},
};
inline constexpr VALUE_NAME name_type_names[] = {
    {7, {"модерна", "moderno"}},
    {8, {"антик", "antiqua"}},
};
inline constexpr VALUE_NAME calendar_names[] = {
    {1, {"Юлианский Календарь", "Julian Calendar"}},
    {2, {"Григорианский Календарь", "Gregorian Calendar"}},
    {3, {"Милутинский Календарь", "Milutinian Calendar"}},
    {4, {"Коптский Календарь", "Coptic Calendar"}},
};
inline constexpr VALUE_NAME words_view_names[] = {
    {1, {"два ключа", "two keys"}},
    {2, {"два ключа, ряд", "two keys, code"}},
    {3, {"крона, два ключа", "krone, two keys"}},
    {4, {"крона, два ключа, ложное", "krone, two keys, falsitude"}},
};
inline constexpr VALUE_NAME words_source_names[] = {
    {1, {"консоль", "console"}},
    {2, {"читать из:", "read from:"}},
};
inline constexpr VALUE_NAME capital_letters_names[] = {
    {1, {"переводить в строчные", "convert to lo-case"}},
    {2, {"брать как есть", "are to keep"}},
};
inline constexpr VALUE_NAME writing_style_names[] = {
    {1, {"вместе", "together"}},
    {3, {"отдельно", "separately"}},
};
inline constexpr VALUE_NAME pdf_color_scheme_names[] = {
    {1, {"в цветах", "in full colors"}},
    {2, {"чёрным по белому", "black on white"}},
    {3, {"белым по чёрному", "white on black"}},
};

// ---- working folders and files -------------------------------------------------
// By folder index (FOLDER_LOGS .. FOLDER_TEXTS).
inline constexpr NAME_PAIR folder_names[8] = {
    {"меск-логи", "mesk-logs"},
    {"меск-картотеки", "mesk-cartotheques"},
    {"меск-облики-времени", "mesk-time-portraits"},
    {"меск-потоки-имён", "mesk-name-streams"},
    {"меск-наиски-имён", "mesk-name-founds"},
    {"меск-словари", "mesk-dicts"},
    {"меск-настройки", "mesk-setups"},
    {"меск-письмена", "mesk-texts"},
};
inline constexpr NAME_PAIR base_config_names = {"меск-устой", "mesk-base-config"};
inline constexpr NAME_PAIR user_config_names = {"меск-настрой", "mesk-user-config"};
// The daily log is this prefix, a hyphen and the date.
inline constexpr NAME_PAIR daily_log_prefixes = {"меск-лог", "mesk-log"};
inline constexpr NAME_PAIR launch_log_names = {"меск-лог-запусков", "mesk-log-sessions"};
inline constexpr NAME_PAIR dates_dump_names = {"меск-свалка-времок", "mesk-timelets-dump"};
inline constexpr NAME_PAIR names_dump_names = {"меск-свалка-имён", "mesk-names-dump"};
// Default files: the words-to-read sample lies at the root of the program folder.
inline constexpr NAME_PAIR words_to_read_names = {"меск_читает", "mesk_to_read"};
inline constexpr NAME_PAIR sample_list_names = {"меск-образец-картотеки", "mesk-examplary-cartotheque"};
inline constexpr NAME_PAIR all_portraits_names = {"меск-все-облики", "mesk-all-portraits"};
inline constexpr NAME_PAIR names_stream_names = {"меск-поток-имён", "mesk-names-stream"};
inline constexpr NAME_PAIR names_found_names = {"меск-наиск-имён", "mesk-names-found"};
inline constexpr NAME_PAIR kronal_names_names = {"меск-имена-кроны", "mesk-kronal-names"};

// Slots of MESK_CONFIG::locale_default_names.
enum : int {
    DEFNAME_WORDS_TO_READ = 0,
    DEFNAME_DICT_1 = 1,
    DEFNAME_DICT_2 = 2,
    DEFNAME_READONLY_DICT_1 = 3,
    DEFNAME_READONLY_DICT_2 = 4,
    DEFNAME_SAMPLE_LIST = 5,
    DEFNAME_ALL_PORTRAITS = 6,
    DEFNAME_NAMES_STREAM = 7,
    DEFNAME_NAMES_FOUND = 8,
    DEFNAME_KRONAL_NAMES = 9,
};

// ---- portrait side tokens ------------------------------------------------------
// By language: the sides of planes 1 to 5 in table order, then "put-all";
// the last slot is empty.
constexpr int PORTRAIT_SIDES_COUNT = 27;
constexpr int PORTRAIT_SIDE_PUT_ALL = 26;
inline constexpr const char* all_portrait_sides[2][PORTRAIT_SIDES_COUNT + 1] = {
    {"ины-1",      "ины-2",      "ины-имена", "ины-табл-стад", "ины-матр-стад", "пары-1",     "пары-общ",
     "пары-пп",    "тр-1",       "тр-1с",     "тр-2",          "тр-2с",         "тр-3",       "тр-3с",
     "тр-4",       "тр-5",       "тр-6",      "времь-1",       "времь-назв",    "времь-прим", "врмн-1",
     "врмн-им-вр", "врмн-им-кр", "врмн-прим", "врмн-гориз",    "врмн-верт",     "дать-все",   ""},
    {"inns-1",    "inns-2",    "inns-names", "inns-stag-tab", "inns-stag-mtx", "tw-1",      "tw-note",
     "tw-charge", "tr-1",      "tr-1s",      "tr-2",          "tr-2s",         "tr-3",      "tr-3s",
     "tr-4",      "tr-5",      "tr-6",       "tmrk-1",        "tmrk-named",    "tmrk-note", "tnm-1",
     "tnm-vr-nm", "tnm-kr-nm", "tnm-note",   "tnm-hor",       "tnm-vert",      "put-all",   ""},
};
}  // namespace mesk
