/*
 * Tests the run log writers inside a temporary folder. SetUp creates the logs folder and fixes the
 * clock at 2026-01-07 09:05:03, so timestamps and daily log names are known in advance. Expected
 * contents are assembled from RULE, DIVIDER and the titled time lines. Failure tests replace a log
 * with a folder, cap the file size, make files read-only or remove the logs folder. They then
 * check both the notice shown and which files exist afterwards.
 */
#include "core/run_log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/dates.h"
#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// These match the writer's rule line (49 hyphens, a blank and a newline) and its divider (25 "- "
// pairs and a newline).
const std::string RULE = "------------------------------------------------- \n";
const std::string DIVIDER = "- - - - - - - - - - - - - - - - - - - - - - - - - \n";

class RunLog : public core_folder_test {
protected:
    void SetUp() override {
        terminal_init(false);  // pacing as the environment says
        // Language 0 makes titles, log names and dump names Russian, as the expected texts show.
        reset_config_here(0, 2);
        fs::create_directory(dir_ + "/меск-логи");
        fix_clock(date_time(2026, 1, 7, 9, 5, 3));
    }
    void TearDown() override {
        // Releasing the fixed clock and resetting the global record keeps one test's changes to
        // mesk_c0 from reaching the next.
        fix_clock(std::nullopt);
        reset_core_config();
    }
    std::string log(const std::string& name) const { return read_file(dir_ + "/меск-логи/" + name); }
    // Counting entries shows that a writer made no file beyond the ones expected.
    int files_in_logs() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir_ + "/меск-логи")) (void)e, ++n;
        return n;
    }
};

TEST(RuleLines, HaveTheirWidths) {
    EXPECT_EQ(RULE.size(), 51u);  // 49 hyphens, a blank, a newline
    EXPECT_EQ(DIVIDER.size(), 51u);
}

// Only the launch line is preceded by a rule line. Kind 3 returns true without writing.
TEST_F(RunLog, LaunchAndFinishLines) {
    write_log_launch_or_finish(1, &mesk_c0);
    fix_clock(date_time(2026, 1, 7, 23, 59, 59));
    write_log_launch_or_finish(2, &mesk_c0);
    EXPECT_EQ(log("меск-лог-запусков"), RULE +
                                            "начало работы --- 07/01/2026 - [ 09:05:03 ]\n"
                                            "сеанс завершён --- 07/01/2026 - [ 23:59:59 ]\n");
    write_log_launch_or_finish(3, &mesk_c0);  // no such kind: nothing
    EXPECT_EQ(files_in_logs(), 1);
}

TEST_F(RunLog, LaunchAndFinishInEnglish) {
    mesk_c0.menu_lang_flag = 1;
    // The launch log name is set by hand, since only the titles follow menu_lang_flag.
    mesk_c0.launch_log_name = "mesk-log-sessions";
    write_log_launch_or_finish(1, &mesk_c0);
    write_log_launch_or_finish(2, &mesk_c0);
    EXPECT_EQ(log("mesk-log-sessions"), RULE +
                                            "session started --- 07/01/2026 - [ 09:05:03 ]\n"
                                            "session finished --- 07/01/2026 - [ 09:05:03 ]\n");
}

TEST_F(RunLog, WordsOfCommand44) {
    // The "%s" is written as it stands. The words go both to the daily log and to the names dump.
    write_log_cmd_44(&mesk_c0, "Слово  и дело 100%s");
    EXPECT_EQ(mesk_c0.daily_log_name, "меск-лог-2026-01-07");
    EXPECT_EQ(log("меск-лог-2026-01-07"),
              RULE + "'команда 44' --- 07/01/2026 - [ 09:05:03 ]\n" + DIVIDER + "Слово  и дело 100%s\n" + RULE + "\n");
    EXPECT_EQ(log("меск-свалка-имён"), "Слово  и дело 100%s\n");
}

TEST_F(RunLog, DateOfCommand55InEnglish) {
    mesk_c0.menu_lang_flag = 1;
    mesk_c0.dates_dump_name = "mesk-timelets-dump";
    write_log_cmd_55(&mesk_c0, "03.05.14-07.01.2026", "Anna Maria");
    EXPECT_EQ(log("mesk-log-2026-01-07"), RULE + "'command 55' --- 07/01/2026 - [ 09:05:03 ]\n" + DIVIDER +
                                              "03.05.14-07.01.2026 Anna Maria\n" + RULE + "\n");
    EXPECT_EQ(log("mesk-timelets-dump"), "- 03.05.14-07.01.2026 : Anna Maria\n");
}

