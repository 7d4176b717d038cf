/*
 * Exercises the configuration-file code on real files in a scratch folder. It checks the exact
 * text written for a record, and the round trip of writing and then loading every saved field. It
 * checks the key search at line starts and the refusal of out-of-range integers, unfit text and
 * file names that lead out of their folder. It covers files that are too large, unreadable,
 * read-only, linked or empty, the quiet language and screen-mode read, and the version backups.
 * Each test starts from the fixture's fresh record in mesk_c0 and an empty Russian settings
 * folder, and most tests capture the notices to count and search them.
 */
#include "core/config_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// Works on the global record mesk_c0, which config_exist and the other existence tests read
// directly. SetUp rebuilds it before each test and TearDown resets it after. The helpers read and
// write the folders by hand to set up or inspect what the code under test finds.
class ConfigFiles : public core_folder_test {
protected:
    void SetUp() override {
        terminal_init(false);  // pacing as the environment says
        fresh_record();
        // The settings folder starts empty. Tests about absent files rely on that, and the others
        // place their files with put().
        fs::create_directory(dir_ + "/меск-настройки");
    }
    void TearDown() override { reset_core_config(); }
    // The defaults, with what start-up sets before the files are read.
    void fresh_record(int lang = 0) {
        // lang chooses the record's language; the tests that check English notices call
        // fresh_record(1).
        reset_config_here(lang, 2);
        // The current settings folder is the Russian one, so config_exist, the loaders and the
        // backups look there and not in mesk-setups, unless a test switches it.
        mesk_c0.folders[FOLDER_SETUPS] = "меск-настройки";
        mesk_c0.base_config_name = "меск-устой";
        mesk_c0.user_config_name = "меск-настрой";
        mesk_c0.menu_lang_name = "русскoe";
        mesk_c0.screen_mode_name = "classic-page";
    }
    // Paths below dir_, where the tests place and inspect the files that the code under test reads
    // and writes.
    std::string path(const std::string& folder, const std::string& name) const {
        return dir_ + "/" + folder + "/" + name;
    }
    void put(const std::string& name, const std::string& content, const std::string& folder = "меск-настройки") {
        // create_directories lets a test put files into mesk-setups, which SetUp does not create.
        fs::create_directories(dir_ + "/" + folder);
        write_file(path(folder, name), content);
    }
    std::string get(const std::string& name, const std::string& folder = "меск-настройки") const {
        return read_file(path(folder, name));
    }
    bool exists(const std::string& name, const std::string& folder = "меск-настройки") const {
        // Uses fs::exists rather than config_exist, so a check does not depend on the record's
        // current settings folder.
        return fs::exists(path(folder, name));
    }
};

// How many times the notices show the piece, line breaks and colours aside.
size_t shown_count(const std::string& shown, const std::string& piece) { return count_of(flat(shown), flat(piece)); }

// ---- the written text ---------------------------------------------------------------

// The new base file of the Russian interface, as the program must write it.
const char* const DEFAULT_BASE_FILE = R"([mesk-configuration-file]
------------------------

mesk_version: 0.99.1

--- ------------- --- 
--- overall-setup --- 
--- ------------- --- 

menu_lang_flag: 0
menu_lang_name: русскoe
screen_mode: 2
screen_mode_name: classic-page
mesk_workmods: 16
mesk_workmods_name:  operative  common 
log_flag: 1


--- -------------- --- 
--- portrait-setup --- 
--- -------------- --- 

mesk_username: Имя О. Фамилия
mesk_userdate: 01:12/01.01.2000
mesk_udate_order_flag: 1
view_flag: 6
view_name: настраиваемый полный
portrait_planes: 645123
portrait_sides: inns-1  tw-note  tr-1s  tmrk-1  tnm-1  tnm-note  
portrait_dicts: 1234
filename_portrait_dict_1: словарь-а1
filename_portrait_dict_2: словарь-а2
filename_portrait_dict_3: словарь-а3
filename_portrait_dict_4: словарь-а4
portrait_dict_meth_flag: 1
portrait_dict_meth_name: по точному числу:
portrait_dict_extract_noumer: 0
portrait_trines_set__flag: 1
portrait_trines_set__name: простые трины
trines_manual_set: '147, 258, 369, 357, 123, 456, 789, 159, 234, 345, 678, 579, 135, 246, 468, 567, 012, 024, 036, 048'
portrait__names_num_for_sides: 5
filename_kronal_names: меск-имена-кроны
zi_flag: 1


--- --------------- --- 
--- calendars-setup --- 
--- --------------- --- 

clndr_name_order_fmt_flag: 1
clndr_name_order_fmt_name: ..сек.мин.час–день.месяц.год
calendaric_name_type_flag: 7
calendaric_name_type_name: модерна
calendar_flag: 2
calendar_name: Григорианский Календарь


--- --------------- --- 
--- alphabets-setup --- 
--- --------------- --- 

alphabet_for_dict_1: 1
alphabet_for_dict_2: 2


--- ----------- --- 
--- words-setup --- 
--- ----------- --- 

words_output_view_flag: 1
words_output_view_name: два ключа
words_input_source_flag: 1
words_input_source_name: консоль
filename_words_to_read: меск_читает
dict_flag: 1
w_stream_filter__no_1_letters: 0
w_stream_filter__no_2_letters: 0
w_stream__capital_letters_mng: 1
w_stream__capital_letters_mng_name: переводить в строчные


--- ----------- --- 
--- dicts-setup --- 
--- ----------- --- 

filename_dict_1: словарь-а1
filename_dict_2: словарь-а2
filename_readonly_dict_1: словарь-а1
filename_readonly_dict_2: словарь-а2


--- ------------- --- 
--- working-files --- 
--- ------------- --- 

filename_words_stream: меск-поток-имён
filename_words_found: меск-наиск-имён
filename_decyph_1by1: меск-все-облики
filename_list: меск-образец-картотеки


--- -------------- --- 
--- printing-setup --- 
--- -------------- --- 

writing_style: 3
writing_style_name: отдельно
write_fmt: txt
pdf__color_scheme_flag: 1
pdf__color_scheme_name: в цветах
pdf__cover_flag: 1
pdf__contents_flag: 1
pdf__owner_password: kelp-under-ridge


--- ------------- --- 
--- miscellaneous --- 
--- ------------- --- 

words_counter_flag: 0
dicts_to_search: dict-1


)";

