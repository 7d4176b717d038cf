#include "options/dicts_initializer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/config.h"
#include "core/files.h"
#include "core/locks.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/printer.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "options/shortcuts.h"
#include "symbols/alphabets.h"

namespace mesk {

namespace {

// The writer's screens stand at this margin, their frames this wide.
int screen_margin() { return by_mode(1, 5, 30); }
int frame_width() { return lay().notice_width - by_mode(4, 15, 16); }

pr_args screen_printer() {
    pr_args a;
    pr_args_init(&a);
    a.margin = static_cast<short>(screen_margin());
    a.width = static_cast<short>(frame_width());
    a.delay = 0.001f;
    return a;
}

template <class... A>
void say(fmt_lit ru, fmt_lit en, A&&... args) {
    mesk_fine_printer(nullptr, yaz() == 1 ? en : ru, screen_printer(), std::forward<A>(args)...);
}

void frame_line(std::string_view kind, std::string_view colour) {
    print_border(kind, colour, screen_margin(), frame_width());
}

std::string own_file_name(const DICT_SET& s) { return s.file_names[yaz() == 1 ? 1 : 0].str(); }
std::string set_name(const DICT_SET& s) { return std::string(s.names[yaz() == 1 ? 1 : 0]); }

int chosen_count(const DICTS_INIT_SETTINGS& st) {
    int n = 0;
    while (n < DICTS_INIT_CHOICE_MAX && st.chosen[n] != 0) ++n;
    return n;
}

void clear_choice(DICTS_INIT_SETTINGS& st) {
    for (auto& c : st.chosen) c = 0;
}

bool path_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// ---- keywords ---------------------------------------------------------------------
// "вз 1 3": the scroll of sets. Every group of digits (its first 7 digits) is
// one set number; a repeated number or one that names no set empties the
// choice and stops.
void take_scroll(DICTS_INIT_SETTINGS& st, std::string_view rest) {
    clear_choice(st);
    int n = 0;
    size_t i = 0;
    while (i < rest.size()) {
        if (!is_n(rest[i])) {
            ++i;
            continue;
        }
        std::string digits;
        while (i < rest.size() && is_n(rest[i])) {
            if (digits.size() < 7) digits += rest[i];
            ++i;
        }
        int number = std::stoi(digits);
        bool repeated = false;
        for (int k = 0; k < n; ++k) repeated = repeated || st.chosen[k] == number;
        if (repeated) {
            fine_notify("\033[0;31m> повторения не разрешены", "\033[0;31m> repetitions not allowed");
            clear_choice(st);
            n = 0;
            break;
        }
        if (number < 1 || number > WORD_SETS_COUNT || n >= DICTS_INIT_CHOICE_MAX) {
            fine_notify("\033[0;31m> нет набора по числу %s", "\033[0;31m> no a set by number %s", digits);
            clear_choice(st);
            n = 0;
            break;
        }
        st.chosen[n++] = static_cast<uint16_t>(number);
    }
    if (n == 0) {
        st.scroll = "\033[0;31m-/-";
        return;
    }
    std::string s = " ";
    for (int k = 0; k < n; ++k) s += std::to_string(st.chosen[k]) + "  ";
    st.scroll = s;
}

// "им 1 имя": the number is the first group of digits of the rest, the name
// is what follows it, trimmed (so a name may hold digits of its own); an
// empty name gives the set its own file name back.
void take_file_name(DICTS_INIT_SETTINGS& st, std::string_view rest) {
    size_t i = 0;
    while (i < rest.size() && !is_n(rest[i])) ++i;
    std::string digits;
    while (i < rest.size() && is_n(rest[i])) {
        if (digits.size() < 7) digits += rest[i];
        ++i;
    }
    int number = digits.empty() ? 0 : std::stoi(digits);
    const DICT_SET* set = word_set(number);
    if (!set) return;  // a number that names no set changes nothing
    std::string name(rest.substr(i));
    cut_starting_ending_spaces(name);
    if (name.empty()) {
        st.file_names[number] = own_file_name(*set);
        return;
    }
    if (!file_name_stays_below(name)) {
        fine_notify("\033[0;31m> имя словаря не может вести вне ветки словарей: '%s'",
                    "\033[0;31m> a dictionary name may not lead out of the dictionaries folder: '%s'", name);
        return;
    }
    st.file_names[number] = name;
}

void take_shared_names(DICTS_INIT_SETTINGS& st) {
    for (int n = 1; n <= WORD_SETS_COUNT; ++n) {
        const ALPHABET* a = alphabet_by_number(word_set(n)->language_id);
        if (a) st.file_names[n] = yaz() == 1 ? a->dict_file_en : a->dict_file_ru;
    }
    fine_notify("\033[0;34m> все наборы одного наречия будут записаны в один общий словарь",
                "\033[0;34m> all sets of one language will be written in one shared dict");
    term_write("\n\n\n");
}

void take_own_names(DICTS_INIT_SETTINGS& st) {
    for (int n = 1; n <= WORD_SETS_COUNT; ++n) st.file_names[n] = own_file_name(*word_set(n));
    fine_notify("\033[0;34m> каждый набор одного наречия будет записан в отдельный словарь",
                "\033[0;34m> each set of one language will be written in a separate dict");
    term_write("\n\n\n");
}

// ---- writing the chosen sets ----------------------------------------------------------
enum class write_kind { clean, append };

// The first file beside path, "path-(k)", that does not exist.
std::string free_neighbour(const std::string& path) {
    for (int k = 1;; ++k) {
        std::string p = path + "-(" + std::to_string(k) + ")";
        if (!path_exists(p)) return p;
    }
}

// Decides how set n goes to the file that stands at the path, held locked
// and read through fd (-1: no file that could be locked); the path may
// become "-(k)" beside a file that is not a dictionary of the set's
// alphabet. shared: an earlier set of the scroll went to the same file.
write_kind decide(std::string& path, int fd, const DICT_SET& set, int n, bool shared, write_kind asked) {
    struct stat st {};
    const bool regular = (fd >= 0 ? ::fstat(fd, &st) : ::stat(path.c_str(), &st)) == 0 && S_ISREG(st.st_mode);
    if (regular && st.st_size == 0) {
        fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nфайл пуст\n\n",
                    "\033[0;31m> '\033[0m%s\033[0;31m'\nfile is empty\n\n", path);
        return write_kind::clean;
    }
    bool stamped = false, has_words = false;
    if (regular) {
        // (a file that cannot be read gets its notice here)
        if (fd >= 0)
            upload_a_dictionary(dict_buf[0], fd, path, DICT_BUF_SIZE, mesk_c0);
        else
            upload_a_dictionary(dict_buf[0], path, DICT_BUF_SIZE, mesk_c0);
        const ALPHABET* a = alphabet_by_number(set.language_id);
        stamped = a && dict_text_has_stamp_of(dict_buf[0], *a, set.language_id);
        has_words = dict_has_words(dict_buf[0]);
        dict_buf[0].clear();
    }
    if (stamped && !has_words) {
        fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nфайл имеет печать словаря, но слов нет\n\n",
                    "\033[0;31m> '\033[0m%s\033[0;31m'\nfile has a stamp of a dict, but no words\n\n", path);
        return write_kind::clean;
    }
    if (stamped) {
        fine_notify("\033[0;34m> '\033[0m%s\033[0;34m'\nв словаре есть слова\n\n",
                    "\033[0;34m> '\033[0m%s\033[0;34m'\nfile has words\n\n", path);
        if (shared) {
            fine_notify("\033[0;34m> '\033[1;36m%s\033[0;34m'\nнабор %d взят на дозапись\n\n",
                        "\033[0;34m> '\033[1;36m%s\033[0;34m'\nset %d taken for addition\n\n", set_name(set), n);
            return write_kind::append;
        }
        if (asked == write_kind::clean)
            fine_notify("\033[0;34m> '\033[1;36m%s\033[0;34m'\nнабор %d будет записан начисто\n\n",
                        "\033[0;34m> '\033[1;36m%s\033[0;34m'\nset %d will be written as clean\n\n", set_name(set), n);
        return asked;
    }
    fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nфайл не пуст, но не имеет печати словаря\n\n",
                "\033[0;31m> '\033[0m%s\033[0;31m'\nfile is not empty, but has no stamp of a dict\n\n", path);
    path = free_neighbour(path);
    return write_kind::clean;
}

