#include "portraits/plane_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace mesk::plane_text {
namespace {

// A speech name laid between the front of its line and the closing text:
// the closing text stands once in the line and counts in the fitting, and so
// does what the caller laid on the line before the front.
TEST(FittedBetween, TheClosingTextCountsOnceInTheFittingAndInTheLine) {
    for (int mode : {1, 2, 3}) {
        reset_config(1, mode);
        EXPECT_EQ(fitted_between("::'", "word", "'\n"), "::'word'\n");
        // no blank on the line: the printer cannot wrap it, so a name shows
        // whole only where the line holds it, else cut to what it holds
        const std::string front = "::'", word(200, 'x');
        const std::string line = fitted_between(front, word, "'");
        ASSERT_TRUE(line.starts_with(front) && line.ends_with("…'")) << line;
        const std::string cut = line.substr(front.size(), line.size() - front.size() - 1);
        EXPECT_TRUE(printer_keeps(front, cut, "'")) << mode;
        const std::string whole(static_cast<size_t>(signs(cut)), 'x');
        EXPECT_EQ(fitted_between(front, whole, "'"), front + whole + "'") << "a name that fits stays whole";
        EXPECT_FALSE(printer_keeps(front, whole + "x", "'")) << mode;
        // a longer closing text leaves the name less room
        EXPECT_EQ(fitted_between(front, word, "'---\n"), front + fit(word, signs(cut) - 3) + "'---\n") << mode;
        // what the caller laid before the front counts too, but is left out
        EXPECT_EQ(fitted_between(front, word, "'", "::::"), front + fit(word, signs(cut) - 4) + "'") << mode;
    }
}

}  // namespace
}  // namespace mesk::plane_text
