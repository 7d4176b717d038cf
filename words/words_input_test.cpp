/*
 * Tests for the words command. A fixture feeds typed lines to decyph_words_command, captures what
 * it prints, and then checks the sheet of processed words, the dump file in the logs folder and
 * the config. The cases cover typed words, digits turned into letters, samples, alphabet tables,
 * option screens, one-time and option-chosen words files, the file size limit, dump recycling and
 * express checks. Free tests compare the translator and the menu and alphabet output exactly.
 */
#include "words/words_input.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/notices.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

using words = std::vector<std::string>;

class WordsCommand : public temp_folder_test {
protected:
    // The dictionarist starts off so typed words reach the sheet without dictionaries, and the
    // logger starts on so accepted words land in the dump.
    void SetUp() override {
        reset_config_here(0, 2);
        mesk_c0.dict_flag = 0;
        mesk_c0.log_flag = 1;
        mesk_c0.cmd_input = "44";
        // The logs folder has to exist before a run, since dump() reads the dump file from it.
        fs::create_directory(logs());
        glb_reset();
    }
    void TearDown() override { glb_reset(); }
    std::string logs() const { return dir_ + "/" + mesk_c0.folders[FOLDER_LOGS].str(); }
    // Returns the dump's contents; tests expect "" here when nothing was logged.
    std::string dump() const { return read_file(logs() + "/" + mesk_c0.names_dump_name.str()); }
    void write(const std::string& name, const std::string& text) { write_file(dir_ + "/" + name, text); }
    // Runs the command on the typed lines; end of input ends it too.
    std::string run(const std::string& typed, bool* ended_by_input = nullptr) {
        // The capture and the fed input live only for this run, so each call to run sees just its
        // own typed lines and output.
        captured_output cap;
        fed_input in(typed);
        bool ended = false;
        // When the fed lines run out, the command stops with end_of_input instead of returning, so
        // end_ then keeps its previous value and only the flag tells the two endings apart.
        try {
            end_ = decyph_words_command(&mesk_c0);
        } catch (const end_of_input&) {
            ended = true;
        }
        if (ended_by_input) *ended_by_input = ended;
        return cap.take();
    }
    // Left at its old value when a run ends by input, so tests check it only after runs that
    // return.
    words_end end_ = words_end::left;  // how the last run ended
};

TEST(DigitsToLetters, DigitsBecomeLettersOfTheFirstAlphabet) {
    reset_config(0, 2);
    struct {
        int alphabet;
        const char* in;
        const char* out;
    } cases[] = {
        {1, "123", "абв"}, {1, "0", "з"}, {1, "1 0", "аз"}, {2, "99", "ii"}, {2, "x5", "e"},
    };
    // Worked cases: "1 0" drops the space and gives the first and ninth letters; "x5" drops the x
    // and maps 5 to the fifth Latin letter, "e".
    for (const auto& k : cases) {
        mesk_c0.alphabet_for_dict_1 = k.alphabet;
        std::string text = k.in;
        translate_nums_to_letters(text, &mesk_c0);
        EXPECT_EQ(text, k.out) << k.in;
    }
    // only the first 96 bytes are read
    std::string many(100, '1');
    mesk_c0.alphabet_for_dict_1 = 2;
    // With 100 ones, only 96 are read, and each becomes "a".
    translate_nums_to_letters(many, &mesk_c0);
    EXPECT_EQ(many, std::string(96, 'a'));
}

TEST_F(WordsCommand, TypedWordsAreProcessedAndLogged) {
    const std::string shown = run("дом кот\nb\n");
    EXPECT_EQ(sheet_words(shown), (words{"дом", "кот"}));
    EXPECT_EQ(dump(), "дом кот\n");
}

