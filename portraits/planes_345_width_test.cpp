// The drawings of planes 3, 4 and 5 stay within the layout's width in every
// screen mode and language: the 48 signs the narrow layout leaves a line, the
// wide frame's 89 in the others. A line that holds a long word may be
// wider: the portrait printer breaks it at a blank, never in a word.
#include <gtest/gtest.h>

#include "core/notices.h"
#include "portraits/kronal_names.h"
#include "portraits/plane_3.h"
#include "portraits/plane_4.h"
#include "portraits/plane_5.h"
#include "tests/support/portrait_support.h"

namespace mesk {
namespace {

// Lines whose text the layout gives whatever the width: the caption of a
// word cloud, the chain of row signs (as long as the name), the English
// group line and the wide group box of trines view 4, the stand-ins of the
// sides not drawn, the guide lines of the kronal names panel, the name digits
// at the head of plane 5.
bool fixed_line(const std::string& line) {
    return line.find("имена облеченья") != std::string::npos ||
           line.find("personal time-portrait") != std::string::npos || line.starts_with("   | ") ||
           line.starts_with("    | group") || line.starts_with(" . -------------------------------------- . ") ||
           line.find("\" --- : ") != std::string::npos ||
           (line.find_first_not_of(" -|") == std::string::npos && line.find('|') != std::string::npos);
}

// Words longer than any cell or line of the layouts.
const char* const LONG_WORDS[] = {"тетрагидропиранилциклопентилтетрагидропиридопиридиновые",
                                  "pneumonoultramicroscopicsilicovolcanoconiosis", "человеконенавистничество",
                                  "рентгеноэлектрокардиографический"};

// Whether the line holds one of the long words, whole or cut with "…".
bool holds_a_long_word(std::string_view line) {
    for (const char* w : LONG_WORDS) {
        std::string head;
        print_x_signs_from_mbyte_s(&head, 3, w);
        if (line.find(head) != std::string_view::npos) return true;
    }
    return false;
}

TEST(PlanesWidth, EverySideKeepsTheLayoutWidth) {
    for (int lang : {0, 1}) {
        for (int mode = 1; mode <= 3; ++mode) {
            reset_config(lang, mode);
            auto p = filled_portrait("11:11:11/15.05.1990 Анна");
            for (auto& r : p->vremen.row_words) r = {"длинноеслово", "ещёдлиннееслово", "кратко", "средненькое"};
            for (auto& layer : p->vrem.krona_words)
                for (auto& cell : layer) cell[0] = "имечко";
            auto q = filled_portrait("11:11:11/15.05.1990 Анна");
            for (auto& r : q->vremen.row_words) r = {LONG_WORDS[0], LONG_WORDS[1], LONG_WORDS[2], LONG_WORDS[3]};
            for (size_t layer = 0; layer < 9; ++layer)
                for (size_t cell = 0; cell < 9; ++cell)
                    q->vrem.krona_words[layer][cell][0] = LONG_WORDS[(layer + cell) % 4];
            q->vremen.krone_subj_word = LONG_WORDS[0];
            q->vremen.krone_obj_word = LONG_WORDS[1];
            q->vremen.name_pick_word = LONG_WORDS[0];
            q->vremen.krone_pick_word = LONG_WORDS[1];
            for (size_t i = 0; i < 40; ++i) {
                q->vremen.name_words.set(i, LONG_WORDS[i % 4]);
                q->vremen.krone_words.set(i, LONG_WORDS[(i + 1) % 4]);
            }
            for (TRINE& t : q->trines)
                for (auto& key : t.key_blocks) key.chosen_words[0] = LONG_WORDS[0];
            for (TRINE& t : q->trines)
                for (auto& list : t.key_words)
                    for (size_t i = 0; i < 12; ++i) list.set(i, LONG_WORDS[i % 4]);
            for (INN& inn : q->inns)
                for (size_t i = 0; i < 12; ++i) inn.all_key_words.set(i, LONG_WORDS[(i + 2) % 4]);
            KRONAL_NAMES names;
            ASSERT_EQ(parse_kronal_names("from-constant", &names, &mesk_c0), 1);
            std::vector<std::pair<std::string, std::string>> sides;
            for (const char* k : {"tr-1", "tr-1s", "tr-2", "tr-3", "tr-4"})
                sides.emplace_back(k, plane_3_side(k, p.get(), &mesk_c0, 19));
            for (const char* k : {"tnm-1", "tnm-note", "tnm-vr-nm", "tnm-kr-nm", "tnm-hor", "tnm-vert"})
                sides.emplace_back(k, plane_5_side(k, p.get(), &mesk_c0));
            sides.emplace_back("tmrk-1", prtrt_constr___kronal_signs__view_1(p.get(), 1));
            sides.emplace_back("tmrk-named", do_map(names, p.get(), 1));
            for (const char* k : {"tr-1", "tr-2", "tr-3", "tr-4"})
                sides.emplace_back(std::string(k) + " long", plane_3_side(k, q.get(), &mesk_c0, 19));
            for (const char* k : {"tnm-1", "tnm-vr-nm", "tnm-kr-nm", "tnm-hor", "tnm-vert"})
                sides.emplace_back(std::string(k) + " long", plane_5_side(k, q.get(), &mesk_c0));
            sides.emplace_back("tmrk-1 long", prtrt_constr___kronal_signs__view_1(q.get(), 1));
            // the width of the layout in each mode; only a line that holds a
            // word whole may be wider, and the printer breaks it at a blank
            const int limit = mode == 1 ? 48 : 89;
            for (const auto& [side, text] : sides) {
                for (const std::string& line : lines_of(text)) {
                    const std::string plain = strip_colour_sequences(line);
                    if (fixed_line(plain)) continue;
                    EXPECT_EQ(lines_broken_by_printer(line), std::vector<std::string>{}) << lang << mode << side;
                    if (holds_a_long_word(plain)) continue;
                    EXPECT_LE(signs_in_multibyte_s(plain.substr(0, plain.find_last_not_of(' ') + 1)), limit)
                        << lang << mode << side << " '" << plain << "'";
                }
            }
        }
    }
}

}  // namespace
}  // namespace mesk
