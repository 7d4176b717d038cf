// The entry point of every test binary. Pacing is turned off here, before any
// test runs, so that a test binary started by hand runs as fast as under
// ctest; the whole-program tests pass the same setting on to the programs
// they start.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/terminal.h"

int main(int argc, char** argv) {
    ::setenv("MESK_NO_PACING", "1", 1);
    mesk::terminal_init(false);  // reads the setting again: the default was taken before main
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A test binary run by hand must not wait on the printers' pauses.
TEST(TestBinary, RunsWithPacingOff) { EXPECT_FALSE(mesk::pacing_enabled()); }
