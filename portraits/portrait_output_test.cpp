/*
 * Tests the output of a filled time-portrait: the three linear views, the order and selection of
 * planes and sides in the constructor, the language of the record the constructor is handed, the
 * switch to an encypherage sheet, the names of files of their own, the notices of files not
 * written, the choice of the common file, and cut portraits. Each test builds a portrait with
 * portrait_of from the fixture's fresh config. It runs one renderer or output call, then checks
 * the colour-free global buffer, the captured terminal output, or the files left in a temporary
 * portraits folder. The fixture resets the config and the global buffer around every test, so each
 * one starts with an empty buffer and an empty folder.
 */
#include "portraits/portrait_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files.h"
#include "core/terminal.h"
#include "dictionaries/dict_buffer.h"
#include "portraits/encypherage.h"
#include "portraits/portrait_command.h"
#include "portraits/speech_names.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// The fixture gives each test its own folder under the system temporary directory and points the
// program's folder at it, so portrait files land only there.
class PortraitOutput : public ::testing::Test {
protected:
    // The config (reset_config with its two arguments), the global text buffer and every
    // dictionary buffer are reset first, so nothing from a previous test reaches this one.
    void SetUp() override {
        reset_config(0, 2);
        glb_reset();
        for (auto& b : dict_buf) b.clear();
        // The folder name holds the process id and the test name, so two test processes, or two
        // tests, never share a portraits folder.
        dir_ = fs::temp_directory_path() / ("mesk-portrait-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears files left by an earlier run with the same process id and test
        // name, which would otherwise count as taken names.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / mesk_c0.folders[FOLDER_PORTRAITS].str());
        // The tests expect paths of the form dir_ + "/" + portraits folder + "/" + name, which the
        // output code builds from this exec_path with its closing slash.
        mesk_c0.exec_path = dir_.string() + "/";
    }
    // The buffer is reset again so that text left in it cannot leak into the next test's checks.
    void TearDown() override {
        fs::remove_all(dir_);
        glb_reset();
    }
    // The parse must return a positive count; a failed parse is reported but the portrait is still
    // built. The portrait is filled before it is returned, because every renderer reads a filled
    // portrait.
    std::unique_ptr<TIME_PORTRAIT> portrait_of(const char* line) {
        CLNDR_NAME rec;
        EXPECT_GT(parse_calendaric_name(line, &rec, &mesk_c0), 0);
        auto p = new_time_portrait(rec, &mesk_c0);
        fill_time_portrait(p.get(), &mesk_c0);
        return p;
    }
    // Colour sequences are stripped so the expected strings can be written as plain text.
    std::string plain_buffer() { return strip_colour_sequences(global_buf); }
    fs::path dir_;
    // Captures what is printed to the terminal; tests call take() before a run so that earlier
    // output is not checked.
    captured_output out_;
};

// View one prints the date in brackets and ten counts, one per digit 1 to 9 and then 0; the last
// count, after ":|:", is set apart.
TEST_F(PortraitOutput, ViewOneQuantities) {
    auto p = portrait_of("15.05.1990 Анна");
    decyph_one_date__portrait__linear_quantities(p.get());
    EXPECT_EQ(
        plain_buffer(),
        "\n\n[ 15.05.1990 ]     7.  ::  4.  ::  4.  ::  0.  ::  4.  ::  3.  ::  1.  ::  3.  ::  8.  :|:  2. \n\n");
}

// View two draws each count as repeated digits, at most six in the first row and the rest in the
// second. For example, 7 ones give "111111" and "1", 8 nines give "999999" and "99", and a zero
// count gives "-".
TEST_F(PortraitOutput, ViewTwoStrokes) {
    auto p = portrait_of("15.05.1990 Анна");
    decyph_one_date__portrait__linear_strokes(p.get());
    // The view ends with two rules, each made of 45 "- " pairs.
    const std::string rule = [] {
        std::string r;
        for (int i = 0; i < 45; ++i) r += "- ";
        return r;
    }();
    EXPECT_EQ(plain_buffer(),
              "\n\n"
              "|111111  |2222    |3333    |-        |5555    |666     |7       |888     |999999  |00\n"
              "|1       |-       |-       |-        |-       |-       |-       |-       |99      |-     \n" +
                  rule + "\n" + rule + "\n");
}

// View three puts a heading with the date and the name between rules of 82 dashes. Its second
// stroke row shows only the digits whose counts go past six (1 and 9 here), followed by a row of
// stars and the counts in brackets.
TEST_F(PortraitOutput, ViewThreeCombined) {
    auto p = portrait_of("15.05.1990 Анна");
    decyph_one_date__portrait__linear_combined(p.get());
    const std::string rule(82, '-');
    EXPECT_EQ(plain_buffer(),
              "\n" + rule +
                  "\n> [ 15.05.1990 ]  Анна :  \n\n"
                  "|111111  |2222    |3333    -        |5555    |666     |7       |888     |999999  |00\n"
                  "|1                         -                                            |99       \n"
                  "*        *        *        *        *        *        *        *        *        *\n"
                  "[ 7]  [ 4]  [ 4]  [ 0]  [ 4]  [ 3]  [ 1]  [ 3]  [ 8]  [ 2]\n\n" +
                  rule + "\n");
}

TEST_F(PortraitOutput, PlanesAreDrawnInTheirFixedOrder) {
    auto p = portrait_of("15.05.1990 Анна");
    // The planes are given in reverse, yet the test expects them drawn as 1, 2, 3, and no text
    // from a plane that was not named.
    mesk_c0.portrait_planes = "321";
    decyph_one_date__portrait_constructor(p.get(), &mesk_c0);
    const std::string text = plain_buffer();
    const size_t one = text.find("частота потворов в кроне времени"),
                 two = text.find("сведения о краевых инах и двуинах кроны времени"),
                 three = text.find("троичные ины, обзор 1-ый");
    ASSERT_NE(one, std::string::npos);
    ASSERT_NE(two, std::string::npos);
    ASSERT_NE(three, std::string::npos);
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    EXPECT_EQ(text.find("облик временных потворов осты"), std::string::npos);
    // the default sides: tr-1s selects tr-1 as well, each drawn once
    EXPECT_EQ(count_of(text, "троичные ины, обзор 1-ый"), 2u);
    EXPECT_EQ(count_of(text, "упорядоченные по росту числа"), 1u);
    EXPECT_EQ(count_of(text, "обзор 2-ой"), 0u);
}

// With put-all every side of plane 5 is drawn after its own "имя черты" heading, six in all here.
TEST_F(PortraitOutput, PutAllDrawsEverySideAfterItsHeading) {
    auto p = portrait_of("15.05.1990 Анна");
    mesk_c0.portrait_planes = "5";
    mesk_c0.portrait_sides = "put-all  ";
    decyph_one_date__portrait_constructor(p.get(), &mesk_c0);
    const std::string text = plain_buffer();
    EXPECT_EQ(count_of(text, "\n * имя черты: \""), 6u);
    EXPECT_NE(text.find("\n * имя черты: \"врмн-верт\" \n"), std::string::npos);
    // planes 3 and 4 put all: no heading before tr-5, tr-6 and tmrk-note
    glb_reset();
    mesk_c0.portrait_planes = "34";
    decyph_one_date__portrait_constructor(p.get(), &mesk_c0);
    const std::string more = plain_buffer();
    // The count covers planes 3 and 4 together; the placeholders checked below have no heading of
    // their own.
    EXPECT_EQ(count_of(more, "\n * имя черты: \""), 7u + 2u);
    EXPECT_NE(more.find("\n\n\n  < trines :: view-5 :: is not implemented yet >  \n\n\n"), std::string::npos);
    EXPECT_NE(more.find("\n\n\n  < plane 4 :: time-mark note view :: temporarily unavailable >  \n\n\n"),
              std::string::npos);
}

// A "0" in the planes puts the one-line heading before everything else, and it is followed by the
// time-mark line with "xx" placeholders for the time.
TEST_F(PortraitOutput, ShortInitialsWhenThePlanesHoldZero) {
    auto p = portrait_of("15.05.1990 Анна");
    mesk_c0.portrait_planes = "01";
    mesk_c0.portrait_sides = "inns-1  ";
    decyph_one_date__portrait_constructor(p.get(), &mesk_c0);
    const std::string text = plain_buffer();
    // find must return 0: the heading has to be the very first text in the buffer, not just
    // somewhere in it.
    EXPECT_EQ(text.find("\n••• ••• •••     имя > Анна \n-------------"), 0u) << text;
    EXPECT_NE(text.find(" времь .  xx'xx' [xx:xx:xx] --- 15.05.1990  .. возраст : "), std::string::npos) << text;
}

// The constructor is handed the record: the one-line heading, the side
// headings and the plane-5 sides it draws speak the language of that record,
// whatever the language of the global one.
TEST_F(PortraitOutput, TheConstructorFollowsTheRecordItIsHanded) {
    auto p = portrait_of("15.05.1990 Анна");
    struct lang_case {
        int global_lang, handed_lang;
        std::vector<std::string> shown, not_shown;
    };
    // In both cases the global and handed languages are opposite, so a piece in the output can
    // only come from the handed record. Each case lists what one language must show and what the
    // other must not.
    const lang_case cases[] = {
        {0,
         1,
         {"\n••• ••• •••    name > Анна \n", "marker . ", "    age : ", "\n * name of side option: \"tnm-1\" \n",
          "-- krone signs of time-name --", " explanation "},
         {"имя >", " времь . ", "возраст", "имя черты", "крона потворов времени", " примечание "}},
        {1,
         0,
         {"\n••• ••• •••     имя > Анна \n", " времь . ", "возраст : ", "\n * имя черты: \"врмн-1\" \n",
          "-- крона потворов времени --", " примечание "},
         {"name >", "marker", "    age", "name of side option", "krone signs of time-name", " explanation "}},
    };
    for (const lang_case& k : cases) {
        // The buffer is reset for each case, so the second case is not checked against the first
        // case's text.
        glb_reset();
        mesk_c0.menu_lang_flag = k.global_lang;
        // The handed record is a copy of the global one that differs only in language, planes "05"
        // (the one-line heading and plane 5) and put-all.
        MESK_CONFIG handed = mesk_c0;
        handed.menu_lang_flag = k.handed_lang;
        handed.portrait_planes = "05";
        handed.portrait_sides = "put-all  ";
        decyph_one_date__portrait_constructor(p.get(), &handed);
        const std::string text = plain_buffer();
        for (const std::string& piece : k.shown) EXPECT_NE(text.find(piece), std::string::npos) << piece;
        for (const std::string& piece : k.not_shown) EXPECT_EQ(text.find(piece), std::string::npos) << piece;
    }
}

// The views run through decyphrate_one_chronomark, which must leave the planes text exactly as it
// was given. In both views the test expects no "плоскость 3" heading, and the frequency side
// appears only in view 5.
TEST_F(PortraitOutput, ViewsFourAndFiveKeepThePlanesText) {
    CLNDR_NAME rec;
    ASSERT_GT(parse_calendaric_name("15.05.1990 Анна", &rec, &mesk_c0), 0);
    mesk_c0.portrait_planes = " /:3 ";
    for (int view : {4, 5}) {
        mesk_c0.view_flag = view;
        // Output from the previous view is dropped so that each view is checked on its own.
        out_.take();
        decyphrate_one_chronomark(&mesk_c0, rec);
        EXPECT_EQ(mesk_c0.portrait_planes, " /:3 ");
        const std::string shown = strip_colour_sequences(out_.take());
        EXPECT_NE(shown.find("облик временных потворов осты"), std::string::npos);
        EXPECT_EQ(shown.find("плоскость 3"), std::string::npos);
        EXPECT_EQ(shown.find("частота потворов в кроне времени") != std::string::npos, view == 5);
    }
}

// An 'e' in the planes makes the command print the encypherage sheet instead of a portrait. Only
// the sections named by the other signs appear, in the order given (6, 4, 5), and section III and
// every plane heading are absent.
TEST_F(PortraitOutput, PlanesWithEDrawTheEncypherageSheetInstead) {
    CLNDR_NAME rec;
    ASSERT_GT(parse_calendaric_name("15.05.1990 Анна", &rec, &mesk_c0), 0);
    mesk_c0.portrait_planes = "645e";
    out_.take();
    decyphrate_one_chronomark(&mesk_c0, rec);
    const std::string shown = strip_colour_sequences(out_.text());
    // the sections the planes name (6, 4, 5), and nothing of a portrait
    EXPECT_NE(shown.find("  VI.  ГЛАВНАЯ ЧЕРТА\n\n  вершина треугольника : '3'\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("IV.  БИ-КОМПОНЕНТНЫЕ ЧЕРТЫ"), std::string::npos);
    EXPECT_NE(shown.find("V.  СОЦИАЛЬНОЕ ПОЗИЦИОНИРОВАНИЕ"), std::string::npos);
    EXPECT_EQ(shown.find("III."), std::string::npos);
    EXPECT_EQ(shown.find("плоскость"), std::string::npos);
    // The sheet leaves the global buffer empty.
    EXPECT_EQ(gl_buf_len(), 0);
}

// A date given by year alone keeps its empty day and month fields, which gives "--1990". For "Анна
// Мария, Петровна Иванова" the test expects the name part "Анна-Мария-Петровна".
TEST_F(PortraitOutput, FileNamesOfTheSeparateStyle) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    const std::string folder = dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str() + "/";
    auto year_only = portrait_of("1990 Анна");
    EXPECT_EQ(decyph_one_date__portrait__prep_path(year_only.get(), &mesk_c0), folder + "--1990-Анна.txt");
    auto four = portrait_of("15.05.1990 Анна Мария, Петровна Иванова");
    EXPECT_EQ(decyph_one_date__portrait__prep_path(four.get(), &mesk_c0),
              folder + "15-05-1990-Анна-Мария-Петровна.txt");

    // With the name and its "-(1)" variant both present, the next free index is "-(2)".
    std::ofstream(folder + "15-05-1990-Анна-Мария-Петровна.txt") << "x";
    std::ofstream(folder + "15-05-1990-Анна-Мария-Петровна-(1).txt") << "x";
    EXPECT_EQ(decyph_one_date__portrait__prep_path(four.get(), &mesk_c0),
              folder + "15-05-1990-Анна-Мария-Петровна-(2).txt");
    // Line breaks are removed before counting, because a long notice can be broken across lines.
    // One "файл уже существует" notice is expected for each of the two taken names.
    EXPECT_EQ(count_of(without_breaks(out_.text()), without_breaks("файл уже существует")), 2u) << out_.text();

    // When no file is asked for, no path is returned.
    mesk_c0.write_to_file = 0;
    EXPECT_EQ(decyph_one_date__portrait__prep_path(four.get(), &mesk_c0), "");
}

// An entry of any kind at the name of a file of its own takes the name, a
// link whether it leads anywhere or not: the next name is chosen, as for a
// file, for a portrait and for an encypherage sheet.
TEST_F(PortraitOutput, AnEntryOfAnyKindTakesTheNameOfAFileOfItsOwn) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    mesk_c0.portrait_planes = "e";
    const std::string folder = dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str() + "/";
    auto p = portrait_of("15.05.1990 Анна");
    DATE_ENCYPHRAGE e;
    e.p_name = "Анна";
    ASSERT_TRUE(set_encyphrage_units(&e, "", "", "", "15", "05", "1990"));
    // Each kind of entry in ENTRY_KINDS in turn occupies the plain name, and both the portrait and
    // the sheet must then choose the "-(1)" name.
    for (const entry_kind& kind : ENTRY_KINDS) {
        SCOPED_TRACE(kind.name);
        kind.make(folder + "15-05-1990-Анна.txt");
        // err starts at -1, so the following check shows that a successful call sets it to 0.
        int err = -1;
        EXPECT_EQ(decyph_one_date__portrait__prep_path(p.get(), &mesk_c0, &err), folder + "15-05-1990-Анна-(1).txt");
        EXPECT_EQ(err, 0);
        EXPECT_EQ(decyph_one_date__encyphrage__prep_path(&e, &mesk_c0, &err), folder + "15-05-1990-Анна-(1).txt");
        EXPECT_EQ(err, 0);
        fs::remove(folder + "15-05-1990-Анна.txt");
        // Entry kinds that are links may also have made a target next to the name; it is removed
        // so the next kind starts from an empty folder.
        fs::remove(folder + "15-05-1990-Анна.txt-target");
    }
    // a name that cannot be looked at gives no path, and its reason
    fs::remove_all(folder);
    // A regular file stands where the portraits folder should be, so the name inside it cannot be
    // looked at and the call reports ENOTDIR.
    write_file(dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str(), "a file in the folder's place");
    // err starts at 0 here, so the ENOTDIR must be set by the call itself.
    int err = 0;
    EXPECT_EQ(decyph_one_date__portrait__prep_path(p.get(), &mesk_c0, &err), "");
    EXPECT_EQ(err, ENOTDIR);
    EXPECT_EQ(decyph_one_date__encyphrage__prep_path(&e, &mesk_c0, &err), "");
    EXPECT_EQ(err, ENOTDIR);
}

// A portrait in a file of its own that was made and not written (the disk
// full) is told as a file not written, with the reason, never as a path
// that could not be created or opened; nothing stays under its name. A
// file that could not be made is told as such, with the reason.
TEST_F(PortraitOutput, AFileNotWrittenIsToldWithItsReason) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    mesk_c0.view_flag = 4;
    mesk_c0.portrait_planes = "1";
    mesk_c0.portrait_sides = "put-all";
    const std::string folder = dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str();
    auto p = portrait_of("15.05.1990 Анна");
    {
        // The 1024-byte limit makes the write fail with EFBIG after the file has been made. The
        // limit ends with this scope, so the second run fails only because the folder is missing.
        file_size_limit full(1024);
        decyph_one_date__output_portrait(p.get(), &mesk_c0);
    }
    // compared without colours, blanks and line breaks: a long path is broken where the line is full
    std::string shown = strip_colour_sequences(out_.take());
    EXPECT_TRUE(holds_unbroken(shown, "> '" + folder + "/15-05-1990-Анна.txt'\nфайл не записан\n")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, std::string("> причина: ") + std::strerror(EFBIG))) << shown;
    EXPECT_FALSE(holds_unbroken(shown, "сбой открытия или создания файла")) << shown;
    EXPECT_FALSE(holds_unbroken(shown, "успешно записан")) << shown;
    // After the failed write neither the named file nor any other entry is left in the folder.
    EXPECT_TRUE(fs::is_empty(folder));

    fs::remove_all(folder);
    decyph_one_date__output_portrait(p.get(), &mesk_c0);
    shown = strip_colour_sequences(out_.take());
    EXPECT_TRUE(holds_unbroken(shown, "time portrait output: сбой открытия или создания файла")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, std::string("> причина: ") + std::strerror(ENOENT))) << shown;
}

