/*
 * Tests the initial dictionaries writer by driving it the way its prompt does. Each test resets
 * the configuration with a dictionaries folder under a temporary folder and takes fresh settings.
 * It then feeds typed lines one by one through dicts_initializer_take_line and checks the captured
 * output, the settings and the files left in the folder. Expected file contents are built here
 * from the writer's stamp and from the set's own lines, so clean writes are compared byte for
 * byte. The tests cover the prompt keywords, clean and appending writes, shared files, files that
 * belong to no set, failed writes, the dictionaries in use, the English interface, the loop, and
 * the word extractor.
 */
#include "options/dicts_initializer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// The stamp expected at the head of a written file for an alphabet number and interface language
// flag (0 Russian, 1 English in these tests), taken straight from the same header function the
// writer uses.
std::string stamp_of(int alphabet, int lang) {
    std::string s;
    return dictionarist__dict_header(static_cast<int16_t>(lang), s, *alphabet_by_number(alphabet),
                                     static_cast<int16_t>(alphabet));
}

// The body of a keyed set written clean: 81 blocks in key order, each with
// the set's lines that begin with the pair's key, in the set's order.
std::string clean_body(int set_number) {
    const DICT_SET& set = *word_set(set_number);
    const ALPHABET& a = *alphabet_by_number(set.language_id);
    const auto lines = lines_of(set.text);
    std::string body;
    // Instance digit and stance digit each run 1..9, giving 9 x 9 = 81 blocks in key order; for
    // set 1 the first key is "(я.1|в.1)--'".
    for (char i = '1'; i <= '9'; ++i)
        for (char s = '1'; s <= '9'; ++s) {
            const std::string key =
                "(" + a.instance_key_letter.str() + "." + i + "|" + a.stance_key_letter.str() + "." + s + ")--'";
            // Every block gets its opening dotted line and its closing backtick line with two
            // blank lines, even when no line of the set has its key.
            body += ".-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.\n";
            for (const std::string& l : lines)
                if (l.rfind(key, 0) == 0) body += l + "\n";
            body += "`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`-`\n\n\n";
        }
    return body;
}

class WriterTest : public temp_folder_test {
protected:
    // Fresh settings are taken after the configuration reset, so the default file names follow the
    // interface language of that moment; tests that switch language take them again.
    void SetUp() override {
        reset_config_with_dicts_here(0, 2);
        st = dicts_initializer_fresh_settings();
    }
    // Clears the writer's buffer so that no dictionary text read in one test is seen by the next.
    void TearDown() override { dict_buf[0].clear(); }
    std::string path(const std::string& name) { return dir_ + "/dicts/" + name; }
    void write(const std::string& name, const std::string& content) { write_file(path(name), content); }
    // Takes the lines one by one; returns what was shown, without colours and word wraps.
    std::string type(std::initializer_list<const char*> lines) {
        // The result of take_line is dropped, so a back word in the middle of the list would not
        // stop the lines after it; out.take() empties the capture, so each call returns only its
        // own output.
        for (const char* l : lines) dicts_initializer_take_line(st, l);
        return unwrapped(strip_colour_sequences(out.take()));
    }
    // Reads chosen by the same rule the writer keeps: the list ends at the first 0.
    std::vector<int> chosen() const {
        std::vector<int> v;
        for (uint16_t n : st.chosen)
            if (n)
                v.push_back(n);
            else
                break;
        return v;
    }

    DICTS_INIT_SETTINGS st;
    captured_output out;
};

