// Whole-program scenarios of the dictionaries: the writer offered at a first
// start, the sets written as stamped dictionaries and taken into use, and the
// stamp check of a later start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/harness.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

// Both stamp lines carry a trailing newline, so a find matches only a whole stamp line, not a
// prefix of it.
const char* RU_STAMP_LINE_3 = "| == /  МЕСК | 0.99.1  / ====== ПЕЧАТЬ СЛОВАРЯ = |\n";
const char* EN_STAMP_LINE_3 = "| == / MESK | 0.99.1  / ====== DICTIONARY STAMP |\n";

}  // namespace

// The scenario makes two runs in one folder: the first start writes the sets and saves the
// settings, and the second start reads those files back.
TEST(Dictionaries, FirstStartWritesTheChosenSetsAndUsesThem) {
    temp_folder dir;
    // After the first line chooses the Russian interface, "вз 1 3" names sets 1 and 3; the order
    // gives set 1 the slot of dictionary 1 and set 3 that of dictionary 2, as the settings checks
    // below show.
    run_result r = run_program("mesk-plain", dir.path(), "1\nвз 1 3\n+\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("установка начальных слов.."), std::string::npos);
    EXPECT_NE(r.output.find("запись исходных словарей"), std::string::npos);
    const std::string dicts = dir.path() + "/меск-словари/";
    const std::string ru = read_file(dicts + "чист-русск-существ");
    const std::string en = read_file(dicts + "англ-существ");
    EXPECT_NE(ru.find(RU_STAMP_LINE_3), std::string::npos);
    EXPECT_NE(ru.find(": --- русский современный алфавит\n"), std::string::npos);
    EXPECT_NE(en.find(": --- латинский современный алфавит\n"), std::string::npos);
    // Both written sets must hold the same entry count, and the English one the same number of
    // separator lines; these counts are fixed here and change with the built-in word sets.
    EXPECT_EQ(count_of(ru, ")--'"), 972u);
    EXPECT_EQ(count_of(en, ")--'"), 972u);
    EXPECT_EQ(count_of(en, ".-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.\n"), 81u);
    // A set the selection did not name is not written.
    EXPECT_FALSE(fs::exists(dicts + "инореч-русск-существ"));
    const std::string user = read_file(dir.path() + "/меск-настройки/меск-настрой");
    EXPECT_EQ(conf_value(user, "filename_dict_1"), "чист-русск-существ");
    EXPECT_EQ(conf_value(user, "alphabet_for_dict_1"), "1");
    EXPECT_EQ(conf_value(user, "filename_dict_2"), "англ-существ");
    EXPECT_EQ(conf_value(user, "alphabet_for_dict_2"), "2");
    // The portrait settings take the same files, so dictionary 2 of the portraits names the
    // English file too.
    EXPECT_EQ(conf_value(user, "portrait_dicts"), "12");
    EXPECT_EQ(conf_value(user, "filename_portrait_dict_2"), "англ-существ");

    // a later start finds both stamps and offers no writer
    r = run_program("mesk-plain", dir.path(), "\n0\n");
    // The input "\n0\n" only passes the start-up pause and quits, so this output is the start-up
    // check alone.
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("установка начальных слов"), std::string::npos);
    // There is one found line for each of the two configured dictionaries.
    EXPECT_EQ(count_of(r.output, "> искомая печать найдена"), 2u) << r.output;
}

