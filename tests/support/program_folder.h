// A unit-test fixture for the option screens and setters: a fresh program
// folder for each test, the record at its defaults in the given language
// (localised once, so its names are those of that language), and a runner
// of a routine on typed lines.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/terminal.h"
#include "options/localisation.h"
#include "tests/support/test_support.h"

namespace mesk {

class program_folder_test : public ::testing::Test {
protected:
    void SetUp() override { make_folder(); }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void make_folder(int lang = 1) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mesk-opt-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        reset_config(lang, 2);
        mesk_c0.exec_path = root_ + "/";
        mesk_c0.exec_name = "mesk";
        opt__translate_opt_names_to_locale(&mesk_c0);
    }
    // Runs the routine on the typed lines; what it showed, without colours.
    // Reading past the lines fails the test.
    std::string run(void (*routine)(MESK_CONFIG*), const std::string& typed) {
        captured_output cap;
        fed_input in(typed);
        try {
            routine(&mesk_c0);
        } catch (const end_of_input&) {
            ADD_FAILURE() << "read past the typed lines";
        }
        return strip_colour_sequences(cap.take());
    }
    std::string root_;
};

}  // namespace mesk
