// Scenarios of a first try of the program: an interrupted first start, a
// language changed by hand, the words command's screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/harness.h"

using namespace mesk_test;
using mesk::lines_of;

namespace {

// The first start is given only "1" before its input ends. The program must still exit with 0 and
// log exactly one launch line and one finish line, with the launch line first.
TEST(FirstStart, CutAtTheWriterLogsLaunchAndFinish) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "1\n");  // the input ends at the writer
    EXPECT_EQ(r.status, 0);
    const std::string log = read_file(dir.path() + "/меск-логи/меск-лог-запусков");
    EXPECT_EQ(count_of(log, "начало работы"), 1u) << log;
    EXPECT_EQ(count_of(log, "сеанс завершён"), 1u) << log;
    // Each count above is already one, so both lines are present; this check only fixes their
    // order.
    EXPECT_LT(log.find("начало работы"), log.find("сеанс завершён"));
}

// A first start writing the clean Russian nouns and the English nouns.
const char* RU_FIRST_START = "1\nвз 1 3\n+\n-\n0\n";

TEST(WordsScreen, RedrawStartsOnALineOfItsOwn) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), RU_FIRST_START).status, 0);
    // The second run opens the words command (44) with entries that bring up the notice below. The
    // character right after the notice must be a line break, not the start of a redrawn menu on
    // the same line.
    run_result r = run_program("mesk-plain", dir.path(), "\n44\n??\nabc1\nb\n0\n");
    ASSERT_EQ(r.status, 0);
    const std::string notice = "- - - нет такой буквы! - - - ";
    const size_t at = r.output.find(notice);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.output[at + notice.size()], '\n');
    // every prompt ends its line before the next menu is drawn
    for (size_t p = r.output.find("> > > : "); p != std::string::npos; p = r.output.find("> > > : ", p + 1)) {
        // Blanks after a prompt are skipped, and the first other character must be a newline. A
        // prompt at the very end of the output has nothing after it and is passed over.
        const size_t after = r.output.find_first_not_of(' ', p + std::string("> > > : ").size());
        if (after != std::string::npos) {
            EXPECT_EQ(r.output[after], '\n') << r.output.substr(p, 80);
        }
    }
}

TEST(WordsScreen, CancelledDumpCheckKeepsTheRecording) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), RU_FIRST_START).status, 0);
    // the names dump is empty: its express check is cancelled
    run_result r = run_program("mesk-plain", dir.path(), "\n44\nсвал\nзюзябра\nb\n0\n");
    ASSERT_EQ(r.status, 0);
    // The text that marks the cancelled check. The message that the failure text ties to recording
    // being off must not appear anywhere after this point.
    const size_t cancelled = r.output.find("45 слов с конца");
    ASSERT_NE(cancelled, std::string::npos);
    EXPECT_EQ(r.output.find("не пишем", cancelled), std::string::npos) << "the recording switch stayed off";
    // The dictionary stores the word quoted, behind two dashes, on a line of its own.
    EXPECT_NE(read_file(dir.path() + "/меск-словари/чист-русск-существ").find("--'зюзябра'\n"), std::string::npos);
    EXPECT_NE(read_file(dir.path() + "/меск-логи/меск-свалка-имён").find("зюзябра"), std::string::npos);
}

TEST(HandEdit, LanguageChangedInTheUserFile) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), RU_FIRST_START).status, 0);
    const std::string user = dir.path() + "/меск-настройки/меск-настрой";
    // menu_lang_flag is set to 1 by hand in the Russian user file. The next run must turn
    // everything to English, as the checks below require.
    write_file(user, replace_value(read_file(user), "menu_lang_flag", "1"));
    run_result r = run_program("mesk-plain", dir.path(), "\n0\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(count_of(r.output, "named stamp is found"), 2u) << r.output;
    // both files now speak English, names included, under their English names
    for (const char* file : {"/mesk-setups/mesk-base-config", "/mesk-setups/mesk-user-config"}) {
        const std::string text = read_file(dir.path() + file);
        EXPECT_EQ(conf_value(text, "menu_lang_name"), "english") << file;
        EXPECT_EQ(conf_value(text, "filename_words_to_read"), "mesk_to_read") << file;
    }
    // The Russian folders must be gone, not left standing beside the new English ones.
    for (const char* ru : {"/меск-настройки", "/меск-словари", "/меск-логи"})
        EXPECT_FALSE(std::filesystem::exists(dir.path() + ru)) << ru;
}

TEST(StartupLines, ConfigurationFileNamesAreGreen) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk", dir.path(), "1\n-\n0\n").status, 0);
    // This test runs mesk, not mesk-plain, and its output carries the colour sequences the
    // expectations below look for.
    run_result r = run_program("mesk", dir.path(), "-\n\n0\n");
    // \033[0;32m is ANSI green and \033[0;34m is blue, so the file name must show in green inside
    // blue text.
    EXPECT_NE(r.output.find("'\033[0;32mмеск-устой\033[0;34m' версии 0.99.1 найден"), std::string::npos);
    EXPECT_NE(r.output.find("'\033[0;32mмеск-настрой\033[0;34m' настрой МЕСКа установлен"), std::string::npos);
}

TEST(Backups, OneCopyForAnUnreadableVersion) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    const std::string setups = dir.path() + "/меск-настройки/";
    // too large to be read: its version is unknown, so it counts as older
    const std::string big = read_file(setups + "меск-устой") + std::string(17000, '#') + "\n";
    write_file(setups + "меск-устой", big);
    // The first run after the oversized file is written must make a backup, and exactly one file
    // with -(bkup) in its name must appear.
    run_result first = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(first.status, 0);
    EXPECT_NE(first.output.find("создаю копию"), std::string::npos);
    size_t backups = 0;
    for (const auto& e : std::filesystem::directory_iterator(setups))
        if (e.path().filename().string().find("-(bkup)") != std::string::npos) ++backups;
    EXPECT_EQ(backups, 1u);
    // A second run must not back up again: the unreadable version leads to one copy, not to one
    // copy per run.
    run_result second = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.output.find("создаю копию"), std::string::npos);
}

