/*
 * Drives opt__translate_opt_names_to_locale on the shared record mesk_c0 inside a temporary
 * program folder and checks what it leaves. It covers value names in both languages, folder and
 * file names, user file names that follow only when they are the other language's default, renames
 * of files and folders on disk, and the normal forms of planes and sides. The Localisation fixture
 * sets the language flag and calls the translator. Its helpers read files and list the whole tree,
 * so a test can show that nothing else moved. Output is captured for the fixture's whole life in
 * out_.
 */
#include "options/localisation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/names.h"
#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// A fresh program folder for each test; the record starts from the defaults.
class Localisation : public temp_folder_test {
protected:
    void SetUp() override { reset_config_here(0); }

    // Only the record's menu_lang_flag is set before the call. The call's result, whether every
    // folder was tested, is not checked.
    void localise(int lang) {
        mesk_c0.menu_lang_flag = lang;
        opt__translate_opt_names_to_locale(&mesk_c0);
    }

    // u8path reads the UTF-8 bytes of Cyrillic names as such, so at("меск-логи") names the folder
    // the translator creates or renames.
    fs::path at(const std::string& rel) const { return root_ / fs::u8path(rel); }

    void make_file(const std::string& rel, const std::string& text) {
        fs::create_directories(at(rel).parent_path());
        write_file(at(rel).string(), text);
    }
    // The member's own name hides the free read_file in class scope, so the call must be qualified
    // with mesk::.
    std::string read_file(const std::string& rel) const { return mesk::read_file(at(rel).string()); }
    // Entries of the program folder, sorted, for "nothing else changed" checks.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            // u8string keeps the raw UTF-8 bytes. They are copied byte for byte into a
            // std::string, so the names compare with the literals used in the tests.
            std::u8string rel = fs::relative(e.path(), root_).u8string();
            names.emplace_back(rel.begin(), rel.end());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // dir_ belongs to the base, which is built before this member, so root_ starts from the folder
    // already set.
    fs::path root_ = dir_;
    // As a member, out_ is constructed before SetUp runs and lives to the end of the test, so it
    // holds every notice of every call.
    captured_output out_;
};

// ---- value names ---------------------------------------------------------------------

struct value_case {
    // Case label, shown through SCOPED_TRACE when an expectation fails.
    const char* what;
    // Writes the one value under test into the record before localising.
    std::function<void(MESK_CONFIG&)> set;
    std::function<std::string(const MESK_CONFIG&)> name;
    // Expected name under language 0, then under language 1.
    const char* ru;
    const char* en;
};

