#include "dictionaries/dict_keeper.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include "core/files.h"
#include "dictionaries/wordsets.h"
#include "symbols/alphabets.h"
#include "symbols/word_encyph.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

class KeeperTest : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_with_dicts_here(0, 2);
        for (dict_buffer& b : dict_buf) b.clear();
    }
    void TearDown() override { release_dict_buffers(); }
    std::string path(const std::string& name) { return dir_ + "/dicts/" + name; }
    std::string write(const std::string& name, const std::string& content) {
        write_file(path(name), content);
        return path(name);
    }
    std::string plain() { return strip_colour_sequences(out.take()); }

    captured_output out;
};

// A dictionary file open for reading and appending, as the initial
// dictionaries writer holds one while it adds a set's entries.
class adding_file {
public:
    explicit adding_file(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << path;
    }
    ~adding_file() {
        if (fd_ >= 0) ::close(fd_);
    }
    adding_file(const adding_file&) = delete;
    adding_file& operator=(const adding_file&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// ---- loading ---------------------------------------------------------------------------------------
TEST_F(KeeperTest, LoadCodesAndTheTextTheyLeave) {
    struct Case {
        const char* name;
        std::string content;
        int16_t code;
        std::string text;
    } cases[] = {
        {"empty", "", DICT_LOAD_EMPTY, ""},
        {"nul first", std::string("\0abc\n", 5), DICT_LOAD_EMPTY, ""},
        {"blank lines only", "\n\n\n", DICT_LOAD_WHOLE, "\n"},
        {"no final newline", "(я.1|в.1)--'сон'", DICT_LOAD_WHOLE, "(я.1|в.1)--'сон'\n"},
        {"trailing blank lines", "a\nb\n\n\n\n", DICT_LOAD_WHOLE, "a\nb\n"},
        {"trailing nul and ff", std::string("a\n\0\xFF\n\0", 6), DICT_LOAD_WHOLE, "a\n"},
        // bytes that are not UTF-8 and NULs inside are kept as they are: nothing is lost
        {"not utf-8", "\xC0\xFFx\n(i.1|s.1)--'a'\n", DICT_LOAD_WHOLE, "\xC0\xFFx\n(i.1|s.1)--'a'\n"},
        {"nul inside", std::string("a\0b\nc\n", 6), DICT_LOAD_WHOLE, std::string("a\0b\nc\n", 6)},
    };
    for (const Case& c : cases) {
        std::string p = write("d", c.content);
        EXPECT_EQ(upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0), c.code) << c.name;
        EXPECT_EQ(dict_buf[1], c.text) << c.name;
        EXPECT_EQ(dict_len[1], static_cast<int64_t>(c.text.size())) << c.name;
        std::string shown = plain();
        EXPECT_EQ(shown.find("> словарь пуст.") != std::string::npos, c.code == DICT_LOAD_EMPTY) << c.name << shown;
    }
}

TEST_F(KeeperTest, MissingOrUnreadableFileLoadsNothing) {
    dict_buf[2] = "old text\n";
    EXPECT_EQ(upload_a_dictionary(dict_buf[2], path("none"), DICT_BUF_SIZE, mesk_c0), DICT_LOAD_NO_FILE);
    EXPECT_EQ(dict_buf[2], "");
    EXPECT_NE(plain().find("> сбой подгрузки словаря: нет файла или нет прав на чтение."), std::string::npos);
    // a folder is no dictionary
    mesk_c0.menu_lang_flag = 1;
    EXPECT_EQ(upload_a_dictionary(dict_buf[2], dir_ + "/dicts", DICT_BUF_SIZE, mesk_c0), DICT_LOAD_NO_FILE);
    EXPECT_NE(plain().find("> dict upload error: no file or no rights to read it."), std::string::npos);
}

TEST_F(KeeperTest, LargeFileLoadsAsFragmentCutAtALineEnd) {
    std::string content;
    for (int i = 1; i <= 20; ++i) content += "(i.1|s.1)--'line" + std::to_string(i) + "'\n";
    // 19 bytes a line for 1..9, 20 for 10..20: a limit of 64 keeps 62 bytes, of which three whole lines
    std::string p = write("big", content);
    mesk_c0.menu_lang_flag = 1;
    EXPECT_EQ(upload_a_dictionary(dict_buf[1], p, 64, mesk_c0), DICT_LOAD_FRAGMENT);
    EXPECT_EQ(dict_buf[1], "(i.1|s.1)--'line1'\n(i.1|s.1)--'line2'\n(i.1|s.1)--'line3'\n");
    const std::string shown = plain();
    EXPECT_NE(unwrapped(shown).find("> attention: the dictionary is too large and was not fully loaded."),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("loadance stopped at the end of this fragment:"), std::string::npos);
    EXPECT_NE(shown.find("(i.1|s.1)--'line3'     <-- (line 3) "), std::string::npos) << shown;
    // at most limit - 2 bytes, whatever the limit
    for (int64_t limit : {20, 37, 38, 39, 100, 1000}) {
        int16_t code = upload_a_dictionary(dict_buf[1], p, limit, mesk_c0);
        EXPECT_LE(static_cast<int64_t>(dict_buf[1].size()), std::max<int64_t>(limit - 2, 1)) << limit;
        EXPECT_EQ(dict_buf[1].back(), '\n');
        // a fragment is the file's first whole lines ("\n" when not even one fits)
        if (code == DICT_LOAD_FRAGMENT && dict_buf[1] != "\n") {
            EXPECT_EQ(content.rfind(dict_buf[1], 0), 0u) << limit;
        }
    }
    // the file fits exactly: loaded whole
    EXPECT_EQ(upload_a_dictionary(dict_buf[1], p, static_cast<int64_t>(content.size()) + 2, mesk_c0), DICT_LOAD_WHOLE);
    EXPECT_EQ(dict_buf[1], content);
    mesk_c0.menu_lang_flag = 0;
    upload_a_dictionary(dict_buf[1], p, 64, mesk_c0);
    EXPECT_NE(plain().find("<-- (строка 3) "), std::string::npos);
}

TEST_F(KeeperTest, PreloadNamesTheFileAndReportsWhatFails) {
    write("one", "(я.1|в.1)--'сон'\n");
    std::string p;
    int16_t cut = 0;
    EXPECT_EQ(dictionarist__preload_dict(&mesk_c0, "one", dict_buf[1], p, &cut), dict_preload::loaded);
    EXPECT_EQ(p, dir_ + "/dicts/one");
    EXPECT_EQ(dict_buf[1], "(я.1|в.1)--'сон'\n");
    EXPECT_EQ(cut, DICT_CUT_NONE);
    // a missing dictionary: notice, empty text, and unreadable; sending the
    // words back to the console is the words command's
    mesk_c0.words_input_source_flag = 2;
    EXPECT_EQ(dictionarist__preload_dict(&mesk_c0, "none", dict_buf[2], p, &cut), dict_preload::unreadable);
    EXPECT_EQ(dict_buf[2], "");
    EXPECT_EQ(mesk_c0.words_input_source_flag, 2);
    const std::string shown = plain();
    EXPECT_TRUE(holds_unbroken(shown, "/dicts/none' не открывается.")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, "или к нему нет прав доступа.")) << shown;
}

