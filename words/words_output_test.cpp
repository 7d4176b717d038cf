#include "words/words_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/notices.h"
#include "symbols/alphabets.h"
#include "symbols/word_encyph.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// "abc" in the Latin alphabet: siffers 123, rows 123 / 35 / 8 with sums
// 6, 8, 8 (total 22), reductions 6 and 8, signs 6 (instantial) and 8
// (stantial), krone signs 4 and 5; the key letters are "i" and "s".
const std::string ABC_KEYS =
    "    \033[0;34m(i.\033[1;35m6\033[0;34m|s.\033[1;34m8\033[0;34m)--\033[0;31m'\033[0;32mabc\033[0;31m'\n";
const std::string ABC_ROWS =
    "    \033[0;31m'\033[0;32mabc\033[0;31m'\n\033[0;33m"
    "     123\033[0;35m —> \033[0;36m(\033[0;34m6\033[0;36m) \033[0;32m —> \033[0;34m'\033[1;35m6\033[0;34m'\n"
    "     35 \033[0;35m —> \033[0;36m(\033[0;34m8\033[0;36m) \033[0;32m —> \033[0;34m'\033[1;34m8\033[0;34m'\n"
    "     8  \033[0;35m —> \033[0;36m(\033[0;34m8\033[0;36m) \033[0;31m —x\n"
    "    \033[0;35m|———\033[0;34m|——————————/ (i.\033[1;35m6\033[0;34m|s.\033[1;34m8\033[0;34m)";
const std::string ABC_FOOT = "\033[0;34m\n     `````````````\n\n\n";

struct view_case {
    int view;
    std::string sheet;
};

class WordSheets : public ::testing::TestWithParam<view_case> {};

TEST_P(WordSheets, AbcInTheLatinAlphabet) {
    reset_config(1, 2);
    EXPECT_EQ(words_sheet(&mesk_c0, symbolised("abc", 2), GetParam().view), GetParam().sheet);
}

INSTANTIATE_TEST_SUITE_P(
    FourViews, WordSheets,
    ::testing::Values(
        view_case{1, ABC_KEYS}, view_case{2, ABC_KEYS + "    \033[0m---------   \033[0;34m123\n\n"},
        view_case{3, ABC_ROWS + ABC_FOOT},
        view_case{4, ABC_ROWS +
                         "\n\n     \033[0;34m\033[0;36m(\033[0;34m22\033[0;36m)   \033[0;35m'\033[0;32m68\033[0;35m'\n"
                         "\033[0;35m      '''\033[0;32m—>  \033[0;34m'''\033[0;32m—>  \033[0;31m(-.\033[0;35m4"
                         "\033[0;31m|-.\033[0;36m5\033[0;31m)\n" +
                         ABC_FOOT}),
    [](const ::testing::TestParamInfo<view_case>& i) { return "view_" + std::to_string(i.param.view); });

TEST(WordSheet, OneLetterWordHasOneRowMarkedAsLast) {
    reset_config(1, 2);
    const std::string sheet = words_sheet(&mesk_c0, symbolised("i", 2), 3);
    EXPECT_NE(sheet.find("     9\033[0;35m —> \033[0;36m(\033[0;34m9\033[0;36m) \033[0;31m —x\n"), std::string::npos)
        << sheet;
    EXPECT_EQ(sheet.find(" —> \033[0;34m'"), std::string::npos);
}

TEST(WordSheet, TwoLetterWordFirstRowIsTheTwoDigitRow) {
    reset_config(1, 2);
    // "ab": siffers 12, sum 3
    const std::string sheet = words_sheet(&mesk_c0, symbolised("ab", 2), 3);
    EXPECT_NE(sheet.find("     12\033[0;35m —> \033[0;36m(\033[0;34m3\033[0;36m) \033[0;32m —> \033[0;34m'\033[1;34m3"),
              std::string::npos)
        << sheet;
}