// The entries of a concordance text: each begins with a line that starts
// with "(" and holds an entry key, and runs to the next such line.
std::vector<std::string_view> concordance_entries(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = std::string_view::npos;
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        size_t next = eol == std::string_view::npos ? text.size() : eol + 1;
        std::string_view line = text.substr(at, next - at);
        if (!line.empty() && line[0] == '(' && line.find(DICT_ENTRY_MARK) != std::string_view::npos) {
            if (start != std::string_view::npos) out.push_back(text.substr(start, at - 1 - start));
            start = at;
        }
        at = next;
    }
    if (start != std::string_view::npos) {
        std::string_view last = text.substr(start);
        while (!last.empty() && last.back() == '\n') last.remove_suffix(1);
        out.push_back(last);
    }
    return out;
}

// Adds the entries one by one to the file, held locked through fd (open
// for reading and appending), and to its text in slot 0. ok is false when
// the file could not be written: it cannot be read or written, or it
// refused a write (a dictionary that fills up stops the writing, and what
// went in counts as written).
int append_entries(const std::string& path, int fd, const std::vector<std::string>& keyed, std::string_view concordance,
                   const DICT_SET& set, const DICTS_INIT_SETTINGS& st, bool& ok) {
    ok = true;
    int added = 0;
    std::string loaded;
    int64_t got = load_file_to_buf(fd, path, loaded, DICT_BUF_SIZE);
    dict_buf[0].replace(std::move(loaded), path);
    const bool writable = fd >= 0 && (::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY;
    if (got <= 0 || !writable) {
        fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nзапись прервана",
                    "\033[0;31m> '\033[0m%s\033[0;31m'\nwriting was stopped unfinished", path);
        ok = false;
        return 0;
    }
    auto add = [&](std::string_view entry) {
        int16_t r = dictionarist__write_dd__new_w_entry(fd, dict_buf[0], entry, st.show);
        if (r == -2) ok = false;
        if (r < 0) return false;
        added += r;
        return true;
    };
    bool finished = true;
    if (set.kind == DICT_SET_CONCORDANCE) {
        for (std::string_view e : concordance_entries(concordance))
            if (!(finished = add(e))) break;
    } else {
        for (const std::string& e : keyed)
            if (!(finished = add(e))) break;
    }
    if (!finished)
        fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nзапись прервана",
                    "\033[0;31m> '\033[0m%s\033[0;31m'\nwriting was stopped unfinished", path);
    return added;
}

