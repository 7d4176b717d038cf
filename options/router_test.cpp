/*
 * Checks the option table and the options router. The table tests cover row count, row order,
 * unique aliases, whole-line keyword matching and finding rows by setter. The router tests cover
 * the route each kind of line gets, the notices printed for it and that cmd_input is left as
 * typed. The loop tests cover leaving, staying, redrawing, toggling switch fields, changing the
 * language and the narrow layout. Fixture tests feed typed lines as input, capture the output,
 * strip colour codes and count marker strings in it. They also read and set the shared config
 * mesk_c0.
 */
#include "options/router.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "options/localisation.h"
#include "options/portrait_setters.h"
#include "options/setters.h"
#include "tests/support/program_folder.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class OptionsRouter : public program_folder_test {
protected:
    // Runs the options loop through the fixture's run with the typed lines, newline-separated, as
    // input and returns what run returns.
    std::string loop(const std::string& typed) { return run(run_options_loop, typed); }
};

TEST(OptionTable, ThirtySevenRowsWithDistinctAliases) {
    // The row count equals OPTIONS_COUNT. Every row sits at its own option_name index, and no
    // alias repeats across the whole table, so a keyword can never reach two rows.
    ASSERT_EQ(option_table().size(), OPTIONS_COUNT);
    std::set<std::string_view> seen;
    for (size_t i = 0; i < option_table().size(); ++i) {
        const OPTION_ROW& row = option_table()[i];
        EXPECT_EQ(static_cast<size_t>(row.option), i) << "the rows keep the order of the options' keywords";
        for (std::string_view alias : option_keywords(row.option)) EXPECT_TRUE(seen.insert(alias).second) << alias;
    }
}

TEST(OptionTable, WholeLineExactMatchInTableOrder) {
    const auto rows = option_table();
    // Each pair is a typed line and the index of the row it must find. The Cyrillic and
    // other-layout spellings of one option land on the same index, for example "цые" and "цыь"
    // both on 29.
    const std::pair<const char*, size_t> cases[] = {
        {"mesk", 0}, {"sw", 1},   {"ши", 1},   {"vid", 4},  {"vi", 19},  {"db", 19},
        {"dbl", 4},  {"wn", 9},   {"wxm", 8},  {"al1", 17}, {"fk2", 18}, {"цые", 29},
        {"цыь", 29}, {"ctq", 32}, {"wdd", 34}, {"rcs", 36}, {"rj,", 31},
    };
    for (const auto& [line, index] : cases) {
        const OPTION_ROW* row = option_row_of(line);
        ASSERT_NE(row, nullptr) << line;
        EXPECT_EQ(row, &rows[index]) << line;
    }
    // Spaces around a keyword, other letter case, prefixes such as "al" and extensions such as
    // "al12" all find nothing. So do the empty line and the back keys "0" and "b".
    for (const char* line : {"sw ", " sw", "SW", "Sw", "al", "al12", "", "v", "0", "b", "mesk1"})
        EXPECT_EQ(option_row_of(line), nullptr) << "'" << line << "'";
}

// The option aliases the portrait and date-list prompts take, as those
// prompts list them, found through the setters that the prompts offer.
TEST(OptionTable, PromptsFindTheirOptionsBySetter) {
    // A setter a prompt offers, paired with every alias that prompt lists for it.
    const struct {
        void (*setter)(MESK_CONFIG*);
        std::vector<std::string_view> aliases;
    } offered[] = {
        {opt__calendaric_name_order, {"ord", "щкв", "орд", "jhl"}},
        {opt__portrait_overall_view, {"vid", "мшв", "вид", "dbl"}},
        {opt__portrait_planes, {"ppl", "ззд", "стр", "cnh"}},
        {opt__portrait_plane_sides, {"psd", "зыв", "чрт", "xhn"}},
        {opt__portrait_dicts, {"ssn", "ыыт", "иви", "bdb"}},
        {opt__portrait_words_extraction__method, {"wxm", "цчь", "спв", "cgd"}},
        {opt__portrait_words_extraction__number, {"wn", "цт", "пч", "gx"}},
        {opt__switch_zi_sign, {"zi", "яш", "зи", "pb"}},
        {opt__filename__dates_cartotheque, {"ctq", "сей", "ктк", "rnr"}},
        {opt__filename__words_stream, {"wst", "цыь", "ток", "njr", "цые"}},
    };
    // whether the line is a keyword of the row that runs the setter
    const auto option_named_by = [](std::string_view line, void (*setter)(MESK_CONFIG*)) {
        const OPTION_ROW* row = option_row_of(line);
        return row && row->run == setter;
    };
    // Each alias must reach its own setter's row and no other offered setter's. Near-misses such
    // as "psd " or "ps" must reach none.
    for (const auto& o : offered) {
        for (std::string_view alias : o.aliases) {
            EXPECT_TRUE(option_named_by(alias, o.setter)) << alias;
            // each alias names its own option and no other
            for (const auto& other : offered) {
                if (other.setter == o.setter) continue;
                EXPECT_FALSE(option_named_by(alias, other.setter)) << alias;
            }
        }
        for (std::string_view line : {"", "psd ", "PSD", "ps", "0", "b"})
            EXPECT_FALSE(option_named_by(line, o.setter)) << line;
    }
}