// ---- keywords ----------------------------------------------------------------------------------
TEST_F(WriterTest, ScrollOfSets) {
    struct Case {
        const char* line;
        std::vector<int> chosen;
        const char* scroll;
        const char* notice;
    } cases[] = {
        {"вз 1 3", {1, 3}, " 1  3  ", nullptr},
        {"tk 7 2 5", {7, 2, 5}, " 7  2  5  ", nullptr},
        {"вз1,3", {1, 3}, " 1  3  ", nullptr},
        {"вз 1 1", {}, "\033[0;31m-/-", "> повторения не разрешены"},
        {"вз 8", {}, "\033[0;31m-/-", "> нет набора по числу 8"},
        {"вз 2 0", {}, "\033[0;31m-/-", "> нет набора по числу 0"},
        {"вз 3 123456789", {}, "\033[0;31m-/-", "> нет набора по числу 1234567"},
        {"вз", {}, "\033[0;31m-/-", nullptr},
    };
    for (const Case& c : cases) {
        // A choice is made before every case, so a refused line must also clear it; an empty
        // chosen list and the red "-/-" scroll prove that a refusal never keeps the earlier
        // scroll.
        type({"вз 4 5"});  // an earlier choice never survives a new scroll
        std::string shown = type({c.line});
        EXPECT_EQ(chosen(), c.chosen) << c.line;
        EXPECT_EQ(st.scroll.str(), c.scroll) << c.line;
        if (c.notice)
            EXPECT_NE(shown.find(c.notice), std::string::npos) << c.line << shown;
        else
            EXPECT_EQ(shown, "") << c.line;
    }
    // With the flag at 1 the notices come in English; "tk" is taken in either language.
    mesk_c0.menu_lang_flag = 1;
    EXPECT_NE(type({"tk 2 2"}).find("> repetitions not allowed"), std::string::npos);
    EXPECT_NE(type({"tk 9"}).find("> no a set by number 9"), std::string::npos);
}

TEST_F(WriterTest, SettingKeywords) {
    type({"явн"});
    EXPECT_EQ(st.show, 0);
    type({"see"});
    EXPECT_EQ(st.show, 1);
    type({"вип"});
    EXPECT_EQ(st.debug, 1);
    // 300 is refused and the count stays at 195, while 12 is taken.
    type({"чис 300"});
    EXPECT_EQ(st.words_per_block, 195);
    type({"qtt 12"});
    EXPECT_EQ(st.words_per_block, 12);
    EXPECT_NE(type({"что-то"}).find("> не подходит"), std::string::npos);
    EXPECT_NE(type({"+"}).find("> наборы не выбраны"), std::string::npos);
    // Every back word ends the writer with false; any other line, even a refused one, keeps it
    // running.
    for (const char* back : {"-", "и", "b", "B", "И"}) EXPECT_FALSE(dicts_initializer_take_line(st, back)) << back;
    EXPECT_TRUE(dicts_initializer_take_line(st, "вз 1"));
}

TEST_F(WriterTest, FileNamesOfSets) {
    // Everything after the set number is the name, blanks included.
    type({"им 2 мой-словарь 2"});
    EXPECT_EQ(st.file_names[2].str(), "мой-словарь 2");
    // A number with no name gives the set its default name again.
    type({"nm 2"});
    EXPECT_EQ(st.file_names[2].str(), "инореч-русск-существ");
    // a number that names no set changes nothing, and says nothing
    EXPECT_EQ(type({"им 9 чужой"}), "");
    EXPECT_EQ(type({"nm чужой"}), "");
    for (int n = 1; n <= WORD_SETS_COUNT; ++n) EXPECT_NE(st.file_names[n].str(), "чужой");
    // a name never leads out of the dictionaries folder
    for (const char* bad : {"им 1 ../x", "им 1 /etc/x", "им 1 a/../../x"}) {
        // A refused name leaves the earlier name as it was, here the default of set 1.
        EXPECT_NE(type({bad}).find("не может вести вне ветки словарей"), std::string::npos) << bad;
        EXPECT_EQ(st.file_names[1].str(), "чист-русск-существ") << bad;
    }
    // With the common names, sets of one alphabet share one file: sets 1 and 2 both take the
    // Russian alphabet's file; "нач" gives each set its own name back.
    type({"общ"});
    EXPECT_EQ(st.file_names[1].str(), russian_modern_alphabet().dict_file_ru.str());
    EXPECT_EQ(st.file_names[2].str(), russian_modern_alphabet().dict_file_ru.str());
    EXPECT_EQ(st.file_names[3].str(), english_modern_alphabet().dict_file_ru.str());
    EXPECT_EQ(st.file_names[7].str(), hebrew_alphabet().dict_file_ru.str());
    type({"нач"});
    EXPECT_EQ(st.file_names[1].str(), "чист-русск-существ");
    EXPECT_EQ(st.file_names[5].str(), "греческ-конкорданс-нов-завета");
    // the English interface names the files in English
    mesk_c0.menu_lang_flag = 1;
    st = dicts_initializer_fresh_settings();
    EXPECT_EQ(st.file_names[5].str(), "greek-concordance-new-testament");
    type({"cmn"});
    EXPECT_EQ(st.file_names[3].str(), english_modern_alphabet().dict_file_en.str());
}