TEST(Dictionaries, FirstStartInEnglish) {
    temp_folder dir;
    // "tk 3 1" reverses the Russian order: set 3 becomes dictionary 1 with alphabet 2, and set 1
    // becomes dictionary 2 with alphabet 1.
    run_result r = run_program("mesk-plain", dir.path(), "2\ntk 3 1\n+\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("setting starting words.."), std::string::npos);
    EXPECT_NE(r.output.find("writing of initial dictinaries"), std::string::npos);
    EXPECT_NE(r.output.find("'english nouns' set 3 was written"), std::string::npos);
    const std::string dicts = dir.path() + "/mesk-dicts/";
    EXPECT_NE(read_file(dicts + "english-nouns").find(EN_STAMP_LINE_3), std::string::npos);
    EXPECT_NE(read_file(dicts + "clean-russian-nouns").find(": --- russian modern alphabet\n"), std::string::npos);
    const std::string user = read_file(dir.path() + "/mesk-setups/mesk-user-config");
    EXPECT_EQ(conf_value(user, "filename_dict_1"), "english-nouns");
    EXPECT_EQ(conf_value(user, "alphabet_for_dict_1"), "2");
    EXPECT_EQ(conf_value(user, "filename_dict_2"), "clean-russian-nouns");
    EXPECT_EQ(conf_value(user, "alphabet_for_dict_2"), "1");
    EXPECT_EQ(conf_value(user, "portrait_dicts"), "12");
    // the English stamp is recognised under the Russian interface too
    write_file(dir.path() + "/mesk-setups/mesk-user-config",
               user.substr(0, user.find("menu_lang_flag: ")) + "menu_lang_flag: 0" +
                   user.substr(user.find('\n', user.find("menu_lang_flag: "))));
    // The folders keep their English names, but the start-up now prints its messages in Russian,
    // so the count looks for the Russian found-stamp line.
    r = run_program("mesk-plain", dir.path(), "\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(count_of(r.output, "> искомая печать найдена"), 2u) << r.output;
}

// If one configured file is missing but the settings already exist, no writer is offered and
// nothing is recreated; the check only reports that no stamp was found.
TEST(Dictionaries, OnlyOneMissingDictionaryWritesNothing) {
    temp_folder dir;
    // This first start is the same as the first scenario, so the file names below are the ones it
    // wrote.
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\nвз 1 3\n+\n-\n0\n").status, 0);
    fs::remove(dir.path() + "/меск-словари/англ-существ");
    run_result r = run_program("mesk-plain", dir.path(), "\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("> печати нет, файл не найден"), std::string::npos);
    EXPECT_EQ(r.output.find("установка начальных слов"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() + "/меск-словари/англ-существ"));
}

TEST(Dictionaries, StartUpFollowsAnotherStampAndRefusesNone) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\nвз 1 3\n+\n-\n0\n").status, 0);
    const std::string dicts = dir.path() + "/меск-словари/";
    // dictionary 2 now holds a Russian dictionary: its alphabet follows, and stays so
    fs::copy_file(dicts + "чист-русск-существ", dicts + "англ-существ", fs::copy_options::overwrite_existing);
    // The copied file carries the Russian stamp under the English name; the start-up reports the
    // other stamp and rewrites alphabet_for_dict_2 to match it.
    run_result r = run_program("mesk-plain", dir.path(), "\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("> найдена другая печать: 'русский современный алфавит'"), std::string::npos) << r.output;
    const std::string user_path = dir.path() + "/меск-настройки/меск-настрой";
    EXPECT_EQ(conf_value(read_file(user_path), "alphabet_for_dict_2"), "1");
    // a file without any stamp: new words are no longer added
    write_file(dicts + "англ-существ", "some text\n");
    // With no stamp at all, the alphabet is left unchanged; instead dict_flag is saved as 0 and
    // the file is not touched.
    r = run_program("mesk-plain", dir.path(), "\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("не имеет верной печати словаря"), std::string::npos);
    EXPECT_EQ(conf_value(read_file(user_path), "dict_flag"), "0");
    EXPECT_EQ(read_file(dicts + "англ-существ"), "some text\n");
}

// This scenario runs the colour build ("mesk"), so the check for escape bytes shows that colours
// are kept out of a written dictionary.
TEST(Dictionaries, UnstampedFileAtFirstStartIsKept) {
    temp_folder dir;
    fs::create_directory(dir.path() + "/меск-словари");
    write_file(dir.path() + "/меск-словари/чист-русск-существ", "мои записи\n");
    // "вз 1" names a single set, so only dictionary 1 is written and configured.
    run_result r = run_program("mesk", dir.path(), "1\nвз 1\n+\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(dir.path() + "/меск-словари/чист-русск-существ"), "мои записи\n");
    // The user's file is kept under the taken name, and the set goes to the same name with "-(1)"
    // appended; the settings then point at the new name.
    const std::string written = read_file(dir.path() + "/меск-словари/чист-русск-существ-(1)");
    EXPECT_NE(written.find(RU_STAMP_LINE_3), std::string::npos);
    EXPECT_EQ(written.find('\033'), std::string::npos) << "a dictionary file carries no colours";
    EXPECT_EQ(conf_value(read_file(dir.path() + "/меск-настройки/меск-настрой"), "filename_dict_1"),
              "чист-русск-существ-(1)");
}

TEST(Dictionaries, WrittenConcordancesCarryTheRussianGlosses) {
    temp_folder dir;
    // Sets 5 and 7 are the two concordances, and their gloss lines are counted exactly.
    run_result r = run_program("mesk-plain", dir.path(), "1\nвз 5 7\n+\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string greek = read_file(dir.path() + "/меск-словари/греческ-конкорданс-нов-завета");
    const std::string hebrew = read_file(dir.path() + "/меск-словари/еврейск-конкорданс-стар-завета");
    EXPECT_EQ(count_of(greek, "——: |объяснение| "), 5523u);
    EXPECT_EQ(count_of(hebrew, "——: |объяснение| "), 8674u);
    EXPECT_NE(greek.find("——: (G2)-«Ἀαρών»"), std::string::npos);
    EXPECT_NE(greek.find("——: |объяснение| Аарон"), std::string::npos);
    EXPECT_NE(hebrew.find("——: |объяснение| отец"), std::string::npos);
}

// A first start that skips the writing leaves no dictionary: 44 adds no word
// and says its dictionaries cannot be opened, 55 draws without names, and
// "wdd" in the options brings the offer to write them later.
TEST(Dictionaries, SkippedWritingIsMadeUpForByTheOptions) {
    temp_folder dir;
    // This first start chooses English and answers "-" to the writer, so no dictionary file
    // exists.
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    // the offer comes back at the next start: "-" again
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n44\ncat\nb\n55\n15.05.1990 Anna\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The output and the expected text both go through without_breaks, so a message wrapped over
    // lines still matches.
    const std::string shown = mesk::without_breaks(r.output);
    EXPECT_NE(shown.find(mesk::without_breaks("can't be opened.")), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("is added to dictionary"), std::string::npos) << r.output;
    EXPECT_NE(shown.find(mesk::without_breaks("dicts by chosen names were not found")), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[ portrait is created ]"), std::string::npos) << r.output;
    // In the options menu (11), "wdd" opens the writer, and "tk 3 1" writes the same sets as the
    // English first start.
    r = run_program("mesk-plain", dir.path(), "-\n\n11\nwdd\ntk 3 1\n+\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(read_file(dir.path() + "/mesk-dicts/english-nouns").find(EN_STAMP_LINE_3), std::string::npos);
    // written, they are in use, and the offer is gone
    r = run_program("mesk-plain", dir.path(), "\n44\nzebrula\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("setting starting words"), std::string::npos);
    EXPECT_NE(mesk::without_breaks(r.output).find(mesk::without_breaks("--'zebrula' is added to dictionary")),
              std::string::npos)
        << r.output;
}
