// The words stream of command 44, fast path against plain path: a words text
// goes through the stream once with its speed-ups (the memo of words met,
// dictionary additions written a block at a time with their reports held,
// the next word symbolised ahead, two-keys lines kept as parts), each
// switched on or off as the input draws it, and once on the plain path, from
// the same dictionary files; every byte shown, the result, the dictionary
// files and the written stream file must be the same.
//
// The input: ten bytes of settings, then a warm-up text, a raw tail for the
// first dictionary, and the words text.
//   0  bits 0-3 the alphabet pair, 4 English, 5 colours, 6 capitals kept,
//      7 the dictionarist on
//   1  bits 0-1 the words view, 2-3 the screen mode, 4 the stream written
//      to a file, 5 and 6 the one- and two-letter word filters, 7 both
//      dictionaries one file
//   2  bits 0-1 the memo's bound on the fast path, 2 and 3 dictionary 1 or
//      2 read only, 4 dictionary 2 without its stamp, 5-7 the words text
//      repeated (1 to 3: 4, 16 or 64 times, up to 128 KB) or a file size
//      limit (4 to 7: within 1, 2, 4 or 8 KB past the first dictionary's size)
//   3-4  how far past dictionary 1 the limit lies, in bytes (low byte first)
//   5-6  where Ctrl+C stops the run: before the first word at or past this
//        place of the cleaned text (the top bit set: nowhere)
//   7  the warm-up text's length: words put into the dictionaries first,
//      on the plain path
//   8  the raw tail's length: bytes appended to dictionary 1 after its stamp
//   9  bits 0, 1 and 2 switch the read-ahead, the two-keys parts and the
//      blocks off on the fast path (0: every piece on)
// Both runs start from the same files; the dictionaries lie in the private
// program folder.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "dictionaries/dict_format.h"
#include "fuzz/fuzz_support.h"
#include "symbols/alphabets.h"
#include "words/words_stream.h"

