// Whole-program scenarios of information section 8: the core-word tables and
// the pieces of text on speech names, reached from the information menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"

using namespace mesk_test;

namespace {

class CoreWordsProgram : public program_scenario {};

// The visible signs of a line (UTF-8 lead bytes; mesk-plain shows no colours).
int signs_of(const std::string& line) {
    int signs = 0;
    for (unsigned char ch : line) signs += (ch & 0xC0) != 0x80;
    return signs;
}

// The lines of the text the viewer showed under the title: between its date
// line and its closing frame line.
std::vector<std::string> shown_text(const std::string& output, const std::string& title) {
    std::vector<std::string> lines;
    // the viewer's title stands over its underline; the menus list it too
    size_t at = output.find(title);
    while (at != std::string::npos) {
        const size_t next = output.find_first_not_of(' ', at + title.size());
        if (next != std::string::npos && output.compare(next, 3, "'''") == 0) break;
        at = output.find(title, at + 1);
    }
    if (at == std::string::npos) return lines;
    const size_t date = output.find("|| ", at);
    const size_t frame = output.find(" ` ` ` -\n", date);
    if (date == std::string::npos || frame == std::string::npos) return lines;
    const size_t start = output.find('\n', date) + 1;
    const size_t end = output.rfind('\n', frame) + 1;
    std::string line;
    for (size_t i = start; i < end; ++i) {
        if (output[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += output[i];
        }
    }
    return lines;
}

// Lines that show a digit's words of `cells` rows: "d word d word d word".
size_t full_rows(const std::vector<std::string>& lines, size_t cells = 3) {
    size_t n = 0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::vector<std::string> t;
        for (std::string token; in >> token;) t.push_back(token);
        bool row = t.size() == 2 * cells && t[0].size() == 1 && t[0][0] >= '1' && t[0][0] <= '9';
        for (size_t k = 0; row && k < cells; ++k)
            row = t[2 * k] == t[0] && (static_cast<unsigned char>(t[2 * k + 1][0]) & 0x80);
        n += row;
    }
    return n;
}

size_t lines_with(const std::vector<std::string>& lines, const std::string& piece, size_t times) {
    size_t n = 0;
    for (const std::string& l : lines) n += count_of(l, piece) == times;
    return n;
}

TEST_F(CoreWordsProgram, StoredTableFromTheInformationMenu) {
    start(RU_FIRST_START);
    run_result r = again("7\ns8\n11\nb\nb\n0\n");
    EXPECT_NE(r.output.find(" 11. основные слова по порядку\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" 69. речевые имена"), std::string::npos);
    const std::vector<std::string> table = shown_text(r.output, "основные слова по порядку\n");
    ASSERT_FALSE(table.empty()) << r.output;
    // thirteen blocks, each closed by a line of three marks, then the note
    EXPECT_EQ(lines_with(table, "ᴪ", 3), 13u);
    // each block a line of three Russian words for every digit
    EXPECT_EQ(full_rows(table), 13u * 9);
    EXPECT_NE(r.output.find("( Слова во всех рядах после 28-го не упорядочивались. )"), std::string::npos);
    EXPECT_NE(r.output.find("обновлено 13.12.2026"), std::string::npos);
    EXPECT_EQ(r.output.find("это бред! пробуй иначе."), std::string::npos);
    // back twice: the main menu again, and 0 ends the program
    EXPECT_NE(r.output.find("Доброго дня и хорошей ночи"), std::string::npos);
}

struct lang_case {
    const char* first_start;
    const char *shuffled, *grouped, *pieces_title, *piece_6, *piece_9, *wrong;
};

// 12, 15 and 69 in the language of the first start; "16" names nothing.
void check_shuffled_grouped_and_pieces(const run_result& r, const lang_case& c) {
    const std::vector<std::string> shuffled = shown_text(r.output, c.shuffled);
    EXPECT_EQ(lines_with(shuffled, "ᴪ", 3), 13u) << c.shuffled;
    EXPECT_EQ(full_rows(shuffled), 13u * 9) << c.shuffled;
    EXPECT_EQ(r.output.find("( Слова во всех рядах"), std::string::npos);
    const std::vector<std::string> grouped = shown_text(r.output, c.grouped);
    EXPECT_EQ(lines_with(grouped, "////////////////////////////////////////////////////////////", 1), 18u) << c.grouped;
    const size_t pieces = r.output.find(c.pieces_title);
    ASSERT_NE(pieces, std::string::npos) << r.output;
    EXPECT_LT(pieces, r.output.find(c.piece_6, pieces));
    EXPECT_LT(r.output.find(c.piece_6, pieces), r.output.find(c.piece_9, pieces));
    EXPECT_EQ(count_of(r.output, c.wrong), 1u);
}

const char* const VIEWS_SCRIPT = "7\ns8\n12\n15\n69\n16\nb\nb\n0\n";

TEST_F(CoreWordsProgram, ShuffledTablesGroupedWordsAndPiecesInRussian) {
    const lang_case c = {RU_FIRST_START,
                         "основные слова вперемешку\n",
                         "все слова по цифрам\n",
                         "речевые имена ин инеи счёта\n",
                         "РЕЧЕВЫЕ ИМЕНА И ИХ КЛЮЧЕВЫЕ ЦИФРЫ",
                         "КАК ЧИТАТЬ ТАБЛИЦЫ",
                         "это бред! пробуй иначе."};
    start(c.first_start);
    check_shuffled_grouped_and_pieces(again(VIEWS_SCRIPT), c);
}

TEST_F(CoreWordsProgram, ShuffledTablesGroupedWordsAndPiecesInEnglish) {
    const lang_case c = {EN_FIRST_START,
                         "core words shuffled\n",
                         "all words by digit\n",
                         "---/---\n",
                         "SPEECH NAMES AND THEIR KEY DIGITS",
                         "HOW TO READ THE TABLES",
                         "wrong input. try again."};
    start(c.first_start);
    check_shuffled_grouped_and_pieces(again(VIEWS_SCRIPT), c);
}

TEST_F(CoreWordsProgram, EveryScreenShowsItsRowsWhole) {
    start(EN_FIRST_START);
    // classic and wide screens show three rows a block, the narrow screen two
    // (39 stored rows: nineteen blocks of two and one row alone; 21 concrete
    // rows: ten blocks of two and one alone)
    const struct {
        const char* width;
        int text_signs;                // the viewer's indent and text width
        size_t cells, closings, rows;  // of the stored and the concrete table
        std::string rule;              // of the grouped view
    } modes[] = {{"sw 2", 3 + 82, 3, 13, 7 * 9, std::string(60, '/')},
                 {"sw 3", 27 + 82, 3, 13, 7 * 9, std::string(60, '/')},
                 {"sw 1", 1 + 48, 2, 19, 10 * 9, std::string(40, '/')}};
    for (const auto& m : modes) {
        run_result r = again(std::string(m.width) + "\n7\ns8\n11\n14\n15\nb\nb\n0\n");
        for (const char* title : {"core words as stored\n", "concrete words shuffled\n", "all words by digit\n"}) {
            const std::vector<std::string> table = shown_text(r.output, title);
            ASSERT_FALSE(table.empty()) << m.width << " " << title;
            for (const std::string& line : table) EXPECT_LE(signs_of(line), m.text_signs) << m.width << ": " << line;
        }
        EXPECT_EQ(lines_with(shown_text(r.output, "core words as stored\n"), "ᴪ", m.cells), m.closings) << m.width;
        EXPECT_EQ(full_rows(shown_text(r.output, "concrete words shuffled\n"), m.cells), m.rows) << m.width;
        EXPECT_EQ(lines_with(shown_text(r.output, "all words by digit\n"), m.rule, 1), 18u) << m.width;
    }
}

TEST_F(CoreWordsProgram, PlusWritesTheTableAndThePiecesAsDocuments) {
    start(EN_FIRST_START);
    run_result r = again("7\ns8\n13+\n96+\nb\nb\n0\n");
    EXPECT_TRUE(file_exists(path("mesk-texts/mesk-text-813.pdf"))) << r.output;
    // the pieces' document is named by the pieces, not by the line as typed
    EXPECT_TRUE(file_exists(path("mesk-texts/mesk-text-7-69.pdf"))) << r.output;
    EXPECT_EQ(count_of(r.output, "file was written successfully"), 2u);
    EXPECT_EQ(r.output.find("wrong input. try again."), std::string::npos);
}

}  // namespace
