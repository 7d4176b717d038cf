// Two instances of the program in one folder lose nothing of each other's:
// a write decided on a shared file is decided and made under its lock, a
// lock that cannot be had refuses the change and says so, and a wait for a
// lock ends when a signal asks the program to end. The second instance is
// a real one, or the test holds the lock; a rename is held at the moment
// that matters by the fault shim (tests/support/fault_shim.cpp), which also
// makes every lock fail as on a file system without locks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/fault_shim_run.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

class TwoInstances : public program_scenario {};

// Two first starts in one folder. A writes the initial sets and is held
// between the temporary of its first dictionary and the rename that puts it
// in place, the dictionary's lock held (it decided on the file, an empty one
// it made, under that lock); meanwhile B starts, takes the same offer and
// waits for that lock. Once A has written, B decides on what A wrote and
// adds to it what it lacks (nothing) instead of making it anew, then adds a
// word at 44: the word stays, and no entry is there twice. So also with
// "+!" (write clean): B's clean write is decided on A's file, under its lock.
TEST(TwoFirstStarts, KeepTheWordsOfEach) {
    for (const std::string command : {"+", "+!"}) {
        SCOPED_TRACE(command);
        const temp_folder dir;
        auto path = [&dir](const std::string& rest) { return dir.path() + "/" + rest; };
        const shim_pause pause("clean-russian-nouns");
        live_program a("mesk-plain", dir.path(), false, pause.options());
        a.send("2\ntk 1 3\n" + command + "\n-\n0\n");
        ASSERT_TRUE(pause.reached_by(a)) << a.output();
        const lock_found_held waiting;
        live_program b("mesk-plain", dir.path(), false, waiting.options());
        b.send("tk 1 3\n" + command + "\n-\n\n44\nпроверкаслово\nb\n0\n");
        ASSERT_TRUE(waiting.told_by(b, path("mesk-dicts/clean-russian-nouns"))) << b.output();
        pause.let_go();
        EXPECT_EQ(a.wait_exit(), 0) << a.output();
        EXPECT_EQ(b.wait_exit(), 0) << b.output();
        EXPECT_NE(b.output().find("--'проверкаслово' is added to dictionary"), std::string::npos) << b.output();
        EXPECT_NE(mesk::flat(b.output()).find("file has words"), std::string::npos) << b.output();
        const std::string russian = read_file(path("mesk-dicts/clean-russian-nouns"));
        EXPECT_EQ(count_of(russian, "--'проверкаслово'\n"), 1u) << "the word added by B is lost";
        EXPECT_EQ(count_of(russian, "DICTIONARY STAMP"), 1u);
        // every entry of the set once
        for (const std::string& line : mesk::lines_of(russian)) {
            if (line.find(")--'") != std::string::npos) {
                EXPECT_EQ(count_of(russian, "\n" + line + "\n"), 1u) << line;
            }
        }
        const std::string english = read_file(path("mesk-dicts/english-nouns"));
        EXPECT_EQ(count_of(english, "DICTIONARY STAMP"), 1u);
        for (const auto& e : fs::directory_iterator(path("mesk-dicts")))
            EXPECT_EQ(e.path().filename().string().find(mesk::TEMP_MARK), std::string::npos) << e.path();
    }
}

