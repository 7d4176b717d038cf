#include "core/dates.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

class DatesTest : public ::testing::Test {
protected:
    void TearDown() override { fix_clock(std::nullopt); }
};

TEST_F(DatesTest, DateTexts) {
    fix_clock(date_time(2026, 1, 7, 9, 5, 3), 42);
    EXPECT_EQ(create_today_date_qtt_string(), "-2026-01-07");
    EXPECT_EQ(create_today_date_string(), "-07-01-2026");
    std::string d, m, y;
    create_today_date_separate_dmy_strings(&d, &m, &y);
    EXPECT_EQ(d + "|" + m + "|" + y, "07|01|2026");
    int sec, min, hour, day, month, year;
    create_current_timestamp(&sec, &min, &hour, &day, &month, &year);
    EXPECT_EQ(sec, 3);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(year, 2026);
}

TEST_F(DatesTest, TimeLineByLanguage) {
    fix_clock(date_time(2026, 1, 7, 9, 5, 3));
    reset_config(0, 2);
    EXPECT_EQ(time_line(1), "время запроса: 07/01/2026 - [ 09:05:03 ]\n");
    reset_config(1, 2);
    EXPECT_EQ(time_line(1), "query time: 07/01/2026 - [ 09:05:03 ]\n");
    EXPECT_EQ(time_line(0), " 07/01/2026 - [ 09:05:03 ]\n");
}

TEST_F(DatesTest, SeedIsTheSixteenDigits) {
    fix_clock(date_time(2026, 1, 7, 9, 5, 3), 142);
    EXPECT_EQ(seed_ymd_hms(), 2026010709050342LL);
    // within one second two seeds differ only by the clock ticks
    fix_clock(date_time(2026, 1, 7, 9, 5, 3), 7);
    EXPECT_EQ(seed_ymd_hms(), 2026010709050307LL);
}

}  // namespace
}  // namespace mesk
