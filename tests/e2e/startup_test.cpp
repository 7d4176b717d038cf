// Whole-program scenarios of start-up, the main menu and exit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "tests/e2e/fault_shim_run.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

const char* ru_folders[] = {"меск-логи",        "меск-картотеки", "меск-облики-времени", "меск-потоки-имён",
                            "меск-наиски-имён", "меск-словари",   "меск-настройки"};
const char* en_folders[] = {"mesk-logs",        "mesk-cartotheques", "mesk-time-portraits", "mesk-name-streams",
                            "mesk-name-founds", "mesk-dicts",        "mesk-setups"};

}  // namespace

TEST(Startup, FirstRunInRussian) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "1\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("choose language to operate MESK / выбери наречие управления МЕСКом:"), std::string::npos);
    for (const char* f : ru_folders) EXPECT_TRUE(fs::is_directory(dir.path() + "/" + f)) << f;
    EXPECT_FALSE(fs::exists(dir.path() + "/меск-письмена"));
    const std::string logs = dir.path() + "/меск-логи/";
    EXPECT_TRUE(file_exists(logs + "меск-лог-запусков"));
    EXPECT_TRUE(file_exists(logs + "меск-свалка-имён"));
    EXPECT_TRUE(file_exists(logs + "меск-свалка-времок"));
    const std::string base = read_file(dir.path() + "/меск-настройки/меск-устой");
    EXPECT_EQ(base.rfind("[mesk-configuration-file]\n", 0), 0u);
    EXPECT_EQ(conf_value(base, "mesk_version"), "0.99.1");
    EXPECT_EQ(conf_value(base, "menu_lang_flag"), "0");
    EXPECT_EQ(conf_value(base, "screen_mode_name"), "классическая-страница");
    // the user file is written at exit
    const std::string user = read_file(dir.path() + "/меск-настройки/меск-настрой");
    EXPECT_EQ(conf_value(user, "menu_lang_flag"), "0");
    EXPECT_NE(r.output.find("установки сохранены в 'меск-настрой'"), std::string::npos);
    // samples
    EXPECT_TRUE(file_exists(dir.path() + "/меск_читает"));
    EXPECT_TRUE(file_exists(dir.path() + "/меск-картотеки/меск-образец-картотеки"));
    EXPECT_TRUE(file_exists(dir.path() + "/меск-настройки/меск-имена-кроны"));
    // launch and finish in the launch log
    const std::string launches = read_file(logs + "меск-лог-запусков");
    EXPECT_NE(launches.find("начало работы ---"), std::string::npos);
    EXPECT_NE(launches.find("сеанс завершён ---"), std::string::npos);
}

TEST(Startup, FirstRunInEnglish) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "2\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* f : en_folders) EXPECT_TRUE(fs::is_directory(dir.path() + "/" + f)) << f;
    EXPECT_FALSE(fs::exists(dir.path() + "/меск-логи"));
    const std::string base = read_file(dir.path() + "/mesk-setups/mesk-base-config");
    EXPECT_EQ(conf_value(base, "menu_lang_flag"), "1");
    EXPECT_EQ(conf_value(base, "screen_mode_name"), "classic-page");
    EXPECT_TRUE(file_exists(dir.path() + "/mesk-setups/mesk-user-config"));
    EXPECT_TRUE(file_exists(dir.path() + "/mesk-logs/mesk-log-sessions"));
    EXPECT_NE(r.output.find("parameters saved to 'mesk-user-config'"), std::string::npos);
    EXPECT_NE(r.output.find("Have a nice day"), std::string::npos);
}

TEST(Startup, SecondRunLoadsChangedValues) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    const std::string user_path = dir.path() + "/mesk-setups/mesk-user-config";
    write_file(user_path, replace_value(read_file(user_path), "mesk_username", "Ada L. King"));
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("choose language to operate"), std::string::npos) << "no question on a later run";
    EXPECT_NE(r.output.find("'mesk-base-config' version 0.99.1 found"), std::string::npos);
    EXPECT_EQ(conf_value(read_file(user_path), "mesk_username"), "Ada L. King");
}

TEST(Startup, WidthChosenAtLanguagePromptSurvives) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "sw 1\n2\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(conf_value(read_file(dir.path() + "/mesk-setups/mesk-base-config"), "screen_mode"), "1");
    EXPECT_EQ(conf_value(read_file(dir.path() + "/mesk-setups/mesk-user-config"), "screen_mode"), "1");
}

TEST(Startup, LanguagePromptKeysAndWrongChoice) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "?\n=\n7\n2\n-\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("sw 1"), std::string::npos);
    EXPECT_NE(r.output.find("> нет такой оболочки"), std::string::npos);
}