// Fills the fields that the localisation and the alphabets give a new base
// file (the defaults of the record leave them to those).
void fill_localised_defaults(MESK_CONFIG* c) {
    // Without these fields the written base file would differ from DEFAULT_BASE_FILE at these
    // keys, since the fresh record leaves them to the localisation and the alphabets.
    c->view_name = "настраиваемый полный";
    c->portrait_dict_meth_name = "по точному числу:";
    c->portrait_trines_set__name = "простые трины";
    c->filename_portrait_dict_1 = "словарь-а1";
    c->filename_portrait_dict_2 = "словарь-а2";
    c->filename_portrait_dict_3 = "словарь-а3";
    c->filename_portrait_dict_4 = "словарь-а4";
    c->filename_dict_1 = "словарь-а1";
    c->filename_dict_2 = "словарь-а2";
    c->filename_readonly_dict_1 = "словарь-а1";
    c->filename_readonly_dict_2 = "словарь-а2";
}

// The file is absent and was never marked unloadable, so saving returns 1. The whole text is
// compared, so any change to key order, section heads or spacing fails here. mesk_workmods_name
// starts with a blank and is written with two blanks after the colon; find_conf_value drops only
// one of them, so the value reads back unchanged.
TEST_F(ConfigFiles, NewBaseFileIsWrittenByteForByte) {
    fill_localised_defaults(&mesk_c0);
    EXPECT_EQ(save_mesk_active_config_as("меск-устой", &mesk_c0), 1);
    EXPECT_EQ(get("меск-устой"), DEFAULT_BASE_FILE);
}

TEST_F(ConfigFiles, SectionRulesHaveOneHyphenPerLetter) {
    std::string text = mesk_config_text(&mesk_c0);
    for (std::string name : {"overall-setup", "portrait-setup", "calendars-setup", "alphabets-setup", "words-setup",
                             "dicts-setup", "working-files", "printing-setup", "miscellaneous"}) {
        // For "dicts-setup", which has 11 letters, the rule is "--- ", 11 hyphens and " --- ".
        // Each line ends in a blank before its newline, and a blank line follows the second rule.
        std::string rule = "--- " + std::string(name.size(), '-') + " --- \n";
        EXPECT_NE(text.find(rule + "--- " + name + " --- \n" + rule + "\n"), std::string::npos) << name;
    }
}

TEST_F(ConfigFiles, ManualTrinesAreWrittenAsOneQuotedList) {
    mesk_c0.trines_count = 3;
    mesk_c0.trines_manual[0] = "012";
    mesk_c0.trines_manual[1] = "789";
    mesk_c0.trines_manual[2] = "345";
    // Slots are written in their order, not sorted: 012, 789, 345 stays as given, and only
    // trines_count slots are written.
    EXPECT_NE(mesk_config_text(&mesk_c0).find("\ntrines_manual_set: '012, 789, 345'\n"), std::string::npos);
    mesk_c0.trines_count = 0;
    // With no trines, trines_list_text still writes the opening and closing quote around an empty
    // list.
    EXPECT_NE(mesk_config_text(&mesk_c0).find("\ntrines_manual_set: ''\n"), std::string::npos);
}

TEST_F(ConfigFiles, EnglishRecordCarriesItsOwnNames) {
    fresh_record(1);
    mesk_c0.menu_lang_name = "english";
    mesk_c0.writing_style_name = "separately";
    // mesk_config_text writes the record's own text fields, so an English record gives English
    // names without the writer knowing the language.
    std::string text = mesk_config_text(&mesk_c0);
    EXPECT_NE(text.find("\nmenu_lang_flag: 1\nmenu_lang_name: english\n"), std::string::npos);
    EXPECT_NE(text.find("\nwriting_style_name: separately\n"), std::string::npos);
}

// ---- writing then loading ------------------------------------------------------------

// A value for every saved field, none of them a default.
void fill_distinct(MESK_CONFIG* c) {
    // Every value differs from the defaults, so a field that the loader skipped or read into the
    // wrong slot fails the comparison. Several sit at range edges, and several texts carry what
    // the parser must keep intact: a colon inside a value, leading and trailing blanks, a '%'
    // sign, and a subfolder in a file name.
    c->mesk_version = "0.99.1";
    c->menu_lang_flag = 1;
    c->menu_lang_name = "english";
    c->screen_mode = 3;
    c->screen_mode_name = "extended-screen";
    // Holds '3', so loading sets experimental_mode to 1.
    c->mesk_workmods = "1346";
    // The leading blank survives the round trip because find_conf_value removes only the single
    // blank after the colon.
    c->mesk_workmods_name = " operative  experimental  dark  common ";
    c->log_flag = 0;
    c->mesk_username = "Анна-Мария 100% O'Neil";
    c->mesk_userdate = "05:07/09.10.1987";
    c->mesk_udate_order_flag = 3;
    c->view_flag = 4;
    c->view_name = "planes 6 and 9";
    c->portrait_planes = "6912";
    c->portrait_sides = "inns-1  tr-2  ";
    c->portrait_dicts = "13";
    c->filename_portrait_dict_1 = "p1";
    // A subfolder below the working folder, which file_name_stays_below must accept.
    c->filename_portrait_dict_2 = "p2/под-ветка";
    c->filename_portrait_dict_3 = "p3";
    c->filename_portrait_dict_4 = "p4";
    c->portrait_dict_meth_flag = 3;
    c->portrait_dict_meth_name = "random:";
    c->portrait_dict_extract_noumer = 17;
    c->portrait_trines_set__flag = 3;
    c->portrait_trines_set__name = "manual trines";
    // expect_saved_fields_equal compares slots 0 through trines_count inclusive, so slot 4 is
    // cleared here, and the loaded record is expected to hold it empty too.
    c->trines_count = 4;
    c->trines_manual[0] = "012";
    c->trines_manual[1] = "789";
    c->trines_manual[2] = "345";
    c->trines_manual[3] = "069";
    c->trines_manual[4].clear();
    c->portrait__names_num_for_sides = 12;
    // A colon and a blank inside the value. A key matches only when its colon follows it directly
    // at a line start, so this later colon stays part of the text.
    c->filename_kronal_names = "kronal: names";
    c->zi_flag = 0;
    c->clndr_name_order_fmt_flag = 3;
    c->clndr_name_order_fmt_name = "year first";
    c->calendaric_name_type_flag = 8;
    c->calendaric_name_type_name = "antiqua";
    c->calendar_flag = 4;
    c->calendar_name = "Julian Calendar";
    // 54 is the top of the accepted alphabet range, as RangeEdgesAreAccepted also expects.
    c->alphabet_for_dict_1 = 54;
    c->alphabet_for_dict_2 = 3;
    c->words_output_view_flag = 4;
    c->words_output_view_name = "stream";
    c->words_input_source_flag = 2;
    c->words_input_source_name = "file";
    c->filename_words_to_read = "words to read";
    c->dict_flag = 0;
    c->w_stream_filter__no_1_letters = 1;
    c->w_stream_filter__no_2_letters = 1;
    c->w_stream__capital_letters_mng = 2;
    c->w_stream__capital_letters_mng_name = "keep";
    c->filename_dict_1 = "d1";
    c->filename_dict_2 = "d2";
    c->filename_readonly_dict_1 = "r1";
    c->filename_readonly_dict_2 = "r2";
    c->filename_words_stream = "ws";
    c->filename_words_found = "wf";
    c->filename_decyph_1by1 = "all";
    c->filename_list = "list";
    c->writing_style = 1;
    c->writing_style_name = "together";
    c->write_fmt = "pdf";
    c->pdf__color_scheme_flag = 3;
    c->pdf__color_scheme_name = "black and white";
    c->pdf__cover_flag = 0;
    c->pdf__contents_flag = 0;
    c->words_counter_flag = 1;
    c->dicts_to_search = "1 2 3";
}

