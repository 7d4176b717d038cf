// The core-word sets and the lines of section 8's prompt: the bytes are a
// word set, and its first lines are also typed at the section's menu. The
// set keeps its bounds (55 words a digit, 127 bytes a word, no NUL), its
// tables are drawn in both views without a NUL, and the routers name only
// their own tables and pieces.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_support.h"
#include "info/core_words.h"
#include "info/info_menu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size > 16384) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const COREWORDS_SET set = parse_corewords_set(text);
    check(corewords_count(set.slots[0]) == 5 && corewords_count(set.slots[10]) == 0);
    for (const auto& list : set.slots)
        for (const COREWORD& w : list) check(w.size() <= 127 && w.str().find('\0') == std::string::npos);
    const COREWORDS_GROUPED grouped = group_corewords(set, set, set);
    for (int d = 1; d <= 9; ++d)
        check(corewords_count(grouped.slots[d]) == std::min(3 * corewords_count(set.slots[d]), 165));

    std::string table;
    display__corewords__table_of_seqrows("as-is", set, 14, table);
    display__corewords__table_of_seqrows("random", set, 14, table);
    display__corewords__grouped_by_cyph(grouped, table);
    check(table.find('\0') == std::string::npos);

    // the first lines as typed at the section's prompt; a "+" would write
    // documents, which is not what is tried here
    std::string typed;
    size_t lines = 0;
    for (char ch : text.substr(0, 256)) {
        if (ch == '+') continue;
        typed += ch;
        if (ch == '\n' && ++lines == 4) break;
    }
    std::string line = typed.substr(0, typed.find('\n'));
    const int view = corewords_view_of(line);
    check(view == 0 || (line.size() == 2 && view == line[1] - '0' && view >= 1 && view <= 5));
    const std::string pieces = section_4_3_pieces(line);
    check(pieces.empty() == (line.empty() || (line[0] != '6' && line[0] != '9')));
    check(std::is_sorted(pieces.begin(), pieces.end(), [](char a, char b) {
        return std::string_view("691234").find(a) < std::string_view("691234").find(b);
    }));
    typed += "\nb\n";
    term_feed_input(&typed);
    try {
        display_info_8_submenu();
    } catch (const end_of_input&) {
    }
    term_feed_input(nullptr);
    return 0;
}
