// How fast command 45 searches: the query "*" (the 81 key pairs, one result
// per pair and dictionary) over the four dictionaries written from the
// built-in sets 1, 3, 5 and 7 (the Russian and English nouns and the Greek
// and Hebrew concordances, about 7.5 MB), every result written to its file.
// The yardstick, timed in the same run, is one plain read of the same four
// files. The same search over the dictionaries with their entries written
// twice tells whether the time grows with the size of the dictionaries and
// not faster.
//
// Targets: the median search takes under 1 s, and the doubled dictionaries
// take at most 2.6 times as long. The exit status is 0 when both hold. Run
// from any folder: the work happens in a temporary folder.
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
#include "core/files.h"
#include "core/terminal.h"
#include "options/dicts_initializer.h"
#include "symbols/defaults.h"
#include "words/dict_search.h"

namespace fs = std::filesystem;
using mesk_bench::clock_type;
using mesk_bench::median;
using mesk_bench::since;

namespace {

// The median time of the search, the result files removed between runs.
double time_search(const std::vector<mesk::SEARCH_QUERY>& queries, const fs::path& founds, std::string& sink,
                   int runs) {
    std::vector<double> times;
    for (int k = 0; k < runs; ++k) {
        fs::remove_all(founds);
        sink.clear();
        mesk::search_command command = mesk::search_command::none;
        const auto t0 = clock_type::now();
        mesk::search_in_dictionaries(command, queries, &mesk::mesk_c0);
        mesk::term_flush();
        times.push_back(since(t0));
    }
    return median(times);
}

}  // namespace

int main() {
    using namespace mesk;
    std::string sink;
    const fs::path work = mesk_bench::program_folder_with_sets("mesk-search-bench", "вз 1 3 5 7", sink);
    const fs::path dicts = work / mesk_c0.folders[FOLDER_DICTS].str();
    const fs::path founds = work / mesk_c0.folders[FOLDER_FOUNDS].str();
    mesk_c0.dicts_to_search = "1 2 3 4 ";
    mesk_c0.write_to_file = 1;
    mesk_c0.write_fmt = "txt";
    mesk_c0.words_output_view_flag = 1;

    std::vector<std::string> paths;
    uintmax_t bytes = 0;
    for (const btext<384>* name : {&mesk_c0.filename_dict_1, &mesk_c0.filename_dict_2,
                                   &mesk_c0.filename_readonly_dict_1, &mesk_c0.filename_readonly_dict_2}) {
        paths.push_back((dicts / name->str()).string());
        bytes += fs::exists(paths.back()) ? fs::file_size(paths.back()) : 0;
    }
    const std::vector<SEARCH_QUERY> queries = parse_search_query("*").queries;

    std::vector<double> yardstick;
    for (int k = 0; k < 5; ++k) {
        const auto t0 = clock_type::now();
        std::string text;
        for (const std::string& p : paths) read_file_head(p, 48'000'000, text);
        yardstick.push_back(since(t0));
    }
    const double search_s = time_search(queries, founds, sink, 5);
    const size_t results =
        fs::exists(founds) ? static_cast<size_t>(std::distance(fs::directory_iterator(founds), {})) : 0;

    // the same dictionaries with every entry twice: the body appended again
    for (const std::string& p : paths) {
        std::string text;
        read_file_head(p, 48'000'000, text);
        const size_t body = text.find("\n(");
        append_to_file(p, body == std::string::npos ? std::string() : text.substr(body));
    }
    const double doubled_s = time_search(queries, founds, sink, 5);
    term_capture(nullptr);
    fs::remove_all(work);

    const double read_ms = median(yardstick) * 1000, search_ms = search_s * 1000;
    const double growth = doubled_s / search_s;
    const bool ok = search_ms < 1000.0 && growth <= 2.6 && results == 324;
    std::printf("dictionaries: %.1f MB in 4 files; result files of one search: %zu (expected 324)\n",
                static_cast<double>(bytes) / 1e6, results);
    std::printf("median search \"*\": %.1f ms (target under 1000); plain read of the files: %.2f ms; ratio %.1f\n",
                search_ms, read_ms, search_ms / read_ms);
    std::printf("doubled dictionaries: %.1f ms, %.2f times as long (target at most 2.6)\n", doubled_s * 1000, growth);
    std::printf("%s\n", ok ? "targets met" : "targets MISSED");
    return ok ? 0 : 1;
}