// Compares each field the file holds except pdf__owner_password. Texts go through string_view, so
// fields of different btext widths compare by content. experimental_mode is derived from the work
// modes and is checked separately.
void expect_saved_fields_equal(const MESK_CONFIG& a, const MESK_CONFIG& b) {
#define SAME(f) EXPECT_EQ(std::string_view(a.f), std::string_view(b.f)) << #f
#define SAME_I(f) EXPECT_EQ(a.f, b.f) << #f
    SAME(mesk_version);
    SAME_I(menu_lang_flag);
    SAME(menu_lang_name);
    SAME_I(screen_mode);
    SAME(screen_mode_name);
    SAME(mesk_workmods);
    SAME(mesk_workmods_name);
    SAME_I(log_flag);
    SAME(mesk_username);
    SAME(mesk_userdate);
    SAME_I(mesk_udate_order_flag);
    SAME_I(view_flag);
    SAME(view_name);
    SAME(portrait_planes);
    SAME(portrait_sides);
    SAME(portrait_dicts);
    SAME(filename_portrait_dict_1);
    SAME(filename_portrait_dict_2);
    SAME(filename_portrait_dict_3);
    SAME(filename_portrait_dict_4);
    SAME_I(portrait_dict_meth_flag);
    SAME(portrait_dict_meth_name);
    SAME_I(portrait_dict_extract_noumer);
    SAME_I(portrait_trines_set__flag);
    SAME(portrait_trines_set__name);
    SAME_I(trines_count);
    // Using i <= trines_count also checks the first slot past the list, so a stale trine left
    // behind a shorter list would show.
    for (int i = 0; i <= a.trines_count && i < TRINES_MAX; ++i) SAME(trines_manual[i]);
    SAME_I(portrait__names_num_for_sides);
    SAME(filename_kronal_names);
    SAME_I(zi_flag);
    SAME_I(clndr_name_order_fmt_flag);
    SAME(clndr_name_order_fmt_name);
    SAME_I(calendaric_name_type_flag);
    SAME(calendaric_name_type_name);
    SAME_I(calendar_flag);
    SAME(calendar_name);
    SAME_I(alphabet_for_dict_1);
    SAME_I(alphabet_for_dict_2);
    SAME_I(words_output_view_flag);
    SAME(words_output_view_name);
    SAME_I(words_input_source_flag);
    SAME(words_input_source_name);
    SAME(filename_words_to_read);
    SAME_I(dict_flag);
    SAME_I(w_stream_filter__no_1_letters);
    SAME_I(w_stream_filter__no_2_letters);
    SAME_I(w_stream__capital_letters_mng);
    SAME(w_stream__capital_letters_mng_name);
    SAME(filename_dict_1);
    SAME(filename_dict_2);
    SAME(filename_readonly_dict_1);
    SAME(filename_readonly_dict_2);
    SAME(filename_words_stream);
    SAME(filename_words_found);
    SAME(filename_decyph_1by1);
    SAME(filename_list);
    SAME_I(writing_style);
    SAME(writing_style_name);
    SAME(write_fmt);
    SAME_I(pdf__color_scheme_flag);
    SAME(pdf__color_scheme_name);
    SAME_I(pdf__cover_flag);
    SAME_I(pdf__contents_flag);
    SAME_I(words_counter_flag);
    SAME(dicts_to_search);
#undef SAME
#undef SAME_I
}

// The record is copied before saving. A fresh record is then loaded from the file and must match
// the copy field by field, with no missing-key notice in either language.
TEST_F(ConfigFiles, WrittenThenLoadedGivesBackEverySavedField) {
    fill_distinct(&mesk_c0);
    MESK_CONFIG saved = mesk_c0;
    ASSERT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 1);

    fresh_record();
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    expect_saved_fields_equal(mesk_c0, saved);
    EXPECT_EQ(mesk_c0.experimental_mode, 1);  // the work modes hold "3"
    EXPECT_FALSE(shows(cap, "not found")) << cap.text();
    EXPECT_FALSE(shows(cap, "не найдена")) << cap.text();
}

// The reverse direction: the saved defaults must overwrite every distinct value, so no key may be
// skipped. "16" holds no '3', so experimental_mode falls back to 0.
TEST_F(ConfigFiles, WrittenThenLoadedKeepsTheDefaults) {
    fill_localised_defaults(&mesk_c0);
    MESK_CONFIG saved = mesk_c0;
    ASSERT_EQ(save_mesk_active_config_as("меск-устой", &mesk_c0), 1);
    fill_distinct(&mesk_c0);
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-устой", &mesk_c0), 1);
    expect_saved_fields_equal(mesk_c0, saved);
    EXPECT_EQ(mesk_c0.experimental_mode, 0);
}

