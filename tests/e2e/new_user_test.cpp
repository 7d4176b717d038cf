// Scenarios of a first try of the program: an interrupted first start, a
// language changed by hand, the words command's screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/harness.h"

using namespace mesk_test;

namespace {

TEST(FirstStart, CutAtTheWriterLogsLaunchAndFinish) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "1\n");  // the input ends at the writer
    EXPECT_EQ(r.status, 0);
    const std::string log = read_file(dir.path() + "/меск-логи/меск-лог-запусков");
    EXPECT_EQ(count_of(log, "начало работы"), 1u) << log;
    EXPECT_EQ(count_of(log, "сеанс завершён"), 1u) << log;
    EXPECT_LT(log.find("начало работы"), log.find("сеанс завершён"));
}

// A first start writing the clean Russian nouns and the English nouns.
const char* RU_FIRST_START = "1\nвз 1 3\n+\n-\n0\n";

TEST(WordsScreen, RedrawStartsOnALineOfItsOwn) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), RU_FIRST_START).status, 0);
    run_result r = run_program("mesk-plain", dir.path(), "\n44\n??\nabc1\nb\n0\n");
    ASSERT_EQ(r.status, 0);
    const std::string notice = "- - - нет такой буквы! - - - ";
    const size_t at = r.output.find(notice);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.output[at + notice.size()], '\n');
    // every prompt ends its line before the next menu is drawn
    for (size_t p = r.output.find("> > > : "); p != std::string::npos; p = r.output.find("> > > : ", p + 1)) {
        const size_t after = r.output.find_first_not_of(' ', p + std::string("> > > : ").size());
        if (after != std::string::npos) {
            EXPECT_EQ(r.output[after], '\n') << r.output.substr(p, 80);
        }
    }
}

TEST(WordsScreen, CancelledDumpCheckKeepsTheRecording) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), RU_FIRST_START).status, 0);
    // the names dump is empty: its express check is cancelled
    run_result r = run_program("mesk-plain", dir.path(), "\n44\nсвал\nзюзябра\nb\n0\n");
    ASSERT_EQ(r.status, 0);
    const size_t cancelled = r.output.find("45 слов с конца");
    ASSERT_NE(cancelled, std::string::npos);
    EXPECT_EQ(r.output.find("не пишем", cancelled), std::string::npos) << "the recording switch stayed off";
    EXPECT_NE(read_file(dir.path() + "/меск-словари/чист-русск-существ").find("--'зюзябра'\n"), std::string::npos);
    EXPECT_NE(read_file(dir.path() + "/меск-логи/меск-свалка-имён").find("зюзябра"), std::string::npos);
}

}  // namespace
