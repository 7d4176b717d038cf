/*
 * Tests init_check_one_dict on dictionary files written into the test's own dicts folder. A
 * missing or empty file returns 1 with its notice. A file stamped for another alphabet returns 0
 * and moves the alphabet number to that stamp's. An unstamped file returns 0, clears dict_flag and
 * is left as written.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// The stamp check of the dictionaries at start-up, on files of a folder of
// this test's own.
class StartUpStampCheck : public temp_folder_test {
protected:
    void SetUp() override { reset_config_with_dicts_here(0, 2); }
    // Slot 0 of the dictionary buffer is where the check loads each file.
    void TearDown() override { dict_buf[0].clear(); }
    void write(const std::string& name, const std::string& content) { write_file(dir_ + "/dicts/" + name, content); }
    // Builds the same header the dictionaries carry, so a written file matches the stamp of that
    // alphabet and language.
    static std::string stamp_of(int alphabet, int lang) {
        std::string s;
        return dictionarist__dict_header(static_cast<int16_t>(lang), s, *alphabet_by_number(alphabet),
                                         static_cast<int16_t>(alphabet));
    }
    // What was shown since the last call, without colours and word wraps.
    std::string shown() { return unwrapped(strip_colour_sequences(out_.take())); }

    captured_output out_;
};

TEST_F(StartUpStampCheck, MissingAndEmptyFilesHaveNoStamp) {
    int alpha = 1;
    EXPECT_EQ(init_check_one_dict("none", &alpha), 1);
    EXPECT_NE(shown().find("> печати нет, файл не найден"), std::string::npos);
    write("empty", "");
    EXPECT_EQ(init_check_one_dict("empty", &alpha), 1);
    EXPECT_NE(shown().find("> печати нет, файл пуст"), std::string::npos);
}

TEST_F(StartUpStampCheck, TheAlphabetFollowsTheStampFound) {
    int alpha = 1;
    write("ru", stamp_of(1, 1) + "(я.1|в.1)--'сон'\n");
    EXPECT_EQ(init_check_one_dict("ru", &alpha), 0);
    EXPECT_NE(shown().find("> искомая печать найдена"), std::string::npos);
    EXPECT_EQ(alpha, 1);

    // another alphabet's stamp: the alphabet follows it
    alpha = 2;
    // Alphabet 2 does not match the file's stamp, so the fallback search finds alphabet 1 and
    // writes it back. dict_flag stays 1, since it is cleared only when no stamp is found.
    EXPECT_EQ(init_check_one_dict("ru", &alpha), 0);
    const std::string text = shown();
    EXPECT_NE(text.find("> искомая печать не найдена"), std::string::npos);
    EXPECT_NE(text.find("> найдена другая печать: 'русский современный алфавит'"), std::string::npos) << text;
    EXPECT_NE(text.find("алфавит установлен в соответствие"), std::string::npos);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(mesk_c0.dict_flag, 1);
}

TEST_F(StartUpStampCheck, NoStampStopsTheDictionaristAndLeavesTheFile) {
    int alpha = 1;
    write("plain", "just text\n");
    // The English notices are shown, and the check below looks for the English text.
    mesk_c0.menu_lang_flag = 1;
    EXPECT_EQ(init_check_one_dict("plain", &alpha), 0);
    EXPECT_NE(shown().find("does not have proper dict stamp"), std::string::npos);
    EXPECT_EQ(mesk_c0.dict_flag, 0);
    // The check only reads the file and never rewrites it.
    EXPECT_EQ(read_file(dir_ + "/dicts/plain"), "just text\n");
}

}  // namespace
}  // namespace mesk
