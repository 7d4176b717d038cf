/*
 * Tests the reading and rewriting of the date-lists file. Each test writes a text into the lists
 * file through the DateLists fixture, then reads it back with load() or seen() or calls a writer.
 * It checks the lists, the byte markers, the notices caught in out_ and the exact bytes left in
 * the file. SetUp must run first, since it resets mesk_c0 and creates the folder that file()
 * points into. Deletions take a SEEN_LISTS reading made before the test writes a newer text over
 * it, so the tests can check how a stale reading is refused.
 */
#include "portraits/date_lists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "core/data.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// Two lists with text around them, one Russian and one English header.
const std::string TWO_LISTS =
    "notes before\n"
    "* перечень дат --- [первый]:\n"
    "~ ~ ~ ~ ~ ~ ~ \n"
    "- 07.09.12.04.1961 : Юрий Гагарин \n"
    "- 15.05.1990 : Анна-Мария\n"
    "---- ---- ----\n"
    ":::: :::: ::::\n"
    "\n"
    "between - the lists\n"
    "* dates schedule --- [second]:\n"
    "~ ~ ~ ~ ~ ~ ~ \n"
    "---- ---- ----\n"
    ":::: :::: ::::\n"
    "\n"
    "after\n";

// Builds one complete list under the English header. Entry k reads "- 12.01.01.<1000+k> : n<k> "
// with a trailing blank, and both border lines and a blank line follow. For example,
// list_text("a", 2) holds "12.01.01.1001 : n1" and "12.01.01.1002 : n2", while 0 entries gives
// only the header and borders. Tests build expected texts by finding or erasing these exact lines.
std::string list_text(const std::string& name, int entries) {
    std::string t = "* dates schedule --- [" + name + "]:\n~ ~ ~ ~ ~ ~ ~ \n";
    for (int k = 1; k <= entries; ++k)
        t += "- 12.01.01." + std::to_string(1000 + k) + " : n" + std::to_string(k) + " \n";
    return t + "---- ---- ----\n:::: :::: ::::\n\n";
}

// List "l<n>" (a name built apart: GCC 12 misreads "l" + to_string in a loop).
std::string numbered_list(int n, int entries) {
    std::string name = "l";
    name += std::to_string(n);
    return list_text(name, entries);
}

class DateLists : public temp_folder_test {
protected:
    // Resets the global config, makes the lists folder under the temporary dir_ and names the file
    // "lists", the name that the notices of the append and read-only tests show.
    void SetUp() override {
        reset_config_here(0, 2);
        fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_LISTS].str());
        mesk_c0.filename_list = "lists";
    }
    // The path is taken from mesk_c0 on every call, so a test that changes mesk_c0.folders
    // redirects every later file() and load().
    std::string file() const { return lists_file_path(&mesk_c0); }
    void put(const std::string& text) { write_file(file(), text); }
    std::string text() const { return read_file(file()); }
    // Reads through the same entry point the program uses, with its notices. markers_ is
    // overwritten on each call, so marker checks hold only against the text of the latest load().
    CARTOTHEQUE load() {
        CARTOTHEQUE lists;
        LISTS_MARKERS markers;
        load_all_lists_from_file(lists, markers, &mesk_c0);
        markers_ = markers;
        return lists;
    }
    // The lists as read now, known as a screen knows them on entering.
    SEEN_LISTS seen() { return SEEN_LISTS(load(), file()); }
    LISTS_MARKERS markers_;
    // Collects the printed notices; tests call take() to drop what earlier steps printed before
    // checking the step under test.
    captured_output out_;
};