// What a clean write goes over: nothing (it writes a new file, never one
// that another instance made meanwhile), the file at the path, held locked,
// or the empty file this writer made there to write the set, held locked
// (it is written as a new file).
enum class clean_over { nothing, locked_file, own_empty_file };

stamped_write stamped_clean_write(const std::string& path, int alphabet_number, clean_over over,
                                  std::string_view body) {
    return dictionarist__write_stamped_dict(path, alphabet_number, over == clean_over::nothing ? 0 : 1, body,
                                            over == clean_over::own_empty_file);
}

// A fresh stamped file followed by "\n" and the whole text.
stamped_write full_write(const std::string& path, std::string_view text, int alphabet_number, clean_over over) {
    std::string body = "\n";
    body += text;
    const stamped_write done = stamped_clean_write(path, alphabet_number, over, body);
    if (done == stamped_write::written)
        fine_notify("\033[0;32m> '\033[0m%s\033[0;32m'\nслова записаны",
                    "\033[0;32m> '\033[0m%s\033[0;32m'\nwords written", path);
    return done;
}

// What writing one set came to.
enum class set_write { written, failed, made_meanwhile };

// Writes one set to the file at path: clean (clean_over), or added entry
// by entry through fd, the file's descriptor open for reading and
// appending.
set_write write_set(const std::string& path, int fd, const DICT_SET& set, int16_t language_id,
                    const DICTS_INIT_SETTINGS& st, bool clean, clean_over over) {
    int count = 0;
    bool ok = true;
    stamped_write clean_write = stamped_write::written;
    if (set.kind == DICT_SET_CONCORDANCE) {
        if (clean) {
            clean_write = full_write(path, set.text, language_id, over);
            ok = clean_write == stamped_write::written;
            count = ok ? set.entry_count : 0;
        } else {
            count = append_entries(path, fd, {}, set.text, set, st, ok);
        }
    } else {
        // the entries of every key pair, in the order of the pairs
        std::vector<std::vector<std::string>> pairs(81);
        for (int i = 1; i <= 9; ++i)
            for (int s = 1; s <= 9; ++s)
                w_extractor__from_dictbuf_x_w_by_keys(DICTS_INIT_WORDS_PER_BLOCK, set.text, language_id, i, s,
                                                      pairs[(i - 1) * 9 + (s - 1)], extract_mode::full_entry);
        if (clean) {
            std::string body;
            for (const auto& entries : pairs) {
                body += DICT_BLOCK_OPENER;
                body += '\n';
                for (const std::string& e : entries) body += e + "\n";
                body += DICT_BLOCK_CLOSER;
                body += "\n\n\n";
                count += static_cast<int>(entries.size());
            }
            clean_write = stamped_clean_write(path, language_id, over, body);
            ok = clean_write == stamped_write::written;
            if (!ok) count = 0;
        } else {
            std::vector<std::string> all;
            for (auto& entries : pairs)
                for (auto& e : entries) all.push_back(std::move(e));
            count = append_entries(path, fd, all, {}, set, st, ok);
        }
    }
    dict_buf[0].clear();
    // a file that a clean write over nothing found at the path was made
    // after the decision: it is decided on anew
    if (clean_write == stamped_write::file_there) return set_write::made_meanwhile;
    say("\033[0;34m> '\033[0m%s\033[0;34m'\n%d слов записано\n\n",
        "\033[0;34m> '\033[0m%s\033[0;34m'\n%d words were written\n\n", path, count);
    return ok ? set_write::written : set_write::failed;
}