TEST_F(OptionsRouter, RouterSaysWhatBecameOfTheLine) {
    // Each typed line with the route the router must report. Exactly "0" or "b" is left, other
    // lines starting with '0' or 'b' turn back, and spaced keywords and unknown words are wrong
    // input.
    const std::pair<const char*, option_route> cases[] = {
        {"0", option_route::left},
        {"b", option_route::left},
        {"00", option_route::turned_back},
        {"bx", option_route::turned_back},
        {"b-file-reject", option_route::turned_back},
        {"", option_route::wrong_input},
        {"sw ", option_route::wrong_input},
        {"wrong-input", option_route::wrong_input},
        {"op-canceled", option_route::wrong_input},
        {"log", option_route::option_ran},
        {"ctq", option_route::option_ran},  // the dates-list option, left at once
    };
    for (const auto& [line, route] : cases) {
        mesk_c0.cmd_input = line;
        captured_output cap;
        // Supplies the "b" that backs out of the dates-list screen that "ctq" opens, so the call
        // returns.
        fed_input in("b\n");  // the dates-list option is left at once
        EXPECT_EQ(options_command_router(&mesk_c0), route) << "'" << line << "'";
        EXPECT_EQ(mesk_c0.cmd_input.str(), line) << "the line is left as typed";
        const std::string shown = strip_colour_sequences(cap.take());
        const bool back = route == option_route::left || route == option_route::turned_back;
        EXPECT_EQ(count_of(shown, "> turning back <"), back ? 1u : 0u) << line;
        EXPECT_EQ(count_of(shown, "wrong input. try again"), route == option_route::wrong_input ? 1u : 0u) << line;
        // A row that ran prints the " * >>>" marker exactly twice, and the other routes print it
        // never.
        EXPECT_EQ(count_of(shown, " * >>>"), route == option_route::option_ran ? 2u : 0u) << line;
    }
}

TEST_F(OptionsRouter, ZeroLeavesWithTheReturnNotice) {
    // Typing "0" shows the overview once, then the one return notice as the loop ends.
    const std::string shown = loop("0\n");
    EXPECT_EQ(count_of(shown, "> turning back <"), 1u);
    EXPECT_EQ(count_of(shown, "+   OPTIONS   +"), 1u);
}

TEST_F(OptionsRouter, BackKeysLeaveBeforeTheRouter) {
    // Lower and upper case back keys in both layouts leave through go_back before the router, so
    // no return notice is printed.
    for (const char* key : {"b\n", "и\n", "B\n", "И\n"}) {
        const std::string shown = loop(key);
        EXPECT_EQ(shown.find("turning back"), std::string::npos) << key;
        EXPECT_EQ(count_of(shown, "+   OPTIONS   +"), 1u) << key;
    }
}

TEST_F(OptionsRouter, LinesStartingWithZeroOrBTurnBackButStay) {
    // "00" and "bx" each print the notice and redraw the overview, and the final "0" prints the
    // third notice: three of each.
    const std::string shown = loop("00\nbx\n0\n");
    EXPECT_EQ(count_of(shown, "> turning back <"), 3u);
    EXPECT_EQ(count_of(shown, "+   OPTIONS   +"), 3u) << "the overview again after 00 and bx";
}

TEST_F(OptionsRouter, WrongInputShowsOnlyThePrompt) {
    // Two wrong lines print the wrong-input notice twice, but the overview only once, at the
    // start. screen_mode stays 2 because "sw " ran nothing.
    const std::string shown = loop("sw \nnothing\n0\n");
    EXPECT_EQ(count_of(shown, "wrong input. try again"), 2u);
    EXPECT_EQ(count_of(shown, "+   OPTIONS   +"), 1u);
    EXPECT_EQ(mesk_c0.screen_mode, 2);
}

