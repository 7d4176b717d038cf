/*
 * Tests the time-portrait command by driving it with scripted input and reading its output. Before
 * each test the fixture resets the global configuration, the global buffer and the dictionary
 * buffers. It also makes a temporary tree with the dictionaries and portraits folders and points
 * exec_path at it. run() feeds input lines, calls time_portrait_command and returns the captured
 * output with colour sequences removed. mesk_c0 is not reset between run() calls inside one test,
 * so the last date and the extraction number carry over from one call to the next, and several
 * tests depend on that.
 */
#include "portraits/portrait_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/terminal.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class PortraitCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the same settings and an empty global buffer.
        reset_config(0, 2);
        glb_reset();
        for (auto& b : dict_buf) b.clear();
        // The process id and the test name keep concurrent runs, and tests within a run, out of
        // each other's files.
        dir_ = fs::temp_directory_path() / ("mesk-p55-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run are removed before the folders are made.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / mesk_c0.folders[FOLDER_DICTS].str());
        fs::create_directories(dir_ / mesk_c0.folders[FOLDER_PORTRAITS].str());
        // The trailing slash is kept, as exec_path is joined with the folder names.
        mesk_c0.exec_path = dir_.string() + "/";
        mesk_c0.log_flag = 0;
        mesk_c0.view_flag = 1;
        // Only slot 1, named "d1", is chosen. No test writes d1 except the stamp test, so every
        // other round prints the "not loaded" notice.
        mesk_c0.portrait_dicts = "1";
        mesk_c0.filename_portrait_dict_1 = "d1";
        mesk_c0.filename_portrait_dict_2 = "d2";
    }
    void TearDown() override {
        fs::remove_all(dir_);
        for (auto& b : dict_buf) b.clear();
    }
    std::string dict_path(const char* name) { return (dir_ / mesk_c0.folders[FOLDER_DICTS].str() / name).string(); }
    // Runs the command on the input; what it showed, colours removed.
    std::string run(const std::string& input) {
        fed_input in(input);
        // Drains output left from SetUp or an earlier run, so only this run is returned.
        out_.take();
        time_portrait_command(&mesk_c0);
        return strip_colour_sequences(out_.take());
    }
    fs::path dir_;
    captured_output out_;
};

TEST_F(PortraitCommand, ZeroDoesNotLeaveTheCommand) {
    const std::string shown = run("0\n15.05.1990 Анна\nb\n");
    EXPECT_NE(shown.find("> whuat a deept quaerey .. "), std::string::npos);
    // Exactly one portrait and one completion notice prove that "0" was answered but not drawn.
    EXPECT_EQ(count_of(shown, "[ 15.05.1990 ]     7."), 1u);
    EXPECT_EQ(count_of(shown, "> [ облечение завершено ] <"), 1u);
    EXPECT_EQ(mesk_c0.last_date_text, "15.05.1990 Анна");
}

TEST_F(PortraitCommand, BackWordsLeaveAtOnce) {
    // Both the Latin and Cyrillic back words are checked, with padding and leading blank lines.
    // The prompt still appears once before leaving.
    for (const char* back : {"b\n", "и\n", "  B  \n", "\n\nИ\n"}) {
        const std::string shown = run(back);
        EXPECT_EQ(shown.find("облечение завершено"), std::string::npos) << back;
        EXPECT_NE(shown.find("твой ввод : "), std::string::npos);
    }
}

TEST_F(PortraitCommand, RepeatNeedsALastDate) {
    // Both the bare and the signed repeat are refused before any date, and the number stays 0.
    std::string shown = run("rl\nпк+2\nb\n");
    EXPECT_EQ(count_of(shown, "> сперва сделай что-то.. "), 2u);
    EXPECT_EQ(mesk_c0.portrait_dict_extract_noumer, 0);
    shown = run("1990 Анна\nrl\nb\n");
    // The accepted "1990 Анна" is drawn, then drawn again by "rl".
    EXPECT_EQ(count_of(shown, "[ 1990 ]"), 2u);
}

TEST_F(PortraitCommand, RepeatMovesTheExtractionNumber) {
    std::string shown = run("15.05.1990\nrl+3\nb\n");
    // From 0, "+3" gives 3, and the date is drawn twice: once typed, once repeated.
    EXPECT_EQ(mesk_c0.portrait_dict_extract_noumer, 3);
    EXPECT_NE(shown.find("> лад, точное число взятия имён изменено на: 3"), std::string::npos);
    EXPECT_EQ(count_of(shown, "[ 15.05.1990 ]"), 2u);
    // both signs: no change, but the date is drawn again
    shown = run("gr+5-\nrl-9\nb\n");
    EXPECT_EQ(mesk_c0.portrait_dict_extract_noumer, 0);
    EXPECT_EQ(count_of(shown, "[ 15.05.1990 ]"), 2u);
    EXPECT_EQ(mesk_c0.last_date_text, "15.05.1990");
}