// Each value a named field can take, with its expected name in both languages. A few values are
// not in their tables, to show the field being emptied.
std::vector<value_case> value_cases() {
    std::vector<value_case> v;
    auto add = [&](const char* what, auto set, auto name, const char* ru, const char* en) {
        v.push_back({what, set, name, ru, en});
    };
// NAME_OF makes a reader of a field's text and SET a writer of one value. Both are undefined after
// the table, so they do not leak into later code.
#define NAME_OF(field) [](const MESK_CONFIG& c) { return c.field.str(); }
#define SET(field, value) [](MESK_CONFIG& c) { c.field = value; }
    add("screen 1", SET(screen_mode, 1), NAME_OF(screen_mode_name), "узкая-панэль", "narrow-panel");
    add("screen 2", SET(screen_mode, 2), NAME_OF(screen_mode_name), "классическая-страница", "classic-page");
    add("screen 3", SET(screen_mode, 3), NAME_OF(screen_mode_name), "широкий-экран", "extended-screen");
    // Each work-mode name comes wrapped in one blank on both sides. Names of several modes are
    // simply joined, which puts two blanks between them.
    add("modes 1", SET(mesk_workmods, "1"), NAME_OF(mesk_workmods_name), " рабочий ", " operative ");
    add("modes 3", SET(mesk_workmods, "3"), NAME_OF(mesk_workmods_name), " отладочный ", " experimental ");
    add("modes 4", SET(mesk_workmods, "4"), NAME_OF(mesk_workmods_name), " тёмный ", " dark ");
    add("modes 5", SET(mesk_workmods, "5"), NAME_OF(mesk_workmods_name), " светлый ", " light ");
    add("modes 6", SET(mesk_workmods, "6"), NAME_OF(mesk_workmods_name), " обычный ", " common ");
    // joined in the order 1, 3, 4, 5, 6 whatever the order typed; other signs ignored
    add("modes 6x51", SET(mesk_workmods, "6x51"), NAME_OF(mesk_workmods_name), " рабочий  светлый  обычный ",
        " operative  light  common ");
    // 2 and 9 are no listed work mode and a blank is no digit, so the joined name is empty.
    add("modes none", SET(mesk_workmods, "29 "), NAME_OF(mesk_workmods_name), "", "");
    add("view 1", SET(view_flag, 1), NAME_OF(view_name), "числовой линейный", "quantive linear view");
    add("view 2", SET(view_flag, 2), NAME_OF(view_name), "знаковый линейный", "signious linear view");
    add("view 3", SET(view_flag, 3), NAME_OF(view_name), "составной линейный", "combined linear view");
    add("view 4", SET(view_flag, 4), NAME_OF(view_name), "сжатый", "express only view");
    add("view 5", SET(view_flag, 5), NAME_OF(view_name), "ужатый", "compressed view");
    add("view 6", SET(view_flag, 6), NAME_OF(view_name), "настраиваемый полный", "whole optional view");
    // Views, methods, trine sets, word views, sources and styles name an unlisted value with an
    // empty text. Screens, orders, types, calendars, capitals and PDF schemes keep their old name
    // instead (see UnlistedValuesKeepTheirNames).
    add("view 7 empties", SET(view_flag, 7), NAME_OF(view_name), "", "");
    add("method 1", SET(portrait_dict_meth_flag, 1), NAME_OF(portrait_dict_meth_name),
        "по точному числу:", "by precise noumer:");
    add("method 2", SET(portrait_dict_meth_flag, 2), NAME_OF(portrait_dict_meth_name), "случайно по цепи",
        "chained random");
    add("method 3", SET(portrait_dict_meth_flag, 3), NAME_OF(portrait_dict_meth_name), "случайно без связи",
        "full random");
    add("method 0 empties", SET(portrait_dict_meth_flag, 0), NAME_OF(portrait_dict_meth_name), "", "");
    add("trines 1", SET(portrait_trines_set__flag, 1), NAME_OF(portrait_trines_set__name), "простые трины",
        "simple trines");
    add("trines 2", SET(portrait_trines_set__flag, 2), NAME_OF(portrait_trines_set__name), "все трины", "all trines");
    add("trines 3", SET(portrait_trines_set__flag, 3), NAME_OF(portrait_trines_set__name), "произвольный состав",
        "manual set");
    add("trines 4 empties", SET(portrait_trines_set__flag, 4), NAME_OF(portrait_trines_set__name), "", "");
    add("order 1", SET(clndr_name_order_fmt_flag, 1), NAME_OF(clndr_name_order_fmt_name),
        "..сек.мин.час–день.месяц.год", "..sec.min.hour–day.month.year");
    add("order 2", SET(clndr_name_order_fmt_flag, 2), NAME_OF(clndr_name_order_fmt_name),
        "день.месяц.год|час:мин:сек..", "day.month.year|hour.min.sec..");
    add("order 3", SET(clndr_name_order_fmt_flag, 3), NAME_OF(clndr_name_order_fmt_name),
        "год.месяц.день–час:мин:сек..", "year.month.day–hour.min.sec..");
    add("type 7", SET(calendaric_name_type_flag, 7), NAME_OF(calendaric_name_type_name), "модерна", "moderno");
    add("type 8", SET(calendaric_name_type_flag, 8), NAME_OF(calendaric_name_type_name), "антик", "antiqua");
    add("calendar 1", SET(calendar_flag, 1), NAME_OF(calendar_name), "Юлианский Календарь", "Julian Calendar");
    add("calendar 2", SET(calendar_flag, 2), NAME_OF(calendar_name), "Григорианский Календарь", "Gregorian Calendar");
    add("calendar 3", SET(calendar_flag, 3), NAME_OF(calendar_name), "Милутинский Календарь", "Milutinian Calendar");
    add("calendar 4", SET(calendar_flag, 4), NAME_OF(calendar_name), "Коптский Календарь", "Coptic Calendar");
    add("words view 1", SET(words_output_view_flag, 1), NAME_OF(words_output_view_name), "два ключа", "two keys");
    add("words view 2", SET(words_output_view_flag, 2), NAME_OF(words_output_view_name), "два ключа, ряд",
        "two keys, code");
    add("words view 3", SET(words_output_view_flag, 3), NAME_OF(words_output_view_name), "крона, два ключа",
        "krone, two keys");
    add("words view 4", SET(words_output_view_flag, 4), NAME_OF(words_output_view_name), "крона, два ключа, ложное",
        "krone, two keys, falsitude");
    add("words view 5 empties", SET(words_output_view_flag, 5), NAME_OF(words_output_view_name), "", "");
    add("source 1", SET(words_input_source_flag, 1), NAME_OF(words_input_source_name), "консоль", "console");
    add("source 2", SET(words_input_source_flag, 2), NAME_OF(words_input_source_name), "читать из:", "read from:");
    add("source 3 empties", SET(words_input_source_flag, 3), NAME_OF(words_input_source_name), "", "");
    add("capitals 1", SET(w_stream__capital_letters_mng, 1), NAME_OF(w_stream__capital_letters_mng_name),
        "переводить в строчные", "convert to lo-case");
    add("capitals 2", SET(w_stream__capital_letters_mng, 2), NAME_OF(w_stream__capital_letters_mng_name),
        "брать как есть", "are to keep");
    add("style 1", SET(writing_style, 1), NAME_OF(writing_style_name), "вместе", "together");
    add("style 3", SET(writing_style, 3), NAME_OF(writing_style_name), "отдельно", "separately");
    add("style 2 empties", SET(writing_style, 2), NAME_OF(writing_style_name), "", "");
    add("pdf 1", SET(pdf__color_scheme_flag, 1), NAME_OF(pdf__color_scheme_name), "в цветах", "in full colors");
    add("pdf 2", SET(pdf__color_scheme_flag, 2), NAME_OF(pdf__color_scheme_name), "чёрным по белому", "black on white");
    add("pdf 3", SET(pdf__color_scheme_flag, 3), NAME_OF(pdf__color_scheme_name), "белым по чёрному", "white on black");
#undef SET
#undef NAME_OF
    return v;
}

// Every case runs in both languages.
TEST_F(Localisation, EveryValueNameInBothLanguages) {
    for (const value_case& vc : value_cases()) {
        SCOPED_TRACE(vc.what);
        for (int lang : {0, 1}) {
            // The record is reset inside the loop, so the value set by one case cannot carry into
            // the next.
            reset_config_here(lang);
            vc.set(mesk_c0);
            localise(lang);
            EXPECT_EQ(vc.name(mesk_c0), lang == 0 ? vc.ru : vc.en) << "language " << lang;
        }
    }
}