TEST(WordSheet, SumsOfTenAndTotalsOfAHundredTakeNoBlank) {
    reset_config(1, 2);
    // "is": siffers 91, sum 10 -> row "(10)" without a blank
    const std::string sheet = words_sheet(&mesk_c0, symbolised("is", 2), 3);
    EXPECT_NE(sheet.find("(\033[0;34m10\033[0;36m)\033[0;32m —> "), std::string::npos) << sheet;
    // a total of 100 or more: no blank after it in view 4
    WORD_ENCYPH w = symbolised("iiiiiiii", 2);
    ASSERT_GE(w.total, 100);
    const std::string four = words_sheet(&mesk_c0, w, 4);
    EXPECT_NE(four.find("(\033[0;34m" + std::to_string(w.total) + "\033[0;36m)  \033[0;35m'"), std::string::npos)
        << four;
}

TEST(WordStreamFrame, HeaderAndFooterByModeAndFileOutput) {
    reset_config(0, 2);
    glb_reset();
    mesk_c0.write_to_file = 0;
    ASSERT_TRUE(decyph_words__word_encyph_starter(&mesk_c0));
    EXPECT_EQ(
        global_buf,
        "\033[0;35m\n  — ——————————————————————————————————————— — \n ||\033[0;33m          П О Т В О Р Ы   И М Ё Н  "
        "      \033[0;35m|| \n  — ——————————————————————————————————————— — \n\n");
    glb_reset();
    reset_config(1, 1);
    mesk_c0.write_to_file = 1;
    ASSERT_TRUE(decyph_words__word_encyph_starter(&mesk_c0));
    EXPECT_EQ(
        global_buf,
        "\n\033[0;34m- - - - - - - - - - - - - - - - - - - - - - \n\033[0;34m: \033[0;36mfor words presented here, "
        "were taken    \033[0;34m: \n\033[0;34m===========================================\n\n\033[0;35m  > "
        "\033[1;34mrussian modern alphabet \n\033[0;35m  > \033[1;34mlatin modern alphabet \n\n\033[0;34m"
        "-------------------------------------------\n\033[0;35m\n  — ——————————————————————————————————————— — \n\n");
    glb_reset();
    ASSERT_TRUE(decyph_words__word_encyph_finaler());
    EXPECT_EQ(global_buf, "\033[0;35m\n  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' \n\033[0m");
    glb_reset();
}

// The stream printer must lay text out exactly as the smooth printer does.
TEST(WordStreamLayout, SameAsTheSmoothPrinter) {
    std::mt19937 gen(20260107u);
    const std::vector<std::string> pieces = {"word",
                                             "слово",
                                             " ",
                                             " ",
                                             "\n",
                                             "\n\n",
                                             "\033[0;34m",
                                             "\033[0m",
                                             "     ",
                                             "—",
                                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                             "x"};
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (int n = length(gen); n > 0; --n) text += pieces[pick(gen)];
        for (int width : {50, 92, 121}) {
            for (const std::string& prefix :
                 {std::string(), std::string(1, ' '), std::string(22, ' '), std::string(43, ' ')}) {
                // the terminal form, sign by sign
                std::string expected;
                {
                    captured_output cap;
                    smooth_print_by_width(0, prefix, width, text, 0.0f);
                    expected = cap.text();
                }
                std::string got;
                words_stream_layout(got, text, prefix, width);
                ASSERT_EQ(got, expected) << "width " << width << " prefix " << prefix.size() << "\n" << text;
            }
        }
    }
}

class StreamFiles : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_here(1, 2);
        glb_reset();
    }
    void TearDown() override { glb_reset(); }
    std::string streams() const { return dir_ + "/" + mesk_c0.folders[FOLDER_STREAMS].str(); }
};

TEST_F(StreamFiles, WithoutPlusNothingIsWrittenButTheFolderIsMade) {
    mesk_c0.write_to_file = 0;
    glb_append("\033[0;32mone\n");
    captured_output cap;
    decyph_words__output_words_stream(&mesk_c0);
    EXPECT_TRUE(fs::is_directory(streams()));
    EXPECT_TRUE(fs::is_empty(streams()));
    EXPECT_EQ(gl_buf_len(), 0);
    EXPECT_NE(cap.text().find("\033[0;32mone\n"), std::string::npos);
}

