#include "info/core_words.h"

#include <algorithm>
#include <cstdio>

#include "core/chance.h"
#include "core/config.h"
#include "core/data.h"
#include "core/dates.h"
#include "core/info_viewer.h"
#include "core/text.h"
#include "info/info_documents.h"
#include "info/info_texts.h"

namespace mesk {

namespace {

constexpr std::string_view PLACEHOLDER = "(---/---)";
constexpr int PLACEHOLDERS = 5;

// The colours of the tables, by place.
constexpr std::array<std::string_view, 9> COLOURS = {"\033[0;34m", "\033[0;32m", "\033[0;36m",
                                                     "\033[0;35m", "\033[0;33m", "\033[0;31m",
                                                     "\033[0m",    "\033[1;33m", "\033[1;34m"};
constexpr int DIGIT_COLOUR = 4;
constexpr int LATE_DIGIT_COLOUR = 5;
constexpr int LATE_WORD_COLOUR = 0;

// A cell's half byte length and its padding blanks reach this many columns
// (a Cyrillic letter is two bytes: the cell is as wide as its letters).
constexpr int CELL = 22;
// The narrow screen's viewer wraps a line past 47 signs: there a block has
// two rows in cells of 18, so that a line of a digit stays whole (the
// longest word has 15 letters).
constexpr int NARROW_CELL = 18;
// The stored rows from this one on were not put in order; the blocks from
// here on are coloured apart.
constexpr int ORDERED_ROWS = 27;

constexpr int CORE_BLOCKS = 13;
constexpr int THING_BLOCKS = 14;
constexpr int IMAGE_BLOCKS = 7;

constexpr std::string_view STORED_NOTE =
    "\033[0;31m\n           ( Слова во всех рядах после 28-го не упорядочивались. )\n\n";
constexpr std::string_view GROUP_RULE =
    "\n\033[0;35m    ////////////////////////////////////////////////////////////\n\n";
constexpr std::string_view NARROW_GROUP_RULE = "\n\033[0;35m    ////////////////////////////////////////\n\n";
// The three colours a word of the grouped view is drawn in.
constexpr std::array<std::string_view, 3> GROUP_COLOURS = {"\033[0;36m", "\033[0;32m", "\033[0;34m"};

constexpr std::string_view SEPARATOR = "\n\n\n * * *   * * *   * * *   * * *   * * * \n\n";

constexpr int CORE_WORDS_SECTION = 8;
constexpr int PIECES_ENTRY = 6;  // the entry that tells of the pieces of text

// Words after the last one fill nothing: a full list drops them.
template <size_t N>
void append_word(std::array<COREWORD, N>& list, std::string_view word) {
    const int n = corewords_count(list);
    if (n < static_cast<int>(N)) list[n] = word;
}

// How the tables are laid out on the current screen: the rows of a block
// (the cells of a line), the width of a cell and the words a line of the
// grouped view.
struct TABLE_LAYOUT {
    int rows;
    int cell;
    int grouped_words;
};

TABLE_LAYOUT table_layout() { return scm() == 1 ? TABLE_LAYOUT{2, NARROW_CELL, 2} : TABLE_LAYOUT{3, CELL, 3}; }

// Blanks until half the word's byte length and their number reach a cell.
void pad_cell(std::string& buf, std::string_view word, int cell) {
    const int half = static_cast<int>(word.size() / 2);
    if (half < cell) buf.append(static_cast<size_t>(cell - half), ' ');
}

std::string_view word_colour(std::string_view colouring, int cell) {
    if (colouring == "random-color") return COLOURS[mesk_rand() % 5];
    if (colouring == "two-color") return COLOURS[cell == 1 ? 1 : 2];
    if (colouring == "one-color") return COLOURS[2];
    return COLOURS[0];
}

// The columns a cell takes with the three blanks after it.
int cell_stride(const TABLE_LAYOUT& l) { return 2 + l.cell + 3; }

// The row numbers of a block over its columns, and a rule.
void block_header(int r, int rows, std::string& buf) {
    const TABLE_LAYOUT l = table_layout();
    buf += "\n\033[0;32m  ";
    for (int k = 0; k < rows; ++k) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d.", r + k + 1);
        buf += number;
        if (k < rows - 1) buf.append(static_cast<size_t>(cell_stride(l) - 3), ' ');
    }
    buf += "\n\033[0;35m  ";
    const int dashes = l.rows == 3 ? 38 : (l.rows * cell_stride(l) - 3) / 2;
    for (int i = 0; i < dashes; ++i) buf += i ? " -" : "-";
    buf += "\n";
}

// A mark under the middle of each column.
void block_closing(int rows, std::string& buf) {
    const TABLE_LAYOUT l = table_layout();
    const int stride = cell_stride(l);
    buf += "\033[0;35m" + blanks(stride / 2);
    for (int k = 0; k < rows; ++k) buf += k ? blanks(stride - 1) + "ᴪ" : std::string("ᴪ");
    buf += "\n";
}

// One line of a block: two blanks, then the digit's words of the rows r to
// r + rows - 1 (a row past the digit's words shows its last word).
void print_cells(int digit, const COREWORDS_SET& table, int r, int rows, std::string_view colouring, std::string& buf) {
    if (digit < 0 || digit >= COREWORDS_SLOTS) return;
    const int cell = table_layout().cell;
    const auto& list = table.slots[digit];
    const int count = corewords_count(list);
    const std::string digit_text = std::to_string(digit);
    buf += "  ";
    for (int k = 0; k < rows; ++k) {
        const int row = std::clamp(r + k, 0, std::max(count - 1, 0));
        const bool late = r + k >= ORDERED_ROWS && colouring != "random-color";
        const std::string_view word = list[row].str();
        buf += COLOURS[late ? LATE_DIGIT_COLOUR : DIGIT_COLOUR];
        buf += digit_text;
        buf += ' ';
        buf += late ? COLOURS[LATE_WORD_COLOUR] : word_colour(colouring, k);
        buf += word;
        if (k < rows - 1) buf += "   ";
        pad_cell(buf, word, cell);
    }
    buf += "\n";
}

const COREWORDS_SET* set_by_name(std::string_view name, int* blocks) {
    if (name == "RUS_CORE_WORDS_SET") {
        *blocks = CORE_BLOCKS;
        return &RUS_CORE_WORDS_SET();
    }
    if (name == "RUS_THING_WORDS_SET") {
        *blocks = THING_BLOCKS;
        return &RUS_THING_WORDS_SET();
    }
    if (name == "RUS_IMAGE_WORDS_SET") {
        *blocks = IMAGE_BLOCKS;
        return &RUS_IMAGE_WORDS_SET();
    }
    return nullptr;
}

void stored_header(std::string& buf) {
    if (scm() == 1)
        buf += yaz() == 1 ? "\033[0;36m  Core words (verbal nouns) by their key\n"
                            "  digits, in the stored order: a digit's line\n"
                            "  holds its words of the block's two rows.\n"
                          : "\033[0;36m  Основные слова (отглагольные имена) по\n"
                            "  ключевым цифрам, в записанном порядке: в\n"
                            "  строке цифры её слова двух рядов.\n";
    else
        buf += yaz() == 1 ? "\033[0;36m  Core words (verbal nouns) by their key digits, in the stored order:\n"
                            "  the line of a digit holds its words of the block's three rows.\n"
                          : "\033[0;36m  Основные слова (отглагольные имена) по ключевым цифрам,\n"
                            "  в записанном порядке: в строке цифры её слова трёх рядов.\n";
}

void grouped_header(std::string& buf) {
    if (scm() == 1)
        buf += yaz() == 1 ? "\033[0;36m  All words of the three sets by their key\n  digits 1 to 9, shuffled.\n"
                          : "\033[0;36m  Все слова трёх наборов по ключевым\n  цифрам 1–9, вперемешку.\n";
    else
        buf += yaz() == 1 ? "\033[0;36m  All words of the three sets by their key digits 1 to 9, shuffled.\n"
                          : "\033[0;36m  Все слова трёх наборов по ключевым цифрам 1–9, вперемешку.\n";
}

// Shows a composed text with the viewer and, with to_file, writes what it
// framed as a document numbered document_code.
void show_composed(std::string_view code, std::string_view document_code, std::string_view title,
                   std::string_view date_word, const std::array<btext<16>, 6>& dates, std::string_view text,
                   bool to_file) {
    const int lang = yaz();
    std::string framed;
    mesk_info__fine_print_mesk_text_to(to_file ? &framed : nullptr, code, title, date_word, dates[3 * lang],
                                       dates[3 * lang + 1], dates[3 * lang + 2], text);
    if (to_file) write_info_document(mesk_nf()[CORE_WORDS_SECTION - 1], document_code, title, date_word, dates, framed);
}

}  // namespace