TEST_F(ConfigFiles, RewritingReplacesTheWholeFile) {
    // 12000 bytes is under CONF_FILE_LIMIT, and the file was not loaded in this run, so it is not
    // in the unloadable set and is written over.
    put("меск-устой", std::string(12000, 'x'));
    save_mesk_active_config_as("меск-устой", &mesk_c0);
    EXPECT_EQ(get("меск-устой"), mesk_config_text(&mesk_c0));
    for (const auto& e : fs::directory_iterator(dir_ + "/меск-настройки"))
        EXPECT_EQ(e.path().filename().string(), "меск-устой");  // no temporary file left
}

TEST_F(ConfigFiles, UnwritableFileEndsTheProgramWithStatusOne) {
    // Without the settings folder the write fails, and save_mesk_config_to_file calls
    // mesk_exit(1). EXPECT_EXIT runs the call in a child process, so the test itself goes on.
    fs::remove_all(dir_ + "/меск-настройки");
    EXPECT_EXIT(save_mesk_active_config_as("меск-устой", &mesk_c0), ::testing::ExitedWithCode(1), "");
}

// ---- finding keys -----------------------------------------------------------------------

TEST_F(ConfigFiles, OnlyScreenModeGivenSwitchesWidthAndReportsTheRest) {
    // mesk_version plus the 64 table keys make 65 lookups, and only screen_mode is present, so
    // each of the two missing-key notices appears 64 times. The username and the fresh record's 20
    // trines stay as they were, showing that a missing key leaves its field alone.
    put("меск-настрой", "screen_mode: 3\n");
    mesk_c0.mesk_username = "из базового файла";
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(mesk_c0.mesk_username, "из базового файла");
    EXPECT_EQ(mesk_c0.trines_count, 20);
    // every other key and the version are missing: 64 keys of 65
    EXPECT_EQ(shown_count(cap.text(), "не найдена в файле настроек"), 64u);
    EXPECT_EQ(shown_count(cap.text(), "файл настроек будет дополнен настройкой с исходной установкой"), 64u);
    // conf_key_missing_notice quotes the key together with its colon, so the notice names
    // 'mesk_version:'.
    EXPECT_TRUE(shows(cap, "'mesk_version:'"));
    EXPECT_TRUE(shows(cap, "'trines_manual_set:'"));
    EXPECT_FALSE(shows(cap, "'screen_mode:'"));
}

TEST_F(ConfigFiles, MissingKeyNoticeInEnglish) {
    fresh_record(1);
    put("mesk-user-config", "screen_mode: 1\nmenu_lang_flag: 1\n");
    captured_output cap;
    load_mesk_config_from_file("mesk-user-config", &mesk_c0);
    EXPECT_TRUE(shows(cap, ": parameter 'log_flag:' not found in configuration file"));
    EXPECT_TRUE(shows(cap, ": config-file will be updated with default param-value"));
}

TEST_F(ConfigFiles, KeyInsideALineIsNotFound) {
    // find_conf_value tries a match only at the start of a line. So '# screen_mode: 1' and
    // 'xlog_flag: 0' are not taken, and view_flag is not found inside 'words_output_view_flag: 3'.
    put("меск-настрой",
        "words_output_view_flag: 3\n"
        "# screen_mode: 1\n"
        "xlog_flag: 0\n"
        "words_output_view_name: поток\n");
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.words_output_view_flag, 3);
    // view_flag and view_name are missing from the file, so they keep the fresh record's values.
    EXPECT_EQ(mesk_c0.view_flag, 6);
    EXPECT_EQ(mesk_c0.view_name, "");
    EXPECT_EQ(mesk_c0.words_output_view_name, "поток");
    EXPECT_EQ(mesk_c0.screen_mode, 2);
    EXPECT_EQ(mesk_c0.log_flag, 1);
    EXPECT_TRUE(shows(cap, "'view_flag:'"));
    EXPECT_TRUE(shows(cap, "'screen_mode:'"));
}

TEST_F(ConfigFiles, ViewFlagLineIsNotTakenForTheWordsView) {
    // The reverse case: the longer key words_output_view_flag does not match a line that starts
    // with the shorter view_flag.
    put("меск-настрой", "view_flag: 4\n");
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.view_flag, 4);
    EXPECT_EQ(mesk_c0.words_output_view_flag, 1);
}

TEST_F(ConfigFiles, FirstOccurrenceWins) {
    // The search stops at the first line that starts with the key, for text and integer keys
    // alike.
    put("меск-настрой", "mesk_username: первое\nscreen_mode: 1\nmesk_username: второе\nscreen_mode: 3\n");
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.mesk_username, "первое");
    EXPECT_EQ(mesk_c0.screen_mode, 1);
}

TEST_F(ConfigFiles, ValueEdges) {
    // carriage returns of a file saved elsewhere, a value at the very end
    put("меск-настрой",
        "mesk_username: Анна \r\nscreen_mode: 3\r\nportrait_planes:\nview_name: вид\r\r\r\nwrite_fmt: pdf");
    // Trace of 'view_name: вид\r\r\r\n': the value starts after the single blank and ends before
    // the newline, and the loop then removes all three '\r'. 'portrait_planes:' is followed
    // directly by its newline, so its value is empty. 'write_fmt: pdf' has no newline after it, so
    // its value ends at the end of the text.
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    // Only the carriage return at the end is stripped; the blank before it stays part of the name.
    EXPECT_EQ(mesk_c0.mesk_username, "Анна ");
    EXPECT_EQ(mesk_c0.view_name, "вид");  // not one "\r" a load, so a saved value reads back the same
    // nor a "\r" that the cut to the field's width leaves at the end
    put("меск-настрой", "screen_mode_name: " + std::string(62, 'a') + "\r\r\rX\n");
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.screen_mode_name, std::string(62, 'a'));
    // The second file holds only screen_mode_name, so screen_mode, portrait_planes and write_fmt
    // keep what the first load gave them.
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(mesk_c0.portrait_planes, "");  // an empty value never reaches the next line
    EXPECT_EQ(mesk_c0.write_fmt, "pdf");
}