TEST_F(Localisation, LanguageNameFollowsTheLanguage) {
    localise(1);
    EXPECT_EQ(mesk_c0.menu_lang_name.str(), "english");
    localise(0);
    // the last two letters are Latin
    EXPECT_EQ(mesk_c0.menu_lang_name.str(),
              "русск"
              "oe");
}

// Fields that list their values keep an unlisted value's name as it was.
TEST_F(Localisation, UnlistedValuesKeepTheirNames) {
    struct keep_case {
        const char* what;
        std::function<void(MESK_CONFIG&)> set;
        std::function<std::string(const MESK_CONFIG&)> name;
    };
    // Each case pairs a value its table does not list with a name "kept" written beforehand. The
    // name must survive localisation.
    const keep_case cases[] = {
        {"screen",
         [](MESK_CONFIG& c) {
             c.screen_mode = 9;
             c.screen_mode_name = "kept";
         },
         [](const MESK_CONFIG& c) { return c.screen_mode_name.str(); }},
        {"order",
         [](MESK_CONFIG& c) {
             c.clndr_name_order_fmt_flag = 4;
             c.clndr_name_order_fmt_name = "kept";
         },
         [](const MESK_CONFIG& c) { return c.clndr_name_order_fmt_name.str(); }},
        {"type",
         [](MESK_CONFIG& c) {
             c.calendaric_name_type_flag = 6;
             c.calendaric_name_type_name = "kept";
         },
         [](const MESK_CONFIG& c) { return c.calendaric_name_type_name.str(); }},
        {"calendar",
         [](MESK_CONFIG& c) {
             c.calendar_flag = 5;
             c.calendar_name = "kept";
         },
         [](const MESK_CONFIG& c) { return c.calendar_name.str(); }},
        {"capitals",
         [](MESK_CONFIG& c) {
             c.w_stream__capital_letters_mng = 3;
             c.w_stream__capital_letters_mng_name = "kept";
         },
         [](const MESK_CONFIG& c) { return c.w_stream__capital_letters_mng_name.str(); }},
        {"pdf",
         [](MESK_CONFIG& c) {
             // 0 is no listed scheme, so the PDF name keeps its text like the others.
             c.pdf__color_scheme_flag = 0;
             c.pdf__color_scheme_name = "kept";
         },
         [](const MESK_CONFIG& c) { return c.pdf__color_scheme_name.str(); }},
    };
    // The cases run one after another on the same record without a reset. Each touches its own
    // field, so the checks stay independent.
    for (const keep_case& k : cases) {
        SCOPED_TRACE(k.what);
        k.set(mesk_c0);
        localise(1);
        EXPECT_EQ(k.name(mesk_c0), "kept");
    }
}

TEST_F(Localisation, ExperimentalModeFollowsTheWorkModes) {
    mesk_c0.mesk_workmods = "163";
    localise(0);
    // Any '3' anywhere in the work modes turns the experimental mode on. "163" holds one.
    EXPECT_EQ(mesk_c0.experimental_mode, 1);
    mesk_c0.mesk_workmods = "1 6";
    localise(0);
    // "1 6" holds no '3', so the flag goes back to 0 on the next call.
    EXPECT_EQ(mesk_c0.experimental_mode, 0);
}

// ---- the forms a new Russian base file holds --------------------------------------------

TEST_F(Localisation, DefaultsTakeTheirRussianForms) {
    localise(0);
    EXPECT_EQ(mesk_c0.screen_mode_name.str(), "классическая-страница");
    EXPECT_EQ(mesk_c0.mesk_workmods_name.str(), " рабочий  обычный ");
    // The default planes come back in their normal form: a blank, then "/:", the digit and a blank
    // for each plane.
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:6 /:4 /:5 /:1 /:2 /:3 ");
    // Sides are listed in the side table's order, each followed by two blanks.
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "ины-1  пары-общ  тр-1  тр-1с  времь-1  врмн-1  врмн-прим  ");
    EXPECT_EQ(mesk_c0.view_name.str(), "настраиваемый полный");
    EXPECT_EQ(mesk_c0.portrait_dict_meth_name.str(), "по точному числу:");
    EXPECT_EQ(mesk_c0.portrait_trines_set__name.str(), "простые трины");
    EXPECT_EQ(mesk_c0.writing_style_name.str(), "отдельно");

    const char* folders[8] = {"меск-логи",        "меск-картотеки", "меск-облики-времени", "меск-потоки-имён",
                              "меск-наиски-имён", "меск-словари",   "меск-настройки",      "меск-письмена"};
    // The eight folders in the order of the record's folder array, which the FOLDER_ constants
    // index.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mesk_c0.folders[i].str(), folders[i]);
    EXPECT_EQ(mesk_c0.base_config_name.str(), "меск-устой");
    EXPECT_EQ(mesk_c0.user_config_name.str(), "меск-настрой");
    EXPECT_EQ(mesk_c0.launch_log_name.str(), "меск-лог-запусков");
    EXPECT_EQ(mesk_c0.dates_dump_name.str(), "меск-свалка-времок");
    EXPECT_EQ(mesk_c0.names_dump_name.str(), "меск-свалка-имён");
    const auto& d = mesk_c0.locale_default_names;
    // Index 0 holds the words-to-read name. Indices 1–4 are the dictionary names, checked in
    // DictLocalisation. Indices 5–9 are the list, portraits, stream, found-names and krone names.
    EXPECT_EQ(d[0].str(), "меск_читает");
    EXPECT_EQ(d[5].str(), "меск-образец-картотеки");
    EXPECT_EQ(d[6].str(), "меск-все-облики");
    EXPECT_EQ(d[7].str(), "меск-поток-имён");
    EXPECT_EQ(d[8].str(), "меск-наиск-имён");
    EXPECT_EQ(d[9].str(), "меск-имена-кроны");
}

