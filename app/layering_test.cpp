// The layering of the sources: core/ at the ground includes only core/,
// nothing includes the shell in app/, every folder is one layer that
// includes only itself and the folders below it, and no two modules (a
// header with its source) depend on each other, directly or round a loop.
// The tests keep to the layers too: a test includes only its own folder and
// the folders below it, itself or through the test support it includes.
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

// The tests of the whole program stand above the shell; a header of the test
// support may be included by any test whose layer may include what that
// header includes.
const char* const E2E_FOLDER = "tests/e2e";
const char* const TEST_SUPPORT = "tests/support";

bool is_test_file(const std::string& name) { return name.ends_with("_test.cpp"); }

std::string module_of(const std::string& path) { return path.substr(0, path.rfind('.')); }

// The project includes of the files of a folder (named as "folder/name.ext")
// that the filter takes.
void includes_of_folder(const fs::path& root, const std::string& folder, bool (*take)(const std::string& name),
                        std::vector<include_line>& lines) {
    static const std::regex include_re(R"re(^\s*#\s*include\s+"((?:[a-z_]+/)+[A-Za-z0-9_]+\.h)")re");
    const fs::path dir = root / folder;
    if (!fs::is_directory(dir)) return;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (!(name.ends_with(".h") || name.ends_with(".cpp")) || !take(name)) continue;
        std::ifstream in(e.path());
        std::string text;
        std::smatch m;
        while (std::getline(in, text))
            if (std::regex_search(text, m, include_re)) lines.push_back({folder + "/" + name, m[1].str()});
    }
}

// The includes of the production sources (no test).
std::vector<include_line> project_includes(const fs::path& root) {
    std::vector<include_line> lines;
    for (const char* folder : source_folders)
        includes_of_folder(
            root, folder, [](const std::string& name) { return !is_test_file(name); }, lines);
    return lines;
}

// The includes of the tests: the unit tests beside the sources and every
// file of the whole-program tests.
std::vector<include_line> test_includes(const fs::path& root) {
    std::vector<include_line> lines;
    for (const char* folder : source_folders) includes_of_folder(root, folder, is_test_file, lines);
    includes_of_folder(
        root, E2E_FOLDER, [](const std::string&) { return true; }, lines);
    return lines;
}

// The folder of a path: its first name, or its first two under tests/.
std::string folder_of(const std::string& path) {
    const size_t slash = path.find('/');
    if (path.substr(0, slash) != "tests") return path.substr(0, slash);
    return path.substr(0, path.find('/', slash + 1));
}

// The place of a folder in the order, -1 for a folder the order does not name.
int layer_of(const std::string& folder) {
    const auto begin = std::begin(source_folders), end = std::end(source_folders);
    const auto it = std::find(begin, end, folder);
    return it == end ? -1 : static_cast<int>(it - begin);
}

