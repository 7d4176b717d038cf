/*
 * Each test fixes the clock before checking, and TearDown lets the clock run again so later tests
 * see live time. The date texts, the labelled and unlabelled time lines and the seed are compared
 * against exact strings and numbers.
 */
#include "core/dates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

class DatesTest : public ::testing::Test {
protected:
    void TearDown() override { fix_clock(std::nullopt); }
};

TEST_F(DatesTest, DateTexts) {
    // The ticks value 42 only affects the seed, and none of the texts checked here use it.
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
    // The first argument picks the language: 0 gives the Russian label and 1 the English one.
    reset_core_config(0, 2);
    EXPECT_EQ(time_line(1), "время запроса: 07/01/2026 - [ 09:05:03 ]\n");
    reset_core_config(1, 2);
    EXPECT_EQ(time_line(1), "query time: 07/01/2026 - [ 09:05:03 ]\n");
    EXPECT_EQ(time_line(0), " 07/01/2026 - [ 09:05:03 ]\n");
}

// The same time line written to an open file; the program's pause goes
// through the one pacing seam (off in the tests).
TEST_F(DatesTest, TimeLineToAFileAndThePause) {
    fix_clock(date_time(2026, 1, 7, 9, 5, 3));
    struct file_case {
        int lang, with_label;
        const char* line;
    };
    const file_case table[] = {
        {0, 1, "время запроса: 07/01/2026 - [ 09:05:03 ]\n"},
        {1, 1, "query time: 07/01/2026 - [ 09:05:03 ]\n"},
        {1, 0, " 07/01/2026 - [ 09:05:03 ]\n"},
    };
    for (const file_case& k : table) {
        reset_core_config(k.lang, 2);
        char* text = nullptr;
        size_t size = 0;
        // open_memstream gives a FILE that writes into a growing buffer. text and size are only
        // complete after fclose, which is why the compare comes after it and free releases the
        // buffer.
        std::FILE* f = ::open_memstream(&text, &size);
        ASSERT_NE(f, nullptr);
        fprintf_time(k.with_label, f);
        std::fclose(f);
        EXPECT_EQ(std::string(text, size), k.line);
        std::free(text);
    }
    captured_output cap;
    mesk_sleep(5'000'000);
    EXPECT_EQ(cap.text(), "");
}

TEST_F(DatesTest, SeedIsTheSixteenDigits) {
    fix_clock(date_time(2026, 1, 7, 9, 5, 3), 142);
    // 142 ticks mod 100 gives the trailing "42".
    EXPECT_EQ(seed_ymd_hms(), 2026010709050342LL);
    // within one second two seeds differ only by the clock ticks
    fix_clock(date_time(2026, 1, 7, 9, 5, 3), 7);
    // 7 ticks fill the last field as "07", so the seed still has sixteen digits.
    EXPECT_EQ(seed_ymd_hms(), 2026010709050307LL);
}

}  // namespace
}  // namespace mesk
