#include "dictionaries/dict_keeper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/locks.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "symbols/alphabets.h"
#include "symbols/word_encyph.h"

namespace mesk {

namespace {

// ---- direct prints -------------------------------------------------------------
// The keeper's running reports are printed as they are, without wrapping or
// pacing; typed text only ever comes in through "%s".
template <class... A>
void direct(fmt_lit ru, fmt_lit en, A&&... args) {
    term_write(expand_directives((yaz() == 1 ? en : ru).view(), parg_list{parg(std::forward<A>(args))...}));
}

// The indent of the keeper's reports: the command screen's, 6 signs shorter
// outside the narrow panel.
std::string report_indent() {
    std::string s = lay().cmd_indent.str();
    if (scm() != 1) s.resize(s.size() > 6 ? s.size() - 6 : 0);
    return s;
}

// The key part of an entry (up to its first apostrophe) and its word (up to
// the word's closing apostrophe).
std::string_view key_part_of(std::string_view entry) { return entry.substr(0, entry.find('\'')); }
std::string_view word_of(std::string_view entry) {
    size_t open = entry.find('\'');
    if (open == std::string_view::npos) return {};
    size_t close = entry.find('\'', open + 1);
    return entry.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
}

// ---- appending to files -------------------------------------------------------------
// Writes the line and its newline at the end of the open file, after a
// newline when the file does not end with one: whole or not at all (a short
// write, on a full disk, is taken back). False when it failed.
bool append_line(int fd, std::string_view line) {
    std::string bytes;
    bytes.reserve(line.size() + 1);
    bytes += line;
    bytes += '\n';
    int err = 0;
    if (append_whole_or_nothing(fd, bytes, &err, true)) return true;
    errno = err;
    return false;
}

// Every other slot loaded from the same file gets the same line, so that it
// too stays in step with the file.
void follow_in_other_slots(const dict_buffer& text, const std::string& path, std::string_view line) {
    for (dict_buffer& other : dict_buf) {
        if (&other == &text || other.origin() != path || other.empty()) continue;
        other.append_line(line);
    }
}

bool fits(const dict_buffer& text, std::string_view line) {
    return static_cast<int64_t>(text.size() + line.size() + 1) < DICT_BUF_SIZE;
}

void report_cannot_write(const std::string& path) {
    fine_notify(
        "\033[0;31m> нет прав доступа на создание и запись словаря по адресу '\033[0;33m%s\033[0;31m'.",
        "\033[0;31m> no user-access-rights for creation and writing dictionary by address '\033[0;33m%s\033[0;31m'.",
        path);
}

void report_capacity(std::string_view entry) {
    fine_notify("\033[0;31m> запись «\033[0m%s\033[0;31m» нельзя добавить\nпревышен размер словаря",
                "\033[0;31m> entry «\033[0m%s\033[0;31m» can't be added\ndict size is exceeded", entry);
}

// ---- the fragment report ---------------------------------------------------------------
void report_fragment(const std::string& text, const std::string& path) {
    pr_args a = notice_layout(notice_kind::notify);
    term_write("\033[0m\n");
    mesk_fine_printer(nullptr,
                      yaz() == 1 ? fmt_lit("\033[0;31m\n  > attention: \033[0mthe dictionary is too large and was not "
                                           "fully loaded. \n\n    '\033[0;32m%s\033[1;31m'\n\n\033[0;35m    loadance "
                                           "stopped at the end of this fragment: \n")
                                 : fmt_lit("\033[0;31m\n  > внимание: \033[0mсловарь слишком большой и прочитан не "
                                           "полностью. \n\n    '\033[0;32m%s\033[1;31m'\n\n\033[0;35m    взяты слова "
                                           "только по конец этого фрагмента: \n"),
                      a, path);
    term_write("\033[0m\n");
    term_write("\033[0;31m   '''''''''''''''''''''''''''''''''''''''''''''\n\033[0;33m   ...\033[0;32m");
    // the last four lines of the kept text, each new line under "   "
    std::string_view t(text);
    if (!t.empty() && t.back() == '\n') t.remove_suffix(1);
    size_t from = t.size();
    for (int lines = 0; lines < 4 && from > 0; ++lines) {
        size_t nl = t.rfind('\n', from - 1);
        from = nl == std::string_view::npos ? 0 : nl;
        if (nl == std::string_view::npos) break;
    }
    std::string tail = from == 0 ? "\n   " : "";
    for (char ch : t.substr(from)) {
        tail += ch;
        if (ch == '\n') tail += "   ";
    }
    smooth_print(tail, 0.001f);
    size_t line_no = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    direct("\033[0;35m     <-- (строка %s) \n\033[0;33m   ...", "\033[0;35m     <-- (line %s) \n\033[0;33m   ...",
           std::to_string(line_no));
    term_write("\033[0;31m\n   ,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n");
    smooth_print("\033[0m\n", 0.001f);
}

}  // namespace

// ---- loading ---------------------------------------------------------------------
int16_t upload_a_dictionary(dict_buffer& into, const std::string& path, int64_t limit, const MESK_CONFIG& c) {
    const int fd = open_for_reading(path);
    const int16_t code = upload_a_dictionary(into, fd, path, limit, c);
    if (fd >= 0) ::close(fd);
    return code;
}

int16_t upload_a_dictionary(dict_buffer& into, int fd, const std::string& path, int64_t limit, const MESK_CONFIG&) {
    into.clear();
    const size_t keep = limit > 2 ? static_cast<size_t>(limit - 2) : 0;
    std::string buf;
    struct stat file {};
    // one byte more than is kept tells a file that must be cut
    if (fd < 0 || ::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || !read_file_head(fd, keep + 1, buf)) {
        fine_notify(
            "\033[0;31m> сбой подгрузки словаря: нет файла или нет прав на чтение.\nимя словаря "
            "'\033[0;33m%s\033[0;31m'",
            "\033[0;31m> dict upload error: no file or no rights to read it.\ndictionary name "
            "'\033[0;33m%s\033[0;31m'",
            path);
        return DICT_LOAD_NO_FILE;
    }
    // what the text takes in of the file, so that what other instances add
    // to it later is told apart (a fragment takes in only a part)
    const dict_file_seen seen{true, static_cast<uint64_t>(file.st_dev), static_cast<uint64_t>(file.st_ino), buf.size()};
    if (buf.empty() || buf[0] == '\0') {
        fine_notify("\033[1;35m>\033[0;35m словарь пуст.", "\033[1;35m>\033[0;35m the dictionary is empty.");
        into.replace({}, path);
        if (buf.empty()) into.set_seen(seen);
        return DICT_LOAD_EMPTY;
    }
    int16_t code = DICT_LOAD_WHOLE;
    if (buf.size() > keep) {
        buf.resize(keep);
        size_t nl = buf.rfind('\n');
        buf.resize(nl == std::string::npos ? 0 : nl + 1);
        report_fragment(buf, path);
        code = DICT_LOAD_FRAGMENT;
    }
    dict_text_trim_end(buf);
    buf += '\n';
    into.replace(std::move(buf), path);
    if (code == DICT_LOAD_WHOLE) into.set_seen(seen);
    return code;
}

dict_preload dictionarist__preload_dict(MESK_CONFIG* c, std::string_view file_name, dict_buffer& buf, std::string& path,
                                        int16_t* cut_flags) {
    buf.clear();
    path = create_path({c->exec_path.str(), c->folders[FOLDER_DICTS].str(), file_name});
    bool readable = false, writable = false;
    if (!path.empty() && path.size() < 1024 && is_regular_file(path)) {
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            readable = true;
            std::fclose(f);
        }
    }
    if (!readable) {
        fine_notify(
            "\033[0;31m> словарь '\033[0;33m%s\033[0;31m' не открывается.\nон не существует, или к нему нет "
            "прав доступа.",
            "\033[0;31m> dictionary '\033[0;33m%s\033[0;31m' can't be opened.\nit does not exist, or no "
            "user-access-rights to it.",
            path);
    } else if (is_read_only_file(path)) {
        writable = false;
    } else if (std::FILE* f = std::fopen(path.c_str(), "ab")) {
        writable = true;
        std::fclose(f);
    }
    if (readable && !writable) {
        // a dictionary that can be read but not written still serves to look
        // words up: the stream goes on, and nothing is added to it (its
        // first new word tells so)
        report_cannot_write(path);
        // a fragment of it is still looked up in as a fragment
        const bool fragment = upload_a_dictionary(buf, path, DICT_BUF_SIZE, *c) == DICT_LOAD_FRAGMENT;
        const bool second = &buf == &dict_buf[2];
        const int16_t bit =
            fragment ? (second ? DICT_CUT_2 : DICT_CUT_1) : (second ? DICT_READ_ONLY_2 : DICT_READ_ONLY_1);
        if (cut_flags) *cut_flags = static_cast<int16_t>(*cut_flags | bit);
        return dict_preload::loaded;
    }
    if (!readable) return dict_preload::unreadable;
    int16_t code = upload_a_dictionary(buf, path, DICT_BUF_SIZE, *c);
    if (code == DICT_LOAD_FRAGMENT) {
        fine_notify(
            "\033[0;31m> проверка наличествования слов будет сделана, но только по конец фрагмента; \nвсе "
            "введённые слова не будут записаны в словарь; \nдля сверки и добавления слов словарь должен быть "
            "меньше. \n",
            "\033[0;31m> words existence can be checked only in part, till the fragment end, \nso, yet, all "
            "typed words won't be added to dict; \nthe dict must be smaller for proper existence check. \n");
        if (cut_flags) *cut_flags = static_cast<int16_t>(*cut_flags | (&buf == &dict_buf[2] ? DICT_CUT_2 : DICT_CUT_1));
    }
    return dict_preload::loaded;
}