// ---- writing ------------------------------------------------------------------------------------
TEST_F(WriterTest, KeyedSetWrittenCleanInBlocks) {
    const std::string shown = type({"вз 1", "+"});
    EXPECT_EQ(read_file(path("чист-русск-существ")), stamp_of(1, 0) + clean_body(1));
    // Set 1 holds 972 entry lines; each is counted by its ")--'" mark.
    EXPECT_NE(shown.find("972 слов записано"), std::string::npos) << shown;
    EXPECT_NE(shown.find("'чистые русские существительные' набор 1 записан"), std::string::npos);
    EXPECT_EQ(count_of(read_file(path("чист-русск-существ")), ")--'"), 972u);
}

TEST_F(WriterTest, AppendAddsOnlyWhatTheDictionaryLacks) {
    type({"вз 1", "+"});
    const std::string full = read_file(path("чист-русск-существ"));
    // five entries taken out, a word of the user's own added
    auto lines = lines_of(full);
    std::vector<std::string> removed;
    std::string edited;
    for (const std::string& l : lines) {
        // Takes out the first five entries of the я.9 key, those lines that begin with "(я.9|".
        if (l.find(")--'") != std::string::npos && removed.size() < 5 && l.find("(я.9|") == 0) {
            removed.push_back(l);
            continue;
        }
        edited += l + "\n";
    }
    ASSERT_EQ(removed.size(), 5u);
    // The user's own word goes after the last block, where no block of the set would put it.
    edited += "(я.1|в.1)--'своё'\n";
    write("чист-русск-существ", edited);
    std::string shown = type({"+"});
    EXPECT_NE(shown.find("в словаре есть слова"), std::string::npos);
    EXPECT_NE(shown.find(" 5 слов записано"), std::string::npos) << shown;
    const std::string after = read_file(path("чист-русск-существ"));
    // The edited text must be a prefix of the result: appending only adds at the end and never
    // rewrites what was there.
    EXPECT_EQ(after.rfind(edited, 0), 0u) << "nothing that was there is lost";
    // Each removed line comes back exactly once, and no line of the set is doubled by the append.
    for (const std::string& r : removed) EXPECT_EQ(count_of(after, r + "\n"), 1u) << r;
    for (const std::string& l : lines_of(word_set(1)->text)) {
        if (l.find(")--'") == std::string::npos) continue;
        EXPECT_EQ(count_of(after, l + "\n"), 1u) << l;
    }
    // again: nothing to add
    shown = type({"+"});
    // With nothing missing, a second "+" writes 0 words and leaves the file byte for byte.
    EXPECT_NE(shown.find(" 0 слов записано"), std::string::npos);
    EXPECT_EQ(read_file(path("чист-русск-существ")), after);
    // "+!" writes it clean: the user's word goes
    shown = type({"+!"});
    EXPECT_NE(shown.find("набор 1 будет записан начисто"), std::string::npos);
    EXPECT_EQ(read_file(path("чист-русск-существ")), stamp_of(1, 0) + clean_body(1));
}

TEST_F(WriterTest, SharedDictionaryReceivesAllItsSets) {
    const std::string shared = russian_modern_alphabet().dict_file_ru.str();
    // With shared files, the first set is written by the command's mode (clean for "+!") and the
    // second is appended to the same file.
    std::string shown = type({"общ", "вз 1 2", "+!"});
    EXPECT_NE(shown.find("все наборы одного наречия будут записаны в один общий словарь"), std::string::npos);
    EXPECT_NE(shown.find("набор 2 взят на дозапись"), std::string::npos) << shown;
    const std::string text = read_file(path(shared));
    EXPECT_EQ(text.rfind(stamp_of(1, 0) + clean_body(1), 0), 0u) << "the first set by the command's mode";
    for (int n : {1, 2}) {
        for (const std::string& l : lines_of(word_set(n)->text)) {
            if (l.find(")--'") == std::string::npos) continue;
            EXPECT_NE(text.find(l + "\n"), std::string::npos) << l;
        }
    }
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), shared);
    EXPECT_EQ(mesk_c0.filename_dict_2.str(), shared);
    // The set's own default name is never created when its words go to the shared file.
    EXPECT_FALSE(fs::exists(path("чист-русск-существ")));
}

