// The fixture of the portrait plane tests: a known portrait filled without
// dictionaries, the plain text a renderer appended, the lines that pass the
// layout, and a record whose every word is long.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/frames.h"
#include "core/notices.h"
#include "dictionaries/dict_buffer.h"
#include "portraits/portrait.h"
#include "portraits/speech_names.h"
#include "tests/support/portrait_support.h"
#include "tests/support/test_support.h"

namespace mesk {

class PlaneTest : public ::testing::Test {
protected:
    void SetUp() override { use(0, 2, false); }
    void TearDown() override { glb_reset(); }

    // Language (0 Russian, 1 English), screen mode and the zero sign switch.
    void use(int lang, int mode, bool zero_sign) {
        reset_config(lang, mode);
        mesk_c0.zi_flag = zero_sign ? 1 : 0;
        for (auto& b : dict_buf) b.clear();
        glb_reset();
        clear_prec_frame();
    }
    // A portrait of the time-name, filled with no dictionary loaded.
    std::unique_ptr<TIME_PORTRAIT> portrait_of(const char* line) {
        CLNDR_NAME rec;
        EXPECT_GT(parse_calendaric_name(line, &rec, &mesk_c0), 0) << line;
        auto p = new_time_portrait(rec, &mesk_c0);
        fill_time_portrait(p.get(), &mesk_c0);
        out_.take();
        return p;
    }
    // What the renderers appended, without colours; the buffer is emptied.
    std::string drawn() {
        std::string t = strip_colour_sequences(global_buf);
        glb_reset();
        return t;
    }

    // Draws with `draw` for every screen mode, language and zero sign
    // switch, a portrait of each time-name with every word long, and checks
    // that every line keeps the layout's width, but for a line that holds a
    // long word whole, and that the printer breaks none but at a blank.
    template <class Draw>
    void expect_layout_whole(std::initializer_list<const char*> dates, Draw draw);

public:
    static std::string repeat(const std::string& unit, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += unit;
        return s;
    }
    static std::string sp(int n) { return std::string(static_cast<size_t>(n < 0 ? 0 : n), ' '); }

protected:
    captured_output out_;
};

// Every word of the record (and the person's name) set to the word.
inline void fill_every_word(TIME_PORTRAIT* p, const std::string& w) {
    p->initials.name = w + " " + w;
    for (INN& inn : p->inns) {
        for (size_t i = 0; i < 300; ++i) inn.all_key_words.set(i, w);
        for (auto& c : inn.chosen_words) c = w;
        for (TWINE& t : inn.twines) {
            for (auto& r : t.root_inn_words) r = w;
            for (auto& side : t.twine_inns_words)
                for (auto& x : side) x = w;
        }
    }
    for (auto& row : p->vremen.row_words)
        for (auto& x : row) x = w;
    p->vremen.krone_subj_word = p->vremen.krone_obj_word = w;
    p->vremen.name_pick_word = p->vremen.krone_pick_word = w;
}

// The lines of a plain text wider than the limit, in visible signs, but for
// those that hold the word whole.
inline std::vector<std::string> lines_wider_than(std::string_view text, int limit, std::string_view word) {
    std::vector<std::string> wide;
    for (std::string_view line : line_views(text))
        if (signs_in_multibyte_s(line) > limit && line.find(word) == std::string_view::npos) wide.emplace_back(line);
    return wide;
}

// Where the layout holds a line: 48 signs narrow, 89 wide.
inline int layout_limit(int mode) { return mode == 1 ? 48 : 89; }

template <class Draw>
void PlaneTest::expect_layout_whole(std::initializer_list<const char*> dates, Draw draw) {
    for (int mode : {1, 2, 3}) {
        for (int lang : {0, 1}) {
            for (bool zero : {false, true}) {
                for (const char* date : dates) {
                    use(lang, mode, zero);
                    auto p = portrait_of(date);
                    const std::string word = "человеконенавистничество-и-прочее";
                    fill_every_word(p.get(), word);
                    draw(p.get(), zero ? 1 : 0);
                    const std::string plain = strip_colour_sequences(global_buf);
                    EXPECT_EQ(lines_wider_than(plain, layout_limit(mode), word), std::vector<std::string>{})
                        << "mode " << mode << " lang " << lang << " zero " << zero << " " << date;
                    EXPECT_EQ(lines_broken_by_printer(global_buf), std::vector<std::string>{})
                        << "mode " << mode << " " << date;
                    glb_reset();
                }
            }
        }
    }
}

}  // namespace mesk
