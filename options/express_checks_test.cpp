#include "options/express_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class WordsTail : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_here(1, 2);
        fs::create_directory(folder(FOLDER_LOGS));
        fs::create_directory(folder(FOLDER_DICTS));
    }
    std::string folder(int k) const { return dir_ + "/" + mesk_c0.folders[k].str(); }
    void write(int k, const std::string& name, const std::string& text) {
        write_file(folder(k) + "/" + name, text);
    }
    int tail(int k, const std::string& name) {
        return opt__express_check_words_FILE_tail(mesk_c0.folders[k].str(), name, &mesk_c0);
    }
};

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
    EXPECT_EQ(mesk_c0.words_tail_text.str(), numbered_words(15, 60, "\n"));
}

TEST_F(WordsTail, ShortDumpIsTakenWhole) {
    write(FOLDER_LOGS, "dump", "  alpha beta\n\ngamma\n");
    ASSERT_EQ(tail(FOLDER_LOGS, "dump"), 1);
    EXPECT_EQ(mesk_c0.words_tail_text.str(), "alpha beta\n\ngamma\n");
}

TEST_F(WordsTail, EmptyMissingOrForeignFilesAreRefused) {
    write(FOLDER_LOGS, "empty", "");
    write(FOLDER_LOGS, "blank", " \n \n");
    mesk_c0.words_tail_text = "before";
    for (const char* name : {"empty", "blank"}) {
        captured_output cap;
        EXPECT_EQ(tail(FOLDER_LOGS, name), 0) << name;
        EXPECT_NE(cap.text().find("> canceled"), std::string::npos) << name;
    }
    {
        captured_output cap;
        EXPECT_EQ(tail(FOLDER_LOGS, "missing"), 0);
        EXPECT_NE(unwrapped(cap.text()).find("can't be read, canceled"), std::string::npos) << cap.text();
    }
    {
        captured_output cap;
        EXPECT_EQ(opt__express_check_words_FILE_tail(mesk_c0.folders[FOLDER_STREAMS].str(), "dump", &mesk_c0), 0);
    }
    EXPECT_EQ(mesk_c0.words_tail_text.str(), "before");
}

std::string entries(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += "(i.1|s.2)--'w" + std::to_string(i) + "'\n";
    return s;
}

const std::string STAMP = ".====.\n| MESK | DICTIONARY STAMP |\n: --- latin modern alphabet\n'===='\n";

TEST_F(WordsTail, LastFortySixEntriesOfADictionary) {
    write(FOLDER_DICTS, "d", STAMP + entries(1, 50));
    ASSERT_EQ(tail(FOLDER_DICTS, "d"), 1);
    EXPECT_EQ(mesk_c0.words_tail_text.str(), entries(5, 50));
}

TEST_F(WordsTail, FewEntriesComeWithoutTheStamp) {
    write(FOLDER_DICTS, "d", STAMP + entries(1, 3));
    ASSERT_EQ(tail(FOLDER_DICTS, "d"), 1);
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
    EXPECT_LE(got.size(), 2047u);
    EXPECT_EQ(got.rfind("(i.1|s.2)--'word", 0), 0u) << "starts at an entry";
    EXPECT_NE(got.find("'word50'"), std::string::npos);
    EXPECT_EQ(got.substr(got.size() - 14), "\n   note line\n");
}

}  // namespace
}  // namespace mesk