// The empty file this writer made at a path to write a set into: it stays
// its own while that very file stands there and holds nothing.
struct made_file {
    bool made = false;
    dev_t dev = 0;
    ino_t ino = 0;
    bool is(const struct stat& st) const { return made && st.st_dev == dev && st.st_ino == ino; }
    // Whether the file open on fd is this one, still empty.
    bool still_empty_in(int fd) const {
        struct stat st {};
        return fd >= 0 && ::fstat(fd, &st) == 0 && is(st) && st.st_size == 0;
    }
};

// Makes an empty file at the path when nothing stands there; none made when
// something does (EEXIST) or it cannot be made: the reason in *err.
made_file make_empty_file(const std::string& path, int* err) {
    made_file m;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        *err = errno;
        return m;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        m = {true, st.st_dev, st.st_ino};
    } else {
        *err = errno;
        ::unlink(path.c_str());
    }
    ::close(fd);
    return m;
}

// The file made here goes again when its set was not written into it:
// only while it is still the empty file at the path.
void remove_if_still_empty(const made_file& m, const std::string& path) {
    struct stat st {};
    if (m.made && ::lstat(path.c_str(), &st) == 0 && m.is(st) && st.st_size == 0) ::unlink(path.c_str());
}

// Writes set n to its file, deciding how once, under the file's lock: an
// absent file is made empty first, so that there is always a file to lock;
// what the file holds once locked is read, and the set written clean over it
// or added to it while the lock is held, so that another instance deciding
// on the same file meanwhile waits and then finds this one's words. The
// file made here, found still empty, is written as a new one; one that
// another instance wrote in its place meanwhile is never written over: the
// set is added to what it holds, as with "+". What the writing shows goes
// out once the lock is let go, so that the other never waits on this one's
// terminal. False when the set was not written (a lock that cannot be had
// is told, the file is as it was); a file made here is then not left empty.
bool write_set_to_its_file(std::string& path, const DICT_SET& set, int n, bool shared, write_kind asked,
                           const DICTS_INIT_SETTINGS& st) {
    // another instance making and removing the file again and again
    for (int attempt = 0; attempt < REOPENS_MAX; ++attempt) {
        set_write done;
        {
            const output_held_back shown_after_the_lock;
            file_lock lock;
            // a file the user may not write (made read-only) is still read
            // under its (shared) lock; its writes then fail as they would
            const bool read_only = is_read_only_file(path);
            int make_err = 0;
            const made_file made = read_only ? made_file{} : make_empty_file(path, &make_err);
            if (!lock.lock(path, read_only ? lock_for::reading : lock_for::appending)) {
                if (!path_present(path)) {
                    // removed meanwhile: made again; one that cannot be made
                    // is written as a new file, which tells why it is not
                    if (make_err == 0 || make_err == EEXIST) continue;
                } else {
                    if (!is_lock_failure(lock.error()) && lock.error() != NOT_REGULAR_FILE)
                        lock.lock(path, lock_for::reading);
                    if (is_lock_failure(lock.error())) {
                        remove_if_still_empty(made, path);
                        lock_refused_notice(path, lock.error());
                        return false;
                    }
                }
            }
            const bool own_empty = made.still_empty_in(lock.fd());
            // written in its place meanwhile by another instance
            if (made.made && !own_empty) asked = write_kind::append;
            // a file that is no dictionary of the set sends it beside it, as
            // a new file, made, locked and decided on in turn
            const std::string decided_on = path;
            const write_kind how = own_empty || (!lock.held() && !path_present(path))
                                       ? write_kind::clean
                                       : decide(path, lock.fd(), set, n, shared, asked);
            if (path != decided_on) continue;
            const clean_over over = own_empty     ? clean_over::own_empty_file
                                    : lock.held() ? clean_over::locked_file
                                                  : clean_over::nothing;
            done = write_set(path, lock.fd(), set, set.language_id, st, how == write_kind::clean, over);
            if (done != set_write::written) remove_if_still_empty(made, path);
        }
        if (done != set_write::made_meanwhile) return done == set_write::written;
        asked = write_kind::append;
    }
    return false;
}