TEST_F(ConfigFiles, LongValueIsCutToItsFieldAtAWholeSign) {
    std::string name;
    // utf8_fit cuts at the last whole UTF-8 sequence that fits. Each 'ё' is two bytes, so 127 of
    // them, 254 bytes, are kept and no half letter.
    for (int i = 0; i < 200; ++i) name += "ё";  // 400 bytes for a 256-byte field
    put("меск-настрой", "mesk_username: " + name + "\nwrite_fmt: pdfpdfpdf\n");
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.mesk_username.str(), name.substr(0, 254));
    // write_fmt keeps five bytes of 'pdfpdfpdf'. It is a text key, so a value that is too long is
    // cut, not refused.
    EXPECT_EQ(mesk_c0.write_fmt, "pdfpd");
}

TEST_F(ConfigFiles, ManualTrinesMissingOrGiven) {
    // The first file lacks trines_manual_set, so the count and slots set here remain. The second
    // file gives three trines; the expected slots are what load_trines_structure makes of the
    // quoted list, not its text as written.
    mesk_c0.trines_count = 2;
    mesk_c0.trines_manual[0] = "012";
    mesk_c0.trines_manual[1] = "345";
    mesk_c0.trines_manual[2].clear();
    put("меск-настрой", "screen_mode: 2\n");
    {
        captured_output cap;
        load_mesk_config_from_file("меск-настрой", &mesk_c0);
    }
    EXPECT_EQ(mesk_c0.trines_count, 2);
    EXPECT_EQ(mesk_c0.trines_manual[1], "345");

    put("меск-настрой", "trines_manual_set: '987, 111, 024'\n");
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.trines_count, 3);
    EXPECT_EQ(mesk_c0.trines_manual[0], "789");
    EXPECT_EQ(mesk_c0.trines_manual[1], "123");
    EXPECT_EQ(mesk_c0.trines_manual[2], "024");
}

TEST_F(ConfigFiles, ExperimentalModeFollowsTheWorkModes) {
    for (auto [modes, expected] : {std::pair{"136", 1}, std::pair{"16", 0}, std::pair{"3", 1}}) {
        // experimental_mode is first set to the opposite value, so each case proves that the load
        // sets it rather than keeping the old value.
        mesk_c0.experimental_mode = expected ? 0 : 1;
        put("меск-настрой", std::string("mesk_workmods: ") + modes + "\n");
        captured_output cap;
        load_mesk_config_from_file("меск-настрой", &mesk_c0);
        EXPECT_EQ(mesk_c0.experimental_mode, expected) << modes;
    }
}

struct refused_case {
    const char* line;
    const char* key;
};

class RefusedValues : public ConfigFiles, public ::testing::WithParamInterface<refused_case> {};

// Each line gives a present key with a value that int_value refuses. load_one_conf_param finds the
// key, so the refused notice appears and never the missing one, and no field changes.
TEST_P(RefusedValues, KeepTheFieldAndAreNamed) {
    const refused_case& rc = GetParam();
    put("меск-настрой", std::string(rc.line) + "\n");
    MESK_CONFIG before = mesk_c0;
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    expect_saved_fields_equal(mesk_c0, before);
    // refused, with its key, and not taken for a missing key
    EXPECT_TRUE(shows(cap, std::string("настройка '") + rc.key + "' отвергнута: значение")) << cap.text();
    EXPECT_TRUE(shows(cap, "оставлена прежняя установка")) << cap.text();
    EXPECT_FALSE(shows(cap, std::string("'") + rc.key + ":' не найдена в файле настроек")) << cap.text();
}

// plain_decimal rejects an empty value, a lone '-', a '+', a blank left over after the one dropped
// blank, a trailing blank and a letter. It rejects 11 or more digits by length. 2147483648 has ten
// digits and passes the scan but lies above calendar_flag's 1..4. The remaining cases sit one past
// an end of their range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedValues,
    ::testing::Values(
        refused_case{"screen_mode: 0", "screen_mode"}, refused_case{"screen_mode: 4", "screen_mode"},
        refused_case{"screen_mode: -2", "screen_mode"}, refused_case{"menu_lang_flag: 2", "menu_lang_flag"},
        refused_case{"menu_lang_flag: -1", "menu_lang_flag"},
        refused_case{"alphabet_for_dict_1: 0", "alphabet_for_dict_1"},
        refused_case{"alphabet_for_dict_2: 55", "alphabet_for_dict_2"}, refused_case{"log_flag: 1a", "log_flag"},
        refused_case{"view_flag: ", "view_flag"}, refused_case{"view_flag:  5", "view_flag"},
        refused_case{"view_flag: +5", "view_flag"}, refused_case{"view_flag: 5 ", "view_flag"},
        refused_case{"zi_flag: -", "zi_flag"}, refused_case{"calendar_flag: 99999999999", "calendar_flag"},
        refused_case{"calendar_flag: 2147483648", "calendar_flag"}, refused_case{"calendar_flag: 5", "calendar_flag"},
        refused_case{"log_flag: 2", "log_flag"}, refused_case{"view_flag: 7", "view_flag"},
        refused_case{"view_flag: 123456789012345678901234567890", "view_flag"},
        refused_case{"calendaric_name_type_flag: 6", "calendaric_name_type_flag"},
        refused_case{"words_input_source_flag: 3", "words_input_source_flag"},
        refused_case{"words_output_view_flag: 0", "words_output_view_flag"},
        refused_case{"portrait__names_num_for_sides: 4001", "portrait__names_num_for_sides"},
        refused_case{"portrait_dict_extract_noumer: -1", "portrait_dict_extract_noumer"},
        refused_case{"w_stream__capital_letters_mng: 3", "w_stream__capital_letters_mng"},
        refused_case{"pdf__color_scheme_flag: 4", "pdf__color_scheme_flag"},
        refused_case{"mesk_udate_order_flag: 0", "mesk_udate_order_flag"}));

TEST_F(ConfigFiles, RefusedValueNoticeInEnglish) {
    fresh_record(1);
    put("mesk-user-config", "screen_mode: 7\n");
    captured_output cap;
    load_mesk_config_from_file("mesk-user-config", &mesk_c0);
    // The English notice names the key without a colon, gives the value as read, and gives the
    // range as lo..hi, here 1..3.
    EXPECT_TRUE(shows(cap, ": parameter 'screen_mode' refused: value '7' is outside 1..3")) << cap.text();
    EXPECT_TRUE(shows(cap, ": the previous value is kept")) << cap.text();
    EXPECT_EQ(mesk_c0.screen_mode, 2);
}

