// Whole-program scenarios under faults and hostile files: nothing lost,
// nothing written outside the program folder, no hang.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/test_support.h"

using mesk::flat;

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

// First start writing the clean Russian nouns and the English nouns, which
// become dictionaries 1 and 2.
const char* RU_FIRST_START = "1\nвз 1 3\n+\n-\n0\n";
const char* SETUPS = "меск-настройки";

bool shows(const run_result& r, const std::string& piece) {
    return flat(r.output).find(flat(piece)) != std::string::npos;
}

class Reliability : public ::testing::Test {
protected:
    // The program folder lies one level below the temporary folder, so that
    // "../../x" from a working folder lands in the temporary folder.
    void SetUp() override {
        prog_ = dir_.path() + "/prog";
        fs::create_directory(prog_);
    }
    void start(const char* first_start = RU_FIRST_START) {
        run_result r = run_program("mesk-plain", prog_, first_start);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    std::string path(const std::string& rest) const { return prog_ + "/" + rest; }
    std::string setups(const std::string& name) const { return path(std::string(SETUPS) + "/" + name); }
    run_result again(const std::string& script, run_options options = {}) {
        if (options.timeout_seconds == 60) options.timeout_seconds = 30;
        run_result r = run_program("mesk-plain", prog_, "\n" + script, options);
        EXPECT_FALSE(r.timed_out) << r.output;
        return r;
    }
    void set_option(const std::string& file, const std::string& key, const std::string& value) {
        write_file(setups(file), replace_value(read_file(setups(file)), key, value));
    }
    temp_folder dir_;
    std::string prog_;
};

}  // namespace

// 1. A configuration file that is there but cannot be read is reported and
// never written over, at start-up or at exit. A folder stands in for an
// unreadable file: the tests may run as root, who reads any file.
TEST_F(Reliability, UnreadableConfigurationFilesAreNotOverwritten) {
    start();
    fs::remove(setups("меск-устой"));
    fs::remove(setups("меск-настрой"));
    fs::create_directory(setups("меск-устой"));
    fs::create_directory(setups("меск-настрой"));
    run_result r = again("0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(shows(r, "текущей версии не найден, создаю новый")) << r.output;
    EXPECT_TRUE(shows(r, "файл настроек 'меск-устой' не загружен и не будет перезаписан")) << r.output;
    EXPECT_TRUE(shows(r, "файл настроек 'меск-настрой' не загружен, поэтому не перезаписан")) << r.output;
    EXPECT_TRUE(fs::is_directory(setups("меск-устой")));
    EXPECT_TRUE(fs::is_directory(setups("меск-настрой")));
}

// 2. A full disk while command 44 adds words: no entry is left cut, the
// failure is told once with the system's reason, and the stream is shown.
TEST_F(Reliability, FullDiskLeavesTheDictionaryWholeAndTheStreamGoesOn) {
    start();
    const std::string dict = path("меск-словари/чист-русск-существ");
    const std::string before = read_file(dict);
    ASSERT_FALSE(before.empty());
    run_options full;
    full.file_size_limit = static_cast<long long>(before.size()) + 7;  // a cut entry would fit, a whole one not
    run_result r = again("44\nзюзябра кукуцапль бармаглотище\nb\n0\n", full);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(dict), before);
    EXPECT_EQ(count_of(flat(r.output), "не дописан: " + std::string(std::strerror(EFBIG))), 1u) << r.output;
    EXPECT_FALSE(shows(r, "нет прав доступа на создание и запись словаря")) << r.output;
    EXPECT_TRUE(shows(r, "'кукуцапль'")) << r.output;
    EXPECT_TRUE(shows(r, "П О Т В О Р Ы И М Ё Н")) << r.output;
}

