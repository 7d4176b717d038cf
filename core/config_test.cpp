#include "core/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

TEST(ScreenLayouts, IndentsAndWidthsByMode) {
    reset_core_config();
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
    reset_core_config();
    const std::string narrow_top =
        ". --- --- --- --- --- --- --- --- --- --- --- --.\n" + std::string(41, '_') + " . . . _\n";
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
    reset_core_config();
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
    reset_core_config();
    mesk_c0.screen_mode = 7;
    mesk_c0.menu_lang_flag = 5;
    EXPECT_EQ(scm(), 2);
    EXPECT_EQ(yaz(), 0);
}

TEST(ConfigRecord, ByModeFollowsTheScreenMode) {
    reset_core_config();
    for (int mode : {1, 2, 3}) {
        mesk_c0.screen_mode = static_cast<decltype(mesk_c0.screen_mode)>(mode);
        EXPECT_EQ(by_mode(10, 20, 30), mode * 10);
        EXPECT_EQ(by_mode(10, 20, 30, 1), 10);  // a mode given wins
    }
    mesk_c0.screen_mode = 0;  // out of range: the classic page
    EXPECT_EQ(by_mode(10, 20, 30), 20);
    reset_core_config();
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

// A field 6 wide holds 5 bytes: a text of exactly 5 bytes is kept whole, one
// byte more is cut, and a sign that would end past the fifth byte goes whole.
TEST(BoundedText, HoldsExactlyItsWidthLessOne) {
    struct fit_case {
        const char* text;
        const char* kept;
        bool whole;
    };
    const fit_case cases[] = {
        {"", "", true},
        {"abcde", "abcde", true},
        {"abcdef", "abcde", false},
        {"abcя", "abcя", true},    // a two-byte sign ends on the fifth byte
        {"abcdя", "abcd", false},  // it would end on the sixth
        {"ab€", "ab€", true},      // a three-byte sign ends on the fifth byte
        {"abc€", "abc", false},
        {"a\U0001F600", "a\U0001F600", true},  // a four-byte sign ends on the fifth byte
        {"ab\U0001F600", "ab", false},
        {"яяя", "яя", false},
    };
    for (const fit_case& c : cases) {
        btext<6> t;
        EXPECT_EQ(t.assign(c.text), c.whole) << c.text;
        EXPECT_EQ(t.str(), c.kept) << c.text;
        EXPECT_EQ(btext<6>(c.text).str(), c.kept) << c.text;
    }
    btext<6> t = "abc";
    EXPECT_TRUE(t.append("de"));  // fills the field to its last byte
    EXPECT_EQ(t.str(), "abcde");
    EXPECT_FALSE(t.append("f"));  // a full field takes nothing more
    EXPECT_EQ(t.str(), "abcde");
    EXPECT_TRUE(t.append(""));
    t = "abc";
    EXPECT_TRUE(t.append("я"));
    EXPECT_EQ(t.str(), "abcя");
    t = "abcd";
    EXPECT_FALSE(t.append("я"));
    EXPECT_EQ(t.str(), "abcd");
    // a field of the record at its width: the version field is 12 wide
    reset_core_config();
    mesk_c0.mesk_version = "0.99.1-beta";
    EXPECT_EQ(mesk_c0.mesk_version, "0.99.1-beta");
    mesk_c0.mesk_version = "0.99.1-beta2";
    EXPECT_EQ(mesk_c0.mesk_version, "0.99.1-beta");
    mesk_c0.trines_manual[0] = "1478";  // a trine field holds three digits
    EXPECT_EQ(mesk_c0.trines_manual[0], "147");
    reset_core_config();
}

TEST(GlobalBuffer, AppendIsBoundedAndCounted) {
    glb_reset();
    EXPECT_EQ(glb_rem(), 96'000'000);
    EXPECT_EQ(glb_append("abc"), 3);
    EXPECT_EQ(gl_buf_len(), 3);
    EXPECT_EQ(glb_rem(), 96'000'000 - 3);
    glb_reset();
    EXPECT_EQ(gl_buf_len(), 0);
}

// The language and layout accessors ask the record they are handed; the forms
// without a record ask mesk_c0. A screen mode outside 1..3 reads as the
// classic page, a language flag other than 1 as Russian.
TEST(Accessors, AskTheHandedRecordAndNotTheGlobal) {
    reset_core_config(0, 2);
    struct accessor_case {
        int lang_flag, mode;
        int lang, layout;
    };
    const accessor_case table[] = {
        {1, 1, 1, 1}, {1, 3, 1, 3}, {0, 3, 0, 3}, {2, 0, 0, 2}, {-1, 4, 0, 2}, {1, -3, 1, 2},
    };
    for (const accessor_case& k : table) {
        MESK_CONFIG handed = mesk_c0;
        handed.menu_lang_flag = k.lang_flag;
        handed.screen_mode = k.mode;
        EXPECT_EQ(yaz(&handed), k.lang) << k.lang_flag;
        EXPECT_EQ(scm(&handed), k.layout) << k.mode;
        EXPECT_EQ(&lay(&handed), &handed.screen_layouts[k.layout]) << k.mode;
        EXPECT_STREQ(tr(&handed, "да", "yes"), k.lang == 1 ? "yes" : "да") << k.lang_flag;
        EXPECT_EQ(by_mode(10, 20, 30, scm(&handed)), k.layout * 10) << k.mode;
        // the global record is untouched by the question and answers for itself
        EXPECT_EQ(yaz(), 0);
        EXPECT_EQ(scm(), 2);
        EXPECT_EQ(&lay(), &mesk_c0.screen_layouts[2]);
        EXPECT_STREQ(tr("да", "yes"), "да");
        EXPECT_EQ(by_mode(10, 20, 30), 20);
    }
}

// The language and the layout are asked through the accessors above and
// nowhere else: no source compares the language flag or the screen mode
// itself, picks a layout block by hand, or defines its own "is English" or
// text picker. The documents' viewer takes the wide block whatever the mode.
TEST(Accessors, NoSourceAsksTheLanguageOrTheLayoutItself) {
    namespace fs = std::filesystem;
    struct rule {
        const char* what;
        std::regex pattern;
        std::set<std::string> allowed;
    };
    const rule rules[] = {
        {"compares the language flag", std::regex(R"(menu_lang_flag\s*[=!]=)"), {"core/config.cpp"}},
        {"compares the screen mode", std::regex(R"(screen_mode\s*[=!<>]=)"), {"core/config.cpp"}},
        {"picks a layout block", std::regex(R"(screen_layouts\[)"), {"core/config.cpp", "core/info_viewer.cpp"}},
        {"defines its own language test", std::regex(R"(\b(bool|int)\s+(english|en|is_en)\s*\()"), {}},
        {"defines its own text picker",
         std::regex(R"((const char\*|std::string_view|std::string)\s+tr\s*\()"),
         {"core/config.h"}},
    };
    int files = 0;
    for (const char* folder :
         {"core", "pdf", "symbols", "dictionaries", "options", "words", "studies", "portraits", "info", "app"}) {
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(MESK_SOURCE_DIR) / folder)) {
            const std::string name = e.path().filename().string();
            if (!(name.ends_with(".h") || name.ends_with(".cpp")) || name.ends_with("_test.cpp")) continue;
            const std::string file = std::string(folder) + "/" + name;
            ++files;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                for (const rule& r : rules)
                    if (!r.allowed.count(file) && std::regex_search(line, r.pattern))
                        ADD_FAILURE() << file << ":" << n << " " << r.what << ": " << line;
        }
    }
    EXPECT_GT(files, 100);
}

