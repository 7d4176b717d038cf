#include "studies/study_common.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

TEST(StudyLine, KeepsTheFirstSignsThatAreAllowed) {
    struct line_case {
        std::string typed;
        size_t limit;
        const char* punctuation;
        std::string kept;
    };
    const line_case cases[] = {
        {"12-3|4\n", 63, "-", "12-3"},
        {"Ab1яЁ z\n", 63, "", "Ab1яЁ"},
        {"яяя\n", 5, "", "яя"},  // a sign that does not fit whole is left out
        {"1\xD0"
         "2\n",
         63, "", "1"},  // a broken byte ends the line, the digit after it too
        {"1\xD0\n", 63, "", "1"},
        {"1\x80я\n", 63, "", "1"},
        {"ж\xD1\n", 63, "", "ж"},
        {"1€2\n", 63, "", "1"},  // signs of other lead bytes are not Cyrillic
        {std::string("1\0"
                     "2\n",
                     4),
         63, "", "1"},
    };
    for (const line_case& c : cases) {
        fed_input in(c.typed);
        EXPECT_EQ(read_study_line(c.limit, c.punctuation), c.kept) << c.typed;
    }
}

}  // namespace
}  // namespace mesk