// File names read from a file obey the rule of the setters: below their
// folder, never absolute nor with a ".." part.
TEST_F(ConfigFiles, FileNamesLeadingOutOfTheirFolderAreRefused) {
    // For each bad name, every one of these keys is stored by its loader, rejected by
    // file_name_stays_below, and then given back its previous value through the same loader. An
    // empty name takes this same path and gets the file-name notice.
    const char* keys[] = {
        "filename_dict_1",      "filename_dict_2",       "filename_words_stream",    "filename_words_to_read",
        "filename_list",        "filename_kronal_names", "filename_portrait_dict_3", "filename_readonly_dict_2",
        "filename_words_found", "filename_decyph_1by1"};
    for (const char* bad : {"../../victim", "/etc/passwd", "sub/../../x", "..", "a/..", ""}) {
        std::string text;
        for (const char* k : keys) text += std::string(k) + ": " + bad + "\n";
        put("меск-настрой", text);
        MESK_CONFIG before = mesk_c0;
        captured_output cap;
        EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
        expect_saved_fields_equal(mesk_c0, before);
        for (const char* k : keys)
            EXPECT_TRUE(shows(cap, std::string("настройка '") + k + "' отвергнута: имя файла")) << bad << " " << k;
    }
    // a file below its folder is taken, ".." inside a name is no part
    put("меск-настрой", "filename_dict_1: свои/словарь..1\nfilename_words_stream: поток.txt\n");
    // In 'словарь..1' the two dots sit inside one part of the path, not as a part of their own, so
    // the name stays below its folder and is taken.
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.filename_dict_1, "свои/словарь..1");
    EXPECT_EQ(mesk_c0.filename_words_stream, "поток.txt");
    EXPECT_FALSE(shows(cap, "отвергнута")) << cap.text();
}

// holds_unfit_signs refuses each value that holds control bytes, and the earlier value is
// restored. The notice leaves the value out, so none of its text reaches the captured output. The
// list includes plain text keys as well as file names.
TEST_F(ConfigFiles, ValuesWithControlSignsAreRefusedAndNeverShown) {
    // a hand-edited or shared file must not bring escape sequences to the
    // screen (the option screens show these values) nor into the files
    const std::string bad = "a\x1b]0;owned\x07\x1b[2Jb";
    for (const char* k : {"mesk_username", "filename_dict_1", "filename_list", "pdf__owner_password", "write_fmt"}) {
        put("меск-настрой", std::string(k) + ": " + bad + "\n");
        MESK_CONFIG before = mesk_c0;
        captured_output cap;
        EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
        expect_saved_fields_equal(mesk_c0, before);
        EXPECT_TRUE(shows(cap, std::string("настройка '") + k + "' отвергнута: в значении управляющие знаки")) << k;
        EXPECT_EQ(cap.text().find("owned"), std::string::npos) << k;
    }
    // Bytes that do not form valid UTF-8 are refused by the same test.
    put("меск-настрой", "mesk_username: \xff\xfe\n");
    MESK_CONFIG before = mesk_c0;
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    expect_saved_fields_equal(mesk_c0, before);
    EXPECT_TRUE(shows(cap, "отвергнута")) << cap.text();
}

TEST_F(ConfigFiles, RangeEdgesAreAccepted) {
    // Each value sits at an end of its range: ANY_HI for portrait_dict_extract_noumer, 4000 for
    // portrait__names_num_for_sides, and 54 and 1 for the alphabets.
    put("меск-настрой",
        "menu_lang_flag: 1\nscreen_mode: 1\nalphabet_for_dict_1: 54\nalphabet_for_dict_2: 1\n"
        "calendar_flag: 4\nview_flag: 6\nportrait__names_num_for_sides: 4000\n"
        "portrait_dict_extract_noumer: 2147483647\ncalendaric_name_type_flag: 7\n");
    captured_output cap;
    load_mesk_config_from_file("меск-настрой", &mesk_c0);
    EXPECT_EQ(mesk_c0.menu_lang_flag, 1);
    EXPECT_EQ(mesk_c0.screen_mode, 1);
    EXPECT_EQ(mesk_c0.alphabet_for_dict_1, 54);
    EXPECT_EQ(mesk_c0.alphabet_for_dict_2, 1);
    EXPECT_EQ(mesk_c0.calendar_flag, 4);
    EXPECT_EQ(mesk_c0.view_flag, 6);
    EXPECT_EQ(mesk_c0.portrait__names_num_for_sides, 4000);
    EXPECT_EQ(mesk_c0.portrait_dict_extract_noumer, 2147483647);
    EXPECT_EQ(mesk_c0.calendaric_name_type_flag, 7);
    EXPECT_FALSE(shows(cap, "отвергнута")) << cap.text();
}

// ---- files that cannot be loaded ------------------------------------------------------

std::string padded_file(size_t size) {
    // The two real keys come first and '#' fills the file up to size bytes, so the size alone
    // decides whether it loads. size must not be below the length of the key text.
    std::string text = "screen_mode: 3\nmesk_username: Большой\n";
    text.append(size - text.size(), '#');
    return text;
}

TEST_F(ConfigFiles, FileAtTheLimitIsLoaded) {
    // Exactly CONF_FILE_LIMIT bytes is still loaded, and so it is also written over afterwards.
    put("меск-настрой", padded_file(16384));
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 1);
    EXPECT_EQ(get("меск-настрой"), mesk_config_text(&mesk_c0));
}

TEST_F(ConfigFiles, OverLimitFileIsNeitherLoadedNorOverwritten) {
    // One byte over the limit is refused by load_file_to_buf and the path is marked unloadable.
    // The record stays unchanged, and no key is reported missing because none was looked up.
    std::string big = padded_file(16385);
    put("меск-настрой", big);
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 0);
    EXPECT_EQ(mesk_c0.screen_mode, 2);
    EXPECT_EQ(mesk_c0.mesk_username, "Имя О. Фамилия");
    EXPECT_TRUE(shows(cap, "не загружен и не будет перезаписан"));
    EXPECT_FALSE(shows(cap, "не найдена в файле настроек"));

    cap.take();
    // save_mesk_active_config_as checks the unloadable set first, so the big file stays byte for
    // byte. The set holds paths, so another name is still written.
    EXPECT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 0);
    EXPECT_EQ(get("меск-настрой"), big);
    EXPECT_TRUE(shows(cap, "не загружен, поэтому не перезаписан"));
    // another file is still written
    EXPECT_EQ(save_mesk_active_config_as("меск-устой", &mesk_c0), 1);
}

