// A filled time-portrait for the tests of the plane renderers.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/notices.h"
#include "portraits/speech_names.h"
#include "tests/support/test_support.h"

namespace mesk {

// The lines of a portrait text (colours kept) that the portrait printer of
// the screen mode breaks elsewhere than at a blank, or so that blanks stand
// alone on a line of their own.
inline std::vector<std::string> lines_broken_by_printer(std::string_view text) {
    std::vector<std::string> broken;
    for (std::string_view line : line_views(text))
        if (!smooth_layout_breaks_at_blanks(line, lay().output_indent.str(), lay().output_width))
            broken.emplace_back(strip_colour_sequences(line));
    return broken;
}

// The portrait of a time-name line ("15.05.1990 Анна") filled with the
// configuration of mesk_c0 and the dictionaries loaded in it.
inline std::unique_ptr<TIME_PORTRAIT> filled_portrait(const char* line) {
    CLNDR_NAME rec;
    EXPECT_GT(parse_calendaric_name(line, &rec, &mesk_c0), 0) << line;
    auto p = new_time_portrait(rec, &mesk_c0);
    fill_time_portrait(p.get(), &mesk_c0);
    return p;
}

}  // namespace mesk