// A portrait or an encypherage sheet in a file of its own names its file
// under the claim of the portraits folder: another instance that named the
// same file and holds the claim while it writes it keeps its file, and this
// one, waiting meanwhile, takes the next name.
TEST_F(PortraitOutput, AFileOfItsOwnNamedByAnotherInstanceMeanwhileIsKept) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    mesk_c0.view_flag = 1;
    const std::string folder = dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str();
    CLNDR_NAME rec;
    ASSERT_GT(parse_calendaric_name("15.05.1990 Анна", &rec, &mesk_c0), 0);
    struct output_case {
        const char* name;
        const char* planes;
        std::function<void()> write;
    } cases[] = {
        {"portrait", "1", [this] { decyph_one_date__output_portrait(portrait_of("15.05.1990 Анна").get(), &mesk_c0); }},
        {"encypherage sheet", "e", [&rec] { decyph_one_date__encyphrage(&mesk_c0, rec); }},
    };
    for (const output_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied between cases so that both start with the plain name free.
        for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
        mesk_c0.portrait_planes = c.planes;
        // The helper runs write while another claimant holds the folder and writes the plain name.
        // This call is expected to wait, report success, and leave the other file untouched.
        EXPECT_TRUE(written_while_another_claims(folder, c.write, folder + "/15-05-1990-Анна.txt",
                                                 "the other instance's\n", "успешно записан"));
        EXPECT_EQ(read_file(folder + "/15-05-1990-Анна.txt"), "the other instance's\n");
        EXPECT_NE(read_file(folder + "/15-05-1990-Анна-(1).txt"), "");
    }
}

