#include "core/file_tree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "core/config.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"

namespace mesk {

FILE_TREE_STATE file_tree_state;

namespace {

// Both walks join their paths within this bound; a longer path is left out
// of the listing and the lookup alike.
constexpr size_t TREE_PATH_LIMIT = 1024;

constexpr std::string_view hidden_prefixes[] = {
    "меск-облики-времени", "mesk-time-portraits", "меск-потоки-имён", "mesk-name-streams",
    "меск-наиски-имён",    "mesk-name-founds",    "mesk-log",         "меск-лог",
    "меск-настройки",      "mesk-setups",         "меск-письмена",    "mesk-texts",
};

const char* const clr[2] = {"\033[0;32m", "\033[0;34m"};

enum class entry_kind { file, folder };

struct ENTRY {
    std::string name;
    entry_kind kind;
};

// The shown entries of one folder, in the order the system lists them.
// Links and other special entries are left out (and so never numbered), so
// that a link cannot lead the walk round a loop.
bool shown_entries(const std::string& folder, std::string_view program_name, std::vector<ENTRY>& out) {
    out.clear();
    DIR* d = ::opendir(folder.c_str());
    if (!d) {
        fine_notify("\033[0;31m> ветка '%s' не читается: %s", "\033[0;31m> folder '%s' can't be read: %s",
                    shown_safely(folder, text_lines::one), std::strerror(errno));
        return false;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (file_tree_hides(name, program_name)) continue;
        const std::string path = folder + "/" + name;
        if (path.size() >= TREE_PATH_LIMIT) continue;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode))
            out.push_back({name, entry_kind::file});
        else if (S_ISDIR(st.st_mode))
            out.push_back({name, entry_kind::folder});
    }
    ::closedir(d);
    return true;
}

// One walk for both uses: each shown entry from the last to the first, with
// folders walked inside. `on_entry` returns true to stop the whole walk;
// `on_empty` is told of a folder that shows nothing. Returns false when the
// starting folder shows no entry.
struct WALK {
    std::string_view program_name;
    std::function<bool(const std::string& folder, const ENTRY& e)> on_entry;
    std::function<void()> on_empty;
    std::function<void(const std::string& folder, const ENTRY& e)> on_folder;
    // asked before each entry; true stops the walk (a listing cut short by
    // Ctrl+C numbers only the files it showed)
    std::function<bool()> stop;
};

bool walk_folder(const WALK& w, const std::string& folder, bool* stopped) {
    std::vector<ENTRY> entries;
    shown_entries(folder, w.program_name, entries);
    if (entries.empty()) {
        if (w.on_empty) w.on_empty();
        return false;
    }
    FILE_TREE_STATE& s = file_tree_state;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (w.stop && w.stop()) {
            *stopped = true;
            return true;
        }
        if (it->kind == entry_kind::file) ++s.end_file_counter;
        if (it->kind == entry_kind::folder) {
            if (w.on_folder) w.on_folder(folder, *it);
            ++s.depth;
            s.c_clr ^= 1;
            walk_folder(w, folder + "/" + it->name, stopped);
            --s.depth;
            s.c_clr ^= 1;
            if (*stopped) return true;
        }
        if (w.on_entry && w.on_entry(folder, *it)) {
            *stopped = true;
            return true;
        }
    }
    return true;
}

void lead(std::string_view text) {
    smooth_print_by_width_2(nullptr, 0, lay().opts_indent.str(), lay().text_width, 0.02f, "%s", text);
}

}  // namespace

void reset_end_file_counter() { file_tree_state = FILE_TREE_STATE{}; }

bool file_tree_hides(std::string_view name, std::string_view program_name) {
    if (name.empty() || name[0] == '.') return true;
    if (name == ".DS_Store" || (!program_name.empty() && name == program_name)) return true;
    for (std::string_view p : hidden_prefixes)
        if (name.substr(0, p.size()) == p) return true;
    return false;
}

// The names are the user's (or anyone's who can write to the folder): they
// reach the terminal with their control signs made visible.
int list_all_files_in_dir(const std::string& folder, std::string_view program_name) {
    FILE_TREE_STATE& s = file_tree_state;
    WALK w;
    w.program_name = program_name;
    w.stop = output_interrupted;
    w.on_empty = [&] {
        lead("    ");
        term_write(blanks(5 * s.depth));
        term_write(std::string("\033[0;31m> ") + (yaz() == 1 ? "empty folder" : "свободная ветка") + " \n");
    };
    auto connector = [&] {
        std::string t = blanks(5 * (s.depth - 1));
        if (s.depth > 0) t += "\033[0m|——— ";
        return t;
    };
    w.on_folder = [&](const std::string&, const ENTRY& e) {
        lead("       \033[0;31m: ");
        term_write(connector() + "\033[1;31m" + shown_safely(e.name, text_lines::one) + "\033[0m/\033[0m \n\033[0m");
    };
    w.on_entry = [&](const std::string&, const ENTRY& e) {
        if (e.kind != entry_kind::file) return false;
        std::string number = std::to_string(s.end_file_counter);
        if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
        lead("\033[0;31m: ");
        term_write("\033[0;33m" + number + ". \033[0;31m: " + connector() + clr[s.c_clr] +
                   shown_safely(e.name, text_lines::one) + "\033[0m \n\033[0m");
        return false;
    };
    bool stopped = false;
    if (!walk_folder(w, folder, &stopped)) return 0;
    return s.end_file_counter + 1;
}

int make_rel_path_by_num_of_file_from_dir_in_list(const std::string& folder, int number, std::string& out,
                                                  std::string_view program_name) {
    FILE_TREE_STATE& s = file_tree_state;
    WALK w;
    w.program_name = program_name;
    w.on_entry = [&](const std::string& where, const ENTRY& e) {
        if (e.kind != entry_kind::file || s.end_file_counter != number) return false;
        out = where + "/" + e.name;
        s.path_match_found = 1;
        return true;
    };
    bool stopped = false;
    return walk_folder(w, folder, &stopped) ? 1 : 0;
}

}  // namespace mesk
