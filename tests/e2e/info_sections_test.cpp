// The information menu's further sections, reached from the main menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/harness.h"

using namespace mesk_test;

TEST(InfoSectionsProgram, FurtherSectionsFromTheInformationMenu) {
    temp_folder dir;
    // English; 7 opens the information menu; s3 an empty section, s4 the
    // history of symbol orders, s7 the section menu of the four texts where
    // 2 shows one, then back twice
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\n7\ns3\ns4\ns7\n2\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(count_of(r.output, "< plane 4 :: time-mark note view :: temporarily unavailable >"), 2u) << r.output;
    EXPECT_NE(r.output.find("History of symbol orders."), std::string::npos);
    EXPECT_NE(r.output.find(" 2. answering questions\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("last edited"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input. try again"), std::string::npos);
}

TEST(InfoSectionsProgram, OverviewOfAllSectionsShowsAnEntryByItsWholeCode) {
    temp_folder dir;
    // Russian; 7, the overview and back; again, 74 shows the kinds of
    // editions, back to the information menu and out of it
    run_result r = run_program("mesk-plain", dir.path(), "1\n-\n7\nса\nи\ns0\n74\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(count_of(r.output, "|    все разделы сведений    |"), 3u) << r.output;
    EXPECT_NE(r.output.find("    74. виды изданий\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("обновлено"), std::string::npos);
    EXPECT_EQ(r.output.find("это бред! пробуй иначе."), std::string::npos);
}

TEST(InfoSectionsProgram, NoteAndOverviewStayWithinTheNarrowWidth) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\nsw 1\n7\ns4\ns0\nb\nb\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const size_t from = r.output.find("History of symbol orders.");
    const size_t to = r.output.rfind("b  -  back to menu");
    ASSERT_NE(from, std::string::npos) << r.output;
    ASSERT_NE(to, std::string::npos) << r.output;
    std::istringstream lines(r.output.substr(r.output.rfind('\n', from), to - r.output.rfind('\n', from)));
    for (std::string line; std::getline(lines, line);) {
        // the notice of an empty section is a fixed text, wider than this mode
        if (line.find("temporarily unavailable") != std::string::npos) continue;
        int signs = 0;
        for (unsigned char ch : line) signs += (ch & 0xC0) != 0x80;
        EXPECT_LE(signs, 51) << line;
    }
}