// ---- clean stamped files ------------------------------------------------------------
int dictionarist__write_empty_stamped_dict(const std::string& path, int alphabet_number, int rewrite) {
    return dictionarist__write_stamped_dict(path, alphabet_number, rewrite, {}) == stamped_write::written ? 1 : 0;
}

stamped_write dictionarist__write_stamped_dict(const std::string& path, int alphabet_number, int rewrite,
                                               std::string_view body, bool just_made) {
    const ALPHABET* a =
        (alphabet_number >= 1 && alphabet_number <= ALPHABETS_COUNT && mesk_c0.alphabets[alphabet_number])
            ? mesk_c0.alphabets[alphabet_number]
            : alphabet_by_number(alphabet_number);
    const bool exists = !just_made && is_regular_file(path);
    if (exists)
        fine_notify("\033[0;34m> '\033[0m%s\033[0;34m'\nфайл есть", "\033[0;34m> '\033[0m%s\033[0;34m'\nfile exists",
                    path);
    else
        fine_notify("\033[0;34m> '\033[0m%s\033[0;34m'\nфайл не найден",
                    "\033[0;34m> '\033[0m%s\033[0;34m'\nfile not found", path);
    if (exists && !rewrite) {
        fine_notify("\033[0;34m> '\033[0m%s\033[0;34m'\nперезапись файла не была выбрана",
                    "\033[0;34m> '\033[0m%s\033[0;34m'\nrewriting of file was not chosen", path);
        return stamped_write::file_there;
    }
    std::string stamp;
    if (a) dictionarist__dict_header(static_cast<int16_t>(yaz()), stamp, *a, static_cast<int16_t>(alphabet_number));
    // without rewrite, a file that another instance made after the probe is never written over
    const std::string whole = stamp + std::string(body);
    const bool written = a && (rewrite ? write_file_whole(path, whole) : write_new_file_whole(path, whole));
    if (!written && a && !rewrite && errno == EEXIST) {
        fine_notify("\033[0;34m> '\033[0m%s\033[0;34m'\nперезапись файла не была выбрана",
                    "\033[0;34m> '\033[0m%s\033[0;34m'\nrewriting of file was not chosen", path);
        return stamped_write::file_there;
    }
    if (!written) {
        fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nчистый файл не разрешено создать",
                    "\033[0;31m> '\033[0m%s\033[0;31m'\nclean file creation is not allowed", path);
        return stamped_write::failed;
    }
    fine_notify("\033[0;32m> '\033[0m%s\033[0;32m'\nсоздан чистый файл",
                "\033[0;32m> '\033[0m%s\033[0;32m'\nclean file is created", path);
    fine_notify("\033[0;34m> добавлена печать '\033[0;32m%s\033[0;34m'",
                "\033[0;34m> dict stamp added '\033[0;32m%s\033[0;34m'",
                yaz() == 1 ? a->name_en.str() : a->name_ru.str());
    // a slot loaded from this file no longer follows it
    for (dict_buffer& b : dict_buf)
        if (b.origin() == path) b.untie();
    return stamped_write::written;
}