TEST_F(PortraitOutput, TheTogetherStyleFollowsTheMenuLine) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 1;
    const std::string folder = dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str() + "/";
    auto p = portrait_of("15.05.1990 Анна");
    // Each of these menu lines writes to the single portraits file; only "77" below switches to
    // the command-77 file.
    for (const char* line : {"55", "вз", "23"}) {
        mesk_c0.cmd_input = line;
        EXPECT_EQ(decyph_one_date__portrait__prep_path(p.get(), &mesk_c0), folder + mesk_c0.filename_decyph_1by1.str());
    }
    mesk_c0.cmd_input = "77";
    mesk_c0.cmd77_file = "lists-out";
    EXPECT_EQ(decyph_one_date__portrait__prep_path(p.get(), &mesk_c0), folder + mesk_c0.cmd77_file.str());
}

TEST_F(PortraitOutput, TheFileCopyIsColourFreeAndAppended) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 1;
    mesk_c0.view_flag = 1;
    mesk_c0.cmd_input = "55";
    auto p = portrait_of("15.05.1990 Анна");
    // The portrait is written twice, so the test can check that the common file is appended to
    // rather than replaced: two copies of the view must be found in it.
    decyph_one_date__output_portrait(p.get(), &mesk_c0);
    decyph_one_date__output_portrait(p.get(), &mesk_c0);
    EXPECT_EQ(mesk_c0.write_fmt, "txt");
    const std::string path =
        dir_.string() + "/" + mesk_c0.folders[FOLDER_PORTRAITS].str() + "/" + mesk_c0.filename_decyph_1by1.str();
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(count_of(text, "[ 15.05.1990 ]     7."), 2u);
    // The file copy contains no escape byte, while the terminal copy keeps its colour sequence.
    EXPECT_EQ(text.find('\033'), std::string::npos);
    EXPECT_NE(out_.text().find("\033[0;35m15.05.1990"), std::string::npos);  // the terminal copy has its colours
    EXPECT_TRUE(holds_unbroken(out_.text(), "файл успешно записан")) << out_.text();
    EXPECT_EQ(gl_buf_len(), 0);
}

