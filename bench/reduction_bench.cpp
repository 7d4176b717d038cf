// How fast the digit reductions run on the texts the studies and the words
// stream feed them: short word digits, a full time-name, the 95-digit limit.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "symbols/reduction.h"

namespace {

// A fixed pool of random digit texts of one length, so each run sees the same work.
std::vector<std::string> digit_texts(size_t length) {
    // Seeding by length gives each length its own pool that is the same on every run; for length
    // 20 the seed is 20 * 7919 + 1 = 158381.
    std::mt19937 gen(static_cast<unsigned>(length) * 7919u + 1u);
    std::uniform_int_distribution<int> digit(0, 9);
    // Exactly 64 texts, so the callers can step through the pool with a mask of 63 instead of a
    // modulo.
    std::vector<std::string> pool(64);
    for (auto& s : pool)
        for (size_t i = 0; i < length; ++i) s += static_cast<char>('0' + digit(gen));
    return pool;
}

template <class F>
void run_on_texts(benchmark::State& state, F f) {
    // Range 0 of the benchmark is the length of every text in the pool.
    auto pool = digit_texts(static_cast<size_t>(state.range(0)));
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(pool[k]));
        // Same as (k + 1) % 64 because the pool holds 64 texts: after 63 the index wraps to 0.
        k = (k + 1) & 63;
    }
    state.SetItemsProcessed(state.iterations());
}

// Written after "->", so each benchmark using it runs at lengths 1, 8, 20, 48 and 95 digits.
#define TEXT_LENGTHS Arg(1)->Arg(8)->Arg(20)->Arg(48)->Arg(95)

void BM_obj_sign_of_str(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::obj_sign_of_str(t); });
}
BENCHMARK(BM_obj_sign_of_str)->TEXT_LENGTHS;

void BM_subj_sign_of_str(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::subj_sign_of_str(t); });
}
BENCHMARK(BM_subj_sign_of_str)->TEXT_LENGTHS;

void BM_false_sign_of_str(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::false_symbolisation_sign_of_str(t); });
}
BENCHMARK(BM_false_sign_of_str)->TEXT_LENGTHS;

void BM_simple_sinduct_digital_string(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::simple_sinduct_digital_string(t); });
}
BENCHMARK(BM_simple_sinduct_digital_string)->Arg(8)->Arg(20)->Arg(48);

void BM_sum_of_krone(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::sum_of_krone(t); });
}
BENCHMARK(BM_sum_of_krone)->TEXT_LENGTHS;

void BM_subj_sign_of_krone(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::subj_sign_of_krone(t); });
}
BENCHMARK(BM_subj_sign_of_krone)->TEXT_LENGTHS;

void BM_obj_sign_of_krone(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) { return mesk::obj_sign_of_krone(t); });
}
BENCHMARK(BM_obj_sign_of_krone)->TEXT_LENGTHS;

void BM_simple_sinduct_integer(benchmark::State& state) {
    int n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesk::simple_sinduct_integer(n));
        // The next input is stepped from the previous one; the mask keeps n within 0 to 2^31 - 1,
        // so the function is never fed a negative number.
        n = (n * 1103515245 + 12345) & 0x7fffffff;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_simple_sinduct_integer);

// The six signs of one study line (part of every walked time-name).
void BM_six_signs(benchmark::State& s) {
    run_on_texts(s, [](const std::string& t) {
        // The six results are summed and returned so that DoNotOptimize holds all six calls, not
        // only the last.
        return mesk::obj_sign_of_str(t) + mesk::subj_sign_of_str(t) + mesk::false_symbolisation_sign_of_str(t) +
               mesk::obj_sign_of_krone(t) + mesk::subj_sign_of_krone(t) + mesk::sum_of_krone(t);
    });
}
BENCHMARK(BM_six_signs)->Arg(20)->Arg(33);

void BM_create_tritrix_96(benchmark::State& state) {
    auto pool = digit_texts(static_cast<size_t>(state.range(0)));
    std::vector<char> buf(96 * 96);
    size_t k = 0;
    for (auto _ : state) {
        // Zeroed before every copy, so only the first range(0) bytes hold digits and everything
        // after them is zero.
        std::fill(buf.begin(), buf.end(), 0);
        pool[k].copy(buf.data(), pool[k].size());
        benchmark::DoNotOptimize(mesk::create_tritrix(buf.data(), 96));
        // Makes the writes into buf count as observed, so the fill and copy of the next iteration
        // stay in the timing.
        benchmark::ClobberMemory();
        k = (k + 1) & 63;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_create_tritrix_96)->Arg(20)->Arg(63);

}  // namespace

BENCHMARK_MAIN();