void write_chosen_sets(DICTS_INIT_SETTINGS& st, write_kind asked) {
    const int count = chosen_count(st);
    if (count == 0) {
        fine_notify("\033[0;31m> наборы не выбраны", "\033[0;31m> no sets were chosen");
        return;
    }
    const std::string folder = mesk_c0.folders[FOLDER_DICTS].str();
    for (auto& w : st.written) w.clear();
    for (int k = 0; k < count; ++k) {
        const int n = st.chosen[k];
        const DICT_SET& set = *word_set(n);
        const std::string name = st.file_names[n].str();
        std::string path = create_path({mesk_c0.exec_path.str(), folder, name});
        // a set that shares its file with an earlier one follows it there,
        // also when that one was sent beside an unstamped file
        bool shared = false;
        for (int j = 0; j < k; ++j) {
            if (st.file_names[st.chosen[j]].str() != name) continue;
            shared = true;
            if (!st.written[st.chosen[j]].empty())
                path = create_path({mesk_c0.exec_path.str(), folder, st.written[st.chosen[j]].str()});
        }
        frame_line("top", MAGENTA);
        frame_line("bottom", MAGENTA);
        fine_notify(
            "\033[0;34m> '\033[0m%s\033[0;34m'\n\033[0;34m'\033[1;36m%s\033[0;34m', набор %d\nначало записи..\n\n",
            "\033[0;34m> '\033[0m%s\033[0;34m'\n\033[0;34m'\033[1;36m%s\033[0;34m', set %d\nwriting starts..\n\n", path,
            set_name(set), n);
        if (path.empty() || !write_set_to_its_file(path, set, n, shared, asked, st)) continue;
        // the name in the dictionaries folder of the file actually written
        const std::string prefix = create_path({mesk_c0.exec_path.str(), folder, ""});
        st.written[n] = path.substr(std::min(path.size(), prefix.size() + 1));
        fine_notify("\033[0;32m> '\033[0m%s\033[0;34m'\n\033[0;32m'\033[1;36m%s\033[0;32m' набор %d записан\n\n",
                    "\033[0;32m> '\033[0m%s\033[0;34m'\n\033[0;32m'\033[1;36m%s\033[0;32m' set %d was written\n\n",
                    path, set_name(set), n);
        frame_line("top", MAGENTA);
        frame_line("bottom", MAGENTA);
    }
    switch_all_active_dicts_to_chosen(mesk_def_dict_by_lang(), st);
}

}  // namespace

