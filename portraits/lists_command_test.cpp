#include "portraits/lists_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/dates.h"
#include "dictionaries/dict_keeper.h"
#include "portraits/portrait_command.h"
#include "tests/support/list_rows.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

std::string list_text(const std::string& name, int entries) {
    std::string t = "* перечень дат --- [" + name + "]:\n~ ~ ~ ~ ~ ~ ~ \n";
    for (int k = 1; k <= entries; ++k) {
        std::string year = "19";
        year += std::to_string(60 + k);
        t += "- 12.05." + year + " : имя" + std::to_string(k) + " \n";
    }
    return t + "---- ---- ----\n:::: :::: ::::\n\n";
}

// The portraits of view 2 in a text: each ends in two dashed lines (laid
// out at an indent on the screen, from the line's start in a file).
size_t portraits_in(const std::string& text) {
    return count_of(text, "- \n - - - - ") + count_of(text, "- \n- - - - ");
}

// ---- the selection as the prompts read it: its rows and its notices ---------------------------

class Selection : public temp_folder_test {
protected:
    void SetUp() override { reset_config_here(0, 2); }
    // The rows of a selection, a whole list written with no entries.
    std::vector<row_case> rows(const std::string& text, bool* ok = nullptr) {
        LEXEMS sel;
        const bool parsed = parse_all_lexems(sel, text);
        if (ok) *ok = parsed;
        return rows_of(sel);
    }
    captured_output out_;
};