TEST_F(PortraitOutput, AnUnwritableFolderIsReported) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 3;
    mesk_c0.view_flag = 1;
    // With the portraits folder removed, the file of its own cannot be created; the test expects
    // the open-or-create notice and no success notice.
    fs::remove_all(dir_ / mesk_c0.folders[FOLDER_PORTRAITS].str());
    auto p = portrait_of("15.05.1990 Анна");
    decyph_one_date__output_portrait(p.get(), &mesk_c0);
    EXPECT_TRUE(holds_unbroken(out_.text(), "time portrait output: сбой открытия или создания файла")) << out_.text();
    EXPECT_EQ(out_.text().find("успешно записан"), std::string::npos);
}

TEST_F(PortraitOutput, ACutPortraitIsNeitherPrintedNorWritten) {
    mesk_c0.write_to_file = 1;
    mesk_c0.writing_style = 1;
    mesk_c0.view_flag = 1;
    mesk_c0.cmd_input = "55";
    auto p = portrait_of("15.05.1990 Анна");
    glb_reset();
    // The buffer is filled to 10 bytes short of its size, so the portrait cannot fit whole and is
    // cut.
    glb_append(std::string(static_cast<size_t>(GLOBAL_BUF_SIZE - 10), 'x'));
    out_.take();
    decyph_one_date__output_portrait(p.get(), &mesk_c0);
    EXPECT_NE(out_.text().find("> вычислительная память переполнена"), std::string::npos);
    // Neither the filler nor any part of the portrait is printed; only the overflow notice
    // appears. The buffer is cleared and no file is created.
    EXPECT_EQ(out_.text().find("xxxxxxxxxx"), std::string::npos);
    EXPECT_EQ(gl_buf_len(), 0);
    EXPECT_FALSE(fs::exists(dir_ / mesk_c0.folders[FOLDER_PORTRAITS].str() / mesk_c0.filename_decyph_1by1.str()));
}

}  // namespace
}  // namespace mesk
