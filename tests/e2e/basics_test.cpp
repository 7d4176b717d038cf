// Whole-program checks of both programs: they start, answer "0" and the end
// of input by exiting in order, and the plain one shows no escape byte.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"

using namespace mesk_test;

TEST(Programs, ZeroExitsWithStatusZero) {
    // Each program gets its own temp_folder, declared inside the loop, so files written by the
    // first run never reach the second.
    for (const char* program : {"mesk", "mesk-plain"}) {
        temp_folder dir;
        run_result r = run_program(program, dir.path(), "0\n");
        EXPECT_FALSE(r.timed_out) << program;
        EXPECT_EQ(r.status, 0) << program << "\n" << r.output;
    }
}

TEST(Programs, EndOfInputExitsInOrder) {
    for (const char* program : {"mesk", "mesk-plain"}) {
        temp_folder dir;
        // With empty input the program meets end of input at its first prompt and must still exit
        // with status 0 rather than run into the timeout.
        run_result r = run_program(program, dir.path(), "");
        EXPECT_FALSE(r.timed_out) << program;
        EXPECT_EQ(r.status, 0) << program;
    }
}

TEST(Programs, PlainProgramShowsNoEscapeByte) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "what\n?\n\n0\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.output.find('\033'), std::string::npos);
    temp_folder dir2;
    // The colour program must show the red sequence for the same line "what", so the check above
    // does not pass merely because nothing was coloured.
    run_result c = run_program("mesk", dir2.path(), "what\n0\n");
    EXPECT_NE(c.output.find("\033[0;31m"), std::string::npos) << "the colour program shows colours";
}

TEST(Programs, PlainProgramShowsNoEscapeByteInAnyCommand) {
    temp_folder dir;
    // the first start writes the Russian and the English nouns as the two word dictionaries
    run_result first = run_program("mesk-plain", dir.path(), "2\nвз 1 3\n+\n-\n0\n");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.output.find('\033'), std::string::npos);
    // This run reuses dir and so reads the files the first run wrote; its leading empty line
    // answers the start-up's press-ENTER.
    run_result r =
        run_program("mesk-plain", dir.path(),
                    "\nvr\n\n21\n10-12\nb\n22\nаб\nb\n23\n22.07.2022\n\n33\n1234\nd\n1234\nb\n7\n1\nb\n11\n0\n"
                    "h\n\n? 55\n\n44\nsun moon звезда\nb\n44+\nlight\nb\nnonsense\n0\nx\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // find and rfind agree only when the message appears at most once, so "nonsense" is the only
    // line that may be refused.
    EXPECT_EQ(r.output.find("wrong input. try again"), r.output.rfind("wrong input. try again")) << "only nonsense";
    EXPECT_NE(r.output.find("звезда"), std::string::npos);
    EXPECT_EQ(r.output.find('\033'), std::string::npos);
    // The written files must hold no escape byte either, not just the terminal output.
    for (const char* file : {"/mesk-setups/mesk-user-config", "/mesk-setups/mesk-base-config",
                             "/mesk-logs/mesk-log-sessions", "/mesk-name-streams/mesk-names-stream-1.txt"})
        EXPECT_EQ(read_file(dir.path() + file).find('\033'), std::string::npos) << file;
}
