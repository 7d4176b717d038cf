#include "core/prompts.h"

#include <gtest/gtest.h>

#include "core/notices.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// The global record is Russian in the classic page; the record handed to the
// prompts is English in the extended screen, or the other way round. The
// prompts follow the record they are handed.
struct prompt_case {
    int global_lang, global_mode, lang, mode;
    const char* choose;
};

const prompt_case prompt_cases[] = {
    {0, 2, 1, 3, "  Choose :  "},
    {1, 3, 0, 1, " Выбирай :  "},
};

MESK_CONFIG handed_record(const prompt_case& k) {
    reset_config(k.lang, k.mode);
    MESK_CONFIG handed = mesk_c0;
    reset_config(k.global_lang, k.global_mode);
    return handed;
}

TEST(Prompts, TheMenuPromptFollowsTheRecordItIsHanded) {
    for (const prompt_case& k : prompt_cases) {
        MESK_CONFIG handed = handed_record(k);
        const SCREEN_LAYOUT& l = handed.screen_layouts[k.mode];
        const std::string tail = std::string("\033[0;31m* * *\033[0m") + k.choose + CYAN_B;
        struct named {
            const char* name;
            std::string indent;
        };
        const named names[] = {{"mesk-menu", l.menu_prompt_indent.str() + "    "},
                               {"mesk-opts", l.opts_prompt_indent.str() + "         "},
                               {"mesk-info", l.info_prompt_indent.str() + "    "},
                               {"other", ""}};
        for (const named& n : names) {
            captured_output cap;
            mesk_prompt_typed(&handed, n.name);
            EXPECT_EQ(cap.text(), n.indent + tail) << n.name << " mode " << k.mode;
        }
    }
}

TEST(Prompts, TheAnyPromptStandsAtTheOptionsIndent) {
    for (const prompt_case& k : prompt_cases) {
        MESK_CONFIG handed = handed_record(k);
        captured_output cap;
        mesk_prompt_any(&handed);
        EXPECT_EQ(cap.text(), handed.screen_layouts[k.mode].opts_indent.str() + "         \033[0;31m* * *\033[0m" +
                                  k.choose + CYAN_B)
            << k.mode;
    }
}

}  // namespace
}  // namespace mesk
