/*
 * Tests the option setters, first as pure rules on strings and then as interactive screens fed
 * typed lines. The `Setters` fixture works in a scratch program folder under `root_`, and each run
 * changes the shared global `mesk_c0`. Each screen test sets the fields it needs, runs one setter
 * with its input, and then checks the stored field and pieces of the shown text. Most screens are
 * tried with a good value, a refused value, the back key "b" and, where there is one, the default
 * key.
 */
#include "options/setters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/names.h"
#include "dictionaries/dict_format.h"
#include "options/localisation.h"
#include "options/portrait_setters.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"
#include "symbols/timelets.h"
#include "tests/support/program_folder.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// Adds helpers for files named relative to the scratch root. Dictionary and list paths come from
// `mesk_c0.folders`, so callers join them under `root_` themselves.
class Setters : public program_folder_test {
protected:
    // Creates the parent directories first, so a nested name such as a list folder plus
    // "/sub/first.txt" can be written in one call. Binary mode writes the bytes unchanged,
    // including UTF-8 text.
    void make_file(const std::string& rel, const std::string& text) {
        fs::create_directories(fs::path(root_ + "/" + rel).parent_path());
        std::ofstream(root_ + "/" + rel, std::ios::binary) << text;
    }
    // Reads the whole file back byte for byte, so a test can check that a refused setting left a
    // file exactly as it was.
    std::string read(const std::string& rel) {
        std::ifstream in(root_ + "/" + rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The dictionaries folder as stored in the configuration, a path relative to `root_` and not
    // an absolute one.
    std::string dicts() const { return mesk_c0.folders[FOLDER_DICTS].str(); }
};

// ---- value rules ----------------------------------------------------------------------------

TEST(SetterRules, DigitsAsNumber) {
    // Each digit in the text counts, in order, and everything else is skipped, the minus sign
    // included. "a6b" gives 6, "1 2" gives 12, "-5" gives 5 and "007" gives 7. Text without digits
    // gives 0, and a value past int range is clamped to INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"6", 6},    {"a6b", 6}, {"1 2", 12}, {"", 0},
        {"none", 0}, {"-5", 5},  {"007", 7},  {"99999999999999999999", INT_MAX},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(digits_as_number(text), want) << text;
}

TEST(SetterRules, WorkModesAsTyped) {
    // Each '3' becomes a space in its place and other characters are kept, so "x9" stays "x9".
    // "1234567890" gives "12 456789": the 3 is blanked and only nine characters are kept, so the
    // final '0' is lost.
    const std::pair<const char*, const char*> cases[] = {
        {"16", "16"}, {"4 5 6", "4 5 6"}, {"13", "1 "}, {"333", "   "}, {"1234567890", "12 456789"}, {"x9", "x9"},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(workmodes_as_typed(text), want) << text;
}

TEST(SetterRules, FileNameRefusal) {
    // Codes: 0 accepts the name, 1 is an absolute path or a ".." path component, 2 is longer than
    // `max`, 3 is empty and 4 is a control or invalid byte. ".." inside a name such as "..x" is
    // fine, and `max` itself is allowed ("abcde" at 5). Tab and Cyrillic UTF-8 pass. "/a\x01"
    // gives 4, not 1, so the byte check comes before the path check.
    const std::tuple<const char*, size_t, int> cases[] = {
        {"words.txt", 255, 0},   {"sub/deeper/list", 255, 0},
        {"..x", 255, 0},         {"x..", 255, 0},
        {"/etc/passwd", 255, 1}, {"../up", 255, 1},
        {"a/../b", 255, 1},      {"a/..", 255, 1},
        {"..", 255, 1},          {"", 255, 3},
        {"abcdef", 5, 2},        {"abcde", 5, 0},
        {"a\x1b[2Jb", 255, 4},   {"a\tb", 255, 0},
        {"a\x7f", 255, 4},       {"\xff", 255, 4},
        {"имя", 255, 0},         {"/a\x01", 255, 4},
    };
    for (const auto& [name, max, want] : cases) EXPECT_EQ(file_name_refusal(name, max), want) << name;
}

// ---- choice setters: good, bad, back and default input ------------------------------------------

struct CHOICE_CASE {
    const char* label;
    // A setter that reads its answer from the fed input and writes into the configuration it is
    // given.
    void (*setter)(MESK_CONFIG*);
    // A pointer to member, so one table can drive setters that store into different int fields.
    int MESK_CONFIG::*field;
    // Written into the field before the run. An out-of-range value here shows whether a refusal
    // keeps the old value or resets it.
    int before;
    // The typed line with its newline, as the screen's line reader expects.
    const char* typed;
    // The field's expected value after the run.
    int after;
    const char* shown;  // a piece of what is shown, or empty
    bool confirmed;     // a confirmation follows
};

// Refusals differ by setter. Width, view and order keep the old value. Method keeps a valid 2 but
// turns an invalid 7 into 1. Type, calendar, words view, capitals, style and trines set a fixed
// value (7, 2, 1, 1, 3, 1) whatever was there. "a6b" reaching 6 and "1x2" reaching 12 show that
// digits are gathered as in `digits_as_number`. "99999" names is capped at 4000.
const CHOICE_CASE choice_cases[] = {
    {"language", opt__menu_language, &MESK_CONFIG::menu_lang_flag, 1, "1\n", 0,
     "наречие оболочки было переключено на: русскoe", true},
    {"language bad", opt__menu_language, &MESK_CONFIG::menu_lang_flag, 1, "3\n", 1, "no such option", true},
    {"width", opt__screen_width, &MESK_CONFIG::screen_mode, 2, "3\n", 3, "now set to: extended-screen", true},
    {"width bad", opt__screen_width, &MESK_CONFIG::screen_mode, 2, "9\n", 2, "wrong input. try again", false},
    {"view", opt__portrait_overall_view, &MESK_CONFIG::view_flag, 2, "a6b\n", 6,
     "overall view of portraits now is: whole optional view", true},
    {"view bad", opt__portrait_overall_view, &MESK_CONFIG::view_flag, 2, "7\n", 2, "no such option", false},
    {"view none", opt__portrait_overall_view, &MESK_CONFIG::view_flag, 2, "none\n", 2, "no such option", false},
    {"method", opt__portrait_words_extraction__method, &MESK_CONFIG::portrait_dict_meth_flag, 1, "3\n", 3,
     "now is: full random", true},
    {"method kept", opt__portrait_words_extraction__method, &MESK_CONFIG::portrait_dict_meth_flag, 2, "9\n", 2,
     "now is: chained random", true},
    {"method broken", opt__portrait_words_extraction__method, &MESK_CONFIG::portrait_dict_meth_flag, 7, "9\n", 1,
     "no such option", true},
    {"number", opt__portrait_words_extraction__number, &MESK_CONFIG::portrait_dict_extract_noumer, 5, "1x2\n", 12,
     "chosen precise noumer to extract word: 12", true},
    {"number huge", opt__portrait_words_extraction__number, &MESK_CONFIG::portrait_dict_extract_noumer, 5,
     "9999999999999999\n", INT_MAX, "", true},
    {"names", opt__portrait__names_num_for_sides, &MESK_CONFIG::portrait__names_num_for_sides, 5, "99999\n", 4000,
     "chosen amount of words for some sides is: 4000", true},
    {"names none", opt__portrait__names_num_for_sides, &MESK_CONFIG::portrait__names_num_for_sides, 5, "x\n", 0, "",
     true},
    {"order", opt__calendaric_name_order, &MESK_CONFIG::clndr_name_order_fmt_flag, 1, "2\n", 2,
     "chosen calendaric name units order: day.month.year|hour.min.sec..", true},
    {"order bad", opt__calendaric_name_order, &MESK_CONFIG::clndr_name_order_fmt_flag, 3, "5\n", 3, "no such option",
     true},
    {"type", opt__calendaric_name_type, &MESK_CONFIG::calendaric_name_type_flag, 7, "8\n", 8,
     "chosen calendaric name type: antiqua", true},
    {"type bad", opt__calendaric_name_type, &MESK_CONFIG::calendaric_name_type_flag, 8, "9\n", 7, "no such option",
     true},
    {"calendar", opt__calendar, &MESK_CONFIG::calendar_flag, 2, "4\n", 4, "chosen calendar: Coptic Calendar", true},
    {"calendar bad", opt__calendar, &MESK_CONFIG::calendar_flag, 1, "x\n", 2, "no such option", true},
    {"words view", opt__words_decyphering_view, &MESK_CONFIG::words_output_view_flag, 1, "4\n", 4,
     "words decyphering view now set to: krone, two keys, falsitude", true},
    {"words view bad", opt__words_decyphering_view, &MESK_CONFIG::words_output_view_flag, 3, "0\n", 1, "no such option",
     true},
    {"capitals", opt__words_capital_letters_managing, &MESK_CONFIG::w_stream__capital_letters_mng, 1, "2\n", 2,
     "words with capital letters: are to keep", true},
    {"capitals bad", opt__words_capital_letters_managing, &MESK_CONFIG::w_stream__capital_letters_mng, 2, "x\n", 1,
     "wrong, set to default value", true},
    {"style", opt__writing_style, &MESK_CONFIG::writing_style, 3, "1\n", 1,
     "style of writing portraits is set to: together", true},
    {"style bad", opt__writing_style, &MESK_CONFIG::writing_style, 1, "2\n", 3, "no such option", true},
    {"trines", opt__portrait_trines_set, &MESK_CONFIG::portrait_trines_set__flag, 1, "2\n", 2,
     "chosen trines set is: all trines", true},
    {"trines bad", opt__portrait_trines_set, &MESK_CONFIG::portrait_trines_set__flag, 2, "9\n", 1, "no such option",
     true},
};

TEST_F(Setters, ChoiceSettersGoodBadAndBack) {
    for (const CHOICE_CASE& k : choice_cases) {
        // The loop runs inside one test, so each case rebuilds the folder itself to start as a
        // separate test would.
        TearDown();
        make_folder();
        // Goes through the member pointer, so the same lines set whichever field the case names.
        mesk_c0.*k.field = k.before;
        const std::string shown = unwrapped(run(k.setter, k.typed));
        EXPECT_EQ(mesk_c0.*k.field, k.after) << k.label;
        // An empty `shown` skips the text check for cases that only test the stored value.
        if (*k.shown) {
            EXPECT_NE(shown.find(k.shown), std::string::npos) << k.label << "\n" << shown;
        }
        // Only the text after the last "Choose :" prompt counts. Words in the menu list above it,
        // such as "chosen" or " now ", would otherwise look like a confirmation.
        const std::string answer = shown.substr(shown.rfind("Choose :"));
        // Any one of these markers counts as a confirmation. They cover the wordings of the
        // different setters and the Russian one after the language switch.
        const bool confirmed =
            answer.find(" now ") != std::string::npos || answer.find("chosen") != std::string::npos ||
            answer.find("switched to") != std::string::npos || answer.find("is set to") != std::string::npos ||
            answer.find("переключено") != std::string::npos ||
            answer.find("with capital letters:") != std::string::npos;
        // On failure it prints only the last 300 characters, where the answer to the prompt is.
        EXPECT_EQ(confirmed, k.confirmed) << k.label << "\n"
                                          << shown.substr(shown.size() > 300 ? shown.size() - 300 : 0);
        // a back key leaves the value and prints nothing after the screen
        mesk_c0.*k.field = k.before;
        // Here the raw output is searched without `unwrapped`. The only check is that "no such
        // option" is absent.
        const std::string back = run(k.setter, "b\n");
        EXPECT_EQ(mesk_c0.*k.field, k.before) << k.label << " back";
        EXPECT_EQ(back.find("no such option"), std::string::npos) << k.label;
    }
}

TEST_F(Setters, CalendarPointerFollowsTheChoice) {
    // Choosing sets the calendar pointer and not only `calendar_flag`: choice 3 points to
    // `milutinian_calendar`.
    run(opt__calendar, "3\n");
    EXPECT_EQ(mesk_c0.calendar, &milutinian_calendar);
    // A refused line moves the pointer to `gregorian_calendar`, just as the flag falls back to 2
    // in the "calendar bad" case.
    run(opt__calendar, "nonsense\n");
    EXPECT_EQ(mesk_c0.calendar, &gregorian_calendar);
}

TEST_F(Setters, WritingStyleTogetherForcesTextFormat) {
    // "pdf" is set first, so the test shows that choosing "together" overrides an existing format
    // and does not just keep a default.
    mesk_c0.write_fmt = "pdf";
    run(opt__writing_style, "1\n");
    EXPECT_EQ(mesk_c0.write_fmt.str(), "txt");
}

TEST_F(Setters, WorkModesStoredAsTypedAndNamed) {
    // The typed "13" is stored with the 3 blanked, as `workmodes_as_typed` does, and the
    // experimental mode stays 0.
    run(opt__mesk_mode, "13\n");
    EXPECT_EQ(mesk_c0.mesk_workmods.str(), "1 ");
    EXPECT_EQ(mesk_c0.mesk_workmods_name.str(), " operative ");
    EXPECT_EQ(mesk_c0.experimental_mode, 0);
    // Each mode digit is shown by its name in order, so "4 5 6" reads " dark  light  common".
    const std::string shown = run(opt__mesk_mode, "4 5 6\n");
    EXPECT_EQ(mesk_c0.mesk_workmods.str(), "4 5 6");
    EXPECT_NE(shown.find("chosen MESK character:  dark  light  common"), std::string::npos) << shown;
    run(opt__mesk_mode, "b\n");
    EXPECT_EQ(mesk_c0.mesk_workmods.str(), "4 5 6");
}

// `opt__switch` changes the flag with no prompt: the fed line is still unread at the end.
TEST_F(Setters, SwitchTogglesWithoutReading) {
    mesk_c0.log_flag = 1;
    captured_output cap;
    fed_input in("untouched\n");
    opt__switch(&mesk_c0.log_flag, &mesk_c0, [](MESK_CONFIG*) {});
    EXPECT_EQ(mesk_c0.log_flag, 0);
    EXPECT_NE(cap.text().find("[ deactivated ]"), std::string::npos);
    opt__switch(&mesk_c0.log_flag, &mesk_c0, [](MESK_CONFIG*) {});
    EXPECT_EQ(mesk_c0.log_flag, 1);
    EXPECT_NE(cap.text().find("[ activated ]"), std::string::npos);
    // 5 becomes 1, not 0, so only exactly 1 counts as on. 1 turns into 0 and any other value turns
    // into 1.
    mesk_c0.zi_flag = 5;
    opt__switch(&mesk_c0.zi_flag, &mesk_c0, [](MESK_CONFIG*) {});
    EXPECT_EQ(mesk_c0.zi_flag, 1);
    EXPECT_EQ(read_line(100), "untouched");
}

TEST_F(Setters, AlphabetChoiceTakesOnlyExactNumbers) {
    // Only exact numbers in range are taken: "55" is too large, "05" has a leading zero and "3x"
    // has a trailing letter. A refused or back line leaves the preset 1.
    const std::tuple<const char*, int> cases[] = {
        {"54\n", 54}, {"3\n", 3}, {"55\n", 1}, {"05\n", 1}, {"0\n", 1}, {"3x\n", 1}, {"b\n", 1},
    };
    for (const auto& [typed, want] : cases) {
        mesk_c0.alphabet_for_dict_1 = 1;
        const std::string shown =
            run([](MESK_CONFIG* c) { opt__alphabet_for_dict(1, &c->alphabet_for_dict_1, c); }, typed);
        EXPECT_EQ(mesk_c0.alphabet_for_dict_1, want) << typed;
    }
    mesk_c0.alphabet_for_dict_2 = 2;
    // "des gre" is a describe request filtered by "gre", then "3" picks. Greek appears twice, once
    // listed and once described. Russian is only listed, since its name does not hold the filter.
    const std::string shown =
        run([](MESK_CONFIG* c) { opt__alphabet_for_dict(2, &c->alphabet_for_dict_2, c); }, "des gre\n3\n");
    EXPECT_EQ(mesk_c0.alphabet_for_dict_2, 3);
    EXPECT_NE(shown.find("'3' - greek"), std::string::npos);
    EXPECT_EQ(count_of(shown, "'3' - greek"), 2u) << "listed, then described";
    EXPECT_EQ(count_of(shown, "'1' - russian"), 1u) << "only the names holding the filter are described";
    EXPECT_NE(unwrapped(shown).find("chosen alphabet: greek"), std::string::npos);
    EXPECT_NE(shown.find("for dict 'second'"), std::string::npos);
}

// ---- file names ---------------------------------------------------------------------------------

TEST_F(Setters, TypedFileNamesStayInsideTheirFolder) {
    const std::string before = mesk_c0.filename_kronal_names.str();
    // An absolute path, a leading ".." and a ".." that climbs out through a subfolder are all
    // refused. The stored name is unchanged and no "chosen file" line is shown.
    for (const char* bad : {"/etc/passwd\n", "../outside\n", "a/../../b\n"}) {
        const std::string shown = run(opt__kronal_nodes_naming_file, bad);
        EXPECT_EQ(mesk_c0.filename_kronal_names.str(), before) << bad;
        EXPECT_NE(shown.find("setting canceled"), std::string::npos);
        EXPECT_EQ(shown.find("chosen file"), std::string::npos);
    }
    // 256 characters, one more than the 255 limit used in the rule cases above.
    const std::string too_long = std::string(256, 'x') + "\n";
    run(opt__kronal_nodes_naming_file, too_long);
    EXPECT_EQ(mesk_c0.filename_kronal_names.str(), before);
    // A relative path with a subfolder is accepted as typed.
    run(opt__kronal_nodes_naming_file, "mine/names\n");
    EXPECT_EQ(mesk_c0.filename_kronal_names.str(), "mine/names");
    // "def" restores the default name.
    run(opt__kronal_nodes_naming_file, "def\n");
    EXPECT_EQ(mesk_c0.filename_kronal_names.str(), "mesk-kronal-names");
    // A name with a space is kept whole.
    run(opt__filename__words_stream, "my stream\n");
    EXPECT_EQ(mesk_c0.filename_words_stream.str(), "my stream");
    // "ИСХ" is a default key at this setter, so the name returns to its default.
    run(opt__filename__words_stream, "ИСХ\n");
    EXPECT_EQ(mesk_c0.filename_words_stream.str(), "mesk-names-stream");
}

TEST_F(Setters, DatesListByNameNumberBackAndDefault) {
    const std::string lists = mesk_c0.folders[FOLDER_LISTS].str();
    make_file(lists + "/sub/first.txt", "x");
    // With "> " the rest of the line is taken as a name, and trailing spaces are dropped.
    run(opt__filename__dates_cartotheque, "> my list  \n");
    EXPECT_EQ(mesk_c0.filename_list.str(), "my list");
    // The tree holds one file, so number 2 is refused with a notice and no confirmation, and the
    // old name stays.
    const std::string refused = run(opt__filename__dates_cartotheque, "2\n");
    EXPECT_EQ(mesk_c0.filename_list.str(), "my list");
    EXPECT_NE(refused.find("no such entry in shown files tree!"), std::string::npos);
    EXPECT_EQ(refused.find("list for read from"), std::string::npos) << "a refused number is never confirmed";
    // A number picks from the shown tree, and the result is the path relative to the lists folder.
    run(opt__filename__dates_cartotheque, "1\n");
    EXPECT_EQ(mesk_c0.filename_list.str(), "sub/first.txt");
    mesk_c0.cmd_input = "ctq";
    // Going back must not overwrite the command line the caller had stored in `cmd_input`.
    const std::string left = run(opt__filename__dates_cartotheque, "b\n");
    EXPECT_EQ(mesk_c0.cmd_input.str(), "ctq") << "the typed line is left as it was";
    EXPECT_EQ(mesk_c0.filename_list.str(), "sub/first.txt");
    EXPECT_EQ(left.find("list for read from"), std::string::npos);
    run(opt__filename__dates_cartotheque, "def\n");
    EXPECT_EQ(mesk_c0.filename_list.str(), "mesk-examplary-cartotheque");
}

TEST_F(Setters, TreeNumberRefusals) {
    // The tree under `root_` then holds exactly one entry, so only number 1 is valid.
    make_file("a", "x");
    const std::tuple<const char*, const char*> cases[] = {
        {"x1", "no such entry in shown files tree!"}, {"12345", "too much of the number."},
        {"0", "no such entry in shown files tree!"},  {"2", "no such entry in shown files tree!"},
        {"", "no such entry in shown files tree!"},
    };
    for (const auto& [typed, notice] : cases) {
        std::string input = typed;
        captured_output cap;
        // A refusal returns 0 and leaves the caller's string as typed.
        EXPECT_EQ(opt__set_filename_by_num_from_tree(root_, 1, input, &mesk_c0), 0) << typed;
        EXPECT_EQ(input, typed);
        EXPECT_NE(cap.text().find(notice), std::string::npos) << typed;
    }
    std::string one = "1";
    captured_output cap;
    // Success returns 1 and replaces the number in place with the entry's relative path.
    EXPECT_EQ(opt__set_filename_by_num_from_tree(root_, 1, one, &mesk_c0), 1);
    EXPECT_EQ(one, "a");
}

TEST_F(Setters, WordsSourceChoices) {
    make_file("words.txt", "кит");
    // At this setter a digit after ">" picks the source mode and not a file name. Both modes 2 and
    // 1 leave the file name at "mesk_to_read".
    run(opt__words_decyphering_source, ">2\n");
    EXPECT_EQ(mesk_c0.words_input_source_flag, 2);
    EXPECT_EQ(mesk_c0.filename_words_to_read.str(), "mesk_to_read");
    run(opt__words_decyphering_source, ">1\n");
    EXPECT_EQ(mesk_c0.words_input_source_flag, 1);
    EXPECT_EQ(mesk_c0.filename_words_to_read.str(), "mesk_to_read");
    // Mode 3 is not taken, and the flag ends at 2.
    run(opt__words_decyphering_source, ">3\n");
    EXPECT_EQ(mesk_c0.words_input_source_flag, 2);
    mesk_c0.words_input_source_flag = 1;
    // A bare number picks file 1 from the tree. Picking a file also switches the source flag from
    // 1 to 2.
    const std::string shown = run(opt__words_decyphering_source, "1\n");
    EXPECT_NE(shown.find("1. : words.txt"), std::string::npos) << shown;
    EXPECT_EQ(mesk_c0.filename_words_to_read.str(), "words.txt");
    EXPECT_EQ(mesk_c0.words_input_source_flag, 2);
    EXPECT_NE(shown.find("source of words now is: words.txt"), std::string::npos);
    mesk_c0.words_input_source_flag = 1;
    // An absolute path after ">" is refused, and both the flag and the file name stay.
    run(opt__words_decyphering_source, "> /etc/passwd\n");
    EXPECT_EQ(mesk_c0.words_input_source_flag, 1);
    EXPECT_EQ(mesk_c0.filename_words_to_read.str(), "words.txt");
}

// ---- dictionary files -------------------------------------------------------------------------

TEST_F(Setters, WritableDictionaryIsCreatedWithTheChosenStamp) {
    fs::create_directories(root_ + "/" + dicts());
    // The first line names the new dictionary and the second picks alphabet 3 for its stamp.
    const std::string shown =
        run([](MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 1, c); }, "> fresh-dict\n3\n");
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), "fresh-dict");
    EXPECT_EQ(mesk_c0.alphabet_for_dict_1, 3);
    const std::string text = read(dicts() + "/fresh-dict");
    // The file on disk carries the stamp of the chosen alphabet, not just the config field.
    EXPECT_TRUE(dict_text_has_stamp_of(text, *alphabet_by_number(3), 3));
    EXPECT_NE(shown.find("'1' dict is chosen"), std::string::npos);
}

