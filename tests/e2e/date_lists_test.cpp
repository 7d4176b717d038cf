// Whole-program scenarios of command 77, the date lists command, on the
// sample lists file that start-up writes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "tests/e2e/harness.h"
#include "tests/e2e/live_program.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
namespace fs = std::filesystem;

namespace {

// The quantities lines (view 1) of the sample's first list.
const char* const FIRST_LIST[] = {"[ 07:09/12.04.1961 ]", "[ 30:12/16.06.1963 ]", "[ 34:11/18.03.1965 ]"};

class DateListsCommand : public program_scenario {};

TEST_F(DateListsCommand, PortraitsOfAWholeListOfTheSample) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    run_result r = again("77\n1\nb\n0\n");
    size_t last = 0;
    for (const char* line : FIRST_LIST) {
        const size_t at = r.output.find(line);
        ASSERT_NE(at, std::string::npos) << line << r.output;
        EXPECT_LT(last, at);  // in list order
        last = at;
    }
    EXPECT_EQ(r.output.find("[ 12/01.01.2000 ]"), std::string::npos);  // list 2 was not asked for
    EXPECT_NE(r.output.find(" картотека : меск-образец-картотеки"), std::string::npos);
    EXPECT_NE(r.output.find("> возвращаемся <"), std::string::npos);
    // the drawn menu keeps its eight commands
    EXPECT_EQ(r.output.find("77."), std::string::npos);
}

TEST_F(DateListsCommand, EveryAliasReachesTheCommand) {
    start(RU_FIRST_START);
    for (const char* alias : {"77", "cg", "сп", "дл", "lk"}) {
        run_result r = again(std::string(alias) + "\nlh\nb\n0\n");
        EXPECT_NE(r.output.find("  список н.2 :: \"памятные дни\" "), std::string::npos) << alias << r.output;
    }
}