// ---- adding entries ----------------------------------------------------------------
int16_t dictionarist__write_dd__new_w_entry(int fd, dict_buffer& text, std::string_view entry, int show) {
    if (!fits(text, entry)) {
        report_capacity(entry);
        return -1;
    }
    const std::string indent = report_indent();
    if (dict_holds_entry(text, entry)) {
        if (show)
            direct("\033[0;34m\n%s>\033[0;35m %s'%s' есть \n", "\033[0;34m\n%s>\033[0;35m %s'%s' is \n", indent,
                   key_part_of(entry), word_of(entry));
        return 0;
    }
    if (fd < 0 || !append_line(fd, entry)) {
        fine_notify("\033[0;31m> запись «\033[0m%s\033[0;31m» нельзя добавить",
                    "\033[0;31m> entry «\033[0m%s\033[0;31m» can't be added", entry);
        return -2;
    }
    if (show)
        direct("\033[0;35m\n%s> \033[0;34m%s'\033[0;32m%s\033[0;34m' добавлено  ••• \033[1;32m∆\n",
               "\033[0;35m\n%s> \033[0;34m%s'\033[0;32m%s\033[0;34m' is added   ••• \033[1;32m∆\n", indent,
               key_part_of(entry), word_of(entry));
    text.append_line(entry);
    return 1;
}