TEST_F(KeeperTest, PreloadOfTooLargeDictionaryMarksItsCutFlag) {
    // one file over the capacity: dictionary 2 only is a fragment
    {
        std::ofstream f(path("huge"), std::ios::binary);
        std::string line = "(i.1|s.1)--'" + std::string(80, 'w') + "'\n";
        for (int64_t n = 0; n < DICT_BUF_SIZE; n += static_cast<int64_t>(line.size())) f << line;
    }
    write("small", "(i.1|s.1)--'a'\n");
    std::string p1, p2;
    int16_t cut = 0;
    dictionarist__preload_dict(&mesk_c0, "small", dict_buf[1], p1, &cut);
    dictionarist__preload_dict(&mesk_c0, "huge", dict_buf[2], p2, &cut);
    EXPECT_EQ(cut, DICT_CUT_2);
    EXPECT_LE(static_cast<int64_t>(dict_buf[2].size()), DICT_TEXT_MAX);
    EXPECT_EQ(dict_buf[2].back(), '\n');
    EXPECT_NE(unwrapped(plain()).find("проверка наличествования слов будет сделана, но только по конец фрагмента;"),
              std::string::npos);
    // report-only: the absent word is reported, never written
    const std::string before = read_file(p2);
    dictionarist__add_one_word_to_dict(mesk_c0, symbolised("zzz", 2), english_modern_alphabet(), dict_buf[2], p2, 1);
    EXPECT_NE(plain().find("--'zzz' во фрагменте не найдено"), std::string::npos);
    EXPECT_EQ(read_file(p2).size(), before.size());
    dictionarist__add_one_word_to_dict(mesk_c0, symbolised("zzz", 2), english_modern_alphabet(), dict_buf[1], p1, 0);
    EXPECT_NE(read_file(p1).find("'zzz'"), std::string::npos) << "the other dictionary keeps its normal mode";
}

// ---- clean stamped files -----------------------------------------------------------------------------
TEST_F(KeeperTest, CleanStampedFileOnlyWhenAllowed) {
    std::string stamp;
    dictionarist__dict_header(0, stamp, russian_modern_alphabet(), 1);
    EXPECT_EQ(dictionarist__write_empty_stamped_dict(path("new"), 1, 0), 1);
    EXPECT_EQ(read_file(path("new")), stamp);
    std::string shown = plain();
    EXPECT_NE(shown.find("файл не найден"), std::string::npos);
    EXPECT_NE(shown.find("создан чистый файл"), std::string::npos);
    EXPECT_NE(shown.find("> добавлена печать 'русский современный алфавит'"), std::string::npos);

    write("kept", "user words\n");
    EXPECT_EQ(dictionarist__write_empty_stamped_dict(path("kept"), 1, 0), 0);
    EXPECT_EQ(read_file(path("kept")), "user words\n");
    EXPECT_NE(plain().find("перезапись файла не была выбрана"), std::string::npos);

    mesk_c0.menu_lang_flag = 1;
    EXPECT_EQ(dictionarist__write_empty_stamped_dict(path("kept"), 2, 1), 1);
    dictionarist__dict_header(1, stamp, english_modern_alphabet(), 2);
    EXPECT_EQ(read_file(path("kept")), stamp) << "written in the interface language";
    // a folder that does not exist: refused, nothing left behind
    EXPECT_EQ(dictionarist__write_empty_stamped_dict(dir_ + "/no/such", 2, 1), 0);
    EXPECT_NE(plain().find("clean file creation is not allowed"), std::string::npos);
}

