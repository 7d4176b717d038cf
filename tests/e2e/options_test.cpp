// Whole-program scenarios of command 11, the options, and of the options
// that other commands open from their own prompts.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/harness.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

// First-start scripts: "1" selects Russian and "2" English, followed by each language's own setup
// entries and a final 0.
const char* RU_FIRST_START = "1\nвз 1 3\n+\n-\n0\n";
const char* EN_FIRST_START = "2\ntk 3 1\n+\nb\n0\n";

// Each test gets a fresh temporary folder, dir_. start runs the first start in it, again runs
// later sessions in the same folder, and config reads a setup file from it.
class Options : public ::testing::Test {
protected:
    void start(const char* first_start) {
        run_result r = run_program("mesk-plain", dir_.path(), first_start);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    run_result again(const std::string& script) {
        // Every later run's input begins with a blank line ahead of the script. A non-zero exit or
        // a time-out is recorded as a failure, but the result is still returned so the caller's
        // own checks run.
        run_result r = run_program("mesk-plain", dir_.path(), "\n" + script);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.timed_out);
        return r;
    }
    // The default path is the English user file. Russian tests therefore call this only after
    // switching to English, as LanguageChangeRenamesFoldersAndFiles does.
    std::string config(const std::string& rel = "mesk-setups/mesk-user-config") {
        return read_file(dir_.path() + "/" + rel);
    }
    temp_folder dir_;
};

}  // namespace

TEST_F(Options, OptionChangedFromTheMenuIsSavedAndKeptAcrossARestart) {
    start(EN_FIRST_START);
    // Screen mode 3, view 4 and the one-letter filter are set, then b leaves the options and 0
    // ends the run. All three values must reach the user file.
    run_result r = again("11\nsw\n3\nvid\n4\nlt1\nb\n0\n");
    EXPECT_NE(r.output.find("+   OPTIONS   +"), std::string::npos);
    EXPECT_NE(r.output.find("now set to: extended-screen"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input"), std::string::npos) << "\"b\" leaves the options quietly";
    std::string text = config();
    EXPECT_EQ(conf_value(text, "screen_mode"), "3");
    EXPECT_EQ(conf_value(text, "view_flag"), "4");
    EXPECT_EQ(conf_value(text, "view_name"), "express only view");
    EXPECT_EQ(conf_value(text, "w_stream_filter__no_1_letters"), "1");
    // the next run starts with those values and shows them in the overview
    r = again("op\n0\n0\n");
    EXPECT_NE(r.output.find("[extended-screen]"), std::string::npos);
    EXPECT_NE(r.output.find("[express only view]"), std::string::npos);
    EXPECT_EQ(conf_value(config(), "screen_mode"), "3");
}

TEST_F(Options, BadValuesChangeNothing) {
    start(EN_FIRST_START);
    const std::string before = config();
    // Each entry is bad in its own way: out-of-range numbers, a non-number, and a path climbing
    // out of the folder. Every key listed below must keep the value it had before.
    run_result r = again("11\nsw\n7\nvid\nx\nctq\n99\nwst\n../../outside\n0\n0\n");
    EXPECT_NE(r.output.find("no such option"), std::string::npos);
    EXPECT_NE(r.output.find("no such entry in shown files tree!"), std::string::npos);
    const std::string after = config();
    for (const char* key : {"screen_mode", "view_flag", "filename_list", "filename_words_stream"})
        EXPECT_EQ(conf_value(after, key), conf_value(before, key)) << key;
}

TEST_F(Options, OptionsOpenedFromCommandPromptsAreSaved) {
    start(EN_FIRST_START);
    // vi, ord and al1 are opened from the prompts of commands 44, 23 and 22, not from command 11,
    // yet their values must still be written to the user file.
    run_result r = again("44\nvi\n3\nb\n23\nord\n2\nb\n22\nal1\n5\nb\n0\n");
    EXPECT_NE(r.output.find("words decyphering view now set to: krone, two keys"), std::string::npos);
    const std::string text = config();
    EXPECT_EQ(conf_value(text, "words_output_view_flag"), "3");
    EXPECT_EQ(conf_value(text, "clndr_name_order_fmt_flag"), "2");
    EXPECT_EQ(conf_value(text, "alphabet_for_dict_1"), "5");
}

TEST_F(Options, LanguageChangeRenamesFoldersAndFiles) {
    start(RU_FIRST_START);
    const std::string root = dir_.path();
    // u8path reads the Cyrillic folder name as UTF-8, whatever the locale.
    ASSERT_TRUE(fs::is_directory(fs::u8path(root + "/меск-настройки")));
    run_result r = again("11\nmesk\n2\nb\n0\n");
    EXPECT_NE(r.output.find("interface language is now switched to: english"), std::string::npos);
    EXPECT_NE(r.output.find("+   OPTIONS   +"), std::string::npos) << "the next screens follow the language";
    // The Russian folders must be gone and the English ones present, so the folders are renamed,
    // not copied.
    for (const char* ru : {"меск-настройки", "меск-логи", "меск-словари", "меск-картотеки"})
        EXPECT_FALSE(fs::exists(fs::u8path(root + "/" + ru))) << ru;
    for (const char* en : {"mesk-setups", "mesk-logs", "mesk-dicts", "mesk-cartotheques"})
        EXPECT_TRUE(fs::is_directory(root + "/" + en)) << en;
    const std::string text = config();
    EXPECT_EQ(conf_value(text, "menu_lang_flag"), "1");
    EXPECT_TRUE(file_exists(root + "/mesk-setups/mesk-base-config"));
    // The Russian file name must not remain inside the renamed folder.
    EXPECT_FALSE(file_exists(root + "/mesk-setups/меск-настрой"));
}

TEST_F(Options, ReloadingTheBaseFileUndoesAChange) {
    start(EN_FIRST_START);
    const std::string base = conf_value(config("mesk-setups/mesk-base-config"), "screen_mode");
    // sw 1 changes the screen mode, then rbs reloads the base file. The user file must end up with
    // the base file's value, even though the change was shown.
    run_result r = again("11\nsw\n1\nrbs\n0\n0\n");
    EXPECT_NE(r.output.find("now set to: narrow-panel"), std::string::npos);
    EXPECT_EQ(conf_value(config(), "screen_mode"), base);
}
