// How the words stream of command 44 grows with its text: generated mixed
// Russian and English texts of 10,000, 100,000 and 1,000,000 words are read
// as a words file and run through the whole stream (filters, symbolisation
// in each alphabet a word fits, the dictionarist adding new words to two
// stamped dictionaries that start empty and grow with the stream, the
// sheets, the printed stream) with the output going to a file. `wc -w` on the
// same file is timed in the same run as the yardstick.
//
// Targets: 1,000,000 words take at most 12 times as long as 100,000, and at
// most 20 times as long as `wc -w` on them. The exit status is 0 when both
// hold. Run from any folder: the work happens in a temporary folder.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_program.h"
#include "bench/words_workload.h"
#include "core/config.h"
#include "symbolisation/defaults.h"
#include "core/terminal.h"
#include "symbolisation/alphabets.h"
#include "symbolisation/dict_format.h"
#include "symbolisation/words_input.h"
#include "symbolisation/words_stream.h"

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

namespace {

double since(clock_type::time_point t0) { return std::chrono::duration<double>(clock_type::now() - t0).count(); }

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
};

// One stream over the words file, in a program folder of its own, with
// dictionaries that hold only their stamps at the start.
figures run_stream(const std::string& folder, const std::string& words_file) {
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

}  // namespace

int main() {
    // the stream is unpaced by itself; the notices it may print are not timed
    ::setenv("MESK_NO_PACING", "1", 1);
    mesk::terminal_init(false);
    const fs::path work = fs::temp_directory_path() / ("mesk-words-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);

    std::printf("%-10s %12s %10s %10s %10s %14s %14s\n", "words", "text bytes", "stream s", "wc -w s", "stream/wc",
                "shown bytes", "dict bytes");
    const size_t sizes[] = {10'000, 100'000, 1'000'000};
    double stream_s[3] = {}, wc_s[3] = {};
    for (int k = 0; k < 3; ++k) {
        mesk_bench::words_workload workload(20260107u);
        const std::string text = workload.text(sizes[k]);
        const std::string words_file = (work / ("words-" + std::to_string(sizes[k]) + ".txt")).string();
        std::ofstream(words_file, std::ios::binary) << text;
        wc_s[k] = wc_seconds(words_file);
        figures best;
        best.seconds = 1e9;
        for (int round = 0; round < 3; ++round) {
            figures f = run_stream((work / "program").string(), words_file);
            if (f.seconds < best.seconds) best = f;
        }
        stream_s[k] = best.seconds;
        std::printf("%-10zu %12zu %10.3f %10.3f %10.1f %14ju %14ju\n", sizes[k], text.size(), stream_s[k], wc_s[k],
                    stream_s[k] / wc_s[k], best.output_bytes, best.dictionary_bytes);
    }
    fs::remove_all(work);

    const double growth = stream_s[2] / stream_s[1];
    const double against_wc = stream_s[2] / wc_s[2];
    const bool ok = growth <= 12.0 && against_wc <= 20.0 && wc_s[2] > 0;
    std::printf("\n1,000,000 / 100,000 words: %.2f (target at most 12)\n", growth);
    std::printf("1,000,000 words against wc -w: %.1f times (target at most 20)\n", against_wc);
    std::printf("%s\n", ok ? "targets met" : "targets MISSED");
    return ok ? 0 : 1;
}
