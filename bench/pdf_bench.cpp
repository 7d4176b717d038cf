// How long a words stream takes to become a PDF document, and how the time
// and the size grow with the stream. Generated mixed Russian and English
// texts of 10,000 and 100,000 words are run through command 44's stream
// (as the program shows it, with its colours); each shown stream is then
// written as the words-stream document, and, as the yardstick timed in the
// same run, as the plain text file of the same stream.
//
// Targets: the document of 100,000 words is written in under 2 s (median of
// three); time and size of 100,000 words are at most 12 times those of
// 10,000. The exit status is 0 when all hold.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_program.h"
#include "bench/words_workload.h"
#include "core/config.h"
#include "core/files.h"
#include "core/terminal.h"
#include "pdf/pdf_documents.h"
#include "symbols/defaults.h"
#include "words/words_input.h"
#include "words/words_stream.h"

namespace fs = std::filesystem;
using mesk_bench::clock_type;
using mesk_bench::median;
using mesk_bench::since;

namespace {

// The stream of the words as the program shows it, colours and all.
std::string shown_stream(const std::string& folder, const std::string& words_file) {
    using namespace mesk;
    fs::create_directories(folder + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    const std::string out = folder + "/shown.txt";
    {
        mesk_bench::stdout_to_file shown(out);
        std::string buffer;
        decyph_words__load_words_from_file(1, words_file, buffer, &mesk_c0);
        decyphrate_one_words_stream(&mesk_c0, buffer);
    }
    std::ifstream in(out, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct figures {
    double pdf_s = 0, txt_s = 0;
    uintmax_t pdf_bytes = 0;
};

figures measure(const std::string& folder, const std::string& stream) {
    figures f;
    std::vector<double> pdf, txt;
    const std::string pdf_path = folder + "/stream.pdf", txt_path = folder + "/stream.txt";
    for (int round = 0; round < 3; ++round) {
        fs::remove(pdf_path);
        auto t0 = clock_type::now();
        if (!mesk::pdf__make_pdf_of_words_stream("", stream, &mesk::mesk_c0, pdf_path)) return {};
        pdf.push_back(since(t0));
        f.pdf_bytes = fs::file_size(pdf_path);
        t0 = clock_type::now();
        mesk::write_file_whole(txt_path, mesk::strip_colour_sequences(stream));
        txt.push_back(since(t0));
    }
    f.pdf_s = median(pdf);
    f.txt_s = median(txt);
    return f;
}

}  // namespace

int main() {
    ::setenv("MESK_NO_PACING", "1", 1);
    mesk::terminal_init(false);
    const fs::path work = fs::temp_directory_path() / ("mesk-pdf-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);

    std::printf("%-10s %12s %10s %10s %10s %14s\n", "words", "shown bytes", "pdf s", "txt s", "pdf/txt", "pdf bytes");
    const size_t sizes[] = {10'000, 100'000};
    figures got[2];
    for (int k = 0; k < 2; ++k) {
        mesk_bench::words_workload workload(20260107u);
        const std::string words_file = (work / ("words-" + std::to_string(sizes[k]) + ".txt")).string();
        std::ofstream(words_file, std::ios::binary) << workload.text(sizes[k]);
        const std::string folder = (work / "program").string();
        fs::remove_all(folder);
        fs::create_directories(folder);
        mesk_bench::reset_program_config(folder);
        mesk::mesk_c0.dict_flag = 0;  // the stream alone, no dictionary read or written
        const std::string stream = shown_stream(folder, words_file);
        got[k] = measure(folder, stream);
        std::printf("%-10zu %12zu %10.3f %10.3f %10.1f %14ju\n", sizes[k], stream.size(), got[k].pdf_s, got[k].txt_s,
                    got[k].txt_s > 0 ? got[k].pdf_s / got[k].txt_s : 0.0, got[k].pdf_bytes);
    }
    fs::remove_all(work);

    const double time_growth = got[0].pdf_s > 0 ? got[1].pdf_s / got[0].pdf_s : 1e9;
    const double size_growth = got[0].pdf_bytes > 0 ? static_cast<double>(got[1].pdf_bytes) / got[0].pdf_bytes : 1e9;
    const bool ok = got[1].pdf_s > 0 && got[1].pdf_s < 2.0 && time_growth <= 12.0 && size_growth <= 12.0;
    std::printf("\n100,000 words as PDF: %.3f s (target under 2 s)\n", got[1].pdf_s);
    std::printf("100,000 / 10,000 words: time %.2f, size %.2f (targets at most 12)\n", time_growth, size_growth);
    std::printf("%s\n", ok ? "targets met" : "targets MISSED");
    return ok ? 0 : 1;
}