// Two first starts in one folder: B makes its settings folder while A tests
// whether that folder stands, by making and removing a test folder of its
// name. The making waits for the test, as two tests wait for each other: B
// is held at the making (inside the program folder's lock), A's test finds
// that lock held and waits; then B makes the folder, and A's test finds it.
// Neither takes the other's folder for its own or removes it; both end well.
TEST(TwoFirstStarts, MakeAndTestTheirFoldersInTurn) {
    const temp_folder dir;
    const shim_pause making("меск-настройки", "mkdir:2");
    live_program b("mesk-plain", dir.path(), false, making.options());
    b.send("1\n-\n0\n");
    ASSERT_TRUE(making.reached_by(b)) << b.output();
    const shim_pause removing("меск-настройки", "rmdir");
    const lock_found_held waiting;
    std::vector<std::string> environment = removing.environment();
    environment.push_back(waiting.variable());
    live_program a("mesk-plain", dir.path(), false, with_shim(environment));
    a.send("1\n-\n0\n");
    // A is held at the removal of its test folder, or waits for B's lock
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!removing.reached() && !waiting.told_of(dir.path()) && std::chrono::steady_clock::now() < deadline)
        a.wait_for(SHIM_NOTHING, 20);
    making.let_go();
    EXPECT_TRUE(b.wait_for("'меск-настройки' .. ")) << b.output();
    removing.let_go();
    EXPECT_EQ(b.wait_exit(), 0) << b.output();
    EXPECT_EQ(a.wait_exit(), 0) << a.output();
    EXPECT_TRUE(waiting.told_of(dir.path())) << "A did not wait for the making of B's folder";
    EXPECT_NE(b.output().find("'меск-настройки' .. создана"), std::string::npos) << b.output();
    EXPECT_NE(a.output().find("'меск-настройки' .. есть"), std::string::npos) << a.output();
    for (const char* folder : {"меск-логи", "меск-настройки", "меск-словари", "меск-картотеки", "меск-облики-времени",
                               "меск-потоки-имён", "меск-наиски-имён"})
        EXPECT_TRUE(fs::is_directory(dir.path() + "/" + folder)) << folder;
}

// A sample that another instance wrote while this one was writing its own
// (and that its user may have changed already) is not written over.
TEST_F(TwoInstances, ASampleWrittenMeanwhileIsNotWrittenOver) {
    const shim_pause pause("меск-образец-картотеки");
    live_program a("mesk-plain", dir_.path(), false, pause.options());
    a.send("1\n-\n0\n");
    ASSERT_TRUE(pause.reached_by(a)) << a.output();
    const std::string lists = path("меск-картотеки/меск-образец-картотеки");
    write_file(lists, "* перечень дат --- [мой]:\n~ ~ ~ ~ ~ ~ ~ \n---- ---- ----\n:::: :::: ::::\n\n");
    pause.let_go();
    EXPECT_EQ(a.wait_exit(), 0) << a.output();
    EXPECT_EQ(read_file(lists), "* перечень дат --- [мой]:\n~ ~ ~ ~ ~ ~ ~ \n---- ---- ----\n:::: :::: ::::\n\n");
    EXPECT_NE(mesk::flat(a.output()).find("> 'меск-образец-картотеки' .. есть"), std::string::npos) << a.output();
}

// Another process holds the lock of a dictionary while two instances each
// add the same word to it at 44: once the lock is let go, the second to
// write finds the word the first wrote, and the file holds one line of it.
TEST_F(TwoInstances, TheSameWordAddedByBothIsOneLine) {
    start(RU_FIRST_START);
    const std::string dict = path("меск-словари/англ-существ");
    held_lock other(dict);
    const lock_found_held waiting[2];
    std::unique_ptr<live_program> programs[2];
    for (int i = 0; i < 2; ++i) {
        auto& p = programs[i];
        p = std::make_unique<live_program>("mesk-plain", dir_.path(), false, waiting[i].options());
        p->send("\n44\n");
        ASSERT_TRUE(p->wait_for("слово_1 слово_2 слово_3"));
        p->mark_output();
        p->send("qwertyzx\n");
    }
    // both have read the dictionary and wait for its lock
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(waiting[i].told_by(*programs[i], dict)) << programs[i]->output();
    other.let_go();
    for (auto& p : programs) {
        p->send("b\n0\n");
        EXPECT_EQ(p->wait_exit(), 0) << p->output();
    }
    EXPECT_EQ(count_of(read_file(dict), "--'qwertyzx'\n"), 1u) << read_file(dict).substr(read_file(dict).size() - 200);
}