TEST_F(StreamFiles, ALongStreamIsPrintedAsTheSmoothPrinterLaysItOut) {
    // more than one piece of printing, with lines that wrap across the joins
    std::string text;
    for (int k = 0; text.size() < 3'500'000; ++k)
        text += k % 7 == 0 ? std::string(150, 'w') + " \033[0;32mслово " + std::to_string(k) + "\n"
                           : "    \033[0;34m(i.6|s.8)--\033[0;31m'\033[0;32mword" + std::to_string(k) + "\033[0;31m'\n";
    glb_append(text);
    captured_output cap;
    decyph_words__output_words_stream(&mesk_c0);
    std::string expected;
    smooth_print_by_width_2(&expected, 0, lay().cmd_indent.str(), lay().output_width, 0.0f, "%s", text);
    ASSERT_GE(cap.text().size(), expected.size());
    EXPECT_TRUE(cap.text().compare(0, expected.size(), expected) == 0) << "the stream comes first, whole";
}

// Two-keys lines kept as parts print and write the same bytes as the lines
// spelt in the buffer: random texts of more than one printing piece with
// parts of both alphabets at random places (also together, at the start and
// at the end), wide lines among them, printed and written with "+".
TEST_F(StreamFiles, LinesKeptAsPartsGiveTheBytesOfSpeltLines) {
    std::mt19937 gen(4242);
    const ALPHABET* alphabets[] = {&russian_modern_alphabet(), &english_modern_alphabet()};
    // short words, wide ones, and words of every length about the width
    std::vector<std::string> words = {"дом", "word", "слово", "", std::string(120, 'w')};
    for (int n = 1; n < 90; ++n) {
        words.push_back(std::string(static_cast<size_t>(n), 'q'));
        std::string w;
        for (int k = 0; k < n; ++k) w += "ж";
        words.push_back(w);
    }
    // the parts' words lie in one text
    std::string all_words;
    std::vector<size_t> word_at;
    for (const std::string& w : words) {
        word_at.push_back(all_words.size());
        all_words += w + " ";
    }
    mesk_c0.write_to_file = 1;
    fs::create_directories(streams());  // no run tells of making it
    for (int round = 0; round < 4; ++round) {
        std::string literal, spelt;
        two_keys_parts parts;
        parts.words = all_words;
        parts.alphabets = {alphabets[0], alphabets[1]};
        while (spelt.size() < (round == 3 ? 3'000u : 2'500'000u)) {
            if (gen() % 3 == 0) {
                const std::string line = gen() % 9 == 0 ? std::string(100 + gen() % 60, 'x') + " y\n"
                                                        : "\033[0;32mtext " + std::to_string(gen() % 1000) + "\n";
                literal += line;
                spelt += line;
            } else {
                const size_t n = gen() % words.size();
                const std::string& w = words[n];
                two_keys_part p{static_cast<uint32_t>(literal.size()), static_cast<uint32_t>(word_at[n]),
                                static_cast<uint16_t>(w.size()),       static_cast<uint8_t>(gen() % 2),
                                static_cast<char>('1' + gen() % 9),    static_cast<char>('1' + gen() % 9)};
                parts.list.push_back(p);
                ASSERT_EQ(parts.word(p), w);
                const size_t before = spelt.size();
                append_two_keys_sheet(spelt, parts.alphabet(p), w, p.instantial, p.stantial);
                ASSERT_EQ(two_keys_sheet_bytes(parts.alphabet(p), w.size()), spelt.size() - before);
            }
        }
        std::string shown[2];
        for (int kept = 0; kept < 2; ++kept) {
            glb_reset();
            glb_append(kept ? literal : spelt);
            captured_output cap;
            if (kept)
                decyph_words__output_words_stream(&mesk_c0, global_buf, parts);
            else
                decyph_words__output_words_stream(&mesk_c0);
            shown[kept] = cap.take();
        }
        SCOPED_TRACE("round " + std::to_string(round));
        // the same bytes but for the number of the file each was written to
        const std::string stem = streams() + "/" + mesk_c0.filename_words_stream.str();
        const std::string first = std::to_string(2 * round + 1), second = std::to_string(2 * round + 2);
        std::string renamed = shown[1];
        for (size_t at; (at = renamed.find(stem + "-" + second)) != std::string::npos;)
            renamed.replace(at, stem.size() + 1 + second.size(), stem + "-" + first);
        EXPECT_TRUE(renamed == shown[0]);
        EXPECT_TRUE(read_file(stem + "-" + first + ".txt") == read_file(stem + "-" + second + ".txt"));
        EXPECT_GT(read_file(stem + "-" + first + ".txt").size(), round == 3 ? 1'000u : 1'000'000u);
    }
}

TEST_F(StreamFiles, ThreeStreamsGoToThreeNumberedFilesWithoutColours) {
    mesk_c0.write_to_file = 1;
    captured_output cap;
    for (int k = 1; k <= 3; ++k) {
        glb_append("\033[0;32mstream " + std::to_string(k) + "\033[0m\n");
        decyph_words__output_words_stream(&mesk_c0);
    }
    const std::string stem = streams() + "/" + mesk_c0.filename_words_stream.str();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(read_file(stem + "-" + std::to_string(k) + ".txt"), "stream " + std::to_string(k) + "\n");
    }
    EXPECT_FALSE(fs::exists(stem + "-4.txt"));
    EXPECT_NE(cap.text().find("> file '\033[0;33m" + stem + "-3.txt\033[0;32m' is written successfully"),
              std::string::npos);
}

// A file name from the settings file (edited by hand) that holds control
// signs reaches the screen only through the safe display, in the text and
// the document notices alike.
TEST_F(StreamFiles, TheWrittenFileIsShownSafely) {
    mesk_c0.write_to_file = 1;
    mesk_c0.filename_words_stream = "stream\033[2Jcleared";
    for (const char* format : {"txt", "pdf"}) {
        SCOPED_TRACE(format);
        mesk_c0.write_fmt = format;
        captured_output cap;
        glb_append("words\n");
        decyph_words__output_words_stream(&mesk_c0);
        EXPECT_NE(cap.text().find("written successfully"), std::string::npos) << cap.text();
        EXPECT_EQ(cap.text().find("\033[2J"), std::string::npos) << cap.text();
    }
}

TEST_F(StreamFiles, AnotherInstanceWritingMeanwhileKeepsItsNumberedFile) {
    // the test is another instance that chose "-1" and writes it: it holds
    // the folder's lock until its file stands
    mesk_c0.write_to_file = 1;
    fs::create_directory(streams());
    const std::string stem = streams() + "/" + mesk_c0.filename_words_stream.str();
    EXPECT_TRUE(written_while_another_claims(
        streams(),
        [] {
            glb_append("this instance's stream\n");
            decyph_words__output_words_stream(&mesk_c0);
        },
        stem + "-1.txt", "the other instance's stream\n", "is written successfully"));
    EXPECT_EQ(read_file(stem + "-1.txt"), "the other instance's stream\n");
    EXPECT_EQ(read_file(stem + "-2.txt"), "this instance's stream\n");
}

TEST_F(StreamFiles, FirstFreeIndexInBothStyles) {
    fs::create_directory(streams());
    const std::string stem = streams() + "/s";
    for (const char* taken : {"-1.txt", "-2.txt", "-4.txt", "-(1).pdf"}) write_file(stem + taken, "x");
    btext<8> index = "-1";
    ASSERT_TRUE(fill_file_index(index, stem, ".txt", 1));
    EXPECT_EQ(index.str(), "-3");
    index = "-1";
    ASSERT_TRUE(fill_file_index(index, stem, ".pdf", 2));
    EXPECT_EQ(index.str(), "-(2)");
    index = "-1";
    ASSERT_TRUE(fill_file_index(index, stem, ".md", 1));
    EXPECT_EQ(index.str(), "-1");
}

// An entry of any kind at a numbered name takes the number, a link whether
// it leads anywhere or not: the next number is chosen, as for a file.
TEST_F(StreamFiles, AnEntryOfAnyKindTakesItsNumber) {
    fs::create_directory(streams());
    const std::string stem = streams() + "/s";
    for (const entry_kind& kind : ENTRY_KINDS) {
        SCOPED_TRACE(kind.name);
        kind.make(stem + "-1.txt");
        btext<8> index = "-1";
        int err = -1;
        ASSERT_TRUE(fill_file_index(index, stem, ".txt", 1, &err)) << std::strerror(err);
        EXPECT_EQ(index.str(), "-2");
        fs::remove(stem + "-1.txt");
        fs::remove(stem + "-1.txt-target");
    }
}

// A stream whose file was made and then not written (a full disk) is told
// as a file not written, with the reason, never as a path that could not
// be created or opened; nothing stays under its name.
TEST_F(StreamFiles, AFileMadeAndNotWrittenIsToldWithItsReason) {
    mesk_c0.write_to_file = 1;
    fs::create_directory(streams());
    glb_append(std::string(4096, 'x') + "\n");
    captured_output cap;
    {
        file_size_limit full(1024);
        decyph_words__output_words_stream(&mesk_c0);
    }
    const std::string path = streams() + "/" + mesk_c0.filename_words_stream.str() + "-1.txt";
    // compared without colours, blanks and line breaks: a long path is broken where the line is full
    const std::string shown = strip_colour_sequences(cap.text());
    EXPECT_TRUE(holds_unbroken(shown, "> '" + path + "'\nfile was not written\n")) << shown;
    EXPECT_TRUE(holds_unbroken(shown, std::string("> reason: ") + std::strerror(EFBIG))) << shown;
    EXPECT_FALSE(holds_unbroken(shown, "error creating or opening file")) << shown;
    EXPECT_TRUE(fs::is_empty(streams()));
}

TEST_F(StreamFiles, IndexSearchStopsAtAPathThatCannotBeLookedAt) {
    // a 255-byte stem leaves no room for "-N.txt": every index fails alike,
    // so the search ends at the first, with the system's reason
    fs::create_directory(streams());
    const std::string stem = streams() + "/" + std::string(255, 'n');
    btext<8> index = "-1";
    int err = 0;
    EXPECT_FALSE(fill_file_index(index, stem, ".txt", 1, &err));
    EXPECT_EQ(err, ENAMETOOLONG);
    EXPECT_EQ(index.str(), "-1");

    mesk_c0.write_to_file = 1;
    mesk_c0.menu_lang_flag = 1;
    mesk_c0.filename_words_stream = std::string(255, 'n');
    glb_append("text\n");
    captured_output cap;
    decyph_words__output_words_stream(&mesk_c0);
    EXPECT_NE(unwrapped(cap.text()).find(std::string("reason: ") + std::strerror(ENAMETOOLONG)), std::string::npos)
        << cap.text();
    EXPECT_EQ(cap.text().find("is written successfully"), std::string::npos);
}

TEST_F(StreamFiles, AnUnwritableFileIsReportedNotClaimed) {
    mesk_c0.write_to_file = 1;
    fs::create_directory(streams());
    // a folder in the file's place cannot be written as a file
    fs::create_directory(streams() + "/" + mesk_c0.filename_words_stream.str() + "-1.txt");
    mesk_c0.filename_words_stream = "no-such-folder/stream";
    glb_append("text\n");
    captured_output cap;
    decyph_words__output_words_stream(&mesk_c0);
    EXPECT_NE(unwrapped(cap.text()).find("words output stream: error creating or opening file"), std::string::npos)
        << cap.text();
    EXPECT_EQ(cap.text().find("is written successfully"), std::string::npos);
    EXPECT_EQ(gl_buf_len(), 0);
}

}  // namespace
}  // namespace mesk