// ---- the writer's loop ------------------------------------------------------------------
DICTS_INIT_SETTINGS dicts_initializer_fresh_settings() {
    DICTS_INIT_SETTINGS st;
    for (int n = 1; n <= WORD_SETS_COUNT; ++n) st.file_names[n] = own_file_name(*word_set(n));
    return st;
}

bool dicts_initializer_take_line(DICTS_INIT_SETTINGS& st, std::string_view line) {
    if (go_back(line) || line == "-") return false;
    if (opts__shortcuts_check__allover(line, &mesk_c0)) return true;
    if (int k = in_x_match_len2(line, {"вз", "tk", "dp", "ел"})) {
        take_scroll(st, line.substr(k));
    } else if (in_x_match(line, {"вип", "dbg", "ino", "штщ"})) {
        st.debug = st.debug ? 0 : 1;
    } else if (in_x_match_len2(line, {"чис", "qtt", "xbc", "йее"})) {
        // the writer always takes up to 195 entries a key pair, whatever this value
        int v = 0;
        digits_from_str_to_int(line, &v);
        st.words_per_block = std::min(v, DICTS_INIT_WORDS_PER_BLOCK);
    } else if (int k = in_x_match_len2(line, {"им", "nm", "bv", "ть"}); k && line.size() > static_cast<size_t>(k)) {
        take_file_name(st, line.substr(k));
    } else if (in_x_match(line, {"общ", "j,o", "cmn", "сьт"})) {
        take_shared_names(st);
    } else if (in_x_match(line, {"нач", "yfx", "nch", "тср"})) {
        take_own_names(st);
    } else if (in_x_match(line, {"явн", "zdy", "see", "ыуу"})) {
        st.show = st.show ? 0 : 1;
    } else if (line == "+") {
        write_chosen_sets(st, write_kind::append);
    } else if (line == "+!") {
        write_chosen_sets(st, write_kind::clean);
    } else {
        fine_notify("\033[0;31m> не подходит", "\033[0;31m> does not fit");
    }
    return true;
}

void mesktool__dicts_initializer() {
    DICTS_INIT_SETTINGS st = dicts_initializer_fresh_settings();
    const auto& langs = mesk_def_dict_by_lang();
    mesktool__dicts_initializer__display_menu(langs, st);
    for (;;) {
        pr_args prompt;
        pr_args_init(&prompt);
        prompt.margin = static_cast<short>(screen_margin());
        mesk_fine_printer(nullptr, "\033[0;31m > > > \033[0;32m: \033[1;35m", prompt);
        std::string line = read_line(254);
        std::string echo = "\n\033[0;35m        '\033[0;34m'";
        echo += std::string(static_cast<size_t>(std::min(signs_in_multibyte_s(line), 35)), '\'');
        echo += "\033[0m\n";
        term_write(echo);
        if (!dicts_initializer_take_line(st, line)) return;
        mesktool__dicts_initializer__display_menu(langs, st);
    }
}

