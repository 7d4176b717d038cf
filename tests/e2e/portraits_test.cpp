// Whole-program scenarios of command 55, the time-portrait command.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/notices.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

// The first starts of the scenarios write the clean Russian nouns and the
// English nouns, which become the portrait dictionaries as well.

// The quantities line of 15.05.1990 (the printer wraps it before its last
// cell on the screen; the file holds it whole).
const char* QUANTITIES = "[ 15.05.1990 ]     7.  ::  4.  ::  4.  ::  0.  ::  4.  ::  3.  ::  1.  ::  3.  ::  8.  :|:";
const char* QUANTITIES_WHOLE =
    "[ 15.05.1990 ]     7.  ::  4.  ::  4.  ::  0.  ::  4.  ::  3.  ::  1.  ::  3.  ::  8.  :|:  2. \n";

// The text with every run of white space made one blank, so that a notice
// is found whatever its wrapping.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool white = c == ' ' || c == '\n';
        if (white && !out.empty() && out.back() == ' ') continue;
        out.push_back(white ? ' ' : c);
    }
    return out;
}

class Portraits : public program_scenario {};

}  // namespace

TEST_F(Portraits, APortraitInRussianIsDrawnAndLogged) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    run_result r = again("55\n15.05.1990 Анна\nb\n0\n");
    EXPECT_NE(r.output.find(QUANTITIES), std::string::npos) << r.output;
    EXPECT_EQ(count_of(r.output, "> [ облечение завершено ] <"), 1u);
    EXPECT_NE(r.output.find("> возвращаемся <"), std::string::npos);
    EXPECT_NE(r.output.find(" твой ввод : "), std::string::npos);
    const std::string log = daily_log(path("меск-логи"), "меск-лог");
    EXPECT_NE(log.find("'команда 55' ---"), std::string::npos);
    EXPECT_NE(log.find("15.05.1990 Анна\n"), std::string::npos);
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-времок")), "- 15.05.1990 : Анна\n");
}

TEST_F(Portraits, APortraitInEnglish) {
    start(EN_FIRST_START);
    set_option(EN_CONFIG, "view_flag", "3");
    run_result r = again("dp\n15.05.1990 Ann\nb\n0\n");
    EXPECT_NE(r.output.find("> [ 15.05.1990 ]  Ann :"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[ 7]  [ 4]  [ 4]  [ 0]  [ 4]  [ 3]  [ 1]  [ 3]  [ 8]  [ 2]"), std::string::npos);
    EXPECT_NE(r.output.find("> [ portrait is created ] <"), std::string::npos);
    EXPECT_NE(r.output.find(" your input: "), std::string::npos);
}

TEST_F(Portraits, EveryScreenModeAndAlias) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "2");
    const char* aliases[] = {"вз", "лч", "kx"};
    for (int mode = 1; mode <= 3; ++mode) {
        set_option(RU_CONFIG, "screen_mode", std::to_string(mode));
        run_result r = again(std::string(aliases[mode - 1]) + "\n15.05.1990 Анна\n0\nb\n0\n");
        EXPECT_NE(r.output.find("|111111  |2222    |3333    |-"), std::string::npos) << mode << r.output;
        EXPECT_NE(r.output.find("> whuat a deept quaerey .. "), std::string::npos) << mode;
        EXPECT_EQ(count_of(r.output, "> [ облечение завершено ] <"), 1u) << mode;
    }
}

TEST_F(Portraits, TheDefaultViewDrawsThePlanesInOrder) {
    start(RU_FIRST_START);
    run_result r = again("55\n15.05.1990 Анна\nb\n0\n");
    const size_t x = r.output.find("облик временных потворов осты"),
                 one = r.output.find("частота потворов в кроне времени"),
                 five = r.output.find("-- крона потворов времени --");
    ASSERT_NE(x, std::string::npos) << r.output;
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(five, std::string::npos);
    EXPECT_LT(x, one);
    EXPECT_LT(one, five);
    EXPECT_EQ(read_file(path(RU_CONFIG)).find("portrait_planes:  /:6 /:4 /:5 /:1 /:2 /:3 \n") != std::string::npos,
              true);
}

TEST_F(Portraits, PlusWritesAColourFreeFile) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    run_result r = again("55+\n15.05.1990 Анна\n15.05.1990 Анна\nb\n0\n", "mesk");
    EXPECT_NE(r.output.find("\033[0;35m15.05.1990"), std::string::npos);
    const std::string file = path("меск-облики-времени/15-05-1990-Анна.txt");
    ASSERT_TRUE(file_exists(file)) << r.output;
    const std::string text = read_file(file);
    EXPECT_NE(text.find(QUANTITIES_WHOLE), std::string::npos) << text;
    EXPECT_EQ(text.find('\033'), std::string::npos);
    EXPECT_TRUE(file_exists(path("меск-облики-времени/15-05-1990-Анна-(1).txt")));
    EXPECT_EQ(count_of(squeezed(r.output), "файл успешно записан"), 2u);
    EXPECT_NE(squeezed(r.output).find("файл уже существует"), std::string::npos);
    // the saved output format is the user's own
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "write_fmt"), "txt");
}