TEST_F(DateListsCommand, PlusWritesTheRunToOneFileAndPutsTheNamesBack) {
    start(RU_FIRST_START);
    set_option(RU_CONFIG, "view_flag", "1");
    set_option(RU_CONFIG, "writing_style", "1");
    const std::string single = conf_value(read_file(path(RU_CONFIG)), "filename_decyph_1by1");
    run_result r = again("77+\n++\nb\n0\n");
    EXPECT_NE(r.output.find("облекание всех списков из файла"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("КОНЕЦ"), std::string::npos);
    std::string written;
    for (const auto& e : fs::directory_iterator(path("меск-облики-времени")))
        if (e.path().filename().string().rfind("ЦЕЛ-СПИСОК__", 0) == 0) written = read_file(e.path().string());
    for (const char* line : FIRST_LIST) EXPECT_NE(written.find(line), std::string::npos) << line << written;
    EXPECT_NE(written.find("[ 12/21.06.2026 ]"), std::string::npos);
    EXPECT_EQ(written.find('\033'), std::string::npos);
    EXPECT_EQ(conf_value(read_file(path(RU_CONFIG)), "filename_decyph_1by1"), single);
}

TEST_F(DateListsCommand, TheEnglishSampleAndAFilledList) {
    start(EN_FIRST_START);
    set_option(EN_CONFIG, "view_flag", "1");
    run_result r = again("77\nad 2\n21 06 1980 Ann\nb\n2: 3\nb\n0\n");
    EXPECT_NE(r.output.find(" cartotheque : mesk-examplary-cartotheque"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[ 21.06.1980 ]"), std::string::npos);
    const std::string file = read_file(path("mesk-cartotheques/mesk-examplary-cartotheque"));
    // the English sample holds English lists
    EXPECT_NE(file.find("* dates schedule --- [first in space]:\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("первые в космосе"), std::string::npos) << file;
    EXPECT_NE(file.find("- 12.21.06.2026 : summer solstice \n- 21.06.1980 : Ann \n---- ---- ----"), std::string::npos)
        << file;
    EXPECT_TRUE(file_exists(path("mesk-cartotheques/mesk-examplary-cartotheque-(bkup)")));
}

TEST_F(DateListsCommand, CtrlCStopsTheRunOfPortraits) {
    start(RU_FIRST_START);
    std::string list = "* перечень дат --- [длинный]:\n~ ~ ~ ~ ~ ~ ~ \n";
    for (int k = 1; k <= 300; ++k) list += "- 12.05." + std::to_string(1700 + k) + " : имя \n";
    write_file(path("меск-картотеки/меск-образец-картотеки"), list + "---- ---- ----\n:::: :::: ::::\n");
    live_program p("mesk-plain", dir_.path());
    p.send("\n");
    ASSERT_TRUE(p.wait_for("Выбирай :"));
    p.send("77\n++\n");
    ASSERT_TRUE(p.wait_for(":::: запись 3\n"));
    p.signal(SIGINT);
    ASSERT_TRUE(p.wait_for("читаю запрос")) << "the run did not stop";
    EXPECT_EQ(p.output().find("КОНЕЦ"), std::string::npos);
    EXPECT_EQ(p.output().find(":::: запись 300\n"), std::string::npos);
    p.send("b\n0\n");
    EXPECT_EQ(p.wait_exit(), 0);
}

// Two instances fill one list of one lists file at the same time, 60
// entries each: every insert reads the file, changes it and replaces it, so
// without a lock one instance writes over what the other has just added.
// Every entry each of them added is in the file.
TEST_F(DateListsCommand, TwoInstancesFillingOneListLoseNothing) {
    start(RU_FIRST_START);
    constexpr int ENTRIES = 60;
    std::unique_ptr<live_program> programs[2];
    for (auto& p : programs) {
        p = std::make_unique<live_program>("mesk-plain", dir_.path());
        p->send("\n");
        ASSERT_TRUE(p->wait_for("Выбирай :"));
    }
    for (int i = 0; i < 2; ++i) {
        std::string script = "77\nad 2\n";
        for (int k = 1; k <= ENTRIES; ++k)
            script += "12 05 " + std::to_string(1900 + k) + " " + "ab"[i] + std::to_string(k) + "\n";
        programs[i]->send(script + "b\nb\n0\n");
    }
    // both outputs are read as they come, so that neither waits for its reader
    int status[2] = {-1, -1};
    bool ended[2] = {false, false};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(ended[0] && ended[1]) && std::chrono::steady_clock::now() < deadline)
        for (int i = 0; i < 2; ++i)
            if (!ended[i]) ended[i] = programs[i]->ended_within(1, &status[i]);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ended[i]);
        EXPECT_EQ(status[i], 0);
    }
    const std::string file = read_file(path("меск-картотеки/меск-образец-картотеки"));
    std::vector<std::string> lost;
    for (int i = 0; i < 2; ++i)
        for (int k = 1; k <= ENTRIES; ++k) {
            const std::string entry = "- 12.05." + std::to_string(1900 + k) + " : " + "ab"[i] + std::to_string(k) + " ";
            if (count_of(file, "\n" + entry + "\n") != 1) lost.push_back(entry);
        }
    EXPECT_TRUE(lost.empty()) << lost.size() << " of " << 2 * ENTRIES << " entries not there once, as '" << lost.front()
                              << "'";
    // the list stays whole: the last entry added is followed by its lower border
    const size_t last = file.rfind("\n- 12.05.");
    EXPECT_EQ(file.compare(file.find('\n', last + 1), 16, "\n---- ---- ----\n"), 0) << file.substr(last);
}

// Instance B deletes the first entry of list 1 of the sample while A is in
// the command; then A types "del 1: 2". A's numbers name the entries of the
// list as A last showed it: shown before B's deletion (and any line typed
// since), A's deletion deletes nothing, says why and shows the list as it
// stands now, never deleting the entry that took the number meanwhile;
// shown after it (the view drawn from the file as it stands then, however
// long A's prompt waited), the deletion deletes the entry A saw there.
TEST_F(DateListsCommand, ADeletionDeletesOnlyWhatThisInstanceLastShowed) {
    struct language_case {
        const char *name, *first_start, *menu_prompt, *lists_prompt, *file, *gagarin, *tereshkova, *leonov, *list_head,
            *notice, *deleted;
    };
    const language_case languages[] = {
        {"ru", RU_FIRST_START, "Выбирай :", "читаю запрос", "меск-картотеки/меск-образец-картотеки",
         "- 07.09.12.04.1961 : Юрий Гагарин \n", "- 30.12.16.06.1963 : Валентина Терешкова \n",
         "- 34.11.18.03.1965 : Алексей Леонов \n", "список н.1 :: \"первые в космосе\"",
         "> список 1 изменён с тех пор, как был прочитан (другим запуском в этой папке); ничего не удалено, вот он "
         "теперь",
         "--- удалена"},
        {"en", EN_FIRST_START, "Choose :", "your queries", "mesk-cartotheques/mesk-examplary-cartotheque",
         "- 07.09.12.04.1961 : Yuri Gagarin \n", "- 30.12.16.06.1963 : Valentina Tereshkova \n",
         "- 34.11.18.03.1965 : Alexei Leonov \n", "list No.1 :: \"first in space\"",
         "> list 1 was changed since it was read (by another instance in this folder); nothing was deleted, here it "
         "is now",
         "--- was deleted"},
    };
    struct order_case {
        const char* what;
        std::vector<std::string> before_b, after_b;  // the lines A types before and after B's deletion
        bool refused;
    };
    const order_case orders[] = {
        {"a view, then the change", {"lc 1"}, {}, true},
        {"a view, the change, a wrong line", {"lc 1"}, {"zzz"}, true},
        {"a view, the change, the guide", {"lc 1"}, {"g"}, true},
        {"a view, the change, a view of another list", {"lc 1"}, {"lc 2"}, true},
        {"the change, then a view of the list", {}, {"lc 1"}, false},
        {"the change, then a view of every list", {}, {"alc"}, false},
    };
    for (const language_case& k : languages) {
        SCOPED_TRACE(k.name);
        const std::string folder = path(k.name);  // a program folder of each language's own
        fs::create_directories(folder);
        ASSERT_EQ(run_program("mesk-plain", folder, k.first_start).status, 0);
        const std::string file = folder + "/" + k.file;
        const std::string sample = read_file(file);
        const std::string two = std::string(k.tereshkova).substr(2), three = std::string(k.leonov).substr(2);
        const std::string entry_2 = "1 -- " + two.substr(0, two.size() - 1),
                          entry_3 = "2 -- " + three.substr(0, three.size() - 1);
        // one order (a lambda: a failed assertion ends that order alone)
        auto run_order = [&](const order_case& order) {
            SCOPED_TRACE(order.what);
            write_file(file, sample);
            live_program a("mesk-plain", folder);
            a.send("\n");
            ASSERT_TRUE(a.wait_for(k.menu_prompt));
            a.mark_output();
            a.send("77\n");
            ASSERT_TRUE(a.wait_for(k.lists_prompt));
            auto type = [&](const std::string& line) {
                a.mark_output();
                a.send(line + "\n");
                return a.wait_for(k.lists_prompt);
            };
            for (const std::string& line : order.before_b) ASSERT_TRUE(type(line)) << a.output();

            const run_result b = run_program("mesk-plain", folder, "\n77\ndel 1: 1\nb\n0\n");
            ASSERT_EQ(b.status, 0) << b.output;
            ASSERT_NE(b.output.find(k.deleted), std::string::npos) << b.output;
            ASSERT_EQ(read_file(file).find(k.gagarin), std::string::npos);

            for (const std::string& line : order.after_b) ASSERT_TRUE(type(line)) << a.output();
            if (!order.refused) {
                // the view drawn after B's change shows the list as B left it
                const std::string view = mesk::flat(a.output().substr(a.output().rfind(k.list_head)));
                EXPECT_EQ(view.find(std::string(k.gagarin).substr(2, 10)), std::string::npos) << view;
                EXPECT_NE(view.find(entry_2), std::string::npos) << view;
                EXPECT_NE(view.find(entry_3), std::string::npos) << view;
            }

            const size_t asked = a.output().size();
            a.send("del 1: 2\nb\n0\n");
            EXPECT_EQ(a.wait_exit(), 0);
            const std::string after = a.output().substr(asked);
            const std::string shown = mesk::flat(after);
            const std::string text = read_file(file);
            if (order.refused) {
                EXPECT_EQ(after.find(k.deleted), std::string::npos) << after;
                const size_t notice = shown.find(mesk::flat(k.notice));
                ASSERT_NE(notice, std::string::npos) << after;
                // the list again, as B left it, after the notice
                const size_t head = shown.find(k.list_head, notice);
                ASSERT_NE(head, std::string::npos) << after;
                EXPECT_NE(shown.find(entry_2, head), std::string::npos) << after;
                EXPECT_NE(shown.find(entry_3, head), std::string::npos) << after;
                EXPECT_NE(text.find(std::string("~ ~ ~ ~ ~ ~ ~ \n") + k.tereshkova + k.leonov + "---- ----"),
                          std::string::npos)
                    << text;
            } else {
                // the entry A saw at 2 is deleted, with its notice
                EXPECT_EQ(shown.find(mesk::flat(k.notice)), std::string::npos) << after;
                EXPECT_NE(shown.find("| " + three.substr(0, three.size() - 2) + " | " + k.deleted), std::string::npos)
                    << after;
                EXPECT_EQ(count_of(after, k.deleted), 1u) << after;
                EXPECT_NE(text.find(std::string("~ ~ ~ ~ ~ ~ ~ \n") + k.tereshkova + "---- ----"), std::string::npos)
                    << text;
            }
        };
        for (const order_case& order : orders) run_order(order);
    }
}

}  // namespace
