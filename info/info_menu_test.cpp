/*
 * Tests that feed typed lines to the information menus and capture what they write, then check how
 * many texts the viewer framed, which notices appeared and which rows were drawn. Each fixture
 * test starts from a fresh program folder, a configuration reset to Russian and an empty glb
 * buffer, so "+" choices and buffer checks do not leak between tests. The later plain tests check
 * the section table from mesk_nf and the four bilingual texts: valid UTF-8, only well-formed
 * colour runs, a final newline, each language kept to its own script, and matching version lists
 * in the history.
 */
#include "info/info_menu.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/info_viewer.h"
#include "core/notices.h"
#include "core/signs.h"
#include "info/info_texts.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

// The wrong-input notice in each language; a test looks for the one of the interface language it
// set, Russian unless it chose language 1.
const char* wrong_ru = "это бред! пробуй иначе.";
const char* wrong_en = "wrong input. try again.";

// The first line of a text, as the viewer shows it before any wrap.
std::string first_line(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

// Runs the menu over the typed lines; the menu must return by itself.
std::string run_menu(const std::string& typed) {
    // Both objects live only for this call, so input and output return to normal afterwards; a run
    // whose lines end before a back word or "0" throws end_of_input instead of hanging (see
    // EndOfInputIsNotSwallowed).
    fed_input in(typed);
    captured_output cap;
    display_info_7_submenu();
    return cap.take();
}

// How many times the viewer showed a text (each showing has one frame top).
size_t showings(const std::string& out) { return count_of(out, lay().frame_top.str().substr(0, 20)); }

// Each test works in a program folder of its own: "+" writes documents there.
class InfoMenu : public temp_folder_test {
protected:
    void SetUp() override {
        terminal_init(false);  // pacing as the environment says
        // The first argument is the interface language: the tests that pass 1 expect English
        // output, so 0 gives Russian.
        reset_config_here(0, 2);
        // Empties the buffer that gl_buf_len measures, so the checks after a "+" choice start from
        // a known length.
        glb_reset();
    }
    void TearDown() override { glb_reset(); }
};

// "0" matches no entry of section 7, whose codes after the section digit are "1" to "4", and it is
// no further-section word, so the notice appears; the do-while then ends on "0" and "never read"
// stays unread.
TEST_F(InfoMenu, ZeroIsWrongInputAndThenLeaves) {
    std::string out = run_menu("0\nnever read\n");
    EXPECT_NE(out.find(wrong_ru), std::string::npos);
    EXPECT_EQ(showings(out), 0u);
    // the main menu's line is not this menu's: leaving must not end the program
    EXPECT_NE(mesk_c0.cmd_input.str(), "0");
}

// Each back word must end the loop at once with no notice and print the default `leaving`,
// "\n\n\033[0m".
TEST_F(InfoMenu, BackWordsLeave) {
    for (const char* back : {"b", "и", "B", "И"}) {
        std::string out = run_menu(std::string(back) + "\nnever read\n");
        EXPECT_EQ(out.find(wrong_ru), std::string::npos) << back;
        EXPECT_NE(out.find("\n\n\033[0m"), std::string::npos) << back;
        EXPECT_NE(mesk_c0.cmd_input.str(), "0");
    }
}

// "2+" is cut to "2" with to_file set, so entry 72 is shown once and also written as a document
// into the test's own folder; the buffer filled with "left over" beforehand must be empty
// afterwards.
TEST_F(InfoMenu, PlusIsCutAndTheQuestionsAndAnswersAreShown) {
    glb_append("left over");
    std::string out = run_menu("2+\nb\n");
    EXPECT_EQ(showings(out), 1u);
    EXPECT_NE(out.find("обзорные вопросы"), std::string::npos);
    EXPECT_NE(out.find(first_line(mesk__tx_FAQ().text[0])), std::string::npos);
    EXPECT_EQ(out.find(wrong_ru), std::string::npos);
    EXPECT_EQ(gl_buf_len(), 0);
}

// Both the Latin and the Cyrillic prefix reach show_further_section, which opens the kronal names
// tree; that tree is not framed by the viewer, so there are no showings.
TEST_F(InfoMenu, TheKronalNamesTreeIsOfferedBesideTheDrawnEntries) {
    for (const char* typed : {"s5\nb\n", "с5\nb\n"}) {
        std::string out = run_menu(typed);
        EXPECT_NE(out.find("описания деев кроны временного имени"), std::string::npos) << typed;
        EXPECT_EQ(out.find(wrong_ru), std::string::npos) << typed;
        EXPECT_EQ(showings(out), 0u) << typed;
        // the drawn menu keeps its four entries
        EXPECT_EQ(out.find("5\033[0;33m - "), std::string::npos) << typed;
    }
}

// show_chosen_entry compares the whole line with the code from its second sign on: "71" is not
// "1", "7" and "5" match no code, an empty line or a lone "+" (cut to empty) matches nothing, and
// "1 " keeps its space.
TEST_F(InfoMenu, OnlyTheDigitAfterTheSectionDigitIsAChoice) {
    for (const char* typed : {"71\nb\n", "7\nb\n", "5\nb\n", "\nb\n", "+\nb\n", "1 \nb\n"}) {
        std::string out = run_menu(typed);
        EXPECT_EQ(showings(out), 0u) << typed;
        EXPECT_NE(out.find(wrong_ru), std::string::npos) << typed;
    }
}

// The empty second line is routed like any other line and fails, so the text is shown once and the
// notice follows.
TEST_F(InfoMenu, EmptyLineDoesNotShowThePreviousTextAgain) {
    std::string out = run_menu("1\n\nb\n");
    EXPECT_EQ(showings(out), 1u);
    EXPECT_NE(out.find(wrong_ru), std::string::npos);
}

// For each choice the framed title and the Russian date line are checked; the date line takes
// date_note[2] and dates 0 to 2, so entry 73 shows its "//" placeholders.
TEST_F(InfoMenu, EachChoiceShowsItsTextWithItsDateInRussian) {
    struct choice {
        const char* typed;
        const char* title;
        const char* date;
        const BILINGUAL_TEXT* text;
    };
    const choice choices[] = {
        {"1", "договор пользования", "06\033[0;31m.\033[0;32m12\033[0;31m.\033[0;32m2025", &mesk__tx_LICENSE()},
        {"2", "обзорные вопросы", "16\033[0;31m.\033[0;32m10\033[0;31m.\033[0;32m2025", &mesk__tx_FAQ()},
        {"3", "учёт изданий", "//\033[0;31m.\033[0;32m//\033[0;31m.\033[0;32m////", &mesk__tx_VHIST()},
        {"4", "виды изданий", "05\033[0;31m.\033[0;32m12\033[0;31m.\033[0;32m2025", &mesk__tx_EDITIONS()},
    };
    for (const choice& c : choices) {
        std::string out = run_menu(std::string(c.typed) + "\nb\n");
        EXPECT_EQ(showings(out), 1u) << c.typed;
        EXPECT_NE(out.find("\033[0;33m" + mesk_info__constr_text_name(lay().notice_width, c.title)), std::string::npos)
            << c.typed;
        EXPECT_NE(out.find(std::string("\033[0;35m || \033[0;31mобновлено \033[0;32m") + c.date + "\033[0;35m || "),
                  std::string::npos)
            << c.typed;
        EXPECT_NE(out.find(first_line(c.text->text[0])), std::string::npos) << c.typed;
    }
}

// With language 1 the date line takes date_note[3] and dates[3] to dates[5], which are "--" for
// every entry of section 7, hence the dashes.
TEST_F(InfoMenu, EnglishDateLineReadsLastEditedWithDashes) {
    mesk_c0.menu_lang_flag = 1;
    std::string out = run_menu("1\nb\n");
    EXPECT_NE(out.find("\033[0;35m || \033[0;31mlast edited \033[0;32m--\033[0;31m.\033[0;32m--\033[0;31m."
                       "\033[0;32m--\033[0;35m || "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("license"), std::string::npos);
    EXPECT_NE(out.find(first_line(mesk__tx_LICENSE().text[1])), std::string::npos);
    // The Russian text must not appear at all, so only text[1] is shown.
    EXPECT_EQ(out.find(first_line(mesk__tx_LICENSE().text[0])), std::string::npos);
    // wrong input is reported in English
    std::string wrong = run_menu("9\nb\n");
    EXPECT_NE(wrong.find(wrong_en), std::string::npos);
}

// The drawn picture takes entries 1 to 4 in the interface language, while its "и назад" hint is
// the same in both languages.
TEST_F(InfoMenu, MenuListsTheTitlesOfTheInterfaceLanguage) {
    for (int lang : {0, 1}) {
        mesk_c0.menu_lang_flag = lang;
        std::string out = run_menu("b\n");
        const INFO_SECTION& s = mesk_nf()[6];
        for (int i = 1; i <= 4; ++i) {
            std::string row =
                "\033[0;32m" + std::to_string(i) + "\033[0;33m - \033[0;34m" + std::string(s.entries[i].title[lang]);
            EXPECT_NE(out.find(row), std::string::npos) << lang << " " << i;
        }
        EXPECT_NE(out.find("\033[0;33mи\033[0;34m назад "), std::string::npos);
    }
}

// Only "1" is typed: after the text is shown the next read finds no input, and the exception must
// leave the loop uncaught.
TEST_F(InfoMenu, EndOfInputIsNotSwallowed) {
    fed_input in("1\n");
    captured_output cap;
    EXPECT_THROW(display_info_7_submenu(), end_of_input);
}

// ---- the further sections ----------------------------------------------------------------

const char* unavailable = "  < plane 4 :: time-mark note view :: temporarily unavailable >  ";

// Sections 1, 2, 3, 4 and 6 have count 0, so display_info_sect_menu writes UNAVAILABLE once and
// returns true to the loop; row "4 - " is counted once per drawing of the menu, before and after
// the section.
TEST_F(InfoMenu, EmptySectionsSayTheyAreUnavailableAndReturnToTheMenu) {
    for (const char* typed : {"s1", "с2", "s3", "s4", "s6"}) {
        std::string out = run_menu(std::string(typed) + "\nb\n");
        EXPECT_EQ(count_of(out, unavailable), 1u) << typed;
        EXPECT_EQ(out.find(wrong_ru), std::string::npos) << typed;
        // the information menu is drawn again after the section
        EXPECT_EQ(count_of(out, "\033[0;32m4\033[0;33m - "), 2u) << typed;
    }
}

// Section 4 prints its note in the configured language before display_info_sect_menu(4), which in
// turn says the empty section is unavailable.
TEST_F(InfoMenu, SymbolOrdersMenuHasItsNoteInTheInterfaceLanguage) {
    struct lang_case {
        int lang;
        const char *own, *other;
    };
    for (const lang_case& c : {lang_case{0, "История порядков символов.", "History of symbol orders."},
                               lang_case{1, "History of symbol orders.", "История порядков символов."}}) {
        reset_config_here(c.lang, 2);
        std::string out = run_menu("с4\nb\n");
        EXPECT_NE(out.find(c.own), std::string::npos) << c.lang;
        EXPECT_EQ(out.find(c.other), std::string::npos) << c.lang;
        // the note comes first, then the (empty) section
        EXPECT_LT(out.find(c.own), out.find(unavailable)) << c.lang;
        EXPECT_EQ(out.find(c.lang ? wrong_en : wrong_ru), std::string::npos) << c.lang;
    }
}

const char* overview_ru = "    все разделы сведений    ";

// "s0", "sa", "с0" and "са" all open the overview; the first "b" leaves the overview and the
// second the information menu. Sections 1 and 8 have empty titles and so are listed with a dash.
TEST_F(InfoMenu, OverviewListsEverySectionWithItsEntries) {
    for (const char* typed : {"s0", "sa", "с0", "са"}) {
        std::string out = run_menu(std::string(typed) + "\nb\nb\n");
        EXPECT_EQ(count_of(out, overview_ru), 1u) << typed;
        for (const char* line :
             {" \033[0;32m1\033[0;33m. \033[0;36m—\n", " \033[0;32m7\033[0;33m. \033[0;36mОбщий обзор\n",
              "    \033[0;32m71\033[0;33m. \033[0;34mдоговор пользования\n",
              "    \033[0;32m74\033[0;33m. \033[0;34mвиды изданий\n", " \033[0;32m8\033[0;33m. \033[0;36m—\n",
              "\033[0;33mи\033[0;34m  -  вернуться "})
            EXPECT_NE(out.find(line), std::string::npos) << typed << ": " << line;
        EXPECT_EQ(out.find(wrong_ru), std::string::npos) << typed;
        EXPECT_EQ(showings(out), 0u) << typed;
    }
}

// Each case types "s0", the choice, then back words: "2" opens an empty section, "75" asks for
// slot 5 of section 7, which holds nothing, "9" lies past the last section, and "07" begins with a
// digit below '1'. "7" opens section 7's own menu, so one extra "b" is typed to leave it.
TEST_F(InfoMenu, OverviewRoutesWholeCodesAndSectionDigits) {
    struct route_case {
        const char* typed;
        size_t shown;
        bool wrong, unavailable_said;
    };
    const route_case cases[] = {
        {"72", 1, false, false},                          // the whole code shows the questions and answers
        {"2", 0, false, true},                            // an empty section says so
        {"75", 0, true, false},                           // no such entry
        {"9", 0, true, false},                            // no such section
        {"07", 0, true, false},  {"7", 0, false, false},  // section 7's own menu, left by its own b
    };
    for (const route_case& c : cases) {
        const bool opens_menu = std::string(c.typed) == "7";
        // For "7" the extra "\nb" leaves the section menu before the two back words for the
        // overview and the information menu.
        std::string out = run_menu(std::string("s0\n") + c.typed + (opens_menu ? "\nb" : "") + "\nb\nb\n");
        EXPECT_EQ(showings(out), c.shown) << c.typed;
        EXPECT_EQ(out.find(wrong_ru) != std::string::npos, c.wrong) << c.typed;
        EXPECT_EQ(out.find(unavailable) != std::string::npos, c.unavailable_said) << c.typed;
        // the overview is drawn again after each choice
        EXPECT_EQ(count_of(out, overview_ru), 2u) << c.typed;
        if (opens_menu) {
            EXPECT_NE(out.find("\033[0;33mи\033[0;34m  для возврата "), std::string::npos);
        }
    }
    // A whole code with "+" in the overview also writes the document and leaves the buffer empty.
    std::string out = run_menu("s0\n72+\nb\nb\n");
    EXPECT_EQ(showings(out), 1u);
    EXPECT_EQ(gl_buf_len(), 0);
}

// In English the overview is left with "0": its router rejects a leading '0', gives the English
// notice, and the do-while ends on "0"; the final "b" then leaves the information menu.
TEST_F(InfoMenu, OverviewSpeaksTheInterfaceLanguage) {
    reset_config_here(1, 2);
    std::string out = run_menu("s0\n0\nb\n");
    EXPECT_NE(out.find("  all information sections  "), std::string::npos);
    EXPECT_NE(out.find("\033[0;36mCommon info\n"), std::string::npos);
    EXPECT_NE(out.find("\033[0;33mb\033[0;34m  -  back to menu "), std::string::npos);
    // "0" is wrong input there and leaves the overview, not the program
    EXPECT_NE(out.find(wrong_en), std::string::npos);
    EXPECT_EQ(out.find(overview_ru), std::string::npos);
}

// Each fails both routers: "s9" lies past the last section, "s" has nothing after it, "s77" and
// "s00" are two signs long, and "S", "x" and "A" are not among the accepted signs.
TEST_F(InfoMenu, NoSuchSectionIsWrongInput) {
    for (const char* typed : {"s9", "s", "s77", "S7", "x7", "sA", "s00"}) {
        std::string out = run_menu(std::string(typed) + "\nb\n");
        EXPECT_NE(out.find(wrong_ru), std::string::npos) << typed;
        EXPECT_EQ(out.find(unavailable), std::string::npos) << typed;
    }
}

// In the section menu the list shows each code from its second sign on; "3" shows the history,
// "71" fails (one notice), and each "b" leaves one menu.
TEST_F(InfoMenu, SectionMenuOfSectionSevenListsAndShowsItsEntries) {
    // s7 opens the section's own menu; 3 shows the version history there,
    // 71 is no choice, b goes back to the information menu, b leaves it
    std::string out = run_menu("s7\n3\n71\nb\nb\n");
    EXPECT_NE(out.find(" \033[0;32m1\033[0;33m. \033[0;34mдоговор пользования\n"), std::string::npos);
    EXPECT_NE(out.find(" \033[0;32m4\033[0;33m. \033[0;34mвиды изданий\n"), std::string::npos);
    EXPECT_NE(out.find("\033[0;33mи\033[0;34m  для возврата "), std::string::npos);
    EXPECT_EQ(showings(out), 1u);
    EXPECT_NE(out.find(first_line(mesk__tx_VHIST().text[0])), std::string::npos);
    EXPECT_EQ(count_of(out, wrong_ru), 1u);
    EXPECT_EQ(gl_buf_len(), 0);
}

// Calls the section menu directly: "2" shows the questions text in English, then "0" gives the
// notice and ends the loop.
TEST_F(InfoMenu, SectionMenuListsTitlesOfTheInterfaceLanguage) {
    reset_config_here(1, 2);
    fed_input in("2\n0\n");
    captured_output cap;
    display_info_sect_menu(7);
    std::string out = cap.take();
    EXPECT_NE(out.find("\033[0;34manswering questions\n"), std::string::npos);
    EXPECT_EQ(showings(out), 1u);
    // "0" is wrong input and then leaves
    EXPECT_NE(out.find(wrong_en), std::string::npos);
}

// reset_config(1, 2) switches to English; with pos 0 the whole code is printed, count 2 stops at
// slot 2, and blank_lines 2 adds two newlines after each row's own.
TEST(InfoEntries, EnlistShowsTheCodeFromTheGivenPositionWithBlankLines) {
    reset_config(1, 2);
    captured_output cap;
    const INFO_SECTION& s = mesk_nf()[6];
    display_info__enlist_text_entries(0, 2, s.entries.data(), "<", ">", 2);
    std::string out = cap.take();
    EXPECT_NE(out.find(" <71>. \033[0;34mlicense\n\n\n <72>. \033[0;34manswering questions\n\n\n"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("kinds of editions"), std::string::npos);
    // a position past the code shows no code, and never reads past it
    display_info__enlist_text_entries(5, 1, s.entries.data(), "<", ">", 0);
    EXPECT_NE(cap.take().find(" <>. "), std::string::npos);
}

// ---- the section table and the texts --------------------------------------------------

TEST(InfoSections, SectionSevenHoldsTheFourEntries) {
    const auto& nf = mesk_nf();
    const INFO_SECTION& s = nf[6];
    EXPECT_EQ(s.title[0], "Общий обзор      ");
    EXPECT_EQ(s.title[1], "Common info      ");
    ASSERT_EQ(s.count, 4);
    struct row {
        const char *code, *ru, *en, *day, *month, *year;
        const BILINGUAL_TEXT* text;
    };
    const row rows[] = {
        {"71", "договор пользования", "license", "06", "12", "2025", &mesk__tx_LICENSE()},
        {"72", "обзорные вопросы", "answering questions", "16", "10", "2025", &mesk__tx_FAQ()},
        {"73", "учёт изданий", "development history", "//", "//", "////", &mesk__tx_VHIST()},
        {"74", "виды изданий", "kinds of editions", "05", "12", "2025", &mesk__tx_EDITIONS()},
    };
    // Slot 0 is never filled; every section's entries start at slot 1.
    EXPECT_TRUE(s.entries[0].code.empty());
    for (int i = 1; i <= 4; ++i) {
        const INFO_ENTRY& e = s.entries[i];
        const row& r = rows[i - 1];
        EXPECT_EQ(e.code.str(), r.code);
        EXPECT_EQ(e.colour.str(), "\033[0;34m");
        EXPECT_EQ(e.title[0], r.ru);
        EXPECT_EQ(e.title[1], r.en);
        EXPECT_EQ(e.dates[0].str(), r.day);
        EXPECT_EQ(e.dates[1].str(), r.month);
        EXPECT_EQ(e.dates[2].str(), r.year);
        // Dates 3 to 5 are what the English date line shows, so all are dashes here.
        for (int k = 3; k < 6; ++k) EXPECT_EQ(e.dates[k].str(), "--");
        EXPECT_EQ(e.text, r.text);
    }
    // Every other section has empty titles, so the overview lists it with a dash; only section 8
    // (index 7) may have a nonzero count.
    for (int k = 0; k < INFO_SECTIONS; ++k) {
        if (k == 6) continue;
        // section 8 lists the core-word tables, which its routers compose
        if (k != 7) {
            EXPECT_EQ(nf[k].count, 0) << k + 1;
        }
        EXPECT_TRUE(nf[k].title[0].empty() && nf[k].title[1].empty()) << k + 1;
    }
    // The date line uses date_note[2 + lang].
    EXPECT_EQ(date_note[2], "обновлено");
    EXPECT_EQ(date_note[3], "last edited");
}

// Every escape byte of a text begins a colour run of the two lengths the
// sign counters know ("\033[0m" or "\033[d;ddm"): any other would break the
// widths of every line after it.
bool colour_runs_are_sound(std::string_view t, std::string* bad) {
    // Each escape byte must start either the 4-byte reset or a 7-byte run such as "\033[0;32m":
    // weight 0 or 1, then a colour 30 to 47. On failure, bad gets up to 40 bytes starting 20 bytes
    // before the escape.
    for (size_t i = t.find('\033'); i != std::string_view::npos; i = t.find('\033', i + 1)) {
        std::string_view run = t.substr(i, 7);
        bool reset = t.substr(i, 4) == "\033[0m";
        bool colour = run.size() == 7 && run[1] == '[' && (run[2] == '0' || run[2] == '1') && run[3] == ';' &&
                      run[4] >= '3' && run[4] <= '4' && run[5] >= '0' && run[5] <= '7' && run[6] == 'm';
        if (!reset && !colour) {
            *bad = std::string(t.substr(i > 20 ? i - 20 : 0, 40));
            return false;
        }
    }
    return true;
}

bool valid_utf8(std::string_view t) {
    for (size_t i = 0; i < t.size();) {
        unsigned char b = static_cast<unsigned char>(t[i]);
        // The lead byte gives the sequence length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4;
        // any other lead byte, or a sequence running past the end, fails.
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// decode_info_text must have turned every written "\033" into the escape byte; text_store leaves
// the third slot as an empty view.
TEST(InfoTexts, PresentAndSoundInBothLanguages) {
    const BILINGUAL_TEXT* texts[] = {&mesk__tx_LICENSE(), &mesk__tx_FAQ(), &mesk__tx_VHIST(), &mesk__tx_EDITIONS()};
    for (const BILINGUAL_TEXT* t : texts) {
        for (int lang : {0, 1}) {
            std::string_view text = t->text[lang];
            SCOPED_TRACE(first_line(text));
            EXPECT_GT(text.size(), 500u);
            EXPECT_TRUE(valid_utf8(text));
            // the written escapes of the data files were all turned into colour runs
            EXPECT_EQ(text.find("\\033"), std::string_view::npos);
            std::string bad;
            EXPECT_TRUE(colour_runs_are_sound(text, &bad)) << bad;
            EXPECT_EQ(text.find('\0'), std::string_view::npos);
            EXPECT_EQ(text.back(), '\n');
        }
        EXPECT_TRUE(t->text[2].empty());
    }
}

TEST(InfoTexts, EachLanguageIsItsOwn) {
    // the Russian texts are written in Cyrillic, the English ones hold none
    const BILINGUAL_TEXT* texts[] = {&mesk__tx_LICENSE(), &mesk__tx_FAQ(), &mesk__tx_VHIST(), &mesk__tx_EDITIONS()};
    for (const BILINGUAL_TEXT* t : texts) {
        std::string_view ru = t->text[0], en = t->text[1];
        EXPECT_NE(ru.find("о"), std::string_view::npos);
        size_t cyrillic_in_en = 0;
        for (size_t i = 0; i + 1 < en.size(); ++i) {
            unsigned char b = static_cast<unsigned char>(en[i]);
            // 0xD0 and 0xD1 are the UTF-8 lead bytes of U+0400 to U+047F; fewer than one such byte
            // per 20 bytes is allowed, so a 1000-byte text may hold up to 49.
            if (b == 0xD0 || b == 0xD1) ++cyrillic_in_en;
        }
        // the English texts may quote a few Russian names of folders and keys
        EXPECT_LT(cyrillic_in_en * 20, en.size()) << first_line(en);
    }
}

// The version numbers a history names, in the order it names them.
std::vector<std::string> versions_in(std::string_view text) {
    std::vector<std::string> found;
    // A version starts at "0." with no digit or point just before it, so the inner parts of "10.5"
    // or "1.0.3" are not taken; i = j then skips the whole run.
    for (size_t i = 0; i + 4 < text.size(); ++i) {
        if (text[i] != '0' || text[i + 1] != '.' ||
            (i > 0 && (isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.')))
            continue;
        size_t j = i;
        while (j < text.size() && (isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
        std::string v(text.substr(i, j - i));
        while (!v.empty() && v.back() == '.') v.pop_back();
        found.push_back(v);
        i = j;
    }
    return found;
}

TEST(InfoTexts, VersionHistoryAgreesInBothLanguagesUpToTheCurrent) {
    std::vector<std::string> ru = versions_in(mesk__tx_VHIST().text[0]);
    std::vector<std::string> en = versions_in(mesk__tx_VHIST().text[1]);
    EXPECT_EQ(ru, en);
    ASSERT_FALSE(ru.empty());
    // The current version must appear exactly once and be the last one named in the history.
    EXPECT_EQ(std::set<std::string>(ru.begin(), ru.end()).count("0.99.1"), 1u);
    EXPECT_EQ(ru.back(), "0.99.1");
}

}  // namespace
}  // namespace mesk