COREWORDS_SET parse_corewords_set(std::string_view text) {
    COREWORDS_SET set;
    for (int i = 0; i < PLACEHOLDERS; ++i) set.slots[0][i] = PLACEHOLDER;
    for (size_t at = 0; at < text.size();) {
        const std::string_view line = next_line(text, at);
        if (line.size() < 3 || line[0] < '1' || line[0] > '9' || line[1] != ' ') continue;
        std::string_view word = line.substr(2);
        word = trim_blanks(word.substr(0, word.find('\0')));
        if (!word.empty()) append_word(set.slots[line[0] - '0'], word);
    }
    return set;
}

const COREWORDS_SET& RUS_CORE_WORDS_SET() {
    static const COREWORDS_SET set = parse_corewords_set(data_file("corewords/verbal-nouns.txt"));
    return set;
}

const COREWORDS_SET& RUS_THING_WORDS_SET() {
    static const COREWORDS_SET set = parse_corewords_set(data_file("corewords/abstract-nouns.txt"));
    return set;
}

const COREWORDS_SET& RUS_IMAGE_WORDS_SET() {
    static const COREWORDS_SET set = parse_corewords_set(data_file("corewords/concrete-nouns.txt"));
    return set;
}

int corewords_count(std::span<const COREWORD> list) {
    const auto first_empty = std::find_if(list.begin(), list.end(), [](const COREWORD& w) { return w.empty(); });
    return static_cast<int>(first_empty - list.begin());
}

