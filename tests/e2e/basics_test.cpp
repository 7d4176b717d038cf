// Whole-program checks of both programs: they start, answer "0" and the end
// of input by exiting in order, and the plain one shows no escape byte.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"

using namespace mesk_test;

TEST(Programs, ZeroExitsWithStatusZero) {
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
        run_result r = run_program(program, dir.path(), "");
        EXPECT_FALSE(r.timed_out) << program;
        EXPECT_EQ(r.status, 0) << program;
    }
}

TEST(Programs, PlainProgramShowsNoEscapeByte) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "what\n?\n0\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.output.find('\033'), std::string::npos);
    temp_folder dir2;
    run_result c = run_program("mesk", dir2.path(), "what\n0\n");
    EXPECT_NE(c.output.find("\033[0;31m"), std::string::npos) << "the colour program shows colours";
}
