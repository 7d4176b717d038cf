#include "options/express_checks.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/files.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/setters.h"

namespace mesk {

namespace {

constexpr int64_t DATES_DUMP_LIMIT = 7'999'999;
constexpr int64_t LOGS_FILE_LIMIT = 7'999'998;
constexpr int64_t DICTS_FILE_LIMIT = 47'999'998;
constexpr std::string_view ENTRY_MARK = ")--'";

void cannot_read(const std::string& path) {
    fine_notify("\033[0;31m> файл '%s' не читается, отмена\n", "\033[0;31m> file '%s' can't be read, canceled\n", path);
}

void canceled() { fine_notify("\033[0;31m> отмена\n", "\033[0;31m> canceled\n"); }

// The last `limit` bytes of a file (its whole text when it is smaller; *cut
// tells which); false when it cannot be opened.
bool read_file_end(const std::string& path, int64_t limit, std::string& text, bool* cut = nullptr) {
    text.clear();
    std::FILE* f = is_regular_file(path) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!f) return false;
    int64_t size = file_size(f);
    if (cut) *cut = size > limit;
    if (size > limit) {
        std::fseek(f, static_cast<long>(size - limit), SEEK_SET);
        size = limit;
    }
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        text.resize(std::fread(text.data(), 1, text.size(), f));
    }
    std::fclose(f);
    return true;
}

bool is_separator(char ch) { return ch == ' ' || ch == '\n'; }

// Where the last `count` words of the text begin (0 when it holds fewer).
size_t last_words_start(const std::string& text, int count) {
    if (text.empty()) return 0;
    int seen = 0;
    for (size_t p = text.size() - 1; p > 0; --p) {
        if (is_separator(text[p - 1]) && !is_separator(text[p]) && ++seen == count) return p;
    }
    return 0;
}

// Where the last `count` entry lines of the text begin; npos when it holds none.
size_t last_entries_start(const std::string& text, int count) {
    size_t start = std::string::npos;
    int seen = 0;
    size_t end = text.size();
    while (end > 0 && seen < count) {
        size_t line_start = text.rfind('\n', end - 1);
        line_start = line_start == std::string::npos ? 0 : line_start + 1;
        if (std::string_view(text).substr(line_start, end - line_start).find(ENTRY_MARK) != std::string_view::npos) {
            start = line_start;
            ++seen;
        }
        end = line_start == 0 ? 0 : line_start - 1;
    }
    return start;
}

// Moves start on, by whole words or whole entry lines, until what follows it
// fits the tail field; the newest words and entries are kept.
size_t fit_tail(const std::string& text, size_t start, bool entries) {
    const size_t room = decltype(MESK_CONFIG::words_tail_text)::capacity;
    while (text.size() - start > room) {
        size_t next = entries ? text.find('\n', start) : text.find_first_of(" \n", start);
        if (next == std::string::npos) break;
        next = text.find_first_not_of(" \n", next);
        if (next == std::string::npos) break;
        if (entries) {
            // an annotation line is not a place to start at
            size_t entry = next;
            while (entry < text.size()) {
                size_t line_end = text.find('\n', entry);
                if (line_end == std::string::npos) line_end = text.size();
                if (std::string_view(text).substr(entry, line_end - entry).find(ENTRY_MARK) != std::string_view::npos)
                    break;
                entry = line_end + 1;
            }
            if (entry >= text.size()) break;
            next = entry;
        }
        start = next;
    }
    return start;
}

// One line of the dates dump, "- time-name : name", as a pick: the time-name
// (split off at the last ":") with its "-" and ":" made blanks, a blank and
// the name; empty for a line that is no entry.
std::string dates_dump_entry(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t colon = line.rfind(':');
    if (colon == std::string_view::npos) return {};
    std::string time_name(line.substr(0, colon));
    for (char& ch : time_name)
        if (ch == '-' || ch == ':') ch = ' ';
    std::string entry = trimmed(time_name);
    if (entry.empty()) return {};
    const std::string name = trimmed(line.substr(colon + 1));
    if (!name.empty()) entry += " " + name;
    // the entries are shown: control signs of a hand-edited dump never reach the terminal
    return shown_safely(entry);
}

