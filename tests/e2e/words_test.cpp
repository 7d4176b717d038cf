// Whole-program scenarios of command 44, the words command.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

class Words : public program_scenario {};

}  // namespace

TEST_F(Words, TypedWordsAreSymbolisedAddedAndLogged) {
    start(RU_FIRST_START);
    const std::string ru_dict = path("меск-словари/чист-русск-существ");
    ASSERT_EQ(read_file(ru_dict).find("--'зюзябра'"), std::string::npos);
    run_result r = again("44\nЗюзябра, zebrula!\nb\n0\n");
    EXPECT_NE(r.output.find("||          П О Т В О Р Ы   И М Ё Н        ||"), std::string::npos);
    // the word with its keys on the screen, and the same entry in the dictionary.
    // зюзябра: з 9th letter, ю 32nd, я 33rd, б 2nd, р 18th, а 1st give the
    // siffers 9596291; digit sum 41, instantial sign r(4, 1) = 5; triangle
    // 9596291 / 556821 / 12513 / 3764 / 141 / 55 / 1, stantial sign 1
    const std::string ru_entry = "(я.5|в.1)--'зюзябра'";
    const std::string sheet_indent(22 + 4, ' ');  // the command indent of the classic page, then the sheet's
    EXPECT_NE(r.output.find("\n" + sheet_indent + ru_entry + "\n"), std::string::npos) << r.output;
    EXPECT_NE(read_file(ru_dict).find("\n" + ru_entry + "\n"), std::string::npos);
    EXPECT_NE(r.output.find("> " + ru_entry + " добавлено в словарь"), std::string::npos);
    // zebrula: z 26th, e 5th, b 2nd, r 18th, u 21st, l 12th, a 1st give the
    // siffers 8529331; digit sum 31, instantial sign 4; triangle 8529331 /
    // 472364 / 29591 / 2551 / 716 / 87 / 6, stantial sign 6
    const std::string en_entry = "(i.4|s.6)--'zebrula'";
    EXPECT_NE(r.output.find("\n" + sheet_indent + en_entry + "\n"), std::string::npos);
    EXPECT_NE(r.output.find("> " + en_entry + " добавлено в словарь"), std::string::npos);
    EXPECT_NE(read_file(path("меск-словари/англ-существ")).find("\n" + en_entry + "\n"), std::string::npos);
    // the typed line in the daily log and the dump, as typed
    EXPECT_NE(daily_log(path("меск-логи"), "меск-лог").find("'команда 44' ---"), std::string::npos);
    EXPECT_NE(daily_log(path("меск-логи"), "меск-лог").find("Зюзябра, zebrula!\n"), std::string::npos);
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-имён")), "Зюзябра, zebrula!\n");
    EXPECT_NE(r.output.find("> возвращаемся <"), std::string::npos);

    // a second time the word is found present and the file keeps one entry
    r = again("44\nзюзябра\nb\n0\n");
    EXPECT_NE(r.output.find("уже есть в словаре"), std::string::npos);
    EXPECT_EQ(count_of(read_file(ru_dict), "--'зюзябра'"), 1u);
}

TEST_F(Words, EveryAliasStartsTheCommand) {
    start(RU_FIRST_START);
    run_result r = again("44\nb\nhn\nb\nрт\nb\nяи\nb\nzb\nb\n0\n");
    EXPECT_EQ(count_of(r.output, "// пишем / /"), 5u);
    EXPECT_EQ(count_of(r.output, "> возвращаемся <"), 5u);
}

TEST_F(Words, PlusWritesNumberedFilesWithoutColours) {
    start(EN_FIRST_START);
    run_result r = again("hn+\nzebra owl\nb\nhn+\nраз\nb\n0\n", "mesk");
    const std::string stem = path("mesk-name-streams/mesk-names-stream");
    const std::string first = read_file(stem + "-1.txt");
    const std::string second = read_file(stem + "-2.txt");
    EXPECT_NE(first.find("for words presented here, were taken"), std::string::npos);
    EXPECT_NE(first.find("  > latin modern alphabet \n  > russian modern alphabet \n"), std::string::npos);
    EXPECT_NE(first.find("--'zebra'"), std::string::npos);
    EXPECT_NE(first.find("--'owl'"), std::string::npos);
    EXPECT_NE(second.find("--'раз'"), std::string::npos);
    EXPECT_EQ(first.find('\033'), std::string::npos);
    EXPECT_EQ(second.find('\033'), std::string::npos);
    EXPECT_FALSE(fs::exists(stem + "-3.txt"));
    // the colour program shows the stream in colour
    EXPECT_NE(r.output.find("\033[0;31m'\033[0;32mzebra\033[0;31m'"), std::string::npos);
    EXPECT_NE(r.output.find("is written successfully"), std::string::npos);
}

