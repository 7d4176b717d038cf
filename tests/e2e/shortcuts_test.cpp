// Whole-program scenarios of the inline option shortcuts: typed at the main
// menu, the words prompt and the portrait prompt; and the portrait prompt's
// pick from the dates dump.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;

namespace {

class Shortcuts : public program_scenario {
protected:
    std::string config(const char* rel) { return read_file(path(rel)); }
};

}  // namespace

TEST_F(Shortcuts, WidthAndWorkModesFromTheMainMenu) {
    start(EN_FIRST_START);
    run_result r = again("sw 3\nmod 54\nlng\n0\n");
    EXPECT_NE(r.output.find("chosen width: extended-screen"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("MESK character:  dark  light "), std::string::npos);
    EXPECT_EQ(count_of(r.output, " >>>\n"), 4u) << "the option set banner, twice after each shortcut";
    EXPECT_EQ(count_of(r.output, "wrong input"), 1u) << "\"lng\" is no shortcut";
    EXPECT_EQ(conf_value(config(EN_CONFIG), "screen_mode"), "3");
    EXPECT_EQ(conf_value(config(EN_CONFIG), "mesk_workmods"), "54");
}

TEST_F(Shortcuts, LanguageFromTheMainMenuRenamesTheFolders) {
    start(EN_FIRST_START);
    run_result r = again("mesk 1\n0\n");
    EXPECT_NE(r.output.find("выбрано наречие оболочки: русскoe"), std::string::npos) << r.output;
    EXPECT_EQ(conf_value(config(RU_CONFIG), "menu_lang_flag"), "0");
    EXPECT_FALSE(file_exists(path(EN_CONFIG)));
}

TEST_F(Shortcuts, WordsPromptTakesShortcutsAndKeepsWords) {
    start(RU_FIRST_START);
    run_result r = again("44\nsweet\nмодель\nsw 1\ndic\nзебра\nb\n0\n");
    // "sweet" and "модель" are words, symbolised and added
    EXPECT_NE(read_file(path("меск-словари/англ-существ")).find("--'sweet'"), std::string::npos);
    EXPECT_NE(read_file(path("меск-словари/чист-русск-существ")).find("--'модель'"), std::string::npos);
    EXPECT_NE(r.output.find("выбрана ширина: узкая-панэль"), std::string::npos) << r.output;
    // "dic" turned the dictionary keeper off silently: the next word is not added
    EXPECT_EQ(read_file(path("меск-словари/чист-русск-существ")).find("--'зебра'"), std::string::npos);
    EXPECT_EQ(conf_value(config(RU_CONFIG), "screen_mode"), "1");
    EXPECT_EQ(conf_value(config(RU_CONFIG), "dict_flag"), "0");
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-имён")), "sweet\nмодель\nзебра\n")
        << "lines taken by a shortcut are no words";
}

TEST_F(Shortcuts, PortraitPromptSetsPlanesAndPicksFromTheDump) {
    start(EN_FIRST_START);
    run_result r = again("55\npsd 6 1 2\n3.3.2003 Анна\n15.05.1990 Пётр\n1.1.2000 Иван\nd\n3\nb\n0\n");
    EXPECT_NE(r.output.find("chosen compute options:  /:6 /:1 /:2 "), std::string::npos) << r.output;
    EXPECT_EQ(conf_value(config(EN_CONFIG), "portrait_planes"), " /:6 /:1 /:2 ");
    // the dump has no header line: every date drawn is listed, the newest
    // first, and the first one drawn is picked and drawn again
    EXPECT_NE(r.output.find("  1. - 1.1.2000 Иван\n"), std::string::npos);
    EXPECT_NE(r.output.find("  2. - 15.05.1990 Пётр\n"), std::string::npos);
    EXPECT_NE(r.output.find("  3. - 3.3.2003 Анна\n"), std::string::npos) << r.output;
    EXPECT_EQ(count_of(r.output, "portrait is created"), 4u);
    // the picked date was drawn and logged as a typed one is
    EXPECT_EQ(read_file(path("mesk-logs/mesk-timelets-dump")),
              "- 3.3.2003 : Анна\n- 15.05.1990 : Пётр\n- 1.1.2000 : Иван\n- 3.3.2003 : Анна\n");
}

TEST_F(Shortcuts, TheOnlyDateOfTheDumpIsOfferedAndPicked) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "3");
    run_result r = again("55\n15.05.1990 Анна\nd\n1\nb\n0\n");
    EXPECT_NE(r.output.find("  1. - 15.05.1990 Анна\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("> отмена"), std::string::npos) << r.output;
    // the "1" picked the date: no time-name of the year 1 was drawn
    EXPECT_EQ(count_of(r.output, "> [ облечение завершено ] <"), 2u) << r.output;
    EXPECT_EQ(count_of(r.output, "> [ 15.05.1990 ]  Анна :"), 2u) << r.output;
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-времок")), "- 15.05.1990 : Анна\n- 15.05.1990 : Анна\n");
}