namespace {

using namespace mesk;
namespace fs = std::filesystem;

constexpr size_t SETTINGS = 10;

struct settings {
    int lang = 0, mode = 2, view = 1, alphabet1 = 1, alphabet2 = 2;
    bool colours = false, capitals_kept = false, dictionarist = false, to_file = false;
    bool no_1_letters = false, no_2_letters = false, one_file = false;
    size_t memory = WORDS_STREAM_MEMORY_DEFAULT;
    bool ahead = true, parts = true, blocks = true;  // the fast path's other pieces
    bool read_only[2] = {};
    bool unstamped2 = false;
    size_t limit_past = 0;  // 0: no limit
    int repeats = 1;
    size_t stop = std::string::npos;
};

settings read_settings(const uint8_t* d) {
    // pairs of alphabets that differ in script, in letters of two bytes, in
    // ligatures and positional forms, and whose small letters are longer
    // than their capitals (Turkish "I" and "ı")
    static const int pairs[16][2] = {{1, 2},   {2, 1},   {1, 1},   {2, 2},   {3, 4},   {18, 2},  {14, 38}, {38, 1},
                                     {29, 43}, {22, 51}, {38, 39}, {12, 54}, {23, 20}, {46, 45}, {5, 9},   {31, 34}};
    // the memo unbounded, full after a few words (its first table of slots
    // takes 8 KB), or none
    static const size_t memories[4] = {WORDS_STREAM_MEMORY_DEFAULT, 9'000, 14'000, 0};
    settings s;
    s.alphabet1 = pairs[d[0] & 15][0];
    s.alphabet2 = pairs[d[0] & 15][1];
    s.lang = (d[0] >> 4) & 1;
    s.colours = d[0] & 0x20;
    s.capitals_kept = d[0] & 0x40;
    s.dictionarist = d[0] & 0x80;
    s.view = 1 + (d[1] & 3);
    s.mode = 1 + ((d[1] >> 2) & 3) % 3;
    s.to_file = d[1] & 0x10;
    s.no_1_letters = d[1] & 0x20;
    s.no_2_letters = d[1] & 0x40;
    s.one_file = d[1] & 0x80;
    if (s.one_file) s.alphabet2 = s.alphabet1;
    s.memory = memories[d[2] & 3];
    s.read_only[0] = d[2] & 4;
    s.read_only[1] = d[2] & 8;
    s.unstamped2 = d[2] & 0x10;
    if ((d[2] >> 5) >= 1 && (d[2] >> 5) <= 3) s.repeats = 1 << 2 * (d[2] >> 5);
    if ((d[2] >> 5) >= 4) s.limit_past = 1 + (d[3] | d[4] << 8) % (1024u << ((d[2] >> 5) - 4));
    const size_t stop = d[5] | d[6] << 8;
    if (!(stop & 0x8000)) s.stop = stop;
    s.ahead = !(d[9] & 1);
    s.parts = !(d[9] & 2);
    s.blocks = !(d[9] & 4);
    return s;
}

void configure(const settings& s) {
    mesk_fuzz::fresh_record(s.lang, s.mode);
    mesk_c0.alphabet_for_dict_1 = s.alphabet1;
    mesk_c0.alphabet_for_dict_2 = s.alphabet2;
    mesk_c0.w_stream__capital_letters_mng = s.capitals_kept ? 2 : 1;
    mesk_c0.w_stream_filter__no_1_letters = s.no_1_letters ? 1 : 0;
    mesk_c0.w_stream_filter__no_2_letters = s.no_2_letters ? 1 : 0;
    mesk_c0.words_output_view_flag = s.view;
    mesk_c0.dict_flag = s.dictionarist ? 1 : 0;
    mesk_c0.filename_dict_1 = "d1";
    mesk_c0.filename_dict_2 = s.one_file ? "d1" : "d2";
    mesk_c0.write_to_file = s.to_file ? 1 : 0;
    mesk_c0.write_fmt = "txt";
    mesk_c0.log_flag = 0;
    terminal_init(!s.colours);
}

// The fast path, each piece on or off and the memo bounded as the input
// says, or every piece off.
void choose_path(bool fast, const settings& s) {
    set_words_stream_path(fast);
    if (!fast) return;
    set_words_stream_memory(s.memory);
    set_words_stream_ahead(s.ahead);
    set_words_stream_parts(s.parts);
    set_words_stream_blocks(s.blocks);
}

std::string folder(int f) { return mesk_fuzz::program_folder() + mesk_c0.folders[f].str() + "/"; }

// The files of a folder, by name, with their bytes.
std::map<std::string, std::string> files_of(const std::string& path) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path, ec))
        out[e.path().filename().string()] = read_file(e.path().string());
    return out;
}

void empty_folder(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(path, ec);
}

// What one run showed and wrote.
struct outcome {
    int result = 0;
    std::string shown;
    std::map<std::string, std::string> dictionaries, streams;
};

outcome run(const settings& s, const std::map<std::string, std::string>& dictionaries, std::string text, bool fast) {
    configure(s);
    empty_folder(folder(FOLDER_DICTS));
    for (const auto& [name, bytes] : dictionaries) {
        const std::string path = folder(FOLDER_DICTS) + name;
        write_file(path, bytes);
        ::chmod(path.c_str(), (name == "d1" ? s.read_only[0] : s.read_only[1]) ? 0444 : 0644);
    }
    empty_folder(folder(FOLDER_STREAMS));
    choose_path(fast, s);
    const size_t stop_before = set_words_stream_stop_place(s.stop);
    outcome o;
    mesk_fuzz::shown().clear();
    {
        const rlim_t limit = s.limit_past == 0 ? RLIM_INFINITY : dictionaries.at("d1").size() + s.limit_past;
        file_size_limit full(limit);
        o.result = decyphrate_one_words_stream(&mesk_c0, text);
    }
    set_words_stream_stop_place(stop_before);
    o.shown = mesk_fuzz::shown();
    o.dictionaries = files_of(folder(FOLDER_DICTS));
    o.streams = files_of(folder(FOLDER_STREAMS));
    glb_reset();
    return o;
}