// The number of signs of a line (UTF-8).
size_t signs_of(const std::string& line) {
    size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each sign counts
    // once. For example, 'Ж' is the two bytes 0xD0 0x96 and adds 1.
    for (unsigned char b : line) n += (b & 0xC0) != 0x80;
    return n;
}

TEST(NarrowPanel, StudyScreensKeepTheirIndentAndWidth) {
    temp_folder dir;
    // sw 1 selects the narrow panel for the first start; the options test shows sw 1 reported as
    // narrow-panel.
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "sw 1\n1\n-\n0\n").status, 0);
    // Opens studies 21 (with the entry 5), 22 and 23, leaving each one with b.
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n21\n5\nb\n22\nb\n23\nb\n0\n");
    ASSERT_EQ(r.status, 0);
    size_t from = r.output.find("Количественные числа");
    ASSERT_NE(from, std::string::npos) << r.output;
    // Moves back to the start of the line that holds the first study title. If no newline comes
    // before it, rfind gives npos, and npos + 1 wraps to 0, which is the start of the output.
    from = r.output.rfind('\n', from) + 1;
    // The checked text runs up to the last occurrence of the input prompt, so the menu after the
    // studies is left out.
    const std::string studies = r.output.substr(from, r.output.rfind("твой ввод") - from);
    size_t at = 0;
    while (at < studies.size()) {
        size_t nl = studies.find('\n', at);
        if (nl == std::string::npos) nl = studies.size();
        std::string line = studies.substr(at, nl - at);
        at = nl + 1;
        // Trailing blanks are dropped before counting. On an all-blank line find_last_not_of gives
        // npos, npos + 1 is 0, and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_LE(signs_of(line), 51u) << line;
        // Every non-empty line must start with a blank indent, except the rule lines drawn with
        // the long dash.
        if (!line.empty() && line.find("–––") == std::string::npos) {
            EXPECT_EQ(line[0], ' ') << line;
        }
    }
}

// The narrow panel's screens that lay out their own lines keep within 52
// columns and never cut a name or an example: the initial dictionaries
// screen, the portrait prompt, the menu of study 23 and the rules of the
// encypherage sheet, in both languages.
TEST(NarrowPanel, OwnLayoutsKeepTheirNamesWholeWithin52Columns) {
    // "1" selects Russian and "2" English at the first start, so each layout is checked in both
    // languages.
    for (const char* language : {"1", "2"}) {
        const bool english = language[0] == '2';
        temp_folder dir;
        run_result first =
            run_program("mesk-plain", dir.path(),
                        std::string("sw 1\n") + language + (english ? "\ntk 3 1\n+\nb\n0\n" : "\nвз 1 3\n+\n-\n0\n"));
        ASSERT_EQ(first.status, 0);
        // each set's file name stands whole after its arrow or on the line under it
        const std::vector<std::string> screen = lines_of(first.output);
        int names = 0;
        for (size_t i = 0; i < screen.size(); ++i) {
            const size_t arrow = screen[i].find(english ? "'-> write to:" : "'-> записать в:");
            if (arrow == std::string::npos) continue;
            // The name is whatever follows the colon after the arrow. When that part is blank, the
            // name has wrapped onto the next screen line.
            std::string name = screen[i].substr(screen[i].find(':', arrow) + 1);
            if (name.find_first_not_of(' ') == std::string::npos && i + 1 < screen.size()) name = screen[i + 1];
            name = name.substr(name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            // A whole name starts and ends with a quote; a name cut at the edge would lack its
            // closing quote.
            EXPECT_TRUE(name.size() > 2 && name.front() == '\'' && name.back() == '\'') << screen[i];
            EXPECT_LE(signs_of(screen[i]), 52u) << screen[i];
            ++names;
        }
        EXPECT_GT(names, 0);
        // Each drawing of the screen lists seven sets, so the total count must be a multiple of 7.
        EXPECT_EQ(names % 7, 0) << "seven sets each time the screen is drawn";

        run_result r = run_program("mesk-plain", dir.path(), "\n55\nppl\n6e89\n15.05.1990 Anna\nb\n23\nb\n0\n");
        ASSERT_EQ(r.status, 0);
        // The portrait prompt's example must appear on a line of its own, with a four-blank
        // indent, and uncut.
        EXPECT_NE(r.output.find("\n    '1.59:59:19/29.09.38--920.59:59:19/29.09.38'\n"), std::string::npos);
        int rules = 0, hints = 0;
        for (const std::string& line : lines_of(r.output)) {
            if (line.find(english ? "'rl' repeat last" : "'пк' повтор крайней") != std::string::npos) {
                ++hints;
                EXPECT_LE(signs_of(line), 52u) << line;
            }
            // A rule line is longer than 10 bytes, holds only blanks and dashes, and starts with
            // two blanks and a dash.
            if (line.size() > 10 && line.find_first_not_of(" -") == std::string::npos && line.starts_with("  -")) {
                ++rules;
                EXPECT_LE(signs_of(line), 52u) << line;
            }
        }
        EXPECT_GT(hints, 0);
        EXPECT_GE(rules, 4) << "the sheet's two part headers";
        // The dump-check hint of study 23's menu must be shown in the chosen language.
        EXPECT_NE(r.output.find(english ? "'d' dumpcheck" : "'о' обзор"), std::string::npos);
    }
}

}  // namespace
