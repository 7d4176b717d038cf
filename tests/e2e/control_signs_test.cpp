// Whole-program scenarios of control signs: text of the user's files never
// brings its control signs to the terminal, and typed names, entries and
// file names that hold control signs or broken UTF-8 never reach the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
