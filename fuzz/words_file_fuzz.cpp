// The words file and the dumps: the bytes are a words file of the file
// source, the names dump of the express check and the tail of a dictionary.
#include "fuzz/fuzz_support.h"
#include "options/express_checks.h"
#include "words/words_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size > 1 << 16) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string path = put_file("fuzz-words", bytes);
    std::string buffer;
    mesk_c0.words_input_source_flag = 2;
    decyph_words__load_words_from_file(1, path, buffer, &mesk_c0);
    check(buffer.size() <= WORDS_INPUT_LIMIT);
    check(buffer.find('\0') == std::string::npos);

    const std::string logs = mesk_c0.folders[FOLDER_LOGS].str();
    put_file(logs + "/" + mesk_c0.names_dump_name.str(), bytes);
    opt__express_check_words_FILE_tail(logs, mesk_c0.names_dump_name.str(), &mesk_c0);
    const std::string dicts = mesk_c0.folders[FOLDER_DICTS].str();
    put_file(dicts + "/" + mesk_c0.filename_dict_1.str(), bytes);
    opt__express_check_words_FILE_tail(dicts, mesk_c0.filename_dict_1.str(), &mesk_c0);
    return 0;
}
