/*
 * Tests the command-21 number lines, the range parser and the whole command loop, using fed input
 * and captured output. Expected lines begin with a 22-space command indent, followed by the exact
 * escape codes that algo_numeric__line writes.
 */
#include "symbolisation/study_numeric.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace mesk {
namespace {


TEST(NumericStudy, LineOfTwelve) {
    // Under this config the key letters are я and в; after reset_config(1, 1) they read i and s,
    // and the colours stay the same.
    reset_config(0, 2);
    // 12: digit sum 3, triangle 12 -> 3: both signs 3 in bright green; krone 3 + 3 = 6
    EXPECT_EQ(algo_numeric__line(12),
              std::string(22, ' ') +
                  "\033[0;32m          12 \033[0;35m --  \033[0;34mя.\033[1;32m3\033[0;34m|в.\033[1;32m3\033[0;34m  "
                  "/\033[0;31m-.\033[0;34m3   \033[0;35m|| \033[0;34m_.\033[0;35m6\033[0;34m|_.\033[0;36m3  "
                  "/\033[0;31m-.\033[0;34m6 \n");
    reset_config(1, 1);
    EXPECT_NE(algo_numeric__line(12).find("i.\033[1;32m3\033[0;34m|s.\033[1;32m3"), std::string::npos);
}

TEST(NumericStudy, OneDigitNumberShowsItsDigitAsKroneSign) {
    reset_config(0, 2);
    // The line must hold no NUL byte, and the single digit 7 must appear as the stantial krone
    // sign.
    std::string line = algo_numeric__line(7);
    EXPECT_EQ(line.find('\0'), std::string::npos);
    EXPECT_NE(line.find("|_.\033[0;36m7"), std::string::npos);
}

TEST(NumericStudy, DifferingSignsTakeTheirColours) {
    reset_config(0, 2);
    // 19: digit sum 10 -> instantial 1; triangle 19 -> 10 -> 1: stantial 1; digital root 1
    // 29: digit sum 11 -> 2; triangle 29 -> 11 -> 2
    // 38: digit sum 11 -> instantial 2; 3+8 = 11 -> r = 2 ... find one where they differ
    bool found = false;
    // Scans 10 to 199 for the first line containing yellow, meaning its instantial and stantial
    // signs differ. The stantial sign must then be bright blue, since algo_numeric__line switches
    // both colours on the same comparison.
    for (int64_t n = 10; n < 200 && !found; ++n) {
        std::string l = algo_numeric__line(n);
        if (l.find("\033[0;33m") != std::string::npos) {
            found = true;
            EXPECT_NE(l.find("\033[1;34m"), std::string::npos) << n;
        }
    }
    EXPECT_TRUE(found);
}

struct range_case {
    const char* line;
    int64_t first, last;
};

TEST(NumericStudy, Ranges) {
    reset_config(1, 2);
    captured_output cap;
    // "-5" has nothing before its minus, which parses as 0, and "12-10" shows that the ends are
    // not reordered.
    const range_case cases[] = {
        {"10-12", 10, 12},
        {"12-10", 12, 10},
        {"5.", 1, 5},
        {"12", 12, 12},
        {"9223372036854775802+", 9223372036854775802LL, 9223372036854775807LL},
        {"-5", 0, 5},
    };
    for (const range_case& c : cases) {
        numeric_range r = algo_numeric__parse_range(c.line);
        EXPECT_EQ(r.first, c.first) << c.line;
        EXPECT_EQ(r.last, c.last) << c.line;
    }
}

TEST(NumericStudy, WholeCommand) {
    reset_config(1, 2);
    captured_output cap;
    // Three ranges, then a back line that must make the command return 0. The ray from ...805
    // lists three numbers and stops at the largest.
    fed_input in("10-12\n1-20\n9223372036854775805+\nb\n");
    EXPECT_EQ(do_algo__numeric(&mesk_c0), 0);
    const std::string& out = cap.text();
    EXPECT_EQ(count_of(out, "          10 "), 2u);  // in 10-12 and in 1-20
    EXPECT_EQ(count_of(out, "          20 "), 1u);
    EXPECT_NE(out.find("9223372036854775807 "), std::string::npos);  // the ray stops at the largest number
    // Number 9 is the ninth line of 1-20, printed just before the first group break.
    EXPECT_NE(out.find("         9 \033[0;35m"), std::string::npos);
    // an empty line after the 9th and the 18th line of 1-20
    EXPECT_NE(out.find(" \n\n" + std::string(22, ' ') + "\033[0;32m          10 "), std::string::npos);
    EXPECT_NE(out.find(" \n\n" + std::string(22, ' ') + "\033[0;32m          19 "), std::string::npos);
}

TEST(NumericStudy, MixedSignsEndTheCommand) {
    reset_config(1, 2);
    captured_output cap;
    // A line with both '-' and '+' ends the command at once, so no further input is fed.
    fed_input in("1-2+\n");
    EXPECT_EQ(do_algo__numeric(&mesk_c0), 0);
    EXPECT_NE(cap.text().find("something is typed incorrectly"), std::string::npos);
}

}  // namespace
}  // namespace mesk
