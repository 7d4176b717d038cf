/*
 * Checks width measuring, padding with the open piece dropped, merges with either frame shorter,
 * the refusal of a too-large merge and the bound of the plane frame.
 */
#include "core/frames.h"

#include <gtest/gtest.h>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

TEST(Frames, WidthCountsVisibleSignsOfEndedLines) {
    // The widest line is "абвг" with 4 signs; colour codes count nothing, and the longer unended
    // piece is not measured.
    EXPECT_EQ(count_frame_real_w("ab\nабвг\n\033[0;31mxyz\033[0m\nlonger piece without end"), 4);
    EXPECT_EQ(count_frame_real_w("no newline"), 0);
    EXPECT_EQ(count_chars("a\nb\n", '\n'), 2);
}

TEST(Frames, AlignPadsEveryLineAndDropsTheOpenPiece) {
    std::string f = "ab\n\033[0;32mабв\033[0m\nabcdef\ntail";
    align_frame_border(f, 4);
    // "абв" gets one blank after its colour reset, "abcdef" is wider than 4 and stays, and "tail"
    // is dropped.
    EXPECT_EQ(f, "ab  \n\033[0;32mабв\033[0m \nabcdef\n");
}

TEST(Frames, AShorterLeftFrameGetsBlankLines) {
    captured_output out;
    std::string left = "ab\ncd\n", dst;
    merge_frames(dst, left, "1\n2\n3\n4\n", 2);
    EXPECT_EQ(left, "ab\ncd\n  \n  \n");
    EXPECT_EQ(dst, "ab  1\ncd  2\n    3\n    4\n");
}

TEST(Frames, AShorterRightFrameLeavesGapsOnly) {
    captured_output out;
    std::string left = "\033[0;31mab\033[0m\ncd\nef\n", dst;
    merge_frames(dst, left, "1\n", 1);
    // One right line only, so the second and third lines carry just the 1-blank gap.
    EXPECT_EQ(dst, "\033[0;31mab\033[0m 1\ncd \nef \n");
}

TEST(Frames, TooLargeAMergeIsRefused) {
    reset_core_config(0, 2);  // the notice in Russian, whatever ran before
    captured_output out;
    std::string left(FINE_FRAME_SIZE / 2, 'a');
    left += "\n";
    std::string right = left;
    std::string dst = "kept";
    // Total = 2 × 102401 + 1 × (3 + 1) = 204806, which is at least 204800, so dst must stay
    // "kept".
    merge_frames(dst, left, right, 3);
    EXPECT_EQ(dst, "kept");
    EXPECT_NE(out.text().find("размер объединяемых кадров превышает выделенную память"), std::string::npos);
}

TEST(Frames, ThePlaneFrameIsBounded) {
    clear_prec_frame();
    EXPECT_TRUE(prec_frame_append("abc"));
    EXPECT_FALSE(prec_frame_append(std::string(PREC_FRAME_SIZE, 'x')));
    // "abc" plus 51197 of the x's fill the frame to one byte below its size.
    EXPECT_EQ(prec_frame.size(), PREC_FRAME_SIZE - 1);
    clear_prec_frame();
    EXPECT_TRUE(prec_frame.empty());
}

}  // namespace
}  // namespace mesk
