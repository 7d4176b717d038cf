// Whole-program scenarios of control signs: text of the user's files, the
// names of files and folders and text typed at a prompt never bring their
// control signs to the terminal; typed names, entries and file names that
// hold control signs or broken UTF-8 never reach the files; and typed text
// is cut between signs, never inside one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/signs.h"
#include "options/option_names.h"
#include "options/router.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Where the output holds a control sign other than the newline, or an
// escape that begins none of the program's own colour sequences ("\033[0m",
// "\033[0;3Nm", "\033[1;3Nm"); npos when it holds none.
size_t foreign_control(const std::string& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(out[i]);
        if (b == '\n' || (b >= 0x20 && b != 0x7F)) continue;
        if (b != 0x1B) return i;
        const std::string_view rest = std::string_view(out).substr(i);
        if (rest.substr(0, 4) == "\033[0m") {
            i += 3;
            continue;
        }
        const bool colour = rest.size() >= 7 && rest.substr(0, 2) == "\033[" && (rest[2] == '0' || rest[2] == '1') &&
                            rest.substr(3, 2) == ";3" && rest[5] >= '1' && rest[5] <= '7' && rest[6] == 'm';
        if (!colour) return i;
        i += 6;
    }
    return std::string::npos;
}

std::string around(const std::string& out, size_t at) {
    return at == std::string::npos ? "" : out.substr(at < 40 ? 0 : at - 40, 80);
}

const char* const EN_LISTS = "mesk-cartotheques/mesk-examplary-cartotheque";

// The colour program: its own sequences must pass, only foreign ones are caught.
class ControlSigns : public program_scenario {
protected:
    ControlSigns() : program_scenario("mesk") {}
};

TEST_F(ControlSigns, AListsFileWithEscapeSequencesIsShownSafely) {
    start(EN_FIRST_START);
    // a shared lists file: a name that would clear the screen, an entry that
    // would set the terminal's title
    write_file(path(EN_LISTS), read_file(path(EN_LISTS)) +
                                   "\n* dates schedule --- [X\x1b[2JY\x07]:\n~ ~ ~ ~ ~ ~ ~ \n"
                                   "- 07.09.12.04.1961 : Yuri\x1b]0;owned\x07\x1b[2J\xc2\x9b"
                                   "2J \n"
                                   "---- ---- ----\n:::: :::: ::::\n\n");
    run_result r = again("77\nlh\nalc\n3\nb\n0\n");
    EXPECT_EQ(foreign_control(r.output), std::string::npos) << around(r.output, foreign_control(r.output));
    const std::string plain = mesk::strip_colour_sequences(r.output);
    EXPECT_NE(plain.find("list No.3 :: \"X^[[2JY^G\""), std::string::npos) << plain;
    // the list shown and its portrait drawn, the name made visible
    EXPECT_NE(plain.find("07.09.12.04.1961 : Yuri^[]0;owned^G^[[2J\xEF\xBF\xBD"
                         "2J"),
              std::string::npos)
        << plain;
    EXPECT_NE(plain.find("Yuri^[]0;owned^G^[[2J\xEF\xBF\xBD"
                         "2J"),
              plain.rfind("list No.3"))
        << plain;
}

TEST_F(ControlSigns, TypedNamesEntriesAndFileNamesWithControlSignsAreRefused) {
    start(EN_FIRST_START);
    const std::string lists = read_file(path(EN_LISTS));
    const std::string config_before = read_file(path(EN_CONFIG));
    const std::string hostile = "a\0b\xff\x1b[2Jc"s;
    run_result r = again("77\nnl: " + hostile + "\nad 1\n21 06 1980 " + hostile + "\nb\nb\n" +  // a list, an entry
                         "11\nfnk\n" + hostile + "\nb\n" +                                      // a file name
                         "55\n15.05.1990 " + hostile + "\nb\n0\n");                             // a portrait's name
    EXPECT_EQ(
        count_of(mesk::without_breaks(r.output),
                 mesk::without_breaks("> the text holds control signs or broken letters (not UTF-8); it is not taken")),
        4u)
        << r.output;
    EXPECT_EQ(foreign_control(r.output), std::string::npos) << around(r.output, foreign_control(r.output));
    // nothing of it reached the files: the lists, the settings, the logs
    EXPECT_EQ(read_file(path(EN_LISTS)), lists);
    EXPECT_EQ(conf_value(read_file(path(EN_CONFIG)), "filename_kronal_names"),
              conf_value(config_before, "filename_kronal_names"));
    for (const auto& e : fs::recursive_directory_iterator(dir_.path())) {
        if (e.is_symlink() || !e.is_regular_file()) continue;  // the program is linked in
        const std::string text = read_file(e.path().string());
        EXPECT_EQ(text.find("\x1b[2Jc"), std::string::npos) << e.path();
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << e.path();
    }
}