TEST_F(Localisation, EnglishNamesOfFoldersAndFiles) {
    localise(1);
    const char* folders[8] = {"mesk-logs",        "mesk-cartotheques", "mesk-time-portraits", "mesk-name-streams",
                              "mesk-name-founds", "mesk-dicts",        "mesk-setups",         "mesk-texts"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mesk_c0.folders[i].str(), folders[i]);
    EXPECT_EQ(mesk_c0.base_config_name.str(), "mesk-base-config");
    EXPECT_EQ(mesk_c0.user_config_name.str(), "mesk-user-config");
    EXPECT_EQ(mesk_c0.launch_log_name.str(), "mesk-log-sessions");
    EXPECT_EQ(mesk_c0.dates_dump_name.str(), "mesk-timelets-dump");
    EXPECT_EQ(mesk_c0.names_dump_name.str(), "mesk-names-dump");
    const auto& d = mesk_c0.locale_default_names;
    EXPECT_EQ(d[0].str(), "mesk_to_read");
    EXPECT_EQ(d[5].str(), "mesk-examplary-cartotheque");
    EXPECT_EQ(d[6].str(), "mesk-all-portraits");
    EXPECT_EQ(d[7].str(), "mesk-names-stream");
    EXPECT_EQ(d[8].str(), "mesk-names-found");
    EXPECT_EQ(d[9].str(), "mesk-kronal-names");
    // the user's default files follow
    EXPECT_EQ(mesk_c0.filename_words_to_read.str(), "mesk_to_read");
    EXPECT_EQ(mesk_c0.filename_list.str(), "mesk-examplary-cartotheque");
    EXPECT_EQ(mesk_c0.filename_decyph_1by1.str(), "mesk-all-portraits");
    EXPECT_EQ(mesk_c0.filename_words_stream.str(), "mesk-names-stream");
    EXPECT_EQ(mesk_c0.filename_words_found.str(), "mesk-names-found");
    EXPECT_EQ(mesk_c0.filename_kronal_names.str(), "mesk-kronal-names");
    // The same sides as in Russian, in the same order, with their English tokens.
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "inns-1  tw-note  tr-1  tr-1s  tmrk-1  tnm-1  tnm-note  ");
}

// Every text field that the localiser may touch, for whole-record comparisons.
std::vector<std::string> name_fields(const MESK_CONFIG& c) {
    std::vector<std::string> v;
    for (const auto& f : c.folders) v.push_back(f.str());
    for (const auto& f : c.locale_default_names) v.push_back(f.str());
    for (const auto* f : {&c.base_config_name, &c.user_config_name, &c.daily_log_name, &c.launch_log_name,
                          &c.dates_dump_name, &c.names_dump_name, &c.menu_lang_name})
        v.push_back(f->str());
    // Taking str()'s address requires it to return a reference, so each pointer reads the field's
    // own text.
    for (const std::string* s : {&c.screen_mode_name.str(),
                                 &c.mesk_workmods_name.str(),
                                 &c.pdf__color_scheme_name.str(),
                                 &c.clndr_name_order_fmt_name.str(),
                                 &c.calendaric_name_type_name.str(),
                                 &c.calendar_name.str(),
                                 &c.view_name.str(),
                                 &c.portrait_planes.str(),
                                 &c.writing_style_name.str(),
                                 &c.portrait_sides.str(),
                                 &c.portrait_dict_meth_name.str(),
                                 &c.portrait_trines_set__name.str(),
                                 &c.words_output_view_name.str(),
                                 &c.words_input_source_name.str(),
                                 &c.w_stream__capital_letters_mng_name.str(),
                                 &c.filename_words_to_read.str(),
                                 &c.filename_dict_1.str(),
                                 &c.filename_dict_2.str(),
                                 &c.filename_readonly_dict_1.str(),
                                 &c.filename_readonly_dict_2.str(),
                                 &c.filename_portrait_dict_1.str(),
                                 &c.filename_portrait_dict_2.str(),
                                 &c.filename_portrait_dict_3.str(),
                                 &c.filename_portrait_dict_4.str(),
                                 &c.filename_list.str(),
                                 &c.filename_decyph_1by1.str(),
                                 &c.filename_words_stream.str(),
                                 &c.filename_words_found.str(),
                                 &c.filename_kronal_names.str()})
        v.push_back(*s);
    return v;
}

TEST_F(Localisation, EnglishAndBackGivesTheRussianDefaults) {
    localise(0);
    std::vector<std::string> russian = name_fields(mesk_c0);
    localise(1);
    // The English pass must change something. Otherwise the round trip would prove nothing.
    EXPECT_NE(name_fields(mesk_c0), russian);
    localise(0);
    // Going back restores every Russian name, so no field drifts after a switch there and back.
    EXPECT_EQ(name_fields(mesk_c0), russian);
}

