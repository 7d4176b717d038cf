#include "core/config.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

TEST(ScreenLayouts, IndentsAndWidthsByMode) {
    reset_config();
    struct expect {
        int mode;
        size_t quote, menu_entry, menu, opts, opts_prompt, banner, cmd, viewer, output, study;
        int text_width, output_width, notice_width;
    };
    const expect table[] = {
        {1, 3, 4, 1, 1, 2, 1, 1, 1, 1, 0, 50, 50, 51},
        {2, 11, 22, 19, 3, 10, 1, 22, 3, 1, 19, 85, 92, 85},
        {3, 29, 44, 41, 20, 36, 25, 43, 27, 27, 41, 121, 121, 85},
    };
    for (const expect& e : table) {
        const SCREEN_LAYOUT& l = mesk_c0.screen_layouts[e.mode];
        EXPECT_EQ(l.quote_margin.size(), e.quote) << e.mode;
        EXPECT_EQ(l.menu_entry_indent.size(), e.menu_entry) << e.mode;
        EXPECT_EQ(l.menu_indent.size(), e.menu) << e.mode;
        EXPECT_EQ(l.menu_prompt_indent.size(), e.menu) << e.mode;
        EXPECT_EQ(l.info_prompt_indent.size(), e.menu) << e.mode;
        EXPECT_EQ(l.info_indent.size(), e.menu) << e.mode;
        EXPECT_EQ(l.opts_indent.size(), e.opts) << e.mode;
        EXPECT_EQ(l.opts_prompt_indent.size(), e.opts_prompt) << e.mode;
        EXPECT_EQ(l.banner_indent.size(), e.banner) << e.mode;
        EXPECT_EQ(l.cmd_indent.size(), e.cmd) << e.mode;
        EXPECT_EQ(l.viewer_indent.size(), e.viewer) << e.mode;
        EXPECT_EQ(l.output_indent.size(), e.output) << e.mode;
        EXPECT_EQ(l.study_indent.size(), e.study) << e.mode;
        EXPECT_EQ(l.text_width, e.text_width) << e.mode;
        EXPECT_EQ(l.output_width, e.output_width) << e.mode;
        EXPECT_EQ(l.notice_width, e.notice_width) << e.mode;
        EXPECT_EQ(l.menu_indent.str().find_first_not_of(' '), std::string::npos);
    }
}

TEST(ScreenLayouts, BorderTexts) {
    reset_config();
    const std::string narrow_top = ". --- --- --- --- --- --- --- --- --- --- --- --.\n" + std::string(41, '_') + " . . . _\n";
    const std::string wide_top =
        " . --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- --- .\n" +
        std::string(80, '_') + " . . . _\n";
    const std::string narrow_bottom =
        std::string(41, '-') + " ` ` ` -\n. ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ __`\n";
    const std::string wide_bottom =
        std::string(80, '-') +
        " ` ` ` -\n . ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ___ `\n";
    EXPECT_EQ(mesk_c0.screen_layouts[1].frame_top, narrow_top);
    EXPECT_EQ(mesk_c0.screen_layouts[1].frame_bottom, narrow_bottom);
    for (int mode : {2, 3}) {
        EXPECT_EQ(mesk_c0.screen_layouts[mode].frame_top, wide_top);
        EXPECT_EQ(mesk_c0.screen_layouts[mode].frame_bottom, wide_bottom);
    }
}

TEST(ConfigDefaults, FieldsAndTrines) {
    reset_config();
    EXPECT_EQ(mesk_c0.folders[FOLDER_LOGS], "меск-логи");
    EXPECT_EQ(mesk_c0.folders[FOLDER_TEXTS], "меск-письмена");
    EXPECT_EQ(mesk_c0.mesk_workmods, "16");
    EXPECT_EQ(mesk_c0.mesk_userdate, "01:12/01.01.2000");
    EXPECT_EQ(mesk_c0.portrait_planes, "645123");
    EXPECT_EQ(mesk_c0.calendar_flag, 2);
    EXPECT_EQ(mesk_c0.trines_count, 20);
    EXPECT_EQ(mesk_c0.trines_manual[0], "147");
    EXPECT_EQ(mesk_c0.trines_manual[16], "012");
    EXPECT_EQ(mesk_c0.trines_manual[19], "048");
    EXPECT_TRUE(mesk_c0.trines_manual[20].empty());
    EXPECT_EQ(mesk_c0.dicts_to_search, "dict-1");
    EXPECT_EQ(mesk_c0.close_look_detailed, 1);
}

TEST(ConfigRecord, ModeAndLanguageStayInRange) {
    reset_config();
    mesk_c0.screen_mode = 7;
    mesk_c0.menu_lang_flag = 5;
    EXPECT_EQ(scm(), 2);
    EXPECT_EQ(yaz(), 0);
}

TEST(ConfigRecord, ByModeFollowsTheScreenMode) {
    reset_config();
    for (int mode : {1, 2, 3}) {
        mesk_c0.screen_mode = static_cast<decltype(mesk_c0.screen_mode)>(mode);
        EXPECT_EQ(by_mode(10, 20, 30), mode * 10);
        EXPECT_EQ(by_mode(10, 20, 30, 1), 10);  // a mode given wins
    }
    mesk_c0.screen_mode = 0;  // out of range: the classic page
    EXPECT_EQ(by_mode(10, 20, 30), 20);
    reset_config();
}

TEST(BoundedText, CutsAtWholeSign) {
    btext<6> t = "абв";  // 6 bytes: only two signs fit in 5
    EXPECT_EQ(t, "аб");
    EXPECT_FALSE(t.assign("abcdefg"));
    EXPECT_EQ(t, "abcde");
    t = "ab";
    EXPECT_FALSE(t.append("cdяя"));
    EXPECT_EQ(t, "abcd");
    t = t.str();  // assigning a field its own text
    EXPECT_EQ(t, "abcd");
}

TEST(GlobalBuffer, AppendIsBoundedAndCounted) {
    glb_reset();
    EXPECT_EQ(glb_rem(), GLOBAL_BUF_SIZE);
    EXPECT_EQ(glb_append("abc"), 3);
    EXPECT_EQ(gl_buf_len, 3);
    EXPECT_EQ(glb_rem(), GLOBAL_BUF_SIZE - 3);
    glb_reset();
    EXPECT_EQ(gl_buf_len, 0);
}

}  // namespace
}  // namespace mesk
