/*
 * Drives the portrait setters through program_folder_test with typed lines, then checks the stored
 * config fields and the printed text. Each input line ends in a newline. "b" is the back answer
 * that ends the looping setters, and "def" or "исх" is answered as the default.
 * get_plane_sides_opts is checked on its own against a table of cases.
 */
#include "options/portrait_setters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "options/localisation.h"
#include "tests/support/program_folder.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class PortraitSetters : public program_folder_test {
protected:
    // Every run returns the setter's output passed through unwrapped, and the searches for printed
    // phrases below run on that form.
    std::string run(void (*setter)(MESK_CONFIG*), const std::string& typed) {
        return unwrapped(program_folder_test::run(setter, typed));
    }
};

// "78" is refused and keeps the previous planes, "789" passes for its 9, and "b" after the default
// leaves the value untouched.
TEST_F(PortraitSetters, PlanesStoredInNormalFormOrRefused) {
    run(opt__portrait_planes, "12\n");
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:1 /:2 ");
    const std::string refused = run(opt__portrait_planes, "78\n");
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:1 /:2 ");
    EXPECT_NE(refused.find("> no nothing in '78'"), std::string::npos);
    run(opt__portrait_planes, "789\n");
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:7 /:8 /:9 ");
    run(opt__portrait_planes, "def\n");
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:6 /:4 /:5 /:1 /:2 /:3 ");
    run(opt__portrait_planes, "b\n");
    EXPECT_EQ(mesk_c0.portrait_planes.str(), " /:6 /:4 /:5 /:1 /:2 /:3 ");
}

TEST(PlaneSidesOpts, AddAndDeleteCases) {
    reset_config(1, 2);
    struct CASE {
        const char* mode;
        const char* input;
        const char* sides;
        int count;
        const char* result;
    };
    // "tr-1" is added to "tr-1s  " because only a name followed by a blank counts as present; for
    // the same reason, deleting "tr-1" there finds nothing and counts 0.
    const CASE cases[] = {
        {"to add", " tr-1", "tr-1s  ", 1, "tr-1   "},
        {"to add", " tr-2 nonsense", "inns-1  ", 1, "tr-2   "},
        {"to add", " inns-1", "inns-1  ", 0, ""},
        {"to add", " 'tr-2','tr-3'", "", 2, "tr-2   tr-3   "},
        {"to delete", " tr-1", "tr-1s  ", 0, "tr-1s  "},
        {"to delete", " nonsense", "inns-1  ", 0, "inns-1  "},
        {"to delete", " inns-1", "inns-1  tw-1  ", 1, "        tw-1  "},
    };
    for (const CASE& k : cases) {
        std::string input = k.input;
        EXPECT_EQ(get_plane_sides_opts(k.mode, input, k.sides), k.count) << k.mode << k.input;
        EXPECT_EQ(input, k.result) << k.mode << k.input;
    }
}

TEST_F(PortraitSetters, SidesLoopAddsDeletesAndSetsAnew) {
    mesk_c0.portrait_sides = "tr-1s  ";
    // "-tr-1" finds no side and prints "no such there." Then "+tr-2 nonsense" adds only tr-2,
    // "xyz" is no control, and '>' replaces the list. The stored result comes out reordered, with
    // the unknown word dropped.
    std::string shown = run(opt__portrait_plane_sides, "-tr-1\n+tr-2 nonsense\nxyz\n>tr-2, tr-1 nonsense\nb\n");
    EXPECT_NE(shown.find("no such there."), std::string::npos);
    EXPECT_NE(shown.find("added sides 'tr-2'."), std::string::npos);
    EXPECT_NE(shown.find("no such control."), std::string::npos);
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "tr-1  tr-2  ");
    shown = run(opt__portrait_plane_sides, "def\n");
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "inns-1  tw-note  tr-1  tr-1s  tmrk-1  tnm-1  tnm-note  ");
    EXPECT_NE(shown.find("chosen portrait plane sides:"), std::string::npos);
}

TEST_F(PortraitSetters, SidesInTheRussianNormalForm) {
    make_folder(0);
    // A text stored under the other language is expected to come back in Russian after
    // translation, keeping both sides.
    mesk_c0.portrait_sides = "tr-1s  ";  // an English text from another run becomes Russian
    opt__translate_opt_names_to_locale(&mesk_c0);
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "тр-1  тр-1с  ");
    std::string shown = run(opt__portrait_plane_sides, "+времь-1 чепуха\n-тр-1\n>врмн-верт, дать-все ины-1\nb\n");
    EXPECT_NE(shown.find("добавлены черты 'времь-1'."), std::string::npos) << shown;
    EXPECT_NE(shown.find("оставленные черты"), std::string::npos);
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "дать-все  ины-1  врмн-верт  ");
    // The default answer in Russian ("исх") stores the Russian seven-name default, in its normal
    // form.
    run(opt__portrait_plane_sides, "исх\n");
    EXPECT_EQ(mesk_c0.portrait_sides.str(), "ины-1  пары-общ  тр-1  тр-1с  времь-1  врмн-1  врмн-прим  ");
}

TEST_F(PortraitSetters, PortraitDictionariesCommands) {
    fs::create_directories(root_ + "/" + mesk_c0.folders[FOLDER_DICTS].str());
    std::ofstream(root_ + "/" + mesk_c0.folders[FOLDER_DICTS].str() + "/only-one") << "x";
    // "+14" sets the set to "14", "1:> my dict " stores the trimmed name, "4:1" takes the tree's
    // only file, "2:7" is refused, and "9" changes nothing.
    std::string shown = run(opt__portrait_dicts, "+14\n1:> my dict \n4:1\n2:7\n9\nb\n");
    EXPECT_EQ(mesk_c0.portrait_dicts.str(), "14");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_1.str(), "my dict");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_4.str(), "only-one");
    EXPECT_NE(shown.find("> source '4' is chosen:"), std::string::npos);
    EXPECT_NE(shown.find("no such entry in shown files tree!"), std::string::npos);
    EXPECT_EQ(shown.find("> source '2' is chosen:"), std::string::npos) << "a refused number is not confirmed";
    const std::string before = mesk_c0.filename_portrait_dict_3.str();
    // A path naming a file outside the dictionaries folder is refused by file_name_refusal, so the
    // third name stays as before.
    run(opt__portrait_dicts, "3:> /etc/passwd\nb\n");
    EXPECT_EQ(mesk_c0.filename_portrait_dict_3.str(), before);
}

TEST_F(PortraitSetters, ManualTrinesSet) {
    // 777 is dropped and 321 is stored as 123, leaving three trines; a later "1" switches the flag
    // but keeps the manual list.
    const std::string shown = run(opt__portrait_trines_set, "> 777, 321, 147, 258\n");
    EXPECT_EQ(mesk_c0.portrait_trines_set__flag, 3);
    ASSERT_EQ(mesk_c0.trines_count, 3);
    EXPECT_EQ(mesk_c0.trines_manual[0].str(), "123");
    EXPECT_EQ(mesk_c0.trines_manual[1].str(), "147");
    EXPECT_EQ(mesk_c0.trines_manual[2].str(), "258");
    EXPECT_NE(shown.find("trines set: manual set"), std::string::npos);
    run(opt__portrait_trines_set, "1\n");
    EXPECT_EQ(mesk_c0.portrait_trines_set__flag, 1);
    EXPECT_EQ(mesk_c0.trines_count, 3) << "the manual list stays";
}

}  // namespace
}  // namespace mesk
