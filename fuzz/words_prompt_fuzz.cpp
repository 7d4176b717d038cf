// The words prompt of command 44: the bytes are what is typed there (the
// first byte chooses the alphabets, the capitals and the short-word filters).
// Each accepted line goes through the stream filters and symbolisation; the
// dictionaries and the logs are off, so nothing is written.
#include "fuzz/fuzz_support.h"
#include "words/words_input.h"
#include "words/words_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    static const bool ready = (alloc_global_buffers(), true);
    (void)ready;
    begin();
    if (size < 1 || size > 8192) return 0;
    const uint8_t k = data[0];
    fresh_record(k % 2, 1 + (k / 2) % 3);
    static const int pairs[][2] = {{1, 2}, {2, 1}, {1, 1}, {3, 4}, {18, 2}, {14, 38}, {29, 43}, {22, 51}};
    mesk_c0.alphabet_for_dict_1 = pairs[(k / 6) % 8][0];
    mesk_c0.alphabet_for_dict_2 = pairs[(k / 6) % 8][1];
    mesk_c0.w_stream__capital_letters_mng = (k & 0x40) ? 2 : 1;
    mesk_c0.w_stream_filter__no_1_letters = (k & 0x80) ? 1 : 0;
    mesk_c0.w_stream_filter__no_2_letters = (k & 0x20) ? 1 : 0;
    mesk_c0.dict_flag = 0;
    mesk_c0.log_flag = 0;
    mesk_c0.write_to_file = 0;

    const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
    term_feed_input(&typed);
    std::string buffer;
    try {
        for (int prompts = 0; prompts < 8; ++prompts) {
            const words_input_result got = decyph_words_command_input(buffer, &mesk_c0);
            if (got == words_input_result::back || got == words_input_result::file_ends) break;
            if (got == words_input_result::stream) decyphrate_one_words_stream(&mesk_c0, buffer);
            glb_reset();
        }
    } catch (const end_of_input&) {
    }
    term_feed_input(nullptr);
    glb_reset();
    return 0;
}
