// The entry point of every test binary. Pacing is turned off here, before any
// test runs, so that a test binary started by hand runs as fast as under
// ctest; the whole-program tests pass the same setting on to the programs
// they start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/terminal.h"

int main(int argc, char** argv) {
    ::setenv("MESK_NO_PACING", "1", 1);
    mesk::terminal_init(false);  // reads the setting again: the default was taken before main
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A test binary run by hand must not wait on the printers' pauses.
TEST(TestBinary, RunsWithPacingOff) { EXPECT_FALSE(mesk::pacing_enabled()); }

// ctest's report lines grow with the longest test name; at this length they
// read in 120 columns, up to 9,999 tests.
TEST(TestBinary, TestNamesFitTheReport) {
    constexpr size_t longest = 72;
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
            EXPECT_LE(name.size(), longest) << name;
        }
    }
}