// A stamp that cannot be written (a full disk) cancels the setting with
// the system's reason, and leaves no file behind.
TEST_F(Setters, AStampNotWrittenIsToldWithItsReason) {
    fs::create_directories(root_ + "/" + dicts());
    const std::string before = mesk_c0.filename_dict_1.str();
    std::string shown;
    {
        // The limit holds only inside this block, so the checks after it run without it. 16 bytes
        // is smaller than the stamp, so writing it fails with EFBIG.
        file_size_limit full(16);
        shown = run([](MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 1, c); }, "> fresh-dict\n3\n");
    }
    EXPECT_TRUE(holds_unbroken(shown, "can't be written: no estamp added, setting canceled")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, std::string("> reason: ") + std::strerror(EFBIG))) << shown;
    EXPECT_EQ(mesk_c0.filename_dict_1.str(), before);
    // The failed write must not leave a partial dictionary behind.
    EXPECT_FALSE(fs::exists(root_ + "/" + dicts() + "/fresh-dict"));
}

TEST_F(Setters, ReadOnlyDictionaryMustExistAndHoldAStamp) {
    fs::create_directories(root_ + "/" + dicts());
    const std::string before = mesk_c0.filename_readonly_dict_1.str();
    auto readonly_1 = [](MESK_CONFIG* c) { opt__set_name_of_a_dict("readonly", 1, c); };
    // A read-only dictionary must already exist: a missing name is refused and no file is made.
    std::string shown = run(readonly_1, "> missing\n");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), before);
    EXPECT_FALSE(fs::exists(root_ + "/" + dicts() + "/missing")) << "nothing is created for reading";
    EXPECT_NE(shown.find("setting canceled"), std::string::npos);
    make_file(dicts() + "/empty", "");
    // An empty file is refused and stays empty, so nothing is stamped into it.
    run(readonly_1, "> empty\n");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), before);
    EXPECT_EQ(read(dicts() + "/empty"), "");
    make_file(dicts() + "/unstamped", "(a.1|b.2)--'word'\n");
    // Both the read-only setter and the writable one refuse a file without a stamp. The `+` turns
    // each captureless lambda into a plain function pointer so both fit one list.
    for (auto setter : {+readonly_1, +[](MESK_CONFIG* c) { opt__set_name_of_a_dict("writable", 2, c); }}) {
        const std::string f1 = mesk_c0.filename_readonly_dict_1.str(), f2 = mesk_c0.filename_dict_2.str();
        shown = run(setter, "> unstamped\n");
        EXPECT_NE(shown.find("has no dict stamp"), std::string::npos);
        EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), f1);
        EXPECT_EQ(mesk_c0.filename_dict_2.str(), f2);
    }
    std::string stamp;
    // Builds a real stamp for alphabet 4, so the file below is accepted.
    dictionarist__dict_header(1, stamp, *alphabet_by_number(4), 4);
    make_file(dicts() + "/hebrew", stamp + "(a.1|b.2)--'word'\n");
    shown = run(readonly_1, "> hebrew\n");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), "hebrew");
    // The alphabet is taken from the stamp, so the dictionary's alphabet field follows the file.
    EXPECT_EQ(mesk_c0.alphabet_for_readonly_dict_1, 4);
    EXPECT_NE(shown.find("alphabet switched"), std::string::npos);
    // There is no entry 99 in the tree, so the name stays and nothing is confirmed.
    shown = run(readonly_1, "99\n");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), "hebrew");
    EXPECT_EQ(shown.find("dict is chosen"), std::string::npos);
    run(readonly_1, "> ../../etc/passwd\n");
    EXPECT_EQ(mesk_c0.filename_readonly_dict_1.str(), "hebrew");
}

}  // namespace
}  // namespace mesk