TEST_F(Localisation, SecondCallChangesNothing) {
    for (int lang : {0, 1}) {
        reset_config_here(lang);
        // Mixed languages and an unsorted order, so the first call has real work to do on the
        // sides.
        mesk_c0.portrait_sides = "tr-1s put-all врмн-верт";
        // "e12x9" becomes " /:e /:1 /:2 /:9 ". 'e' switches the sheet on, 'x' is dropped, and a
        // second pass over that form gives it back unchanged.
        mesk_c0.portrait_planes = "e12x9";
        localise(lang);
        std::vector<std::string> once = name_fields(mesk_c0);
        localise(lang);
        // A second pass over the normalised record must leave every field as it was.
        EXPECT_EQ(name_fields(mesk_c0), once) << "language " << lang;
    }
}

// ---- user file names ---------------------------------------------------------------------

TEST_F(Localisation, OwnFileNamesStayDefaultNamesFollow) {
    // A name that is no language's default is never touched.
    mesk_c0.filename_list = "my-list";
    // Only the whole name is compared with the defaults, so a longer name that begins like one
    // stays.
    mesk_c0.filename_words_stream = "меск-поток-имён-2";  // like the default, but not it
    // Already the English default, so it stays under English. Under Russian it is the other
    // language's default and takes the Russian one.
    mesk_c0.filename_kronal_names = "mesk-kronal-names";  // the English default under Russian
    // Three rounds show that repeated switches neither drift nor accumulate.
    for (int round = 0; round < 3; ++round) {
        localise(1);
        EXPECT_EQ(mesk_c0.filename_list.str(), "my-list");
        EXPECT_EQ(mesk_c0.filename_words_stream.str(), "меск-поток-имён-2");
        EXPECT_EQ(mesk_c0.filename_kronal_names.str(), "mesk-kronal-names");
        EXPECT_EQ(mesk_c0.filename_words_found.str(), "mesk-names-found");
        localise(0);
        EXPECT_EQ(mesk_c0.filename_list.str(), "my-list");
        EXPECT_EQ(mesk_c0.filename_words_stream.str(), "меск-поток-имён-2");
        EXPECT_EQ(mesk_c0.filename_kronal_names.str(), "меск-имена-кроны");
        EXPECT_EQ(mesk_c0.filename_words_found.str(), "меск-наиск-имён");
    }
}

// ---- files and folders on disk ----------------------------------------------------------

TEST_F(Localisation, RussianTreeIsRenamedToEnglish) {
    // Starts from a record with Russian names, so today's daily log and the defaults match the
    // files made below.
    localise(0);
    make_file("меск_читает", "words");
    make_file("меск-картотеки/меск-образец-картотеки", "list");
    make_file("меск-облики-времени/меск-все-облики", "portraits");
    make_file("меск-настройки/меск-имена-кроны", "krone");
    make_file("меск-настройки/меск-устой", "base");
    make_file("меск-настройки/меск-настрой", "user");
    make_file("меск-логи/меск-лог-запусков", "launches");
    make_file("меск-логи/меск-свалка-времок", "dates");
    make_file("меск-логи/меск-свалка-имён", "names");
    // Two daily logs in the folder. Only the one named in daily_log_name is today's.
    make_file("меск-логи/меск-лог-2030-05-06", "day");
    make_file("меск-логи/меск-лог-2030-05-05", "day before");
    // The Russian prefix plus "-" is cut and the English prefix is put before the remaining
    // "-2030-05-06", giving "mesk-log-2030-05-06". The date part is kept.
    mesk_c0.daily_log_name = "меск-лог-2030-05-06";
    // Empty folders are renamed as well; a folder needs no files to follow.
    fs::create_directories(at("меск-потоки-имён"));
    fs::create_directories(at("меск-наиски-имён"));
    fs::create_directories(at("меск-словари"));
    fs::create_directories(at("меск-письмена"));
    // A file of the user's own name keeps it and moves with its folder.
    make_file("меск-словари/own-dict", "mine");

    localise(1);

    EXPECT_EQ(read_file("mesk_to_read"), "words");
    EXPECT_EQ(read_file("mesk-cartotheques/mesk-examplary-cartotheque"), "list");
    EXPECT_EQ(read_file("mesk-time-portraits/mesk-all-portraits"), "portraits");
    EXPECT_EQ(read_file("mesk-setups/mesk-kronal-names"), "krone");
    EXPECT_EQ(read_file("mesk-setups/mesk-base-config"), "base");
    EXPECT_EQ(read_file("mesk-setups/mesk-user-config"), "user");
    EXPECT_EQ(read_file("mesk-logs/mesk-log-sessions"), "launches");
    EXPECT_EQ(read_file("mesk-logs/mesk-timelets-dump"), "dates");
    EXPECT_EQ(read_file("mesk-logs/mesk-names-dump"), "names");
    EXPECT_EQ(read_file("mesk-logs/mesk-log-2030-05-06"), "day");
    EXPECT_EQ(mesk_c0.daily_log_name.str(), "mesk-log-2030-05-06");
    // an older daily log is not today's: it keeps its name
    EXPECT_EQ(read_file("mesk-logs/меск-лог-2030-05-05"), "day before");
    EXPECT_EQ(read_file("mesk-dicts/own-dict"), "mine");
    for (const char* gone : {"меск-логи", "меск-картотеки", "меск-облики-времени", "меск-потоки-имён",
                             "меск-наиски-имён", "меск-словари", "меск-настройки", "меск-письмена", "меск_читает"})
        EXPECT_FALSE(fs::exists(at(gone))) << gone;
    for (const char* there : {"mesk-name-streams", "mesk-name-founds", "mesk-texts"})
        EXPECT_TRUE(fs::is_directory(at(there))) << there;
    // Nothing stood under any of the new names, so no rename was refused.
    EXPECT_EQ(out_.text().find("can't be renamed"), std::string::npos) << out_.text();

    // and back again
    localise(0);
    // Back under Russian, the English tree follows again, files first and folders after.
    EXPECT_EQ(read_file("меск-настройки/меск-настрой"), "user");
    EXPECT_EQ(read_file("меск-логи/меск-лог-2030-05-06"), "day");
    EXPECT_EQ(read_file("меск_читает"), "words");
    EXPECT_EQ(mesk_c0.daily_log_name.str(), "меск-лог-2030-05-06");
    EXPECT_FALSE(fs::exists(at("mesk-setups")));
}