// The initial dictionaries writer adds a set entry by entry and shows each
// word ("see" is on): it shows them once the dictionary's lock is let go,
// so that another instance never waits on this one's terminal. Here nobody
// reads what it shows: it stays blocked at its output, and the file is
// written whole and free meanwhile.
TEST_F(TwoInstances, TheWriterShowsItsWordsWithoutHoldingTheLock) {
    start(EN_FIRST_START);
    ASSERT_EQ(run_program("mesk-plain", dir_.path(), "\n11\nwdd\ntk 5\n+\nb\nb\n0\n").status, 0);
    const std::string dict = path("mesk-dicts/greek-concordance-new-testament");
    const std::string whole = read_file(dict);
    const size_t entries = count_of(whole, ")--'");
    ASSERT_GT(entries, 5000u);
    // the stamp and the first entry are left
    write_file(dict, whole.substr(0, whole.find("\n(", whole.find(")--'")) + 1));
    live_program p("mesk-plain", dir_.path());
    p.send("\n11\nwdd\ntk 5\n+\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (count_of(read_file(dict), ")--'") < entries && std::chrono::steady_clock::now() < deadline) ::usleep(20'000);
    EXPECT_EQ(count_of(read_file(dict), ")--'"), entries) << "the writing waits on the terminal";
    // the program, blocked at its output, lets the lock go after its last
    // write, a moment later or at once: it is tried until a limit, which a
    // lock held while the words are shown (held for as long as nobody reads
    // them) never meets
    const int fd = ::open(dict.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    bool free = false;
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !free && std::chrono::steady_clock::now() < limit; ::usleep(10'000))
        free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    EXPECT_TRUE(free) << "the lock is held while the words are shown";
    ::close(fd);
    p.send("-\nb\nb\n0\n");
    EXPECT_EQ(p.wait_exit(), 0) << p.output();
    EXPECT_EQ(count_of(p.output(), "' is added   ••• ∆"), entries - 1);
    EXPECT_NE(mesk::flat(p.output()).find("set 5 was written"), std::string::npos);
}

// Two instances write the same word set into its dictionary, which is
// absent; A is held at a moment of its writing while B writes the same set
// and then adds a word at 44, whole or as far as A's lock of the file lets
// it (waiting for A from there):
// - A held at its third look at the file's status, around its decision
//   (the look before its lock, or its write under the lock);
// - A held at the lock of the file, which it made empty to write into: B
//   writes the set into it meanwhile, and A, with "+!", adds the set to
//   what B wrote as with "+", never writing it clean over B's words.
// Each decides once, under the file's lock, on what the file holds then:
// the set is written once, each entry once, the words each wrote add up to
// the set, B's word stays, neither stops unfinished, and both make the file
// a dictionary in use.
TEST_F(TwoInstances, TwoWritingOneSetWriteItOnceAndBothUseIt) {
    struct race {
        const char* name;
        const char* held_at;
        const char* command;  // A's
    } races[] = {
        {"held at the decision", "stat:3", "+"},
        {"held at the lock of the file it made", "flock", "+!"},
    };
    for (const race& r : races) {
        SCOPED_TRACE(r.name);
        const temp_folder dir;
        const std::string dict = dir.path() + "/mesk-dicts/english-nouns";
        const std::string config = dir.path() + "/" + EN_CONFIG;
        ASSERT_EQ(run_program("mesk-plain", dir.path(), EN_FIRST_START).status, 0);
        ASSERT_TRUE(fs::remove(dict));
        write_file(config, replace_value(read_file(config), "filename_dict_1", "other-dict"));
        const shim_pause held("english-nouns", r.held_at);
        live_program a("mesk-plain", dir.path(), false, held.options());
        a.send("\n11\nwdd\ntk 3\n" + std::string(r.command) + "\nb\nb\n0\n");
        ASSERT_TRUE(held.reached_by(a)) << a.output();
        const lock_found_held waiting;
        live_program b("mesk-plain", dir.path(), false, waiting.options());
        b.send("\n11\nwdd\ntk 3\n+\nb\nb\n44\nqwertyzx\nb\n0\n");
        int b_status = -1;
        bool b_ended = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(b_ended = b.ended_within(20, &b_status)) && !waiting.told_of(dict))
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "B neither ended nor waits for A\n" << b.output();
        held.let_go();
        EXPECT_EQ(a.wait_exit(), 0) << a.output();
        if (!b_ended) b_status = b.wait_exit();
        EXPECT_EQ(b_status, 0) << b.output();
        const std::string text = read_file(dict);
        EXPECT_EQ(count_of(text, "DICTIONARY STAMP"), 1u);
        EXPECT_EQ(count_of(text, "--'qwertyzx'\n"), 1u) << "the word B added is lost";
        size_t entries = 0;
        for (const std::string& line : mesk::lines_of(text)) {
            if (line.find(")--'") == std::string::npos || line.find("'qwertyzx'") != std::string::npos) continue;
            ++entries;
            EXPECT_EQ(count_of(text, "\n" + line + "\n"), 1u) << line;
        }
        // the words each says it wrote
        auto written = [](const std::string& output) {
            const std::string shown = mesk::flat(output);
            const size_t at = shown.find(" words were written");
            if (at == std::string::npos) return size_t{0};
            const size_t from = shown.rfind(' ', at - 1) + 1;
            return static_cast<size_t>(std::stoul(shown.substr(from, at - from)));
        };
        EXPECT_GT(entries, 900u);
        EXPECT_EQ(written(a.output()) + written(b.output()), entries) << a.output() << b.output();
        for (const live_program* p : {&a, &b}) {
            const std::string shown = mesk::flat(p->output());
            EXPECT_EQ(shown.find("stopped unfinished"), std::string::npos) << p->output();
            EXPECT_EQ(shown.find("file uploading error"), std::string::npos) << p->output();
            EXPECT_NE(shown.find("'english nouns' set 3 was written"), std::string::npos) << p->output();
        }
        // A, the last to leave, saved the set's file as its dictionary in use
        EXPECT_EQ(conf_value(read_file(config), "filename_dict_1"), "english-nouns");
        for (const auto& e : fs::directory_iterator(dir.path() + "/mesk-dicts"))
            EXPECT_EQ(e.path().filename().string().find(mesk::TEMP_MARK), std::string::npos) << e.path();
    }
}

