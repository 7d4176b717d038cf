#include "core/text_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace mesk {
namespace {

// A buffer of 40 bytes that overflows at 30: the lines kept aside take room
// as the bytes held do, and an append never resets their count.
TEST(TextBuffer, KeptAsideLinesCountInTheLengthTheRoomAndTheOverflow) {
    text_buffer b(40, 30);
    EXPECT_EQ(b.append("0123456789"), 10);
    EXPECT_TRUE(b.keep_aside(15));
    EXPECT_EQ(b.size(), 10u);
    EXPECT_EQ(b.kept_aside(), 15);
    EXPECT_EQ(b.length(), 25);
    EXPECT_EQ(b.rem(), 15);
    EXPECT_EQ(b.room(), 14);
    EXPECT_FALSE(b.overflowed());

    EXPECT_EQ(b.append("abcdefghij"), 10);
    EXPECT_EQ(b.kept_aside(), 15);
    EXPECT_EQ(b.length(), 35);
    EXPECT_TRUE(b.overflowed());

    // a kept line goes in whole or not at all; an append is cut to the room
    EXPECT_FALSE(b.keep_aside(5));
    EXPECT_EQ(b.kept_aside(), 15);
    EXPECT_EQ(b.append("uvwxyz"), 4);
    EXPECT_EQ(b.length(), 39);
    EXPECT_EQ(b.rem(), 1);
    EXPECT_EQ(b.append("x"), 0);
    EXPECT_FALSE(b.keep_aside(1));
    EXPECT_TRUE(b.keep_aside(0));
    EXPECT_EQ(b, "0123456789abcdefghijuvwx");
}

TEST(TextBuffer, AnAppendStoresWholeSignsOnlyInTheRoomLeftByTheKeptLines) {
    struct row {
        size_t kept;
        std::string text;
        int64_t stored;
    };
    // a buffer of 10 bytes: 9 of them usable
    const row rows[] = {
        {5, "abя", 4},  // "я" takes the last two bytes
        {6, "abя", 2},  // "я" would end past them
        {7, "яb", 2},  {8, "я", 0}, {9, "a", 0}, {0, "ёёёёё", 8},
    };
    for (const row& r : rows) {
        text_buffer b(10, 8);
        ASSERT_TRUE(b.keep_aside(r.kept));
        EXPECT_EQ(b.append(r.text), r.stored) << r.kept << " " << r.text;
        EXPECT_EQ(b.str(), r.text.substr(0, static_cast<size_t>(r.stored)));
        EXPECT_EQ(b.length(), static_cast<int64_t>(r.kept) + r.stored);
    }
}

TEST(TextBuffer, CutBackRestoresTheBytesAndTheKeptLines) {
    text_buffer b(100, 90);
    b.append("head ");
    b.keep_aside(7);
    const text_buffer::mark m = b.marked();
    b.append("more");
    b.keep_aside(20);
    b.append("and more");
    b.cut_back(m);
    EXPECT_EQ(b, "head ");
    EXPECT_EQ(b.kept_aside(), 7);
    EXPECT_EQ(b.length(), 12);
    EXPECT_EQ(b.room(), 87);
}

TEST(TextBuffer, TakeAndClearEmptyTheBytesAndTheKeptLines) {
    text_buffer b(100, 90);
    b.append("text");
    b.keep_aside(30);
    EXPECT_EQ(b.take(), "text");
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(b.length(), 0);

    b.append("again");
    b.keep_aside(30);
    b.clear();
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(b.length(), 0);
    EXPECT_EQ(b.rem(), 100);
}

}  // namespace
}  // namespace mesk