// Both sample files must begin with the same rules text and load into two lists, the first with
// three entries, all of which parse. The first entry " 07.09.12.04.1961 : ..." splits left to
// right into prima 07, hour 09, day 12, month 04 and year 1961, with the name after the colon.
TEST_F(DateLists, TheSampleFileOfEachLanguageReadsIntoItsLists) {
    // the rules stand in both languages in both files; the lists are the interface's
    struct sample_case {
        int lang;
        const char* file;
        const char *first_list, *second_list, *first_entry, *first_name;
    };
    const sample_case cases[] = {
        {0, "samples/date-list.txt", "первые в космосе", "памятные дни", " 07.09.12.04.1961 : Юрий Гагарин ",
         "Юрий Гагарин"},
        {1, "samples/date-list-en.txt", "first in space", "memorable days", " 07.09.12.04.1961 : Yuri Gagarin ",
         "Yuri Gagarin"},
    };
    const std::string_view ru_sample = data_file("samples/date-list.txt");
    // The rules are the Russian sample cut just before its first list header, and the English
    // sample must start with the same bytes.
    const std::string_view rules = ru_sample.substr(0, ru_sample.find("* перечень дат --- [первые"));
    for (const sample_case& k : cases) {
        // The language flag follows each case, so each sample is read as its own interface's file.
        mesk_c0.menu_lang_flag = k.lang;
        const std::string text(data_file(k.file));
        EXPECT_TRUE(text.starts_with(rules)) << k.file;
        put(text);
        const CARTOTHEQUE lists = load();
        ASSERT_EQ(lists.count(), 2) << k.file;
        EXPECT_EQ(lists.list(1)->name, k.first_list);
        EXPECT_EQ(lists.list(2)->name, k.second_list);
        EXPECT_EQ(lists.list(1)->entries.size(), 3u);
        EXPECT_EQ(lists.entry(1, 1), k.first_entry);
        for (int n = 1; n <= 2; ++n)
            for (const std::string& e : lists.list(n)->entries) {
                CLNDR_NAME rec;
                EXPECT_EQ(parse_one_date_from_list(e, &rec, &mesk_c0), 1) << e;
            }
        CLNDR_NAME rec;
        ASSERT_EQ(parse_one_date_from_list(lists.entry(1, 1), &rec, &mesk_c0), 1);
        EXPECT_EQ(rec.year, "1961");
        EXPECT_EQ(rec.month, "04");
        EXPECT_EQ(rec.day, "12");
        EXPECT_EQ(rec.hour, "09");
        EXPECT_EQ(rec.prima, "07");
        EXPECT_EQ(rec.name, k.first_name);
    }
}

// Lists are numbered from 1 in file order whatever their header's language, and an empty list
// still counts. markers_ holds byte offsets into the raw UTF-8 text, where each Cyrillic letter
// takes two bytes.
TEST_F(DateLists, ListsOfBothLanguagesInFileOrderWithTheirByteMap) {
    put(TWO_LISTS);
    const CARTOTHEQUE lists = load();
    ASSERT_EQ(lists.count(), 2);
    EXPECT_EQ(lists.list(2)->name, "second");
    EXPECT_TRUE(lists.list(2)->entries.empty());
    // hyphens inside an entry are text; a missing trailing blank is added
    EXPECT_EQ(lists.entry(1, 2), " 15.05.1990 : Анна-Мария ");
    const std::string t = text();
    ASSERT_EQ(markers_.lists.size(), 2u);
    const LIST_MARKS& m = markers_.lists[0];
    // "* пер" is 8 bytes: the '*' and the blank take one byte each, and the three Cyrillic letters
    // take two each.
    EXPECT_EQ(t.substr(m.header_start, 8), "* пер");
    // name_first and name_last are both inclusive, hence the +1 in the length.
    EXPECT_EQ(t.substr(m.name_first, m.name_last - m.name_first + 1), "первый");
    EXPECT_EQ(t[m.before_border], '\n');
    // before_border is the newline ending the last entry line, and the lower border starts right
    // after it.
    EXPECT_EQ(t.substr(m.before_border + 1, 14), "---- ---- ----");
    EXPECT_EQ(t[m.border_end], '\n');
    ASSERT_EQ(m.entries.size(), 2u);
    // dash points at the entry's hyphen and line_end at the newline after its last byte, so this
    // span holds the hyphen but not the newline. The stored entry drops the hyphen and gains a
    // trailing blank.
    EXPECT_EQ(t.substr(m.entries[1].dash, m.entries[1].line_end - m.entries[1].dash), "- 15.05.1990 : Анна-Мария");
    CLNDR_NAME rec;
    ASSERT_EQ(parse_one_date_from_list(lists.entry(1, 2), &rec, &mesk_c0), 1);
    EXPECT_EQ(rec.name, "Анна-Мария");
}

// A header counts only at the start of a line, so a rule quoted inside a sentence starts no list.
// Only lines whose first byte is a hyphen are entries; an indented hyphen or a hyphen later in a
// line is plain text.
TEST_F(DateLists, OnlyLinesBeginningWithAHyphenAreEntriesAndHeadersBeginLines) {
    put("the rule \"* dates schedule --- [name]:\" quoted in a line\n"
        "* перечень дат --- [a]:\n~ ~ ~ ~ ~ ~ ~ \n"
        "  - indented, not an entry\n"
        "note: (без-имени) - not an entry either\n"
        "- 1990 : (без-имени) \n"
        "- 1991\n"
        "---- ---- ----\n:::: :::: ::::\n");
    const CARTOTHEQUE lists = load();
    ASSERT_EQ(lists.count(), 1);
    EXPECT_EQ(lists.list(1)->name, "a");
    ASSERT_EQ(lists.list(1)->entries.size(), 2u);
    ASSERT_EQ(markers_.lists[0].entries.size(), 2u);
    EXPECT_EQ(lists.entry(1, 2), " 1991 ");
    CLNDR_NAME rec;
    // An entry with no name part still parses, and its name comes back as the unnamed placeholder.
    ASSERT_EQ(parse_one_date_from_list(lists.entry(1, 2), &rec, &mesk_c0), 1);
    EXPECT_EQ(rec.name, "(без-имени)");
}

