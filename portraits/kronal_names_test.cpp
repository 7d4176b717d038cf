#include "portraits/kronal_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data.h"
#include "tests/support/portrait_support.h"

namespace mesk {
namespace {

std::string sample() { return std::string(data_file("samples/kronal-names.txt")); }

std::string plain(const std::string& s) { return strip_colour_sequences(s); }

class KronalNames : public temp_folder_test {
protected:
    void SetUp() override { use(0, 1); }
    // The program folder of this test, its settings folder made, in the language and screen mode.
    void use(int lang, int mode) {
        reset_config_here(lang, mode);
        mesk_c0.filename_kronal_names = lang == 1 ? "mesk-kronal-names" : "меск-имена-кроны";
        mesk_c0.folders[FOLDER_SETUPS] = lang == 1 ? "mesk-setups" : "меск-настройки";
        std::filesystem::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_SETUPS].str());
    }
    void write_names(const std::string& text) { write_file(kronal_names_path(&mesk_c0), text); }
    captured_output out_;
};

TEST_F(KronalNames, TheSampleParsesWhole) {
    KRONAL_NAMES t;
    const kronal_parse_result r = parse_kronal_names_text(sample(), &t);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(t.names[1].str(), "зерно");
    EXPECT_EQ(t.names[17].str(), "пламя");
    EXPECT_EQ(t.names[36].str(), "венец");
    EXPECT_EQ(parse_kronal_names("from-constant", &t, &mesk_c0), 1);
    EXPECT_EQ(t.names[0].str(), "(names-loaded-from-constant)");
}

// The sample start-up writes, under the file name of either language.
TEST_F(KronalNames, TheSampleFileParsesInBothLanguages) {
    for (int lang : {0, 1}) {
        use(lang, 2);
        write_names(sample());
        KRONAL_NAMES t;
        std::string notice;
        EXPECT_EQ(parse_kronal_names("from-file", &t, &mesk_c0, &notice), 1) << lang;
        EXPECT_EQ(notice, "");
        EXPECT_EQ(t.names[0].str(), "(names-loaded-from-file)");
        EXPECT_EQ(t.names[35].str(), "душа");
    }
}

TEST_F(KronalNames, MalformedTextsFailAtTheirMark) {
    std::string cut = sample();
    cut.erase(cut.find("[17]---'"), 8);
    std::string late = sample();
    late.replace(late.find("[01]---'"), 8, "[xx]---'");
    late += "[01]---'поздно'";
    std::string unclosed = sample();
    unclosed = unclosed.substr(0, unclosed.find("[36]---'") + 12);  // "[36]---'вен" (Cyrillic: 2 bytes a sign)
    const struct {
        std::string text;
        int missing;
    } cases[] = {
        {"", 1},
        {"no marks at all", 1},
        {cut, 17},
        {late, 2},                                // 01 found last: 02 is not found after it
        {"[01]---'a'[03]---'c'[02]---'b'", 3},    // 03 is needed after 02
        {unclosed, 36},                           // a mark without its closing apostrophe
        {std::string(4'095, ' ') + sample(), 1},  // the marks lie past the bytes read
        {"[01]---", 1},
        {"[01]---'", 1},
        {std::string("[01]---'a\0b'", 13) + sample().substr(sample().find("[02]")), 1},  // the text ends at a NUL
    };
    for (const auto& c : cases) {
        KRONAL_NAMES t;
        const kronal_parse_result r = parse_kronal_names_text(c.text, &t);
        EXPECT_FALSE(r.complete) << c.missing;
        EXPECT_EQ(r.missing_code, c.missing);
    }
    KRONAL_NAMES t;
    parse_kronal_names_text(cut, &t);
    EXPECT_EQ(t.names[16].str(), "корень");  // names before the missing mark stay
    EXPECT_EQ(t.names[18].str(), "");
}

// Every cut of the sample and bytes changed anywhere in it are read safely:
// a cut before the last name fails, and no name passes its slot.
TEST_F(KronalNames, CutAndChangedSamplesAreReadSafely) {
    const std::string text = sample();
    const size_t last_close = text.find('\'', text.find("[36]---'") + 8);
    for (size_t n = 0; n <= text.size(); ++n) {
        KRONAL_NAMES t;
        EXPECT_EQ(parse_kronal_names_text(text.substr(0, n), &t).complete, n > last_close) << n;
    }
    std::string changed = text;
    for (size_t i = 0; i < changed.size(); i += 7) {
        changed[i] = static_cast<char>(changed[i] ^ 0x5a);
        KRONAL_NAMES t;
        parse_kronal_names_text(changed, &t);
        for (const auto& name : t.names) EXPECT_LE(name.size(), 383u);
    }
}

TEST_F(KronalNames, ALongNameIsCutToItsSlotAndBox) {
    std::string text;
    for (int code = 1; code <= 36; ++code) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "[%02d]---'", code);
        text += mark + (code == 5 ? std::string(500, 'n') : "x") + "'\n";
    }
    KRONAL_NAMES t;
    EXPECT_TRUE(parse_kronal_names_text(text, &t).complete);
    EXPECT_EQ(t.names[5].size(), 383u);
    const std::array<std::string, 5> box = fill_frame(std::string(100, 'y'), 3, 10);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(plain(box[static_cast<size_t>(r)]), "( yyyyyyyy )");
    EXPECT_EQ(box[3], "");
    // one leading blank of a line is skipped; short names are filled with blanks
    const std::array<std::string, 5> two = fill_frame("abcdefgh ijk", 2, 10);
    EXPECT_EQ(plain(two[0]), "( abcdefgh )");
    EXPECT_EQ(plain(two[1]), "( ijk      )");
}

