// The query line of the dictionary search (command 45): the first line of
// the bytes is the query, the rest a dictionary text searched with it (the
// first byte chooses its alphabet). A parsed line holds at most 81 queries,
// none with a refusal; a line of the digit route gives key texts of one
// sign (a digit 1..9 or "-", the stantial one may be empty), the first
// query's instantial digit the line's first sign; and every word found is a
// piece of the text.
#include <algorithm>

#include "core/text.h"
#include "fuzz/fuzz_support.h"
#include "symbols/alphabets.h"
#include "words/dict_search.h"
#include "words/search_query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size < 1 || size > 1 << 14) return 0;
    const ALPHABET* a = alphabet_by_number(1 + data[0] % ALPHABETS_COUNT);
    if (!a) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t nl = bytes.find('\n');
    const std::string_view line = bytes.substr(0, nl);
    const std::string_view text = nl == std::string_view::npos ? std::string_view() : bytes.substr(nl + 1);

    const SEARCH_PARSE parsed = parse_search_query(line);
    check(parsed.queries.size() <= SEARCH_LEXEMS_MAX);
    if (parsed.refusal != search_refusal::none) check(parsed.queries.empty());
    const std::string_view trimmed = trim_blanks(line);
    if (parsed.refusal == search_refusal::none && !trimmed.empty() && trimmed[0] >= '1' && trimmed[0] <= '9') {
        const auto key_sign = [](std::string_view k) {
            return k == "-" || (k.size() == 1 && k[0] >= '1' && k[0] <= '9');
        };
        check(!parsed.queries.empty() && parsed.queries[0].instantial_keys.str() == trimmed.substr(0, 1));
        for (const SEARCH_QUERY& q : parsed.queries) {
            check(key_sign(q.instantial_keys.str()));
            check(q.stantial_keys.empty() || key_sign(q.stantial_keys.str()));
            check(q.word.empty());
        }
    }
    const dict_entries entries(text, *a);
    for (const SEARCH_QUERY& q : parsed.queries) {
        for (std::string_view word : entries.find(q)) {
            check(word.empty() ||
                  (word.data() >= text.data() && word.data() + word.size() <= text.data() + text.size()));
        }
    }
    return 0;
}