// 3. A configuration file made read-only keeps its text and its mode; a
// linked one stays a link and its target is written.
TEST_F(Reliability, ReadOnlyAndLinkedConfigurationFiles) {
    start();
    const std::string base = setups("меск-устой");
    write_file(base, read_file(base) + "# kept by hand\n");
    ASSERT_EQ(::chmod(base.c_str(), 0444), 0);
    const std::string user_target = dir_.path() + "/my-settings";
    fs::rename(setups("меск-настрой"), user_target);
    fs::create_symlink(user_target, setups("меск-настрой"));
    write_file(user_target, replace_value(read_file(user_target), "mesk_username", "Тот Самый"));

    run_result r = again("0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(read_file(base).find("# kept by hand\n"), std::string::npos);
    EXPECT_EQ(fs::status(base).permissions(), fs::perms(0444));
    EXPECT_TRUE(shows(r, "файл настроек 'меск-устой' только для чтения и не перезаписан")) << r.output;
    EXPECT_FALSE(shows(r, "'меск-устой' загружен и обновлён до версии 0.99.1")) << r.output;
    EXPECT_TRUE(shows(r, "'меск-настрой' загружен и обновлён до версии 0.99.1")) << r.output;
    EXPECT_TRUE(fs::is_symlink(setups("меск-настрой")));
    EXPECT_EQ(conf_value(read_file(user_target), "mesk_username"), "Тот Самый");
    EXPECT_EQ(conf_value(read_file(user_target), "mesk_version"), "0.99.1");
    ::chmod(base.c_str(), 0644);
}

// 4. The temporary file of a save that was killed does not stay, wherever
// the program writes one: in a working folder, the texts folder, or a
// folder below one that a file name of the settings leads to (a lists file
// "sub/mylist"). A user's file that only looks like one stays, the form the
// program once gave its temporaries among them.
TEST_F(Reliability, StartUpRemovesTemporariesLeftByAKill) {
    start();
    set_option("меск-настрой", "filename_list", "sub/mylist");
    fs::create_directories(path("меск-картотеки/sub"));
    fs::create_directories(path("меск-письмена"));
    const std::string mark(mesk::TEMP_MARK);
    const std::vector<std::string> killed = {
        "меск-настройки/меск-настрой" + mark + "Xy12Ab",
        "меск-словари/чист-русск-существ" + mark + "000aaa",
        "меск-картотеки/sub/mylist" + mark + "Qw12Er",
        "меск-письмена/меск-сведь-71.pdf" + mark + "a1B2c3",
    };
    const std::vector<std::string> users = {
        "меск-настройки/notes.tmp-kept",
        "меск-словари/англ-существ.tmp-backup",
        "notes.tmp-v2copy",
        "меск-картотеки/sub/mylist.tmp-Qw12Er",
    };
    for (const std::string& f : killed) write_file(path(f), "cut");
    for (const std::string& f : users) write_file(path(f), "the user's");
    run_result r = again("0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const std::string& f : killed) EXPECT_FALSE(file_exists(path(f))) << f;
    for (const std::string& f : users) EXPECT_EQ(read_file(path(f)), "the user's") << f;
}

// 5. A log that cannot be written (a full disk) is told once a session.
TEST_F(Reliability, FailedLogWriteIsToldOnce) {
    start();
    // the launch log is the largest file the run writes: it alone is full
    const std::string launches = path("меск-логи/меск-лог-запусков");
    write_file(launches, read_file(launches) + std::string(200000, '#') + "\n");
    const std::string before = read_file(launches);
    run_options full;
    full.file_size_limit = static_cast<long long>(before.size());
    run_result r = again("0\n", full);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(count_of(flat(r.output), "запись в журнал не удалась"), 1u) << r.output;
    EXPECT_TRUE(shows(r, std::string("(") + std::strerror(EFBIG) + ")")) << r.output;
    EXPECT_EQ(read_file(launches), before);
}

// 6. File names from the configuration files stay in their folders.
TEST_F(Reliability, FileNamesFromTheFilesCannotLeadOutOfTheProgramFolder) {
    start();
    // the user file's values are refused: the base file's hold
    set_option("меск-устой", "filename_dict_2", "англ-существ");
    set_option("меск-настрой", "filename_dict_2", "../../victim");
    set_option("меск-настрой", "filename_words_stream", "../../streamout");
    run_result r = again("44+\nzebrula\nb\n0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(shows(r, "настройка 'filename_dict_2' отвергнута: имя файла '../../victim' выводит из своей ветки"))
        << r.output;
    EXPECT_TRUE(shows(r, "настройка 'filename_words_stream' отвергнута")) << r.output;
    EXPECT_FALSE(file_exists(dir_.path() + "/victim"));
    EXPECT_FALSE(file_exists(dir_.path() + "/streamout-1.txt"));
    EXPECT_NE(read_file(path("меск-словари/англ-существ")).find("--'zebrula'\n"), std::string::npos);
    EXPECT_TRUE(file_exists(path("меск-потоки-имён/меск-поток-имён-1.txt")));
    // the refused names are not saved back
    EXPECT_EQ(conf_value(read_file(setups("меск-настрой")), "filename_dict_2"), "англ-существ");
}

// 7. A program folder whose path does not fit is refused, never cut.
TEST_F(Reliability, TooLongProgramPathIsRefused) {
    std::string deep = dir_.path();
    while (deep.size() <= 800) deep += "/" + std::string(100, 'd');
    fs::create_directories(deep);
    run_result r = run_program("mesk-plain", deep, "1\n0\n", 30);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("the program path is too long"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("путь к программе слишком длинный"), std::string::npos) << r.output;
    // no working folder anywhere on the way
    for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
        EXPECT_EQ(e.path().filename().string().rfind("меск-", 0), std::string::npos) << e.path();
}

// 8. A named pipe in place of the launch log or the words dump.
TEST_F(Reliability, NamedPipesAreReportedNotWaitedOn) {
    start();
    for (const char* log : {"меск-логи/меск-лог-запусков", "меск-логи/меск-свалка-имён"}) {
        fs::remove(path(log));
        ASSERT_EQ(::mkfifo(path(log).c_str(), 0666), 0);
    }
    run_result r = again("44\nзюзябра\nb\n0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(shows(r, "'меск-лог-запусков' .. не обычный файл, пропущен")) << r.output;
    EXPECT_TRUE(shows(r, "'меск-свалка-имён' .. не обычный файл, пропущен")) << r.output;
    EXPECT_TRUE(shows(r, "command 44, words dump log: сбой открытия или создания файла")) << r.output;
    EXPECT_TRUE(shows(r, "'зюзябра'")) << r.output;
}

// 9. Input without a line end costs no more memory than its line limit.
TEST_F(Reliability, EndlessLineDoesNotGrowMemory) {
    start();
    run_result base = again("0\n");
    ASSERT_EQ(base.status, 0);
    // 64 MB and no line end, read from a file (the test itself stays small:
    // a child's peak memory counts what it shared with its parent)
    run_options endless;
    endless.stdin_path = dir_.path() + "/endless";
    {
        std::ofstream out(endless.stdin_path, std::ios::binary);
        const std::string block(1u << 20, 'x');
        out << "\n";  // past the start-up pause, to the main menu
        for (int i = 0; i < 64; ++i) out << block;
    }
    run_result menu = again("", endless);
    EXPECT_EQ(menu.status, 0) << menu.output.substr(0, 2000);
    EXPECT_LT(menu.max_rss_kb, base.max_rss_kb + 24 * 1024) << base.max_rss_kb;
    // and at the language question of a first run
    temp_folder fresh;
    run_result first = run_program("mesk-plain", fresh.path(), "", endless);
    EXPECT_EQ(first.status, 0);
    EXPECT_LT(first.max_rss_kb, base.max_rss_kb + 24 * 1024) << base.max_rss_kb;
}

// 10. A stream file name that leaves no room for its index: one try, told.
TEST_F(Reliability, LongStreamFileNameFailsAtOnce) {
    start();
    set_option("меск-настрой", "filename_words_stream", std::string(255, 'n'));
    run_result r = again("44+\nzebrula\nb\n0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(shows(r, "words output stream: сбой открытия или создания файла")) << r.output;
    EXPECT_TRUE(shows(r, std::string("причина: ") + std::strerror(ENAMETOOLONG))) << r.output;
}

// 11. A refused value is told as refused, a missing key as missing.
TEST_F(Reliability, RefusedValuesAreToldApartFromMissingKeys) {
    start();
    std::string text = read_file(setups("меск-настрой"));
    text = replace_value(text, "screen_mode", "123456789012345678901234567890");
    text = replace_value(text, "view_flag", "9");
    text.erase(text.find("zi_flag: "), text.find('\n', text.find("zi_flag: ")) + 1 - text.find("zi_flag: "));
    write_file(setups("меск-настрой"), text);
    run_result r = again("0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    // (a long value may be wrapped inside itself)
    EXPECT_TRUE(shows(r, "настройка 'screen_mode' отвергнута: значение '1234567890")) << r.output;
    EXPECT_TRUE(shows(r, "вне допустимых 1..3")) << r.output;
    EXPECT_TRUE(shows(r, "настройка 'view_flag' отвергнута: значение '9' вне допустимых 1..6")) << r.output;
    EXPECT_TRUE(shows(r, "настройка 'zi_flag:' не найдена в файле настроек")) << r.output;
    EXPECT_FALSE(shows(r, "'screen_mode:' не найдена")) << r.output;
    EXPECT_EQ(conf_value(read_file(setups("меск-настрой")), "screen_mode"), "2");
}

// 12. A dictionary that cannot be written still serves the typed line.
TEST_F(Reliability, ReadOnlyDictionaryKeepsTheTypedLine) {
    start();
    const std::string dict = path("меск-словари/чист-русск-существ");
    const std::string before = read_file(dict);
    ASSERT_EQ(::chmod(dict.c_str(), 0444), 0);
    run_result r = again("44\nзюзябра zebrula\nb\n0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(shows(r, "нет прав доступа на создание и запись словаря")) << r.output;
    EXPECT_FALSE(shows(r, "не найдена в файле")) << r.output;  // no stamp is blamed
    EXPECT_FALSE(shows(r, "ни одной алфавитной печати")) << r.output;
    EXPECT_TRUE(shows(r, "'зюзябра'")) << r.output;
    EXPECT_TRUE(shows(r, "'zebrula'")) << r.output;
    EXPECT_EQ(read_file(dict), before);
    EXPECT_NE(read_file(path("меск-словари/англ-существ")).find("--'zebrula'\n"), std::string::npos);
    ::chmod(dict.c_str(), 0644);
}

// 12a. A read-only dictionary is spoken of as such, never as a fragment: a
// word it holds is "already in dictionary", a new word is told once a line
// that the dictionary is read-only and nothing was added.
TEST_F(Reliability, ReadOnlyDictionaryIsCalledReadOnly) {
    start("2\ntk 3 1\n+\nb\n0\n");
    const std::string dict = path("mesk-dicts/english-nouns");
    const std::string before = read_file(dict);
    ASSERT_EQ(::chmod(dict.c_str(), 0444), 0);
    run_result r = again("44\nhouse qwertyx zebrula\nhouse\nzebrula\nb\n0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string shown = mesk::without_breaks(r.output);
    auto times = [&](const std::string& piece) { return count_of(shown, mesk::without_breaks(piece)); };
    EXPECT_EQ(times("--'house' is already in dictionary"), 2u) << r.output;
    const std::string told = "/mesk-dicts/english-nouns' is read-only: '";
    EXPECT_EQ(times(told), 2u) << r.output;  // once for each line with a new word
    EXPECT_EQ(times(told + "qwertyx' was not added.\nnew words of this stream are not added to it."), 1u) << r.output;
    EXPECT_EQ(times(told + "zebrula' was not added."), 1u) << r.output;
    EXPECT_EQ(r.output.find("fragment"), std::string::npos) << r.output;
    EXPECT_EQ(read_file(dict), before);
    ::chmod(dict.c_str(), 0644);
}

// 13. A folder in place of a sample file is reported; start-up goes on.
TEST_F(Reliability, FolderInPlaceOfASampleIsPassed) {
    fs::create_directory(path("меск_читает"));
    run_result r = run_program("mesk-plain", prog_, "1\n0\n", 30);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(shows(r, "'меск_читает' .. не обычный файл; образец не записан")) << r.output;
    EXPECT_TRUE(fs::is_directory(path("меск_читает")));
    EXPECT_TRUE(file_exists(setups("меск-настрой")));
}

namespace {

// About 60 KB of made-up Latin words, the same at every call: the words
// stream of them makes a PDF document of about a megabyte.
std::string words_file_text() {
    std::string text;
    unsigned seed = 12345;
    while (text.size() < 60000) {
        seed = seed * 1103515245u + 12345u;
        const int letters = 4 + static_cast<int>((seed >> 16) % 6);
        for (int k = 0; k < letters; ++k) {
            seed = seed * 1103515245u + 12345u;
            text += static_cast<char>('a' + (seed >> 16) % 26);
        }
        text += ' ';
    }
    return text + "\n";
}

// Anything left of a save in the program folder's tree: a name that is no
// whole file's ("<name>" and the temporaries' mark, or a PDF's "<name>.pdf.XXXXXX").
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find(mesk::TEMP_MARK) != std::string::npos || name.find(".pdf.") != std::string::npos)
            found.push_back(e.path().string());
    }
    return found;
}

// The names in the system's temporary folder that begin with "mesk-font".
std::vector<std::string> font_copies() {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(P_tmpdir, ec))
        if (e.path().filename().string().rfind("mesk-font", 0) == 0) found.push_back(e.path().string());
    return found;
}

class ReliabilityOfPdf : public Reliability {
protected:
    // A words stream read from a file of 60 KB, written as a PDF by "44+".
    void SetUp() override {
        Reliability::SetUp();
        start();
        set_option("меск-настрой", "write_fmt", "pdf");
        set_option("меск-настрой", "words_input_source_flag", "2");
        write_file(path("меск_читает"), words_file_text());
    }
    std::string streams() const { return path("меск-потоки-имён"); }
};

// The end of a long output, where the notices of the writes stand.
std::string last_lines(const run_result& r) {
    return r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
}

// The files the process holds open right in the system's temporary folder
// (P_tmpdir, or TMPDIR where it differs), removed ones too.
std::vector<std::string> held_in_temporary_folder(pid_t pid) {
    std::vector<std::string> held;
    std::error_code ec;
    const fs::path tmp_dirs[] = {fs::path(P_tmpdir), fs::temp_directory_path(ec)};
    for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code link_ec;
        const fs::path target = fs::read_symlink(e.path(), link_ec);
        for (const fs::path& tmp : tmp_dirs)
            if (!link_ec && !tmp.empty() && target.parent_path() == tmp) held.push_back(target.string());
    }
    return held;
}

// What a run killed at the first file made in a watched folder saw.
struct killed_run {
    bool killed = false;            // the program was killed there
    std::vector<std::string> held;  // what it held open in the temporary folder then
};

// Runs the program with the script and kills it (SIGKILL) the moment a file
// is made in the watched folder, after noting the files it holds open in
// the system's temporary folder at that moment.
killed_run kill_at_first_file(const std::string& folder, const std::string& script, const std::string& watched) {
    killed_run seen;
    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (events < 0) return seen;
    ::inotify_add_watch(events, watched.c_str(), IN_CREATE);
    const started_program p = start_program("mesk-plain", folder);
    if (p.pid < 0) {
        ::close(events);
        return seen;
    }
    // the script is small: the pipe takes it whole
    const bool sent = ::write(p.in, script.data(), script.size()) == static_cast<ssize_t>(script.size());
    ::close(p.in);
    EXPECT_TRUE(sent);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool open = true;
    char buf[65536];
    while (open && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{events, POLLIN, 0}, {p.out, POLLIN, 0}};
        ::poll(fds, 2, 200);
        if ((fds[0].revents & POLLIN) && !seen.killed && ::read(events, buf, sizeof buf) > 0) {
            seen.held = held_in_temporary_folder(p.pid);
            ::kill(p.pid, SIGKILL);
            seen.killed = true;
        }
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            const ssize_t n = ::read(p.out, buf, sizeof buf);  // the output is not looked at
            if (n <= 0) open = false;
        }
    }
    ::kill(p.pid, SIGKILL);  // (a program that is still running after the deadline)
    ::waitpid(p.pid, nullptr, 0);
    ::close(p.out);
    ::close(events);
    return seen;
}

}  // namespace

// 14. A file-size limit (ulimit -f) fails the writes that pass it, as a full
// disk does: the PDF document is told as not written and nothing of it
// stays, the program goes on and saves its settings. 150 KB fails it while
// the font is made ready, 700 KB while the document is written.
TEST_F(ReliabilityOfPdf, FileSizeLimitFailsTheDocumentAndTheProgramGoesOn) {
    for (const long long limit : {150LL * 1024, 700LL * 1024}) {
        SCOPED_TRACE(limit);
        run_options small;
        small.file_size_limit = limit;
        const std::string width = limit < 700 * 1024 ? "3" : "1";
        run_result r = again("44+\n\nsw " + width + "\n0\n", small);
        EXPECT_EQ(r.status, 0) << last_lines(r);
        EXPECT_TRUE(shows(r, "файл не записан")) << last_lines(r);
        EXPECT_FALSE(shows(r, "файл успешно записан"));
        EXPECT_TRUE(fs::is_empty(streams()));
        EXPECT_TRUE(leftovers(prog_).empty()) << leftovers(prog_).front();
        EXPECT_TRUE(shows(r, "установки сохранены в 'меск-настрой'"));
        EXPECT_EQ(conf_value(read_file(setups("меск-настрой")), "screen_mode"), width);
    }
    // without the limit the same document is written
    run_result r = again("44+\n\n0\n");
    EXPECT_TRUE(shows(r, "файл успешно записан")) << last_lines(r);
    EXPECT_TRUE(file_exists(streams() + "/меск-поток-имён-1.pdf"));
}

// 15. A kill while a PDF document is written leaves no temporary file that
// the next start does not remove, and none in the system's temporary folder:
// the font is never copied there (the program holds no file of that folder
// open as it writes, and the folder's "mesk-font" files are as before).
TEST_F(ReliabilityOfPdf, KillWhileTheDocumentIsWrittenLeavesNoTemporary) {
    const std::vector<std::string> copies_before = font_copies();
    // the kill comes as the document's file is made; a try in which the
    // document was whole before the kill landed is tried again
    bool caught = false;
    for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
        const killed_run run = kill_at_first_file(prog_, "\n44+\n\n0\n", streams());
        ASSERT_TRUE(run.killed);
        EXPECT_TRUE(run.held.empty()) << run.held.front();
        caught = !leftovers(prog_).empty();
    }
    if (!caught) GTEST_SKIP() << "the document was always whole before the kill landed";
    EXPECT_EQ(font_copies(), copies_before);
    run_result r = again("0\n");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(leftovers(prog_).empty()) << leftovers(prog_).front();
    for (const auto& e : fs::directory_iterator(streams())) EXPECT_EQ(e.path().extension(), ".pdf") << e.path();
}