TEST_F(ConfigFiles, FileThatCannotBeReadIsNeverWrittenOver) {
    // a folder in the file's place stands for a file this user cannot read
    // (a test run as root reads every file whatever its mode)
    fs::create_directory(path("меск-настройки", "меск-настрой"));
    // exists_in only asks whether something stands under the name, so a folder there counts as
    // present.
    EXPECT_EQ(config_exist("меск-настрой"), 1) << "it is there, though unreadable";
    captured_output cap;
    // path_present is true but is_regular_file is false, so the read is tried, fails, and the path
    // is marked unloadable.
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 0);
    EXPECT_TRUE(shows(cap, "не загружен и не будет перезаписан")) << cap.text();
    EXPECT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 0);
    EXPECT_TRUE(fs::is_directory(path("меск-настройки", "меск-настрой")));
    // Root can read a file with mode 0, so this part runs only for other users. The mode is
    // restored before the content is read back.
    if (::geteuid() != 0) {
        // and a file without the right to read it, where the mode tells
        put("меск-устой", "screen_mode: 3\n");
        ::chmod(path("меск-настройки", "меск-устой").c_str(), 0);
        EXPECT_EQ(load_mesk_config_from_file("меск-устой", &mesk_c0), 0);
        EXPECT_EQ(save_mesk_active_config_as("меск-устой", &mesk_c0), 0);
        ::chmod(path("меск-настройки", "меск-устой").c_str(), 0644);
        EXPECT_EQ(get("меск-устой"), "screen_mode: 3\n");
    }
}

TEST_F(ConfigFiles, ReadOnlyFileIsLeftAsTheUserMadeIt) {
    // Mode 0444 still lets the file be read, so it loads and its value holds. Saving then takes
    // the read-only branch, writes nothing and leaves the mode as it was.
    put("меск-настрой", "screen_mode: 3\n");
    const std::string p = path("меск-настройки", "меск-настрой");
    ::chmod(p.c_str(), 0444);
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    EXPECT_EQ(mesk_c0.screen_mode, 3) << "its settings hold for the session";
    EXPECT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 0);
    EXPECT_EQ(get("меск-настрой"), "screen_mode: 3\n");
    EXPECT_EQ(fs::status(p).permissions(), fs::perms(0444));
    EXPECT_TRUE(shows(cap, "файл настроек 'меск-настрой' только для чтения и не перезаписан")) << cap.text();
}

TEST_F(ConfigFiles, RewriteKeepsTheModeAndALink) {
    // The settings name is a symbolic link to a file elsewhere with mode 0600. After saving, the
    // link must still be a link, and the target must hold the new text with its mode unchanged.
    fs::create_directory(dir_ + "/elsewhere");
    std::ofstream(dir_ + "/elsewhere/mine", std::ios::binary) << "screen_mode: 1\n";
    ::chmod((dir_ + "/elsewhere/mine").c_str(), 0600);
    fs::create_symlink(dir_ + "/elsewhere/mine", path("меск-настройки", "меск-настрой"));
    captured_output cap;
    ASSERT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    ASSERT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 1);
    EXPECT_TRUE(fs::is_symlink(path("меск-настройки", "меск-настрой")));
    std::ifstream in(dir_ + "/elsewhere/mine", std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), mesk_config_text(&mesk_c0));
    EXPECT_EQ(fs::status(dir_ + "/elsewhere/mine").permissions(), fs::perms(0600));
}

TEST_F(ConfigFiles, EmptyFileLoadsAsAllMissingAndIsRewritten) {
    // An empty regular file has size 0, so the read is skipped and the keys are looked up in an
    // empty text. All 65 are missing, the result is 1, and the file is not marked unloadable, so
    // it can be rewritten.
    put("меск-настрой", "");
    captured_output cap;
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 1);
    EXPECT_EQ(shown_count(cap.text(), "не найдена в файле настроек"), 65u);
    EXPECT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 1);
    EXPECT_EQ(get("меск-настрой"), mesk_config_text(&mesk_c0));
}

TEST_F(ConfigFiles, AbsentFileIsNotLoadedButMayBeCreated) {
    captured_output cap;
    // An absent file gives 0 but is never put in the unloadable set, so the first save creates it.
    EXPECT_EQ(load_mesk_config_from_file("меск-настрой", &mesk_c0), 0);
    EXPECT_EQ(save_mesk_active_config_as("меск-настрой", &mesk_c0), 1);
    EXPECT_TRUE(exists("меск-настрой"));
}

// ---- language and screen mode, version --------------------------------------------------

TEST_F(ConfigFiles, LanguageAndScreenModeOnly) {
    // load_scr_and_lang__from_file reads only menu_lang_flag and screen_mode, so log_flag 0 in the
    // base file is ignored.
    put("меск-устой", "menu_lang_flag: 1\nscreen_mode: 1\nlog_flag: 0\n");
    put("меск-настрой", "screen_mode: 3\n");
    captured_output cap;
    load_scr_and_lang__from_file("base-config", &mesk_c0);
    EXPECT_EQ(mesk_c0.menu_lang_flag, 1);
    EXPECT_EQ(mesk_c0.screen_mode, 1);
    EXPECT_EQ(mesk_c0.log_flag, 1);
    load_scr_and_lang__from_file("user-config", &mesk_c0);
    EXPECT_EQ(mesk_c0.menu_lang_flag, 1);  // not in the user file: stays
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    put("меск-настрой", "screen_mode: 9\nmenu_lang_flag: 0\n");
    // int_value refuses 9 as outside 1..3 without a notice, while the in-range menu_lang_flag 0 is
    // still taken. The empty capture at the end shows that every call here stayed quiet.
    load_scr_and_lang__from_file("user-config", &mesk_c0);
    EXPECT_EQ(mesk_c0.screen_mode, 3);  // out of range: refused
    EXPECT_EQ(mesk_c0.menu_lang_flag, 0);
    // Any value of which other than the two known names returns before touching a file.
    load_scr_and_lang__from_file("other", &mesk_c0);
    EXPECT_EQ(cap.text(), "");
}

TEST_F(ConfigFiles, LanguageAndScreenModeOfAnAbsentFileChangeNothing) {
    captured_output cap;
    // exists_in fails first, so nothing is read and both fields keep their fresh values.
    load_scr_and_lang__from_file("user-config", &mesk_c0);
    EXPECT_EQ(mesk_c0.screen_mode, 2);
    EXPECT_EQ(mesk_c0.menu_lang_flag, 0);
}

