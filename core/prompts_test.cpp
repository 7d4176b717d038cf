#include "core/prompts.h"

#include <gtest/gtest.h>

#include "core/notices.h"
#include "tests/support/core_support.h"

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
    reset_core_config(k.lang, k.mode);
    MESK_CONFIG handed = mesk_c0;
    reset_core_config(k.global_lang, k.global_mode);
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

// The integer reader: leading white space skipped, a signed number read and
// the one sign after it taken; anything else leaves the value and the input.
TEST(Prompts, TheIntegerReaderTakesOneSignedNumber) {
    struct int_case {
        const char* typed;
        int read, value;
        const char* rest;
    };
    const int_case table[] = {
        {"12\nnext\n", 1, 12, "next"},
        {"  \n\t-7 tail\n", 1, -7, "tail"},
        {"+5x\n", 1, 5, ""},
        {"99999999999999999999\n", 1, 2147483647, "end"},
        {"-99999999999999999999\n", 1, -2147483647 - 1, "end"},
        {"abc\n", 0, 42, "abc"},
        {"-\n", 0, 42, ""},
    };
    for (const int_case& k : table) {
        fed_input in(std::string(k.typed) + "end\n");
        captured_output cap;
        int value = 42;
        EXPECT_EQ(set_inty_option(&value), k.read) << k.typed;
        EXPECT_EQ(value, k.value) << k.typed;
        EXPECT_EQ(cap.text(), std::string(MAGENTA) + "\n\033[0m") << k.typed;
        EXPECT_EQ(read_line(127), k.rest) << k.typed;
    }
    fed_input none("  \n");
    captured_output cap;
    int value = 0;
    EXPECT_THROW(set_inty_option(&value), end_of_input);
}

}  // namespace
}  // namespace mesk