TEST(Startup, OlderBaseFileIsBackedUp) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    const std::string base = dir.path() + "/меск-настройки/меск-устой";
    std::string old = replace_value(read_file(base), "mesk_version", "0.98");
    write_file(base, old);
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(dir.path() + "/меск-настройки/меск-устой-(bkup)_0.98"), old);
    EXPECT_EQ(conf_value(read_file(base), "mesk_version"), "0.99.1");
}

TEST(Startup, UserFileWithOnlyScreenMode) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    write_file(dir.path() + "/меск-настройки/меск-настрой", "screen_mode: 3\n");
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("настройка 'log_flag:' не найдена"), std::string::npos);
    const std::string user = read_file(dir.path() + "/меск-настройки/меск-настрой");
    EXPECT_EQ(conf_value(user, "screen_mode"), "3");
    EXPECT_EQ(conf_value(user, "log_flag"), "1");
    // the wide layout: the menu prompt stands at 41 + 4 blanks
    EXPECT_NE(r.output.find(std::string(45, ' ') + "* * * Выбирай :  "), std::string::npos);
}

TEST(Startup, OversizedConfigurationIsNeitherLoadedNorOverwritten) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    const std::string base = dir.path() + "/меск-настройки/меск-устой";
    std::string big = replace_value(read_file(base), "mesk_username", "Big") + std::string(17000, '#') + "\n";
    write_file(base, big);
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(base), big);
    EXPECT_EQ(r.output.find("'меск-устой' загружен и обновлён"), std::string::npos);
    // an oversized user file is not overwritten at exit either
    const std::string user = dir.path() + "/меск-настройки/меск-настрой";
    std::string big_user = read_file(user) + std::string(17000, '#') + "\n";
    write_file(user, big_user);
    r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(user), big_user);
    EXPECT_EQ(r.output.find("установки сохранены"), std::string::npos);
}

TEST(Startup, ConfigurationUnderEnglishNamesIsFound) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    const std::string user = dir.path() + "/mesk-setups/mesk-user-config";
    write_file(user, replace_value(read_file(user), "mesk_username", "Found Here"));
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "-\n\n0\n").status, 0);
    EXPECT_EQ(conf_value(read_file(user), "mesk_username"), "Found Here");
    EXPECT_FALSE(fs::exists(dir.path() + "/меск-настройки"));
}

TEST(Startup, LanguageSwitchRenamesFoldersAndFiles) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    const std::string user = dir.path() + "/меск-настройки/меск-настрой";
    write_file(user, replace_value(read_file(user), "menu_lang_flag", "1"));
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* f : en_folders) EXPECT_TRUE(fs::is_directory(dir.path() + "/" + f)) << f;
    for (const char* f : ru_folders) EXPECT_FALSE(fs::exists(dir.path() + "/" + f)) << f;
    EXPECT_TRUE(file_exists(dir.path() + "/mesk-logs/mesk-log-sessions"));
    EXPECT_TRUE(file_exists(dir.path() + "/mesk-cartotheques/mesk-examplary-cartotheque"));
}

// Two instances started together in one folder, many times over: each
// tests its folders by making and removing a test folder of the name, and
// neither may take the other's test folder for a real one or find it
// removed from under it. Both start and leave in order, nothing renamed.
TEST(Startup, TwoInstancesStartTogetherAndLeaveInOrder) {
    temp_folder dir;
    // the initial dictionaries written, so that a start goes straight to the menu
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\nвз 1 3\n+\n-\n0\n").status, 0);
    for (int round = 0; round < 40; ++round) {
        live_program first("mesk-plain", dir.path()), second("mesk-plain", dir.path());
        first.send("\n0\n");
        second.send("\n0\n");
        for (live_program* p : {&first, &second}) {
            ASSERT_EQ(p->wait_exit(), 0) << "round " << round << "\n" << p->output();
            ASSERT_EQ(p->output().find("переименование отменено"), std::string::npos) << p->output();
        }
    }
    for (const char* f : en_folders) EXPECT_FALSE(fs::exists(dir.path() + "/" + f)) << f;
    for (const char* f : ru_folders) EXPECT_TRUE(fs::is_directory(dir.path() + "/" + f)) << f;
}

// A folder of the other language's name that cannot take this language's
// name (a non-empty "mesk-logs" beside "меск-логи") is tried at every load
// of the settings and at exit; the refusal is told once.
TEST(Startup, RefusedFolderRenameIsToldOnce) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    fs::create_directory(dir.path() + "/mesk-logs");
    write_file(dir.path() + "/mesk-logs/kept", "x");
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n0\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string shown = mesk::flat(r.output);
    EXPECT_EQ(count_of(shown, "переименование отменено."), 1u) << shown;
    // renaming onto a folder that is not empty fails with ENOTEMPTY, or with
    // EEXIST on some file systems
    EXPECT_EQ(count_of(shown, "ошибка: " + std::string(std::strerror(ENOTEMPTY))) +
                  count_of(shown, "ошибка: " + std::string(std::strerror(EEXIST))),
              1u)
        << shown;
    EXPECT_TRUE(file_exists(dir.path() + "/mesk-logs/kept"));
}