std::string dates_rule(const MESK_CONFIG* c, const char* colour) {
    return lay(c).cmd_indent.str() + colour + "-- - - - - - - - - - - - - - - - - --------- -" + RESET + "\n";
}

// Refuses a pick that names no entry.
int no_such_pick(const MESK_CONFIG* c) {
    term_write(lay(c).cmd_indent.str() + RED + "                  (O_o.. " + RESET + "\n");
    return 0;
}

}  // namespace

std::vector<std::string> dates_dump_entries(std::string_view dump) {
    std::vector<std::string> entries;
    size_t end = dump.size();
    while (end > 0 && entries.size() < static_cast<size_t>(DATES_DUMP_PICKS)) {
        const size_t nl = dump.rfind('\n', end - 1);
        const size_t from = nl == std::string_view::npos ? 0 : nl + 1;
        const std::string entry = dates_dump_entry(dump.substr(from, end - from));
        if (!entry.empty() && std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
        if (nl == std::string_view::npos) break;
        end = nl;
    }
    return entries;
}

int opt__express_check_dates_dump_tail(MESK_CONFIG* c) {
    const std::string path = create_path({c->exec_path.str(), c->folders[FOLDER_LOGS].str(), c->dates_dump_name.str()});
    std::string text;
    bool cut = false;
    // a dump larger than the buffer is read from its end, where the latest
    // dates are; the piece of a line it then begins with is no date
    if (path.empty() || !read_file_end(path, DATES_DUMP_LIMIT, text, &cut)) {
        cannot_read(path);
        return 0;
    }
    if (cut) {
        const size_t nl = text.find('\n');
        text.erase(0, nl == std::string::npos ? text.size() : nl + 1);
    }
    const std::vector<std::string> entries = dates_dump_entries(text);
    if (entries.empty()) {
        canceled();
        return 0;
    }
    const std::string indent = lay(c).cmd_indent.str();
    std::string list(1, '\n');
    list += dates_rule(c, GREEN);
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string number(i + 1 < 10 ? 1 : 0, ' ');
        number += std::to_string(i + 1);
        list += indent + (i % 2 == 0 ? GREEN : BLUE_B) + " " + number + ". - " + entries[i] + RESET + "\n";
    }
    list += dates_rule(c, CYAN);
    term_write(list);
    term_write(indent + GREEN + "  ..мм? : " + YELLOW);
    const std::string typed = read_line(5);
    term_write(std::string(RESET) + "\n");
    if (go_back(typed)) return 0;
    int n = digits_as_number(typed);
    if (n < 1 || n > DATES_DUMP_PICKS) return no_such_pick(c);
    n = std::min(n, static_cast<int>(entries.size()));
    c->dates_dump_pick = entries[static_cast<size_t>(n - 1)];
    return 1;
}

int opt__express_check_words_FILE_tail(std::string_view folder, std::string_view file, MESK_CONFIG* c) {
    const bool logs = folder == c->folders[FOLDER_LOGS].str();
    const bool dicts = folder == c->folders[FOLDER_DICTS].str();
    const std::string path = create_path({c->exec_path.str(), folder, file});
    std::string text;
    if ((!logs && !dicts) || path.empty() || !read_file_end(path, logs ? LOGS_FILE_LIMIT : DICTS_FILE_LIMIT, text)) {
        cannot_read(path);
        return 0;
    }
    size_t start = logs ? last_words_start(text, WORDS_TAIL_COUNT) : last_entries_start(text, WORDS_TAIL_COUNT);
    if (start != std::string::npos) start = text.find_first_not_of(" \n", start);
    if (start == std::string::npos) {
        canceled();
        return 0;
    }
    start = fit_tail(text, start, dicts);
    c->words_tail_text = std::string_view(text).substr(start);
    return 1;
}

}  // namespace mesk