TEST_F(WordsCommand, DigitsAreProcessedAsLettersWithoutLogging) {
    mesk_c0.dict_flag = 1;
    // "123" with Russian as the first alphabet: "абв", the switches suspended
    // for that stream and back at the next prompt
    const std::string shown = run("123\nb\n");
    // The prompt echo shows the typed digits in red, an arrow, then the translated letters in
    // green.
    EXPECT_NE(shown.find("'\033[0;31m123\033[0m'\033[0;35m ~~~~> \033[0;33m'\033[0;32mабв\033[0;33m'"),
              std::string::npos);
    EXPECT_EQ(sheet_words(shown), (words{"абв"}));
    // The digit stream is not logged, yet both switches and the suspension flag are back to their
    // earlier state once the next prompt is reached.
    EXPECT_EQ(dump(), "");
    EXPECT_EQ(mesk_c0.log_flag, 1);
    EXPECT_EQ(mesk_c0.dict_flag, 1);
    EXPECT_EQ(mesk_c0.logging_suspended, 0);
}

TEST_F(WordsCommand, SamplesAreNeitherLoggedNorAdded) {
    mesk_c0.dict_flag = 1;
    const std::string shown = run("n1\nn2\nдом\nb\n");
    const words seen = sheet_words(shown);
    ASSERT_GE(seen.size(), 2u);
    // Samples come first on the sheet, and "n2" contributes the English word "eleven".
    EXPECT_EQ(seen.front(), "раз");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "eleven"), seen.end());
    // the dictionarist stayed off for the samples (with it on, the stream
    // requires the dictionaries, which are missing here); the switches are
    // back for the typed word, which is logged
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "дом"), 0);
    EXPECT_EQ(dump(), "дом\n");
    EXPECT_EQ(mesk_c0.dict_flag, 1);
}