namespace {

// The running report of one word: "> (i.N|s.N)--'word'" and its verdict, in
// the frame colour with the word in its own colour. A stream reports every
// word it meets: the report is built straight in the terminal's buffer, from
// the fixed pieces of its kind (frame, colours, key letters, indent and
// language), kept for the last few kinds met (a stream of two alphabets
// goes back and forth between them).
void word_report(const char* frame, const char* word_colour, const ALPHABET& a, char instantial, char stantial,
                 std::string_view word, const char* tail_ru, const char* tail_en) {
    struct pieces {
        const char *frame = nullptr, *word_colour = nullptr, *tail = nullptr;
        std::string indent, instance_key, stance_key;
        std::string head, middle, before_word, after_word;
    };
    static std::array<pieces, 4> kinds;
    static size_t next_kind = 0;
    static std::string scratch;
    std::string_view indent = lay().cmd_indent.str();
    if (scm() != 1) indent.remove_suffix(std::min<size_t>(indent.size(), 6));
    const char* tail = yaz() == 1 ? tail_en : tail_ru;
    const std::string_view instance_key = a.instance_key_letter.str(), stance_key = a.stance_key_letter.str();
    pieces* p = nullptr;
    for (pieces& k : kinds)
        if (k.frame == frame && k.word_colour == word_colour && k.tail == tail && k.indent == indent &&
            k.instance_key == instance_key && k.stance_key == stance_key) {
            p = &k;
            break;
        }
    if (!p) {
        p = &kinds[next_kind];
        next_kind = (next_kind + 1) % kinds.size();
        p->frame = frame;
        p->word_colour = word_colour;
        p->tail = tail;
        p->indent.assign(indent);
        p->instance_key.assign(instance_key);
        p->stance_key.assign(stance_key);
        p->head = std::string(frame) + '\n' + std::string(indent) + "> (" + p->instance_key + ".\033[0;33m";
        p->middle = std::string(frame) + '|' + p->stance_key + ".\033[1;36m";
        p->before_word = std::string(frame) + ")--" + word_colour + '\'';
        p->after_word = std::string("'") + frame + tail;
    }
    std::string* target = term_append_target();
    std::string& r = target ? *target : scratch;
    if (!target) scratch.clear();
    r += p->head;
    r += instantial;
    r += p->middle;
    r += stantial;
    r += p->before_word;
    r += word;
    r += p->after_word;
    if (target)
        term_appended();
    else
        term_write(scratch);
}

// The files an adding session has opened, by path: the descriptor (open
// for reading and appending), and the lines gathered for it but not yet
// written. A file that failed once in a session is not tried again in it
// (its failure was reported once).
struct session_file {
    int fd = -1;
    std::string pending;  // lines gathered, not yet written, each with its newline
};
bool session_open = false;
bool gathering = false;
bool stumbled = false;
size_t pending_bytes = 0;
std::map<std::string, session_file> session_fds;
std::map<std::string, int> session_failures;

bool open_session_file(const std::string& path, session_file* out, int* err) {
    if (!is_regular_file(path)) {
        *err = path_present(path) ? NOT_REGULAR_FILE : ENOENT;
        return false;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        *err = errno;
        return false;
    }
    out->fd = fd;
    return true;
}

// ---- writing under the file's lock ----------------------------------------------------
// Two instances adding to one dictionary each look words up in the text
// they loaded. Under the file's lock, just before a write, each reads what
// the file gained since its texts took it in (the lines the other appended
// meanwhile), leaves out the lines that are there already, and decides from
// the file's last byte whether its lines need a newline before them. Its
// loaded texts then take in those lines too, in the file's order.

// What one text loaded from the file lacks of it: the bytes appended since
// it took the file in, or the whole file when it is no longer the file the
// text was loaded from (written whole, or cut, meanwhile).
struct text_news {
    dict_buffer* text = nullptr;
    bool whole = false;
    std::string bytes;
};

// The texts to keep in step with the file at path: every slot loaded from
// it, and the text the caller adds through (when it is no such slot).
std::vector<dict_buffer*> texts_of(const std::string& path, dict_buffer* also) {
    std::vector<dict_buffer*> texts;
    for (dict_buffer& b : dict_buf)
        if (b.origin() == path) texts.push_back(&b);
    if (also && std::find(texts.begin(), texts.end(), also) == texts.end()) texts.push_back(also);
    return texts;
}

// Reads what each text of the file (that knows what it took in) lacks of
// the file as it is now; false, with the reason, when it cannot be read.
bool read_news(int fd, const std::vector<dict_buffer*>& texts, const struct stat& now, std::vector<text_news>& news,
               int* err) {
    news.clear();
    const uint64_t size = static_cast<uint64_t>(now.st_size);
    for (dict_buffer* t : texts) {
        const dict_file_seen& seen = t->seen();
        if (!seen.known) continue;
        text_news n;
        n.text = t;
        n.whole = seen.dev != static_cast<uint64_t>(now.st_dev) || seen.ino != static_cast<uint64_t>(now.st_ino) ||
                  seen.bytes > size;
        const uint64_t from = n.whole ? 0 : seen.bytes;
        if (n.whole && size > static_cast<uint64_t>(DICT_TEXT_MAX)) {
            *err = EFBIG;  // a file that no text could take in whole
            return false;
        }
        if (from < size) {
            // the bytes up to the length measured under the lock, all of them
            const size_t wanted = static_cast<size_t>(size - from);
            if (read_from(fd, static_cast<int64_t>(from), wanted, wanted, n.bytes, err) !=
                static_cast<int64_t>(wanted)) {
                if (*err == 0) *err = EIO;
                return false;
            }
        }
        news.push_back(std::move(n));
    }
    return true;
}

// Calls f for each line of the text (without its newline), empty ones aside.
template <class F>
void each_line(std::string_view text, F&& f) {
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        if (eol > at) f(text.substr(at, eol - at));
        at = eol + 1;
    }
}