namespace mesk {
namespace {

// The writing format and the PDF colour scheme have screens and setters that
// no row opens; typed values set them, other input is refused and falls back.
TEST_F(Setters, WritingFormatAndPdfSchemeTakeTheirChoices) {
    struct format_case {
        const char* typed;
        const char* format;
        int style;
        bool refused;
    };
    // "2" picks pdf and moves style 1 (together) to 3, since pdf can't use one common file. "7" is
    // refused and the format is txt. "b" keeps a preset pdf.
    const format_case formats[] = {
        {"2\n", "pdf", 3, false}, {"1\n", "txt", 1, false}, {"7\n", "txt", 1, true}, {"b\n", "pdf", 1, false}};
    for (const format_case& k : formats) {
        // pdf is preset only for the back case. Otherwise the format carries over from the
        // previous case.
        if (std::string(k.typed) == "b\n") mesk_c0.write_fmt = "pdf";
        mesk_c0.writing_style = 1;
        const std::string shown = run(opt__writing_format, k.typed);
        EXPECT_NE(shown.find("format of portraits writing"), std::string::npos) << k.typed;
        EXPECT_NE(shown.find("'2' - pdf -- not with one common file"), std::string::npos) << shown;
        EXPECT_EQ(mesk_c0.write_fmt.str(), k.format) << k.typed;
        EXPECT_EQ(mesk_c0.writing_style, k.style) << k.typed;
        EXPECT_EQ(shown.find("no such option") != std::string::npos, k.refused) << k.typed;
        if (std::string(k.typed) != "b\n") {
            EXPECT_TRUE(holds_unbroken(shown, std::string("format of portraits writing is set to: ") + k.format));
        }
    }
    struct scheme_case {
        const char* typed;
        int flag;
        const char* name;
        bool refused;
    };
    // After "2" stored 2, the refused "x" gives 1, so a refusal resets to 1 rather than keeping
    // the old value. "b" then keeps that 1.
    const scheme_case schemes[] = {{"3\n", 3, "white on black", false},
                                   {"2\n", 2, "black on white", false},
                                   {"x\n", 1, "in full colors", true},
                                   {"b\n", 1, "", false}};
    for (const scheme_case& k : schemes) {
        const std::string shown = run(opt__pdf_color_scheme, k.typed);
        EXPECT_NE(shown.find("PDF colour scheme"), std::string::npos) << k.typed;
        EXPECT_NE(shown.find("'3' - white on black"), std::string::npos) << shown;
        EXPECT_EQ(mesk_c0.pdf__color_scheme_flag, k.flag) << k.typed;
        EXPECT_EQ(shown.find("no such option") != std::string::npos, k.refused) << k.typed;
        if (*k.name) {
            EXPECT_TRUE(holds_unbroken(shown, std::string("chosen color scheme: ") + k.name)) << shown;
        }
    }
}

TEST_F(Setters, HotshotTimeNameTakesAParsedNameAndRefusesTheRest) {
    mesk_c0.clndr_name_order_fmt_flag = 1;
    // A time, a date and a name on one line. The name is stored apart, and the current units order
    // (1) is copied into `mesk_udate_order_flag`.
    const std::string shown = run(opt__hotshot_timename, "40:06/22.07.2024 Анна\n");
    EXPECT_NE(shown.find("hotshot time-name now is:"), std::string::npos) << shown;
    EXPECT_EQ(mesk_c0.mesk_username.str(), "Анна");
    EXPECT_EQ(mesk_c0.mesk_udate_order_flag, 1);
    // what was stored is what a portrait takes by one key
    std::string hot;
    {
        captured_output cap;
        // Type 7 builds a time-name from the stored values, and its text must hold the typed date
        // and name.
        ASSERT_EQ(create_hot_timelet(7, &hot, &mesk_c0), 1);
    }
    EXPECT_NE(hot.find("22.07.2024"), std::string::npos) << hot;
    EXPECT_NE(hot.find("Анна"), std::string::npos) << hot;
    const std::string date = mesk_c0.mesk_userdate.str();
    // A line with no digits is refused with a notice.
    EXPECT_NE(run(opt__hotshot_timename, "no digits here\n").find("this does not suit"), std::string::npos);
    run(opt__hotshot_timename, "b\n");
    EXPECT_EQ(mesk_c0.mesk_userdate.str(), date);
    EXPECT_EQ(mesk_c0.mesk_username.str(), "Анна");
    // A date without a name stores "(non-named)" in place of the previous name.
    run(opt__hotshot_timename, "12/01.01.2000\n");
    EXPECT_EQ(mesk_c0.mesk_username.str(), "(non-named)");
}

}  // namespace
}  // namespace mesk