// The buffer is 96,000,000 bytes and every write is bounded by the room left,
// one byte of which stays for the terminating zero: the text stops at
// 95,999,999 bytes, and a sign that does not fit whole is left out.
TEST(GlobalBuffer, FillsToItsLastByteAndNoFurther) {
    glb_reset();
    EXPECT_EQ(glb_append(std::string(95'999'990, 'x')), 95'999'990);
    EXPECT_EQ(glb_rem(), 10);
    EXPECT_EQ(glb_append("0123456я"), 9);  // 7 digits and the two bytes of "я": it just fits
    EXPECT_EQ(gl_buf_len(), 95'999'999);
    EXPECT_EQ(glb_rem(), 1);
    EXPECT_EQ(glb_append("x"), 0);
    EXPECT_EQ(gl_buf_len(), 95'999'999);
    EXPECT_EQ(global_buf.str().substr(global_buf.size() - 10), "x0123456я");

    glb_reset();
    glb_append(std::string(95'999'998, 'x'));
    EXPECT_EQ(glb_rem(), 2);
    EXPECT_EQ(glb_append("я"), 0);  // the sign would end past the last byte
    EXPECT_EQ(gl_buf_len(), 95'999'998);
    EXPECT_EQ(glb_append("ab"), 1);  // cut to the room left
    EXPECT_EQ(gl_buf_len(), 95'999'999);
    free_global_buffers();
}

}  // namespace
}  // namespace mesk
