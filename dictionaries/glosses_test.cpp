// The Russian glosses of the two concordance sets: every entry carries one,
// in Cyrillic, beside the English sense of the same concordance number, and
// the sets hold exactly the glosses of tools/wordsets/glosses-ru.tsv.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/wordsets.h"

namespace mesk {
namespace {

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool ends_with(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// One concordance entry as its lines give it.
struct conc_entry {
    std::string number;  // "G1", "H8674"
    int number_lines = 0, gloss_lines = 0, sense_lines = 0;
    std::string gloss, sense;
};

constexpr std::string_view HEAD = "——: (";
constexpr std::string_view GLOSS = "——: |объяснение| ";
constexpr std::string_view SENSE = "——: |explanation| ";
constexpr std::string_view TAIL = " /:";

// Walks a concordance text entry by entry: an entry starts at a line that
// holds a key and ends at the line " >»-".
std::vector<conc_entry> read_concordance(std::string_view text) {
    std::vector<conc_entry> out;
    bool inside = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(at, eol - at);
        at = eol + 1;
        if (line.find(")--'") != std::string_view::npos) {
            out.emplace_back();
            inside = true;
            continue;
        }
        if (!inside) continue;
        conc_entry& e = out.back();
        if (line == " >»-") {
            inside = false;
        } else if (starts_with(line, HEAD) && line.find(")-«") != std::string_view::npos) {
            ++e.number_lines;
            size_t close = line.find(")-«");
            e.number = line.substr(HEAD.size(), close - HEAD.size());
        } else if (starts_with(line, GLOSS) && ends_with(line, TAIL)) {
            ++e.gloss_lines;
            e.gloss = line.substr(GLOSS.size(), line.size() - GLOSS.size() - TAIL.size());
        } else if (starts_with(line, SENSE) && ends_with(line, TAIL)) {
            ++e.sense_lines;
            e.sense = line.substr(SENSE.size(), line.size() - SENSE.size() - TAIL.size());
        }
    }
    return out;
}

// Decodes UTF-8 to code points; false when the text is not valid UTF-8.
bool code_points(std::string_view s, std::vector<char32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            unsigned char t = static_cast<unsigned char>(s[i + k]);
            if ((t >> 6) != 2) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return true;
}

// What is wrong with a gloss, or "" when it is a fit Russian gloss: Cyrillic
// letters only (no Latin, Greek or Hebrew), no apostrophe or bar, trimmed.
std::string gloss_fault(std::string_view g) {
    std::vector<char32_t> cps;
    if (!code_points(g, cps)) return "not UTF-8";
    if (cps.empty()) return "empty";
    if (cps.front() == U' ' || cps.back() == U' ') return "untrimmed";
    bool cyrillic = false;
    for (char32_t c : cps) {
        if ((c >= U'А' && c <= U'я') || c == U'ё' || c == U'Ё') cyrillic = true;
        if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return "Latin letter";
        if ((c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF)) return "Greek letter";
        if (c >= 0x590 && c <= 0x5FF) return "Hebrew letter";
        if (c == U'\'' || c == U'|' || c == U'\t' || c < 0x20) return "forbidden sign";
    }
    return cyrillic ? "" : "no Cyrillic letter";
}

TEST(Glosses, GlossFaultTellsAFitGlossFromAnUnfitOne) {
    const struct {
        const char* gloss;
        const char* fault;
    } cases[] = {
        {"Аарон, брат Моисея", ""},
        {"ёж", ""},
        {"«Не погуби», начало песни", ""},
        {"-надцать (в составе чисел)", ""},
        {"", "empty"},
        {" отец", "untrimmed"},
        {"the first letter", "Latin letter"},
        {"альфа, first", "Latin letter"},
        {"слово λόγος", "Greek letter"},
        {"отец אָב", "Hebrew letter"},
        {"сад |сад", "forbidden sign"},
        {"сад's", "forbidden sign"},
        {"(--/--)", "no Cyrillic letter"},
        {"12", "no Cyrillic letter"},
        {"\xD0", "not UTF-8"},
    };
    for (const auto& c : cases) EXPECT_EQ(gloss_fault(c.gloss), c.fault) << c.gloss;
}

TEST(Glosses, ReadingAConcordanceTextFindsEachEntrysLines) {
    auto es = read_concordance(
        "(ε.1|π.1)--'α'-«< \n/: zdq-entry /:\n——: (G1)-«Α»-[A] /:\n/: жвп-русский-смысл /:\n"
        "——: |объяснение| альфа /:\n/: zdq-english-sense /:\n——: |explanation| the first letter /:\n >»-\n"
        "(ε.2|π.9)--'ααρων'-«< \n——: (G2)-«Ἀαρών»-[Aarṓn] /:\n——: |explanation| Aaron /:\n >»-\n");
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0].number, "G1");
    EXPECT_EQ(es[0].gloss, "альфа");
    EXPECT_EQ(es[0].sense, "the first letter");
    EXPECT_EQ(es[0].gloss_lines, 1);
    EXPECT_EQ(es[1].number, "G2");
    EXPECT_EQ(es[1].gloss_lines, 0);  // a missing gloss line is seen
    EXPECT_EQ(es[1].sense_lines, 1);
}

