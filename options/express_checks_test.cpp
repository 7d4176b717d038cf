/*
 * Checks the express-check helpers against files written into a temporary program folder: the
 * words tail of the names dump and of dictionaries, the parsing of the dates dump into a
 * newest-first pick list, and the interactive pick from that list. Every fixture resets the shared
 * record mesk_c0 in SetUp and builds paths from the folder and dump names held there, so a file
 * lands where the helper looks for it. Notices are read from captured output. Typed lines are fed
 * to the pick prompt.
 */
#include "options/express_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// Each test starts with the logs and dictionaries folders present. These are the only two folders
// whose files the tail function accepts.
class WordsTail : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_here(1, 2);
        // The folders are created after the reset because folder() takes their names from the
        // record that the reset fills.
        fs::create_directory(folder(FOLDER_LOGS));
        fs::create_directory(folder(FOLDER_DICTS));
    }
    std::string folder(int k) const { return dir_ + "/" + mesk_c0.folders[k].str(); }
    void write(int k, const std::string& name, const std::string& text) { write_file(folder(k) + "/" + name, text); }
    // Passes the folder's name exactly as the record holds it, so the function can recognise the
    // logs or dictionaries folder by that name.
    int tail(int k, const std::string& name) {
        return opt__express_check_words_FILE_tail(mesk_c0.folders[k].str(), name, &mesk_c0);
    }
};

// Builds "w<from><between>…w<to><between>". For example, (5, 7, "\n") gives "w5\nw6\nw7\n". The
// separator also follows the last word, like a file that ends in a newline.
std::string numbered_words(int from, int to, const char* between) {
    std::string s;
    for (int i = from; i <= to; ++i) {
        s += 'w';
        s += std::to_string(i);
        s += between;
    }
    return s;
}

TEST_F(WordsTail, LastFortySixWordsOfTheDump) {
    // lines of one to three words, as typed inputs are logged
    write(FOLDER_LOGS, "dump", "w1 w2 w3\nw4\n" + numbered_words(5, 60, "\n"));
    ASSERT_EQ(tail(FOLDER_LOGS, "dump"), 1);
    // The dump holds 60 words in all, so the last 46 begin at w15 (60 − 46 + 1). The first two
    // lines lie wholly before the tail, and the kept text starts on a line boundary.
    EXPECT_EQ(mesk_c0.words_tail_text.str(), numbered_words(15, 60, "\n"));
}

TEST_F(WordsTail, ShortDumpIsTakenWhole) {
    write(FOLDER_LOGS, "dump", "  alpha beta\n\ngamma\n");
    ASSERT_EQ(tail(FOLDER_LOGS, "dump"), 1);
    // Three words are fewer than 46, so the file comes back byte for byte, with its leading blanks
    // and empty line.
    EXPECT_EQ(mesk_c0.words_tail_text.str(), "alpha beta\n\ngamma\n");
}

TEST_F(WordsTail, EmptyMissingOrForeignFilesAreRefused) {
    write(FOLDER_LOGS, "empty", "");
    write(FOLDER_LOGS, "blank", " \n \n");
    mesk_c0.words_tail_text = "before";
    for (const char* name : {"empty", "blank"}) {
        captured_output cap;
        EXPECT_EQ(tail(FOLDER_LOGS, name), 0) << name;
        // Empty files and files of blanks alike have no word to take, and both end in the same
        // cancel notice.
        EXPECT_NE(cap.text().find("> canceled"), std::string::npos) << name;
    }
    {
        captured_output cap;
        EXPECT_EQ(tail(FOLDER_LOGS, "missing"), 0);
        EXPECT_NE(unwrapped(cap.text()).find("can't be read, canceled"), std::string::npos) << cap.text();
    }
    {
        captured_output cap;
        // This call is refused by its folder alone: the streams folder is neither logs nor
        // dictionaries, and no file was written there.
        EXPECT_EQ(opt__express_check_words_FILE_tail(mesk_c0.folders[FOLDER_STREAMS].str(), "dump", &mesk_c0), 0);
    }
    // None of the refused calls wrote to words_tail_text, so a failed tail leaves the earlier text
    // whole.
    EXPECT_EQ(mesk_c0.words_tail_text.str(), "before");
}