TEST(Startup, LogFlagOffStillLogsLaunchAndFinish) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    const std::string user = dir.path() + "/меск-настройки/меск-настрой";
    write_file(user, replace_value(read_file(user), "log_flag", "0"));
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "-\n\n0\n").status, 0);
    const std::string launches = read_file(dir.path() + "/меск-логи/меск-лог-запусков");
    EXPECT_EQ(count_of(launches, "начало работы ---"), 2u);
    EXPECT_EQ(count_of(launches, "сеанс завершён ---"), 2u);
}

namespace {

// Everything below the folder, by its path there.
std::set<std::string> listing(const std::string& folder) {
    std::set<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(e.path(), folder).string());
    return entries;
}

}  // namespace

// A first start that waits for a lock, held by another first start or by
// another process, and gets a signal that asks the program to end (Ctrl+C,
// SIGTERM, SIGHUP) ends at once with status 0, having made nothing more: no
// folder, no sample, no settings file, no line in the launch log. It never
// goes on without the lock. The wait is met at the program folder's lock
// (its first folder test), at a sample's folder, at the settings folder
// when the base settings file is to be written, and at the launch log.
TEST(Startup, AStartWaitingForALockEndsOnASignalHavingMadeNothing) {
    struct wait_case {
        const char* name;
        // what stands in the folder before the start (the program folder given)
        std::function<void(const std::string&)> prepare;
        const char* held;  // what the test holds locked ("": the program folder, held by A)
    } cases[] = {
        {"the program folder, held by another first start", [](const std::string&) {}, ""},
        {"a sample's folder", [](const std::string& dir) { fs::create_directory(dir + "/mesk-cartotheques"); },
         "mesk-cartotheques"},
        {"the settings folder, at the base settings file",
         [](const std::string& dir) {
             fs::create_directory(dir + "/mesk-setups");
             write_file(dir + "/mesk-setups/mesk-kronal-names", "kept\n");
         },
         "mesk-setups"},
        {"the launch log",
         [](const std::string& dir) {
             fs::create_directory(dir + "/mesk-logs");
             write_file(dir + "/mesk-logs/mesk-log-sessions", "");
         },
         "mesk-logs/mesk-log-sessions"},
    };
    for (const wait_case& c : cases) {
        for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(c.name) + ", signal " + std::to_string(sig));
            temp_folder dir;
            c.prepare(dir.path());
            // A, an English first start, holds the program folder's lock at
            // the test of a folder of the other language
            const shim_pause holding("меск-логи", "mkdir");
            std::unique_ptr<live_program> a;
            std::unique_ptr<held_lock> held;
            const std::string waited = *c.held ? dir.path() + "/" + c.held : dir.path();
            if (*c.held) {
                held = std::make_unique<held_lock>(waited);
            } else {
                a = std::make_unique<live_program>("mesk-plain", dir.path(), false, holding.options());
                a->send("2\n-\n0\n");
                ASSERT_TRUE(holding.reached_by(*a)) << a->output();
            }
            const std::set<std::string> before = listing(dir.path());
            const lock_found_held waiting;
            live_program b("mesk-plain", dir.path(), false, waiting.options());
            b.send("2\n-\n0\n");
            ASSERT_TRUE(waiting.told_by(b, waited)) << b.output();
            // what B made before its wait (the folders and samples before it)
            const std::set<std::string> at_wait = listing(dir.path());
            if (!*c.held) {
                EXPECT_EQ(at_wait, before) << "B made something while A held the program folder's lock";
            }
            b.signal(sig);
            int status = -1;
            ASSERT_TRUE(b.ended_within(10'000, &status)) << "the wait for the lock did not end\n" << b.output();
            EXPECT_EQ(status, 0) << b.output();
            EXPECT_EQ(listing(dir.path()), at_wait) << b.output();
            // no settings saved as at an exit, no line logged
            EXPECT_FALSE(fs::exists(dir.path() + "/mesk-setups/mesk-user-config"));
            EXPECT_EQ(read_file(dir.path() + "/mesk-logs/mesk-log-sessions"), "");
            // the other goes on and ends well, in its language
            if (a) {
                holding.let_go();
                EXPECT_EQ(a->wait_exit(), 0) << a->output();
                for (const char* f : en_folders) EXPECT_TRUE(fs::is_directory(dir.path() + "/" + f)) << f;
                for (const char* f : ru_folders) EXPECT_FALSE(fs::exists(dir.path() + "/" + f)) << f;
                const std::string log = read_file(dir.path() + "/mesk-logs/mesk-log-sessions");
                EXPECT_EQ(count_of(log, "session started"), 1u) << log;
                EXPECT_EQ(count_of(log, "session finished"), 1u) << log;
            }
        }
    }
}

