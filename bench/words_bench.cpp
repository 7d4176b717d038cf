// How fast the words stream of command 44 runs, and how it grows with its
// text. Two workloads, each read as a words file of 100,000 and of 1,000,000
// words and run through the whole stream (filters, symbolisation in each
// alphabet a word fits, the dictionarist adding new words to two stamped
// dictionaries that start empty and grow with the stream, the sheets, the
// printed stream) with the output going to a file:
//   natural    a mixed Russian and English text whose common words repeat;
//   new words  random Russian and English words of 3 to 9 letters, nearly
//              every one new, so nearly every one is symbolised and added.
// `wc -w` on the same file is timed in the same run as the yardstick. Every
// stream runs in a child process of its own, whose peak memory is read when
// it ends.
//
// Targets: 1,000,000 words of the natural text in at most 6 times `wc -w`,
// of the new words in at most 12 times; for both, 1,000,000 words in at most
// 11 times the time of 100,000 and a memory peak under 300 MB. The exit
// status is 0 when all hold. Run from any folder: the work happens in a
// temporary folder.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_program.h"
#include "bench/words_workload.h"
#include "core/config.h"
#include "core/terminal.h"
#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "symbols/defaults.h"
#include "words/words_input.h"
#include "words/words_stream.h"

namespace fs = std::filesystem;
using mesk_bench::clock_type;
using mesk_bench::since;

namespace {

// Wall time of `wc -w` on the file (its output thrown away), best of three.
double wc_seconds(const std::string& path) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
        auto t0 = clock_type::now();
        pid_t pid = ::fork();
        if (pid == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::execlp("wc", "wc", "-w", path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
        best = std::min(best, since(t0));
    }
    return best;
}

void write_stamped(const std::string& path, int alphabet) {
    std::string stamp;
    mesk::dictionarist__dict_header(0, stamp, *mesk::alphabet_by_number(alphabet), static_cast<int16_t>(alphabet));
    std::ofstream(path, std::ios::binary) << stamp;
}

struct figures {
    double seconds = 0;
    uintmax_t output_bytes = 0;
    uintmax_t dictionary_bytes = 0;
    double peak_mb = 0;  // the child's peak resident memory
};

// One stream over the words file, in a program folder of its own, with
// dictionaries that hold only their stamps at the start. Runs in the child.
figures stream_once(const std::string& folder, const std::string& words_file) {
    using namespace mesk;
    fs::remove_all(folder);
    fs::create_directories(folder);
    mesk_bench::reset_program_config(folder);
    mesk_c0.dict_flag = 1;
    mesk_c0.filename_dict_1 = "ru";
    mesk_c0.filename_dict_2 = "en";
    const std::string dicts = folder + "/" + mesk_c0.folders[FOLDER_DICTS].str();
    fs::create_directories(dicts);
    fs::create_directories(folder + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    write_stamped(dicts + "/ru", 1);
    write_stamped(dicts + "/en", 2);

    // the terminal output goes to a file for the run
    const std::string out = folder + "/shown.txt";
    figures f;
    {
        mesk_bench::stdout_to_file shown(out);
        auto t0 = clock_type::now();
        std::string buffer;
        decyph_words__load_words_from_file(1, words_file, buffer, &mesk_c0);
        decyphrate_one_words_stream(&mesk_c0, buffer);
        term_flush();
        f.seconds = since(t0);
    }
    f.output_bytes = fs::file_size(out);
    f.dictionary_bytes = fs::file_size(dicts + "/ru") + fs::file_size(dicts + "/en");
    return f;
}

// The stream in a child process; its figures come back through a pipe, its
// peak memory from the kernel's account of it.
figures run_stream(const std::string& folder, const std::string& words_file) {
    int pipe_fd[2];
    if (::pipe(pipe_fd) != 0) std::exit(2);
    std::fflush(stdout);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fd[0]);
        figures f = stream_once(folder, words_file);
        ssize_t written = ::write(pipe_fd[1], &f, sizeof f);
        ::_exit(written == static_cast<ssize_t>(sizeof f) ? 0 : 1);
    }
    ::close(pipe_fd[1]);
    figures f;
    ssize_t got = ::read(pipe_fd[0], &f, sizeof f);
    ::close(pipe_fd[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    if (got != static_cast<ssize_t>(sizeof f) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the stream's child process failed\n");
        std::exit(2);
    }
    f.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return f;
}

struct workload_result {
    double seconds[2] = {};
    double wc[2] = {};
    double peak_mb = 0;  // of the larger stream
};

template <class Make>
workload_result measure(const char* name, const fs::path& work, Make make_text) {
    const size_t sizes[] = {100'000, 1'000'000};
    workload_result r;
    for (int k = 0; k < 2; ++k) {
        const std::string words_file = (work / ("words-" + std::to_string(sizes[k]) + ".txt")).string();
        size_t text_bytes = 0;
        {
            const std::string text = make_text(sizes[k]);
            text_bytes = text.size();
            std::ofstream(words_file, std::ios::binary) << text;
        }
        r.wc[k] = wc_seconds(words_file);
        figures best;
        best.seconds = 1e9;
        for (int round = 0; round < 3; ++round) {
            figures f = run_stream((work / "program").string(), words_file);
            if (f.seconds < best.seconds) best = f;
            best.peak_mb = std::max(best.peak_mb, f.peak_mb);
        }
        r.seconds[k] = best.seconds;
        if (k == 1) r.peak_mb = best.peak_mb;
        std::printf("%-10s %-10zu %12zu %10.3f %10.3f %10.1f %14ju %12ju %8.0f\n", name, sizes[k], text_bytes,
                    r.seconds[k], r.wc[k], r.seconds[k] / r.wc[k], best.output_bytes, best.dictionary_bytes,
                    best.peak_mb);
    }
    return r;
}

bool verdict(const char* name, const workload_result& r, double against_wc_target) {
    const double growth = r.seconds[1] / r.seconds[0];
    const double against_wc = r.seconds[1] / r.wc[1];
    const bool ok = r.wc[1] > 0 && against_wc <= against_wc_target && growth <= 11.0 && r.peak_mb < 300.0;
    std::printf(
        "%-10s 1,000,000 words: %.1f times wc -w (at most %.0f), %.2f times 100,000 words (at most 11), "
        "peak %.0f MB (under 300)\n",
        name, against_wc, against_wc_target, growth, r.peak_mb);
    return ok;
}

}  // namespace

int main() {
    // the stream is unpaced by itself; the notices it may print are not timed
    ::setenv("MESK_NO_PACING", "1", 1);
    mesk::terminal_init(false);
    const fs::path work = fs::temp_directory_path() / ("mesk-words-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);

    std::printf("%-10s %-10s %12s %10s %10s %10s %14s %12s %8s\n", "workload", "words", "text bytes", "stream s",
                "wc -w s", "stream/wc", "shown bytes", "dict bytes", "peak MB");
    const workload_result natural =
        measure("natural", work, [](size_t n) { return mesk_bench::words_workload(20260107u).text(n); });
    const workload_result fresh =
        measure("new words", work, [](size_t n) { return mesk_bench::new_words_workload(20261212u).text(n); });
    fs::remove_all(work);

    std::printf("\n");
    const bool ok = verdict("natural", natural, 6.0) & verdict("new words", fresh, 12.0);
    std::printf("%s\n", ok ? "targets met" : "targets MISSED");
    return ok ? 0 : 1;
}