TEST_F(Localisation, AbsentFoldersAndFilesAreNoError) {
    localise(1);
    localise(0);
    // The message reads front() only when the expectation fails, that is, when the listing is not
    // empty.
    EXPECT_TRUE(listing().empty()) << "left behind: " << listing().front();
    // With nothing on disk to rename, nothing is printed either.
    EXPECT_EQ(out_.text(), "");
}

TEST_F(Localisation, FolderOfTheSameLanguageStays) {
    make_file("меск-логи/меск-лог-запусков", "launches");
    localise(0);
    EXPECT_EQ(read_file("меск-логи/меск-лог-запусков"), "launches");
    // The Russian folder already matches the Russian language, so exactly the folder and its file
    // remain.
    EXPECT_EQ(listing(), (std::vector<std::string>{"меск-логи", "меск-логи/меск-лог-запусков"}));
}

TEST_F(Localisation, FolderRenameOntoAFullFolderFailsAndBothStay) {
    make_file("меск-логи/меск-лог-запусков", "russian launches");
    make_file("mesk-logs/other", "english side");
    // Files are renamed before folders. The launch log therefore takes its English name inside the
    // Russian folder, and then that folder's rename meets the English folder, which holds a file.
    localise(1);
    // the file took its name inside the old folder, which could not follow
    EXPECT_EQ(read_file("меск-логи/mesk-log-sessions"), "russian launches");
    EXPECT_EQ(read_file("mesk-logs/other"), "english side");
    const std::string& shown = out_.text();
    EXPECT_TRUE(holds_unbroken(shown, "old__path")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, "can't be renamed")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, "rename error")) << shown;
    // The notice names the old path and the refusal, and the two folders are both kept.
    EXPECT_TRUE(holds_unbroken(shown, "меск-логи")) << shown;
}

TEST_F(Localisation, RenameNeverOverwritesAnExistingFile) {
    make_file("меск-настройки/меск-настрой", "russian settings");
    make_file("меск-настройки/mesk-user-config", "english settings");
    // The Russian file's rename finds the English name already taken and is refused. The folder,
    // with no English one in its way, then follows with both files in it.
    localise(1);
    EXPECT_EQ(read_file("mesk-setups/меск-настрой"), "russian settings");
    EXPECT_EQ(read_file("mesk-setups/mesk-user-config"), "english settings");
    EXPECT_TRUE(holds_unbroken(out_.text(), "can't be renamed")) << out_.text();
}

TEST_F(Localisation, OldNamedFileInTheNewFolderFollowsItsField) {
    // the folders already follow English, one file still bears its Russian name
    make_file("mesk-setups/меск-устой", "base");
    localise(1);
    EXPECT_EQ(read_file("mesk-setups/mesk-base-config"), "base");
    EXPECT_EQ(mesk_c0.base_config_name.str(), "mesk-base-config");
}

TEST_F(Localisation, RussianFailureMessageUnderRussianInterface) {
    make_file("mesk-logs/x", "1");
    make_file("меск-логи/y", "2");
    // Going to Russian, the English folder's rename meets the Russian one, which holds a file. The
    // notice is printed in the Russian interface.
    localise(0);
    const std::string& shown = out_.text();
    EXPECT_TRUE(holds_unbroken(shown, "> старое имя \"")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, "переименование отменено")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, "ошибка")) << shown;
}

// ---- dictionaries: their default names come from the alphabet records ----------------

// Records of the first four alphabets holding only their dictionary names.
class DictLocalisation : public Localisation {
protected:
    // Gives alphabets 1–4 records that hold only their two dictionary names. The dictionary
    // defaults are then known for every portrait alphabet.
    void SetUp() override {
        Localisation::SetUp();
        // Row 0 stays empty because alphabets are numbered from 1.
        static const char* names[5][2] = {{"", ""},
                                          {"меск-русск-совр-словарь", "mesk-russian-modern-dict"},
                                          {"меск-латинск-совр-словарь", "mesk-latin-mod-dict"},
                                          {"меск-греческ-словарь", "mesk-greek-dict"},
                                          {"меск-еврейск-словарь", "mesk-hebrew-dict"}};
        // Static, so the pointers stored in mesk_c0.alphabets stay valid after SetUp returns.
        static ALPHABET records[5];
        for (int n = 1; n <= 4; ++n) {
            records[n].dict_file_ru = names[n][0];
            records[n].dict_file_en = names[n][1];
            mesk_c0.alphabets[n] = &records[n];
        }
        // Every dictionary field starts at its alphabet's Russian name, as a Russian default.
        mesk_c0.filename_dict_1 = names[1][0];
        mesk_c0.filename_readonly_dict_1 = names[1][0];
        mesk_c0.filename_dict_2 = names[2][0];
        mesk_c0.filename_readonly_dict_2 = names[2][0];
        mesk_c0.filename_portrait_dict_1 = names[1][0];
        mesk_c0.filename_portrait_dict_2 = names[2][0];
        mesk_c0.filename_portrait_dict_3 = names[3][0];
        mesk_c0.filename_portrait_dict_4 = names[4][0];
    }
};

