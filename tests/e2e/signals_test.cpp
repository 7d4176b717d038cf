// Ctrl+C stops a long output and leaves its command's prompt; at a prompt it
// ends the program in order, as SIGTERM and SIGHUP do anywhere. A signal
// sent the moment a prompt has appeared is heard without any more input,
// and a closed output pipe ends the program in order too.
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

// The program with its waits for input slowed down before they begin
// (tests/support/slow_prompt_shim.cpp): a signal sent as soon as a prompt
// shows comes between the program's last look at its signals and its wait.
run_options slow_prompts() {
    run_options options;
    options.preload = MESK_SLOW_PROMPT_SHIM;
    return options;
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
    live_program p("mesk-plain", dir.path(), false, slow_prompts());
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
    // one Ctrl+C the moment the prompt has appeared ends the program
    p.signal(SIGINT);
    EXPECT_EQ(p.wait_exit(), 0) << "Ctrl+C at the prompt did not end the program";
    expect_ended_in_order(dir);
}

// Each signal is sent the moment its prompt has appeared, with nothing
// typed after it: the prompts read through different readers (a menu line,
// a study's line, the words command's line).
TEST(Signals, ASignalAtAPromptEndsTheProgramInOrder) {
    struct prompt_case {
        int sig;
        const char* reach;  // typed at the main menu to reach the prompt
        const char* prompt;
    };
    const prompt_case cases[] = {
        {SIGTERM, "", "Выбирай :"},
        {SIGHUP, "", "Выбирай :"},
        {SIGTERM, "21\n", "твой ввод: "},
        {SIGTERM, "44\n", "слово_1 слово_2 слово_3"},
        {SIGINT, "44\n", "слово_1 слово_2 слово_3"},
    };
    for (const prompt_case& k : cases) {
        SCOPED_TRACE(std::string(k.reach) + " " + std::to_string(k.sig));
        temp_folder dir;
        first_run_without_user_file(dir);
        live_program p("mesk-plain", dir.path(), false, slow_prompts());
        reach_the_menu(p);
        if (*k.reach) {
            p.send(k.reach);
            ASSERT_TRUE(p.wait_for(k.prompt));
        }
        p.signal(k.sig);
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

// The reader of the output goes away (as "| head" does), once while a walk
// is printed and once at a prompt: the program is not killed by SIGPIPE but
// ends in order, the width chosen before saved. As at the end of the input,
// the lines typed before the program found its output closed are read: the
// last width typed is saved.
TEST(Signals, AClosedOutputPipeEndsTheProgramInOrder) {
    for (bool during_walk : {true, false}) {
        SCOPED_TRACE(during_walk ? "during a walk" : "at a prompt");
        temp_folder dir;
        first_run_without_user_file(dir);
        live_program p("mesk-plain", dir.path());
        reach_the_menu(p);
        p.send("sw 3\n");
        ASSERT_TRUE(p.wait_for("выбрана ширина: широкий-экран"));
        if (during_walk) {
            p.send("21\n1+\n");
            ASSERT_TRUE(p.wait_for("     1000 "));
            p.close_output();
        } else {
            ASSERT_TRUE(p.wait_for("Выбирай :"));
            p.close_output();
            p.send("sw 1\nsw 3\n");
        }
        EXPECT_EQ(p.wait_exit(), 0);
        expect_ended_in_order(dir);
        EXPECT_EQ(conf_value(read_file(dir.path() + user_file), "screen_mode"), "3");
    }
}

}  // namespace