COREWORDS_GROUPED group_corewords(const COREWORDS_SET& a, const COREWORDS_SET& b, const COREWORDS_SET& c) {
    COREWORDS_GROUPED grouped;
    for (int d = 1; d <= 9; ++d)
        for (const COREWORDS_SET* set : {&a, &b, &c})
            for (int i = 0, n = corewords_count(set->slots[d]); i < n; ++i)
                append_word(grouped.slots[d], set->slots[d][i].str());
    return grouped;
}

void mixate_words_in_array(std::span<COREWORD> list) {
    const int count = corewords_count(list);
    for (int i = 0; i < count; ++i) {
        int j = count < 2 ? 0 : mesk_rand() % (count - 1);
        while (j == i && j != 0) j = mesk_rand() % (count - 1);
        if (i != j) std::swap(list[i], list[j]);
    }
}

void display__corewords_rows__print_1w_for_3_rows(int digit, const COREWORDS_SET& table, int r,
                                                  std::string_view colouring, std::string& buf) {
    print_cells(digit, table, r, table_layout().rows, colouring, buf);
}

void display__corewords_rows__print_N_blocks(int blocks, const COREWORDS_SET& table, std::string_view view,
                                             std::string& buf) {
    const bool random = view == "random";
    // the shuffles work on a copy: the sets stay as they are stored
    COREWORDS_SET shuffled;
    if (random) shuffled = table;
    const COREWORDS_SET& shown = random ? shuffled : table;
    // the rows of `blocks` blocks of three, laid out in blocks of the screen's rows
    const int all_rows = 3 * blocks;
    const int block_rows = table_layout().rows;
    for (int r = 0; r < all_rows;) {
        const int rows = std::min(block_rows, all_rows - r);
        block_header(r, rows, buf);
        for (int d = 1; d <= 9; ++d) {
            if (random) mixate_words_in_array(shuffled.slots[d]);
            print_cells(d, shown, r, rows, random ? "random-color" : "two-color", buf);
        }
        block_closing(rows, buf);
        r += rows;
        if (!random && (r == 27 || r == 28)) buf += "\n\n\n";
    }
}

void display__corewords__table_of_seqrows(std::string_view view, const COREWORDS_SET& table, int blocks,
                                          std::string& buf) {
    const bool as_is = view == "as-is";
    if (as_is) stored_header(buf);
    buf += "\n\n";
    mesk_srand(seed_ymd_hms());
    display__corewords_rows__print_N_blocks(blocks, table, view, buf);
    if (as_is) buf += STORED_NOTE;
}

void display__corewords__table_of_seqrows(std::string_view view, std::string_view set_name, std::string& buf) {
    int blocks = 0;
    if (const COREWORDS_SET* set = set_by_name(set_name, &blocks))
        display__corewords__table_of_seqrows(view, *set, blocks, buf);
}