// The lines to write (each with its newline) without those that stand
// whole among the lines of the news.
std::string lines_not_in(std::string_view lines, const std::vector<text_news>& news) {
    std::unordered_set<std::string_view> there;
    for (const text_news& n : news) each_line(n.bytes, [&](std::string_view l) { there.insert(l); });
    if (there.empty()) return std::string(lines);
    std::string kept;
    each_line(lines, [&](std::string_view l) {
        if (there.count(l)) return;
        kept += l;
        kept += '\n';
    });
    return kept;
}

// Brings the texts of the file up to date after a write under its lock.
// pending: the lines the texts took at their ends as they were gathered,
// before they were written; kept: the lines written (pending without those
// that the news hold). A text with news lets its pending lines give way to
// the news (so that it follows the file's order), then takes the lines
// written; a text with none holds its pending lines already, or takes the
// line written now.
void take_in(const std::string& path, const std::vector<dict_buffer*>& texts, std::vector<text_news>& news,
             std::string_view pending, std::string_view kept, const dict_file_seen& after) {
    for (dict_buffer* t : texts) {
        auto n = std::find_if(news.begin(), news.end(), [t](const text_news& x) { return x.text == t; });
        const bool knows = n != news.end();
        if (knows && n->whole) {
            std::string text = std::move(n->bytes);
            dict_text_trim_end(text);
            if (!text.empty()) text += '\n';
            t->replace(std::move(text), path);
            each_line(kept, [t](std::string_view l) { t->append_line(l); });
        } else if (knows && !n->bytes.empty()) {
            const std::string_view now(t->str());
            const bool at_end = now.size() >= pending.size() && now.substr(now.size() - pending.size()) == pending;
            if (at_end) t->truncate(now.size() - pending.size());
            each_line(n->bytes, [t](std::string_view l) { t->append_line(l); });
            each_line(kept, [t, at_end](std::string_view l) {
                if (at_end || !dict_holds_entry(*t, l)) t->append_line(l);
            });
        } else if (pending.empty()) {
            each_line(kept, [t](std::string_view l) { t->append_line(l); });
        }
        if (knows) t->set_seen(after);
    }
}