// ---- cuts between signs ----------------------------------------------------------------

// Whether every sign of the text is whole (no byte of a sign cut off).
bool whole_signs(const std::string& text) {
    for (size_t i = 0; i < text.size(); i += mesk::sign_at(text, i).bytes)
        if (mesk::sign_at(text, i).cp < 0) return false;
    return true;
}

std::string times(const std::string& sign, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += sign;
    return s;
}

class SignCuts : public program_scenario {};

// A number of study 21 is read from the first 19 signs of its line, a
// portrait's file gets as much of a long name as a file name holds (255
// bytes with its ending), and the filling loop of 77 quotes the first three
// signs of a line it refuses: each cut falls between two letters.
TEST_F(SignCuts, TypedTextIsCutBetweenSigns) {
    start(EN_FIRST_START);
    const std::string portrait_head = "15-05-1990-";
    struct cut_case {
        std::string name;
        std::string script;
        std::string shown;      // what the output must hold, breaks aside
        std::string file_name;  // a portrait file it must write, or ""
    };
    const cut_case cases[] = {
        {"numbers_21", "21\n" + times("я", 20) + "\nb\n",
         "conversion error: string '" + times("я", 19) + "' contains non-number sings", ""},
        {"lists_77", "77\nad 2\n1 Анна\nb\nb\n", "don't mix letters and digits '1 А..'", ""},
        {"portrait_file", "55+\n15.05.1990 " + times("Я", 300) + "\nb\n", "file is written successfully",
         portrait_head + times("Я", 120) + ".txt"},
        // the same again: the indexed name is shortened for its longer ending
        {"portrait_file_again", "55+\n15.05.1990 " + times("Я", 300) + "\nb\n", "file is written successfully",
         portrait_head + times("Я", 118) + "-(1).txt"},
    };
    for (const cut_case& c : cases) {
        const run_result r = again(c.script + "0\n");
        EXPECT_TRUE(whole_signs(r.output)) << c.name;
        EXPECT_TRUE(mesk::holds_unbroken(r.output, c.shown)) << c.name << "\n" << r.output;
        EXPECT_EQ(r.output.find("forbidden path"), std::string::npos) << c.name;
        if (!c.file_name.empty()) {
            EXPECT_EQ(c.file_name.size(), 255u) << "the longest name a file system takes";
            EXPECT_TRUE(fs::is_regular_file(path("mesk-time-portraits/" + c.file_name))) << c.name;
        }
    }
}

// ---- typed text shown back -------------------------------------------------------------

// A line with escape sequences that would send the cursor home and clear the
// screen, a bell, a C1 control sign and a backspace (no digit: a digit would
// make it a value at some prompts); and how it is shown back.
const std::string TYPED = "\x1b[H\x1b[J\x07\xc2\x9b\x08";
const std::string SHOWN = "^[[H^[[J^G\xEF\xBF\xBD^H";

// Names of files and of a folder, laid in every folder a file tree shows
// (the dictionaries, the date lists, the program folder of the words file):
// one would set the terminal's title and ring its bell, one clear the
// screen, one break the tree's line; and how the trees show them.
const std::vector<std::string> HOSTILE_FILES = {"\x1b]0;owned\x07x", "\x1b[2Jy"};
const std::string HOSTILE_FOLDER = "d\x07ir", HOSTILE_INNER_FILE = "new\nline";
const std::vector<std::string> TREE_SHOWN = {"^[]0;owned^Gx", "^[[2Jy", "d^Gir/", "new^Jline"};
const char* const TREE_FOLDERS[] = {"mesk-dicts", "mesk-cartotheques", "."};

void lay_hostile_names(const std::string& program_folder) {
    for (const char* folder : TREE_FOLDERS) {
        const std::string at = program_folder + "/" + folder + "/";
        for (const std::string& name : HOSTILE_FILES) write_file(at + name, "x\n");
        fs::create_directory(at + HOSTILE_FOLDER);
        write_file(at + HOSTILE_FOLDER + "/" + HOSTILE_INNER_FILE, "x\n");
    }
}

struct typed_at_prompt {
    std::string name;
    std::string script;
    std::vector<std::string> shown;  // what the output must hold, colours and breaks aside
};

// The typed line between two pieces, as a line of a script.
std::string typed(const std::string& before = "", const std::string& after = "") {
    return before + TYPED + after + "\n";
}

