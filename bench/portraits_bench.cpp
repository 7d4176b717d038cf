// How fast command 55 makes a portrait: the default portrait (view 6, the
// default planes and sides) of a fixed date, with the four portrait
// dictionaries written from the built-in sets 1, 3, 5 and 7 (the Russian and
// English nouns and the Greek and Hebrew concordances, about 7.5 MB) and
// read from disk before every date, as the command does. The yardstick,
// timed in the same run, is one plain read of the same four files.
//
// Targets: the median date takes under 30 ms, and the memory of the process
// does not grow from date 100 to date 1,000. The exit status is 0 when both
// hold. Run from any folder: the work happens in a temporary folder.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "core/config.h"
#include "core/files.h"
#include "core/terminal.h"
#include "options/dicts_initializer.h"
#include "portraits/portrait_command.h"
#include "symbols/defaults.h"

namespace fs = std::filesystem;
using mesk_bench::clock_type;
using mesk_bench::median;
using mesk_bench::since;

namespace {

// Resident memory of the process in kB.
long resident_kb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main() {
    using namespace mesk;
    // A fixed threshold for the allocator's own mappings: left to adapt, it
    // moves once, at a moment of its choosing, and the heap steps up by a
    // megabyte or two that no date caused.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::string sink;
    const fs::path work = mesk_bench::program_folder_with_sets("mesk-portraits-bench", "вз 1 3 5 7", sink);
    mesk_c0.portrait_dicts = "1234";

    std::vector<std::string> paths;
    uintmax_t bytes = 0;
    for (const btext<384>* name : {&mesk_c0.filename_portrait_dict_1, &mesk_c0.filename_portrait_dict_2,
                                   &mesk_c0.filename_portrait_dict_3, &mesk_c0.filename_portrait_dict_4}) {
        paths.push_back((work / mesk_c0.folders[FOLDER_DICTS].str() / name->str()).string());
        bytes += fs::exists(paths.back()) ? fs::file_size(paths.back()) : 0;
    }

    CLNDR_NAME rec;
    if (parse_calendaric_name("7.30:20:10/15.05.1990 Анна Мария", &rec, &mesk_c0) <= 0) return 2;

    std::vector<double> yardstick, dates;
    // The highest resident memory over dates 91 to 100 and over the last ten:
    // one reading alone swings with where the allocator stands in its cycle
    // of reads and frees, a leak shows in the highest of each window.
    long memory_at_100 = 0, memory_at_end = 0;
    const int count = 1000;
    for (int k = 0; k < count; ++k) {
        if (k % 10 == 0) {
            auto t0 = clock_type::now();
            std::string text;
            for (const std::string& p : paths) read_file_head(p, 48'000'000, text);
            yardstick.push_back(since(t0));
        }
        auto t0 = clock_type::now();
        upload_portrait_dicts(&mesk_c0);
        decyphrate_one_chronomark(&mesk_c0, rec);
        dates.push_back(since(t0));
        sink.clear();
        if (k >= 90 && k < 100) memory_at_100 = std::max(memory_at_100, resident_kb());
        if (k >= count - 10) memory_at_end = std::max(memory_at_end, resident_kb());
    }
    term_capture(nullptr);
    fs::remove_all(work);

    const double date_ms = median(dates) * 1000, read_ms = median(yardstick) * 1000;
    const long growth = memory_at_end - memory_at_100;
    const bool slots_loaded = mesk_c0.portrait_dict_status[1] && mesk_c0.portrait_dict_status[4];
    const bool ok = date_ms < 30.0 && growth <= 1024 && slots_loaded;
    std::printf("portrait dictionaries: %.1f MB in 4 files (%s)\n", static_cast<double>(bytes) / 1e6,
                slots_loaded ? "all loaded" : "NOT all loaded");
    std::printf("median date: %.2f ms (target under 30); plain read of the files: %.2f ms; ratio %.1f\n", date_ms,
                read_ms, date_ms / read_ms);
    std::printf("resident memory: %ld kB at date 100, %ld kB at date %d (growth %ld kB, target at most 1024)\n",
                memory_at_100, memory_at_end, count, growth);
    std::printf("%s\n", ok ? "targets met" : "targets MISSED");
    return ok ? 0 : 1;
}