// An empty person name still leaves " : " in the dump and a trailing blank in the daily log.
TEST_F(RunLog, EntriesAreAppended) {
    write_log_cmd_55(&mesk_c0, "01.01.2000", "");
    write_log_cmd_55(&mesk_c0, "02.02.2002", "Имя");
    EXPECT_EQ(log("меск-свалка-времок"), "- 01.01.2000 : \n- 02.02.2002 : Имя\n");
    std::string entry = RULE + "'команда 55' --- 07/01/2026 - [ 09:05:03 ]\n" + DIVIDER;
    EXPECT_EQ(log("меск-лог-2026-01-07"),
              entry + "01.01.2000 \n" + RULE + "\n" + entry + "02.02.2002 Имя\n" + RULE + "\n");
}

// The translated range marks begin with a blank, so two blanks follow each date.
TEST_F(RunLog, DateRangeOfCommand66) {
    write_log_cmd_66(&mesk_c0, "01.01.2000", "31.12.2000");
    EXPECT_EQ(log("меск-лог-2026-01-07"), RULE + "'команда 66' --- 07/01/2026 - [ 09:05:03 ]\n" + DIVIDER +
                                              "01.01.2000  [НАЧАЛО ДИАПАЗОНА]\n"
                                              "31.12.2000  [КОНЕЦ ДИАПАЗОНА]\n" +
                                              RULE + "\n");
}

TEST_F(RunLog, LogOffWritesOnlyLaunchAndFinish) {
    mesk_c0.log_flag = 0;
    write_log_launch_or_finish(1, &mesk_c0);
    write_log_cmd_44(&mesk_c0, "слова");
    write_log_cmd_55(&mesk_c0, "01.01.2000", "Имя");
    write_log_cmd_66(&mesk_c0, "01.01.2000", "02.01.2000");
    write_log_launch_or_finish(2, &mesk_c0);
    EXPECT_EQ(files_in_logs(), 1);
    EXPECT_FALSE(log("меск-лог-запусков").empty());
}

// The writers test log_flag against zero, so 7 counts as on.
TEST_F(RunLog, AnyNonZeroFlagIsOn) {
    mesk_c0.log_flag = 7;
    write_log_cmd_44(&mesk_c0, "слова");
    write_log_cmd_55(&mesk_c0, "01.01.2000", "Имя");
    EXPECT_EQ(log("меск-свалка-имён"), "слова\n");
    EXPECT_EQ(log("меск-свалка-времок"), "- 01.01.2000 : Имя\n");
}

TEST_F(RunLog, WordsFromAFileAreNotLoggedTheNextTypedAre) {
    // The mark 1 skips this entry and is cleared, so the next typed words are logged.
    mesk_c0.skip_next_words_log = 1;
    write_log_cmd_44(&mesk_c0, "из файла");
    EXPECT_EQ(mesk_c0.skip_next_words_log, 0);
    EXPECT_EQ(files_in_logs(), 0);
    write_log_cmd_44(&mesk_c0, "набрано");
    EXPECT_EQ(log("меск-свалка-имён"), "набрано\n");
}

// Each write rebuilds the daily log name from the clock, so the second entry goes to the new day's
// file.
TEST_F(RunLog, ARunAcrossMidnightWritesToTheNewDay) {
    fix_clock(date_time(2026, 12, 31, 23, 59, 59));
    write_log_cmd_44(&mesk_c0, "до");
    fix_clock(date_time(2027, 1, 1, 0, 0, 1));
    write_log_cmd_44(&mesk_c0, "после");
    EXPECT_NE(log("меск-лог-2026-12-31").find("\nдо\n"), std::string::npos);
    EXPECT_EQ(log("меск-лог-2026-12-31").find("после"), std::string::npos);
    EXPECT_NE(log("меск-лог-2027-01-01").find("'команда 44' --- 01/01/2027 - [ 00:00:01 ]\n"), std::string::npos);
    EXPECT_EQ(mesk_c0.daily_log_name, "меск-лог-2027-01-01");
}

TEST_F(RunLog, DailyLogNameFollowsTheLanguage) {
    refresh_today_log_date(&mesk_c0);
    EXPECT_EQ(mesk_c0.daily_log_name, "меск-лог-2026-01-07");
    mesk_c0.menu_lang_flag = 1;
    refresh_today_log_date(&mesk_c0);
    EXPECT_EQ(mesk_c0.daily_log_name, "mesk-log-2026-01-07");
}