TEST_F(WordsCommand, SwitchesComeBackWhenInputEndsAfterASample) {
    bool ended = false;
    // Input ends right after the sample, before any later prompt; the switches must be back on
    // even on this path.
    run("n2\n", &ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(mesk_c0.log_flag, 1);
    EXPECT_EQ(mesk_c0.logging_suspended, 0);
}

TEST_F(WordsCommand, AlphabetShownAndBadLettersRefused) {
    const std::string shown = run("a1\na12\nb\n");
    // "a1" prints the first alphabet with its letter count of 33, and "a12" names no alphabet, so
    // the refusal notice appears.
    EXPECT_NE(shown.find("число букв: \033[0;31m33"), std::string::npos);
    EXPECT_NE(shown.find("- - - нет такой буквы! - - - "), std::string::npos);
    EXPECT_TRUE(sheet_words(shown).empty());
    EXPECT_EQ(dump(), "");
}

TEST_F(WordsCommand, OptionKeywordsOpenTheirSettersAndBackLeavesThemUnchanged) {
    const MESK_CONFIG before = mesk_c0;
    // Each option keyword opens its screen and "b" closes it untouched; the last "b" leaves the
    // command.
    const std::string shown = run("al1\nb\ndt2\nb\nvi\nb\nfile\nb\nb\n");
    EXPECT_TRUE(sheet_words(shown).empty());
    EXPECT_NE(shown.find("алфавит словаря 'первый'"), std::string::npos);
    EXPECT_NE(shown.find("писный словарь"), std::string::npos);
    EXPECT_NE(shown.find("вид расшифровки слов"), std::string::npos);
    EXPECT_NE(shown.find("источник подачи имён"), std::string::npos);
    EXPECT_EQ(mesk_c0.words_input_source_flag, 1);
    EXPECT_EQ(mesk_c0.alphabet_for_dict_1, before.alphabet_for_dict_1);
    EXPECT_EQ(mesk_c0.filename_dict_2.str(), before.filename_dict_2.str());
    EXPECT_EQ(mesk_c0.words_output_view_flag, before.words_output_view_flag);
}

TEST_F(WordsCommand, ViewKeywordSetsTheViewThroughItsSetter) {
    // Choosing 3 on the view screen sets both the view number and the view name that the menu
    // prints.
    run("vi\n3\nb\n");
    EXPECT_EQ(mesk_c0.words_output_view_flag, 3);
    EXPECT_EQ(mesk_c0.words_output_view_name.str(), "крона, два ключа");
}

TEST_F(WordsCommand, OneShotFileReturnsToTheConsole) {
    write("words.txt", "кит\nёж");
    // "file" opens the source screen and "> words.txt" reads that file once; the command then
    // returns to the prompt, where "кот" is typed.
    const std::string shown = run("file\n> words.txt\nкот\nb\n");
    EXPECT_EQ(end_, words_end::left);
    EXPECT_EQ(sheet_words(shown), (words{"кит", "ёж", "кот"}));
    EXPECT_NE(shown.find("все слова из файла '\033[0;35mwords.txt\033[0;34m' прочитаны по алфавитам"),
              std::string::npos);
    // The one-time file leaves the input source at the console.
    EXPECT_EQ(mesk_c0.words_input_source_flag, 1);
    // the file's words are not logged; the typed word after them is
    EXPECT_EQ(dump(), "кот\n");
}

TEST_F(WordsCommand, FileSourceFromTheOptionsEndsAfterTheFile) {
    write("words.txt", "кит ёж");
    mesk_c0.filename_words_to_read = "words.txt";
    mesk_c0.words_input_source_flag = 2;
    bool ended = true;
    // Empty input: if the command had read a prompt, end_of_input would have set ended, so a false
    // value shows that the file alone ended the run.
    const std::string shown = run("", &ended);
    EXPECT_FALSE(ended) << "no prompt was read";
    EXPECT_EQ(sheet_words(shown), (words{"кит", "ёж"}));
    EXPECT_EQ(end_, words_end::file_read);
    EXPECT_EQ(mesk_c0.cmd_input.str(), "44") << "the typed line is left as it was";
    EXPECT_EQ(mesk_c0.words_input_source_flag, 2);
    EXPECT_EQ(dump(), "");
}

TEST_F(WordsCommand, BadWordsFilesEndTheCommandWithTheirNotices) {
    mesk_c0.words_input_source_flag = 2;
    // an empty file: its notice, and the command ends instead of reading it again
    write("empty.txt", "");
    mesk_c0.filename_words_to_read = "empty.txt";
    bool ended = true;
    std::string shown = run("", &ended);
    EXPECT_FALSE(ended);
    EXPECT_EQ(end_, words_end::file_read);
    EXPECT_NE(unwrapped(shown).find("файл пуст"), std::string::npos) << shown;
    // a missing file: its notice, the source back to the console, the end
    mesk_c0.filename_words_to_read = "missing.txt";
    // The same fixture is run a second time, and ended is overwritten by this run.
    shown = run("", &ended);
    EXPECT_FALSE(ended);
    EXPECT_EQ(end_, words_end::file_read);
    EXPECT_NE(unwrapped(shown).find("нет прав на чтение или нет файла"), std::string::npos) << shown;
    // A file that cannot be read switches the source back to the console (1), unlike the empty
    // file, which leaves it at 2.
    EXPECT_EQ(mesk_c0.words_input_source_flag, 1);
    EXPECT_EQ(mesk_c0.skip_next_words_log, 0);
}

TEST_F(WordsCommand, BrokenBytesAndNulBytesPartWordsAndLoseNothing) {
    // A NUL byte, the invalid bytes 0xff 0xfe, CR LF and a tab each split words, and no word
    // around them is lost.
    write("words.txt", std::string("дом") + '\0' + "кот \xff\xfe" + "кит\r\nёж\tяк");
    mesk_c0.filename_words_to_read = "words.txt";
    mesk_c0.words_input_source_flag = 2;
    const std::string shown = run("");
    EXPECT_EQ(sheet_words(shown), (words{"дом", "кот", "кит", "ёж", "як"}));
}

TEST_F(WordsCommand, WordsFileSizeLimit) {
    mesk_c0.words_input_source_flag = 2;
    mesk_c0.filename_words_to_read = "big.txt";
    // one byte under the limit: read and processed
    const std::string head = "дом ", tail = "кот ёжик";
    // The padding is 23,999,998 − 7 ("дом " in UTF-8) − 15 ("кот ёжик") = 23,999,976 spaces, so
    // the file is one byte under WORDS_FILE_TOO_LARGE.
    std::string text =
        head + std::string(static_cast<size_t>(WORDS_FILE_TOO_LARGE) - 1 - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(text.size(), static_cast<size_t>(WORDS_FILE_TOO_LARGE) - 1);
    write("big.txt", text);
    std::string shown = run("");
    EXPECT_EQ(sheet_words(shown), (words{"дом", "кот", "ёжик"}));
    // at the limit: the fragment report, nothing processed
    write("big.txt", text + " ");
    shown = run("");
    EXPECT_TRUE(sheet_words(shown).empty());
    EXPECT_NE(shown.find("СЛИШКОМ МНОГО СЛОВ В ФАЙЛЕ: \n> \033[0;35m" + dir_ + "/big.txt"), std::string::npos);
    EXPECT_NE(shown.find("...\033[0;32m дом кот ёжик\033[0;33m ...\n\n"), std::string::npos) << shown.substr(0, 2000);
    EXPECT_NE(shown.find("запрос отменён."), std::string::npos);
    // a dictionary too large names how many whole words can be kept
    write("big.txt", "(я.1|в.2)--'дом'\n" + std::string(static_cast<size_t>(WORDS_FILE_TOO_LARGE), ' '));
    shown = run("");
    EXPECT_NE(unwrapped(shown).find("файл нужно обрезать после 1' слова"), std::string::npos);
}

TEST_F(WordsCommand, DumpRecyclingReadsTheDumpOnceAndDoesNotLogItAgain) {
    write_file(logs() + "/" + mesk_c0.names_dump_name.str(), "дом кот\nкит\n");
    const std::string shown = run("d\nb\n");
    EXPECT_EQ(sheet_words(shown), (words{"дом", "кот", "кит"}));
    EXPECT_NE(shown.find("ПЕРЕРАБОТКА СВАЛКИ ЗАПУЩЕНА"), std::string::npos);
    EXPECT_NE(shown.find("ПЕРЕРАБОТКА СВАЛКИ ВЫПОЛНЕНА"), std::string::npos);
    // Recycling reads the dump without appending to it, so the file keeps its two lines, and the
    // recycling mark is cleared afterwards.
    EXPECT_EQ(dump(), "дом кот\nкит\n");
    EXPECT_EQ(mesk_c0.back_dump_recycled, 0);
}

TEST_F(WordsCommand, ExpressCheckOfTheDumpTakesItsLastWords) {
    write_file(logs() + "/" + mesk_c0.names_dump_name.str(), "дом\nкот кит\n");
    const std::string shown = run("dump\nb\n");
    // The notice names 45 words from the end, and the dump holds only three, so all three are
    // processed.
    EXPECT_NE(shown.find("45 слов с конца из '" + mesk_c0.names_dump_name.str() + "'"), std::string::npos);
    EXPECT_EQ(sheet_words(shown), (words{"дом", "кот", "кит"}));
    EXPECT_EQ(dump(), "дом\nкот кит\n");
}

TEST_F(WordsCommand, EnglishPromptAndNotices) {
    mesk_c0.menu_lang_flag = 1;
    const std::string shown = run("a12\nb\n");
    // With menu_lang_flag at 1, the refusal notice and the prompt's view and logging labels come
    // out in English.
    EXPECT_NE(shown.find("- - - bad bukva! - - - "), std::string::npos);
    EXPECT_NE(shown.find("w-view: '"), std::string::npos);
    EXPECT_NE(shown.find("rec OFF"), std::string::npos);
}

TEST_F(WordsCommand, NarrowPanelPrompt) {
    mesk_c0.screen_mode = 1;
    const std::string shown = run("b\n");
    // In the narrow panel the prompt is shortened, and the "// " header of the command menu is not
    // printed.
    EXPECT_NE(shown.find("\033[0;36m'\033[0;33m??\033[0;36m'"), std::string::npos);
    EXPECT_EQ(shown.find("// "), std::string::npos) << "no command menu in the narrow panel";
}

// Fills each "%s" of a format with the next argument.
std::string filled(std::string format, std::initializer_list<std::string> args) {
    // Worked example: filling "a %s b %s" with {"x","yz"} finds %s at 2, giving "a x b %s", and
    // resumes at 3; it then finds %s at 6, giving "a x b yz". Resuming after each inserted text
    // keeps an argument that itself contains "%s" from being filled again.
    size_t at = 0;
    for (const std::string& a : args) {
        at = format.find("%s", at);
        format.replace(at, 2, a);
        at += a.size();
    }
    return format;
}

TEST(WordsMenu, TheCommandMenuAsItsTextsSay) {
    reset_config(0, 2);
    mesk_c0.dict_flag = 1;
    mesk_c0.filename_dict_1 = "d1";
    mesk_c0.filename_dict_2 = "d2";
    mesk_c0.w_stream_filter__no_2_letters = 1;
    mesk_c0.words_output_view_name = "два ключа";
    // The expected menu is written out from its raw pieces: the header, the two dictionaries, the
    // two alphabets with the plus and minus marks, and the view, back, dump and file keys.
    const std::string text =
        filled("\033[0;34m  // %s/ / / / / / / / / / / / / / / / \n", {"\033[0;32mпишем \033[0;34m/ / "}) +
        filled(
            "\033[1;32m   — ——————————————————————————————————————————.  \n\033[0;34m :   \033[0;34m'\033[0;32m%s"
            "\033[0;34m' — '\033[0m%s\033[0;34m'\n\033[0;34m :   \033[0;34m'\033[0;32m%s\033[0;34m' — '\033[0m%s"
            "\033[0;34m'\n\033[1;32m   — ——————————————————————————————————————————'  \n",
            {"сл1", "d1", "сл2", "d2"}) +
        filled(
            "\033[0;32m | \033[0;34m'\033[0;33m%s\033[0;34m' \033[0;32m| \033[0;34m%s\n\033[0;32m | \033[0;34m'"
            "\033[0;33m%s\033[0;34m' \033[0;32m| \033[0;34m%s\n\033[0;34m : \033[1;32m—————                           "
            "%s'\033[0;33m1\033[0;34m' | %s'\033[0;33m2\033[0;34m'  \033[0;34m: \n",
            {"ал1", "русский современный", "ал2", "латинский современный", "\033[0;32m+\033[0;34m",
             "\033[0;31m-\033[0;34m"}) +
        filled(
            "\033[0;34m :  \033[0;32m'\033[0;35mви\033[0;32m'\033[0;36m в виде: '\033[0;32m%s\033[0;36m'          "
            "          \033[0;34m  \n\033[0;34m :                                              : \n\033[0;34m :  "
            "\033[0;36m'\033[0;33mи\033[0;36m' назад    \033[0;36m'\033[0;33mо\033[0;36m' свалка    \033[0;36m'"
            "\033[0;33mфайл\033[0;36m'           \033[0;34m: \n\033[0m- * ----------------------------------- "
            "\033[0;35m,\033[0m* \033[0;34m''''  \n\033[0;34m  ` ————— . слово_1 слово_2 слово_3 ...      \n",
            {"два ключа"});
    const std::string prefix(21, ' ');
    std::string expected;
    // The expected text goes through smooth_print_by_width_2 with the same 21-space prefix and
    // width 88, so the comparison checks content and colours against the printer's own wrapping.
    smooth_print_by_width_2(&expected, 0, prefix, 88, 0.0f, "%s", text);
    smooth_print_by_width_2(&expected, 0, prefix, 88, 0.0f, "\033[0;35m    > > > \033[0;33m: \033[0;32m");
    captured_output cap;
    decyph_words__display_menu(&mesk_c0);
    EXPECT_EQ(cap.text(), expected);
}

TEST(WordsMenu, AlphabetTable) {
    reset_config(1, 1);
    captured_output cap;
    decyph_words__show_alphabet(2, &mesk_c0);
    const std::string t = cap.text();
    // nine letters a line, an empty line between, every line under the prefix
    EXPECT_NE(t.find("a    b    c    d    e    f    g    h    i    \n  \n    j    k"), std::string::npos) << t;
    EXPECT_NE(t.find("\n  | letters amount: \033[0;31m26\033[0;34m\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("extra-signs:"), std::string::npos);
    // Greek: 134 extra signs, the first line of seven, then lines of ten
    captured_output greek;
    decyph_words__show_alphabet(3, &mesk_c0);
    const std::string g = greek.text();
    EXPECT_NE(g.find("| extra-signs: \033[0;32m"), std::string::npos);
    // The line count is compared against the Latin table's, so the lines both tables share cancel
    // out.
    EXPECT_EQ(std::count(g.begin(), g.end(), '\n') - std::count(t.begin(), t.end(), '\n'), 1 + 13)
        << "one extra-signs line more and 13 more lines of signs";
}

}  // namespace
}  // namespace mesk