// 16. A kill at the first write of a new output file (a portrait in a file
// of its own, a numbered words stream or search result) leaves nothing under
// the file's name: no empty file that would stay for good and push the next
// output to "-(1)" or "-2". Only a temporary stays, which the next start
// removes; the next output then takes the name. The fault shim kills the
// program at that write.
TEST_F(Reliability, KillAtTheFirstWriteOfANewOutputLeavesNoFileUnderItsName) {
    start();
    set_option("меск-настрой", "writing_style", "3");
    const struct {
        const char* script;
        const char* folder;
        const char* file;
        const char* next;  // the name an output takes when the file stands
    } outputs[] = {
        {"55+\n15.05.1990 Анна\nb\n0\n", "меск-облики-времени", "15-05-1990-Анна.txt", "15-05-1990-Анна-(1).txt"},
        {"44+\nalpha beta\nb\n0\n", "меск-потоки-имён", "меск-поток-имён-1.txt", "меск-поток-имён-2.txt"},
        {"45+\n4-5\nb\n0\n", "меск-наиски-имён", "меск-наиск-имён-1.txt", "меск-наиск-имён-2.txt"},
    };
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.file);
        run_options kill;
        kill.preload = MESK_FAULT_SHIM;
        kill.environment = {std::string("MESK_SHIM_KILL_AT_WRITE=") + output.file};
        const run_result killed = again(output.script, kill);
        EXPECT_NE(killed.status, 0) << "the program was not killed\n" << killed.output;
        const std::string folder = path(output.folder);
        EXPECT_FALSE(fs::exists(folder + "/" + output.file));
        EXPECT_EQ(leftovers(folder).size(), 1u);
        const run_result next = again(output.script);
        EXPECT_EQ(next.status, 0) << next.output;
        EXPECT_TRUE(leftovers(folder).empty()) << leftovers(folder).front();
        EXPECT_GT(fs::file_size(folder + "/" + output.file), 100u) << next.output;
        EXPECT_FALSE(fs::exists(folder + "/" + output.next));
    }
}