TEST_F(Words, ScreenModesAndViews) {
    start(RU_FIRST_START);
    const std::string config = RU_CONFIG;
    set_option(config, "screen_mode", "1");
    set_option(config, "words_output_view_flag", "3");
    run_result r = again("44\nкот\nb\n0\n");
    EXPECT_NE(r.output.find("'?"
                            "?'"),
              std::string::npos);
    EXPECT_EQ(r.output.find("П О Т В О Р Ы"), std::string::npos) << "no title in the narrow panel";
    EXPECT_NE(r.output.find("'кот'"), std::string::npos);
    EXPECT_NE(r.output.find(" —x"), std::string::npos);
    set_option(config, "screen_mode", "3");
    r = again("44\nкот\nb\n0\n");
    EXPECT_NE(r.output.find(std::string(42, ' ') + "// пишем"), std::string::npos);
    EXPECT_NE(r.output.find("П О Т В О Р Ы"), std::string::npos);
}

TEST_F(Words, WordsFileChosenInTheOptionsIsReadOnceAndTheCommandEnds) {
    start(RU_FIRST_START);
    const std::string config = RU_CONFIG;
    set_option(config, "words_input_source_flag", "2");
    write_file(path("меск_читает"), "сорока ворона\nгалка\n");
    run_result r = again("44\n\n0\n");
    EXPECT_NE(r.output.find("все слова из файла 'меск_читает' прочитаны по алфавитам"), std::string::npos);
    EXPECT_NE(r.output.find("--'галка'"), std::string::npos);
    EXPECT_NE(r.output.find("нажми ENTER и продолжим"), std::string::npos);
    EXPECT_EQ(count_of(r.output, "> > > :"), 0u) << "no words prompt";
    // words from a file are not logged
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-имён")), "");
}

TEST_F(Words, DictionaryWithoutItsStampIsNeverWrittenTo) {
    start(EN_FIRST_START);
    const std::string dict = path("mesk-dicts/english-nouns");
    write_file(dict, "(i.8|s.5)--'dog'\n");
    // the start-up check finds no stamp and turns the dictionarist off; the
    // words are still read, and the file is left as it was
    run_result r = again("hn\nzebra\nb\n0\n");
    EXPECT_NE(r.output.find("// rec OFF"), std::string::npos);
    EXPECT_NE(r.output.find("--'zebra'\n"), std::string::npos);
    EXPECT_EQ(read_file(dict), "(i.8|s.5)--'dog'\n");
}

TEST_F(Words, DigitsAndSamplesAreNeitherLoggedNorAdded) {
    start(RU_FIRST_START);
    const std::string ru_dict = path("меск-словари/чист-русск-существ");
    const std::string before = read_file(ru_dict);
    run_result r = again("44\n123\nn1\nb\n0\n");
    EXPECT_NE(r.output.find("'123' ~~~~> 'абв'"), std::string::npos);
    EXPECT_NE(r.output.find("--'абв'"), std::string::npos);
    EXPECT_NE(r.output.find("--'девять'"), std::string::npos);
    EXPECT_EQ(read_file(ru_dict), before);
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-имён")), "");
    // the switches are saved on, as they were
    const std::string user = read_file(path("меск-настройки/меск-настрой"));
    EXPECT_NE(user.find("\ndict_flag: 1\n"), std::string::npos);
    EXPECT_NE(user.find("\nlog_flag: 1\n"), std::string::npos);
}

