// The date lists file: the bytes are a lists file as a user may have edited
// it. The lists and their byte map agree with the text and keep their
// limits; names and entries hold no control sign; every entry parses or is
// refused without harm; an entry inserted at the end of the first list and
// deleted again gives the file back byte for byte, and the deletion tells
// the lists as it wrote them.
#include "core/text.h"
#include "fuzz/fuzz_support.h"
#include "portraits/date_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size > 200000) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    mesk_c0.filename_list = "fuzz-lists";
    put_file(mesk_c0.folders[FOLDER_LISTS].str() + "/fuzz-lists", text);

    CARTOTHEQUE lists;
    LISTS_MARKERS markers;
    load_all_lists_from_file(lists, markers, &mesk_c0);
    check(lists.read_whole);
    check(lists.count() <= LISTS_MAX && static_cast<size_t>(lists.count()) == markers.lists.size());
    for (int n = 1; n <= lists.count(); ++n) {
        const DATE_LIST& list = *lists.list(n);
        const LIST_MARKS& m = markers.lists[n - 1];
        check(list.name.size() < LIST_NAME_SLOT && !holds_unfit_signs(list.name));
        check(list.entries.size() <= static_cast<size_t>(LIST_ENTRIES_MAX) && list.entries.size() == m.entries.size());
        check(m.before_border >= 0 && static_cast<size_t>(m.before_border) < size && text[m.before_border] == '\n');
        check(text.compare(m.before_border + 1, LIST_LOWER_BORDER.size(), LIST_LOWER_BORDER) == 0);
        for (size_t k = 0; k < list.entries.size(); ++k) {
            const std::string& e = list.entries[k];
            const ENTRY_MARKS& em = m.entries[k];
            check(e.size() >= 1 && e.size() < LIST_SLOT && e.back() == ' ' && !holds_unfit_signs(e));
            check(em.dash > m.header_start && em.line_end <= m.before_border && text[em.dash] == '-' &&
                  text[em.dash - 1] == '\n' && text[em.line_end] == '\n');
            CLNDR_NAME rec;
            if (parse_one_date_from_list(e, &rec, &mesk_c0)) check(!rec.name.empty());
        }
    }
    if (lists.count() == 0 || lists.list(1)->entries.size() >= static_cast<size_t>(LIST_ENTRIES_MAX)) return 0;

    const int count = static_cast<int>(lists.list(1)->entries.size());
    check(insert_entry_to_list(1, "1990 : fuzz", &mesk_c0));
    load_all_lists_from_file(lists, markers, &mesk_c0);
    check(lists.entry(1, count + 1) == " 1990 : fuzz ");
    const DELETION_OUTCOME done =
        delete_list_entries(SEEN_LISTS(lists, lists_file_path(&mesk_c0)), {{1, {count + 1}, false}}, &mesk_c0);
    check(done.deleted.size() == 1 && done.written.count() == lists.count() &&
          done.written.list(1)->entries.size() == static_cast<size_t>(count));
    check(read_file(lists_file_path(&mesk_c0)) == text);
    return 0;
}