// An exit that a signal asked for (SIGTERM at a prompt) waits for the lock
// of the settings folder, which another instance holds, and then saves the
// settings: the signal that asked for the exit does not cut its waits
// short. A second signal during that wait ends it: the settings file stays
// as it was, the refusal is told, and no temporary is left.
TEST_F(TwoInstances, AnExitAskedForByASignalSavesTheSettingsOnceTheFolderIsFree) {
    start(EN_FIRST_START);
    const std::string config = path(EN_CONFIG);
    const std::string before = read_file(config);
    ASSERT_NE(before.find("screen_mode: 2\n"), std::string::npos);
    for (const bool second_signal : {false, true}) {
        SCOPED_TRACE(second_signal ? "a second signal" : "one signal");
        write_file(config, before);
        const lock_found_held waiting;
        live_program p("mesk-plain", dir_.path(), false, waiting.options());
        p.send("\n");
        ASSERT_TRUE(p.wait_for("Choose :")) << p.output();
        p.mark_output();
        p.send("sw 3\n");
        ASSERT_TRUE(p.wait_for("Choose :")) << p.output();
        held_lock other(path("mesk-setups"));
        p.signal(SIGTERM);
        ASSERT_TRUE(waiting.told_by(p, path("mesk-setups"))) << p.output();
        // the second signal ends the wait with the lock still held
        if (second_signal)
            p.signal(SIGTERM);
        else
            other.let_go();
        EXPECT_EQ(p.wait_exit(), 0) << p.output();
        other.let_go();
        const std::string shown = mesk::strip_colour_sequences(p.output());
        const std::string refused = "the lock of the file could not be taken: " + std::string(std::strerror(EINTR));
        if (second_signal) {
            EXPECT_EQ(read_file(config), before);
            EXPECT_TRUE(mesk::holds_unbroken(shown, refused)) << shown;
        } else {
            EXPECT_NE(read_file(config).find("screen_mode: 3\n"), std::string::npos) << "the settings were not saved";
            EXPECT_FALSE(mesk::holds_unbroken(shown, refused)) << shown;
        }
        for (const auto& e : fs::directory_iterator(path("mesk-setups")))
            EXPECT_EQ(e.path().filename().string().find(mesk::TEMP_MARK), std::string::npos) << e.path();
    }
}