// ---- the menu ------------------------------------------------------------------------------
void mesktool__dicts_initializer__display_menu(const std::array<DICT_LANG, DICT_LANGS>& langs,
                                               const DICTS_INIT_SETTINGS& st) {
    const int L = yaz() == 1 ? 1 : 0;
    frame_line("top", RESET);
    say("\033[0;36m\nзапись исходных словарей\n\n", "\033[0;36m\nwriting of initial dictinaries\n\n");
    frame_line("middle", RESET);
    say("\n\nнаборы слов: \n\n", "\n\nword sets: \n\n");
    int number = 0;
    for (const EXISTENT_DICT& e : existent_dicts()) {
        if (e.id == 0) break;
        const DICT_LANG& lang = langs[e.id];
        std::string rule;
        for (int i = signs_in_multibyte_s(lang.names[L]); i > 0; --i) rule += "—";
        say("\033[1;32m'--:\033[0;35m %s\n\033[0;34m     %s\n\n\n",
            "\033[1;32m'--:\033[0;35m %s\n\033[0;34m     %s\n\n\n", lang.names[L], rule);
        for (int j = 0; j < lang.set_count; ++j) {
            const DICT_SET& s = lang.sets[j];
            ++number;
            say("\033[0;34m (\033[1;36m%d\033[0;34m)\033[0;32m %s, %d %s\n",
                "\033[0;34m (\033[1;36m%d\033[0;34m)\033[0;32m %s, %d %s\n", number, s.names[L], s.entry_count,
                L ? "words" : "слов");
            say("\033[0;35m     :\033[0;34m %s %s — \033[0;34m%s\033[0;31m\n- - - - - - - - - - - - - - \n",
                "\033[0;35m     :\033[0;34m %s %s — \033[0;34m%s\033[0;31m\n- - - - - - - - - - - - - - \n",
                L ? "by" : "от", s.last_update, s.descriptions[L]);
            const std::string write_to = L ? "write to" : "записать в";
            const std::string file = number <= WORD_SETS_COUNT ? st.file_names[number].str() : std::string();
            // " '-> write to: 'name' ": a name that would pass the line's end
            // stands whole on the next line
            if (5 + signs_in_multibyte_s(write_to) + 3 + signs_in_multibyte_s(file) + 2 < frame_width())
                say("\033[0;35m '-> \033[0;36m%s: '\033[1;33m%s\033[0;36m' \n\n",
                    "\033[0;35m '-> \033[0;36m%s: '\033[1;33m%s\033[0;36m' \n\n", write_to, file);
            else
                say("\033[0;35m '-> \033[0;36m%s:\n   '\033[1;33m%s\033[0;36m' \n\n",
                    "\033[0;35m '-> \033[0;36m%s:\n   '\033[1;33m%s\033[0;36m' \n\n", write_to, file);
        }
        term_write("\n");
    }
    frame_line("middle", RESET);
    term_write("\n\n");
    say("\033[0m установки: \n\n", "\033[0m settings: \n\n");
    const std::string shown = st.show ? (L ? "\033[0;32myes" : "\033[0;32mда") : (L ? "\033[0;31mno" : "\033[0;31mнет");
    say("\033[0;33mвз\033[0;34m 1 3 ..  — взять наборы по их числам; взяты:\033[0;36m%s\033[0m\n"
        "\033[0;33mявн\033[0;34m  — выводить слова при записи: %s\033[0m\n"
        "\033[0;33mим\033[0;34m 1 имя  — записать набор 1 в словарь с этим именем; пустое имя вернёт набору его первое "
        "имя\n"
        "\033[0;33mобщ\033[0;34m  — все наборы одного наречия в один общий словарь\n"
        "\033[0;33mнач\033[0;34m  — каждый набор в свой словарь\033[0m\n\n",
        "\033[0;33mtk\033[0;34m 1 3 ..  — take the sets by their numbers; taken:\033[0;36m%s\033[0m\n"
        "\033[0;33msee\033[0;34m  — show words while writing: %s\033[0m\n"
        "\033[0;33mnm\033[0;34m 1 name  — write set 1 into the dict of this name; an empty name gives the set back its "
        "first name\n"
        "\033[0;33mcmn\033[0;34m  — all sets of one language into one shared dict\n"
        "\033[0;33mnch\033[0;34m  — each set into its own dict\033[0m\n\n",
        st.scroll, shown);
    say("\033[0mуправление: \n\n", "\033[0m commands: \n\n");
    say("\033[0;33m+\033[0;34m   — добавить выбранные наборы к словам словарей наборов\n"
        "\033[0;33m+!\033[0;34m  — записать выбранные наборы начисто\n"
        "\033[0;33mи\033[0;34m   — ничего не делать и вернуться\033[0m\n\n",
        "\033[0;33m+\033[0;34m   — add the chosen sets to the words of the set dicts\n"
        "\033[0;33m+!\033[0;34m  — write the chosen sets clean\n"
        "\033[0;33mb\033[0;34m   — do nothing and go back\033[0m\n\n");
    frame_line("middle", RESET);
    say("\nтекущий выбор: \n\n", "\ncurrent sets: \n\n");
    say("\033[0;34m|\033[0;36m  %s%s  \n", "\033[0;34m|\033[0;36m  %s%s  \n",
        st.show ? "\033[0;32m" : (L ? "\033[0;31mdo not " : "\033[0;31mне "),
        L ? "show words in process" : "выводить слова при записи");
    const int count = chosen_count(st);
    for (int k = 0; k < count; ++k) {
        const DICT_SET* s = word_set(st.chosen[k]);
        if (!s) continue;
        say("\033[0;34m:\033[0;33m (\033[0;32m%d\033[0;33m)\033[0;34m %s \033[0;35m-> "
            "\033[0;36m'\033[1;33m%s\033[0;36m'\n",
            "\033[0;34m:\033[0;33m (\033[0;32m%d\033[0;33m)\033[0;34m %s \033[0;35m-> "
            "\033[0;36m'\033[1;33m%s\033[0;36m'\n",
            st.chosen[k], s->names[L], st.file_names[st.chosen[k]]);
    }
    if (count == 0)
        say("\033[0;34m:\033[0;35m (\033[0;31m-\033[0;35m)\033[0;34m %s \033[0;35m-> "
            "\033[0;36m'\033[0;31m--/--\033[0;36m'\n",
            "\033[0;34m:\033[0;35m (\033[0;31m-\033[0;35m)\033[0;34m %s \033[0;35m-> "
            "\033[0;36m'\033[0;31m--/--\033[0;36m'\n",
            L ? "sets are not chosen" : "наборы не выбраны");
    frame_line("bottom", RESET);
}

