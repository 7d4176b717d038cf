// Ctrl+C stops a long output and leaves its command's prompt; at a prompt it
// ends the program in order, as SIGTERM and SIGHUP do anywhere.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"

using namespace mesk_test;

namespace {

const std::string user_file = "/меск-настройки/меск-настрой";
const std::string launch_log = "/меск-логи/меск-лог-запусков";

// A folder after a first run in Russian with the dictionaries writer declined,
// without its user file: an orderly end writes it again.
void first_run_without_user_file(const temp_folder& dir) {
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    std::filesystem::remove(dir.path() + user_file);
}

// Declines the dictionaries writer that start-up offers again and waits for
// the main menu's prompt.
void reach_the_menu(live_program& p) {
    ASSERT_TRUE(p.wait_for("> > > :"));
    p.send("-\n\n");
    ASSERT_TRUE(p.wait_for("Выбирай :"));
    p.mark_output();
}

void expect_ended_in_order(const temp_folder& dir) {
    EXPECT_TRUE(file_exists(dir.path() + user_file));
    const std::string log = read_file(dir.path() + launch_log);
    EXPECT_EQ(count_of(log, "начало работы"), 2u) << log;
    EXPECT_EQ(count_of(log, "сеанс завершён"), 2u) << log;
}

TEST(Signals, CtrlCStopsTheWalkThenEndsTheProgramAtThePrompt) {
    temp_folder dir;
    first_run_without_user_file(dir);
    live_program p("mesk-plain", dir.path());
    reach_the_menu(p);
    p.send("21\n");
    ASSERT_TRUE(p.wait_for("твой ввод"));
    p.mark_output();
    p.send("1+\n");  // the ray to the largest number: it would not end by itself
    ASSERT_TRUE(p.wait_for("     1000 "));
    p.mark_output();
    p.signal(SIGINT);
    ASSERT_TRUE(p.wait_for("твой ввод")) << "the walk did not stop";
    EXPECT_NE(p.output().find(" - - - - - - - - - - - - - - - - - - - -", p.output().rfind("     1000 ")),
              std::string::npos);
    // Ctrl+C at the prompt ends the program. A press that comes before the
    // program waits there is taken as meant for the walk, so the test
    // presses again, as a user would, until it ends.
    int status = -1;
    bool ended = false;
    for (int press = 0; press < 20 && !ended; ++press) {
        p.signal(SIGINT);
        ended = p.ended_within(500, &status);
    }
    ASSERT_TRUE(ended) << "Ctrl+C at the prompt did not end the program";
    EXPECT_EQ(status, 0);
    expect_ended_in_order(dir);
}

TEST(Signals, TermAndHangUpEndTheProgramInOrder) {
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        temp_folder dir;
        first_run_without_user_file(dir);
        live_program p("mesk-plain", dir.path());
        reach_the_menu(p);
        ::usleep(200000);
        p.signal(sig);
        EXPECT_EQ(p.wait_exit(), 0);
        expect_ended_in_order(dir);
    }
}

TEST(Signals, TermDuringAWalkEndsTheProgramInOrder) {
    temp_folder dir;
    first_run_without_user_file(dir);
    live_program p("mesk-plain", dir.path());
    reach_the_menu(p);
    p.send("21\n1+\n");
    ASSERT_TRUE(p.wait_for("     1000 "));
    p.signal(SIGTERM);
    EXPECT_EQ(p.wait_exit(), 0);
    expect_ended_in_order(dir);
}

}  // namespace