TEST_F(ConfigFiles, VersionValue) {
    btext<12> v;
    // find_conf_value finds the version after the header and a blank line. A file without that key
    // gives MESK_OLD_VERSION.
    put("меск-устой", "[mesk-configuration-file]\n\nmesk_version: 0.98\n");
    get_mesk_version_value_from_config(&mesk_c0, "меск-устой", &v);
    EXPECT_EQ(v, "0.98");
    put("меск-устой", "screen_mode: 2\n");
    get_mesk_version_value_from_config(&mesk_c0, "меск-устой", &v);
    EXPECT_EQ(v, "0.98x-old");
}

// ---- existence and backups ----------------------------------------------------------------

TEST_F(ConfigFiles, ExistenceInTheCurrentSettingsFolder) {
    // config_exist looks only in the record's current settings folder, while
    // config_exist_in_any_setups checks both fixed folder names. Switching FOLDER_SETUPS changes
    // what config_exist sees.
    put("mesk-base-config", "x", "mesk-setups");
    EXPECT_EQ(config_exist("mesk-base-config"), 0);
    EXPECT_EQ(config_exist_in_any_setups("mesk-base-config"), 1);
    mesk_c0.folders[FOLDER_SETUPS] = "mesk-setups";
    EXPECT_EQ(config_exist("mesk-base-config"), 1);
    EXPECT_EQ(config_exist("меск-устой"), 0);
    // whatever stands under the name counts, readable or not, so that it is
    // never taken for absent and written over
    fs::create_directory(path("mesk-setups", "dir-not-file"));
    EXPECT_EQ(config_exist("dir-not-file"), 1);
}

TEST_F(ConfigFiles, AnyOfTheFourNamesInEitherFolder) {
    // Each of the four names is put alone and then removed, so each name in each folder is shown
    // to count by itself. An unrelated name does not count.
    EXPECT_EQ(any_def_conf_exist(), 0);
    put("other-name", "x");
    EXPECT_EQ(any_def_conf_exist(), 0);
    for (std::string folder : {"меск-настройки", "mesk-setups"}) {
        for (std::string name : {"меск-устой", "mesk-base-config", "меск-настрой", "mesk-user-config"}) {
            put(name, "x", folder);
            EXPECT_EQ(any_def_conf_exist(), 1) << folder << "/" << name;
            fs::remove(path(folder, name));
        }
    }
}

TEST_F(ConfigFiles, OlderFilesAreBackedUpUnderTheirVersion) {
    // The backup suffix is '_' plus the version with each '/' turned into '-', so 'mesk_version:
    // 0/9' gives '_0-9'. A file without a version key is copied under MESK_OLD_VERSION, and the
    // original stays unchanged.
    struct backup_case {
        std::string content;
        std::string backup;
    } cases[] = {
        {"[mesk-configuration-file]\n\nmesk_version: 0.98\n\nscreen_mode: 1\n", "меск-устой-(bkup)_0.98"},
        {"screen_mode: 1\n", "меск-устой-(bkup)_0.98x-old"},
        {"mesk_version: 0/9\n", "меск-устой-(bkup)_0-9"},
    };
    for (const backup_case& bc : cases) {
        put("меск-устой", bc.content);
        int made = 0;
        captured_output cap;
        EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-устой", &made), 1);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(get(bc.backup), bc.content);
        EXPECT_EQ(get("меск-устой"), bc.content);  // the file itself stays
        EXPECT_TRUE(shows(cap, "версии"));
        EXPECT_TRUE(shows(cap, "найден; создаю копию.."));
    }
}

TEST_F(ConfigFiles, ExistingBackupIsOverwritten) {
    // same_bytes finds the older copy different from the current file, so the copy is replaced.
    put("меск-настрой-(bkup)_0.98", "old copy");
    put("меск-настрой", "mesk_version: 0.98\nlog_flag: 0\n");
    captured_output cap;
    int made = 0;
    init_mesk_bkup_config_file(&mesk_c0, "меск-настрой", &made);
    EXPECT_EQ(get("меск-настрой-(bkup)_0.98"), "mesk_version: 0.98\nlog_flag: 0\n");
}

TEST_F(ConfigFiles, UnchangedFileIsCopiedOnce) {
    // The second call finds a copy with the same bytes and returns 0 without touching backup_made.
    // Once the file changes, same_bytes fails and the copy is made again under the same suffix.
    put("меск-настрой", "no version line, still the same\n");
    captured_output cap;
    int made = 0;
    EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-настрой", &made), 1);
    EXPECT_EQ(get("меск-настрой-(bkup)_0.98x-old"), "no version line, still the same\n");
    made = 0;
    EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-настрой", &made), 0);
    EXPECT_EQ(made, 0);
    // changed since its copy: copied again over the older copy
    put("меск-настрой", "no version line, changed\n");
    EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-настрой", &made), 1);
    EXPECT_EQ(get("меск-настрой-(bkup)_0.98x-old"), "no version line, changed\n");
}

TEST_F(ConfigFiles, CurrentOrAbsentFileIsNotBackedUp) {
    // An absent file gives 0 at the existence test. A file just saved carries MESK_CONFIG_VERSION,
    // so no copy is made and the folder holds only that one file.
    captured_output cap;
    int made = 0;
    EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-устой", &made), 0);
    save_mesk_active_config_as("меск-устой", &mesk_c0);
    EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-устой", &made), 0);
    EXPECT_EQ(made, 0);
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_ + "/меск-настройки")) (void)e, ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(ConfigFiles, BackupLooksInTheCurrentSettingsFolderOnly) {
    // an old file in the other folder is not the current one: nothing to copy
    put("меск-устой", "mesk_version: 0.98\n", "mesk-setups");
    // init_mesk_bkup_config_file checks only FOLDER_SETUPS, which is the Russian folder here, so
    // the older file in mesk-setups is not seen.
    captured_output cap;
    int made = 0;
    EXPECT_EQ(init_mesk_bkup_config_file(&mesk_c0, "меск-устой", &made), 0);
    EXPECT_FALSE(exists("меск-устой-(bkup)_0.98", "mesk-setups"));
}

}  // namespace
}  // namespace mesk
