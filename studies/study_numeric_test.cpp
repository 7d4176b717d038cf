#include "studies/study_numeric.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

TEST(NumericStudy, LineOfTwelve) {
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
    std::string line = algo_numeric__line(7);
    EXPECT_EQ(line.find('\0'), std::string::npos);
    EXPECT_NE(line.find("|_.\033[0;36m7"), std::string::npos);
}

// The signs of a two-digit number always agree (its stantial sign r(a, b)
// and its instantial sign, the sign of a + b, are the same digit), so the
// colours of disagreeing signs need longer numbers. Worked out by hand:
struct differing_case {
    int64_t n;
    const char* line;  // after the command-screen indent
};

const differing_case differing_cases[] = {
    // 110: digit sum 2, so instantial 2 and false 2; triangle 110 / 21 / 3:
    // stantial 3, unlike the instantial sign (yellow and bright blue); krone
    // total 2 + 3 + 3 = 8: instantial krone 8, false krone 8; row signs 2 and
    // 3: stantial krone r(2, 3) = 5
    {110,
     "\033[0;32m         110 \033[0;35m --  \033[0;34mя.\033[0;33m2\033[0;34m|в.\033[1;34m3\033[0;34m  "
     "/\033[0;31m-.\033[0;34m2   \033[0;35m|| \033[0;34m_.\033[0;35m8\033[0;34m|_.\033[0;36m5  "
     "/\033[0;31m-.\033[0;34m8 \n"},
    // 99999: digit sum 45, so instantial r(4, 5) = 9, false 9; every row of
    // the triangle is nines: stantial 9 (bright green, both agree); krone
    // total 45 + 36 + 27 + 18 + 9 = 135: instantial krone r(r(1, 3), r(3, 5))
    // = r(4, 8) = 3, false krone 1 + 3 + 5 = 9, unlike it (red); row signs
    // 9, 9, 9, 9: stantial krone 9
    {99999,
     "\033[0;32m       99999 \033[0;35m --  \033[0;34mя.\033[1;32m9\033[0;34m|в.\033[1;32m9\033[0;34m  "
     "/\033[0;31m-.\033[0;34m9   \033[0;35m|| \033[0;34m_.\033[0;35m3\033[0;34m|_.\033[0;36m9  "
     "/\033[0;31m-.\033[0;31m9 \n"},
    // thirteen nines: digit sum 117, so instantial r(r(1, 1), r(1, 7)) =
    // r(2, 8) = 1, false 1 + 1 + 7 = 9 (red); stantial 9 (yellow and bright
    // blue); krone total 9 * (13 + 12 + ... + 1) = 819: instantial krone
    // r(r(8, 1), r(1, 9)) = r(9, 1) = 1, false krone 8 + 1 + 9 = 18 -> 9
    // (red); row signs 1 (117), then 9 eleven times (108 down to 18): the
    // triangle of 1999... keeps a 1 in front, so stantial krone 1
    {9'999'999'999'999,
     "\033[0;32m    9999999999999 \033[0;35m --  \033[0;34mя.\033[0;33m1\033[0;34m|в.\033[1;34m9\033[0;34m  "
     "/\033[0;31m-.\033[0;31m9   \033[0;35m|| \033[0;34m_.\033[0;35m1\033[0;34m|_.\033[0;36m1  "
     "/\033[0;31m-.\033[0;31m9 \n"},
};

TEST(NumericStudy, DifferingSignsTakeTheirColours) {
    reset_config(0, 2);
    for (const differing_case& c : differing_cases)
        EXPECT_EQ(algo_numeric__line(c.n), std::string(22, ' ') + c.line) << c.n;
}

struct range_case {
    const char* line;
    int64_t first, last;
};

TEST(NumericStudy, Ranges) {
    reset_config(1, 2);
    captured_output cap;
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
    fed_input in("10-12\n1-20\n9223372036854775805+\nb\n");
    EXPECT_EQ(do_algo__numeric(&mesk_c0), 0);
    const std::string& out = cap.text();
    EXPECT_EQ(count_of(out, "          10 "), 2u);  // in 10-12 and in 1-20
    EXPECT_EQ(count_of(out, "          20 "), 1u);
    EXPECT_NE(out.find("9223372036854775807 "), std::string::npos);  // the ray stops at the largest number
    EXPECT_NE(out.find("         9 \033[0;35m"), std::string::npos);
    // an empty line after the 9th and the 18th line of 1-20
    EXPECT_NE(out.find(" \n\n" + std::string(22, ' ') + "\033[0;32m          10 "), std::string::npos);
    EXPECT_NE(out.find(" \n\n" + std::string(22, ' ') + "\033[0;32m          19 "), std::string::npos);
}

TEST(NumericStudy, MixedSignsEndTheCommand) {
    reset_config(1, 2);
    captured_output cap;
    fed_input in("1-2+\n");
    EXPECT_EQ(do_algo__numeric(&mesk_c0), 0);
    EXPECT_NE(cap.text().find("something is typed incorrectly"), std::string::npos);
}

}  // namespace
}  // namespace mesk