// What a clean stamped write came to is its result, whatever errno holds
// after it: a file at the path that it may not replace is told apart from a
// failure, so that the initial dictionaries writer decides on that file
// anew instead of dropping its set.
TEST_F(KeeperTest, StampedWriteTellsAFileThereFromAFailure) {
    write("there", "another instance's words\n");
    struct Case {
        std::string path;
        int rewrite;
        stamped_write result;
    } cases[] = {
        {path("new"), 0, stamped_write::written},
        {path("there"), 0, stamped_write::file_there},
        {dir_ + "/no/such", 0, stamped_write::failed},
        {dir_ + "/no/such", 1, stamped_write::failed},
    };
    for (const Case& c : cases) {
        errno = 0;
        EXPECT_EQ(dictionarist__write_stamped_dict(c.path, 1, c.rewrite, "(я.1|в.1)--'сон'\n"), c.result) << c.path;
    }
    EXPECT_EQ(read_file(path("there")), "another instance's words\n");
    EXPECT_EQ(count_of(read_file(path("new")), "(я.1|в.1)--'сон'\n"), 1u);
}

// ---- adding words -----------------------------------------------------------------------------------------
TEST_F(KeeperTest, WordAddedTwiceIsWrittenOnce) {
    for (int lang : {0, 1}) {
        mesk_c0.menu_lang_flag = lang;
        std::string p = write("ru" + std::to_string(lang), "");
        dictionarist__write_empty_stamped_dict(p, 1, 1);
        ASSERT_EQ(upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0), DICT_LOAD_WHOLE);
        plain();
        WORD_ENCYPH w = symbolised("слово", 1);
        const std::string entry = std::string("(я.") + w.instantial_sign + "|в." + w.stantial_sign + ")--'слово'";
        dictionarist__add_one_word_to_dict(mesk_c0, w, russian_modern_alphabet(), dict_buf[1], p, 0);
        dictionarist__add_one_word_to_dict(mesk_c0, w, russian_modern_alphabet(), dict_buf[1], p, 0);
        EXPECT_EQ(count_of(read_file(p), entry + "\n"), 1u);
        EXPECT_EQ(dict_buf[1], read_file(p)) << "the loaded text follows the file";
        EXPECT_EQ(dict_len[1], static_cast<int64_t>(dict_buf[1].size()));
        const std::string shown = plain();
        EXPECT_NE(
            shown.find(lang ? "--'слово' is added to dictionary   ••• ∆" : "--'слово' добавлено в словарь   ••• ∆"),
            std::string::npos)
            << shown;
        EXPECT_NE(shown.find(lang ? "--'слово' is already in dictionary" : "--'слово' уже есть в словаре"),
                  std::string::npos);
    }
}

TEST_F(KeeperTest, TheSameFileInBothSlotsGetsAWordOnce) {
    std::string p = write("shared", "(i.1|s.1)--'a'\n");
    upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0);
    upload_a_dictionary(dict_buf[2], p, DICT_BUF_SIZE, mesk_c0);
    WORD_ENCYPH w = symbolised("tree", 2);
    dictionarist__add_one_word_to_dict(mesk_c0, w, english_modern_alphabet(), dict_buf[1], p, 0);
    dictionarist__add_one_word_to_dict(mesk_c0, w, english_modern_alphabet(), dict_buf[2], p, 0);
    EXPECT_EQ(count_of(read_file(p), "'tree'"), 1u);
    EXPECT_EQ(dict_buf[2], read_file(p));
}

TEST_F(KeeperTest, EntryAfterAFileWithoutFinalNewlineStandsOnItsOwnLine) {
    std::string p = write("nonl", "(i.1|s.1)--'a'");
    upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0);
    WORD_ENCYPH w = symbolised("tree", 2);
    dictionarist__add_one_word_to_dict(mesk_c0, w, english_modern_alphabet(), dict_buf[1], p, 0);
    const std::string entry = std::string("(i.") + w.instantial_sign + "|s." + w.stantial_sign + ")--'tree'";
    EXPECT_EQ(read_file(p), "(i.1|s.1)--'a'\n" + entry + "\n");
}

