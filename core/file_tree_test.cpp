/*
 * Builds small trees under the fixture's folder, lists them with colour sequences stripped, parses
 * the printed numbers and names back out, and checks that looking up each number returns the same
 * file. Every listing and lookup first clears the shared walk state, so checks of path_match_found
 * read what the last lookup left. Further cases cover the filter, empty and missing folders,
 * unreadable sub-folders and links.
 */
#include "core/file_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <vector>

#include "tests/support/core_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

class FileTree : public core_folder_test {
protected:
    void SetUp() override { reset_core_config(1, 2); }
    // Folders a test made unreadable are opened again, so the folder can go.
    void TearDown() override {
        // Each folder's owner rights are restored when the iterator reaches it, before it steps
        // inside, so a locked folder is opened before it is entered and the whole tree can then be
        // removed.
        const std::string top = tmp_.path();
        fs::permissions(top, fs::perms::owner_all, fs::perm_options::add);
        for (auto& e : fs::recursive_directory_iterator(top, fs::directory_options::skip_permission_denied))
            if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    void file(const std::string& rel) {
        fs::create_directories(fs::path(dir_ + "/" + rel).parent_path());
        write_file(dir_ + "/" + rel, "x");
    }
    // The listing, and the numbers it printed with the names after them.
    std::string list(int* next = nullptr) {
        captured_output cap;
        reset_end_file_counter();
        // "mesk" is the program name, so a file of that name is left out of the listing.
        int n = list_all_files_in_dir(dir_, "mesk");
        if (next) *next = n;
        return strip_colour_sequences(cap.take());
    }
    std::vector<std::pair<int, std::string>> numbered(const std::string& shown) {
        std::vector<std::pair<int, std::string>> out;
        // Takes the padded number, the ". : " after it, an optional connector for nested entries,
        // then the name up to the next space; ":   1. : only " gives (1, "only"). Names with
        // spaces would not match.
        static const std::regex line_re(R"(: +([0-9]+)\. : (?:\s*\|——— )?(\S+) )");
        for (std::sregex_iterator it(shown.begin(), shown.end(), line_re), end; it != end; ++it)
            out.push_back({std::stoi((*it)[1]), (*it)[2]});
        return out;
    }
    std::string lookup(int number) {
        // The sentinel shows that out was left untouched when no file matches.
        std::string out = "unchanged";
        captured_output cap;
        reset_end_file_counter();
        make_rel_path_by_num_of_file_from_dir_in_list(dir_, number, out, "mesk");
        return out;
    }
};

TEST_F(FileTree, NumbersRunAcrossSubFoldersAndLookupFindsTheSameFile) {
    file("top-a");
    file("top-b");
    file("sub/inner-1");
    file("sub/deeper/inner-2");
    file("other/inner-3");
    int next = 0;
    const std::string shown = list(&next);
    const auto lines = numbered(shown);
    ASSERT_EQ(lines.size(), 5u) << shown;
    // The returned value is the files numbered plus one: five files give 6.
    EXPECT_EQ(next, 6);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, static_cast<int>(i + 1)) << shown;
        const std::string path = lookup(lines[i].first);
        EXPECT_EQ(fs::path(path).filename().string(), lines[i].second);
        // rfind at position 0 is a prefix test: the path must begin with the listed folder.
        EXPECT_EQ(path.rfind(dir_ + "/", 0), 0u);
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
        EXPECT_EQ(file_tree_state.path_match_found, 1);
    }
    // a file inside a folder listed before a top-level file has the smaller number
    const size_t sub_at = shown.find("sub/");
    // The folder line is printed before the files inside it.
    const size_t inner_at = shown.find("inner-1");
    ASSERT_NE(sub_at, std::string::npos);
    EXPECT_LT(sub_at, inner_at);
}

TEST_F(FileTree, NumbersAreRightAlignedInThreePlaces) {
    file("only");
    const std::string shown = list();
    // The number 1 is padded with two blanks to fill three places.
    EXPECT_NE(shown.find(":   1. : only"), std::string::npos) << shown;
}

TEST_F(FileTree, NumbersThatNameNoFileFindNothing) {
    file("a");
    file("b");
    // These numbers name no file: 0, one past the last file (3), a negative number and a far-off
    // number.
    for (int n : {0, 3, -1, 9999}) {
        EXPECT_EQ(lookup(n), "unchanged") << n;
        EXPECT_EQ(file_tree_state.path_match_found, 0) << n;
    }
}

TEST_F(FileTree, FilterHidesDotFilesTheProgramAndTheWorkingFolders) {
    file(".hidden");
    file("mesk");
    file("mesk-setups/mesk-user-config");
    // "меск-логи" begins with the hidden prefix "меск-лог", so the folder and everything in it are
    // left out.
    file("меск-логи/меск-лог-2026");
    file("mesk-log-sessions");
    file("mesk-texts-old/x");
    file("mesk-dicts/english-nouns");
    const auto lines = numbered(list());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "english-nouns");
    for (const char* name : {".DS_Store", ".x", "mesk", "меск-облики-времени", "mesk-name-founds-2", "меск-письмена"})
        EXPECT_TRUE(file_tree_hides(name, "mesk")) << name;
    for (const char* name : {"mesk-dicts", "меск-словари", "words.txt", "mesk-cartotheques"})
        EXPECT_FALSE(file_tree_hides(name, "mesk")) << name;
}

TEST_F(FileTree, EmptyFolderIsShownAtItsDepth) {
    fs::create_directories(dir_ + "/empty");
    file("z");
    const std::string shown = list();
    // At depth 1 the notice is indented by five blanks.
    EXPECT_NE(shown.find("     > empty folder"), std::string::npos) << shown;
    int next = 0;
    fs::remove_all(dir_ + "/empty");
    fs::remove(dir_ + "/z");
    const std::string nothing = list(&next);
    // A starting folder that shows nothing returns 0, but the empty notice is still printed.
    EXPECT_EQ(next, 0);
    EXPECT_NE(nothing.find("> empty folder"), std::string::npos);
}

TEST_F(FileTree, MissingFolderIsReportedAndEmpty) {
    dir_ += "/no-such";
    int next = -1;
    const std::string shown = list(&next);
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(holds_unbroken(shown, "can't be read")) << shown;
    EXPECT_EQ(lookup(1), "unchanged");
    // 8 is the length of "/no-such"; removing it restores dir_ for TearDown.
    dir_ = dir_.substr(0, dir_.size() - 8);
}

TEST_F(FileTree, UnreadableSubFolderIsReportedAndCountsNoFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "a folder is never unreadable for root";
    file("locked/secret");
    file("open/seen");
    fs::permissions(dir_ + "/locked", fs::perms::none);
    const std::string shown = list();
    EXPECT_TRUE(holds_unbroken(shown, "can't be read")) << shown;
    const auto lines = numbered(shown);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "seen");
    // The locked folder adds nothing to the count, so "seen" takes number 1.
    EXPECT_EQ(fs::path(lookup(1)).filename(), "seen");
}

TEST_F(FileTree, LinksAreLeftOutOfListAndNumbering) {
    file("real");
    // A link back to the folder itself would loop forever if followed; lstat shows it as neither a
    // file nor a folder, so it is skipped.
    fs::create_directory_symlink(dir_, dir_ + "/loop");
    fs::create_symlink(dir_ + "/real", dir_ + "/link");
    const auto lines = numbered(list());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "real");
}

}  // namespace
}  // namespace mesk
