// The guide from the main menu, in every screen mode.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/harness.h"

using namespace mesk_test;

namespace {

int signs_of(const std::string& line) {
    int n = 0;
    for (unsigned char ch : line)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TEST(GuideProgram, AQueryShowsItsSectionsWithinTheWidthOfEveryMode) {
    struct mode_case {
        const char* switch_line;
        int width;
    };
    for (const mode_case& m : {mode_case{"sw 1", 51}, mode_case{"sw 2", 92}, mode_case{"sw 3", 121}}) {
        temp_folder dir;
        run_result r = run_program("mesk-plain", dir.path(), std::string("2\n-\n") + m.switch_line + "\n? 55\n0\n");
        ASSERT_EQ(r.status, 0) << r.output;
        const size_t from = r.output.rfind(".-----", r.output.find("* * *  The time-portrait"));
        const size_t to = r.output.rfind("' , ' ,");
        ASSERT_NE(from, std::string::npos) << m.switch_line;
        ASSERT_NE(to, std::string::npos) << m.switch_line;
        const std::string guide = r.output.substr(from, to - from);
        EXPECT_NE(guide.find("> commands for portraiting time"), std::string::npos) << m.switch_line;
        EXPECT_NE(guide.find("> throwlets to portraits creation"), std::string::npos) << m.switch_line;
        EXPECT_EQ(guide.find("> command to control time cartotheque"), std::string::npos) << m.switch_line;
        std::istringstream lines(r.output.substr(r.output.rfind('\n', from)));
        for (std::string line; std::getline(lines, line) && line.find("' , ' ,") == std::string::npos;)
            EXPECT_LE(signs_of(line), m.width) << m.switch_line << ": " << line;
    }
}

TEST(GuideProgram, KeyAloneShowsTheWholeGuideAndCommandsStillRun) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\nh\nhn\nзвезда\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* name : {"MESK in deed", "on for informarion", "handling speech names", "handling time portraiting",
                             "handling ennoia orders", "setting options", "short controls"})
        EXPECT_NE(r.output.find(name), std::string::npos) << name;
    // "hn" is command 44, not a guide query
    EXPECT_NE(r.output.find("word_1 word_2"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input. try again"), std::string::npos);
}
