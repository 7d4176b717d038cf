// The shell's empty hooks: reached, they show nothing and change nothing.
#include <gtest/gtest.h>

#include "app/menu.h"
#include "app/startup.h"
#include "core/text.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

TEST(ShellHooks, EmptyHooksShowNothingAndKeepTheTypedLine) {
    reset_config(1, 2);
    mesk_c0.cmd_input = "55 1.1.2000";
    captured_output out;
    sketcher();
    search_portraits_command(&mesk_c0);
    custom_flush();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(mesk_c0.cmd_input.str(), "55 1.1.2000");
}

}  // namespace
}  // namespace mesk
