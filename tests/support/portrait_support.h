// A filled time-portrait for the tests of the plane renderers.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "portraits/speech_names.h"
#include "tests/support/test_support.h"

namespace mesk {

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