TEST_F(PortraitCommand, BadLinesGiveTheirNoticeAndThePromptAgain) {
    // Three refusals are tested: the 1100-byte line, a plain word and an out-of-range date. Each
    // brings the prompt back, and the final "b" makes four prompts.
    const std::string shown = run(std::string(1100, '1') + "\nhello\n99.99.1990\nb\n");
    EXPECT_NE(shown.find("строка ввода не короче 1024 байт"), std::string::npos);
    EXPECT_EQ(shown.find("облечение завершено"), std::string::npos);
    EXPECT_EQ(count_of(shown, "твой ввод : "), 4u);
    EXPECT_TRUE(mesk_c0.last_date_text.empty());
}

// A line that is no time-name gets the parser's one notice, and the prompt
// asks again.
TEST_F(PortraitCommand, ALineThatIsNoTimeNameGetsOneNotice) {
    struct bad_line {
        int lang;
        std::string line;
        const char* notice;
    };
    const bad_line lines[] = {
        {1, "abc", "  > nonsense"},
        {0, "abc", "  > нет"},
        {1, "Anna 15.05.1990", "  > nonsense"},
        {0, "- - -", "  > нет"},
        {1, "99.99.1990", "  > calendaric name 99.99.1990 is out of time boundaries"},
        {1, std::string("\0abc", 4), "control signs or broken letters"},
    };
    for (const bad_line& b : lines) {
        SCOPED_TRACE(b.line);
        mesk_c0.menu_lang_flag = b.lang;
        // Two prompts are expected: one for the bad line, one for "b".
        const std::string shown = run(b.line + "\nb\n");
        EXPECT_EQ(count_of(shown, b.notice), 1u) << shown;
        // The parser's own notice must be the only one. The prompt adds no generic retry message
        // in either language.
        EXPECT_EQ(shown.find("wrong input. try again"), std::string::npos);
        EXPECT_EQ(shown.find("это бред! пробуй иначе"), std::string::npos);
        EXPECT_EQ(count_of(shown, b.lang == 1 ? "your input: " : "твой ввод : "), 2u);
    }
}

TEST_F(PortraitCommand, AnUnnamedDateGetsItsPlaceholder) {
    run("15.05.1990\nb\n");
    EXPECT_EQ(mesk_c0.last_date_text, "15.05.1990");
    mesk_c0.menu_lang_flag = 1;
    // View 3 prints the name next to the date, so the placeholder becomes visible.
    mesk_c0.view_flag = 3;
    const std::string shown = run("15.05.1990\nb\n");
    EXPECT_NE(shown.find("]  (non-named) :"), std::string::npos);
    EXPECT_NE(shown.find("> [ portrait is created ] <"), std::string::npos);
}

TEST_F(PortraitCommand, EndOfInputAtThePromptEndsTheProgram) {
    fed_input in("15.05.1990\n");
    // Input ends after one date, so the read at the second prompt throws out of the command.
    EXPECT_THROW(time_portrait_command(&mesk_c0), end_of_input);
}

TEST_F(PortraitCommand, OptionSubcommandsRunTheirSetters) {
    // the overall view by its Cyrillic alias, the extraction number by the
    // Latin one typed on the Russian layout, then a date in the new view
    const std::string shown = run("вид\n3\nцт\n12\n15.05.1990 Анна\nb\n");
    EXPECT_EQ(mesk_c0.view_flag, 3);
    EXPECT_EQ(mesk_c0.portrait_dict_extract_noumer, 12);
    EXPECT_NE(shown.find("> [ 15.05.1990 ]  Анна :"), std::string::npos);
    // Four prompts: two option setters, the date and "b". The setters' own lines do not bring back
    // the prompt.
    EXPECT_EQ(count_of(shown, "твой ввод : "), 4u);
    // the zero sign switch
    const int zi = mesk_c0.zi_flag;
    run("zi\nb\n");
    EXPECT_NE(mesk_c0.zi_flag, zi);
}

