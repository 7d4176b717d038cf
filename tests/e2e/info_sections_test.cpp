// The information menu's further sections, reached from the main menu.
#include <gtest/gtest.h>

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