TEST_F(Words, DumpRecyclingAndItsExpressCheck) {
    start(RU_FIRST_START);
    run_result r = again("44\nсорока\nворона галка\nd\nсвал\nb\n0\n");
    EXPECT_NE(r.output.find("ПЕРЕРАБОТКА СВАЛКИ ЗАПУЩЕНА"), std::string::npos);
    EXPECT_NE(r.output.find("ПЕРЕРАБОТКА СВАЛКИ ВЫПОЛНЕНА"), std::string::npos);
    EXPECT_NE(r.output.find("45 слов с конца из 'меск-свалка-имён'"), std::string::npos);
    EXPECT_EQ(count_of(r.output, "--'галка'\n"), 3u);
    EXPECT_EQ(read_file(path("меск-логи/меск-свалка-имён")), "сорока\nворона галка\n");
}

// Ctrl+C while a long line is symbolised and its words added: the run stops
// at the next word, the words before it stay added (whole entries, each
// reported), the rest are not, and the command's prompt comes back. SIGTERM
// stops the run alike and then ends the program in order.
TEST_F(Words, ASignalStopsTheAddingAtTheNextWord) {
    start(RU_FIRST_START);
    const std::string ru_dict = path("меск-словари/чист-русск-существ");
    const std::string before = read_file(ru_dict);
    // 60,000 four- and six-letter words that the dictionary does not hold
    const std::vector<std::string> letters = {"б", "в", "г", "д", "ж", "з", "к", "л", "м", "н",
                                              "п", "р", "с", "т", "ф", "х", "ц", "ч", "ш", "щ"};
    std::set<std::string> held;
    for (size_t at = before.find("--'"); at != std::string::npos; at = before.find("--'", at + 1))
        held.insert(before.substr(at + 3, before.find('\'', at + 3) - at - 3));
    std::vector<std::string> words;
    std::string line;
    for (size_t n = 0; words.size() < 60000; ++n) {
        std::string w = letters[n % 20] + "о" + letters[n / 20 % 20] + letters[n / 400 % 20];
        if (n >= 8000) w += "а" + letters[n / 8000 % 20];
        if (held.count(w)) continue;
        words.push_back(w);
        line += w + " ";
    }
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        write_file(ru_dict, before);
        live_program p("mesk-plain", dir_.path());
        p.send("\n44\n");
        ASSERT_TRUE(p.wait_for("слово_1 слово_2 слово_3"));
        p.mark_output();
        p.send(line + "\n");
        // the program waits for its output to be read, long before its last word
        ASSERT_TRUE(p.wait_for(" добавлено в словарь"));
        p.signal(sig);
        std::string shown;
        if (sig == SIGINT) {
            ASSERT_TRUE(p.wait_for("слово_1 слово_2 слово_3")) << "the prompt did not come back";
            shown = p.output().substr(0, p.output().rfind("слово_1 слово_2 слово_3"));
            p.send("b\n0\n");
            EXPECT_EQ(p.wait_exit(), 0);
        } else {
            EXPECT_EQ(p.wait_exit(), 0);
            shown = p.output();
            EXPECT_NE(shown.find("установки сохранены"), std::string::npos);
        }

        const std::string after = read_file(ru_dict);
        ASSERT_EQ(after.compare(0, before.size(), before), 0);
        std::vector<std::string> added;
        for (size_t at = before.size(); at < after.size();) {
            const size_t end = after.find('\n', at);
            ASSERT_NE(end, std::string::npos) << "an entry without its end";
            added.push_back(after.substr(at, end - at));
            at = end + 1;
        }
        ASSERT_GT(added.size(), 0u);
        ASSERT_LT(added.size(), words.size()) << "every word was added";
        // the reports shown, in the order shown
        std::vector<std::string> reported;
        const std::string report = " добавлено в словарь";
        for (size_t at = shown.find(report); at != std::string::npos; at = shown.find(report, at + 1)) {
            const size_t from = shown.rfind("> ", at) + 2;
            reported.push_back(shown.substr(from, at - from));
        }
        ASSERT_EQ(reported.size(), added.size());
        for (size_t k = 0; k < added.size(); ++k) {
            // "(x.d|y.d)--'word'" of the words in the order typed, each reported
            const std::string& entry = added[k];
            ASSERT_EQ(entry.find("--'"), entry.find(')') + 1) << entry;
            ASSERT_EQ(entry.substr(entry.find("--'") + 3), words[k] + "'") << entry;
            ASSERT_EQ(reported[k], entry);
        }
    }
}
