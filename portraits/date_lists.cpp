/*
 * Reads a lists file into the lists (names and entries) and a byte map of the same lists with one
 * walk, and changes the file: a new list, a new entry, deleted entries, a backup. Each change goes
 * through read_for_change, which locks the file and reads it; the change then walks that text
 * afresh, edits it at the mapped byte positions and writes the whole text back while the lock
 * object is still alive on the caller's stack. Deletions are first checked against SEEN_LISTS, and
 * nothing is deleted when any requested list changed since it was shown. The walk stops at a list
 * without its lower border, at the lists limit and at the entries limit.
 */
#include "portraits/date_lists.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include "core/files.h"
#include "core/locks.h"
#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"

namespace mesk {

namespace {

// Position 0 counts as a line start, so a header on the very first line is found.
bool at_line_start(std::string_view text, size_t pos) { return pos == 0 || text[pos - 1] == '\n'; }

// The first occurrence of piece at or after from that begins a line.
size_t find_at_line_start(std::string_view text, std::string_view piece, size_t from) {
    // A match inside a line is passed over and the search goes on one byte after it; npos when no
    // match begins a line.
    for (size_t at = text.find(piece, from); at != std::string_view::npos; at = text.find(piece, at + 1))
        if (at_line_start(text, at)) return at;
    return std::string_view::npos;
}

// Finds the list headers (each beginning a line) from left to right. Each
// language's next header is remembered, so that a file of one language is
// not searched to its end for the other at every list.
class header_finder {
public:
    // Holds a view: the text must outlive the finder.
    explicit header_finder(std::string_view text) : text_(text) {}
    // The nearer of the two headers at or after from (npos when none), and
    // the size of its fixed text.
    size_t next(size_t from, size_t* header_size) {
        // On a tie, both npos included, the Russian header's size is given; the walk stops on npos
        // anyway.
        const size_t ru = cached(ru_, LIST_HEADER_RU, from), en = cached(en_, LIST_HEADER_EN, from);
        *header_size = ru <= en ? LIST_HEADER_RU.size() : LIST_HEADER_EN.size();
        return std::min(ru, en);
    }

private:
    struct slot {
        size_t searched_from = 0;
        size_t found = 0;
        bool valid = false;
    };
    // The slot's answer is reused while from lies at or after its search start and not past the
    // header it found; a found npos stays right for any later from. Example: a header at 500 found
    // from 0 serves next(300), while next(600) searches again.
    size_t cached(slot& s, std::string_view header, size_t from) {
        if (!s.valid || from < s.searched_from || (s.found != std::string_view::npos && s.found < from)) {
            s.found = find_at_line_start(text_, header, from);
            s.searched_from = from;
            s.valid = true;
        }
        return s.found;
    }
    std::string_view text_;
    slot ru_, en_;
};

// Drops one trailing "\r", so a file with CRLF line ends gives the same names and entries.
std::string_view without_cr(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

// Why a walk over the lists stopped before the end of the text.
enum class walk_stop { none, entries_limit, lists_limit, broken_list };

// lists and markers are pushed in step: list n sits at index n - 1 in both.
struct lists_walk {
    CARTOTHEQUE lists;
    LISTS_MARKERS markers;
    walk_stop stop = walk_stop::none;
    int stop_list = 0;  // the list the walk stopped in or at
};

// One walk reads the lists and maps their bytes, so that both always agree:
// inside a list's borders only lines beginning with "-" are entries, any
// other line is passed over by both.
lists_walk walk_lists(std::string_view text) {
    // Each round finds the next header, checks that its list is whole, reads its name and entries,
    // and moves pos past its lower border.
    lists_walk w;
    header_finder headers(text);
    size_t pos = 0;
    for (;;) {
        size_t header_size = 0;
        const size_t header = headers.next(pos, &header_size);
        if (header == std::string_view::npos) break;
        // number is 1-based; a header after the last allowed list stops the walk with stop_list
        // set to LISTS_MAX.
        const int number = w.lists.count() + 1;
        if (number > LISTS_MAX) {
            w.stop = walk_stop::lists_limit;
            w.stop_list = LISTS_MAX;
            break;
        }
        const size_t eol = text.find('\n', header);
        const size_t body = eol == std::string_view::npos ? text.size() : eol + 1;
        // The lower border is sought from the line after the header and must begin a line.
        const size_t lower = find_at_line_start(text, LIST_LOWER_BORDER, body);
        size_t next_size = 0;
        // A header that comes before the lower border means this list has no border of its own.
        const size_t next = headers.next(body, &next_size);
        // A header on the file's last line without a newline counts as broken too; every later
        // branch relies on eol being found.
        if (eol == std::string_view::npos || lower == std::string_view::npos ||
            (next != std::string_view::npos && next < lower)) {
            // a header without its lower border ends the reading of lists
            w.stop = walk_stop::broken_list;
            w.stop_list = number;
            break;
        }

        DATE_LIST list;
        LIST_MARKS marks;
        const size_t name_first = header + header_size;
        // The name runs to "]" on the header line, or to the line end when the line holds no "]".
        size_t name_end = text.find(']', name_first);
        if (name_end == std::string_view::npos || name_end > eol) name_end = eol;
        std::string_view name = without_cr(text.substr(name_first, name_end - name_first));
        // names and entries are shown: control signs from a hand-edited file never reach the terminal
        const std::string shown_name = shown_safely(name);
        // The shown name is cut to whole signs within LIST_NAME_SLOT - 1 bytes.
        list.name = shown_name.substr(0, utf8_fit(shown_name, LIST_NAME_SLOT - 1));
        marks.header_start = static_cast<int32_t>(header);
        marks.after_header = static_cast<int32_t>(body);
        marks.name_first = static_cast<int32_t>(name_first);
        // name_last is the name's last byte, name_first - 1 for an empty name.
        marks.name_last = static_cast<int32_t>(name_first + name.size()) - 1;
        // lower begins a line, so lower - 1 is the newline ending the line just before the border;
        // insert_entry_to_list adds entries there.
        marks.before_border = static_cast<int32_t>(lower) - 1;
        // lower plus the offset of the first newline inside LIST_LOWER_BORDER.
        marks.border_end = static_cast<int32_t>(lower + LIST_LOWER_BORDER.find('\n'));

        size_t line = body;
        // This find cannot fail, nor can the one stepping the loop below: lower begins a line, so
        // a newline stands before it.
        if (line < lower && text[line] == '~') line = text.find('\n', line) + 1;  // the upper border
        bool full_and_more = false;
        for (; line < lower; line = text.find('\n', line) + 1) {
            // Only lines beginning with "-" are entries; the upper border and any other line are
            // passed over.
            if (text[line] != '-') continue;
            // On another "-" line after a full list, the list is kept with its first
            // LIST_ENTRIES_MAX entries and the walk stops.
            if (static_cast<int>(list.entries.size()) == LIST_ENTRIES_MAX) {
                full_and_more = true;
                break;
            }
            const size_t end = text.find('\n', line);  // before `lower`: the border begins a line
            const std::string rest = shown_safely(without_cr(text.substr(line + 1, end - line - 1)));
            // The entry text after "-" is cut to LIST_SLOT - 2 bytes, leaving room for the blank
            // every entry ends in: "-abc" gives "abc", then "abc ", while "-abc " stays "abc ".
            std::string entry = rest.substr(0, utf8_fit(rest, LIST_SLOT - 2));
            if (entry.empty() || entry.back() != ' ') entry.push_back(' ');
            list.entries.push_back(std::move(entry));
            // The byte of the dash and the byte of the entry's newline, the two ends cut_entries
            // erases by.
            marks.entries.push_back({static_cast<int32_t>(line), static_cast<int32_t>(end)});
        }
        w.lists.lists.push_back(std::move(list));
        w.markers.lists.push_back(std::move(marks));
        if (full_and_more) {
            w.stop = walk_stop::entries_limit;
            w.stop_list = number;
            break;
        }
        // The next search starts after the whole lower border, so a header text inside it is never
        // taken for a list.
        pos = lower + LIST_LOWER_BORDER.size();
    }
    return w;
}

void broken_list_notice(int number) {
    fine_notify(
        "\033[0;31m> у списка '%d' нет нижней границы \"---- ---- ----\" и \":::: :::: ::::\"\nчтение списков "
        "остановлено на нём",
        "\033[0;31m> list '%d' has no lower border \"---- ---- ----\" and \":::: :::: ::::\"\nlists reading stopped on "
        "it",
        number);
}

void not_read_whole_notice() {
    fine_notify("\033[0;31m> файл списков прочитан не весь; менять его не буду",
                "\033[0;31m> the lists file was not read whole; it will not be changed");
}

// A text read up to one byte past the limit: past it, cut (its last byte
// dropped); false then.
bool cut_to_lists_limit(std::string& buf) {
    // Callers read LISTS_TEXT_LIMIT + 1 bytes, so a file of exactly the limit stays whole while a
    // larger one is cut to LISTS_TEXT_LIMIT - 1 bytes.
    if (buf.size() <= LISTS_TEXT_LIMIT) return true;
    buf.resize(LISTS_TEXT_LIMIT - 1);
    return false;
}

// The same with the notice of a file too large.
bool within_lists_limit(std::string& buf) {
    if (cut_to_lists_limit(buf)) return true;
    fine_notify("\033[1;31m\n ошибка: буфер переполнен. файл слишком большой.",
                "\033[1;31m\n error: the file buffer is full. file is too large.");
    return false;
}

// The active file's text for a change, read under the file's lock (through
// the descriptor the lock is held by), which the caller holds until the
// changed text is written: another instance changing the same file
// meanwhile waits, then reads this change. False (with a notice) when the
// file could not be read whole, or its lock could not be had: nothing is
// changed then.
bool read_for_change(std::string& path, std::string& text, file_lock& lock, const MESK_CONFIG* c) {
    // path is set before anything can fail, so the caller can name the file in its notices.
    path = lists_file_path(c);
    // a missing file is created by the reading (with its notices), then locked and read
    if (path.empty() || (!path_present(path) && !upload_raw_file(text, path))) {
        not_read_whole_notice();
        return false;
    }
    if (!lock.lock(path)) {
        // A refused lock is told as such; any other failure means no regular file stands at the
        // path.
        if (is_lock_failure(lock.error())) {
            lock_refused_notice(path, lock.error());
            return false;
        }
        // no regular file at the path: the reading tells what stands there
        upload_raw_file(text, path);
        not_read_whole_notice();
        return false;
    }
    // Reading through the lock's descriptor makes the bytes come from the very file that is
    // locked.
    if (!read_file_head(lock.fd(), LISTS_TEXT_LIMIT + 1, text) || !within_lists_limit(text)) {
        not_read_whole_notice();
        return false;
    }
    return true;
}

void read_only_notice(const MESK_CONFIG* c) {
    fine_notify("\033[0;31m> файл списков '\033[0m%s\033[0;31m' только для чтения и не изменён",
                "\033[0;31m> the lists file '\033[0m%s\033[0;31m' is read-only and not changed",
                shown_safely(c->filename_list.str()));
}

// The notice of a lists file not written, with the reason.
void lists_not_written_notice(const std::string& path, int err) {
    file_stat_notify(nullptr, shown_safely(path), "lists, write buffer to");
    failure_reason_notice(err);
}

// Writes the changed text of the active file (read by read_for_change): a
// file made read-only (the lock of a change falls back to a shared one for
// it), which the writer leaves as it is, is told as such.
bool write_changed_lists(std::string_view text, const std::string& path, const MESK_CONFIG* c) {
    // errno is kept right after the failed write, before later calls can change it.
    if (write_file_whole(path, text)) return true;
    const int err = errno;
    const std::string target = write_target(path);
    // EACCES on a target that is a read-only file gets its own notice; every other failure is told
    // with its reason.
    if (err == EACCES && !target.empty() && is_read_only_file(target))
        read_only_notice(c);
    else
        lists_not_written_notice(path, err);
    return false;
}

// Deletes the requested entries from the text the walk read (repeats
// ignored, a number naming no entry skipped with a notice unless quiet):
// what was deleted.
std::vector<DELETED_ENTRY> cut_entries(std::string& text, const lists_walk& w,
                                       const std::vector<LIST_DELETION>& requests) {
    // chosen drops repeated (list, entry) pairs; deleted keeps the order of the requests.
    std::vector<DELETED_ENTRY> deleted;
    std::vector<ENTRY_MARKS> segments;
    std::set<std::pair<int, int>> chosen;
    for (const LIST_DELETION& r : requests) {
        // A list number out of range gives null, so each of its entries is told as missing.
        const DATE_LIST* list = w.lists.list(r.list);
        for (int k : r.entries) {
            if (!list || k < 1 || k > static_cast<int>(list->entries.size())) {
                if (!r.quiet_missing)
                    fine_notify("\033[0;31m> в списке %d нет записи %d; пропускаю",
                                "\033[0;31m> list %d has no entry %d; skipped", r.list, k);
                continue;
            }
            if (!chosen.insert({r.list, k}).second) continue;
            deleted.push_back({r.list, list->name, k, list->entries[k - 1]});
            // Each segment erases from the newline before the dash up to the entry's own newline,
            // which then ends the line before it.
            segments.push_back(w.markers.lists[r.list - 1].entries[k - 1]);
        }
    }
    // from the end of the text back, so that every position still holds
    std::sort(segments.begin(), segments.end(),
              [](const ENTRY_MARKS& a, const ENTRY_MARKS& b) { return a.dash > b.dash; });
    for (const ENTRY_MARKS& s : segments)
        delete_data_segment(text, static_cast<size_t>(s.dash), static_cast<size_t>(s.line_end));
    return deleted;
}

// Whether a list reads the same in two readings (null: no such list).
bool same_list(const DATE_LIST* a, const DATE_LIST* b) {
    // Two nulls agree, one null against a list does not.
    if (!a || !b) return a == b;
    return a->name == b->name && a->entries == b->entries;
}

// still_there chooses between a list changed and a list gone.
void list_changed_notice(int n, bool still_there) {
    if (still_there)
        fine_notify(
            "\033[0;31m> список %d изменён с тех пор, как был прочитан (другим запуском в этой папке); ничего не "
            "удалено, вот он теперь",
            "\033[0;31m> list %d was changed since it was read (by another instance in this folder); nothing was "
            "deleted, here it is now",
            n);
    else
        fine_notify(
            "\033[0;31m> списка %d больше нет: его убрали после прочтения (другим запуском в этой папке); ничего не "
            "удалено",
            "\033[0;31m> list %d is gone since it was read (by another instance in this folder); nothing was "
            "deleted",
            n);
}

}  // namespace

// Lists are numbered from 1; null for any number out of range.
const DATE_LIST* CARTOTHEQUE::list(int n) const { return n >= 1 && n <= count() ? &lists[n - 1] : nullptr; }

// An empty string for a list or entry number out of range.
std::string CARTOTHEQUE::entry(int n, int k) const {
    const DATE_LIST* l = list(n);
    if (!l || k < 1 || k > static_cast<int>(l->entries.size())) return {};
    return l->entries[k - 1];
}

std::string lists_file_path(const MESK_CONFIG* c) {
    return create_path({c->exec_path.str(), c->folders[FOLDER_LISTS].str(), c->filename_list.str()});
}

// buf is cleared first, so on any failure it holds nothing from an earlier read.
bool upload_raw_file(std::string& buf, const std::string& path) {
    buf.clear();
    if (!is_regular_file(path)) {
        term_write("\n");
        fine_notify(
            "\033[0;31m> выбранный файл списков не читается\n\n\033[0;33mпробую создать новый по адресу "
            "'\033[0m%s\033[0;33m' . . . ",
            "\033[0;31m> can't read the chosen lists file\n\n\033[0;33mtrying create new one by path "
            "'\033[0m%s\033[0;33m' . . . ",
            path);
        int err = 0;
        // An empty path is never opened and goes to the failure notice; a created file is only
        // opened and closed, then read like any other.
        const int fd = path.empty() ? -1 : open_for_appending(path, &err);
        if (fd >= 0) ::close(fd);
        if (fd < 0) {
            fine_notify(
                "> невозможно создать новый файл списков по адресу '\033[0m%s\033[0;32m'\nскорее всего нет прав писать "
                "в ветку",
                "> can't create new list file by path '\033[0m%s\033[0;32m'\ncheck your access-rights to the folder",
                path);
            return false;
        }
        fine_notify("\033[0;32m> создан новый файл списков\n'\033[0m%s\033[0;32m'",
                    "\033[0;32m> new lists-file created\n'\033[0m%s\033[0;32m'", path);
    }
    // One byte past the limit is read, so within_lists_limit can tell a file that is too large.
    if (!read_file_head(path, LISTS_TEXT_LIMIT + 1, buf)) {
        fine_notify("\033[0;31m> выбранный файл списков не читается\n'\033[0m%s\033[0;31m'",
                    "\033[0;31m> can't read the chosen lists file\n'\033[0m%s\033[0;31m'", path);
        return false;
    }
    return within_lists_limit(buf);
}

// Replaces only the lists vector, leaving the CARTOTHEQUE's other fields, read_whole among them,
// as they are; the walk's byte map is dropped here. A broken list is told here, not in the
// mapping.
int upload_all_lists(CARTOTHEQUE& lists, std::string_view text, const MESK_CONFIG*) {
    lists_walk w = walk_lists(text);
    lists.lists = std::move(w.lists.lists);
    if (w.stop == walk_stop::entries_limit)
        fine_notify("\033[0;31m> в списке '%d' достигнут лимит записей (300)\nзагрузка прервана на этой записи",
                    "\033[0;31m> in list '%d', dates limit (300) is reached\ndates loading stopped on that entry",
                    w.stop_list);
    else if (w.stop == walk_stop::lists_limit)
        fine_notify("\033[0;31m> в файле достигнут лимит на (90) списков\nзагрузка списков не завершена",
                    "\033[0;31m> lists limit (90) is reached in active file\nlists loading not finished");
    else if (w.stop == walk_stop::broken_list)
        broken_list_notice(w.stop_list);
    return lists.count();
}

// Walks the same text again for its map and tells the two limits in the language yaz selects; a
// broken list was already told by upload_all_lists.
int upload_all_lists_markers(LISTS_MARKERS& markers, std::string_view text, const MESK_CONFIG* c) {
    lists_walk w = walk_lists(text);
    markers = std::move(w.markers);
    const std::string indent = lay(c).cmd_indent.str();
    if (w.stop == walk_stop::entries_limit) {
        if (yaz(c) == 1)
            smooth_print_by_width_2(nullptr, 0, indent, lay(c).notice_width, 0.02f,
                                    "\033[0;31m> in list '%d' dates limit (%d) is reached\n  > dates mapping stopped "
                                    "on that entry\n\n\033[0m",
                                    w.stop_list, LIST_ENTRIES_MAX);
        else
            smooth_print_by_width_2(nullptr, 0, indent, lay(c).notice_width, 0.02f,
                                    "\033[0;31m> в списке '%d' достигнут лимит записей (%d)\n  > разметка прервана на "
                                    "этой записи\n\n\033[0m",
                                    w.stop_list, LIST_ENTRIES_MAX);
    } else if (w.stop == walk_stop::lists_limit) {
        if (yaz(c) == 1)
            smooth_print_by_width_2(
                nullptr, 0, indent, lay(c).notice_width, 0.02f,
                "\033[0;31m> lists limit (%d) is reached in active file\n  > lists mapping not finished\n\n\033[0m",
                LISTS_MAX);
        else
            smooth_print_by_width_2(
                nullptr, 0, indent, lay(c).notice_width, 0.02f,
                "\033[0;31m> в файле достигнут лимит на (%d) списков\n  > разметка списков не завершена\n\n\033[0m",
                LISTS_MAX);
    }
    return static_cast<int>(markers.lists.size());
}

// Both outputs are reset first. A file too large is still walked over its cut text, with
// read_whole false; a failed read leaves the text empty and no lists.
void load_all_lists_from_file(CARTOTHEQUE& lists, LISTS_MARKERS& markers, MESK_CONFIG* c) {
    lists = CARTOTHEQUE{};
    markers = LISTS_MARKERS{};
    std::string text;
    const std::string path = lists_file_path(c);
    lists.read_whole = !path.empty() && upload_raw_file(text, path);
    upload_all_lists(lists, text, c);
    upload_all_lists_markers(markers, text, c);
}

// Reads without creating a missing file, and walks without the limit notices; a read failure gives
// empty lists.
CARTOTHEQUE lists_read_quietly(const MESK_CONFIG* c) {
    std::string text;
    const std::string path = lists_file_path(c);
    if (path.empty() || !read_file_head(path, LISTS_TEXT_LIMIT + 1, text)) return CARTOTHEQUE{};
    const bool whole = cut_to_lists_limit(text);
    CARTOTHEQUE lists = walk_lists(text).lists;
    lists.read_whole = whole;
    return lists;
}

// at_entry is the reading taken at the start; since_ holds what later readings showed.
SEEN_LISTS::SEEN_LISTS(CARTOTHEQUE at_entry, std::string path)
    : begun_(true), path_(std::move(path)), at_entry_(std::move(at_entry)) {}

// A later reading wins over at_entry, and a later reading that found no list gives null.
const DATE_LIST* SEEN_LISTS::list(int n) const {
    const auto known = since_.find(n);
    if (known == since_.end()) return at_entry_.list(n);
    return known->second ? &*known->second : nullptr;
}

// Records list n as the given reading holds it, or as gone when that reading has no list n.
void SEEN_LISTS::know(int n, const CARTOTHEQUE& lists) {
    const DATE_LIST* now = lists.list(n);
    since_[n] = now ? std::optional<DATE_LIST>(*now) : std::nullopt;
}

void add_data_segment(std::string& text, size_t pos, std::string_view piece) {
    // A position past the end appends the piece.
    text.insert(std::min(pos, text.size()), piece);
}

// Erases from first - 1 up to after. Example: "a\n-x\nb" with first 2 and after 4 erases "\n-x",
// giving "a\nb". A zero first, after below first, or a start past the text erase nothing.
void delete_data_segment(std::string& text, size_t first, size_t after) {
    if (first == 0 || after < first || first - 1 >= text.size()) return;
    const size_t from = first - 1;
    const size_t to = std::min(after, text.size());  // one past after - 1
    text.erase(from, to - from);
}

bool write_buf_to_file(std::string_view text, const std::string& path) {
    if (write_file_whole(path, text)) return true;
    // errno is passed at once, before other calls can change it.
    lists_not_written_notice(path, errno);
    return false;
}

// Collects runs of the digits is_n accepts; a run that is exactly "0" ends the scan: "3, 12 0 7"
// gives "3" and "12". "00" does not end it.
std::vector<std::string> create_char_arr_of_digs_only_tokens(std::string_view text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        if (!is_n(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && is_n(text[j])) ++j;
        std::string run(text.substr(i, j - i));
        if (run == "0") break;
        tokens.push_back(std::move(run));
        i = j;
    }
    return tokens;
}

int parse_one_date_from_list(std::string_view entry, CLNDR_NAME* rec, const MESK_CONFIG* c) {
    // The entry is cut to whole signs within LIST_SLOT - 1 bytes; the date lies before " : " and
    // the name after it.
    entry = entry.substr(0, utf8_fit(entry, LIST_SLOT - 1));
    const size_t sep = entry.find(" : ");
    // Only a copy of the config gets the stored order, so the caller's setting is kept.
    MESK_CONFIG stored_order = *c;  // entries are stored with the small units first
    stored_order.clndr_name_order_fmt_flag = 1;
    *rec = CLNDR_NAME{};
    if (parse_calendaric_name(sep == std::string_view::npos ? entry : entry.substr(0, sep), rec, &stored_order) <= 0)
        return 0;
    if (sep != std::string_view::npos) {
        std::string name(entry.substr(sep + 3));
        // Blanks around the name are trimmed, the blank every entry ends in among them.
        cut_starting_ending_spaces(name);
        rec->name = name;
    }
    // An entry with no name, or only blanks after " : ", gets the translated placeholder.
    if (rec->name.empty()) rec->name = tr(c, "(без-имени)", "(non-named)");
    return 1;
}

bool append_new_list(std::string_view name, MESK_CONFIG* c, CARTOTHEQUE* written) {
    // Unfit signs are refused before the file is locked or read.
    if (holds_unfit_signs(name)) {
        unfit_signs_notice();
        return false;
    }
    std::string path, text;
    file_lock lock;
    if (!read_for_change(path, text, lock, c)) return false;
    const int before = walk_lists(text).lists.count();
    if (before >= LISTS_MAX) {
        fine_notify("\033[0;31m> в файле уже (90) списков; новый список не добавлен",
                    "\033[0;31m> the file already holds (90) lists; the new list is not added");
        return false;
    }
    // The name is cut to the same bound the walk uses for names.
    const std::string kept(name.substr(0, utf8_fit(name, LIST_NAME_SLOT - 1)));
    // The header's language follows yaz: 1 writes the English header, anything else the Russian
    // one.
    std::string_view header = yaz(c) == 1 ? LIST_HEADER_EN : LIST_HEADER_RU;
    text += "\n" + std::string(header) + kept + "]:\n" + std::string(LIST_UPPER_BORDER) + "\n" +
            std::string(LIST_LOWER_BORDER) + "\n\n";
    // The grown text is walked again: the new list counts only if the walk reaches it.
    lists_walk after = walk_lists(text);
    if (after.lists.count() != before + 1) {
        // a broken or overfull list earlier in the file stops the reading before it
        fine_notify(
            "\033[0;31m> чтение списков файла останавливается раньше; новый список не был бы виден, не добавляю",
            "\033[0;31m> the reading of the file's lists stops before it; the new list would not be seen, not added");
        return false;
    }
    if (!write_changed_lists(text, path, c)) {
        fine_notify("\033[0;31m> ошибка: не могу создать или открыть файл списков",
                    "\033[0;31m> error creating or opening the file with lists");
        return false;
    }
    fine_notify("\033[0;32m> чистый список с именем '\033[0;35m%s\033[0;32m' добавлен\nв файл '\033[0m%s\033[0;32m'",
                "\033[0;32m> new empty list with name '\033[0;35m%s\033[0;32m' is added\nto file '\033[0m%s\033[0;32m'",
                kept, c->filename_list);
    // written gets the lists of the text just written.
    if (written) *written = std::move(after.lists);
    return true;
}

bool insert_entry_to_list(int n, std::string_view entry, MESK_CONFIG* c, CARTOTHEQUE* written) {
    if (holds_unfit_signs(entry)) {
        unfit_signs_notice();
        return false;
    }
    std::string path, text;
    file_lock lock;
    if (!read_for_change(path, text, lock, c)) return false;
    const lists_walk w = walk_lists(text);
    if (n < 1 || n > w.lists.count()) {
        fine_notify("\033[0;31m> нет списка \033[0m%d\033[0;31m в выбранном файле!",
                    "\033[0;31m> no list \033[0m%d\033[0;31m in active file!", n);
        return false;
    }
    // The limit is checked on the fresh walk, since another instance may have added entries
    // meanwhile.
    if (static_cast<int>(w.lists.lists[n - 1].entries.size()) >= LIST_ENTRIES_MAX) {
        fine_notify("\033[0;31m> в списке '%d' уже 300 записей; больше он не примет",
                    "\033[0;31m> list '%d' already holds 300 entries; it takes no more", n);
        return false;
    }
    // Inserted at the newline before the lower border, so "- entry " becomes the list's last line
    // above the border and ends in a blank like every entry the walk reads.
    add_data_segment(text, static_cast<size_t>(w.markers.lists[n - 1].before_border),
                     "\n- " + std::string(entry) + " ");
    if (!write_changed_lists(text, path, c)) return false;
    // written gets the lists read back from the text just written.
    if (written) *written = walk_lists(text).lists;
    return true;
}

DELETION_OUTCOME delete_list_entries(const SEEN_LISTS& seen, const std::vector<LIST_DELETION>& requests,
                                     MESK_CONFIG* c) {
    DELETION_OUTCOME done;
    std::string path, text;
    file_lock lock;
    if (!read_for_change(path, text, lock, c)) return done;
    const lists_walk w = walk_lists(text);
    for (const LIST_DELETION& r : requests) {
        const DATE_LIST* now = w.lists.list(r.list);
        // Each changed list is told once, however many requests name it.
        if (same_list(seen.list(r.list), now) ||
            std::find(done.changed_lists.begin(), done.changed_lists.end(), r.list) != done.changed_lists.end())
            continue;
        done.changed_lists.push_back(r.list);
        list_changed_notice(r.list, now != nullptr);
    }
    // Any changed list cancels every deletion, and nothing is written.
    if (!done.changed_lists.empty()) return done;
    std::vector<DELETED_ENTRY> deleted = cut_entries(text, w, requests);
    // When no entry was deleted, all numbers missing, the file is not written and written stays
    // empty.
    if (deleted.empty() || !write_changed_lists(text, path, c)) return done;
    done.deleted = std::move(deleted);
    done.written = walk_lists(text).lists;
    return done;
}

bool backup_lists_file(MESK_CONFIG* c) {
    const std::string path = lists_file_path(c);
    std::string content;
    // The backup reads up to 2^31 bytes, far past the lists limit, so a file too large for the
    // lists is still copied whole.
    if (path.empty() || !read_file_head(path, static_cast<size_t>(1) << 31, content)) {
        fine_notify("\033[0;31m> сбой дублирования: файл '%s' не читается; список не меняю",
                    "\033[0;31m> backup failed: can't read the file '%s'; the list is not changed", path);
        return false;
    }
    // The backup is written to the path backup_path_of gives for the lists file.
    const std::string backup = backup_path_of(path, "");
    if (!write_file_whole(backup, content)) {
        fine_notify("\033[0;31m> сбой дублирования: не могу записать '%s'; список не меняю",
                    "\033[0;31m> backup failed: can't write '%s'; the list is not changed", backup);
        return false;
    }
    fine_notify("\033[0;36m  > файл '%s' на случай дублирован", "\033[0;36m  > file '%s' backuped for whatever case",
                c->filename_list);
    return true;
}

}  // namespace mesk