// Every lock fails, as on a file system without locks: a change of the
// lists file is refused with a notice naming the file and the system's
// reason, and the file stays as it was. A temporary of a save left by a
// kill, whose lock cannot be tried, is taken for one in use and stays.
TEST_F(TwoInstances, ALockThatCannotBeHadRefusesTheChange) {
    start(RU_FIRST_START);
    const std::string lists = path("меск-картотеки/меск-образец-картотеки");
    const std::string before = read_file(lists);
    const std::string temporary = path("меск-настройки/меск-настрой") + std::string(mesk::TEMP_MARK) + "Ab12Cd";
    write_file(temporary, "a save in progress, or left by a kill");
    run_options no_locks = with_shim({"MESK_SHIM_FLOCK_ERRNO=" + std::to_string(ENOLCK)});
    const run_result r = run_program("mesk-plain", dir_.path(), "\n77\nnl: testlist\nb\n0\n", no_locks);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(read_file(lists), before);
    const std::string shown = mesk::strip_colour_sequences(r.output);
    EXPECT_TRUE(mesk::holds_unbroken(
        shown, "> замок файла не взят: " + std::string(std::strerror(ENOLCK)) + "; файл не изменён '" + lists + "'"))
        << r.output;
    EXPECT_FALSE(mesk::holds_unbroken(shown, "с именем 'testlist' добавлен")) << r.output;
    EXPECT_TRUE(file_exists(temporary));
    // with its locks the same change is made
    const run_result again_with_locks = run_program("mesk-plain", dir_.path(), "\n77\nnl: testlist\nb\n0\n");
    EXPECT_EQ(again_with_locks.status, 0);
    EXPECT_NE(read_file(lists).find("[testlist]:"), std::string::npos);
}