TEST_F(Portraits, WithoutPlusNothingIsWritten) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    again("55\n15.05.1990 Анна\nb\n0\n");
    // only the single portraits file made empty at start-up
    for (const auto& e : fs::directory_iterator(path("меск-облики-времени")))
        EXPECT_EQ(fs::file_size(e.path()), 0u) << e.path();
}

TEST_F(Portraits, MissingDictionariesAreReportedBeforeEachDate) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    set_option(RU_CONFIG, "portrait_dicts", "1234");
    run_result r = again("55\n15.05.1990 Анна\nb\n0\n");
    // slots 3 and 4 name files that were never written: before each date
    EXPECT_EQ(count_of(squeezed(r.output), "словарь не загружен"), 4u) << r.output;
    EXPECT_NE(r.output.find(QUANTITIES), std::string::npos);
}

TEST_F(Portraits, EndOfInputAtThePortraitPromptSavesAndEnds) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    run_result r = again("55\nrl+4\n15.05.1990 Анна\nrl+4\n");
    EXPECT_NE(r.output.find("> сперва сделай что-то.. "), std::string::npos);
    EXPECT_NE(r.output.find("установки сохранены"), std::string::npos);
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "portrait_dict_extract_noumer"), "4");
}

// The default portrait and put-all draw planes 3, 4 and 5 whole in every
// screen mode; the printer keeps every line of the portrait within the
// layout's width.
TEST_F(Portraits, PlanesThreeFourFiveInEveryMode) {
    start(RU_FIRST_START);
    const size_t widest[4] = {0, 50, 92, 121};  // the printer's indent and its room
    for (int mode = 1; mode <= 3; ++mode) {
        set_option(RU_CONFIG, "screen_mode", std::to_string(mode));
        for (const char* sides : {"", "put-all"}) {
            if (*sides) set_option(RU_CONFIG, "portrait_sides", sides);
            run_result r = again("55\n15.05.1990 Анна\nb\n0\n");
            const std::string& out = r.output;
            for (const char* title :
                 {"простой состав, 20 тринов", "троичные ины, обзор 1-ый", "упорядоченные по росту числа",
                  "потворы деям кроны временного имени", "-- крона потворов времени --", "примечание"})
                EXPECT_NE(out.find(title), std::string::npos) << mode << sides << title;
            for (const char* stand_in : {"плоскость 3", "плоскость 4", "плоскость 5"})
                EXPECT_EQ(out.find(stand_in), std::string::npos) << mode << sides;
            if (*sides) {
                for (const char* title :
                     {"обзор 2-ой", "обзор 3-ий", "обзор 4-ый", "описания деев кроны временного имени",
                      "облако имён времени", "облако имён кроны", "продольный вид", "поперечный вид"})
                    EXPECT_NE(out.find(title), std::string::npos) << mode << title;
                EXPECT_EQ(count_of(out, " * имя черты: \""), 23u) << mode;  // tr-5, tr-6, tmrk-note have none
            }
            const size_t from = out.find("простой состав"), to = out.find("> [ облечение завершено ] <");
            ASSERT_NE(from, std::string::npos);
            size_t longest = 0;
            for (std::string_view line : mesk::line_views(std::string_view(out).substr(from, to - from)))
                longest = std::max(longest, static_cast<size_t>(mesk::signs_in_multibyte_s(line)));
            EXPECT_LE(longest, widest[mode]) << mode << sides;
        }
        set_option(RU_CONFIG, "portrait_sides", "ины-1  пары-общ  тр-1с  времь-1  врмн-1  врмн-прим  ");
    }
}

// The kronal names sample that the English start-up writes is read whole.
TEST_F(Portraits, TheEnglishKronalNamesSampleDrawsTheMap) {
    start(EN_FIRST_START);
    ASSERT_TRUE(file_exists(path("mesk-setups/mesk-kronal-names")));
    set_option(EN_CONFIG, "portrait_sides", "tmrk-named tr-4 tnm-hor");
    run_result r = again("dp\n15.05.1990 Ann\nb\n0\n");
    EXPECT_NE(r.output.find("kronal deias of time name, described"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("trinary inns, 4th view"), std::string::npos);
    EXPECT_NE(r.output.find("| names for time «instantives» | - horizontal"), std::string::npos);
    EXPECT_EQ(r.output.find("skipped"), std::string::npos);
    // a file without its marks: the portrait goes on without the map (start-up
    // writes the sample again only when the file is gone)
    write_file(path("mesk-setups/mesk-kronal-names"), "[01]---'one' and no more\n");
    r = again("dp\n15.05.1990 Ann\nb\n0\n");
    EXPECT_NE(squeezed(r.output).find("> portrait subtraits drawing of kronal names skipped"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("trinary inns, 4th view"), std::string::npos);
}
