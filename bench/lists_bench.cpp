// How fast command 77 draws the portraits of a whole list: a list of 300
// entries, asked for at the command's prompt as command 77 reads it (the
// lists file read, the prompt, the selection, then each entry parsed and
// drawn), with the default portrait settings (view 6, the default planes and
// sides) and the four default portrait dictionaries written from the
// built-in sets 1, 3, 5 and 7. The yardstick, timed in the same run, is the
// same 300 time-names, parsed beforehand, drawn one after another by the
// portrait road itself.
//
// Targets: the median run takes under 10 s, and it costs at most 1.5 times
// the yardstick (the portraits dominate: nothing is read again per entry).
// The exit status is 0 when both hold. Run from any folder: the work
// happens in a temporary folder.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "core/config.h"
#include "core/terminal.h"
#include "portraits/date_lists.h"
#include "portraits/lists_command.h"
#include "portraits/portrait_command.h"
#include "symbols/timenames.h"

namespace fs = std::filesystem;
using mesk_bench::clock_type;
using mesk_bench::median;
using mesk_bench::since;

namespace {

std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// 300 entries of different dates and times, smallest unit first (no unit
// "00": a zero unit beside a year is no time-name).
std::string list_of_300() {
    std::string t = "* перечень дат --- [триста]:\n~ ~ ~ ~ ~ ~ ~ \n";
    for (int k = 0; k < mesk::LIST_ENTRIES_MAX; ++k)
        t += "- " + two(1 + k % 59) + "." + two(1 + k % 23) + "." + two(1 + k % 28) + "." + two(1 + k % 12) + "." +
             std::to_string(1700 + k) + " : Имя Фамилия " + std::to_string(k) + " \n";
    return t + "---- ---- ----\n:::: :::: ::::\n";
}

}  // namespace

int main() {
    using namespace mesk;
    std::string sink;
    const fs::path work = mesk_bench::program_folder_with_sets("mesk-lists-bench", "вз 1 3 5 7", sink);
    mesk_c0.portrait_dicts = "1234";
    fs::create_directories(work / mesk_c0.folders[FOLDER_LISTS].str());
    mesk_c0.write_to_file = 0;
    mesk_c0.cmd_input = "77";

    const std::string list = list_of_300();
    if (!write_buf_to_file(list, lists_file_path(&mesk_c0))) return 2;
    CARTOTHEQUE lists;
    LISTS_MARKERS markers;
    load_all_lists_from_file(lists, markers, &mesk_c0);
    if (lists.count() != 1 || lists.list(1)->entries.size() != static_cast<size_t>(LIST_ENTRIES_MAX)) return 2;
    std::vector<CLNDR_NAME> names(LIST_ENTRIES_MAX);
    for (int k = 0; k < LIST_ENTRIES_MAX; ++k)
        if (!parse_one_date_from_list(lists.list(1)->entries[k], &names[k], &mesk_c0)) return 2;

    upload_portrait_dicts(&mesk_c0);  // as command 77 does when it starts
    const bool slots_loaded = mesk_c0.portrait_dict_status[1] && mesk_c0.portrait_dict_status[4];
    const std::string typed = "1\n";
    std::vector<double> yardstick, runs;
    size_t shown_bytes = 0;
    for (int round = 0; round < 3; ++round) {
        auto t0 = clock_type::now();
        for (const CLNDR_NAME& n : names) decyphrate_one_chronomark(&mesk_c0, n);
        yardstick.push_back(since(t0));
        sink.clear();

        SEEN_LISTS seen;
        term_feed_input(&typed);
        t0 = clock_type::now();
        decyph_lists_command_input_processing(seen, &mesk_c0);
        runs.push_back(since(t0));
        term_feed_input(nullptr);
        shown_bytes = sink.size();
        sink.clear();
    }
    term_capture(nullptr);
    fs::remove_all(work);

    const double run_s = median(runs), yard_s = median(yardstick), ratio = run_s / yard_s;
    const bool ok = run_s < 10.0 && ratio <= 1.5 && slots_loaded && shown_bytes > 0;
    std::printf("portrait dictionaries: %s\n", slots_loaded ? "all loaded" : "NOT all loaded");
    std::printf("portraits of a list of %d entries: median %.2f s (target under 10 s), %.1f MB shown\n",
                LIST_ENTRIES_MAX, run_s, static_cast<double>(shown_bytes) / 1e6);
    std::printf("the same portraits drawn directly: median %.2f s; ratio %.2f (target at most 1.5)\n", yard_s, ratio);
    std::printf("%s\n", ok ? "targets met" : "targets MISSED");
    return ok ? 0 : 1;
}