// One entry a line. For example, entries(1, 2) gives "(i.1|s.2)--'w1'\n(i.1|s.2)--'w2'\n".
std::string entries(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += "(i.1|s.2)--'w" + std::to_string(i) + "'\n";
    return s;
}

// The four-line stamp that heads a dictionary, before its first entry.
const std::string STAMP = ".====.\n| MESK | DICTIONARY STAMP |\n: --- latin modern alphabet\n'===='\n";

TEST_F(WordsTail, LastFortySixEntriesOfADictionary) {
    write(FOLDER_DICTS, "d", STAMP + entries(1, 50));
    ASSERT_EQ(tail(FOLDER_DICTS, "d"), 1);
    // 50 entries, so the last 46 run from the fifth (50 − 46 + 1) to the fiftieth. The stamp lies
    // outside the tail.
    EXPECT_EQ(mesk_c0.words_tail_text.str(), entries(5, 50));
}

TEST_F(WordsTail, FewEntriesComeWithoutTheStamp) {
    write(FOLDER_DICTS, "d", STAMP + entries(1, 3));
    ASSERT_EQ(tail(FOLDER_DICTS, "d"), 1);
    // All three entries fit in the tail, but the stamp before them is not counted as an entry and
    // is not returned.
    EXPECT_EQ(mesk_c0.words_tail_text.str(), entries(1, 3));
    // a dictionary that holds only its stamp has nothing to take
    write(FOLDER_DICTS, "bare", STAMP);
    captured_output cap;
    EXPECT_EQ(tail(FOLDER_DICTS, "bare"), 0);
}

TEST_F(WordsTail, LongEntriesKeepTheNewestWholeEntries) {
    // annotated entries of about 120 bytes: 46 of them pass the 2,047 bytes
    std::string text = STAMP;
    for (int i = 1; i <= 50; ++i)
        text += "(i.1|s.2)--'word" + std::to_string(i) + "'-«< " + std::string(80, 'n') + " >»-\n   note line\n";
    write(FOLDER_DICTS, "d", text);
    ASSERT_EQ(tail(FOLDER_DICTS, "d"), 1);
    const std::string got = mesk_c0.words_tail_text.str();
    // At 123 bytes each, 17 entries are 2,091 bytes, so at most 16 whole entries fit under the
    // bound.
    EXPECT_LE(got.size(), 2047u);
    // rfind with position 0 matches only at the start, so this checks that the text begins exactly
    // at an entry's head.
    EXPECT_EQ(got.rfind("(i.1|s.2)--'word", 0), 0u) << "starts at an entry";
    EXPECT_NE(got.find("'word50'"), std::string::npos);
    // The last entry keeps its continuation line, so an entry is not cut between its two lines.
    EXPECT_EQ(got.substr(got.size() - 14), "\n   note line\n");
}

// ---- the dates dump ------------------------------------------------------------------------

std::vector<std::string> dump_of(const std::string& text) { return dates_dump_entries(text); }