TEST_F(WriterTest, ConcordanceSetWholeOrEntryByEntry) {
    const std::string file = path("греческ-конкорданс-нов-завета");
    // A concordance set is written whole as its raw text: the stamp of alphabet 3, a newline, then
    // the text as it stands, not in keyed blocks.
    const std::string whole = stamp_of(3, 0) + "\n" + std::string(word_set(5)->text);
    std::string shown = type({"явн", "вз 5", "+"});
    EXPECT_EQ(read_file(file), whole);
    EXPECT_NE(shown.find("слова записаны"), std::string::npos);
    EXPECT_NE(shown.find(" 5523 слов записано"), std::string::npos) << shown;
    // a word of the user's own is never erased by "+": entries are added one by one
    write("греческ-конкорданс-нов-завета", whole + "(ε.1|π.1)--'δικο'\n");
    shown = type({"+"});
    EXPECT_NE(shown.find(" 0 слов записано"), std::string::npos);
    EXPECT_EQ(read_file(file), whole + "(ε.1|π.1)--'δικο'\n");
    // an entry taken out comes back whole, all its lines
    const std::string_view text = word_set(5)->text;
    // An entry may span several lines; the second entry starts at the first "\n(" after offset 1,
    // so first_entry is everything before it, without its newline.
    const size_t second = text.find("\n(", 1) + 1;
    const std::string first_entry(text.substr(0, second - 1));
    std::string without = whole;
    // The entry and its newline are taken out; the append adds it back at the end as one entry,
    // counted as 1.
    without.erase(without.find(first_entry), first_entry.size() + 1);
    write("греческ-конкорданс-нов-завета", without);
    shown = type({"+"});
    EXPECT_NE(shown.find(" 1 слов записано"), std::string::npos) << shown;
    EXPECT_EQ(read_file(file), without + first_entry + "\n");
    // "+!" rewrites it whole
    type({"+!"});
    EXPECT_EQ(read_file(file), whole);
}

TEST_F(WriterTest, FileThatIsNoDictionaryOfTheSetIsNeverOverwritten) {
    // Both the default name and its "-(1)" are unstamped, so the writer moves on to "-(2)" and
    // leaves both notes untouched.
    write("англ-существ", "my own notes\n");
    write("англ-существ-(1)", "more notes\n");
    std::string shown = type({"вз 3", "+"});
    EXPECT_NE(shown.find("файл не пуст, но не имеет печати словаря"), std::string::npos);
    EXPECT_EQ(read_file(path("англ-существ")), "my own notes\n");
    EXPECT_EQ(read_file(path("англ-существ-(1)")), "more notes\n");
    EXPECT_EQ(read_file(path("англ-существ-(2)")), stamp_of(2, 0) + clean_body(3));
    // The dictionary in use follows the name actually written, suffix included, with set 3's
    // alphabet 2.
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "англ-существ-(2)") << "the file actually written is used";
    EXPECT_EQ(mesk_c0.alphabet_for_dict_1, 2);
    // a dictionary of another alphabet is no dictionary of this set either
    write("чист-русск-существ", stamp_of(2, 0) + "(i.1|s.1)--'word'\n");
    type({"вз 1", "+"});
    EXPECT_EQ(read_file(path("чист-русск-существ")), stamp_of(2, 0) + "(i.1|s.1)--'word'\n");
    EXPECT_EQ(read_file(path("чист-русск-существ-(1)")), stamp_of(1, 0) + clean_body(1));
    // a file that cannot be read is not overwritten: its content is unknown
    fs::create_directory(path("инореч-русск-существ"));
    type({"вз 2", "+"});
    EXPECT_TRUE(fs::is_directory(path("инореч-русск-существ")));
    EXPECT_TRUE(fs::exists(path("инореч-русск-существ-(1)")));
}