TEST(Menu, RouterAliases) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    // exits: every exit alias ends the program; "й+" too
    for (const char* quit : {"0", "q", "Q", "й", "Й", "й+"}) {
        // the line after the exit is never read
        std::string script = "-\n\n";
        script += quit;
        script += "\nx\n";
        run_result r = run_program("mesk-plain", dir.path(), script);
        EXPECT_EQ(r.status, 0) << quit;
        EXPECT_EQ(r.output.find("это бред"), std::string::npos) << quit;
        EXPECT_NE(r.output.find("установки сохранены"), std::string::npos) << quit;
    }
    // "55 +" is wrong input; an empty line too; commands return with the return notice
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n55 +\n\nrt\nhn\nb\n11\n0\n0\nx\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(count_of(r.output, "это бред! пробуй иначе."), 3u);
    EXPECT_GE(count_of(r.output, "> возвращаемся <"), 1u);
    // leaving the options loop with "0" returns to the menu, the next "0" exits
    EXPECT_EQ(count_of(r.output, "установки сохранены"), 1u);
}

TEST(Menu, QuoteAndInformationCommands) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    run_result r = run_program("mesk-plain", dir.path(), "-\n\nvr\n\n7\n1\nb\n0\nx\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("/54] — "), std::string::npos) << "a neutral quote at least once";
    EXPECT_NE(r.output.find("license"), std::string::npos);
    EXPECT_NE(r.output.find("> turning back <"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input"), std::string::npos);
}

TEST(Menu, EndOfInputExitsLikeZero) {
    temp_folder dir;
    run_result r = run_program("mesk-plain", dir.path(), "1\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("установки сохранены в 'меск-настрой'"), std::string::npos);
    EXPECT_TRUE(file_exists(dir.path() + "/меск-настройки/меск-настрой"));
}

TEST(Menu, EndOfInputAtLanguagePromptExitsInOrder) {
    temp_folder dir;
    run_result r = run_program("mesk", dir.path(), "");
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);
}

TEST(StudyCommands, NumericFromTheMainMenu) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    run_result r = run_program("mesk-plain", dir.path(), "-\n\nnv\n10-12\n5.\nb\n0\nx\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("numeric range"), std::string::npos);
    EXPECT_NE(r.output.find("      11  --  i."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("> turning back <"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input"), std::string::npos);
}

TEST(StudyCommands, AlphabeticFromTheMainMenu) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    const std::string user = dir.path() + "/mesk-setups/mesk-user-config";
    write_file(user, replace_value(read_file(user), "alphabet_for_dict_1", "2"));
    run_result r = run_program("mesk-plain", dir.path(), "-\n\n22\ny-ab\nabя\nb\n0\nx\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("'al1' | latin modern alphabet"), std::string::npos);
    EXPECT_NE(r.output.find("4th seq. '12'  ||  ab "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("are you drunk or what?"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input"), std::string::npos);
}

TEST(StudyCommands, CalendaricFromTheMainMenuWithSavedCalendar) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "2\n-\n0\n").status, 0);
    const std::string user = dir.path() + "/mesk-setups/mesk-user-config";
    // the Julian calendar, saved in the file, holds after a restart: 1900 is leap there
    std::string text = replace_value(read_file(user), "calendar_flag", "1");
    text = replace_value(text, "clndr_name_order_fmt_flag", "2");
    write_file(user, text);
    run_result r = run_program("mesk-plain", dir.path(), "-\n\ntm\n29.02.1900\n22.07.2022--23.07.2022\n\n0\nx\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("1th day. '29021900'"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("2th day. '23072022'"), std::string::npos);
    EXPECT_EQ(r.output.find("wrong input"), std::string::npos);
}

TEST(StudyCommands, CloseLookFromTheMainMenuInBothViews) {
    temp_folder dir;
    ASSERT_EQ(run_program("mesk-plain", dir.path(), "1\n-\n0\n").status, 0);
    run_result r = run_program("mesk-plain", dir.path(), "-\n\nро\n1234\nв\n1234\nb\n0\nx\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("1234 ————: вещь"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("| простой вид"), std::string::npos);
    EXPECT_NE(r.output.find(" 3 5 7 \n"), std::string::npos);
    EXPECT_EQ(r.output.find("это бред"), std::string::npos);
}