TEST_F(OptionsRouter, OptionSetBannerFollowsEveryRowEvenABack) {
    // "sw" then "3" sets screen_mode to 3. "ord" then "b" backs out of its screen, yet still
    // prints the two banners, giving four. The three overviews are the first one and one after
    // each row.
    const std::string shown = loop("sw\n3\nord\nb\n0\n");
    EXPECT_EQ(mesk_c0.screen_mode, 3);
    EXPECT_EQ(count_of(shown, " * >>>"), 4u) << "two banners after each of two rows";
    EXPECT_EQ(count_of(shown, "+   OPTIONS   +"), 3u);
}

TEST_F(OptionsRouter, DatesListLeftWithBackChangesNothing) {
    const std::string before = mesk_c0.filename_list.str();
    // Backing out of the dates-list screen leaves filename_list as it was. The row still counts as
    // run and prints its banner.
    const std::string shown = loop("ctq\nb\n0\n");
    EXPECT_EQ(mesk_c0.filename_list.str(), before);
    EXPECT_NE(shown.find(" * >>>"), std::string::npos);
    EXPECT_EQ(count_of(shown, "+   OPTIONS   +"), 2u);
    EXPECT_EQ(count_of(shown, "> turning back <"), 1u) << "only the final 0 turns back";
}

// A prompt opens an option among those it offers and learns which it
// opened; a line naming an option it does not offer opens nothing.
TEST_F(OptionsRouter, OpeningAnOptionAmongSomeTellsWhichRowRan) {
    // A prompt's offer of three setters. Row "sw" exists but is not offered.
    const auto offered = {opt__portrait_overall_view, opt__filename__dates_cartotheque, opt__switch_zi_sign};
    const std::pair<const char*, const OPTION_ROW*> cases[] = {
        {"ctq", &option_table()[static_cast<size_t>(option_name::cartotheque)]},
        {"ктк", &option_table()[static_cast<size_t>(option_name::cartotheque)]},
        {"zi", &option_table()[static_cast<size_t>(option_name::zero_sign)]},
        {"sw", nullptr},  // a row, but not offered here
        {"ctq ", nullptr},
        {"nothing", nullptr},
    };
    for (const auto& [line, row] : cases) {
        // zi_flag is reset each case so that only the "zi" case can leave it at 1, toggled by its
        // switch.
        mesk_c0.zi_flag = 0;
        captured_output cap;
        fed_input in("b\n");  // the dates-list option is left at once
        EXPECT_EQ(open_option_among(line, offered, &mesk_c0), row) << line;
        // The output is empty exactly when no row was opened.
        EXPECT_EQ(cap.text().empty(), row == nullptr) << line << ": only an opened option shows anything";
        EXPECT_EQ(mesk_c0.zi_flag, row && row->option == option_name::zero_sign ? 1 : 0) << line;
    }
}

TEST_F(OptionsRouter, SwitchRowsToggleTheirFields) {
    // One switch starts off and one on, so each of "lt2" and "пиш" must flip its field: 0 to 1 and
    // 1 to 0.
    mesk_c0.w_stream_filter__no_2_letters = 0;
    mesk_c0.dict_flag = 1;
    loop("lt2\nпиш\n0\n");
    EXPECT_EQ(mesk_c0.w_stream_filter__no_2_letters, 1);
    EXPECT_EQ(mesk_c0.dict_flag, 0);
}

TEST_F(OptionsRouter, LanguageChangeRenamesFoldersAndTheNextScreensFollow) {
    fs::create_directory(root_ + "/mesk-logs");
    // "mesk" then "1" sets menu_lang_flag to 0. The English logs folder is renamed to its Russian
    // name, and the next overview and notice come in Russian.
    const std::string shown = loop("mesk\n1\n0\n");
    EXPECT_EQ(mesk_c0.menu_lang_flag, 0);
    EXPECT_TRUE(fs::is_directory(fs::u8path(root_ + "/меск-логи")));
    EXPECT_FALSE(fs::exists(root_ + "/mesk-logs"));
    EXPECT_NE(shown.find("+  НАСТРОЙКИ  +"), std::string::npos);
    EXPECT_NE(shown.find("> возвращаемся <"), std::string::npos);
}

TEST_F(OptionsRouter, OverviewValuesStandOnTheirOwnLinesInNarrowMode) {
    // With screen_mode 1, each value goes on its own line under "    ---" instead of after the
    // padded ": - " column.
    mesk_c0.screen_mode = 1;
    const std::string shown = loop("0\n");
    EXPECT_NE(shown.find("sw. screen width\n    ---\n     [narrow-panel]"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(": - [narrow-panel]"), std::string::npos);
}

}  // namespace
}  // namespace mesk
