/*
 * Tests the inline option shortcuts against the program's shared record mesk_c0: tables of prompt
 * lines go through one check function each, and the fixture's check() compares what was taken,
 * what was printed and the fields the record must hold afterwards. The global check is run at
 * command prompts and at prompts of free words, then each command's own check, the rows of the
 * options table that supply the keywords, and the prefix, exact and digit rules of OPTION_SHORTCUT
 * alone. Output is caught by captured_output, so a line a check did not take must leave the screen
 * empty.
 */
#include "options/shortcuts.h"

#include <gtest/gtest.h>

#include <functional>

#include "options/option_names.h"
#include "symbols/calendars.h"
#include "tests/support/program_folder.h"

namespace mesk {
namespace {

// A line at a prompt: whether a check took it, a piece of what it showed
// ("" for nothing asked) and what the record must hold afterwards.
struct shortcut_case {
    // The text typed at the prompt, given whole to the check under test.
    const char* line;
    // The expected return of the check: 1 taken, 0 left for the command.
    int taken;
    // A piece that must occur in the flattened output; an empty text skips that test.
    const char* shows;
    // Tests the record after the check; an empty function tests nothing.
    std::function<bool()> holds;
};

// Runs on a program folder made by program_folder_test, so the checks find their data and their
// record.
class Shortcuts : public program_folder_test {
protected:
    // Runs every case on a fresh record in English, classic page, modes "16".
    void check(const std::vector<shortcut_case>& cases, const std::function<int(std::string_view)>& run_check) {
        // Every case starts from make_folder(1) and the same work modes and name translation, so a
        // case never sees what the one before it set; the expected values in the tables rest on
        // these defaults.
        for (const shortcut_case& k : cases) {
            make_folder(1);
            mesk_c0.mesk_workmods = "16";
            opt__translate_opt_names_to_locale(&mesk_c0);
            captured_output cap;
            // The line is printed with a failure so the failing row of a table can be found.
            EXPECT_EQ(run_check(k.line), k.taken) << k.line;
            const std::string shown = flat(cap.text());
            if (*k.shows) {
                EXPECT_NE(shown.find(k.shows), std::string::npos) << k.line << "\n" << shown;
            }
            // A line no check took must print nothing at all, not even a colour reset.
            if (!k.taken) {
                EXPECT_EQ(shown, "") << k.line;
            }
            if (k.holds) {
                EXPECT_TRUE(k.holds()) << k.line;
            }
        }
    }
    static bool banner(const std::string& shown) { return shown.find(".\\\\_") != std::string::npos; }
};

// Helpers read mesk_c0 directly, as the lambdas of the case tables take no argument.
bool mode_is(int m) { return mesk_c0.screen_mode == m; }
bool modes_are(const char* m) { return mesk_c0.mesk_workmods == m; }
bool lang_is(int l) { return mesk_c0.menu_lang_flag == l; }

TEST_F(Shortcuts, GlobalAtTheMenuAndTheCommandPrompts) {
    // "sw 31" gives width 1 because first_allowed_digit tries the allowed digits in their order,
    // so "1" wins over the "3" typed first. "mod 1234567890123" keeps the digits in typed order,
    // drops each repeat and the "3", and leaves "124567890"; "mod 3" and the bare keyword leave
    // "16" unchanged.
    check(
        {
            {"sw 3", 1, "chosen width: extended-screen", [] { return mode_is(3); }},
            {"sw", 1, "chosen width: classic-page", [] { return mode_is(2); }},  // no digit: message, no change
            {"sw 31", 1, "narrow-panel", [] { return mode_is(1); }},             // "1" is tried first
            {"ши 3", 1, "extended-screen", [] { return mode_is(3); }},
            {"ib2", 1, "classic-page", [] { return mode_is(2); }},
            {"sweet", 1, "chosen width", [] { return mode_is(2); }},  // a prefix is enough at a command prompt
            {"xsw 1", 0, "", [] { return mode_is(2); }},
            {"mesk 1", 1, "выбрано наречие оболочки: русскoe", [] { return lang_is(0); }},
            {"меск 21", 1, "русскoe", [] { return lang_is(0); }},
            {"vtcr", 1, "chosen interface language: english", [] { return lang_is(1); }},
            {"mod 146", 1, "MESK character: operative dark common", [] { return modes_are("146"); }},
            {"mod5 4", 1, "dark light", [] { return modes_are("54"); }},
            {"mod 3", 1, "MESK character: operative common", [] { return modes_are("16"); }},
            {"мод", 1, "operative common", [] { return modes_are("16"); }},
            {"mod 1234567890123", 1, "", [] { return modes_are("124567890"); }},  // what does not fit is dropped
            {"moderno", 0, "", [] { return modes_are("16"); }},
            {"ьщвуктщ", 0, "", nullptr},
            {"lng", 0, "", nullptr},
            {"44", 0, "", nullptr},
            {"", 0, "", nullptr},
        },
        [](std::string_view line) { return opts__shortcuts_check__allover(line, &mesk_c0); });
}

// Not run through check(): the record is the fixture's, and the test looks at the raw output with
// its colour codes.
TEST_F(Shortcuts, GlobalShowsItsBanner) {
    captured_output cap;
    ASSERT_EQ(opts__shortcuts_check__allover("sw 1", &mesk_c0), 1);
    // The confirmation and the banner each carry this marker, so it occurs twice for one taken
    // line.
    EXPECT_EQ(count_of(cap.text(), "\033[0;35m *\033[0;36m >>>"), 2u);
    EXPECT_EQ(mesk_c0.screen_mode_name, "narrow-panel");
}

// At a prompt of free words the keyword must stand alone or be followed by a blank or a digit:
// "sw3" and "мод4" are taken, "sweet", "modern" and "модель" pass through as words.
TEST_F(Shortcuts, GlobalAtAPromptOfFreeWords) {
    check(
        {
            {"sweet", 0, "", [] { return mode_is(2); }},
            {"swan lake", 0, "", nullptr},
            {"sw", 1, "chosen width", [] { return mode_is(2); }},
            {"sw 3", 1, "extended-screen", [] { return mode_is(3); }},
            {"sw3", 1, "extended-screen", [] { return mode_is(3); }},
            {"модель", 0, "", [] { return modes_are("16"); }},
            {"modern", 0, "", nullptr},
            {"mod 5", 1, "light", [] { return modes_are("5"); }},
            {"мод4", 1, "dark", [] { return modes_are("4"); }},
            {"meskal", 0, "", [] { return lang_is(1); }},
            {"меск 1", 1, "русскoe", [] { return lang_is(0); }},
        },
        [](std::string_view line) {
            // The third argument is needed here; the other tests rely on its default of commands.
            return opts__shortcuts_check__allover(line, &mesk_c0, shortcut_prompt::free_words);
        });
}

TEST_F(Shortcuts, WordsCommand) {
    // "dic" flips dict_flag from its default of 1 and takes only the exact line, so "dic 1" is not
    // taken. "мш42" sets view 2 because "1" is absent and "2" is the next digit tried; "vi 7"
    // names no view, so it is taken with a message and the view stays 1. "al254" sets alphabet 54
    // of dictionary 2, while "al1" with no value is left to the full setter.
    check(
        {
            {"dic", 1, "", [] { return mesk_c0.dict_flag == 0; }},  // on by default
            {"вшс", 1, "", [] { return mesk_c0.dict_flag == 0; }},
            {"dic 1", 0, "", [] { return mesk_c0.dict_flag == 1; }},  // exact only
            {"lt1", 1, "", [] { return mesk_c0.w_stream_filter__no_1_letters == 1; }},
            {"бу2", 1, "", [] { return mesk_c0.w_stream_filter__no_2_letters == 1; }},
            {"vi 3", 1, "", [] { return mesk_c0.words_output_view_flag == 3; }},
            {"мш42", 1, "", [] { return mesk_c0.words_output_view_flag == 2; }},  // "1", else "2", ...
            {"vi 7", 1, "> no such view option.", [] { return mesk_c0.words_output_view_flag == 1; }},
            {"vi", 0, "", nullptr},     // the bare keyword opens the full setter
            {"video", 0, "", nullptr},  // no digit: a word
            {"al254", 1, "chosen alphabet: ", [] { return mesk_c0.alphabet_for_dict_2 == 54; }},
            {"фд1 3", 1, "chosen alphabet: greek alphabet", [] { return mesk_c0.alphabet_for_dict_1 == 3; }},
            {"al1", 0, "", nullptr},  // the bare keyword opens the full setter
            {"ал2", 0, "", nullptr},
            {"al155", 1, "me has no such option", [] { return mesk_c0.alphabet_for_dict_1 == 1; }},
            {"al 12", 1, "me has no such option", [] { return mesk_c0.alphabet_for_dict_1 == 1; }},
            {"alpha", 0, "", nullptr},
            {"sw 1", 0, "", [] { return mode_is(2); }},  // not a check of this command
        },
        [](std::string_view line) { return opts__shortcuts_check__cmd_44(line, &mesk_c0); });
}

TEST_F(Shortcuts, PortraitCommand) {
    // "cns 5" is taken and stores flag 7, so a shortcut's value is not always the stored number.
    // The planes become " /:d " entries; "стр 78" is refused and the earlier " /:6 " stays, found
    // at index 1.
    check(
        {
            {"ord 2", 1, "chosen calendaric name units order: day.month.year",
             [] { return mesk_c0.clndr_name_order_fmt_flag == 2; }},
            {"ord", 0, "", nullptr},
            {"ord 9", 1, "me has no such option..", [] { return mesk_c0.clndr_name_order_fmt_flag == 1; }},
            {"cns 8", 1, "chosen calendaric name type: antiqua", [] { return mesk_c0.calendaric_name_type_flag == 8; }},
            {"сты", 0, "", nullptr},
            {"cns 5", 1, "chosen calendaric name type: moderno", [] { return mesk_c0.calendaric_name_type_flag == 7; }},
            {"cdr 1", 1, "chosen calendar: Julian Calendar",
             [] { return mesk_c0.calendar_flag == 1 && mesk_c0.calendar == calendar_by_flag(1); }},
            {"гдв 4", 1, "Coptic Calendar", [] { return mesk_c0.calendar_flag == 4; }},
            {"cdr 7", 1, "me has no such option", [] { return mesk_c0.calendar_flag == 2; }},
            {"psd 12", 1, "chosen compute options: /:1 /:2", [] { return mesk_c0.portrait_planes == " /:1 /:2 "; }},
            {"зыв 6", 1, "/:6", [] { return mesk_c0.portrait_planes == " /:6 "; }},
            {"стр 78", 1, "me has no such option", [] { return mesk_c0.portrait_planes.str().find("/:6") == 1; }},
            {"psd", 0, "", nullptr},  // the sides setter
            {"стр", 0, "", nullptr},  // the planes setter
            {"moderno", 0, "", nullptr},
            {"15.05.1990 Анна", 0, "", nullptr},
        },
        [](std::string_view line) { return opts__shortcuts_check__cmd_55_66(line, &mesk_c0); });
}

// A keyword outside a command's own set, such as "ord 2" at the alphabetic study, must come back
// untaken.
TEST_F(Shortcuts, StudiesAndTheOtherCommands) {
    // command 23 takes the time-name shortcuts, but not the planes
    check({{"ord 3", 1, "", [] { return mesk_c0.clndr_name_order_fmt_flag == 3; }},
           {"cdr 3", 1, "Milutinian", nullptr},
           {"psd 1", 0, "", nullptr}},
          [](std::string_view line) { return opts__shortcuts_check__cmd_22(line, &mesk_c0); });
    // command 22 the alphabet
    check({{"al13", 1, "", [] { return mesk_c0.alphabet_for_dict_1 == 3; }}, {"ord 2", 0, "", nullptr}},
          [](std::string_view line) { return opts__shortcuts_check__cmd_23(line, &mesk_c0); });
    // date lists: the name type and the planes
    check({{"cns 8", 1, "antiqua", nullptr}, {"psd 5", 1, "/:5", nullptr}, {"ord 2", 0, "", nullptr}},
          [](std::string_view line) { return opts__shortcuts_check__cmd_77(line, &mesk_c0); });
    // dictionary search: the words view only
    check({{"vi 4", 1, "", [] { return mesk_c0.words_output_view_flag == 4; }}, {"dic", 0, "", nullptr}},
          [](std::string_view line) { return opts__shortcuts_check__cmd_45(line, &mesk_c0); });
    // commands 33 and 21 have none
    check({{"ord 2", 0, "", nullptr}, {"vi 2", 0, "", nullptr}},
          [](std::string_view line) { return opts__shortcuts_check__cmd_33(line, &mesk_c0); });
    check({{"ord 2", 0, "", nullptr}, {"al13", 0, "", nullptr}},
          [](std::string_view line) { return opts__shortcuts_check__cmd_21(line, &mesk_c0); });
}

// "dic" prints nothing but a colour reset and three line ends, so the prompt that follows starts
// after blank lines.
TEST_F(Shortcuts, TheWordsCheckEndsWithItsBlankLines) {
    captured_output cap;
    ASSERT_EQ(opts__shortcuts_check__cmd_44("dic", &mesk_c0), 1);
    // Compares the raw text, not a flattened one, so the escape code and each line end count.
    EXPECT_EQ(cap.text(), "\033[0m\n\n\n");
}

// A shortcut's keywords are those of its option's row in the options table:
// every spelling of the row, followed by a value, is taken.
TEST_F(Shortcuts, EverySpellingOfTheOptionsRowIsTheShortcutsKeyword) {
    // A function pointer cannot carry the default argument of the global check, so this lambda
    // supplies shortcut_prompt::commands.
    const auto global = [](std::string_view line, MESK_CONFIG* c) { return opts__shortcuts_check__allover(line, c); };
    const struct {
        option_name option;
        const char* value;
        int (*check)(std::string_view, MESK_CONFIG*);
    } rows[] = {
        {option_name::menu_language, " 2", global},
        {option_name::screen_width, " 3", global},
        {option_name::work_modes, " 5", global},
        {option_name::words_view, " 2", opts__shortcuts_check__cmd_45},
        {option_name::units_order, " 2", opts__shortcuts_check__cmd_22},
        {option_name::name_type, " 8", opts__shortcuts_check__cmd_22},
        {option_name::calendar, " 1", opts__shortcuts_check__cmd_22},
        {option_name::dictionarist, "", shortcut__dic__switch},
    };
    for (const auto& row : rows) {
        // Each row must list four spellings; a row with more or fewer fails here before its
        // keywords are tried.
        ASSERT_EQ(option_keywords(row.option).size(), 4u);
        for (std::string_view alias : option_keywords(row.option)) {
            captured_output cap;
            // The dictionarist row has an empty value because its shortcut takes only the exact
            // keyword. The record is not reset between rows, so only the return value is tested.
            EXPECT_EQ(row.check(std::string(alias) + row.value, &mesk_c0), 1) << alias << row.value;
        }
    }
}

// Tests OPTION_SHORTCUT and first_allowed_digit on their own, with no record or output.
TEST(ShortcutGrammar, PrefixExactAndDigits) {
    const std::string_view aliases[] = {"ord", "щкв", "орд", "jhl"};
    const OPTION_SHORTCUT s{aliases};
    EXPECT_EQ(s.prefix_of("ord 2"), 3u);
    // prefix_of counts UTF-8 bytes: three Cyrillic letters take two bytes each, giving 6.
    EXPECT_EQ(s.prefix_of("орд2"), 6u);  // bytes of the Cyrillic alias
    EXPECT_EQ(s.prefix_of("or"), 0u);
    // A match must start at the first byte; a leading blank defeats every alias.
    EXPECT_EQ(s.prefix_of(" ord"), 0u);
    EXPECT_TRUE(s.is_exact("jhl"));
    // is_exact compares the whole line, so a trailing blank makes it no match.
    EXPECT_FALSE(s.is_exact("jhl "));
    // Digits are tried in the order of the allowed set, not of the line: "1" is found though "3"
    // comes first, and with no allowed digit present the result is 0.
    EXPECT_EQ(first_allowed_digit("x 3 2 1", "123"), '1');
    EXPECT_EQ(first_allowed_digit("x 3 2", "123"), '2');
    EXPECT_EQ(first_allowed_digit("x 9", "123"), 0);
}

}  // namespace
}  // namespace mesk