TEST_F(WriterTest, EmptyOrStampOnlyFileIsWrittenClean) {
    write("чист-русск-существ", "");
    // The stamp-only file carries the English stamp yet is rewritten with the Russian one, as the
    // clean write of a Russian run.
    write("англ-существ", stamp_of(2, 1));
    std::string shown = type({"вз 1 3", "+"});
    EXPECT_NE(shown.find("файл пуст"), std::string::npos);
    EXPECT_NE(shown.find("файл имеет печать словаря, но слов нет"), std::string::npos);
    EXPECT_EQ(read_file(path("чист-русск-существ")), stamp_of(1, 0) + clean_body(1));
    EXPECT_EQ(read_file(path("англ-существ")), stamp_of(2, 0) + clean_body(3));
}

// A dictionary the user made read-only (so for root too) is not added to
// by "+": its failure is told, and the set counts as not written, so it
// does not become a dictionary in use.
TEST_F(WriterTest, ADictionaryThatCannotBeWrittenIsNoWrittenSet) {
    const std::string words = stamp_of(2, 0) + "(i.1|s.1)--'word'\n";
    write("англ-существ", words);
    // Read-only permissions; filename_dict_1 is set beforehand so the test can see that a failed
    // set does not replace it.
    ASSERT_EQ(::chmod(path("англ-существ").c_str(), 0444), 0);
    mesk_c0.filename_dict_1 = "мой-словарь";
    const std::string shown = type({"вз 3", "+"});
    EXPECT_NE(shown.find("в словаре есть слова"), std::string::npos) << shown;
    EXPECT_NE(shown.find("запись прервана"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" 0 слов записано"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("набор 3 записан"), std::string::npos) << shown;
    EXPECT_EQ(read_file(path("англ-существ")), words);
    // An empty written entry is what marks the set as not written.
    EXPECT_TRUE(st.written[3].empty());
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "мой-словарь");
}

// A set whose file cannot be written (the disk is full: here a limit of the
// file size) leaves no empty file behind where the writer made one to write
// into; an empty file that stood there before stays as it was.
TEST_F(WriterTest, AFailedWriteLeavesNoEmptyFileOfItsOwn) {
    write("англ-существ", "");
    // The file size limit and the ignored SIGXFSZ hold only in the child. With the signal ignored,
    // a write past the limit fails instead of ending the process. The child reports its checks by
    // its exit code.
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both clean bodies are larger than 4096 bytes (set 1 alone has 972 entry lines), so both
        // writes must fail.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string shown = type({"вз 1 3", "+"});
        const bool both_refused = count_of(shown, "чистый файл не разрешено создать") == 2;
        ::_exit(both_refused && st.written[1].empty() && st.written[3].empty() ? 0 : 1);
    }
    ASSERT_GT(writer, 0);
    EXPECT_TRUE(ended_well(writer));
    // The file the writer made for set 1 is gone, the empty English file stays empty, and no name
    // carries TEMP_MARK, so no temporary file is left behind.
    EXPECT_FALSE(fs::exists(path("чист-русск-существ")));
    EXPECT_TRUE(fs::exists(path("англ-существ")));
    EXPECT_EQ(read_file(path("англ-существ")), "");
    for (const auto& e : fs::directory_iterator(dir_ + "/dicts"))
        EXPECT_EQ(e.path().filename().string().find(TEMP_MARK), std::string::npos) << e.path();
}

TEST_F(WriterTest, WrittenSetsBecomeTheDictionariesInUse) {
    mesk_c0.filename_readonly_dict_1 = "ro-1";
    mesk_c0.filename_readonly_dict_2 = "ro-2";
    mesk_c0.filename_portrait_dict_3 = "p-3";
    mesk_c0.filename_portrait_dict_4 = "p-4";
    // Two sets written: only portrait slots 1 and 2 change ("12"), while portrait 3 and the
    // read-only slots keep their earlier names.
    type({"вз 3 1", "+"});
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "англ-существ");
    EXPECT_EQ(mesk_c0.alphabet_for_dict_1, 2);
    EXPECT_EQ(mesk_c0.filename_dict_2.str(), "чист-русск-существ");
    EXPECT_EQ(mesk_c0.alphabet_for_dict_2, 1);
    EXPECT_EQ(mesk_c0.portrait_dicts.str(), "12");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_1.str(), "англ-существ");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_2.str(), "чист-русск-существ");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_3.str(), "p-3");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), "ro-1");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_2.str(), "ro-2");
    // Five sets fill portrait slots 1..4 with the first four (2 3 4 1). The read-only slots take
    // the third and fourth sets, 4 and 1, each with its alphabet.
    type({"вз 2 3 4 1 6", "+"});
    EXPECT_EQ(mesk_c0.portrait_dicts.str(), "1234");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_4.str(), "чист-русск-существ");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), "греческ-словарь-нов-завета");
    EXPECT_EQ(mesk_c0.alphabet_for_readonly_dict_1, 3);
    EXPECT_EQ(mesk_c0.filename_readonly_dict_2.str(), "чист-русск-существ");
    EXPECT_EQ(mesk_c0.alphabet_for_readonly_dict_2, 1);
}