// On a network file system (NFS) a lock of a regular file is a lock of its
// bytes: an exclusive one is granted only through a descriptor open for
// writing, a shared one only through one open for reading (the fault shim
// applies that rule). Under it a first start writes its dictionaries, 77
// appends a list, 44 adds a word, 55+ writes a portrait of its own, and a
// start removes the temporaries that killed saves left; no lock is refused.
TEST_F(TwoInstances, EveryChangeGoesInUnderTheLocksOfANetworkFileSystem) {
    const run_options nfs = with_shim({"MESK_SHIM_NFS_LOCKS=1"});
    const run_result first = run_program("mesk-plain", dir_.path(), RU_FIRST_START, nfs);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string dict = path("меск-словари/англ-существ");
    EXPECT_EQ(count_of(read_file(dict), "ПЕЧАТЬ СЛОВАРЯ"), 1u);
    EXPECT_GT(count_of(read_file(dict), ")--'"), 900u);
    const std::string left[] = {path("меск-настройки/меск-настрой") + std::string(mesk::TEMP_MARK) + "Ab12Cd",
                                dict + std::string(mesk::TEMP_MARK) + "Zz99Yy"};
    for (const std::string& temporary : left) write_file(temporary, "left by a kill");
    const run_result r = run_program("mesk-plain", dir_.path(),
                                     "\n77\nnl: testlist\nb\n44\nqwertyzx\nb\n55+\n15.05.1990 Анна\nb\n0\n", nfs);
    EXPECT_EQ(r.status, 0) << r.output;
    for (const std::string& temporary : left) EXPECT_FALSE(file_exists(temporary)) << temporary;
    const std::string shown = mesk::flat(r.output);
    EXPECT_EQ(shown.find("замок файла не взят"), std::string::npos) << r.output;
    EXPECT_NE(shown.find("с именем 'testlist' добавлен"), std::string::npos) << r.output;
    EXPECT_NE(read_file(path("меск-картотеки/меск-образец-картотеки")).find("[testlist]:"), std::string::npos);
    EXPECT_EQ(count_of(read_file(dict), "--'qwertyzx'\n"), 1u);
    EXPECT_NE(read_file(path("меск-облики-времени/15-05-1990-Анна.txt")).find("15.05.1990"), std::string::npos)
        << r.output;
    // a lists file made read-only is refused as read-only, not for its lock
    const std::string lists = path("меск-картотеки/меск-образец-картотеки");
    ASSERT_EQ(::chmod(lists.c_str(), 0444), 0);
    const std::string before = read_file(lists);
    const run_result read_only = run_program("mesk-plain", dir_.path(), "\n77\nnl: other\nb\n0\n", nfs);
    EXPECT_EQ(read_only.status, 0) << read_only.output;
    EXPECT_EQ(read_file(lists), before);
    const std::string refused = mesk::flat(read_only.output);
    EXPECT_NE(refused.find("> файл списков 'меск-образец-картотеки' только для чтения и не изменён"), std::string::npos)
        << read_only.output;
    EXPECT_NE(refused.find("не могу создать или открыть файл списков"), std::string::npos) << read_only.output;
    EXPECT_EQ(refused.find("замок файла не взят"), std::string::npos) << read_only.output;
    EXPECT_EQ(refused.find("недопустимый путь"), std::string::npos) << read_only.output;
}

// Every lock fails: a new file that could not be written for it is told
// with the file it would have written (a numbered output, whose number is
// chosen under the lock, with its folder) and the lock with the system's
// reason, never as a forbidden path or missing rights; a new dictionary's
// stamp is told with its notice as before and then the lock and the reason.
TEST_F(TwoInstances, ANewFileNotWrittenForItsLockToldWithTheReason) {
    start(RU_FIRST_START);
    const run_options no_locks = with_shim({"MESK_SHIM_FLOCK_ERRNO=" + std::to_string(ENOLCK)});
    const std::string lock = std::string("замок не взят: ") + std::strerror(ENOLCK);
    const std::string portrait = path("меск-облики-времени/15-05-1990-Анна.txt");
    struct failure_case {
        const char* name;
        const char* planes;
        std::string script;
        std::string notice;
        std::string output;  // the output file not written
    } cases[] = {
        {"a new dictionary", "1", "\n11\ndt1\n> fresh-dict\n4\nb\n0\n",
         "не записать: печать не поставлена, установка отменена > причина: замок файла не взят: " +
             std::string(std::strerror(ENOLCK)),
         ""},
        {"a portrait", "1", "\n55+\n15.05.1990 Анна\nb\n0\n",
         "> time portrait output: файл не записан: " + lock + "\n'" + portrait + "'", portrait},
        {"an encypherage sheet", "E A", "\n55+\n15.05.1990 Анна\nb\n0\n",
         "> time encyphrage output: файл не записан: " + lock + "\n'" + portrait + "'", portrait},
        {"a words stream", "1", "\n44+\nalpha beta\nb\n0\n",
         "> words output stream: файл не записан: " + lock + "\n'" + path("меск-потоки-имён/") + "'",
         path("меск-потоки-имён/меск-поток-имён-1.txt")},
        {"a search result", "1", "\n45+\n4-5\nb\n0\n",
         "> search words output stream: файл не записан: " + lock + "\n'" + path("меск-наиски-имён/") + "'",
         path("меск-наиски-имён/меск-наиск-имён-1.txt")},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.name);
        set_option(RU_CONFIG, "portrait_planes", c.planes);
        const run_result r = run_program("mesk-plain", dir_.path(), c.script, no_locks);
        EXPECT_EQ(r.status, 0) << r.output;
        // compared without blanks and line breaks: a long path is broken where the line is full
        EXPECT_TRUE(mesk::holds_unbroken(r.output, c.notice)) << r.output;
        EXPECT_FALSE(mesk::holds_unbroken(r.output, "недопустимый путь или нет прав доступа")) << r.output;
        if (!c.output.empty()) {
            EXPECT_FALSE(file_exists(c.output));
        }
    }
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "filename_dict_1"), "чист-русск-существ");
}