TEST_F(PortraitCommand, TheDumpCheckDrawsThePickedDate) {
    // every line is a date drawn, the first too; a repeated date is listed once
    fs::create_directories(dir_ / mesk_c0.folders[FOLDER_LOGS].str());
    // The dump holds one date twice. The listing shows it once and puts it first, so "3" picks the
    // oldest line.
    std::ofstream(dir_ / mesk_c0.folders[FOLDER_LOGS].str() / mesk_c0.dates_dump_name.str())
        << "- 3.3.1999 : Иван\n- 1.1.2000 : Пётр\n- 30:12/2.2.2002 : Анна\n- 30:12/2.2.2002 : Анна\n";
    const std::string shown = run("d\n3\nb\n");
    EXPECT_NE(shown.find(" 1. - 30 12/2.2.2002 Анна\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" 2. - 1.1.2000 Пётр\n"), std::string::npos);
    EXPECT_NE(shown.find(" 3. - 3.3.1999 Иван\n"), std::string::npos);
    EXPECT_EQ(shown.find(" 4. - "), std::string::npos);
    EXPECT_NE(shown.find("[ 03.03.1999 ]"), std::string::npos);
    // The picked text, not the listing's form, becomes the last date.
    EXPECT_EQ(mesk_c0.last_date_text, "3.3.1999 Иван");
}

TEST_F(PortraitCommand, TheSettingsLine) {
    const std::string shown = run("св\nb\n");
    EXPECT_NE(shown.find("'орд' формат времени : ..сек.мин.час–день.месяц.год"), std::string::npos);
}

TEST_F(PortraitCommand, DictionariesAreReadWithTheirStamps) {
    mesk_c0.portrait_dicts = "1234";
    mesk_c0.filename_portrait_dict_3 = "d3";
    // Slot 1 gets a stamped dictionary with alphabet 2. Slot 2 is unstamped, slot 3 is empty, and
    // slot 4 has no file written.
    ASSERT_EQ(dictionarist__write_stamped_dict(dict_path("d1"), 2, 1,
                                               dict_entry_line(english_modern_alphabet(), '1', '1', "word") + "\n"),
              stamped_write::written);
    std::ofstream(dict_path("d2")) << "(a.1|b.1)--'unstamped'\n";
    std::ofstream(dict_path("d3"));  // empty
    out_.take();
    upload_portrait_dicts(&mesk_c0);
    const std::string shown = strip_colour_sequences(out_.take());
    EXPECT_EQ(mesk_c0.portrait_dict_status[1], 2);
    EXPECT_EQ(mesk_c0.portrait_dict_status[2], 0);
    EXPECT_EQ(mesk_c0.portrait_dict_status[3], 0);
    EXPECT_EQ(mesk_c0.portrait_dict_status[4], 0);
    // the notices wrap the paths wherever their length puts the line end
    EXPECT_TRUE(holds_unbroken(shown, "d2' не имеет верной печати словаря")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, "d3' словарь не загружен")) << shown;
    EXPECT_TRUE(dict_buf[3].empty());
    // dict_len follows the buffer size once a slot is loaded.
    EXPECT_EQ(dict_len[1], static_cast<int64_t>(dict_buf[1].size()));

    // a slot that is not chosen keeps its text but is not used
    mesk_c0.portrait_dicts = "2";
    upload_portrait_dicts(&mesk_c0);
    EXPECT_EQ(mesk_c0.portrait_dict_status[1], 0);
    EXPECT_FALSE(dict_buf[1].empty());
}

TEST_F(PortraitCommand, ChangingTheDictionariesReadsThemAtOnce) {
    // d2 carries alphabet 1, so a status of 1 after the change shows the reload read d2.
    ASSERT_EQ(dictionarist__write_stamped_dict(dict_path("d2"), 1, 1, ""), stamped_write::written);
    const std::string shown = run("ssn\n1:>d2\nb\nb\n");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_1, "d2");
    // first read before the date (d1 missing), then at once after the change
    EXPECT_EQ(count_of(without_breaks(shown), without_breaks("d1' словарь не загружен")), 1u) << shown;
    EXPECT_EQ(mesk_c0.portrait_dict_status[1], 1);
}

TEST_F(PortraitCommand, PortraitsOfAWalkedDate) {
    CLNDR_NAME_INTS u;
    u.year = 1990;
    u.month = 5;
    u.day = 15;
    out_.take();
    // Three units draw the year, month and day. The count argument passes straight through.
    draw_portrait_sequence__draw_one(3, 0, u, &mesk_c0);
    EXPECT_NE(strip_colour_sequences(out_.take()).find("[ 15.05.1990 ]     7."), std::string::npos);
}

}  // namespace
}  // namespace mesk