TEST_F(KronalNames, ControlSignsOfANameAreMadeVisible) {
    std::string text;
    for (int code = 1; code <= 36; ++code) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "[%02d]---'", code);
        text += mark + std::string(code == 7 ? "a\x1b]0;owned\x07\x1b[2Jb\nc" : "x") + "'\n";
    }
    KRONAL_NAMES t;
    EXPECT_TRUE(parse_kronal_names_text(text, &t).complete);
    EXPECT_EQ(t.names[7].str(), "a^[]0;owned^G^[[2Jb\nc");
}

TEST_F(KronalNames, AMissingFileOrMarkLeavesTheSideOut) {
    auto p = filled_portrait("15.05.1990 Анна");
    out_.take();
    const std::string missing = unwrapped(plain(prtrt_constr___kronal_names_tree(p.get(), &mesk_c0)));
    EXPECT_NE(missing.find("> в файле с именами кроны не найдено ни одной управляющей цепи знаков"), std::string::npos)
        << missing;
    EXPECT_NE(missing.find("> отрисовка черт подраздела с именами кроны пропущена"), std::string::npos);
    EXPECT_EQ(missing.find("описания деев кроны"), std::string::npos);
    std::string cut = sample();
    cut.erase(cut.find("[30]---'"), 8);
    use(1, 2);
    write_names(cut);
    const std::string no_mark = unwrapped(plain(prtrt_constr___kronal_names_tree(p.get(), &mesk_c0)));
    EXPECT_NE(no_mark.find("> file with kronal names does not contain control chains"), std::string::npos) << no_mark;
    EXPECT_NE(no_mark.find("> portrait subtraits drawing of kronal names skipped"), std::string::npos);
    EXPECT_EQ(no_mark.find("kronal deias of time name, described"), std::string::npos);
    EXPECT_EQ(out_.text(), "");  // the notices go with the portrait
}

// Code 17 is the second sign of layer 2: its box stands below that layer in
// the panel, beside the box of code 20 in the page.
TEST_F(KronalNames, ARenamedCodeShowsInItsBox) {
    std::string text = sample();
    text.replace(text.find("[17]---'пламя'"), std::string("[17]---'пламя'").size(), "[17]---'огненный цветок'");
    write_names(text);
    auto p = filled_portrait("15.05.1990 Анна");
    const std::string panel = plain(prtrt_constr___kronal_names_tree(p.get(), &mesk_c0));
    EXPECT_NE(panel.find("\n        |     ( огненный цветок      )\n"), std::string::npos) << panel;
    EXPECT_EQ(panel.find("пламя"), std::string::npos);
    // below it the box of code 16, under the first sign
    EXPECT_NE(panel.find("\n        ( корень               )\n"), std::string::npos);
    mesk_c0.screen_mode = 3;
    const std::string page = plain(prtrt_constr___kronal_names_tree(p.get(), &mesk_c0));
    EXPECT_NE(page.find("\n        ( огненный цветок          )  |     |     |   ( дом                      )\n"),
              std::string::npos)
        << page;
}

TEST_F(KronalNames, TheMapWithoutAPortraitShowsXSigns) {
    KRONAL_NAMES t;
    ASSERT_EQ(parse_kronal_names("from-constant", &t, &mesk_c0), 1);
    const std::string map = plain(do_map(t, nullptr, 0));
    EXPECT_NE(map.find("\n :x:   :x:   (x)   (x)   (x)   [x]   [x]   [x]\n"), std::string::npos) << map;
    EXPECT_NE(map.find("\n                      :x:\n"), std::string::npos);
    EXPECT_NE(map.find("[00]  [00]    00   00    0000\n"), std::string::npos);
    for (int code = 1; code <= 36; ++code)
        EXPECT_NE(map.find("( " + t.names[static_cast<size_t>(code)].str() + " "), std::string::npos);
}

}  // namespace
}  // namespace mesk