TEST_F(RunLog, FailedDailyLogStopsTheWriter) {
    // the daily log's name is taken by a folder: it cannot be opened
    fs::create_directory(dir_ + "/меск-логи/меск-лог-2026-01-07");
    // write_log_cmd_44 returns before clearing the mark when the daily log fails, so the 2
    // survives. The dump is never reached.
    mesk_c0.skip_next_words_log = 2;
    captured_output cap;
    write_log_cmd_44(&mesk_c0, "слова");
    EXPECT_TRUE(shows(cap, "> command 44, daily log: сбой открытия или создания файла")) << cap.text();
    EXPECT_FALSE(fs::exists(dir_ + "/меск-логи/меск-свалка-имён"));
    EXPECT_EQ(mesk_c0.skip_next_words_log, 2);

    write_log_cmd_55(&mesk_c0, "01.01.2000", "Имя");
    EXPECT_TRUE(shows(cap, "> command 55, daily dates log:"));
    EXPECT_FALSE(fs::exists(dir_ + "/меск-логи/меск-свалка-времок"));
}

TEST_F(RunLog, FailedWriteOnAFullDiskIsToldOnceASession) {
    // the only test that meets a failed log write: the notice is told once a run
    { std::ofstream(dir_ + "/меск-логи/меск-лог-запусков") << "old\n"; }
    captured_output cap;
    {
        file_size_limit full(4);
        write_log_launch_or_finish(1, &mesk_c0);
        write_log_cmd_44(&mesk_c0, "слова");
        write_log_launch_or_finish(2, &mesk_c0);
    }
    // The append is taken back whole, and the daily log is created but stays empty.
    EXPECT_EQ(log("меск-лог-запусков"), "old\n") << "nothing cut is left in a log";
    EXPECT_EQ(log("меск-лог-2026-01-07"), "");
    const std::string shown = flat(cap.text());
    // The told-once flag lives for the whole process, so three failed writes give one notice.
    EXPECT_EQ(count_of(shown, "запись в журнал не удалась"), 1u) << shown;
    EXPECT_TRUE(shows(cap, "> log sessions: запись в журнал не удалась (" + std::string(std::strerror(EFBIG)) + ")"))
        << shown;
}

// A log or dump made read-only (no write bit) is not written, even by root,
// who could open it: it is reported as one that cannot be opened, and a
// read-only daily log stops its writer before the dump.
TEST_F(RunLog, ReadOnlyLogsAndDumpsAreLeftAloneEvenByRoot) {
    struct read_only_case {
        const char* file;
        void (*write)();
        const char* label;
        // Writers that fail on the dump have already written the daily log, which is the second
        // file counted.
        const char* written;  // the other file the writer still writes, or ""
    };
    const read_only_case cases[] = {
        {"меск-лог-запусков", [] { write_log_launch_or_finish(1, &mesk_c0); }, "log sessions", ""},
        {"меск-свалка-имён", [] { write_log_cmd_44(&mesk_c0, "слова"); }, "command 44, words dump log",
         "меск-лог-2026-01-07"},
        {"меск-свалка-времок", [] { write_log_cmd_55(&mesk_c0, "01.01.2000", "Имя"); }, "command 55, dates dump log",
         "меск-лог-2026-01-07"},
        {"меск-лог-2026-01-07", [] { write_log_cmd_44(&mesk_c0, "слова"); }, "command 44, daily log", ""},
    };
    for (const read_only_case& k : cases) {
        SCOPED_TRACE(k.file);
        fs::remove_all(dir_ + "/меск-логи");
        fs::create_directory(dir_ + "/меск-логи");
        const std::string path = dir_ + "/меск-логи/" + k.file;
        write_file(path, "kept\n");
        // With no write bit, append_log skips the file without opening it, even for root.
        fs::permissions(path, fs::perms(0444));
        captured_output cap;
        k.write();
        EXPECT_EQ(log(k.file), "kept\n");
        EXPECT_TRUE(shows(cap, std::string("> ") + k.label + ": сбой открытия или создания файла")) << cap.text();
        EXPECT_EQ(files_in_logs(), *k.written ? 2 : 1);
        if (*k.written) {
            EXPECT_FALSE(log(k.written).empty());
        }
        // The write bits are given back before the next case removes the folder.
        fs::permissions(path, fs::perms(0644));
    }
}

TEST_F(RunLog, MissingLogsFolderIsReportedAndTheProgramGoesOn) {
    fs::remove_all(dir_ + "/меск-логи");
    mesk_c0.menu_lang_flag = 1;
    captured_output cap;
    write_log_launch_or_finish(1, &mesk_c0);
    // With the folder gone, the open fails and the English notice appears, yet the call returns
    // normally.
    EXPECT_TRUE(shows(cap, "> log sessions: error creating or opening file: forbidden path or no access rights"))
        << cap.text();
}

}  // namespace
}  // namespace mesk