void display__corewords__grouped_by_cyph__print_one_block(int digit, const COREWORDS_GROUPED& table, std::string& buf) {
    if (digit < 0 || digit >= COREWORDS_SLOTS) return;
    auto list = table.slots[digit];
    mixate_words_in_array(list);
    const int count = corewords_count(list);
    const int per_line = table_layout().grouped_words;
    const std::string_view rule = per_line == 3 ? GROUP_RULE : NARROW_GROUP_RULE;
    const std::string further = "\033[0;33m  " + std::to_string(digit) + "   ";
    buf += rule;
    for (int i = 0; i < count; ++i) {
        buf += i % per_line == 0 ? std::string_view("\033[0;33m      ") : std::string_view(further);
        buf += GROUP_COLOURS[mesk_rand() % 3];
        buf += list[i].str();
        buf += ' ';
        if (i % per_line == per_line - 1 || i == count - 1) buf += "\n";
    }
    buf += rule;
}

void display__corewords__grouped_by_cyph(const COREWORDS_GROUPED& table, std::string& buf) {
    grouped_header(buf);
    mesk_srand(seed_ymd_hms());
    for (int d = 1; d <= 9; ++d) display__corewords__grouped_by_cyph__print_one_block(d, table, buf);
}

void display__corewords__grouped_by_cyph(std::string& buf) {
    static const COREWORDS_GROUPED grouped =
        group_corewords(RUS_CORE_WORDS_SET(), RUS_THING_WORDS_SET(), RUS_IMAGE_WORDS_SET());
    display__corewords__grouped_by_cyph(grouped, buf);
}

int corewords_view_of(std::string_view line) {
    if (line.size() == 2 && line[0] == '1' && line[1] >= '1' && line[1] <= '5') return line[1] - '0';
    return 0;
}

std::string section_4_3_pieces(std::string_view line) {
    std::string pieces;
    if (line.empty() || (line[0] != '6' && line[0] != '9')) return pieces;
    for (char piece : std::string_view("691234"))
        if (line.find(piece) != std::string_view::npos) pieces += piece;
    return pieces;
}

std::string_view shitup__info_4_3_separator() { return SEPARATOR; }

std::string compose_section_4_3(std::string_view pieces) {
    const int lang = yaz();
    std::string text;
    for (char piece : pieces) {
        text += mesk__tx_SPEECH_NAMES(piece).text[lang];
        if (piece >= '1' && piece <= '4') text += SEPARATOR;
    }
    return text;
}

bool display_info__section_4_2__router(const std::string& line, bool to_file) {
    const int view = corewords_view_of(line);
    if (view == 0) return false;
    std::string table;
    switch (view) {
        case 1:
            display__corewords__table_of_seqrows("as-is", "RUS_CORE_WORDS_SET", table);
            break;
        case 2:
            display__corewords__table_of_seqrows("random", "RUS_CORE_WORDS_SET", table);
            break;
        case 3:
            display__corewords__table_of_seqrows("random", "RUS_THING_WORDS_SET", table);
            break;
        case 4:
            display__corewords__table_of_seqrows("random", "RUS_IMAGE_WORDS_SET", table);
            break;
        default:
            display__corewords__grouped_by_cyph(table);
            break;
    }
    const INFO_ENTRY& e = mesk_nf()[CORE_WORDS_SECTION - 1].entries[view];
    // without its entry the table shows an empty title and date line
    const bool has_entry = !e.code.empty();
    const std::string code = has_entry ? e.code.str() : std::to_string(CORE_WORDS_SECTION) + line;
    show_composed(code, code, has_entry ? e.title[yaz()] : "", has_entry ? date_note[2 + yaz()] : "", e.dates, table,
                  to_file);
    return true;
}

bool display_info__section_4_3__router(const std::string& line, bool to_file) {
    const std::string pieces = section_4_3_pieces(line);
    if (pieces.empty()) return false;
    const std::string text = compose_section_4_3(pieces);
    const int lang = yaz();
    const std::string_view title = lang == 1 ? "---/---" : "речевые имена ин инеи счёта";
    const INFO_ENTRY& e = mesk_nf()[CORE_WORDS_SECTION - 1].entries[PIECES_ENTRY];
    const std::string_view date_word = e.code.empty() ? "" : date_note[2 + lang];
    // the document is named by the pieces it holds, never by the typed line
    show_composed("7:" + line, "7:" + pieces, title, date_word, e.dates, text, to_file);
    return true;
}

}  // namespace mesk