struct conc_set {
    int set;
    char prefix;
    size_t entries;
};
const conc_set conc_sets[] = {{5, 'G', 5523}, {7, 'H', 8674}};

// Each entry has one number line, one gloss line and one English sense line;
// the numbers rise strictly, so each appears once and in order; the gloss is
// Russian and never the English sense left in its place.
TEST(Glosses, EveryConcordanceEntryHasOneRussianGlossBesideItsEnglishSense) {
    for (const conc_set& cs : conc_sets) {
        SCOPED_TRACE(cs.set);
        const DICT_SET* set = word_set(cs.set);
        ASSERT_NE(set, nullptr);
        auto es = read_concordance(set->text);
        ASSERT_EQ(es.size(), cs.entries);
        int last = 0, faults = 0;
        for (const conc_entry& e : es) {
            bool ok = e.number_lines == 1 && e.gloss_lines == 1 && e.sense_lines == 1 && e.number.size() > 1 &&
                      e.number[0] == cs.prefix && e.number.find_first_not_of("0123456789", 1) == std::string::npos;
            int n = ok ? std::stoi(e.number.substr(1)) : 0;
            std::string fault = ok ? gloss_fault(e.gloss) : "lines";
            if (ok && n <= last) fault = "number out of order";
            if (ok && e.gloss == e.sense) fault = "English sense in place of the gloss";
            if (!fault.empty() && ++faults <= 5) ADD_FAILURE() << e.number << ": " << fault << ": " << e.gloss;
            last = n;
        }
        EXPECT_EQ(faults, 0);
    }
}

// The gloss file that the generator merges, read from the source tree.
std::vector<std::pair<std::string, std::string>> gloss_file() {
    std::string here = __FILE__;
    std::string path = here.substr(0, here.rfind('/')) + "/../tools/wordsets/glosses-ru.tsv";
    std::ifstream in(path);
    std::vector<std::pair<std::string, std::string>> out;
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        out.emplace_back(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
    }
    return out;
}

// The sets hold the glosses of the gloss file, number for number: a gloss
// edited without regenerating the sets, or merged under a wrong number, shows.
TEST(Glosses, SetsHoldTheGlossFileNumberForNumber) {
    auto file = gloss_file();
    ASSERT_EQ(file.size(), 5523u + 8674u) << "tools/wordsets/glosses-ru.tsv not found or incomplete";
    size_t k = 0;
    int mismatches = 0;
    for (const conc_set& cs : conc_sets) {
        for (const conc_entry& e : read_concordance(word_set(cs.set)->text)) {
            ASSERT_LT(k, file.size());
            if ((file[k].first != e.number || file[k].second != e.gloss) && ++mismatches <= 5)
                ADD_FAILURE() << "set " << cs.set << ": " << e.number << " \"" << e.gloss
                              << "\", file: " << file[k].first << " \"" << file[k].second << "\"";
            ++k;
        }
    }
    EXPECT_EQ(k, file.size());
    EXPECT_EQ(mismatches, 0);
}

// A few entries whose glosses are known, at the ends and the middle of both
// sets: a shift of the glosses by one entry shows here.
TEST(Glosses, KnownEntriesCarryTheirGlosses) {
    const struct {
        int set;
        const char* number;
        const char* gloss;
    } cases[] = {
        {5, "G1", "альфа, первая буква алфавита; перен. первый"},
        {5, "G2", "Аарон, брат Моисея"},
        {5, "G3", "Аваддон, ангел-губитель"},
        {5, "G2516", "садиться, сидеть"},
        {5, "G5624", "полезный"},
        {7, "H1", "отец (в прямом и переносном смысле), праотец; глава, начальник"},
        {7, "H2", "отец (арам.)"},
        {7, "H8673", "девяносто"},
        {7, "H8674", "Фафнай, персидский наместник"},
    };
    const auto greek = read_concordance(word_set(5)->text), hebrew = read_concordance(word_set(7)->text);
    for (const auto& c : cases) {
        bool found = false;
        for (const conc_entry& e : c.set == 5 ? greek : hebrew)
            if (e.number == c.number) {
                EXPECT_EQ(e.gloss, c.gloss) << c.number;
                found = true;
            }
        EXPECT_TRUE(found) << c.number;
    }
}

}  // namespace
}  // namespace mesk