// A list whose lower border is missing or incomplete stops all reading at that list. The lists
// before it are kept, nothing after it is read, even complete lists, and the "нет нижней границы"
// notice is shown.
TEST_F(DateLists, ABrokenListEndsTheReadingOfLists) {
    struct Case {
        const char* what;
        std::string text;
        int lists;
    };
    // In the second case the first list is the broken one, so the two complete lists after it are
    // lost and the count is 0. In the fourth case only the dashed border line follows, without the
    // colon line.
    const Case cases[] = {
        {"no lower border at all", list_text("one", 1) + "* dates schedule --- [two]:\n~ ~ ~ ~ ~ ~ ~ \n- 1990 : x \n",
         1},
        {"the next header before the border",
         "* dates schedule --- [one]:\n~ ~ ~ ~ ~ ~ ~ \n- 1990 : x \n" + list_text("two", 2) + list_text("three", 1), 0},
        {"a header cut at the end of the file", list_text("one", 2) + "* dates schedule --- [tw", 1},
        {"a border only half there", list_text("one", 1) + "* dates schedule --- [two]:\n- 1990 : x \n---- ---- ----\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.text);
        // Cleared so that the notice check sees only this case's reading.
        out_.take();
        const CARTOTHEQUE lists = load();
        EXPECT_EQ(lists.count(), c.lists);
        EXPECT_TRUE(shows(out_, "нет нижней границы")) << out_.text();
        // nothing is read past the end of the text
        EXPECT_EQ(static_cast<int>(markers_.lists.size()), c.lists);
    }
}

// The per-list limit of LIST_ENTRIES_MAX entries stops the whole reading at the entry past it, so
// the full list keeps 300 entries and the list after it is never read. The loader and the marker
// pass each report the stop with their own notice.
TEST_F(DateLists, ListLimitsStopTheReadingWithTheirNotices) {
    std::string t = list_text("full", LIST_ENTRIES_MAX + 1) + list_text("after", 1);
    put(t);
    CARTOTHEQUE lists = load();
    ASSERT_EQ(lists.count(), 1);
    EXPECT_EQ(lists.list(1)->entries.size(), 300u);
    EXPECT_EQ(markers_.lists[0].entries.size(), 300u);
    EXPECT_TRUE(shows(out_, "в списке '1' достигнут лимит записей (300) загрузка прервана на этой записи"));
    EXPECT_TRUE(shows(out_, "в списке '1' достигнут лимит записей (300) > разметка прервана на этой записи"));

    std::string many;
    // Builds 91 lists of one entry each, one more than the file's limit of 90 lists.
    for (int n = 1; n <= 91; ++n) many += numbered_list(n, 1);
    put(many);
    out_.take();
    lists = load();
    EXPECT_EQ(lists.count(), 90);
    EXPECT_EQ(lists.list(90)->name, "l90");
    EXPECT_TRUE(shows(out_, "в файле достигнут лимит на (90) списков загрузка списков не завершена"));

    // exactly 90 lists: all read, no notice
    put(many.substr(0, many.rfind("* dates")));
    // rfind found the header of list 91, so the cut keeps lists 1 to 90 whole.
    out_.take();
    EXPECT_EQ(load().count(), 90);
    // Reaching a limit exactly does not pass it, so no limit notice appears.
    EXPECT_FALSE(shows(out_, "лимит"));
}

// An inserted entry goes in at the list's before_border newline. The new text brings its own
// leading newline, hyphen and trailing blank, so the border's newline stays after it and every
// other byte is unchanged.
TEST_F(DateLists, InsertingKeepsEverythingElseByteForByte) {
    put(TWO_LISTS);
    ASSERT_TRUE(insert_entry_to_list(1, "21.06.1980 : Ольга", &mesk_c0));
    std::string expected = TWO_LISTS;
    expected.insert(expected.find("\n---- ----"), "\n- 21.06.1980 : Ольга ");
    EXPECT_EQ(text(), expected);
    // into the empty list: between its borders
    ASSERT_TRUE(insert_entry_to_list(2, "1990 : x", &mesk_c0));
    // In the empty list, before_border is the newline ending the tilde line. find lands on the
    // last "~ ~ " there, and +4 skips those four bytes to that newline.
    expected.insert(expected.find("~ ~ \n---- ----") + 4, "\n- 1990 : x ");
    EXPECT_EQ(text(), expected);
    const CARTOTHEQUE lists = load();
    EXPECT_EQ(lists.entry(1, 3), " 21.06.1980 : Ольга ");
    EXPECT_EQ(lists.entry(2, 1), " 1990 : x ");
}

// A list already holding LIST_ENTRIES_MAX entries refuses with a notice, and so does a list number
// past the count. Neither touches the file, while list 2 of the same file still takes an entry.
TEST_F(DateLists, AFullListOrAMissingListTakesNoEntry) {
    const std::string t = list_text("full", LIST_ENTRIES_MAX) + list_text("small", 1);
    put(t);
    EXPECT_FALSE(insert_entry_to_list(1, "1990 : x", &mesk_c0));
    EXPECT_TRUE(shows(out_, "в списке '1' уже 300 записей"));
    EXPECT_FALSE(insert_entry_to_list(3, "1990 : x", &mesk_c0));
    EXPECT_EQ(text(), t);
    EXPECT_TRUE(insert_entry_to_list(2, "1990 : x", &mesk_c0));
}

// Requested numbers name entries as they were read, not as they shift during the deletion. So
// every order deletes entries 4 and 5, a repeated 4 deletes nothing more, and deleted lists each
// entry once, first-asked first. Each line goes with the newline before it, which is how expected
// is built.
TEST_F(DateLists, DeletingKeepsEverythingElseAndCountsNumbersFromBefore) {
    const std::string t = "head\n" + list_text("a", 6) + "middle\n" + list_text("b", 2) + "tail";
    for (const std::vector<int>& order : {std::vector<int>{5, 4}, std::vector<int>{4, 5}, std::vector<int>{4, 5, 4}}) {
        put(t);
        const std::vector<DELETED_ENTRY> gone = delete_list_entries(seen(), {{1, order, false}}, &mesk_c0).deleted;
        ASSERT_EQ(gone.size(), 2u);
        EXPECT_EQ(gone[0].number, order[0]);
        EXPECT_EQ(gone[0].list_name, "a");
        std::string expected = t;
        for (int k : {5, 4}) {
            const std::string line = "\n- 12.01.01." + std::to_string(1000 + k) + " : n" + std::to_string(k) + " ";
            expected.erase(expected.find(line), line.size());
        }
        EXPECT_EQ(text(), expected);
        const CARTOTHEQUE lists = load();
        ASSERT_EQ(lists.list(1)->entries.size(), 4u);
        EXPECT_EQ(lists.entry(1, 4), " 12.01.01.1006 : n6 ");
        // A number past the end of a list reads as an empty entry.
        EXPECT_EQ(lists.entry(1, 5), "");
    }
}

// Numbers past a list's end and lists that are not there are each reported and skipped. When
// nothing is left to delete, the file is not written.
TEST_F(DateLists, NumbersThatNameNoEntryAreSkipped) {
    const std::string t = list_text("a", 2);
    put(t);
    out_.take();
    EXPECT_TRUE(delete_list_entries(seen(), {{1, {3, 7}, false}, {2, {1}, false}}, &mesk_c0).deleted.empty());
    EXPECT_EQ(text(), t);
    EXPECT_TRUE(shows(out_, "в списке 1 нет записи 3; пропускаю"));
    EXPECT_TRUE(shows(out_, "в списке 2 нет записи 1; пропускаю"));
    // a whole-list request empties the list and says nothing of empty slots
    out_.take();
    std::vector<int> all;
    for (int k = 1; k <= LIST_ENTRIES_MAX; ++k) all.push_back(k);
    // With the whole-list flag, the numbers 1..LIST_ENTRIES_MAX name every slot, yet only the two
    // present entries go, without notices, and the list keeps its header and borders.
    EXPECT_EQ(delete_list_entries(seen(), {{1, all, true}}, &mesk_c0).deleted.size(), 2u);
    EXPECT_FALSE(shows(out_, "нет записи"));
    EXPECT_EQ(text(), "* dates schedule --- [a]:\n~ ~ ~ ~ ~ ~ ~ \n---- ---- ----\n:::: :::: ::::\n\n");
}

// A deletion by the numbers of an earlier reading, when another instance
// changed the file between that reading and the deletion: a changed list of
// the request deletes nothing at all, and the file stays as the other left it.
TEST_F(DateLists, ADeletionDeletesNothingWhenAListAskedChangedSinceItWasRead) {
    // Each case reads k.read into a SEEN_LISTS, then writes k.now as the other instance would, and
    // asks for deletions by the old numbers. A list counts as changed when its entries, their
    // count or its name differ, or when it was absent at reading and is present now. A list
    // present then and absent now gets the "gone" notice.
    const std::string a3 = list_text("a", 3), b1 = list_text("b", 1);
    std::string a_first_gone = a3;
    // Removes entry 1's line with its own newline and leaves the rest of list a as it was.
    a_first_gone.erase(a_first_gone.find("- 12.01.01.1001"), std::string("- 12.01.01.1001 : n1 \n").size());
    const char* const changed =
        "> список %d изменён с тех пор, как был прочитан (другим запуском в этой папке); "
        "ничего не удалено, вот он теперь";
    const char* const gone =
        "> списка %d больше нет: его убрали после прочтения (другим запуском в этой папке); ничего не удалено";
    struct change_case {
        const char* what;
        std::string read, now;
        std::vector<LIST_DELETION> requests;
        int list;            // the changed list
        const char* notice;  // its notice
    };
    const change_case cases[] = {
        {"its first entry deleted", a3 + b1, a_first_gone + b1, {{1, {2}, false}}, 1, changed},
        {"an entry added", a3 + b1, list_text("a", 4) + b1, {{1, {2}, false}}, 1, changed},
        {"renamed", a3 + b1, list_text("z", 3) + b1, {{1, {2}, false}}, 1, changed},
        {"the whole list asked, an entry added", a3, list_text("a", 4), {{1, {1, 2, 3, 4}, true}}, 1, changed},
        {"gone", a3 + b1, a3, {{2, {1}, false}}, 2, gone},
        {"not there when read", a3, a3 + b1, {{2, {1}, false}}, 2, changed},
        // one changed list of two refuses the deletion from the other too
        {"one of two lists",
         a3 + b1,
         a3 + list_text("b", 2),
         {{1, {1}, false}, {2, {1}, false}, {2, {2}, false}},
         2,
         changed},
    };
    for (const change_case& k : cases) {
        SCOPED_TRACE(k.what);
        put(k.read);
        const SEEN_LISTS read = seen();
        put(k.now);
        out_.take();
        // The refusal comes before any number is looked up. So no "нет записи" notice appears even
        // for numbers the new text lacks, and the file stays exactly k.now.
        const DELETION_OUTCOME done = delete_list_entries(read, k.requests, &mesk_c0);
        EXPECT_TRUE(done.deleted.empty());
        EXPECT_EQ(done.changed_lists, std::vector<int>{k.list});
        EXPECT_EQ(text(), k.now);
        std::string notice = k.notice;
        // The notice patterns hold a printf-style %d for the list number, filled in here before
        // counting.
        notice.replace(notice.find("%d"), 2, std::to_string(k.list));
        EXPECT_EQ(count_of(flat(out_.text()), flat(notice)), 1u) << out_.text();
        EXPECT_FALSE(shows(out_, "нет записи")) << out_.text();
    }
}

// Only the lists a request names are compared with the reading. List b growing to two entries does
// not stop a deletion in list a. Entry 2 goes, and number 7, past list a's end, is skipped with
// its notice.
TEST_F(DateLists, ADeletionByAnUnchangedListDeletesTheEntriesSeen) {
    const std::string a3 = list_text("a", 3), b1 = list_text("b", 1);
    // a list the request does not name may have changed meanwhile
    for (const std::string& now : {a3 + b1, a3 + list_text("b", 2)}) {
        put(a3 + b1);
        const SEEN_LISTS read = seen();
        put(now);
        out_.take();
        const DELETION_OUTCOME done = delete_list_entries(read, {{1, {2, 7}, false}}, &mesk_c0);
        const std::string shown = out_.take();
        EXPECT_TRUE(done.changed_lists.empty());
        const std::string after = text();
        ASSERT_EQ(done.deleted.size(), 1u);
        EXPECT_EQ(done.deleted[0].text, " 12.01.01.1002 : n2 ");
        std::string expected = now;
        expected.erase(expected.find("- 12.01.01.1002"), std::string("- 12.01.01.1002 : n2 \n").size());
        EXPECT_EQ(after, expected);
        EXPECT_NE(flat(shown).find("в списке 1 нет записи 7; пропускаю"), std::string::npos) << shown;
    }
}

// What a screen knows of a list stands for the entry reading of that list
// alone: a list shown since is checked as shown (or as known absent).
TEST_F(DateLists, ADeletionIsCheckedAgainstWhatTheScreenKnowsOfEachList) {
    const std::string a3 = list_text("a", 3), b1 = list_text("b", 1);
    std::string a_first_gone = a3;
    a_first_gone.erase(a_first_gone.find("- 12.01.01.1001"), std::string("- 12.01.01.1001 : n1 \n").size());
    put(a3);
    // This reading knows list 1 with the entries n1, n2 and n3, and knows that there is no list 2.
    SEEN_LISTS seen = this->seen();  // list 1 of three entries, no list 2
    put(a_first_gone + b1);
    // list 1 as shown now: its entry 2 is n3
    seen.know(1, lists_read_quietly(&mesk_c0));
    out_.take();
    DELETION_OUTCOME done = delete_list_entries(seen, {{1, {2}, false}}, &mesk_c0);
    ASSERT_EQ(done.deleted.size(), 1u) << out_.text();
    EXPECT_EQ(done.deleted[0].text, " 12.01.01.1003 : n3 ");
    // the lists as written: what the screen knows of them after its own change
    ASSERT_EQ(done.written.count(), 2);
    EXPECT_EQ(done.written.list(1)->entries, std::vector<std::string>{" 12.01.01.1002 : n2 "});
    // list 2 known absent, and there now: changed
    CARTOTHEQUE none;
    // Knowing list 2 from an empty reading marks it absent. Since the file now has a list 2, the
    // request is refused and the file is left as it was.
    seen.know(2, none);
    const std::string now = text();
    done = delete_list_entries(seen, {{2, {1}, false}}, &mesk_c0);
    EXPECT_EQ(done.changed_lists, std::vector<int>{2});
    EXPECT_EQ(text(), now);
    // an own change known: no refusal
    seen.know(2, lists_read_quietly(&mesk_c0));
    // Once list 2 is known from the file as it is, the same request goes through.
    EXPECT_EQ(delete_list_entries(seen, {{2, {1}, false}}, &mesk_c0).deleted.size(), 1u);
}

// The reading a view draws from: the lists the reading with notices gives,
// but nothing shown and nothing made.
TEST_F(DateLists, TheQuietReadingShowsNothingAndMakesNothing) {
    // The quiet reading keeps the lists before a broken list, as the loud one does, and still
    // counts the text as read whole. A text past LISTS_TEXT_LIMIT clears read_whole. Unlike
    // load(), a missing file gives no lists and is not created.
    const std::string broken = list_text("one", 2) + "* dates schedule --- [two]:\n~ ~ ~ ~ ~ ~ ~ \n- 1990 : x \n";
    put(broken);
    const CARTOTHEQUE loud = load();
    out_.take();
    const CARTOTHEQUE quiet = lists_read_quietly(&mesk_c0);
    ASSERT_EQ(quiet.count(), loud.count());
    EXPECT_EQ(quiet.list(1)->entries, loud.list(1)->entries);
    EXPECT_TRUE(quiet.read_whole);
    std::string large = list_text("a", 1);
    large += std::string(LISTS_TEXT_LIMIT, 'x');
    put(large);
    EXPECT_FALSE(lists_read_quietly(&mesk_c0).read_whole);
    fs::remove(file());
    EXPECT_EQ(lists_read_quietly(&mesk_c0).count(), 0);
    EXPECT_FALSE(fs::exists(file()));
    // None of the quiet calls above printed anything.
    EXPECT_EQ(out_.take(), "");
}

// The writers' optional last argument receives all lists as written, not only the changed one, so
// a caller can update what it knows without reading again.
TEST_F(DateLists, TheWritersTellTheListsAsWritten) {
    put(TWO_LISTS);
    CARTOTHEQUE written;
    ASSERT_TRUE(insert_entry_to_list(2, "1990 : x", &mesk_c0, &written));
    ASSERT_EQ(written.count(), 2);
    EXPECT_EQ(written.list(2)->entries, std::vector<std::string>{" 1990 : x "});
    EXPECT_EQ(written.list(1)->entries.size(), 2u);
    ASSERT_TRUE(append_new_list("third", &mesk_c0, &written));
    ASSERT_EQ(written.count(), 3);
    EXPECT_EQ(written.list(3)->name, "third");
    EXPECT_TRUE(written.list(3)->entries.empty());
    EXPECT_EQ(written.list(2)->entries.size(), 1u);
}

// The append first adds a newline when the file does not end in one, and here the header comes out
// in Russian, followed by both borders and a blank line.
TEST_F(DateLists, AppendingAListAndItsRefusals) {
    put("text without a final newline");
    EXPECT_TRUE(append_new_list("новый", &mesk_c0));
    EXPECT_EQ(text(),
              "text without a final newline\n* перечень дат --- [новый]:\n~ ~ ~ ~ ~ ~ ~ \n---- ---- ----\n:::: :::: "
              "::::\n\n");
    EXPECT_EQ(load().list(1)->name, "новый");
    mesk_c0.menu_lang_flag = 1;
    EXPECT_TRUE(append_new_list("second", &mesk_c0));
    EXPECT_TRUE(shows(out_, "new empty list with name 'second' is added to file 'lists'"));
    EXPECT_EQ(load().count(), 2);

    std::string many;
    // Builds LISTS_MAX empty lists. A file already at the list limit takes no new list and stays
    // byte for byte.
    for (int n = 1; n <= LISTS_MAX; ++n) many += numbered_list(n, 0);
    put(many);
    EXPECT_FALSE(append_new_list("ninety-first", &mesk_c0));
    EXPECT_EQ(text(), many);
    // a broken list stops the reading before a new list could be seen
    const std::string broken = list_text("a", 1) + "* dates schedule --- [b]:\n- 1990 : x \n";
    // The second list has no upper border line, which stops the reading, so a list appended after
    // it could never be read back; the append is refused.
    put(broken);
    out_.take();
    EXPECT_FALSE(append_new_list("c", &mesk_c0));
    EXPECT_TRUE(shows(out_, "the new list would not be seen, not added"));
    EXPECT_EQ(text(), broken);
}

// Bytes read from the file are made visible, not refused: ESC shows as ^[, BEL as ^G, and the
// invalid byte becomes the three-byte replacement the expected text shows. Text typed into a
// writer is checked instead, and any control sign or broken UTF-8 refuses it with one notice per
// call.
TEST_F(DateLists, ControlSignsOfTheFileAreShownSafelyAndTypedOnesRefused) {
    using namespace std::string_literals;
    // a hand-edited or shared file: a name that would clear the screen, an
    // entry that would set the terminal's title, a broken letter
    const std::string hostile =
        "* dates schedule --- [X\x1b[2JY\x07]:\n~ ~ ~ ~ ~ ~ ~ \n"
        "- 15.05.1990 : A\x1b]0;owned\x07"
        "B\xff \n"
        "---- ---- ----\n:::: :::: ::::\n\n";
    put(hostile);
    const CARTOTHEQUE lists = load();
    ASSERT_EQ(lists.count(), 1);
    EXPECT_EQ(lists.list(1)->name, "X^[[2JY^G");
    EXPECT_EQ(lists.entry(1, 1), " 15.05.1990 : A^[]0;owned^GB\xEF\xBF\xBD ");
    // the entry is still drawn, under its name made visible
    CLNDR_NAME rec;
    EXPECT_EQ(parse_one_date_from_list(lists.entry(1, 1), &rec, &mesk_c0), 1);
    EXPECT_EQ(rec.name.str(), "A^[]0;owned^GB\xEF\xBF\xBD");

    // typed names and entries holding such signs are refused; the file stays
    out_.take();
    // The s suffix makes a std::string of the whole literal, so the embedded NUL reaches
    // append_new_list instead of ending the text.
    EXPECT_FALSE(append_new_list("a\0b\xff\x1b[2Jc"s, &mesk_c0));
    EXPECT_FALSE(insert_entry_to_list(1, "21.06.1980 : O\x1b[2J", &mesk_c0));
    // A lone 0xD0 is a lead byte with no continuation, so this text is broken UTF-8 without any
    // control sign.
    EXPECT_FALSE(insert_entry_to_list(1, "21.06.1980 : O\xd0", &mesk_c0));
    EXPECT_EQ(text(), hostile);
    EXPECT_EQ(count_of(flat(out_.text()), "> в тексте есть управляющие знаки или битые буквы (не UTF-8); он не принят"),
              3u)
        << out_.text();
}

// A missing file is created empty, and the reading still counts as whole. When it cannot be
// created, as under a folder that does not exist, read_whole is false and a notice says so.
TEST_F(DateLists, AMissingFileIsCreatedEmpty) {
    const CARTOTHEQUE lists = load();
    EXPECT_EQ(lists.count(), 0);
    EXPECT_TRUE(lists.read_whole);
    EXPECT_TRUE(fs::is_regular_file(file()));
    EXPECT_TRUE(shows(out_, "создан новый файл списков"));
    mesk_c0.folders[FOLDER_LISTS] = "no-such-folder";
    out_.take();
    EXPECT_FALSE(load().read_whole);
    EXPECT_TRUE(shows(out_, "невозможно создать новый файл списков"));
}

// A text longer than LISTS_TEXT_LIMIT is read only in part. The lists within the limit still load,
// but read_whole is false, and every writer refuses with the same notice, so the file keeps its
// old size and bytes.
TEST_F(DateLists, AFileReadOnlyInPartIsNeverChanged) {
    std::string t = list_text("a", 1);
    t += std::string(LISTS_TEXT_LIMIT, 'x');
    put(t);
    const CARTOTHEQUE lists = load();
    EXPECT_FALSE(lists.read_whole);
    EXPECT_EQ(lists.count(), 1);
    EXPECT_TRUE(shows(out_, "ошибка: буфер переполнен. файл слишком большой."));
    out_.take();
    EXPECT_FALSE(insert_entry_to_list(1, "1990 : x", &mesk_c0));
    EXPECT_FALSE(append_new_list("b", &mesk_c0));
    EXPECT_TRUE(delete_list_entries(seen(), {{1, {1}, false}}, &mesk_c0).deleted.empty());
    EXPECT_TRUE(shows(out_, "файл списков прочитан не весь; менять его не буду"));
    EXPECT_EQ(fs::file_size(file()), t.size());
    EXPECT_EQ(text(), t);
}

// Inside each block, file_size_limit keeps the file from growing past the given size, and the
// expected reason is strerror(EFBIG). The insert and the append each fail with the notice and its
// reason, hence the count of 2. The old file stays, and no other regular file is left in its
// folder.
TEST_F(DateLists, AFailedWriteLeavesTheOldFileWhole) {
    put(TWO_LISTS);
    {
        file_size_limit limit(TWO_LISTS.size());
        EXPECT_FALSE(insert_entry_to_list(1, "21.06.1980 : Ольга", &mesk_c0));
        EXPECT_FALSE(append_new_list("b", &mesk_c0));
    }
    // the notice, then its reason
    EXPECT_EQ(count_unbroken(strip_colour_sequences(out_.text()),
                             std::string("lists, write buffer to: сбой открытия или создания файла: "
                                         "недопустимый путь или нет прав доступа '") +
                                 file() + "' > причина: " + std::strerror(EFBIG)),
              2u)
        << out_.text();
    EXPECT_EQ(text(), TWO_LISTS);
    // nothing is left beside it
    int files = 0;
    for (const auto& e : fs::directory_iterator(fs::path(file()).parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    {
        file_size_limit limit(10);
        // With a 10-byte limit the backup copy cannot be written, and the deletion also fails
        // without changing the file.
        EXPECT_FALSE(backup_lists_file(&mesk_c0));
        EXPECT_TRUE(delete_list_entries(seen(), {{1, {1}, false}}, &mesk_c0).deleted.empty());
    }
    EXPECT_TRUE(shows(out_, "сбой дублирования"));
    EXPECT_EQ(text(), TWO_LISTS);
}

// A lists file made read-only (for every user: root too) is told as such,
// in both languages, and left as it is.
TEST_F(DateLists, AReadOnlyFileIsToldAsSuchAndLeftAlone) {
    struct language_case {
        int lang;
        const char *read_only, *not_added, *forbidden;
    };
    const language_case cases[] = {
        {0, "> файл списков 'lists' только для чтения и не изменён",
         "> ошибка: не могу создать или открыть файл списков", "недопустимый путь"},
        {1, "> the lists file 'lists' is read-only and not changed", "> error creating or opening the file with lists",
         "forbidden path"},
    };
    // In each language the file is made 0444. The three writers report read-only three times in
    // all, the not-added error appears once, and the path is never called forbidden. Setting 0644
    // at the end restores write access for the next case and for clean-up.
    for (const language_case& k : cases) {
        SCOPED_TRACE(k.lang);
        mesk_c0.menu_lang_flag = k.lang;
        put(TWO_LISTS);
        ASSERT_EQ(::chmod(file().c_str(), 0444), 0);
        out_.take();
        EXPECT_FALSE(insert_entry_to_list(1, "21.06.1980 : Ольга", &mesk_c0));
        EXPECT_FALSE(append_new_list("b", &mesk_c0));
        EXPECT_TRUE(delete_list_entries(seen(), {{1, {1}, false}}, &mesk_c0).deleted.empty());
        const std::string shown = strip_colour_sequences(out_.take());
        EXPECT_EQ(count_unbroken(shown, k.read_only), 3u) << shown;
        EXPECT_EQ(count_unbroken(shown, k.not_added), 1u) << shown;
        EXPECT_EQ(count_unbroken(shown, k.forbidden), 0u) << shown;
        EXPECT_EQ(text(), TWO_LISTS);
        EXPECT_EQ((fs::status(file()).permissions() & fs::perms::all), fs::perms(0444));
        ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
    }
}

// The backup sits beside the lists file, with "-(bkup)" added to its name, and holds the same
// bytes.
TEST_F(DateLists, TheBackupIsACopyBesideTheFile) {
    put(TWO_LISTS);
    ASSERT_TRUE(backup_lists_file(&mesk_c0));
    EXPECT_EQ(read_file(file() + "-(bkup)"), TWO_LISTS);
}

// Deleting at offsets past the end of the text changes nothing, while adding at such an offset
// appends. Digit tokens come back as text, with leading zeros and ten-digit runs kept.
TEST_F(DateLists, SegmentsAndDigitRuns) {
    std::string t = "abc\ndef\n";
    delete_data_segment(t, 4, 7);  // as an entry's line: the newline before "def" through its "f"
    EXPECT_EQ(t, "abc\n");
    delete_data_segment(t, 0, 3);
    delete_data_segment(t, 99, 120);
    EXPECT_EQ(t, "abc\n");
    add_data_segment(t, 99, "!");
    EXPECT_EQ(t, "abc\n!");
    using v = std::vector<std::string>;
    EXPECT_EQ(create_char_arr_of_digs_only_tokens("3 14 33 "), (v{"3", "14", "33"}));
    EXPECT_EQ(create_char_arr_of_digs_only_tokens(" 2 0 5"), (v{"2"}));
    EXPECT_EQ(create_char_arr_of_digs_only_tokens("007 1234567890"), (v{"007", "1234567890"}));
}

}  // namespace
}  // namespace mesk