// The place of a test's folder: the whole-program tests above every folder.
int test_layer_of(const std::string& folder) {
    return folder == E2E_FOLDER ? static_cast<int>(std::size(source_folders)) : layer_of(folder);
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

// The includes of the test support's headers.
std::vector<include_line> support_includes(const fs::path& root) {
    std::vector<include_line> lines;
    includes_of_folder(
        root, TEST_SUPPORT, [](const std::string& name) { return name.ends_with(".h"); }, lines);
    return lines;
}

// The headers outside the test support that a header of the support
// includes, itself or through the other headers of the support.
std::set<std::string> reached_through_support(const std::string& header, const std::vector<include_line>& support) {
    std::set<std::string> reached, seen{header};
    std::vector<std::string> todo{header};
    while (!todo.empty()) {
        const std::string h = todo.back();
        todo.pop_back();
        for (const include_line& l : support) {
            if (l.file != h) continue;
            if (folder_of(l.header) != TEST_SUPPORT)
                reached.insert(l.header);
            else if (seen.insert(l.header).second)
                todo.push_back(l.header);
        }
    }
    return reached;
}

// Every include of a test that reaches a folder above the test's own or one
// outside the order, as "file includes header", or "file includes header
// through support header" for one the test support includes in its stead.
std::vector<std::string> tests_reaching_up(const std::vector<include_line>& lines,
                                           const std::vector<include_line>& support = {}) {
    std::vector<std::string> up;
    for (const include_line& l : lines) {
        const int from = test_layer_of(folder_of(l.file));
        const auto reaches_up = [from](const std::string& header) {
            const int to = test_layer_of(folder_of(header));
            return to < 0 || to > from;
        };
        if (folder_of(l.header) != TEST_SUPPORT) {
            if (reaches_up(l.header)) up.push_back(l.file + " includes " + l.header);
            continue;
        }
        for (const std::string& header : reached_through_support(l.header, support))
            if (reaches_up(header)) up.push_back(l.file + " includes " + header + " through " + l.header);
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

TEST(Layering, ATestIncludesOnlyItsFolderTheFoldersBelowAndTheTestSupport) {
    const std::vector<include_line> lines = test_includes(MESK_SOURCE_DIR);
    ASSERT_GT(lines.size(), 50u) << "the tests were not found under " << MESK_SOURCE_DIR;
    const std::vector<include_line> support = support_includes(MESK_SOURCE_DIR);
    ASSERT_GT(support.size(), 5u) << "the test support was not found under " << MESK_SOURCE_DIR;
    EXPECT_EQ(tests_reaching_up(lines, support), std::vector<std::string>{});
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

// The tests' check itself: a test may include its own folder, the folders
// below it and the test support; a reach up, into the whole-program tests'
// folder or out of the order is caught.
TEST(Layering, TheTestCheckSeesAReachUp) {
    const std::vector<include_line> allowed = {{"options/x_test.cpp", "options/x.h"},
                                               {"options/x_test.cpp", "symbols/y.h"},
                                               {"core/x_test.cpp", "tests/support/test_support.h"},
                                               {"tests/e2e/x_test.cpp", "tests/e2e/harness.h"},
                                               {"tests/e2e/x_test.cpp", "app/menu.h"}};
    EXPECT_EQ(tests_reaching_up(allowed), std::vector<std::string>{});
    const std::vector<include_line> up = {{"options/x_test.cpp", "app/startup.h"},
                                          {"core/x_test.cpp", "tests/e2e/harness.h"},
                                          {"words/x_test.cpp", "nowhere/y.h"}};
    EXPECT_EQ(tests_reaching_up(up), (std::vector<std::string>{"options/x_test.cpp includes app/startup.h",
                                                               "core/x_test.cpp includes tests/e2e/harness.h",
                                                               "words/x_test.cpp includes nowhere/y.h"}));
}

// The tests' check follows the test support: a header of the support is
// as high as the highest folder it reaches, itself or through the support's
// other headers; a test below that folder reaches up through it.
TEST(Layering, TheTestCheckSeesAReachUpThroughTheSupport) {
    const std::vector<include_line> support = {
        {"tests/support/core_support.h", "core/terminal.h"},
        {"tests/support/test_support.h", "tests/support/core_support.h"},
        {"tests/support/test_support.h", "symbols/defaults.h"},
        {"tests/support/portrait_support.h", "tests/support/test_support.h"},
        {"tests/support/portrait_support.h", "portraits/portrait.h"},
        {"tests/support/loop_a.h", "tests/support/loop_b.h"},
        {"tests/support/loop_b.h", "tests/support/loop_a.h"},
    };
    const std::vector<include_line> allowed = {{"core/x_test.cpp", "tests/support/core_support.h"},
                                               {"symbols/x_test.cpp", "tests/support/test_support.h"},
                                               {"portraits/x_test.cpp", "tests/support/portrait_support.h"},
                                               {"tests/e2e/x_test.cpp", "tests/support/portrait_support.h"},
                                               {"core/x_test.cpp", "tests/support/loop_a.h"}};
    EXPECT_EQ(tests_reaching_up(allowed, support), std::vector<std::string>{});
    const std::vector<include_line> up = {{"core/x_test.cpp", "tests/support/test_support.h"},
                                          {"pdf/x_test.cpp", "tests/support/test_support.h"},
                                          {"words/x_test.cpp", "tests/support/portrait_support.h"}};
    EXPECT_EQ(tests_reaching_up(up, support),
              (std::vector<std::string>{
                  "core/x_test.cpp includes symbols/defaults.h through tests/support/test_support.h",
                  "pdf/x_test.cpp includes symbols/defaults.h through tests/support/test_support.h",
                  "words/x_test.cpp includes portraits/portrait.h through tests/support/portrait_support.h"}));
}

}  // namespace
