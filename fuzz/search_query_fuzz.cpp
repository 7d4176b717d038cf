// The query line of the dictionary search (command 45): the first line of
// the bytes is the query, the rest a dictionary text searched with it (the
// first byte chooses its alphabet). A parsed line holds at most 81 queries,
// none with a refusal, and every word found is a piece of the text.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "symbolisation/alphabets.h"
#include "symbolisation/dict_search.h"
#include "symbolisation/search_query.h"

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
    const dict_entries entries(text, *a);
    for (const SEARCH_QUERY& q : parsed.queries) {
        for (std::string_view word : entries.find(q)) {
            check(word.empty() || (word.data() >= text.data() && word.data() + word.size() <= text.data() + text.size()));
        }
    }
    return 0;
}
