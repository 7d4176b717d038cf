/*
 * Tests the dictionary search command as a user meets it. Typed lines are fed through
 * program_folder_test's run, and the checks read what was shown and the fields of mesk_c0 the
 * command changed. Some checks pass the shown text through flat before searching it. Every typed
 * script except the last ends with a back word, so the prompt loop returns, and the last test
 * checks what happens when input ends before that.
 */
#include "words/search_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/terminal.h"
#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "tests/support/program_folder.h"

namespace mesk {
namespace {

// One case for dicts_to_search_after: the search text before, the typed "+digits" or "-digits"
// line, and the search text expected after it.
struct choice_case {
    const char* old_text;
    const char* line;
    const char* result;
};

// The cases show the digits of the old text decide what is chosen: "dict-1" counts as dictionary
// 1, so "+4" gives "1 4 ". Removing every digit gives the empty text. A digit with no dictionary
// ("+9") chooses nothing, and a bare "+" or "-" leaves the text as it was.
TEST(SearchCommand, PlusAndMinusLinesChooseDictionariesByTheirDigits) {
    const choice_case cases[] = {
        {"1 2 ", "+3", "1 2 3 "}, {"dict-1", "+4", "1 4 "}, {"1 2 3 ", "-123", ""}, {"1 2 3 4 ", "-2 4", "1 3 "},
        {"3 ", "+", "3 "},        {"1 2 ", "-", "1 2 "},    {"", "+9", ""},
    };
    for (const choice_case& c : cases) {
        SCOPED_TRACE(std::string(c.old_text) + " / " + c.line);
        EXPECT_EQ(dicts_to_search_after(c.old_text, c.line), c.result);
    }
}

// The lambda given to run captures nothing, so the way the command ended is kept in a static
// member. Because it is static it outlives each test, so each test reads it only after a command
// of its own.
class SearchPrompt : public program_folder_test {
protected:
    // The command on the typed lines (they end with a back word); what it showed.
    std::string command(const std::string& typed) {
        return run([](MESK_CONFIG* c) { last_exit = search_in_dict_command(c); }, typed);
    }
    static inline search_exit last_exit = search_exit::back;
};

// Each call types one choice line and then "b". After "-123" the text is "1", not empty: with
// nothing chosen the command falls back to dictionary 1 and shows its notice. "++" chooses all
// four, and "3." chooses dictionary 3 alone.
TEST_F(SearchPrompt, DictionaryChoicesChangeTheSearchText) {
    mesk_c0.dicts_to_search = "1 2 ";
    std::string shown = flat(command("+3\nb\n"));
    EXPECT_EQ(mesk_c0.dicts_to_search.str(), "1 2 3 ");
    EXPECT_NE(shown.find("> 1 2 3 dicts added to search"), std::string::npos) << shown;

    shown = flat(command("-123\nb\n"));
    EXPECT_EQ(mesk_c0.dicts_to_search.str(), "1");
    EXPECT_NE(shown.find("> search in dict without a dict? are you a «philosopher»?"), std::string::npos) << shown;

    shown = flat(command("++\nb\n"));
    EXPECT_EQ(mesk_c0.dicts_to_search.str(), "1 2 3 4 ");
    EXPECT_NE(shown.find("> all dicts added to search"), std::string::npos) << shown;

    shown = flat(command("3.\nb\n"));
    EXPECT_EQ(mesk_c0.dicts_to_search.str(), "3 ");
    EXPECT_NE(shown.find("> 3 dict to search"), std::string::npos) << shown;
    EXPECT_EQ(last_exit, search_exit::back);
}

// Both keywords, "cnt" and "сч", flip the same flag. The menu redrawn after the flip shows the
// count mark, and the second call flips the flag back to 0.
TEST_F(SearchPrompt, TheCounterFlipsAndTheMenuShowsIt) {
    mesk_c0.words_counter_flag = 0;
    const std::string shown = command("cnt\nb\n");
    EXPECT_EQ(mesk_c0.words_counter_flag, 1);
    EXPECT_NE(shown.find("with count /"), std::string::npos);
    command("сч\nb\n");
    EXPECT_EQ(mesk_c0.words_counter_flag, 0);
}

// "44" leaves the command for the words command. "и" is a back word, so the command ends with
// back, which also resets last_exit from the run before.
TEST_F(SearchPrompt, FortyFourLeavesForTheWordsCommand) {
    command("44\n");
    EXPECT_EQ(last_exit, search_exit::words_command);
    command("и\n");
    EXPECT_EQ(last_exit, search_exit::back);
}

// "sg" shows the main guide and "fm" the queries guide. The prompt is shown once before each of
// the three lines, so there are three prompts, which proves both guides return to the prompt.
TEST_F(SearchPrompt, GuidesAreShownAndThePromptComesBack) {
    const std::string shown = flat(command("sg\nfm\nb\n"));
    EXPECT_NE(shown.find("search all four dictionaries"), std::string::npos);
    EXPECT_NE(shown.find("forms of queries"), std::string::npos);
    EXPECT_EQ(count_of(shown, "your input:"), 3u);
}

struct refusal_case {
    const char* line;
    const char* notice;
};

// Every refused line is followed by "b", so exactly two prompts appear. The separator printed
// before results is found at most once (find equals rfind), which shows no search ran after the
// refusal.
TEST_F(SearchPrompt, RefusedQueriesShowTheirNoticeAndThePromptAgain) {
    const refusal_case cases[] = {
        {"(1)(2", "wrong query. mismatch of control signs '(' and ')' quantities."},
        {"кот", "incorrect query. first sign can only be: * or 0 or 1-9 or ' or _ or ("},
        {"(1)(2)(3)(4)", "> shit gone bad, fix your input"},
        {"(1)x(2)", "> You missed some control '('-symbols"},
        {"(1, 2)", "> You missed some control ')'-symbols"},
        {"4-5, 3-x", "> lexem '3-x' is no key pair (such as 4-5)"},
        {"'dog1'", "> sequence 'dog1' is out off from alphabets; > canceled."},
        {"(1)(2)(dog1)", "> sequence 'dog1' is out off from alphabets;"},
        {"", "no input data"},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string shown = flat(command(std::string(c.line) + "\nb\n"));
        EXPECT_NE(shown.find(c.notice), std::string::npos) << shown;
        EXPECT_EQ(count_of(shown, "your input:"), 2u);
        // nothing was searched
        EXPECT_EQ(shown.find("- ------------------------------------- - "),
                  shown.rfind("- ------------------------------------- - "));
    }
    // 82 lexems of "1-1" go one past the limit of 81 and bring the size notice.
    std::string many;
    for (int k = 0; k < 82; ++k) many += "1-1,";
    EXPECT_NE(flat(command(many + "\nb\n")).find("too large input, sorry. No more than 81 lexems"), std::string::npos);
}

// A 9000-byte group makes the line far longer than the notice's bound. Exactly two prompts appear,
// so the unread rest of the long line is not taken as further lines.
TEST_F(SearchPrompt, ATooLongLineIsNotRead) {
    const std::string shown = flat(command("(1)(" + std::string(9000, '1') + ")\nb\n"));
    EXPECT_NE(shown.find("the query line is 8193 bytes long or longer, it is not read"), std::string::npos);
    EXPECT_EQ(count_of(shown, "your input:"), 2u);
}

// "vi" alone opens the view choice, and the next line "3" answers it rather than being read as a
// query.
TEST_F(SearchPrompt, TheWordsViewIsChosenFromThePrompt) {
    mesk_c0.words_output_view_flag = 1;
    command("vi\n3\nb\n");
    EXPECT_EQ(mesk_c0.words_output_view_flag, 3);
}

// "vi 4" and "sw 3" set their option in the same line. "sweet" and "swan 1" only begin like the
// "sw" shortcut and are searched as queries. That gives one width notice and five prompts for the
// five lines.
TEST_F(SearchPrompt, InlineShortcutsAreTakenAndWordsStayQueries) {
    mesk_c0.words_output_view_flag = 1;
    const std::string shown = flat(command("vi 4\nsw 3\nsweet\nswan 1\nb\n"));
    EXPECT_EQ(mesk_c0.words_output_view_flag, 4);
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(count_of(shown, "chosen width"), 1u) << "\"sweet\" and \"swan 1\" are queries";
    EXPECT_EQ(count_of(shown, "your input:"), 5u);
}

// A one-dictionary folder with three sheets. The underscores of "_cat_" become apostrophes, so
// both lexems ask for a word: "cat" matches "cat" and "catalog", and "log" matches "catalog". So
// "catalog" is shown twice, once per query, "cat" once and "dog" never.
TEST_F(SearchPrompt, AQueryIsEchoedAndSearched) {
    namespace fs = std::filesystem;
    const std::string dicts = root_ + "/" + mesk_c0.folders[FOLDER_DICTS].str();
    fs::create_directories(dicts);
    std::string text;
    dictionarist__dict_header(1, text, english_modern_alphabet(), 2);
    write_file(dicts + "/words", text + "\n(i.4|s.5)--'cat'\n(i.4|s.5)--'dog'\n(i.1|s.1)--'catalog'\n");
    mesk_c0.filename_dict_1 = "words";
    mesk_c0.alphabet_for_dict_1 = 2;
    mesk_c0.dicts_to_search = "1";
    const std::string shown = command("_cat_ , 'log'\nb\n");
    EXPECT_NE(shown.find("   > 'cat' \n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("   > 'log' \n"), std::string::npos) << shown;
    // the shown text is without colours: the sheets are their key lines
    EXPECT_EQ(count_of(shown, "--'cat'\n"), 1u) << shown;
    EXPECT_EQ(count_of(shown, "--'catalog'\n"), 2u) << shown;
    EXPECT_EQ(count_of(shown, "--'dog'\n"), 0u) << shown;
}

// A Greek read-only dictionary whose configured alphabet, 2, differs from the alphabet in its
// stamp, 3.
TEST_F(SearchPrompt, AChosenReadOnlyDictionaryChecksWordsByTheAlphabetOfItsStamp) {
    namespace fs = std::filesystem;
    const std::string dicts = root_ + "/" + mesk_c0.folders[FOLDER_DICTS].str();
    fs::create_directories(dicts);
    std::string text;
    dictionarist__dict_header(0, text, greek_alphabet(), 3);
    write_file(dicts + "/greek", text + "\n(ε.1|π.1)--'αγαθος'\n(ε.2|π.2)--'λογος'\n");
    mesk_c0.filename_readonly_dict_2 = "greek";
    // as after a restart: the configuration files do not keep this alphabet
    mesk_c0.alphabet_for_readonly_dict_2 = 2;

    // not chosen, the dictionary is not read, and no alphabet in use holds the word
    mesk_c0.dicts_to_search = "1";
    // Dictionary 4 is not chosen, so its stamp is not read, and no alphabet in use holds the Greek
    // letters: the query is refused and the alphabet stays 2.
    std::string shown = flat(command("'αγ'\nb\n"));
    EXPECT_NE(shown.find("> sequence 'αγ' is out off from alphabets; > canceled."), std::string::npos) << shown;
    EXPECT_EQ(mesk_c0.alphabet_for_readonly_dict_2, 2);

    // chosen, its stamp tells the alphabet from the first query on
    mesk_c0.dicts_to_search = "4 ";
    // With "4 " chosen, the stamp sets alphabet 3 before the first query is checked. Both the
    // letters query and the bracket query with keys 2 and 2 then find their one sheet each.
    shown = flat(command("'αγ'\n(2)(2)(λο)\nb\n"));
    EXPECT_EQ(shown.find("out off from alphabets"), std::string::npos) << shown;
    EXPECT_EQ(mesk_c0.alphabet_for_readonly_dict_2, 3);
    EXPECT_EQ(count_of(shown, "--'αγαθος'"), 1u) << shown;
    EXPECT_EQ(count_of(shown, "--'λογος'"), 1u) << shown;
}

// Only "+3" is typed and no back word follows. The next prompt meets the end of input, and the
// exception leaves the command.
TEST_F(SearchPrompt, EndOfInputAtThePromptEndsTheCommand) {
    captured_output cap;
    fed_input in("+3\n");
    EXPECT_THROW(search_in_dict_command(&mesk_c0), end_of_input);
}

}  // namespace
}  // namespace mesk
