// The drawings of planes 3, 4 and 5 stay within the layout's width in every
// screen mode and language: the frame's 51 columns in the narrow layout, the
// wide frame's 89 (or the wider output of mode 3) in the others.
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
// group line of trines view 4.
bool fixed_line(const std::string& line) {
    return line.find("имена облеченья") != std::string::npos || line.find("personal time-portrait") != std::string::npos ||
           line.starts_with("   | ") || line.starts_with("    | group");
}

TEST(PlanesWidth, EverySideKeepsTheLayoutWidth) {
    for (int lang : {0, 1}) {
        for (int mode = 1; mode <= 3; ++mode) {
            reset_config(lang, mode);
            auto p = filled_portrait("11:11:11/15.05.1990 Анна");
            for (auto& r : p->vremen.row_words) r = {"длинноеслово", "ещёдлиннееслово", "кратко", "средненькое"};
            for (auto& layer : p->vrem.krona_words)
                for (auto& cell : layer) cell[0] = "имечко";
            KRONAL_NAMES names;
            ASSERT_EQ(parse_kronal_names("from-constant", &names, &mesk_c0), 1);
            std::vector<std::pair<std::string, std::string>> sides;
            for (const char* k : {"tr-1", "tr-1s", "tr-2", "tr-3", "tr-4"})
                sides.emplace_back(k, plane_3_side(k, p.get(), &mesk_c0, 19));
            for (const char* k : {"tnm-1", "tnm-note", "tnm-vr-nm", "tnm-kr-nm", "tnm-hor", "tnm-vert"})
                sides.emplace_back(k, plane_5_side(k, p.get(), &mesk_c0));
            sides.emplace_back("tmrk-1", prtrt_constr___kronal_signs__view_1(p.get(), 1));
            sides.emplace_back("tmrk-named", do_map(names, p.get(), 1));
            const int limit = mode == 1 ? 51 : std::max(89, lay().output_width);
            for (const auto& [side, text] : sides) {
                for (std::string line : lines_of(text)) {
                    line.erase(line.find_last_not_of(' ') + 1);
                    if (!fixed_line(strip_colour_sequences(line))) {
                        EXPECT_LE(signs_in_multibyte_s(line), limit) << lang << mode << side << " '" << line << "'";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace mesk