TEST_F(KeeperTest, AddingSessionWritesEachEntryAtOnceAndKeepsInStep) {
    // both slots on one file, the file without a final newline
    std::string p = write("session", "(i.1|s.1)--'a'");
    std::string q = write("other", "(i.1|s.1)--'b'\n");
    upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0);
    upload_a_dictionary(dict_buf[2], q, DICT_BUF_SIZE, mesk_c0);
    {
        dict_adding_session session;
        WORD_ENCYPH tree = symbolised("tree", 2), leaf = symbolised("leaf", 2);
        dictionarist__add_one_word_to_dict(mesk_c0, tree, english_modern_alphabet(), dict_buf[1], p, 0);
        // written at once, not when the session ends
        EXPECT_EQ(dict_buf[1], read_file(p));
        dictionarist__add_one_word_to_dict(mesk_c0, leaf, english_modern_alphabet(), dict_buf[1], p, 0);
        dictionarist__add_one_word_to_dict(mesk_c0, tree, english_modern_alphabet(), dict_buf[1], p, 0);
        dictionarist__add_one_word_to_dict(mesk_c0, leaf, english_modern_alphabet(), dict_buf[2], q, 0);
        EXPECT_EQ(dict_buf[1], read_file(p));
        EXPECT_EQ(dict_buf[2], read_file(q));
    }
    const std::string text = read_file(p);
    EXPECT_EQ(text.rfind("(i.1|s.1)--'a'\n(i.", 0), 0u) << text;
    EXPECT_EQ(count_of(text, "'tree'"), 1u);
    EXPECT_EQ(count_of(text, "'leaf'"), 1u);
    EXPECT_EQ(count_of(read_file(q), "'leaf'"), 1u);
    // after the session an addition opens the file itself again
    dictionarist__add_one_word_to_dict(mesk_c0, symbolised("root", 2), english_modern_alphabet(), dict_buf[1], p, 0);
    EXPECT_EQ(dict_buf[1], read_file(p));
}