// The file's identity and length after a write of `written` bytes.
dict_file_seen seen_after(const struct stat& now, size_t written) {
    return {true, static_cast<uint64_t>(now.st_dev), static_cast<uint64_t>(now.st_ino),
            static_cast<uint64_t>(now.st_size) + written};
}

enum class entry_write { written, present, failed, replaced };

// Writes the entry as one line at the end of the dictionary file open on fd,
// under its lock: unless the lines other instances appended since its
// texts took it in hold it already (present). The texts take in those lines
// and the entry. replaced: another file stands at the path (the caller opens
// it again); failed: the reason is in *err.
entry_write write_entry_locked(int fd, const std::string& path, const std::string& entry, dict_buffer& text, int* err) {
    const append_lock lock(fd);
    if (!lock.held()) {
        *err = lock_failure(lock.error());
        return entry_write::failed;
    }
    if (!file_stands_at(fd, path)) return entry_write::replaced;
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        *err = errno;
        return entry_write::failed;
    }
    const std::vector<dict_buffer*> texts = texts_of(path, &text);
    std::vector<text_news> news;
    if (!read_news(fd, texts, now, news, err)) return entry_write::failed;
    const std::string line = entry + '\n';
    const std::string kept = lines_not_in(line, news);
    std::string bytes;
    if (!kept.empty()) {
        bytes.reserve(kept.size() + 1);
        if (!newline_if_unended(fd, now.st_size, bytes, err)) return entry_write::failed;
        bytes += kept;
        if (!write_whole_or_nothing(fd, bytes, now.st_size, err)) return entry_write::failed;
    }
    take_in(path, texts, news, {}, kept, seen_after(now, bytes.size()));
    return kept.empty() ? entry_write::present : entry_write::written;
}

// Closes a descriptor a write went through; false (errno set) when the close fails.
bool closed(int fd) { return ::close(fd) == 0; }

// Appends the entry to the dictionary file: through the session's
// descriptor when a session lives (into its pending block while gathering),
// else opened, written and closed here.
entry_write append_entry_to_file(const std::string& path, const std::string& entry, dict_buffer& text, int* err) {
    for (int attempt = 0; attempt < REOPENS_MAX; ++attempt) {
        if (!session_open) {
            session_file f;
            if (!open_session_file(path, &f, err)) return entry_write::failed;
            entry_write done = write_entry_locked(f.fd, path, entry, text, err);
            if (!closed(f.fd) && done == entry_write::written) {
                *err = errno;
                done = entry_write::failed;
            }
            if (done != entry_write::replaced) return done;
            continue;
        }
        auto it = session_fds.find(path);
        if (it == session_fds.end()) it = session_fds.emplace(path, session_file{}).first;
        session_file& f = it->second;
        // (opened at the first addition, or again after a commit found another file at the path)
        if (f.fd < 0 && !open_session_file(path, &f, err)) return entry_write::failed;
        if (gathering) {
            f.pending += entry;
            f.pending += '\n';
            pending_bytes += entry.size() + 1;
            return entry_write::written;
        }
        const entry_write done = write_entry_locked(f.fd, path, entry, text, err);
        if (done != entry_write::replaced) return done;
        // the file at the path now is the one written to; the lines
        // gathered for the old one are written there
        ::close(f.fd);
        f.fd = -1;
    }
    *err = ESTALE;
    return entry_write::failed;
}