TEST_F(DictLocalisation, DefaultDictionaryNamesFollowTheLanguage) {
    const auto& d = mesk_c0.locale_default_names;
    localise(1);
    EXPECT_EQ(d[1].str(), "mesk-russian-modern-dict");
    EXPECT_EQ(d[2].str(), "mesk-latin-mod-dict");
    // Indices 3 and 4 are the read-only dictionaries, named after alphabets 1 and 2 like the
    // writable pair.
    EXPECT_EQ(d[3].str(), "mesk-russian-modern-dict");
    EXPECT_EQ(d[4].str(), "mesk-latin-mod-dict");
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "mesk-russian-modern-dict");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), "mesk-russian-modern-dict");
    EXPECT_EQ(mesk_c0.filename_dict_2.str(), "mesk-latin-mod-dict");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_2.str(), "mesk-latin-mod-dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_1.str(), "mesk-russian-modern-dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_2.str(), "mesk-latin-mod-dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_3.str(), "mesk-greek-dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_4.str(), "mesk-hebrew-dict");
    localise(0);
    EXPECT_EQ(d[1].str(), "меск-русск-совр-словарь");
    EXPECT_EQ(d[4].str(), "меск-латинск-совр-словарь");
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "меск-русск-совр-словарь");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_2.str(), "меск-латинск-совр-словарь");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_4.str(), "меск-еврейск-словарь");
}

TEST_F(DictLocalisation, OwnDictionaryKeepsItsName) {
    mesk_c0.filename_dict_1 = "my-words";
    // A path that holds the Greek default but is not equal to it is no default, so it stays.
    mesk_c0.filename_portrait_dict_3 = "sub/mesk-greek-dict";
    for (int round = 0; round < 3; ++round) {
        for (int lang : {1, 0}) {
            localise(lang);
            EXPECT_EQ(mesk_c0.filename_dict_1.str(), "my-words");
            EXPECT_EQ(mesk_c0.filename_portrait_dict_3.str(), "sub/mesk-greek-dict");
            // The read-only field still held its default and follows each switch, beside the two
            // own names that stay put.
            EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(),
                      lang ? "mesk-russian-modern-dict" : "меск-русск-совр-словарь");
        }
    }
}

TEST_F(DictLocalisation, DictionaryFilesOnDiskFollow) {
    make_file("меск-словари/меск-русск-совр-словарь", "ru words");
    make_file("меск-словари/меск-латинск-совр-словарь", "en words");
    make_file("меск-словари/меск-греческ-словарь", "gr words");
    make_file("меск-словари/меск-еврейск-словарь", "he words");
    make_file("меск-словари/my-words", "mine");
    localise(1);
    EXPECT_EQ(read_file("mesk-dicts/mesk-russian-modern-dict"), "ru words");
    EXPECT_EQ(read_file("mesk-dicts/mesk-latin-mod-dict"), "en words");
    // portrait dictionaries 3 and 4 follow their fields as well
    EXPECT_EQ(read_file("mesk-dicts/mesk-greek-dict"), "gr words");
    EXPECT_EQ(read_file("mesk-dicts/mesk-hebrew-dict"), "he words");
    EXPECT_EQ(read_file("mesk-dicts/my-words"), "mine");
    // The English folder, the four renamed dictionaries and the own file: six entries in all.
    EXPECT_EQ(listing().size(), 6u);
    localise(0);
    EXPECT_EQ(read_file("меск-словари/меск-русск-совр-словарь"), "ru words");
    EXPECT_EQ(read_file("меск-словари/меск-еврейск-словарь"), "he words");
}

// The program's own alphabet table gives the dictionary names.
TEST_F(Localisation, AlphabetTableGivesTheDictionaryNames) {
    localise(0);
    EXPECT_EQ(mesk_c0.locale_default_names[1].str(), "меск-русск-совр-словарь");
    EXPECT_EQ(mesk_c0.locale_default_names[2].str(), "меск-латинск-совр-словарь");
    localise(1);
    EXPECT_EQ(mesk_c0.locale_default_names[3].str(), "mesk-russian-modern-dict");
    EXPECT_EQ(mesk_c0.locale_default_names[4].str(), "mesk-latin-mod-dict");
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "mesk-russian-modern-dict");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_2.str(), "mesk-latin-mod-dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_3.str(), "mesk-greek-dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_4.str(), "mesk-hebrew-dict");
}

// Without a table of alphabets there is no default dictionary name: nothing
// matches the empty name and nothing is renamed.
TEST_F(Localisation, NoAlphabetTableMeansNoDictionaryNames) {
    // With no alphabet records, every dictionary default is empty. The translator changes no name
    // when either default is empty.
    mesk_c0.alphabets = {};
    mesk_c0.filename_dict_1 = "";
    mesk_c0.filename_dict_2 = "x";
    make_file("меск-словари/x", "x");
    localise(1);
    EXPECT_EQ(mesk_c0.locale_default_names[1].str(), "");
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "");
    // "x" equals no default and stays.
    EXPECT_EQ(mesk_c0.filename_dict_2.str(), "x");
    // The file is no default and keeps its name, but it moves with its folder.
    EXPECT_EQ(read_file("mesk-dicts/x"), "x");
}

