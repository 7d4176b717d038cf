// Whole-program scenarios of the date encypherage sheet, which the portrait
// command draws in place of the portrait while the planes hold "e" or "E".
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;

namespace {

const char* PORTRAITS = "меск-облики-времени";

// The sheet of 15.05.1990 (see the unit tests for the triangle): its main
// trait, its inner path and the top of its states hierarchy.
const char* MAIN_TRAIT = "  VI.  ГЛАВНАЯ ЧЕРТА\n\n  вершина треугольника : '3'\n";
const char* INNER_PATH = "  IX.  ВНУТРЕННИЙ ПУТЬ\n\n    ( 168 )\n      —>  '3'\n";
const char* FIRST_STATE = "  1 5 0 5 1 9 9 0 —> (30) '3'  состояние автоматизма\n";

class EncypherageRoad : public program_scenario {
protected:
    void SetUp() override { start(RU_FIRST_START); }
};

}  // namespace

TEST_F(EncypherageRoad, PlanesWithEDrawTheSheetInPlaceOfThePortrait) {
    // the planes are set at the portrait prompt; the switch stays in them
    run_result r = again("55\nppl\n6e89\n15.05.1990 Анна\nb\n0\n");
    EXPECT_NE(r.output.find(MAIN_TRAIT), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(INNER_PATH), std::string::npos);
    EXPECT_NE(r.output.find(FIRST_STATE), std::string::npos);
    EXPECT_EQ(r.output.find("БИ-КОМПОНЕНТНЫЕ"), std::string::npos);  // section 4 was not named
    EXPECT_EQ(r.output.find("плоскость X"), std::string::npos);      // no portrait
    EXPECT_NE(r.output.find("> [ облечение завершено ] <"), std::string::npos);
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "portrait_planes"), " /:6 /:e /:8 /:9 ");
}

TEST_F(EncypherageRoad, PlusWritesTheSheetAsText) {
    set_option(RU_CONFIG, "portrait_planes", "E A");
    run_result r = again("55+\n15.05.1990 Анна\nb\n0\n", "mesk");
    const std::string file = path(std::string(PORTRAITS) + "/15-05-1990-Анна.txt");
    const std::string text = read_file(file);
    ASSERT_FALSE(text.empty()) << r.output;
    EXPECT_EQ(text.find('\033'), std::string::npos);
    EXPECT_NE(text.find("ПЕРСОНАЛЬНЫЙ ХРОНО-ЦИФРОВОЙ ПОРТРЕТ"), std::string::npos);
    EXPECT_NE(text.find(MAIN_TRAIT), std::string::npos) << text;
    EXPECT_NE(text.find(INNER_PATH), std::string::npos);
    EXPECT_NE(text.find("  [ 6-7 :  4 ]    [ 0-5 :  6 ]    [ 1-7 :  8 ]    [ 1-8 : 10 ]    [ 1-9 : 15 ]    \n"),
              std::string::npos);
    // "A" adds the name's word sheets
    EXPECT_NE(text.find("'анна'"), std::string::npos);
    EXPECT_NE(r.output.find("файл успешно записан"), std::string::npos);
}

TEST_F(EncypherageRoad, CompressedViewsAreRefused) {
    set_option(RU_CONFIG, "portrait_planes", "e6");
    set_option(RU_CONFIG, "view_flag", "4");
    run_result r = again("55+\n15.05.1990 Анна\nb\n0\n");
    EXPECT_NE(r.output.find("сжатого вида для энцифража не предусмотрено"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("ГЛАВНАЯ ЧЕРТА"), std::string::npos);
    EXPECT_FALSE(file_exists(path(std::string(PORTRAITS) + "/15-05-1990-Анна.txt")));
}
