#include "core/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

// Standard output goes to a file for the lifetime of the object (the
// terminal's buffer emptied first, so nothing of before lands there).
class stdout_in_file {
public:
    explicit stdout_in_file(const std::string& path) {
        term_flush();
        saved_ = ::dup(STDOUT_FILENO);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    ~stdout_in_file() {
        term_flush();
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = -1;
};

// Small writes are buffered and large pieces go out at once: what reaches
// standard output keeps the order of the writes, and a hold keeps its part
// aside until released (or drops it) without reordering anything.
TEST(Terminal, LargePiecesAndHeldOutputKeepTheOrderOfTheWrites) {
    temp_folder tmp;
    const std::string path = tmp.path() + "/out";
    const std::string large(70'000, 'L');
    const std::string medium(40'000, 'M');
    {
        stdout_in_file out(path);
        term_write("a");
        term_write(large);
        term_write("b");
        term_hold();
        term_write("held ");
        term_write(large);
        term_hold_release();
        term_write("c");
        term_hold();
        term_write("dropped");
        EXPECT_EQ(term_held_bytes(), 7u);
        term_hold_drop();
        for (int i = 0; i < 3; ++i) term_write(medium);  // past the buffer by small writes
        term_write("d");
    }
    std::string want = "a" + large + "b" + "held " + large + "c";
    for (int i = 0; i < 3; ++i) want += medium;
    want += "d";
    EXPECT_EQ(read_file(path), want);
}

// Output held back is paced as it was written, once it goes out: a pause
// of the printers taken while it was held comes at its place then, not
// while it is held (nothing is shown then).
TEST(Terminal, HeldOutputIsPacedWhenItGoesOut) {
    temp_folder tmp;
    const std::string path = tmp.path() + "/out";
    ::unsetenv("MESK_NO_PACING");
    terminal_init(false);
    {
        stdout_in_file out(path);
        term_hold();
        term_write("a");
        pace(1);
        term_write("b");
        EXPECT_EQ(read_file(path), "");
        term_hold_release();
        EXPECT_EQ(read_file(path), "a") << "the pause (which shows what came before it) comes between a and b";
    }
    ::setenv("MESK_NO_PACING", "1", 1);
    terminal_init(false);
    EXPECT_EQ(read_file(path), "ab");
}

// A hold set while output is captured gives the held part back to the
// capture when released.
TEST(Terminal, HeldOutputReturnsToTheCapture) {
    std::string sink;
    term_capture(&sink);
    term_write("one ");
    term_hold();
    term_write("two ");
    EXPECT_EQ(sink, "one ");
    term_hold_release();
    term_write("three");
    term_capture(nullptr);
    EXPECT_EQ(sink, "one two three");
}

}  // namespace
}  // namespace mesk