// The dump's lines are "- <time-name> : <name>". Entries are the part after "- " with the last " :
// " turned into a blank.
TEST(DatesDump, EntriesNewestFirstEachOnce) {
    using list = std::vector<std::string>;
    // the same date on the last five lines is listed once; the dump has no
    // header line, so its first line is a date like the rest
    EXPECT_EQ(
        dump_of("- 1.1.1999 : Иван\n- 2.2.2000 : Пётр\n"
                "- 3.3.2003 : Анна\n- 3.3.2003 : Анна\n- 3.3.2003 : Анна\n- 3.3.2003 : Анна\n- 3.3.2003 : Анна\n"),
        (list{"3.3.2003 Анна", "2.2.2000 Пётр", "1.1.1999 Иван"}));
    EXPECT_EQ(dump_of("- 1.1.1999 : Иван\n"), list{"1.1.1999 Иван"});
    // A last line with no newline is still read as a date.
    EXPECT_EQ(dump_of("- 1.1.1999 : Иван"), list{"1.1.1999 Иван"});
    // The newest line is 1.1.1999 Иван. Its earlier copy on the first line is dropped, so Пётр,
    // drawn between the two, comes second.
    EXPECT_EQ(dump_of("- 1.1.1999 : Иван\n- 2.2.2000 : Пётр\n- 1.1.1999 : Иван\n"),
              (list{"1.1.1999 Иван", "2.2.2000 Пётр"}));
    // An empty dump gives an empty list, not an error.
    EXPECT_EQ(dump_of(""), list{});
    // the time-name's "-" and ":" become blanks; the last ":" splits off the name
    EXPECT_EQ(dump_of("head\n- 30:12/15.05.1990 : Анна-Мария\r\n"), list{"30 12/15.05.1990 Анна-Мария"});
    // a date without a name, blank and foreign lines
    EXPECT_EQ(dump_of("head\n- 7.7.2007 : \n\nno entry here\n"), list{"7.7.2007"});
    // a hand-edited dump: control signs are shown, never sent to the terminal
    EXPECT_EQ(dump_of("head\n- 7.7.2007 : A\x1b[2J\x7f\n"), list{"7.7.2007 A^[[2J^?"});
}

TEST(DatesDump, AtMostTwentyOfTheLatest) {
    std::string text = "head\n";
    for (int i = 1; i <= 30; ++i) text += "- " + std::to_string(i) + ".1.2000 : n\n";
    const std::vector<std::string> got = dump_of(text);
    ASSERT_EQ(got.size(), 20u);
    EXPECT_EQ(got.front(), "30.1.2000 n");
    // 30 dates are newest first, so the twentieth is 30 − 20 + 1 = 11. The "head" line is not a
    // date and adds nothing.
    EXPECT_EQ(got.back(), "11.1.2000 n");
}

class DatesDumpPick : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_here(1, 2);
        fs::create_directory(dir_ + "/" + mesk_c0.folders[FOLDER_LOGS].str());
    }
    void dump(const std::string& text) {
        // The dump is written under the logs folder and the dump name that the record holds, where
        // the pick reads it.
        write_file(dir_ + "/" + mesk_c0.folders[FOLDER_LOGS].str() + "/" + mesk_c0.dates_dump_name.str(), text);
    }
    // Picks with the typed line; the result and what was shown, colours removed.
    int pick(const std::string& typed, std::string* shown = nullptr) {
        captured_output cap;
        fed_input in(typed);
        // The pick is cleared before each call, so a refused pick can be seen to leave it empty.
        mesk_c0.dates_dump_pick = "";
        const int r = opt__express_check_dates_dump_tail(&mesk_c0);
        // Colour sequences are stripped, so the checks match the plain layout text.
        if (shown) *shown = strip_colour_sequences(cap.text());
        return r;
    }
};

TEST_F(DatesDumpPick, ListsAndPicksFromADumpOfThreeLines) {
    dump("- 1.1.2001 : a\n- 2.2.2002 : b\n- 3.3.2003 : c\n");
    std::string shown;
    ASSERT_EQ(pick("2\n", &shown), 1);
    EXPECT_EQ(mesk_c0.dates_dump_pick, "2.2.2002 b");
    const std::string indent = lay().cmd_indent.str();
    // The list is framed by two dashed rules and followed by the prompt, each line after the
    // record's command indent. Entries are numbered newest first.
    EXPECT_NE(shown.find(indent + "-- - - - - - - - - - - - - - - - - --------- -\n" + indent + "  1. - 3.3.2003 c\n" +
                         indent + "  2. - 2.2.2002 b\n" + indent + "  3. - 1.1.2001 a\n" + indent +
                         "-- - - - - - - - - - - - - - - - - --------- -\n" + indent + "  ..мм? : "),
              std::string::npos)
        << shown;
    // the first line of the dump is the third entry, and can be picked
    ASSERT_EQ(pick("3\n"), 1);
    EXPECT_EQ(mesk_c0.dates_dump_pick, "1.1.2001 a");
    // a number above the list takes its last entry
    mesk_c0.dates_dump_pick = "";
    // 7 is above the three entries but not above the twenty a list may hold, so it takes the last
    // entry. In RefusedPicks, 21 and 25 are refused.
    ASSERT_EQ(pick("7\n"), 1);
    EXPECT_EQ(mesk_c0.dates_dump_pick, "1.1.2001 a");
}

