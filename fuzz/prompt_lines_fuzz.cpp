// The line readers of the prompts: the main menu's, the option setters' text
// and number readers and the study prompts' reader, each keeping its limit;
// the numeric study's range is read from every line, and main-menu lines
// that name no command (quotes, the guide, wrong input) are routed.
#include "app/menu.h"
#include "core/prompts.h"
#include "fuzz/fuzz_support.h"
#include "studies/study_numeric.h"

namespace {

// A line that names a command of the main menu's table, after the "+" rule
// cut its last sign: it starts a whole command (with walks of its own), so
// the router is given only the other lines.
bool names_a_command(std::string line) {
    if (line.find('+') != std::string::npos) {
        size_t cut = line.size();
        while (cut > 0 && (static_cast<unsigned char>(line[--cut]) & 0xC0) == 0x80) {
        }
        line.resize(cut);
    }
    return mesk::menu_alias_known(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size < 1 || size > 8192) return 0;
    const uint8_t order = data[0];
    const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
    term_feed_input(&typed);
    try {
        for (int step = 0; step < 32; ++step) {
            switch ((order >> (2 * (step % 4))) & 3) {
                case 0: {
                    std::string line = "kept";
                    simple_input_handler(128, line);
                    check(line.size() <= 127);
                    algo_numeric__parse_range(line);
                    if (!names_a_command(line)) {
                        mesk_c0.cmd_input = line;
                        menu_command_router(&mesk_c0);
                    }
                    break;
                }
                case 1: {
                    std::string value;
                    set_stringy_option("10", value);
                    check(value.size() <= 10);
                    break;
                }
                case 2: {
                    int n = 7;
                    set_inty_option(&n);
                    break;
                }
                case 3: {
                    const std::string line = read_line(94);
                    check(line.size() <= 94);
                    algo_numeric__parse_range(line);
                    break;
                }
            }
        }
    } catch (const end_of_input&) {
    }
    term_feed_input(nullptr);
    return 0;
}