// The running reports of words, made from pieces kept between reports:
// each report in its own alphabet, language and kind, and without colour
// sequences in the plain program.
TEST_F(KeeperTest, WordReportsFollowTheirAlphabetLanguageAndKind) {
    std::string p = write("reports", "(i.1|s.1)--'a'\n");
    upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0);
    out.take();
    const ALPHABET& en = english_modern_alphabet();
    const ALPHABET& ru = russian_modern_alphabet();
    dictionarist__add_word_entry(en, "a", '1', '1', dict_buf[1], p, 0, false);
    dictionarist__add_word_entry(ru, "дом", '8', '6', dict_buf[1], p, 0, true);
    mesk_c0.menu_lang_flag = 1;
    dictionarist__add_word_entry(en, "a", '1', '1', dict_buf[1], p, 0, true);
    dictionarist__add_word_entry(en, "b", '2', '3', dict_buf[1], p, 1, false);
    const std::string shown = plain();
    EXPECT_NE(shown.find("> (i.1|s.1)--'a' уже есть в словаре"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> (я.8|в.6)--'дом' уже есть в словаре"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> (i.1|s.1)--'a' is already in dictionary"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> (i.2|s.3)--'b' was not found in the fragment"), std::string::npos) << shown;
    terminal_init(true);
    dictionarist__add_word_entry(en, "a", '1', '1', dict_buf[1], p, 0, true);
    terminal_init(false);
    const std::string bare = out.take();
    EXPECT_EQ(bare.find('\033'), std::string::npos) << bare;
    EXPECT_NE(bare.find("> (i.1|s.1)--'a' is already in dictionary"), std::string::npos) << bare;
}

TEST_F(KeeperTest, AddingSessionReportsAFileThatCannotBeWritten) {
    dict_buf[1] = "(i.1|s.1)--'a'\n";
    captured_output cap;
    dict_adding_session session;
    dictionarist__add_one_word_to_dict(mesk_c0, symbolised("tree", 2), english_modern_alphabet(), dict_buf[1],
                                       dir_ + "/no-such-file", 0);
    EXPECT_EQ(dict_buf[1], "(i.1|s.1)--'a'\n") << "nothing is taken for added";
    EXPECT_EQ(cap.text().find("is added to dictionary"), std::string::npos);
}

TEST_F(KeeperTest, FullDiskLeavesNoCutEntryAndIsReportedOnceAStream) {
    const std::string start = "(i.1|s.1)--'a'\n";
    std::string p = write("full", start);
    upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0);
    mesk_c0.menu_lang_flag = 1;
    {
        // room for a few bytes more than the file has: every entry is cut short
        file_size_limit full(start.size() + 6);
        dict_adding_session stream;
        for (const char* w : {"adtlev", "tree", "leaf", "root"})
            dictionarist__add_one_word_to_dict(mesk_c0, symbolised(w, 2), english_modern_alphabet(), dict_buf[1], p, 0);
    }
    EXPECT_EQ(read_file(p), start) << "an entry is written whole or not at all";
    EXPECT_EQ(dict_buf[1], start) << "nothing is taken for added";
    const std::string shown = flat(plain());
    EXPECT_EQ(count_of(shown, "was not written: " + std::string(std::strerror(EFBIG))), 1u) << shown;
    EXPECT_EQ(shown.find("no user-access-rights"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("is added to dictionary"), std::string::npos) << shown;
    // the next stream, with room again, adds them
    {
        dict_adding_session stream;
        dictionarist__add_one_word_to_dict(mesk_c0, symbolised("adtlev", 2), english_modern_alphabet(), dict_buf[1], p,
                                           0);
    }
    EXPECT_EQ(read_file(p), dict_buf[1]);
    EXPECT_EQ(count_of(read_file(p), "'adtlev'\n"), 1u);
}

// A stream's commit writes its blocks into two dictionaries; the second
// meets a full disk, so the first is taken back. Meanwhile another instance
// appends entries to the first one: every one of them stays, whole.
TEST_F(KeeperTest, FailedCommitTakesBackNoEntryOfAnotherInstance) {
    const std::string start = "(i.1|s.1)--'a'\n";
    const std::string first = write("a-dict", start);
    // the second dictionary fills the room the file-size limit leaves
    const std::string second = write("b-dict", start + std::string(1 << 20, 'x') + "\n");
    constexpr int ENTRIES = 2000;
    const pid_t other = append_lines_elsewhere(first, ENTRIES, "(i.2|s.2)--'other", "'");
    ASSERT_GT(other, 0);
    int status = 0;
    int commits = 0;
    bool ended = false;
    {
        file_size_limit full(std::filesystem::file_size(second));
        do {
            dict_buf[1] = start;
            dict_buf[2] = start;
            dict_adding_session stream;
            dict_adding_gather(true);
            const WORD_ENCYPH tree = symbolised("tree", 2);
            dictionarist__add_one_word_to_dict(mesk_c0, tree, english_modern_alphabet(), dict_buf[1], first, 0);
            dictionarist__add_one_word_to_dict(mesk_c0, tree, english_modern_alphabet(), dict_buf[2], second, 0);
            EXPECT_FALSE(dict_adding_commit());
            ++commits;
            if (!ended) ended = ::waitpid(other, &status, WNOHANG) == other;
        } while (!ended || commits < 50);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string expected = start;
    for (int i = 0; i < ENTRIES; ++i) expected += "(i.2|s.2)--'other" + std::to_string(i) + "'\n";
    const std::string text = read_file(first);
    EXPECT_EQ(text.find("'tree'"), std::string::npos) << "the failed commit's block is taken back";
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "entries of the other instance are lost or cut";
}

// Two instances add to one dictionary while another process holds its lock;
// each loaded the file, and decided what to add, before the lock was let go.
// Under the lock each reads what the other wrote first: a word both add is
// written once, and the lines of each stand on lines of their own, even
// after a file without a final newline, with no blank line between them.
TEST_F(KeeperTest, TwoInstancesAddingAtOnceWriteEachWordOnceOnItsOwnLine) {
    struct Case {
        const char* name;
        std::string start;
        const char* words[2];
        bool gathered;
    } cases[] = {
        {"the same word, gathered and committed", "(i.1|s.1)--'a'\n", {"qwertyzx", "qwertyzx"}, true},
        {"the same word, written at once", "(i.1|s.1)--'a'\n", {"qwertyzx", "qwertyzx"}, false},
        {"two words after a file without a final newline", "(i.1|s.1)--'a'", {"qwertyzx", "zxqwerty"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string p = write("shared", k.start);
        const int held = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t instances[2];
        for (int i = 0; i < 2; ++i) {
            instances[i] = ::fork();
            if (instances[i] != 0) continue;
            // another instance: the dictionary loaded, the word added, the write waiting for the lock
            ::close(held);  // the lock stays the test's
            upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0);
            const WORD_ENCYPH w = symbolised(k.words[i], 2);
            if (k.gathered) {
                dict_adding_session stream;
                dict_adding_gather(true);
                dictionarist__add_one_word_to_dict(mesk_c0, w, english_modern_alphabet(), dict_buf[1], p, 0);
                // the instance tells when its write finds the lock held: it waits from then on
                tell_when_lock_found_held(ready[1]);
                if (!dict_adding_commit()) ::_exit(1);
            } else {
                tell_when_lock_found_held(ready[1]);
                dictionarist__add_one_word_to_dict(mesk_c0, w, english_modern_alphabet(), dict_buf[1], p, 0);
            }
            // the loaded text as it stands after this instance's write, for
            // the test to compare with the file once both have ended (the
            // other may still be writing now)
            write_file(p + "-seen-" + std::to_string(i), dict_buf[1].str());
            ::_exit(0);
        }
        ::close(ready[1]);
        // both wait for the lock before it is let go (no word before an
        // instance's end: it wrote without waiting)
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(told_within(ready[0])) << "an instance did not wait for the lock";
        ::close(held);
        for (pid_t pid : instances) EXPECT_TRUE(ended_well(pid));
        ::close(ready[0]);
        const std::string text = read_file(p);
        // the loaded text follows the file: each instance's is what the file
        // held after its write, which the other could only append to, and
        // the last to write holds the file whole
        bool one_whole = false;
        for (int i = 0; i < 2; ++i) {
            const std::string seen = read_file(p + "-seen-" + std::to_string(i));
            EXPECT_EQ(text.compare(0, seen.size(), seen), 0) << "instance " << i << " saw\n" << seen;
            one_whole = one_whole || seen == text;
            std::filesystem::remove(p + "-seen-" + std::to_string(i));
        }
        EXPECT_TRUE(one_whole) << text;
        for (const char* word : k.words) EXPECT_EQ(count_of(text, "--'" + std::string(word) + "'\n"), 1u) << text;
        EXPECT_EQ(text.find("\n\n"), std::string::npos) << text;
        EXPECT_EQ(text.rfind("(i.1|s.1)--'a'\n(i.", 0), 0u) << text;
    }
}

// A dictionary written whole by another instance while a stream adds to it
// (its set writer writing it clean): what the stream adds goes into the file
// that stands at the path now, never into the one replaced, and the loaded
// text takes in the new file.
TEST_F(KeeperTest, AFileWrittenWholeMeanwhileIsAddedToWhereItStands) {
    const std::string p = write("replaced", "(i.1|s.1)--'a'\n");
    ASSERT_EQ(upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0), DICT_LOAD_WHOLE);
    const WORD_ENCYPH tree = symbolised("tree", 2), leaf = symbolised("leaf", 2), root = symbolised("root", 2);
    {
        dict_adding_session stream;
        dictionarist__add_one_word_to_dict(mesk_c0, tree, english_modern_alphabet(), dict_buf[1], p, 0);
        ASSERT_TRUE(write_file_whole(p, "(i.1|s.1)--'b'\n"));
        dictionarist__add_one_word_to_dict(mesk_c0, leaf, english_modern_alphabet(), dict_buf[1], p, 0);
        EXPECT_EQ(count_of(read_file(p), "--'leaf'\n"), 1u) << read_file(p);
        EXPECT_EQ(dict_buf[1], read_file(p));
        // and written whole again before a gathered block is committed
        ASSERT_TRUE(write_file_whole(p, "(i.1|s.1)--'c'\n"));
        dict_adding_gather(true);
        dictionarist__add_one_word_to_dict(mesk_c0, root, english_modern_alphabet(), dict_buf[1], p, 0);
        EXPECT_TRUE(dict_adding_commit());
    }
    const std::string text = read_file(p);
    EXPECT_EQ(text.rfind("(i.1|s.1)--'c'\n", 0), 0u) << text;
    EXPECT_EQ(count_of(text, "--'root'\n"), 1u) << text;
    EXPECT_EQ(dict_buf[1], text) << "the loaded text follows the file";
}

TEST_F(KeeperTest, SetEntryOnAFullDiskIsNotCut) {
    const std::string start = "(i.1|s.1)--'a'\n";
    std::string p = write("set", start);
    dict_buf[0] = start;
    {
        const adding_file f(p);
        file_size_limit full(start.size() + 4);
        EXPECT_EQ(dictionarist__write_dd__new_w_entry(f.fd(), dict_buf[0], "(i.2|s.3)--'longer entry'", 0), -2);
    }
    EXPECT_EQ(read_file(p), start);
    EXPECT_EQ(dict_buf[0], start);
}

TEST_F(KeeperTest, ReadOnlyDictionaryIsStillLookedUpIn) {
    // a dictionary the user made read-only (so for root too): loaded for
    // look-ups, marked so that nothing is added, and named as unwritable
    std::string p = write("kept", "(i.1|s.1)--'a'\n");
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    std::string path;
    int16_t cut = DICT_CUT_NONE;
    mesk_c0.words_input_source_flag = 2;
    EXPECT_EQ(dictionarist__preload_dict(&mesk_c0, "kept", dict_buf[2], path, &cut), dict_preload::loaded);
    EXPECT_EQ(dict_buf[2], "(i.1|s.1)--'a'\n");
    EXPECT_EQ(cut, DICT_READ_ONLY_2) << "read-only, not a fragment";
    EXPECT_EQ(mesk_c0.words_input_source_flag, 2) << "the source stays";
    const std::string shown = flat(plain());
    EXPECT_NE(shown.find("нет прав доступа на создание и запись словаря"), std::string::npos) << shown;
    ::chmod(p.c_str(), 0644);
}

// A read-only dictionary is no fragment: a word it holds is "already in
// dictionary", a new one is told once a stream that the dictionary is
// read-only, and nothing is written or taken into its text.
TEST_F(KeeperTest, ReadOnlyDictionarySpeaksOfItselfAsSuch) {
    mesk_c0.menu_lang_flag = 1;
    const WORD_ENCYPH house = symbolised("house", 2);
    std::string text;
    dict_append_entry_line(text, english_modern_alphabet(), house.instantial_sign, house.stantial_sign, "house");
    text += "\n";
    std::string p = write("kept", text);
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    dict_buf[1] = text;
    {
        dict_adding_session session;
        for (const char* word : {"house", "qwertyx", "zebrula", "house"}) {
            const WORD_ENCYPH w = symbolised(word, 2);
            dictionarist__add_word_entry(english_modern_alphabet(), word, w.instantial_sign, w.stantial_sign,
                                         dict_buf[1], p, DICT_READ_ONLY, false);
        }
    }
    const std::string shown = without_breaks(plain());
    EXPECT_EQ(count_of(shown, without_breaks("'house' is already in dictionary")), 2u) << shown;
    EXPECT_EQ(count_of(shown, without_breaks("is read-only: 'qwertyx' was not added.\nnew words of this stream are "
                                             "not added to it.")),
              1u)
        << shown;
    EXPECT_EQ(shown.find("zebrula"), std::string::npos) << "told once a stream: " << shown;
    EXPECT_EQ(shown.find("fragment"), std::string::npos) << shown;
    EXPECT_EQ(read_file(p), text);
    EXPECT_EQ(dict_buf[1], text);
    // a new stream tells it again, in the interface language
    mesk_c0.menu_lang_flag = 0;
    {
        dict_adding_session session;
        const WORD_ENCYPH w = symbolised("qwertyx", 2);
        dictionarist__add_word_entry(english_modern_alphabet(), w.word, w.instantial_sign, w.stantial_sign, dict_buf[1],
                                     p, DICT_READ_ONLY, false);
    }
    EXPECT_TRUE(holds_unbroken(plain(), "только для чтения: 'qwertyx' не добавлено.")) << shown;
    ::chmod(p.c_str(), 0644);
}

TEST_F(KeeperTest, WordThatCannotBeWrittenIsReported) {
    // the dictionary's path is a folder: nothing is written, the text stays as it was
    dict_buf[1] = "(i.1|s.1)--'a'\n";
    mesk_c0.menu_lang_flag = 1;
    dictionarist__add_one_word_to_dict(mesk_c0, symbolised("tree", 2), english_modern_alphabet(), dict_buf[1],
                                       dir_ + "/dicts", 0);
    EXPECT_EQ(dict_buf[1], "(i.1|s.1)--'a'\n");
    EXPECT_NE(unwrapped(plain()).find("was not written: not a regular file"), std::string::npos) << plain();
}

TEST_F(KeeperTest, CapacityIsNeverPassed) {
    std::string p = write("full", "");
    // a text one byte short of taking a 20-byte entry
    const std::string entry = "(i.1|s.1)--'abcdef'";  // 19 bytes
    dict_buf[1] = std::string(static_cast<size_t>(DICT_BUF_SIZE - 21), 'x') + "\n";
    mesk_c0.menu_lang_flag = 1;
    EXPECT_EQ(dictionarist__write_dd__new_w_entry(adding_file(p).fd(), dict_buf[1], entry, 1), -1);
    EXPECT_EQ(read_file(p), "");
    EXPECT_EQ(dict_buf[1].size(), static_cast<size_t>(DICT_BUF_SIZE - 20));
    const std::string shown = plain();
    EXPECT_NE(shown.find("> entry «(i.1|s.1)--'abcdef'» can't be added"), std::string::npos) << shown;
    EXPECT_NE(shown.find("dict size is exceeded"), std::string::npos);
    dict_buf[1] = std::string(static_cast<size_t>(DICT_BUF_SIZE - 21), 'x');
    EXPECT_EQ(dictionarist__write_dd__new_w_entry(adding_file(p).fd(), dict_buf[1], entry, 0), 1);
    EXPECT_EQ(read_file(p), entry + "\n");
    // a word symbolised by the words command meets the same limit
    dict_buf[1] = std::string(static_cast<size_t>(DICT_BUF_SIZE - 5), 'x');
    dictionarist__add_one_word_to_dict(mesk_c0, symbolised("tree", 2), english_modern_alphabet(), dict_buf[1], p, 0);
    EXPECT_EQ(read_file(p), entry + "\n");
    EXPECT_NE(plain().find("dict size is exceeded"), std::string::npos);
}

TEST_F(KeeperTest, SetEntryWithAnnotationIsAddedWholeAndOnce) {
    std::string p = write("greek", "");
    dictionarist__write_empty_stamped_dict(p, 3, 1);
    std::string loaded;
    load_file_to_buf(p, loaded, DICT_BUF_SIZE);
    dict_buf[0].replace(loaded, p);
    const std::string e1 = "(ε.1|π.1)--'αγαθος'-«< (G18)-«ἀγαθός»-[agathós] >»-";
    const std::string e2 = "(ε.1|π.1)--'αγαθος'-«< (G19)-«x»-[y] >»-";
    plain();
    for (int round = 0; round < 2; ++round) {
        const adding_file f(p);
        EXPECT_EQ(dictionarist__write_dd__new_w_entry(f.fd(), dict_buf[0], e1, 1), round == 0 ? 1 : 0);
        EXPECT_EQ(dictionarist__write_dd__new_w_entry(f.fd(), dict_buf[0], e2, 0), round == 0 ? 1 : 0);
    }
    const std::string file = read_file(p);
    EXPECT_EQ(count_of(file, e1 + "\n"), 1u);
    EXPECT_EQ(count_of(file, e2 + "\n"), 1u);
    const std::string shown = plain();
    EXPECT_NE(shown.find("> (ε.1|π.1)--'αγαθος' добавлено  ••• ∆"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> (ε.1|π.1)--'αγαθος' есть "), std::string::npos);
}

// ---- the presence test ------------------------------------------------------------------------------
TEST_F(KeeperTest, PresenceMeansTheWholeEntryAnywhere) {
    const std::string raw =
        "(я.1|в.1)--'сон'\n"
        "note (я.2|в.3)--'дом' inside a longer line\n"
        "(я.4|в.4)--'лес'-«< annotation >»-\n"
        "(я.5|в.5)--'конь'\n/: more /:\n >»-\n"
        "(я.6|в.6)--'край'";  // the last line, not ended
    dict_buffer text;
    text = raw;
    struct Case {
        std::string entry;
        bool present;
    } cases[] = {
        {"(я.1|в.1)--'сон'", true},
        {"(я.1|в.2)--'сон'", false},  // the same word under another key
        {"(я.2|в.3)--'дом'", true},   // inside a longer line
        {"(я.4|в.4)--'лес'", true},   // the plain entry stands in the annotated line
        {"(я.4|в.4)--'лес'-«< other >»-", false},
        {"(я.5|в.5)--'конь'\n/: more /:\n >»-", true},
        {"(я.5|в.5)--'конь'\n/: less /:\n >»-", false},
        {"(я.6|в.6)--'край'", true},
        {"(я.6|в.6)--'кра'", false},
        {"(я.1|в.1)--'со'", false},
        {"сон", true},  // not an entry at all: searched as it is
    };
    for (const Case& c : cases) EXPECT_EQ(dict_holds_entry(text, c.entry), c.present) << c.entry;
    // a text replaced by other means with the same length is not believed on its old index
    std::string other = raw;
    other.replace(0, std::string("(я.1|в.1)--'сон'").size(), "(я.1|в.1)--'сок'");
    dict_buf[3] = raw;
    EXPECT_TRUE(dict_holds_entry(dict_buf[3], "(я.1|в.1)--'сон'"));
    dict_buf[3] = other;
    EXPECT_FALSE(dict_holds_entry(dict_buf[3], "(я.1|в.1)--'сон'"));
    EXPECT_TRUE(dict_holds_entry(dict_buf[3], "(я.1|в.1)--'сок'"));
}

TEST_F(KeeperTest, PresenceAgreesWithAPlainSearch) {
    // the entries of a built-in set, some cut, some doubled, in lines with
    // other text around them; every test entry is checked against a plain search
    std::mt19937 gen(7);
    const std::vector<std::string> lines = lines_of(word_set(4)->text);
    std::string text;
    std::vector<std::string> probes;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        switch (gen() % 5) {
            case 0:
                break;  // left out
            case 1:
                text += "x " + l + " y\n";
                break;
            case 2:
                text += l.substr(0, l.size() / 2) + "\n";
                break;
            default:
                text += l + "\n";
                break;
        }
        probes.push_back(l);
        if (l.find("'") != std::string::npos) probes.push_back(l.substr(0, l.find("'", l.find("'") + 1) + 1));
    }
    // texts replaced by longer ones, and a text that grows line by line as a
    // words stream makes it grow: their indexes follow
    dict_buffer whole, grown, growing;
    whole = text;
    size_t fed = 0;  // the bytes of text whose lines growing has taken
    for (size_t i = 0; i < probes.size(); i += 3) {
        if (i % 99 == 0) grown = text.substr(0, text.size() * i / probes.size());
        while (fed < grown.size()) {
            const size_t eol = text.find('\n', fed);
            growing.append_line(std::string_view(text).substr(fed, eol - fed));
            fed = eol + 1;
        }
        // look-ups hinted ahead, as a stream hints them: of this entry and
        // of the next (which may share its signature)
        for (const dict_buffer* b : {&whole, &grown, &growing}) {
            dict_prefetch_entry(*b, probes[i]);
            dict_prefetch_entry(*b, probes[(i + 1) % probes.size()]);
        }
        EXPECT_EQ(dict_holds_entry(whole, probes[i]), text.find(probes[i]) != std::string::npos) << probes[i];
        EXPECT_EQ(dict_holds_entry(grown, probes[i]), grown.str().find(probes[i]) != std::string::npos) << probes[i];
        EXPECT_EQ(dict_holds_entry(growing, probes[i]), growing.str().find(probes[i]) != std::string::npos)
            << probes[i];
    }
}

TEST_F(KeeperTest, TextChangedInTheMiddleAtTheSameLengthIsAnsweredFromTheNewText) {
    // one word in the middle of a long text replaced by another of its
    // length: the same size, the same first and last bytes
    std::string before;
    for (int i = 0; i < 400; ++i) before += "(i.1|s.1)--'w" + std::to_string(1000 + i) + "'\n";
    const std::string old_entry = "(i.1|s.1)--'w1200'", new_entry = "(i.1|s.1)--'x1200'";
    std::string after = before;
    after.replace(after.find(old_entry), old_entry.size(), new_entry);
    ASSERT_EQ(after.size(), before.size());

    // a slot given the new text after a look-up in the old one
    dict_buf[3] = before;
    EXPECT_TRUE(dict_holds_entry(dict_buf[3], old_entry));
    EXPECT_FALSE(dict_holds_entry(dict_buf[3], new_entry));
    dict_buf[3] = after;
    EXPECT_FALSE(dict_holds_entry(dict_buf[3], old_entry));
    EXPECT_TRUE(dict_holds_entry(dict_buf[3], new_entry));

    // a dictionary file changed and loaded again into the same slot: the new
    // word, already in the file, is not added again; the old one is added once
    const std::string p = write("changed", before);
    ASSERT_EQ(upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0), DICT_LOAD_WHOLE);
    EXPECT_TRUE(dict_holds_entry(dict_buf[1], old_entry));
    write("changed", after);
    ASSERT_EQ(upload_a_dictionary(dict_buf[1], p, DICT_BUF_SIZE, mesk_c0), DICT_LOAD_WHOLE);
    for (int round = 0; round < 2; ++round) {
        const adding_file f(p);
        EXPECT_EQ(dictionarist__write_dd__new_w_entry(f.fd(), dict_buf[1], new_entry, 0), 0);
        EXPECT_EQ(dictionarist__write_dd__new_w_entry(f.fd(), dict_buf[1], old_entry, 0), round == 0 ? 1 : 0);
    }
    const std::string file = read_file(p);
    EXPECT_EQ(count_of(file, new_entry + "\n"), 1u);
    EXPECT_EQ(count_of(file, old_entry + "\n"), 1u);
    EXPECT_EQ(file, after + old_entry + "\n");
    EXPECT_EQ(dict_buf[1], file) << "the loaded text follows the file";
}

}  // namespace
}  // namespace mesk