// The line typed at every prompt of the program, each prompt in a run of its own.
std::vector<typed_at_prompt> typed_at_every_prompt() {
    std::vector<typed_at_prompt> rows = {
        {"main_menu", typed() + typed("h ") + "\n" + typed("sw ") + typed("", "+"), {}},
        {"guide", "h\n" + typed() + "?\n" + typed(), {}},
        {"words_44", "44\n" + typed() + typed("zebra") + typed("1 ") + typed("d ") + "b\n", {}},
        {"search_45",
         "45\n" + typed() + typed("'", "'") + typed("(1)(1)('a", "b')") + typed("'a", "'") + typed("1 ") +
             typed("('", "')") + typed("4-") + "b\n",
         {"> '" + SHOWN + "'", "> 1 " + SHOWN, "for query 1 | 1 — ''a" + SHOWN + "b''",
          "for search_token '" + SHOWN + "' nothing (else) is found", "sequence 'a" + SHOWN + "' is out off",
          "lexem '4-" + SHOWN + "' is no key pair"}},
        {"portraits_55", "55\n" + typed() + typed("15.05.1990 ") + typed("15.05.1990") + "b\n", {}},
        {"lists_77", "77\n" + typed() + typed("1 ") + typed("nl: ") + "b\n", {}},
        {"lists_77_filling",
         "77\nad 1\n" + typed() + typed("1 ") + typed("2.") + "b\nb\n",
         {"don't mix letters and digits '1 ^[..'", "what did you mean by that? '2.^[..'"}},
        {"options_11", "11\n" + typed() + "b\n", {}},
        {"numbers_21", "21\n" + typed() + typed("1") + "b\n", {}},
        {"letters_22", "22\n" + typed() + typed("abc") + "b\n", {}},
        {"time_marks_23", "23\n" + typed() + typed("15.05.1990") + "b\n", {}},
        {"digit_rows_33", "33\n" + typed() + typed("1") + "b\n", {}},
        {"information_7", "7\n" + typed() + typed("1") + "s8\n" + typed() + "b\nb\n", {}},
        {"dictionaries_initializer", "11\nwdd\n" + typed() + typed("tk ") + typed("im 1 ") + "b\nb\n", {}},
        // the file trees of the options and of the commands' own option screens
        {"file_trees_11", "11\ndt1\nb\ndt2\nb\nbk1\nb\nbk2\nb\nssn\nb\nctq\nb\nnis\nb\nb\n", TREE_SHOWN},
        {"file_trees_44", "44\ndt1\nb\ndt2\nb\nfile\nb\nb\n", TREE_SHOWN},
        {"file_trees_55", "55\nssn\nb\nb\n", TREE_SHOWN},
        {"file_trees_77", "77\nctq\nb\nssn\nb\nb\n", TREE_SHOWN},
    };
    // every option screen, by the first keyword of its row
    int n = 0;
    for (const mesk::OPTION_ROW& row : mesk::option_table()) {
        const std::string key(mesk::option_keywords(row.option).front());
        std::vector<std::string> shown;
        if (row.option == mesk::option_name::planes) shown = {"no nothing in '" + SHOWN + "'"};
        rows.push_back({"option_" + std::to_string(++n), "11\n" + key + "\n" + typed() + typed("+") + "b\nb\n", shown});
    }
    return rows;
}

// Both programs: the plain one shows no escape sign and no other control
// sign; the colour one none but its own colour sequences. The folders the
// file trees show hold hostile names.
class TypedControlSigns : public ::testing::TestWithParam<const char*> {
protected:
    // One program folder after its first start; each run works on a copy.
    void SetUp() override {
        const run_result r = run_program(GetParam(), template_.path(), EN_FIRST_START);
        ASSERT_EQ(r.status, 0) << r.output;
        lay_hostile_names(template_.path());
    }
    run_result run(const std::string& script) {
        temp_folder dir;
        fs::copy(template_.path(), dir.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        // an Enter first: the press-ENTER of the start-up
        return run_program(GetParam(), dir.path(), "\n" + script);
    }
    temp_folder template_;
};

TEST_P(TypedControlSigns, AreShownBackVisibleAtEveryPrompt) {
    const bool plain = std::string(GetParam()) == "mesk-plain";
    for (const typed_at_prompt& row : typed_at_every_prompt()) {
        const run_result r = run(row.script);
        ASSERT_EQ(r.status, 0) << row.name << "\n" << r.output;
        if (plain) {
            EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << row.name;
        }
        const size_t foreign = foreign_control(r.output);
        EXPECT_EQ(foreign, std::string::npos) << row.name << ": " << around(r.output, foreign);
        const std::string shown = mesk::strip_colour_sequences(r.output);
        for (const std::string& piece : row.shown)
            EXPECT_TRUE(mesk::holds_unbroken(shown, piece)) << row.name << ": " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TypedControlSigns, ::testing::Values("mesk", "mesk-plain"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "mesk" ? std::string("Colour") : std::string("Plain");
                         });

}  // namespace
