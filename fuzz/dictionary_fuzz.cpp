// The dictionary reader: the bytes are a dictionary file. It is loaded as the
// keeper loads it, its stamp is looked for, and the keeper's presence test
// (an index of entries) must agree with a plain search of the text for the
// lines of the text, their key-and-word parts and altered copies of them.
#include <algorithm>

#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size > 1 << 16) return 0;
    const std::string path = put_file(mesk_c0.folders[FOLDER_DICTS].str() + "/fuzz-dict",
                                      std::string_view(reinterpret_cast<const char*>(data), size));
    dict_buffer& text = dict_buf[0];
    const int16_t code = upload_a_dictionary(text, path, DICT_BUF_SIZE, mesk_c0);
    check(code == DICT_LOAD_WHOLE || code == DICT_LOAD_EMPTY);
    if (code == DICT_LOAD_EMPTY) {
        check(text.empty());
        return 0;
    }
    check(!text.empty() && text.back() == '\n');
    check(text.size() < 2 || text.str()[text.size() - 2] != '\n');
    dictionarist__find_any_header_in_dict(text, path, mesk_c0);
    dict_has_words(text);

    auto agrees = [&](std::string_view entry) {
        check(dict_holds_entry(text, entry) == (text.str().find(entry) != std::string::npos));
    };
    size_t at = 0;
    for (int lines = 0; lines < 64 && at < text.size(); ++lines) {
        const size_t end = text.str().find('\n', at);
        const std::string line = text.str().substr(at, end - at);
        at = end + 1;
        agrees(line);
        const size_t mark = line.find(")--'");
        if (mark != std::string::npos) {
            const size_t close = line.find('\'', mark + 4);
            if (close != std::string::npos) agrees(line.substr(0, close + 1));
        }
        if (!line.empty()) {
            std::string altered = line;
            altered[altered.size() / 2] ^= 1;
            agrees(altered);
            agrees(line + "x");
            agrees(line.substr(1));
        }
    }
    return 0;
}