TEST_F(DatesDumpPick, ADumpOfOneLineOffersItsDate) {
    dump("- 15.05.1990 : Анна\n");
    std::string shown;
    ASSERT_EQ(pick("1\n", &shown), 1);
    EXPECT_EQ(mesk_c0.dates_dump_pick, "15.05.1990 Анна");
    EXPECT_NE(shown.find("  1. - 15.05.1990 Анна\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("  2. - "), std::string::npos) << shown;
    // A single date is still offered for a pick, with no cancel notice.
    EXPECT_EQ(shown.find("> canceled"), std::string::npos) << shown;
}

TEST_F(DatesDumpPick, ADumpLargerThanTheBufferDropsTheLineItIsCutIn) {
    // read from its end, the dump begins in the middle of "- 5.5.2005 : cut",
    // whose piece "5.2005 : cut" is no date drawn
    std::string rest = "5.2005 : cut\n";
    const std::string latest = "- 1.1.2001 : a\n";
    const size_t read = 7'999'999;
    // rest starts with the cut piece (13 bytes), then a filler line and the newest date. The
    // filler's length makes rest exactly 7,999,999 bytes, the amount this test takes as read from
    // the end.
    rest += std::string(read - rest.size() - latest.size() - 1, 'z') + "\n" + latest;
    ASSERT_EQ(rest.size(), read);
    // The prefix makes the file longer than what is read, so reading from the end starts inside
    // the line of 5.5.2005. That piece and the line of 9.9.1999 lie outside the entries.
    dump("- 9.9.1999 : old\n- 5." + rest);
    std::string shown;
    ASSERT_EQ(pick("1\n", &shown), 1);
    EXPECT_EQ(mesk_c0.dates_dump_pick, "1.1.2001 a");
    EXPECT_EQ(shown.find("cut"), std::string::npos);
    // The filler line of z's is no date, so the newest date is the only entry.
    EXPECT_EQ(shown.find("  2. - "), std::string::npos) << shown.substr(0, 400);
}

TEST_F(DatesDumpPick, RefusedPicks) {
    std::string text = "head\n";
    for (int i = 1; i <= 20; ++i) text += "- " + std::to_string(i) + ".1.2000 : n\n";
    dump(text);
    // every entry to the twentieth can be chosen
    ASSERT_EQ(pick("20\n"), 1);
    EXPECT_EQ(mesk_c0.dates_dump_pick, "1.1.2000 n");
    // 25 and 21 are above the twenty listed. 0, letters and an empty line are no entry number.
    // Each shows the same notice.
    for (const char* typed : {"25\n", "21\n", "0\n", "xy\n", "\n"}) {
        std::string shown;
        EXPECT_EQ(pick(typed, &shown), 0) << typed;
        EXPECT_NE(shown.find("(O_o.. "), std::string::npos) << typed;
        EXPECT_EQ(mesk_c0.dates_dump_pick, "");
    }
    // "b" is the back key: 0 is returned, with no pick.
    EXPECT_EQ(pick("b\n"), 0);
}

TEST_F(DatesDumpPick, NothingToPick) {
    std::string shown;
    EXPECT_EQ(pick("", &shown), 0);
    // With no dump file at all, the read notice is shown.
    EXPECT_NE(flat(shown).find("can't be read, canceled"), std::string::npos) << shown;
    dump("");
    EXPECT_EQ(pick("", &shown), 0);
    EXPECT_NE(shown.find("> canceled"), std::string::npos);
    // a dump without any date lists nothing and asks for nothing
    dump("\n \nno date here\n");
    EXPECT_EQ(pick("", &shown), 0);
    EXPECT_NE(shown.find("> canceled"), std::string::npos);
    // A dump without dates ends before the prompt, so no input is asked for.
    EXPECT_EQ(shown.find("..мм?"), std::string::npos);
}

}  // namespace
}  // namespace mesk