// ---- the dictionaries in use -------------------------------------------------------------------
int switch_all_active_dicts_to_chosen(const std::array<DICT_LANG, DICT_LANGS>&, const DICTS_INIT_SETTINGS& st) {
    MESK_CONFIG& c = mesk_c0;
    std::vector<int> sets;
    for (int k = 0; k < chosen_count(st); ++k)
        if (!st.written[st.chosen[k]].empty()) sets.push_back(st.chosen[k]);
    if (sets.empty()) return 1;
    auto name = [&](size_t k) { return st.written[sets[k]].str(); };
    auto alpha = [&](size_t k) { return static_cast<int>(word_set(sets[k])->language_id); };
    const size_t portraits = std::min<size_t>(sets.size(), 4);
    c.portrait_dicts = std::string("1234").substr(0, portraits);
    btext<384>* portrait_files[4] = {&c.filename_portrait_dict_1, &c.filename_portrait_dict_2,
                                     &c.filename_portrait_dict_3, &c.filename_portrait_dict_4};
    for (size_t k = 0; k < portraits; ++k) *portrait_files[k] = name(k);
    c.filename_dict_1 = name(0);
    c.alphabet_for_dict_1 = alpha(0);
    if (sets.size() > 1) {
        c.filename_dict_2 = name(1);
        c.alphabet_for_dict_2 = alpha(1);
    }
    if (sets.size() > 2) {
        c.filename_readonly_dict_1 = name(2);
        c.alphabet_for_readonly_dict_1 = alpha(2);
    }
    if (sets.size() > 3) {
        c.filename_readonly_dict_2 = name(3);
        c.alphabet_for_readonly_dict_2 = alpha(3);
    }
    return 1;
}

// ---- collecting entries ------------------------------------------------------------------------------
int w_extractor__from_dictbuf_x_w_by_keys(int n, std::string_view text, int alphabet_number, int instantial,
                                          int stantial, std::vector<std::string>& out, extract_mode mode) {
    out.clear();
    const ALPHABET* a = alphabet_by_number(alphabet_number);
    if (!a || n <= 0) return 0;
    const std::string key = dict_search_key(*a, static_cast<char>('0' + instantial), static_cast<char>('0' + stantial));
    size_t at = text.find(key);
    while (at != std::string_view::npos && static_cast<int>(out.size()) < n) {
        size_t begin = text.rfind('\n', at);
        begin = begin == std::string_view::npos ? 0 : begin + 1;
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        if (mode == extract_mode::full_entry) {
            out.emplace_back(line);
        } else {
            size_t q = line.find('\'');
            std::string_view word = q == std::string_view::npos ? std::string_view() : line.substr(q + 1);
            // without its last sign
            if (!word.empty()) word = word.substr(0, last_sign_start(word));
            out.emplace_back(word);
        }
        at = end >= text.size() ? std::string_view::npos : text.find(key, end);
    }
    return static_cast<int>(out.size());
}

}  // namespace mesk
