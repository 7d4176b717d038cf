// The layering of the sources: core/ at the ground includes only core/,
// nothing includes the shell in app/, and no two modules (a header with its
// source) depend on each other, directly or round a loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const source_folders[] = {"core", "pdf", "symbols", "dictionaries", "options", "words", "studies", "portraits", "info", "app"};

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

}  // namespace