// ---- planes and sides ----------------------------------------------------------------------

TEST(PlanesNormalForm, Cases) {
    struct planes_case {
        const char* in;
        const char* out;
    };
    // Only digits are kept unless an "e" or "E" appears. For example, "ACN12" has no switch, so
    // its letters are dropped and it gives " /:1 /:2 ". Blanks, "/" and ":" are dropped, so a
    // normal form maps to itself.
    const planes_case cases[] = {
        {"645123", " /:6 /:4 /:5 /:1 /:2 /:3 "},
        {"12", " /:1 /:2 "},
        {"789", " /:7 /:8 /:9 "},
        {" /:6 /:4 ", " /:6 /:4 "},
        // the switch of the encypherage sheet keeps itself and the sheet's section letters
        {"e12E", " /:e /:1 /:2 /:E "},
        {"6e A x C c S N 9", " /:6 /:e /:A /:C /:c /:S /:N /:9 "},
        {"ACN12", " /:1 /:2 "},
        {"стр 5", " /:5 "},
        {"", " "},
        {"abc", " "},
    };
    for (const planes_case& p : cases) EXPECT_EQ(portrait_planes_normal_form(p.in), p.out) << p.in;
}

TEST(PlanesNormalForm, ManyDigitsAreBoundedToTheField) {
    std::string many(40, '1');
    std::string form = portrait_planes_normal_form(many);
    // At four bytes a digit after the leading blank, 23 digits fit the field, giving 1 + 4 × 23 =
    // 93 bytes. The other 17 ones are dropped.
    EXPECT_EQ(form.size(), 1u + 4 * 23);
    EXPECT_LE(form.size(), decltype(MESK_CONFIG::portrait_planes)::capacity);
    // The bounded form holds 23 digits again, so normalising it gives the same text.
    EXPECT_EQ(portrait_planes_normal_form(form), form);
}

TEST_F(Localisation, PlanesAreStoredInNormalForm) {
    mesk_c0.portrait_planes = "645123";
    localise(1);
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:6 /:4 /:5 /:1 /:2 /:3 ");
    localise(0);
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:6 /:4 /:5 /:1 /:2 /:3 ");
    mesk_c0.portrait_planes = std::string(95, '9');
    localise(0);
    // 95 nines are bounded to the same 23 digits, 93 bytes.
    EXPECT_EQ(mesk_c0.portrait_planes.size(), 93u);
}

TEST(SidesNormalForm, Cases) {
    struct sides_case {
        const char* in;
        int lang;
        const char* out;
    };
    // A side is chosen when its token occurs anywhere in the text. "tr-1s" contains "tr-1", so
    // both are chosen, and tokens glued together without blanks are still found.
    const sides_case cases[] = {
        // a sub-token turns on its shorter side too
        {"tr-1s", 1, "tr-1  tr-1s  "},
        {"tr-1s", 0, "тр-1  тр-1с  "},
        {"тр-3с  ", 1, "tr-3  tr-3s  "},
        // table order, unknown words dropped, repeats kept once
        {"tr-2 tr-1 nonsense tr-2", 1, "tr-1  tr-2  "},
        // "put-all" leads; the two languages may be mixed
        {"врмн-верт  put-all  inns-1", 0, "дать-все  ины-1  врмн-верт  "},
        {"дать-все", 1, "put-all  "},
        {"ины-табл-стадtnm-kr-nm", 1, "inns-stag-tab  tnm-kr-nm  "},
        {"", 1, ""},
        {"something else", 0, ""},
    };
    for (const sides_case& s : cases) EXPECT_EQ(portrait_sides_normal_form(s.in, s.lang), s.out) << s.in;
}

TEST(SidesNormalForm, EverySideInBothLanguages) {
    std::string all_ru, all_en;
    // Every Russian token, separated by single blanks, to be rebuilt in English.
    for (int k = 0; k < PORTRAIT_SIDES_COUNT; ++k) all_ru += std::string(all_portrait_sides[0][k]) + " ";
    std::string expected_en =
        "put-all  inns-1  inns-2  inns-names  inns-stag-tab  inns-stag-mtx  tw-1  tw-note  "
        "tw-charge  tr-1  tr-1s  tr-2  tr-2s  tr-3  tr-3s  tr-4  tr-5  tr-6  tmrk-1  "
        "tmrk-named  tmrk-note  tnm-1  tnm-vr-nm  tnm-kr-nm  tnm-note  tnm-hor  tnm-vert  ";
    std::string expected_ru =
        "дать-все  ины-1  ины-2  ины-имена  ины-табл-стад  ины-матр-стад  пары-1  пары-общ  "
        "пары-пп  тр-1  тр-1с  тр-2  тр-2с  тр-3  тр-3с  тр-4  тр-5  тр-6  времь-1  "
        "времь-назв  времь-прим  врмн-1  врмн-им-вр  врмн-им-кр  врмн-прим  врмн-гориз  "
        "врмн-верт  ";
    std::string english = portrait_sides_normal_form(all_ru, 1);
    EXPECT_EQ(english, expected_en);
    // Rebuilding the English form in Russian gives every Russian token back, in the same order.
    EXPECT_EQ(portrait_sides_normal_form(english, 0), expected_ru);
    // Cyrillic letters take two bytes each in UTF-8, making the Russian form the longer one, and
    // it must fit the sides field.
    EXPECT_LE(expected_ru.size(), decltype(MESK_CONFIG::portrait_sides)::capacity);
}

}  // namespace
}  // namespace mesk
