// The layering of the sources: core/ at the ground includes only core/,
// nothing includes the shell in app/, every folder is one layer that
// includes only itself and the folders below it, and no two modules (a
// header with its source) depend on each other, directly or round a loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders from the ground up: a folder may include only itself and the
// folders before it here. pdf/ needs only core/; symbols/ (alphabets,
// calendars, time-names, digit reduction, word symbolisation) is what the
// rest stands on; then the dictionaries, then the option screens that set
// them; the commands (words/, studies/, portraits/) use the options' setters
// and shortcuts, and portraits/ the words output; info/ uses pdf/ and
// portraits/; app/ is the shell.
const char* const source_folders[] = {"core",  "pdf",     "symbols",   "dictionaries", "options",
                                      "words", "studies", "portraits", "info",         "app"};

// A module is a header and its source: "core/printer" for core/printer.h and .cpp.
using module_graph = std::map<std::string, std::set<std::string>>;

struct include_line {
    std::string file;  // as "folder/name.ext"
    std::string header;
};

bool is_test_file(const std::string& name) { return name.ends_with("_test.cpp"); }

std::string module_of(const std::string& path) { return path.substr(0, path.rfind('.')); }

std::vector<include_line> project_includes(const fs::path& root) {
    static const std::regex include_re(R"re(^\s*#\s*include\s+"([a-z_]+/[A-Za-z0-9_]+\.h)")re");
    std::vector<include_line> lines;
    for (const char* folder : source_folders) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (!(name.ends_with(".h") || name.ends_with(".cpp")) || is_test_file(name)) continue;
            std::ifstream in(e.path());
            std::string text;
            std::smatch m;
            while (std::getline(in, text))
                if (std::regex_search(text, m, include_re))
                    lines.push_back({std::string(folder) + "/" + name, m[1].str()});
        }
    }
    return lines;
}

std::string folder_of(const std::string& path) { return path.substr(0, path.find('/')); }

// The place of a folder in the order, -1 for a folder the order does not name.
int layer_of(const std::string& folder) {
    const auto begin = std::begin(source_folders), end = std::end(source_folders);
    const auto it = std::find(begin, end, folder);
    return it == end ? -1 : static_cast<int>(it - begin);
}

// Every include that reaches a folder above its own or one outside the order,
// as "file includes header".
std::vector<std::string> upward_includes(const std::vector<include_line>& lines) {
    std::vector<std::string> up;
    for (const include_line& l : lines) {
        const int from = layer_of(folder_of(l.file)), to = layer_of(folder_of(l.header));
        if (to < 0 || to > from) up.push_back(l.file + " includes " + l.header);
    }
    return up;
}

// A loop of modules as "a -> b -> a", or empty when the graph has none.
std::string find_loop(const module_graph& g) {
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string loop;
    std::function<bool(const std::string&)> visit = [&](const std::string& m) {
        state[m] = 1;
        path.push_back(m);
        auto it = g.find(m);
        if (it != g.end())
            for (const std::string& next : it->second) {
                if (state[next] == 1) {
                    auto from = std::find(path.begin(), path.end(), next);
                    for (auto p = from; p != path.end(); ++p) loop += *p + " -> ";
                    loop += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        path.pop_back();
        state[m] = 2;
        return false;
    };
    for (const auto& [m, deps] : g)
        if (state[m] == 0 && visit(m)) return loop;
    return {};
}

module_graph graph_of(const std::vector<include_line>& lines) {
    module_graph g;
    for (const include_line& l : lines) {
        const std::string from = module_of(l.file), to = module_of(l.header);
        if (from != to) g[from].insert(to);
    }
    return g;
}

TEST(Layering, CoreIncludesOnlyCore) {
    for (const include_line& l : project_includes(MESK_SOURCE_DIR))
        if (folder_of(l.file) == "core") {
            EXPECT_EQ(folder_of(l.header), "core") << l.file << " includes " << l.header;
        }
}

TEST(Layering, NothingIncludesTheShell) {
    for (const include_line& l : project_includes(MESK_SOURCE_DIR))
        if (folder_of(l.file) != "app") {
            EXPECT_NE(folder_of(l.header), "app") << l.file << " includes " << l.header;
        }
}

TEST(Layering, AFolderIncludesOnlyTheFoldersBelowIt) {
    const std::vector<include_line> lines = project_includes(MESK_SOURCE_DIR);
    ASSERT_GT(lines.size(), 50u) << "the sources were not found under " << MESK_SOURCE_DIR;
    EXPECT_EQ(upward_includes(lines), std::vector<std::string>{});
}

TEST(Layering, NoModulesDependOnEachOtherRoundALoop) {
    const std::vector<include_line> lines = project_includes(MESK_SOURCE_DIR);
    ASSERT_GT(lines.size(), 50u) << "the sources were not found under " << MESK_SOURCE_DIR;
    EXPECT_EQ(find_loop(graph_of(lines)), "");
}

// The checker itself: a loop of three modules is found, a chain is not.
TEST(Layering, TheLoopFinderSeesALoopOfThree) {
    const std::vector<include_line> chain = {{"a/x.cpp", "b/y.h"}, {"b/y.cpp", "c/z.h"}, {"a/x.h", "c/z.h"}};
    EXPECT_EQ(find_loop(graph_of(chain)), "");
    std::vector<include_line> loop = chain;
    loop.push_back({"c/z.cpp", "a/x.h"});
    EXPECT_EQ(find_loop(graph_of(loop)), "a/x -> b/y -> c/z -> a/x");
}

// The order check itself: a reach down or within a folder passes, a reach up
// or into a folder the order does not name is caught.
TEST(Layering, TheOrderCheckSeesAReachUp) {
    const std::vector<include_line> down = {
        {"options/x.cpp", "symbols/y.h"}, {"words/x.h", "words/z.h"}, {"app/x.cpp", "core/y.h"}};
    EXPECT_EQ(upward_includes(down), std::vector<std::string>{});
    const std::vector<include_line> up = {
        {"dictionaries/x.cpp", "options/y.h"}, {"pdf/x.cpp", "symbols/y.h"}, {"symbols/x.h", "nowhere/y.h"}};
    EXPECT_EQ(upward_includes(up),
              (std::vector<std::string>{"dictionaries/x.cpp includes options/y.h", "pdf/x.cpp includes symbols/y.h",
                                        "symbols/x.h includes nowhere/y.h"}));
}

}  // namespace
