// Whole-program scenarios of the dictionary search (command 45): reached
// from the main menu by its aliases, searching the built-in noun sets,
// writing its results, and leaving for the words command.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "tests/e2e/live_program.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

using Search = program_scenario;

TEST_F(Search, SearchesTheBuiltInNounsAndWritesTheResult) {
    start(RU_FIRST_START);
    const run_result r = again("45+\n4-5\nи\n0\n");
    EXPECT_NE(r.output.find("твой выбор:"), std::string::npos);
    EXPECT_NE(r.output.find("   • чист-русск-существ"), std::string::npos) << r.output;
    // dictionary 1 only, as the default search text says
    EXPECT_EQ(r.output.find("   • англ-существ"), std::string::npos);
    const std::string file = path("меск-наиски-имён/меск-наиск-имён-1.txt");
    const std::string found = read_file(file);
    EXPECT_NE(found.find("по запросу 4 | 5 — ''"), std::string::npos) << found;
    // the set holds 12 words under every key pair
    EXPECT_EQ(count_of(found, "(я.4|в.5)--'"), 12u) << found;
    EXPECT_EQ(found.find('\033'), std::string::npos);
    EXPECT_FALSE(fs::exists(path("меск-наиски-имён/меск-наиск-имён-2.txt")));
    EXPECT_NE(r.output.find("файл успешно записан"), std::string::npos);
    EXPECT_NE(r.output.find("> возвращаемся <"), std::string::npos);
}

TEST_F(Search, TheDigitRouteReadsTheFirstAndTheThirdSign) {
    start(RU_FIRST_START);
    const run_result r = again("45+\n45\n4x5, 4-56\nи\n0\n");
    // "45" is the instantial key 4 with every stantial key: 9 pairs of 12 words
    const std::string all = read_file(path("меск-наиски-имён/меск-наиск-имён-1.txt"));
    EXPECT_NE(all.find("по запросу 4 | 123456789 — ''"), std::string::npos) << r.output;
    EXPECT_EQ(count_of(all, "(я.4|в."), 108u);
    EXPECT_EQ(count_of(all, "(я.4|в.5)--'"), 12u);
    // "4x5" and "4-56" are the pair 4-5
    for (const char* file : {"меск-наиск-имён-2.txt", "меск-наиск-имён-3.txt"}) {
        const std::string pair = read_file(path(std::string("меск-наиски-имён/") + file));
        EXPECT_NE(pair.find("по запросу 4 | 5 — ''"), std::string::npos) << file;
        EXPECT_EQ(count_of(pair, "(я.4|в."), 12u) << file;
        EXPECT_EQ(count_of(pair, "(я.4|в.5)--'"), 12u) << file;
    }
    EXPECT_FALSE(fs::exists(path("меск-наиски-имён/меск-наиск-имён-4.txt")));
}

TEST_F(Search, AReadOnlyDictionaryOfItsOwnAlphabetWorksAfterARestart) {
    // the Greek lexicon becomes read-only dictionary 2
    start("1\nвз 1 3 2 4\n+\n-\n0\n");
    ASSERT_EQ(read_file(path(RU_CONFIG)).find("alphabet_for_readonly"), std::string::npos)
        << "the configuration files keep no read-only alphabet";
    // the next start: the first queries of the session are in Greek letters
    const run_result r = again("45\n4.\n'αγ'\n(3)(3)(ο)\nи\n0\n");
    EXPECT_EQ(r.output.find("вне алфавитов словарей"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("по запросу 123456789 | 123456789 — 'αγ'"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(ε.1|π.1)--'αγαθος'"), std::string::npos);
    EXPECT_NE(r.output.find("по запросу 3 | 3 — 'ο'"), std::string::npos);
    EXPECT_NE(r.output.find("(ε.3|π.3)--'"), std::string::npos);
    EXPECT_EQ(r.output.find("> поиск отменён"), std::string::npos);
}

TEST_F(Search, EveryAliasOpensTheSearchAndTheMenuDoesNotListIt) {
    start(RU_FIRST_START);
    for (const char* alias : {"45", "sn", "ыт", "ни", "yb"}) {
        SCOPED_TRACE(alias);
        const run_result r = again(std::string(alias) + "\nи\n0\n");
        EXPECT_NE(r.output.find("твой выбор:"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("неверный ввод"), std::string::npos);
        EXPECT_EQ(r.output.find("наиск имён"), std::string::npos);
    }
}

TEST_F(Search, AllDictionariesWithAMissingOneCancelTheSearch) {
    start(RU_FIRST_START);
    // the writer set the read-only dictionaries to files that were not written
    const run_result r = again("45\n++\n'кот'\nи\n0\n");
    EXPECT_NE(r.output.find("все словари включены в поиск"), std::string::npos);
    EXPECT_NE(r.output.find("сбой подгрузки словаря"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("> поиск отменён"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("по запросу 123456789"), std::string::npos);
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "dicts_to_search"), "1 2 3 4 ");
}

TEST_F(Search, LettersAndTheSecondDictionaryInEnglish) {
    start(EN_FIRST_START);
    const run_result r = again("sn\n+2\ncnt\n_cat_\nb\n0\n");
    EXPECT_NE(r.output.find("1 2  dicts added to search"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("   • english-nouns"), std::string::npos);
    EXPECT_NE(r.output.find("   • clean-russian-nouns"), std::string::npos);
    EXPECT_NE(r.output.find("for query 123456789 | 123456789 — 'cat'"), std::string::npos);
    EXPECT_NE(r.output.find("for search_token cat nothing (else) is found"), std::string::npos);
    EXPECT_NE(r.output.find("words found in total: {"), std::string::npos);
    // nothing was asked to be written
    EXPECT_FALSE(fs::exists(path("mesk-name-founds/mesk-names-found-1.txt")));
}

TEST_F(Search, FortyFourAtThePromptRunsTheWordsCommand) {
    start(EN_FIRST_START);
    const run_result r = again("45\n44\ncat\nb\n0\n");
    const size_t arrow = r.output.find("->  44");
    ASSERT_NE(arrow, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--'cat'", arrow), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("> turning back <", arrow), std::string::npos) << r.output;
}

TEST_F(Search, EndOfInputAtThePromptSavesTheSettings) {
    start(RU_FIRST_START);
    again("45\n3.\n");
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "dicts_to_search"), "3 ");
}

TEST_F(Search, CtrlCStopsALongSearchAndThePromptComesBack) {
    start("1\nвз 1 3 5 7\n+\n-\n0\n");
    live_program p("mesk-plain", dir_.path());
    p.send("\n");  // the press-ENTER of the start-up
    ASSERT_TRUE(p.wait_for("Выбирай :"));
    p.send("45\n++\n");
    ASSERT_TRUE(p.wait_for("все словари включены в поиск"));
    p.mark_output();
    // all 81 pairs in four dictionaries: far more than the pipe holds, so
    // the program waits on its output while nothing is read
    p.send("*\n");
    ASSERT_TRUE(p.wait_for("по запросу 1 | 1"));
    p.signal(SIGINT);
    p.mark_output();
    ASSERT_TRUE(p.wait_for("твой выбор:")) << "the search did not stop";
    EXPECT_EQ(p.output().find("по запросу 9 | 9"), std::string::npos);
    p.send("и\n0\n");
    EXPECT_EQ(p.wait_exit(), 0);
}
