/*
 * Checks what the option screens print by setting fields of the global record mesk_c0, or of a
 * copy, running a screen and searching the captured text for exact lines. Most tests use the
 * program_folder_test fixture, whose run helper takes the screen call and an empty string and
 * returns the shown text. The overview test captures output directly instead. Spacing and indents
 * are matched exactly, so any layout change in a screen breaks these checks.
 */
#include "options/screens.h"

#include <gtest/gtest.h>

#include "tests/support/program_folder.h"

namespace mesk {
namespace {

class Screens : public program_folder_test {};

TEST_F(Screens, SidesBlockGroupsTokensByPlaneAndMarksPutAll) {
    // The rows checked below show the grouping: inns on plane 1, tr on plane 3 and tnm on plane 5.
    // put-all goes to the + row instead of to a plane.
    mesk_c0.portrait_sides = "put-all  inns-2  tw-1  tr-1  tr-1s  tmrk-note  tnm-vert  ";
    std::string shown =
        run([](MESK_CONFIG* c) { display_opt__all_options__portrait_sides_finer2(c, "options-menu"); }, "");
    EXPECT_NE(shown.find("        1 : inns-2 \n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("        3 : tr-1 tr-1s \n"), std::string::npos);
    EXPECT_NE(shown.find("        5 : tnm-vert \n"), std::string::npos);
    EXPECT_NE(shown.find("        + : put-all\n"), std::string::npos);
    // Without put-all chosen, the sides-menu form still lists put-all, on a - row, and uses the
    // numbered `—— style instead of the options-menu rows.
    mesk_c0.portrait_sides = "tw-1  ";
    shown = run([](MESK_CONFIG* c) { display_opt__all_options__portrait_sides_finer2(c, "sides-menu"); }, "");
    EXPECT_NE(shown.find("  2`——tw-1 \n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  -`——put-all\n"), std::string::npos);
}

// The options overview is handed the record: its language and its narrow
// layout are those of that record, not of the global one (English, classic).
TEST_F(Screens, TheOverviewFollowsTheRecordItIsHanded) {
    // Copied so that the global record stays English, which the last check confirms.
    MESK_CONFIG handed = mesk_c0;
    handed.menu_lang_flag = 0;
    handed.screen_mode = 1;
    // Called on the copy before display, so the names printed match flag 0, whose texts are the
    // Russian ones searched for below.
    opt__translate_opt_names_to_locale(&handed);
    captured_output cap;
    display_all_options(&handed);
    const std::string shown = strip_colour_sequences(cap.take());
    // The indent of layout 1 matches screen_mode 1 set above.
    const std::string indent = handed.screen_layouts[1].opts_indent.str();
    EXPECT_NE(shown.find(indent + std::string(12, ' ') + "+  НАСТРОЙКИ  +"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\n" + indent + "  меск. наречие / language\n    ---\n     [русскoe]\n"), std::string::npos);
    EXPECT_NE(shown.find("\n" + indent + "  лог. вести историю действий\n    ---\n     '"), std::string::npos);
    // Neither the English title nor an English option name may appear.
    EXPECT_EQ(shown.find("OPTIONS"), std::string::npos);
    EXPECT_EQ(shown.find("screen width"), std::string::npos);
    EXPECT_EQ(mesk_c0.menu_lang_flag, 1);
}

// The PDF cover and contents switches have screens that nothing shows: a
// header, the title and the note, no current value and no prompt.
TEST_F(Screens, PdfCoverAndContentsScreens) {
    // One row per screen and language: lang is passed to make_folder, and title and note are the
    // expected texts.
    struct switch_case {
        void (*screen)(MESK_CONFIG*);
        int lang;
        const char* title;
        const char* note;
    };
    const switch_case table[] = {
        {display_opt__switch_pdf_cover, 1, "PDF cover", "--- : cover pages at the start of every PDF file"},
        {display_opt__switch_pdf_contents, 1, "PDF contents", "--- : a contents page in every PDF file"},
        {display_opt__switch_pdf_cover, 0, "обложка PDF", "--- : страницы обложки в начале каждого PDF-файла"},
        {display_opt__switch_pdf_contents, 0, "оглавление PDF", "--- : страница оглавления в каждом PDF-файле"},
    };
    for (const switch_case& k : table) {
        // Prepares the folder for the row's language, so each screen runs in English (1) or
        // Russian (0).
        make_folder(k.lang);
        const std::string shown = run(k.screen, "");
        EXPECT_NE(shown.find(lay().opts_indent.str() + k.title + "\n"), std::string::npos) << shown;
        EXPECT_TRUE(holds_unbroken(shown, k.note)) << shown;
        // The * * * marker stands for the prompt; its absence shows the screen ends after the
        // note.
        EXPECT_EQ(shown.find("* * *"), std::string::npos) << "no prompt";
    }
}

TEST_F(Screens, PortraitSummaryOfCommands55And77) {
    // With the string "24", dictionary 2 must be listed and dictionary 1 must not.
    mesk_c0.portrait_dicts = "24";
    mesk_c0.portrait_dict_meth_flag = 1;
    mesk_c0.portrait_dict_extract_noumer = 17;
    opt__translate_opt_names_to_locale(&mesk_c0);
    const std::string i = lay().cmd_indent.str();
    std::string shown = run(display_opt__show_setup_vals_cmd_55_77, "");
    EXPECT_NE(shown.find(i + ": 'vid' overall view    : whole optional view\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(i + ": 'ppl' portrait planes :  /:6 /:4 /:5 /:1 /:2 /:3 \n"), std::string::npos);
    const std::string dicts = shown.substr(shown.find("'ssn' names sources"));
    EXPECT_NE(dicts.find(i + "  2 : " + mesk_c0.filename_portrait_dict_2.str() + "\n"), std::string::npos);
    EXPECT_EQ(dicts.find(i + "  1 : "), std::string::npos) << "dictionary 1 is not chosen";
    EXPECT_NE(shown.find(i + ":  '--> 'wn' word number : «17»"), std::string::npos);
    // Method 2 shows chained random and drops the word number line; names are translated again
    // before the next run.
    mesk_c0.portrait_dict_meth_flag = 2;
    opt__translate_opt_names_to_locale(&mesk_c0);
    shown = run(display_opt__show_setup_vals_cmd_55_77, "");
    EXPECT_NE(shown.find(": 'wxm' extraction way  : chained random"), std::string::npos);
    EXPECT_EQ(shown.find("word number"), std::string::npos);
}

}  // namespace
}  // namespace mesk
