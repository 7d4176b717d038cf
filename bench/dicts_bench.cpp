// How fast the dictionaries are written and looked up: every built-in set
// written at a first start, a whole set appended to a dictionary that holds
// it already (every entry found present), and the presence test of the words
// command against a large dictionary text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/terminal.h"
#include "dictionaries/dict_keeper.h"
#include "dictionaries/wordsets.h"
#include "options/dicts_initializer.h"
#include "symbols/defaults.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own with an empty dictionaries folder; what the
// writer shows is collected and dropped.
struct bench_folder {
    std::string dir;
    std::string sink;
    bench_folder() {
        mesk::init_mesk_screen_sizing_to_default(&mesk::mesk_c0);
        mesk::init_mesk_config_to_default(&mesk::mesk_c0);
        mesk::init_symbolisation_defaults(&mesk::mesk_c0);
        mesk::mesk_c0.screen_mode = 2;
        std::string tmpl = (fs::temp_directory_path() / "mesk-dicts-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        mesk::mesk_c0.exec_path = dir + "/";
        mesk::mesk_c0.folders[mesk::FOLDER_DICTS] = "dicts";
        fs::create_directory(dir + "/dicts");
        mesk::term_capture(&sink);
    }
    ~bench_folder() {
        mesk::term_capture(nullptr);
        fs::remove_all(dir);
    }
    void clear_dicts() {
        fs::remove_all(dir + "/dicts");
        fs::create_directory(dir + "/dicts");
    }
    void type(mesk::DICTS_INIT_SETTINGS& st, std::initializer_list<const char*> lines) {
        for (const char* l : lines) mesk::dicts_initializer_take_line(st, l);
        sink.clear();
    }
};

// All seven sets written clean into an empty dictionaries folder, as at a first start.
void BM_first_start_all_seven_sets(benchmark::State& state) {
    bench_folder f;
    auto st = mesk::dicts_initializer_fresh_settings();
    f.type(st, {"вз 1 2 3 4 5 6 7"});
    for (auto _ : state) {
        state.PauseTiming();
        f.clear_dicts();
        state.ResumeTiming();
        f.type(st, {"+"});
    }
}
BENCHMARK(BM_first_start_all_seven_sets)->Unit(benchmark::kMillisecond);

// One set appended ("+") to its dictionary that already holds every entry;
// range 0 is the set's number, range 1 the show toggle.
void BM_append_set_already_held(benchmark::State& state) {
    bench_folder f;
    auto st = mesk::dicts_initializer_fresh_settings();
    const std::string scroll = "вз " + std::to_string(state.range(0));
    f.type(st, {scroll.c_str(), "+"});
    if (state.range(1) == 0) f.type(st, {"явн"});
    for (auto _ : state) f.type(st, {"+"});
    state.SetItemsProcessed(state.iterations() * mesk::word_set(static_cast<int>(state.range(0)))->entry_count);
}
BENCHMARK(BM_append_set_already_held)
    ->ArgsProduct({{1, 4, 5, 6, 7}, {0, 1}})
    ->ArgNames({"set", "show"})
    ->Unit(benchmark::kMillisecond);

// The presence test of the words command: entries looked up in a dictionary
// text of about range(0) MB made of the built-in keyed sets, repeated, with
// a word added after every lookup as a stream adds new words.
void BM_presence_in_large_dictionary(benchmark::State& state) {
    std::string body;
    for (int n : {1, 2, 3, 4, 6}) body += std::string(mesk::word_set(n)->text);
    std::string whole;
    const size_t want = static_cast<size_t>(state.range(0)) << 20;
    for (int copy = 0; whole.size() < want; ++copy) whole += "(copy " + std::to_string(copy) + ")\n" + body;
    mesk::dict_buffer& text = mesk::dict_buf[1];
    text = std::move(whole);
    std::vector<std::string> probes;
    size_t at = 0;
    while (at < body.size() && probes.size() < 20000) {
        size_t eol = body.find('\n', at);
        probes.push_back(body.substr(at, eol - at));
        at = eol + 1;
    }
    size_t k = 0, added = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesk::dict_holds_entry(text, probes[k]));
        const std::string fresh = "(i.1|s.1)--'w" + std::to_string(added++) + "'";
        if (!mesk::dict_holds_entry(text, fresh)) text.append_line(fresh);
        k = (k + 1) % probes.size();
    }
    state.SetItemsProcessed(state.iterations() * 2);
    text.release();
}
BENCHMARK(BM_presence_in_large_dictionary)->Arg(2)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
