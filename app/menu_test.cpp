// The main-menu router tells the main loop what became of a line: shown
// again, wrong input, or the exit; the line itself stays as typed.
#include "app/menu.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"

namespace mesk {
namespace {

class MenuRouter : public program_folder_test {
protected:
    // Routes the line with the typed lines as input; what was shown, without colours.
    menu_result route(const std::string& line, const std::string& typed = "") {
        mesk_c0.cmd_input = line;
        captured_output cap;
        fed_input in(typed);
        menu_result result = menu_result::served;
        try {
            result = menu_command_router(&mesk_c0);
        } catch (const end_of_input&) {
            ADD_FAILURE() << "read past the typed lines: " << line;
        }
        shown_ = strip_colour_sequences(cap.take());
        return result;
    }
    std::string shown_;
};

TEST_F(MenuRouter, ExitAliasesEndTheLoopSilently) {
    for (const char* line : {"0", "q", "Q", "й", "Й", "й+", "0+"}) {
        EXPECT_EQ(route(line), menu_result::exit) << line;
        EXPECT_EQ(shown_, "") << line;
    }
}

TEST_F(MenuRouter, LinesNoCommandTakesAreWrongInput) {
    // the words that once marked a command's state are plain wrong input
    for (const char* line : {"", "+", "55 +", "abc", "wrong-input", "b-file-reject", "op-canceled", "-", "00"}) {
        EXPECT_EQ(route(line), menu_result::wrong_input) << "'" << line << "'";
        EXPECT_EQ(count_of(shown_, "wrong input. try again"), 1u) << line;
    }
}

TEST_F(MenuRouter, LeavingTheOptionsDoesNotEndTheProgram) {
    EXPECT_EQ(route("11", "0\n"), menu_result::served);
    EXPECT_EQ(count_of(shown_, "> turning back <"), 1u) << "the options' own return notice, and no other";
    EXPECT_EQ(route("op", "b\n"), menu_result::served);
    EXPECT_EQ(shown_.find("> turning back <"), std::string::npos);
    EXPECT_EQ(mesk_c0.cmd_input.str(), "b") << "the line last typed, no mark";
}

TEST_F(MenuRouter, ShortcutsQuotesAndTheGuideAreServed) {
    EXPECT_EQ(route("sw 3"), menu_result::served);
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(route("vr", "\n"), menu_result::served);
    EXPECT_EQ(route("h words", "\n"), menu_result::served);
    EXPECT_NE(shown_.find("press ENTER to continue"), std::string::npos);
}

TEST_F(MenuRouter, TheOptionsWordsFileEndsTheWordsCommandWithAPause) {
    write_file(root_ + "/words.txt", "cat dog");
    mesk_c0.filename_words_to_read = "words.txt";
    mesk_c0.words_input_source_flag = 2;
    mesk_c0.dict_flag = 0;
    EXPECT_EQ(route("44", "\n"), menu_result::served);
    const std::string after = shown_.substr(shown_.find("were read by alphabets"));
    EXPECT_NE(after.find("press ENTER to continue"), std::string::npos);
    EXPECT_EQ(after.find("SUCCESS"), std::string::npos) << "a file read ends without the completion notice";
    EXPECT_LT(after.find("press ENTER to continue"), after.find("> turning back <"));
    EXPECT_EQ(mesk_c0.cmd_input.str(), "44");
}

}  // namespace
}  // namespace mesk