// A new dictionary chosen in the options that another instance stamped
// while this one asked for its stamp is taken as it is: by the stamp found.
TEST_F(TwoInstances, ANewDictionaryStampedMeanwhileIsTakenByItsStamp) {
    start(RU_FIRST_START);
    live_program p("mesk-plain", dir_.path());
    p.send("\n11\ndt1\n> fresh-dict\n");
    ASSERT_TRUE(p.wait_for("какую печать поставить")) << p.output();
    const std::string stamped = read_file(path("меск-словари/англ-существ"));
    write_file(path("меск-словари/fresh-dict"), stamped);
    p.send("4\nb\n0\n");
    EXPECT_EQ(p.wait_exit(), 0) << p.output();
    EXPECT_EQ(read_file(path("меск-словари/fresh-dict")), stamped);
    const std::string shown = mesk::flat(p.output());
    EXPECT_NE(shown.find("алфавит переключён в соответствие найденному оттиску файла: 'латинский"), std::string::npos)
        << p.output();
    EXPECT_NE(shown.find("'1' словарь выбран"), std::string::npos) << p.output();
    const std::string config = read_file(path(RU_CONFIG));
    EXPECT_EQ(conf_value(config, "filename_dict_1"), "fresh-dict");
    EXPECT_EQ(conf_value(config, "alphabet_for_dict_1"), "2");
}

// A word typed at 44 waits for the lock of its dictionary, which another
// process holds; a signal that asks the program to end ends the wait, and
// the program ends in order as at a prompt: the dictionary as it was, the
// settings saved, the finish logged, no temporary left.
TEST_F(TwoInstances, AWaitForALockEndsOnASignal) {
    start(RU_FIRST_START);
    const std::string dict = path("меск-словари/англ-существ");
    const std::string before = read_file(dict);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        held_lock other(dict);
        const lock_found_held waiting;
        live_program p("mesk-plain", dir_.path(), false, waiting.options());
        p.send("\n44\n");
        ASSERT_TRUE(p.wait_for("слово_1 слово_2 слово_3"));
        p.send("qwertyzx\n");
        ASSERT_TRUE(waiting.told_by(p, dict)) << p.output();  // at the lock's wait
        p.signal(sig);
        EXPECT_EQ(p.wait_exit(), 0) << "the wait for the lock did not end\n" << p.output();
        other.let_go();
        EXPECT_EQ(read_file(dict), before);
        EXPECT_TRUE(mesk::holds_unbroken(p.output(), "установки сохранены в 'меск-настрой'")) << p.output();
        const std::string log = read_file(path("меск-логи/меск-лог-запусков"));
        EXPECT_EQ(count_of(log, "начало работы"), count_of(log, "сеанс завершён")) << log;
        for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
            EXPECT_EQ(e.path().filename().string().find(mesk::TEMP_MARK), std::string::npos) << e.path();
    }
}

}  // namespace