TEST_F(WriterTest, EnglishInterface) {
    mesk_c0.menu_lang_flag = 1;
    st = dicts_initializer_fresh_settings();
    std::string shown = type({"tk 3 6", "+"});
    // English names, and stamps with the English language flag.
    EXPECT_EQ(read_file(path("english-nouns")), stamp_of(2, 1) + clean_body(3));
    EXPECT_EQ(read_file(path("hebrew-dict-old-testament")), stamp_of(4, 1) + clean_body(6));
    EXPECT_NE(shown.find("'english nouns' set 3 was written"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" 8674 words were written"), std::string::npos);
    // Both files now hold the sets' words, so a second "+" adds none.
    shown = type({"+"});
    EXPECT_NE(shown.find("file has words"), std::string::npos);
    EXPECT_NE(shown.find(" 0 words were written"), std::string::npos);
}

TEST_F(WriterTest, TheLoopShowsTheMenuAndEndsOnItsBackWord) {
    {
        // The menu title appears three times, once for each of the three lines fed; the loop ends
        // on "-", after set 1's file exists.
        fed_input in("вз 1\n+\n-\n");
        mesktool__dicts_initializer();
    }
    const std::string shown = strip_colour_sequences(out.take());
    EXPECT_EQ(count_of(shown, "запись исходных словарей"), 3u);
    EXPECT_NE(shown.find("(7) ЖВП словарь Старого Завета, 8674 слов"), std::string::npos);
    EXPECT_NE(shown.find(": (1) чистые русские существительные -> 'чист-русск-существ'"), std::string::npos);
    EXPECT_NE(shown.find(" > > > : "), std::string::npos);
    EXPECT_TRUE(fs::exists(path("чист-русск-существ")));
    // With no input left, the loop throws end_of_input instead of waiting.
    fed_input none("");
    EXPECT_THROW(mesktool__dicts_initializer(), end_of_input);
}

TEST(WordExtractor, LinesOfOneKeyPair) {
    std::vector<std::string> got;
    const std::string_view text = word_set(1)->text;
    // Set 1 has 12 lines for the pair (я.1|в.1), within the limit of 195; with n = 5 only five are
    // taken, and only_word keeps just the word between the quotes.
    EXPECT_EQ(w_extractor__from_dictbuf_x_w_by_keys(195, text, 1, 1, 1, got, extract_mode::full_entry), 12);
    for (const std::string& e : got) EXPECT_EQ(e.rfind("(я.1|в.1)--'", 0), 0u) << e;
    EXPECT_EQ(got[0], "(я.1|в.1)--'источник'");
    EXPECT_EQ(w_extractor__from_dictbuf_x_w_by_keys(5, text, 1, 1, 1, got, extract_mode::only_word), 5);
    EXPECT_EQ(got[0], "источник");
    // In full_entry a line counts when the key appears anywhere in it, and it is kept whole,
    // including any text before the key.
    EXPECT_EQ(w_extractor__from_dictbuf_x_w_by_keys(195, "x (i.1|s.2)--'a' y\n(i.1|s.2)--'b'", 2, 1, 2, got,
                                                    extract_mode::full_entry),
              2);
    EXPECT_EQ(got[0], "x (i.1|s.2)--'a' y");
    EXPECT_EQ(got[1], "(i.1|s.2)--'b'");
}

}  // namespace
}  // namespace mesk