// The failure of a dictionary file, told once a session (once a stream) with
// the system's own reason; outside a session, each time.
void report_write_failure(const std::string& path, int err) {
    if (session_open && !session_failures.emplace(path, err).second) return;
    fine_notify(
        "\033[0;31m> словарь '\033[0;33m%s\033[0;31m' не дописан: %s.\nслова этого потока в него не добавляются.",
        "\033[0;31m> dictionary '\033[0;33m%s\033[0;31m' was not written: %s.\nwords of this stream are not added "
        "to it.",
        path, failure_reason(err));
}

// A new word for a dictionary that is read-only: told, like a failure, once
// a session with the first such word.
void report_read_only(const std::string& path, std::string_view word) {
    if (session_open && !session_failures.emplace(path, EROFS).second) return;
    fine_notify(
        "\033[0;31m> словарь '\033[0;33m%s\033[0;31m' только для чтения: '\033[0;33m%s\033[0;31m' не "
        "добавлено.\nновые слова этого потока в него не добавляются.",
        "\033[0;31m> dictionary '\033[0;33m%s\033[0;31m' is read-only: '\033[0;33m%s\033[0;31m' was not "
        "added.\nnew words of this stream are not added to it.",
        shown_safely(path), word);
}

}  // namespace

dict_adding_session::dict_adding_session() { session_open = true; }

dict_adding_session::~dict_adding_session() {
    dict_adding_commit();
    gathering = false;
    stumbled = false;
    for (auto& [path, f] : session_fds)
        if (f.fd >= 0) ::close(f.fd);
    session_fds.clear();
    session_failures.clear();
    session_open = false;
}

void dict_adding_gather(bool on) { gathering = on && session_open; }

bool dict_adding_stumbled() { return stumbled; }

size_t dict_adding_pending() { return pending_bytes; }

namespace {

// The locks of the files a commit writes, taken before its first write and
// held until its blocks are all in or all taken back, so that another
// instance's append never lands among them. They are taken in the order of
// the files' identities, the same in every instance; a file open under two
// names is locked once (its second lock would wait on the first).
std::vector<std::unique_ptr<append_lock>> lock_files_of_commit() {
    std::vector<std::pair<std::pair<dev_t, ino_t>, int>> files;
    for (auto& [path, f] : session_fds) {
        struct stat st {};
        if (!f.pending.empty() && ::fstat(f.fd, &st) == 0) files.push_back({{st.st_dev, st.st_ino}, f.fd});
    }
    std::sort(files.begin(), files.end());
    std::vector<std::unique_ptr<append_lock>> locks;
    for (size_t i = 0; i < files.size(); ++i)
        if (i == 0 || files[i].first != files[i - 1].first)
            locks.push_back(std::make_unique<append_lock>(files[i].second));
    return locks;
}

enum class commit_end { whole, failed, replaced };

// One try of a commit, under the locks of all its files.
commit_end write_blocks();

// A file written whole by another instance meanwhile: the files found so
// are opened again (their locks let go first), and the commit is tried
// again under the new files' locks.
commit_end commit_once() {
    std::vector<session_file*> replaced;
    {
        const auto locks = lock_files_of_commit();
        for (const auto& lock : locks)
            if (!lock->held()) return commit_end::failed;
        for (auto& [path, f] : session_fds)
            if (!f.pending.empty() && !file_stands_at(f.fd, path)) replaced.push_back(&f);
        if (replaced.empty()) return write_blocks();
    }
    for (auto& [path, f] : session_fds) {
        if (std::find(replaced.begin(), replaced.end(), &f) == replaced.end()) continue;
        int err = 0;
        ::close(f.fd);
        f.fd = -1;
        if (!open_session_file(path, &f, &err)) return commit_end::failed;
    }
    return commit_end::replaced;
}

// Writes the pending blocks, their files locked and standing at their paths.
commit_end write_blocks() {
    struct written_block {
        const std::string* path;
        session_file* file;
        struct stat before;
        std::string bytes;  // as written, with the newline that may go before the lines
        std::string kept;   // the lines written
        std::vector<dict_buffer*> texts;
        std::vector<text_news> news;
    };
    std::vector<written_block> written;
    bool whole = true;
    for (auto& [path, f] : session_fds) {
        if (f.pending.empty()) continue;
        written_block b{&path, &f, {}, {}, {}, texts_of(path, nullptr), {}};
        int err = 0;
        if (::fstat(f.fd, &b.before) != 0 || !read_news(f.fd, b.texts, b.before, b.news, &err)) {
            whole = false;
            break;
        }
        b.kept = lines_not_in(f.pending, b.news);
        if (!b.kept.empty() && !newline_if_unended(f.fd, b.before.st_size, b.bytes, &err)) {
            whole = false;
            break;
        }
        b.bytes += b.kept;
        if (!write_whole_or_nothing(f.fd, b.bytes, b.before.st_size, &err)) {
            whole = false;
            break;
        }
        written.push_back(std::move(b));
    }
    if (!whole) {
        // from the last block back, so that a file written under two names
        // comes back to its length before the first
        for (auto b = written.rbegin(); b != written.rend(); ++b)
            take_back_append(b->file->fd, b->before.st_size, b->bytes.size());
        return commit_end::failed;
    }
    for (written_block& b : written)
        take_in(*b.path, b.texts, b.news, b.file->pending, b.kept, seen_after(b.before, b.bytes.size()));
    return commit_end::whole;
}

}  // namespace