// The first place where two texts differ, told before the check fails.
bool same(const std::string& what, const std::string& fast, const std::string& plain) {
    if (fast == plain) return true;
    const size_t at =
        static_cast<size_t>(std::mismatch(fast.begin(), fast.end(), plain.begin(), plain.end()).first - fast.begin());
    const size_t from = at > 80 ? at - 80 : 0;
    std::fprintf(stderr, "%s differs at byte %zu of %zu (fast) and %zu (plain)\n--- fast:\n%s\n--- plain:\n%s\n",
                 what.c_str(), at, fast.size(), plain.size(), fast.substr(from, 200).c_str(),
                 plain.substr(from, 200).c_str());
    return false;
}

bool same(const std::string& what, const std::map<std::string, std::string>& fast,
          const std::map<std::string, std::string>& plain) {
    bool all = fast.size() == plain.size();
    if (!all) std::fprintf(stderr, "%s: %zu files (fast), %zu (plain)\n", what.c_str(), fast.size(), plain.size());
    for (const auto& [name, bytes] : fast) {
        const auto it = plain.find(name);
        if (it == plain.end()) {
            std::fprintf(stderr, "%s: %s only on the fast path\n", what.c_str(), name.c_str());
            all = false;
        } else {
            all = same(what + " " + name, bytes, it->second) && all;
        }
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk_fuzz;
    static const bool ready = (alloc_global_buffers(), true);
    (void)ready;
    begin();
    if (size < SETTINGS || size > 16384) return 0;
    const settings s = read_settings(data);
    const size_t warm_bytes = std::min<size_t>(data[7], size - SETTINGS);
    const size_t tail_bytes = std::min<size_t>(data[8], size - SETTINGS - warm_bytes);
    const char* at = reinterpret_cast<const char*>(data + SETTINGS);
    const std::string warm_up(at, warm_bytes);
    const std::string tail(at + warm_bytes, tail_bytes);
    const std::string once(at + warm_bytes + tail_bytes, size - SETTINGS - warm_bytes - tail_bytes);
    // a long stream of words that come again: the memo and the held reports fill
    std::string text;
    for (int i = 0; i < s.repeats && text.size() + once.size() <= (128u << 10); ++i) text += once;

    // the dictionaries: stamped, a raw tail after the first stamp, the
    // warm-up's words added on the plain path
    configure(s);
    std::map<std::string, std::string> dictionaries;
    std::string stamp1, stamp2;
    dictionarist__dict_header(static_cast<int16_t>(s.lang), stamp1, *alphabet_by_number(s.alphabet1),
                              static_cast<int16_t>(s.alphabet1));
    dictionarist__dict_header(static_cast<int16_t>(s.lang), stamp2, *alphabet_by_number(s.alphabet2),
                              static_cast<int16_t>(s.alphabet2));
    dictionaries["d1"] = stamp1 + tail;
    if (!s.one_file) dictionaries["d2"] = s.unstamped2 ? std::string() : stamp2;
    if (s.dictionarist && !warm_up.empty()) {
        settings w = s;
        w.read_only[0] = w.read_only[1] = false;
        w.limit_past = 0;
        w.stop = std::string::npos;
        w.to_file = false;
        dictionaries = run(w, dictionaries, warm_up, false).dictionaries;
        if (dictionaries.count("d1") == 0) return 0;
    }

    const outcome fast = run(s, dictionaries, text, true);
    const outcome plain = run(s, dictionaries, text, false);
    set_words_stream_path(true);
    terminal_init(true);
    bool all = fast.result == plain.result;
    if (!all) std::fprintf(stderr, "the result differs: %d (fast), %d (plain)\n", fast.result, plain.result);
    all = same("what is shown", fast.shown, plain.shown) && all;
    all = same("dictionary", fast.dictionaries, plain.dictionaries) && all;
    all = same("stream file", fast.streams, plain.streams) && all;
    check(all);
    shown().clear();
    return 0;
}