TEST_F(Selection, ListsPastNinetyAreRefused) {
    bool ok = true;
    EXPECT_TRUE(rows("1 91", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shows(out_, "запрос отменён; список 91 превышает предельное количество списков в файле, равное 90"));
    EXPECT_TRUE(rows("5-123456789012").empty());
    // with entries, the list alone is dropped
    out_.take();
    EXPECT_EQ(rows("1 91: 2"), (std::vector<row_case>{{1, {2}}}));
    EXPECT_TRUE(shows(out_, "список 91 отменён предельное количество списков в файле: 90"));
    EXPECT_EQ(rows("1 9999999999: 2-3"), (std::vector<row_case>{{1, {2, 3}}}));
}

TEST_F(Selection, FiftyQueriesAtMostAndNinetyRows) {
    std::string fifty = "1";
    for (int k = 2; k <= 50; ++k) fifty.append(",").append(std::to_string(k));
    EXPECT_EQ(rows(fifty).size(), 50u);
    bool ok = true;
    EXPECT_TRUE(rows(fifty + ",51", &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(shows(out_, "слишком много подач; не более 50-ти за раз."));
    // two whole ranges of 90 lists: the table keeps 90 rows
    out_.take();
    const std::vector<row_case> r = rows("1-90, 1-90");
    ASSERT_EQ(r.size(), 90u);
    EXPECT_EQ(r.back().list, 90);
    EXPECT_TRUE(shows(out_, "слишком много подач"));
}

// The lists left out are told first, in their order, then what ended the
// selection: a refusal, or the rows cut at a file's lists.
TEST_F(Selection, NoticesInTheOrderOfTheQueries) {
    bool ok = true;
    EXPECT_TRUE(rows("95: 1, 96 97: 2, 91", &ok).empty());
    EXPECT_FALSE(ok);
    std::string shown = flat(out_.take());
    const size_t first = shown.find("список 95 отменён"), second = shown.find("список 96 отменён"),
                 third = shown.find("список 97 отменён"), refusal = shown.find("запрос отменён; список 91");
    ASSERT_NE(refusal, std::string::npos) << shown;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_LT(third, refusal);

    EXPECT_EQ(rows("95: 1, 1-90, 1-90", &ok).size(), 90u);
    EXPECT_TRUE(ok);
    shown = flat(out_.take());
    const size_t dropped = shown.find("список 95 отменён"), cut = shown.find("слишком много подач");
    ASSERT_NE(cut, std::string::npos) << shown;
    EXPECT_LT(dropped, cut);
    EXPECT_EQ(count_of(shown, "слишком много подач"), 1u);
}

// ---- the entries typed in the filling loop -------------------------------------------------------

TEST_F(Selection, TypedEntries) {
    struct Case {
        const char* typed;
        const char* entry;   // null: refused
        const char* notice;  // the refusal's notice
    };
    const Case cases[] = {
        {"21 06 1980 Ольга Ивановна", "21.06.1980 : Ольга Ивановна", nullptr},
        {"  07   09 12 04 1961   Юрий  ", "07.09.12.04.1961 : Юрий", nullptr},
        {"21 06", "21.06 : (без-имени)", nullptr},
        {"21/06/1980 Ольга", "21 : /06/1980 Ольга", nullptr},
        {"5 06 1980 Ольга", nullptr, "грязь, смешались буквы и цифры '5 0..'"},
        {"21 5.06", nullptr, "каша! что ты хотел этим сказать? '5.0..'"},
        // the quote is of signs, not bytes
        {"1 Анна", nullptr, "грязь, смешались буквы и цифры '1 А..'"},
        {"1Ёж", nullptr, "грязь, смешались буквы и цифры '1Ёж..'"},
        {"1.я", nullptr, "каша! что ты хотел этим сказать? '1.я..'"},
        {"1", nullptr, "грязь, смешались буквы и цифры '1  ..'"},
        {"10 11 12 13 14 15 16 17 18", nullptr, "слишком много ремов в метке; не более 8."},
        {"12345678901234567890123 x", nullptr, "слишком длинное значение поля."},
        {"Ольга", nullptr, "эта запись испортит список, отмена"},
    };
    for (const Case& c : cases) {
        out_.take();
        std::string entry;
        const bool taken = entry_from_typed_line(c.typed, &entry, &mesk_c0);
        EXPECT_EQ(taken, c.entry != nullptr) << c.typed;
        if (c.entry) {
            EXPECT_EQ(entry, c.entry);
        }
        if (c.notice) {
            EXPECT_TRUE(shows(out_, c.notice)) << c.typed << out_.text();
        }
    }
    std::string entry;
    EXPECT_TRUE(entry_from_typed_line("21 06 1980 " + std::string(ENTRY_NAME_MAX, 'x'), &entry, &mesk_c0));
    EXPECT_FALSE(entry_from_typed_line("21 06 1980 " + std::string(ENTRY_NAME_MAX + 1, 'x'), &entry, &mesk_c0));
    EXPECT_TRUE(shows(out_, "это имя слишком длинное"));
}

// ---- the command ----------------------------------------------------------------------------------

class ListsCommand : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_here(0, 2);
        for (int f : {FOLDER_LISTS, FOLDER_PORTRAITS, FOLDER_DICTS})
            fs::create_directories(dir_ + "/" + mesk_c0.folders[f].str());
        mesk_c0.filename_list = "lists";
        mesk_c0.log_flag = 0;
        mesk_c0.view_flag = 2;
        mesk_c0.cmd_input = "77";
        write_file(file(), list_text("первый", 3) + "text between\n" + list_text("второй", 0) + list_text("третий", 2));
    }
    void TearDown() override { fix_clock(std::nullopt); }
    std::string file() const { return dir_ + "/" + mesk_c0.folders[FOLDER_LISTS].str() + "/lists"; }
    // Runs the command on the typed lines; what it showed, without colours.
    std::string run(const std::string& typed) {
        fed_input in(typed);
        out_.take();
        try {
            date_lists_command(&mesk_c0);
        } catch (const end_of_input&) {
            ADD_FAILURE() << "read past the typed lines";
        }
        return strip_colour_sequences(out_.take());
    }
    captured_output out_;
};

// One pass of the prompt tells whether the command goes on: it ends at "b",
// and at "bb" in the filling loop, whose "b" comes back to the prompt.
TEST_F(ListsCommand, APassSaysWhetherTheCommandGoesOn) {
    const std::pair<const char*, lists_result> cases[] = {
        {"b\n", lists_result::leave},        {"и\n", lists_result::leave},
        {"lh\n", lists_result::stay},        {"что-то\n", lists_result::stay},
        {"sw 2\n", lists_result::stay},      {"ad 2\nb\n", lists_result::stay},
        {"ad 2\nbb\n", lists_result::leave}, {"дб 3\nлх\nИИ\n", lists_result::leave},
        {"ad 9\n", lists_result::stay},  // no such list: back at once
    };
    for (const auto& [typed, result] : cases) {
        fed_input in(typed);
        SEEN_LISTS seen;
        try {
            EXPECT_EQ(decyph_lists_command_input_processing(seen, &mesk_c0), result) << typed;
        } catch (const end_of_input&) {
            ADD_FAILURE() << "read past the typed lines: " << typed;
        }
    }
}

TEST_F(ListsCommand, HeadersListsAndWrongInput) {
    const std::string shown = run("lh\nсвс\nдс 3: 2\nчто-то\nb\n");
    EXPECT_EQ(count_of(shown, "  список н.1 :: \"первый\" \n\n"), 1u) << shown;
    EXPECT_EQ(count_of(shown, "  список н.3 :: \"третий\" \n\n"), 1u);
    EXPECT_EQ(count_of(shown, "       список н.3 :: \"третий\" \n        ~ ~ ~ ~ ~ ~ ~ \n"), 2u);
    EXPECT_EQ(count_of(shown, "  2 --  12.05.1962 : имя2 \n"), 3u);  // lists 1 and 3 whole, then list 3's entry 2
    EXPECT_EQ(count_of(shown, "  1 --  12.05.1961 : имя1 \n"), 2u);
    EXPECT_EQ(count_of(shown, " картотека : lists"), 5u);
    EXPECT_NE(flat(shown).find("> ясно; это ерунда"), std::string::npos);
}

TEST_F(ListsCommand, PortraitsOfASelectionCarryTheirHeadings) {
    const std::string shown = run("1: 3 9 1, 3\nb\n");
    const size_t third = shown.find("список-1 «первый» :: запись-3\n");
    const size_t first = shown.find("список-1 «первый» :: запись-1\n");
    ASSERT_NE(third, std::string::npos) << shown;
    EXPECT_LT(third, first);
    EXPECT_EQ(count_of(shown, "список-3 «третий» :: запись-"), 2u);
    EXPECT_EQ(count_of(shown, "запись-9"), 0u);
    EXPECT_EQ(count_of(shown, ":::: :::: ::::   :::: :::: ::::   :::: :::: ::::\n"), 4u);
    EXPECT_EQ(portraits_in(shown), 4u) << shown;
}

TEST_F(ListsCommand, AllListsGoOnPastAnEntryThatDoesNotParse) {
    write_file(file(),
               list_text("a", 1) +
                   "* перечень дат --- [b]:\n- 99.99.1990 : плохая \n- 1990 : x \n---- ---- ----\n:::: :::: ::::\n" +
                   list_text("c", 2));
    const std::string shown = run("++\nb\n");
    EXPECT_NE(shown.find("облекание всех списков из файла"), std::string::npos);
    EXPECT_EQ(count_of(shown, "> облекание времени отменено"), 1u) << shown;
    EXPECT_EQ(count_of(shown, ":::: :::: список "), 4u);  // a1, b1 (refused), c1, c2
    EXPECT_EQ(portraits_in(shown), 3u);
    EXPECT_NE(shown.find("КОНЕЦ"), std::string::npos);
    // in a selection, an entry that does not parse ends the run
    const std::string sel = run("2: 1 2, 3\nb\n");
    EXPECT_EQ(count_of(sel, "> облекание времени отменено"), 1u);
    EXPECT_EQ(portraits_in(sel), 0u);
}

TEST_F(ListsCommand, OneCommonFileForARunAndTheNamesPutBack) {
    fix_clock(date_time(2026, 3, 4, 5, 6, 7));
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 1;
    mesk_c0.filename_decyph_1by1 = "single";
    mesk_c0.cmd77_file = "-";
    for (const char* alias : {"77", "сп"}) {
        mesk_c0.cmd_input = alias;
        run("1\nb\n");
        EXPECT_EQ(mesk_c0.filename_decyph_1by1, "single");
        EXPECT_EQ(mesk_c0.cmd77_file, "-");
    }
    run("++\nb\n");
    const std::string folder = dir_ + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str() + "/";
    const std::string sel = read_file(folder + "ВЫБОРКА_ОТ__04-03-2026--05-06-07");
    EXPECT_EQ(portraits_in(sel), 6u);  // two runs of list 1's three entries
    EXPECT_EQ(portraits_in(read_file(folder + "ЦЕЛ-СПИСОК__04-03-2026--05-06-07")), 5u);
    EXPECT_FALSE(fs::exists(folder + "single"));
}

TEST_F(ListsCommand, FillingALoopInsertsCheckedEntriesAndKeepsABackup) {
    const std::string before = read_file(file());
    const std::string shown = run("ad 2\n21 06 1980 Ольга\n99 13 1980 плохо\n5 x\nдс\nb\nb\n");
    EXPECT_NE(shown.find("файл 'lists' на случай дублирован"), std::string::npos) << shown;
    EXPECT_EQ(read_file(file() + "-(bkup)"), before);
    std::string expected = before;
    expected.insert(expected.find("~ ~ \n---- ----", expected.find("[второй]")) + 4, "\n- 21.06.1980 : Ольга ");
    EXPECT_EQ(read_file(file()), expected);
    EXPECT_NE(shown.find("заполняю список н.2, записей: 1"), std::string::npos);
    // the parser refused the month 13 before it could reach the file
    EXPECT_EQ(count_of(read_file(file()), "плохо"), 0u);
}

TEST_F(ListsCommand, TheFillingLoopSwitchesListsAndLeavesTheCommand) {
    const std::string shown = run("дб\nед 9\nед 3\n1961 x\nнс: новый\n1962 y\nbb\n");
    EXPECT_NE(flat(shown).find("> нет списка 9 в рабочем файле! предел количества списков в файле равен 90"),
              std::string::npos)
        << shown;
    EXPECT_NE(flat(shown).find("> текущее кол-во списков 3"), std::string::npos);
    EXPECT_NE(flat(shown).find("> выбран список (3) - 'третий'"), std::string::npos);
    EXPECT_NE(flat(shown).find("> выбран список (4) - 'новый'"), std::string::npos);
    CARTOTHEQUE lists;
    LISTS_MARKERS markers;
    load_all_lists_from_file(lists, markers, &mesk_c0);
    ASSERT_EQ(lists.count(), 4);
    EXPECT_EQ(lists.entry(3, 3), " 1961 : x ");
    EXPECT_EQ(lists.entry(4, 1), " 1962 : y ");
    // a list that does not exist: the pass ends before any backup
    fs::remove(file() + "-(bkup)");
    EXPECT_NE(flat(run("ad 7\nb\n")).find("> нет списка 7 в выбранном файле!"), std::string::npos);
    EXPECT_FALSE(fs::exists(file() + "-(bkup)"));
}

TEST_F(ListsCommand, DeletingReportsWhatWasDeleted) {
    const std::string shown = run("отм 1: 3 1 3 8\nb\n");
    EXPECT_NE(shown.find("> запись 3 из списка н.1 «первый»\n\n  | 12.05.1963 : имя3 | --- удалена"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("> запись 1 из списка н.1 «первый»"), std::string::npos);
    EXPECT_NE(flat(shown).find("в списке 1 нет записи 8; пропускаю"), std::string::npos);
    EXPECT_EQ(count_of(shown, "--- удалена"), 2u);
    CARTOTHEQUE lists;
    LISTS_MARKERS markers;
    load_all_lists_from_file(lists, markers, &mesk_c0);
    ASSERT_EQ(lists.list(1)->entries.size(), 1u);
    EXPECT_EQ(lists.entry(1, 1), " 12.05.1962 : имя2 ");
    EXPECT_EQ(lists.list(3)->entries.size(), 2u);
    // a whole list
    run("del 3\nb\n");
    load_all_lists_from_file(lists, markers, &mesk_c0);
    EXPECT_TRUE(lists.list(3)->entries.empty());
}

// Another instance changes the file between the lines typed at the prompt
// (here: it deleted list 1's first entry). A deletion's numbers name the
// entries of each list as this screen last showed it (a view, a drawing of
// portraits, the list shown in the filling loop or again after a refusal,
// or this instance's own change), or, for a list it has not shown since the
// command was entered, as read then; never as a pass read it silently
// before its prompt. A list that stands otherwise in the file deletes
// nothing, says so and is shown again.
TEST_F(ListsCommand, ADeletionNamesTheEntriesAsThisScreenLastShowedThem) {
    upload_portrait_dicts(&mesk_c0);
    const std::string before = read_file(file());
    const std::string e1 = "- 12.05.1961 : имя1 \n", e2 = "- 12.05.1962 : имя2 \n", e3 = "- 12.05.1963 : имя3 \n";
    auto without = [](std::string text, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) text.erase(text.find(line), line.size());
        return text;
    };
    const std::string other = without(before, {e1});
    const char* const CHANGE = nullptr;  // the other instance's change, between two lines typed
    const std::string refusal = "> список 1 изменён с тех пор, как был прочитан";
    struct order_case {
        const char* what;
        std::vector<const char*> steps;  // one pass of the prompt each, or CHANGE
        std::string file;                // the file at the end
        size_t refusals;                 // of a deletion from list 1
        std::vector<std::string> deleted;
    };
    const order_case cases[] = {
        {"a view, the change, the deletion", {"lc 1", CHANGE, "del 1: 2"}, other, 1, {}},
        {"a view, the change, another line", {"lc 1", CHANGE, "zzz", "del 1: 2"}, other, 1, {}},
        {"a view, the change, a view of another list", {"lc 1", CHANGE, "lc 2", "del 1: 2"}, other, 1, {}},
        {"a view, the change, its names", {"lc 1", CHANGE, "lh", "del 1: 2"}, other, 1, {}},
        {"never shown: by the reading at the entry", {"zzz", CHANGE, "zzz", "del 1: 2"}, other, 1, {}},
        {"the change, then a view", {"zzz", CHANGE, "lc 1", "del 1: 2"}, without(other, {e3}), 0, {"имя3"}},
        {"the change, then all lists", {"zzz", CHANGE, "alc", "del 1: 2"}, without(other, {e3}), 0, {"имя3"}},
        {"the change, then a selection of the list",
         {"zzz", CHANGE, "lc 1: 1", "del 1: 2"},
         without(other, {e3}),
         0,
         {"имя3"}},
        {"the change, then portraits of a selection",
         {"zzz", CHANGE, "1: 1", "del 1: 2"},
         without(other, {e3}),
         0,
         {"имя3"}},
        {"the change, then portraits of every list",
         {"zzz", CHANGE, "++", "del 1: 2"},
         without(other, {e3}),
         0,
         {"имя3"}},
        {"the change, then the filling loop",
         {"zzz", CHANGE, "ad 1\nb", "del 1: 2"},
         without(other, {e3}),
         0,
         {"имя3"}},
        {"refused, shown again, asked again",
         {"lc 1", CHANGE, "del 1: 2", "del 1: 2"},
         without(other, {e3}),
         1,
         {"имя3"}},
        {"its own deletions", {"lc 1", "del 1: 1", "del 1: 1"}, without(before, {e1, e2}), 0, {"имя1", "имя2"}},
        {"its own entry", {"ad 1\n21 06 1980 Ольга\nb", "del 1: 4"}, before, 0, {"Ольга"}},
    };
    for (const order_case& k : cases) {
        SCOPED_TRACE(k.what);
        write_file(file(), before);
        SEEN_LISTS seen;
        std::string shown;
        for (const char* step : k.steps) {
            if (step == CHANGE) {
                write_file(file(), other);
                continue;
            }
            fed_input in(std::string(step) + "\n");
            out_.take();
            try {
                EXPECT_EQ(decyph_lists_command_input_processing(seen, &mesk_c0), lists_result::stay) << step;
            } catch (const end_of_input&) {
                ADD_FAILURE() << "read past the typed lines: " << step;
            }
            shown += flat(strip_colour_sequences(out_.take()));
        }
        EXPECT_EQ(read_file(file()), k.file) << shown;
        EXPECT_EQ(count_of(shown, refusal), k.refusals) << shown;
        EXPECT_EQ(count_of(shown, "--- удалена"), k.deleted.size()) << shown;
        for (const std::string& name : k.deleted) EXPECT_NE(shown.find(name + " | --- удалена"), std::string::npos);
        if (k.refusals) {
            // the list again as it stands now, after the notice
            EXPECT_NE(shown.find("1 -- 12.05.1962 : имя2", shown.find(refusal)), std::string::npos) << shown;
        }
    }
}

// A list this instance added is known as it wrote it: a deletion from it
// right after is no change of another's.
TEST_F(ListsCommand, ItsOwnNewListIsKnownAsWritten) {
    SEEN_LISTS seen;
    for (const char* step : {"нс: новый", "del 4: 1"}) {
        fed_input in(std::string(step) + "\n");
        decyph_lists_command_input_processing(seen, &mesk_c0);
    }
    const std::string shown = flat(strip_colour_sequences(out_.take()));
    EXPECT_EQ(shown.find("изменён с тех пор"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> в списке 4 нет записи 1; пропускаю"), std::string::npos) << shown;
}

TEST_F(ListsCommand, NewListsAndTheListsFileOption) {
    const std::string shown = run("нс:   \nнс:  новый список  \nb\n");
    EXPECT_NE(flat(shown).find("> список с пустым именем не добавляю"), std::string::npos);
    EXPECT_NE(flat(shown).find("> чистый список с именем 'новый список' добавлен в файл 'lists'"), std::string::npos);
    // the option cancelled: the command's menu line stays
    run("ктк\nb\nb\n");
    EXPECT_EQ(mesk_c0.cmd_input, "77");
    EXPECT_EQ(mesk_c0.filename_list, "lists");
    write_file(dir_ + "/" + mesk_c0.folders[FOLDER_LISTS].str() + "/other", list_text("другой", 1));
    const std::string other = run("ктк\n> other\nlh\nb\n");
    EXPECT_NE(other.find("  список н.1 :: \"другой\" \n"), std::string::npos) << other;
}

TEST_F(ListsCommand, InlineShortcutsAreTakenBeforeTheCommandReadsTheLine) {
    mesk_c0.calendaric_name_type_flag = 7;
    const std::string shown = run("стр 12\nсрг 8\nsw 3\nb\n");
    EXPECT_EQ(mesk_c0.portrait_planes.str().find_first_of("3456"), std::string::npos) << mesk_c0.portrait_planes.str();
    EXPECT_NE(mesk_c0.portrait_planes.str().find('1'), std::string::npos);
    EXPECT_EQ(mesk_c0.calendaric_name_type_flag, 8);
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(flat(shown).find("ерунда"), std::string::npos) << shown;
}

TEST_F(ListsCommand, SettingsAndOptionScreensFromThePrompt) {
    const std::string shown = run("св\nвид\n1\nwn\n7\nb\n");
    EXPECT_NE(shown.find("'ктк' картотека        : lists"), std::string::npos) << shown;
    EXPECT_NE(shown.find("'вид' вид просмотра"), std::string::npos);
    EXPECT_EQ(mesk_c0.view_flag, 1);
    EXPECT_EQ(mesk_c0.portrait_dict_extract_noumer, 7);
    // the closing rule of an option set inside the command, after each of the two
    EXPECT_EQ(count_of(shown, " " + std::string(69, '_') + " \n"), 2u);
}

// A change of the portrait dictionaries at the prompt reads them at once,
// before the option's closing rule.
TEST_F(ListsCommand, ChangingTheDictionariesReadsThemAtOnce) {
    const std::string dicts = dir_ + "/" + mesk_c0.folders[FOLDER_DICTS].str();
    ASSERT_EQ(dictionarist__write_stamped_dict(dicts + "/d2", 1, 1, ""), stamped_write::written);
    const std::string shown = without_breaks(run("ssn\n1:>d2\nb\nb\n"));
    EXPECT_EQ(mesk_c0.filename_portrait_dict_1, "d2");
    EXPECT_EQ(mesk_c0.portrait_dict_status[1], 1);
    // dictionary 2 is missing: told when the command starts and after the change
    const std::string missing = without_breaks(mesk_c0.filename_portrait_dict_2.str() + "' словарь не загружен");
    EXPECT_EQ(count_of(shown, missing), 2u) << shown;
    EXPECT_LT(shown.rfind(missing), shown.rfind(std::string(69, '_'))) << shown;
}

}  // namespace
}  // namespace mesk