bool dict_adding_commit() {
    stumbled = false;
    if (pending_bytes == 0) return true;
    commit_end end = commit_end::replaced;
    for (int attempt = 0; attempt < REOPENS_MAX && end == commit_end::replaced; ++attempt) end = commit_once();
    dict_adding_discard();
    return end == commit_end::whole;
}

void dict_adding_discard() {
    for (auto& [path, f] : session_fds) f.pending.clear();
    pending_bytes = 0;
    stumbled = false;
}

int dictionarist__add_one_word_to_dict(const MESK_CONFIG&, const WORD_ENCYPH& w, const ALPHABET& a, dict_buffer& text,
                                       const std::string& path, int report_only) {
    dictionarist__add_word_entry(a, w.word, w.instantial_sign, w.stantial_sign, text, path, report_only, false);
    return 1;
}

bool dictionarist__add_word_entry(const ALPHABET& a, std::string_view word, char instantial, char stantial,
                                  dict_buffer& text, const std::string& path, int report_only, bool known_present) {
    static std::string entry;
    entry.clear();
    if (!known_present) dict_append_entry_line(entry, a, instantial, stantial, word);
    if (known_present || dict_holds_entry(text, entry)) {
        if (report_only == DICT_FRAGMENT_ONLY)
            word_report("\033[0;32m", "\033[0;34m", a, instantial, stantial, word, " есть во фрагменте словаря \n",
                        " takes place in the fragment \n");
        else
            word_report("\033[0;32m", "\033[0;34m", a, instantial, stantial, word, " уже есть в словаре \n",
                        " is already in dictionary \n");
        return true;
    }
    if (report_only == DICT_FRAGMENT_ONLY) {
        word_report("\033[0;34m", "\033[1;32m", a, instantial, stantial, word,
                    " во фрагменте не найдено   \033[0;33m•••   \033[1;31mX\n",
                    " was not found in the fragment   \033[0;33m•••   \033[1;31mX\n");
        return false;
    }
    if (report_only == DICT_READ_ONLY) {
        if (session_open && session_failures.count(path)) return false;
        if (gathering)
            stumbled = true;
        else
            report_read_only(path, word);
        return false;
    }
    if (!fits(text, entry)) {
        if (gathering)
            stumbled = true;
        else
            report_capacity(entry);
        return false;
    }
    if (session_open && session_failures.count(path)) return false;
    int err = 0;
    const entry_write written = append_entry_to_file(path, entry, text, &err);
    if (written == entry_write::failed) {
        if (gathering)
            stumbled = true;
        else
            report_write_failure(path, err);
        return false;
    }
    if (written == entry_write::present) {
        // another instance added it meanwhile: the text took it in with the lines it appended
        word_report("\033[0;32m", "\033[0;34m", a, instantial, stantial, word, " уже есть в словаре \n",
                    " is already in dictionary \n");
        return true;
    }
    word_report("\033[0;34m", "\033[1;32m", a, instantial, stantial, word, " добавлено в словарь   ••• \033[1;32m∆\n",
                " is added to dictionary   ••• \033[1;32m∆\n");
    // a written entry is in the texts already; a gathered one goes into them
    // now, as if written (a commit brings them in step with the file)
    if (gathering) {
        text.append_line(entry);
        follow_in_other_slots(text, path, entry);
    }
    return true;
}

}  // namespace mesk
