/*
 * Builds a time portrait as text in the global buffer, shows it and can write it to a file.
 * decyph_one_date__output_portrait picks by view_flag one of three linear views, or the
 * constructor. The constructor walks the portrait_sides table plane by plane, drawing the sides
 * whose plane digit is in portrait_planes and whose name appears in portrait_sides, or every side
 * with put-all. Each piece goes through portrait_append, which sets a sticky cut flag when the
 * buffer stores less than given, and portrait_output_begin clears it before each portrait. The
 * result is printed in 64-line chunks that an interrupt can stop, and the buffer is then reset.
 * Only a portrait shown whole has its uncoloured text written, either to a fresh file of its own
 * or appended to a shared one.
 */
#include "portraits/portrait_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/files.h"
#include "core/frames.h"
#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "portraits/kronal_names.h"
#include "portraits/plane_1.h"
#include "portraits/plane_2.h"
#include "portraits/plane_3.h"
#include "portraits/plane_4.h"
#include "portraits/plane_5.h"
#include "portraits/plane_x.h"

namespace mesk {

// One entry per chapter index, 0..25. It holds the PDF page where that side begins, and is set
// only when the write format is pdf.
std::array<uint16_t, 26> chap_flags{};

namespace {

// Stays set from the first short append until portrait_output_begin clears it.
bool portrait_cut = false;
bool print_stopped = false;  // Ctrl+C stopped the last interruptible print

// Right-aligned to width 2 with space padding: 7 gives " 7", and 123 stays "123".
std::string two_d(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%2d", v);
    return b;
}

// ---- the sides of planes 3, 4 and 5 ----------------------------------------------

// The last trine index the trine sides draw, by the trine set.
int last_trine_index(const MESK_CONFIG* c);

void draw_plane_3(const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE& side) {
    // The trine sides draw up to the index that the trine set allows.
    portrait_append(plane_3_side(side.en, p, c, last_trine_index(c)));
}

void draw_plane_4(const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE& side) {
    // "tmrk-1" draws the signs view. The other plane-4 side that uses this function, "tmrk-named",
    // draws the names tree.
    if (std::string_view(side.en) == "tmrk-1")
        portrait_append(prtrt_constr___kronal_signs__view_1(p, c->zi_flag));
    else
        portrait_append(prtrt_constr___kronal_names_tree(p, c));
}

void draw_plane_5(const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE& side) {
    portrait_append(plane_5_side(side.en, p, c));
}

void trines_view_5_6(const TIME_PORTRAIT*, const MESK_CONFIG*, const PORTRAIT_SIDE& side) {
    const bool five = std::string_view(side.en) == "tr-5";
    portrait_append(five ? "\033[0;31m\n\n\n  < trines :: view-5 :: is not implemented yet >  \n\n\n\033[0m"
                         : "\033[0;31m\n\n\n  < trines :: view-6 :: is not implemented yet >  \n\n\n\033[0m");
}

void time_mark_note(const TIME_PORTRAIT*, const MESK_CONFIG*, const PORTRAIT_SIDE&) {
    portrait_append("\033[0;31m\n\n\n  < plane 4 :: time-mark note view :: temporarily unavailable >  \n\n\n\033[0m");
}

// The sides of the planes in the order they are drawn.
const PORTRAIT_SIDE portrait_sides[] = {
    {'1', "ины-1", "inns-1", 0, true, false,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         // Each row gives the plane digit, the Russian and English names, and a chapter index for
         // the PDF binding, where -1 means none. Two flags follow, then the drawer. Rows are drawn
         // in table order, so "tnm-note" comes second in plane 5 though its chapter is 23.
         prtrt_constr___inns__3_names_direct_list(p->inns, c->zi_flag);
     }},
    {'1', "ины-2", "inns-2", 1, true, false,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         prtrt_constr___inns__3_names_indirect_list(p->inns, c->zi_flag);
     }},
    {'1', "ины-имена", "inns-names", 2, true, false,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         // The extraction number is passed with the names count, so "rl+N" changes which
         // dictionary words these tablets show.
         prtrt_constr___inns__name_tablets(p->inns, c->portrait__names_num_for_sides, c->portrait_dict_extract_noumer,
                                           c->zi_flag);
     }},
    {'1', "ины-табл-стад", "inns-stag-tab", 3, true, true,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         prtrt_constr___inns__growth_table(p->inns, c->zi_flag);
     }},
    {'1', "ины-матр-стад", "inns-stag-mtx", 4, true, false,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         prtrt_constr___inns__growth_list(p->inns, c->zi_flag);
     }},
    {'2', "пары-1", "tw-1", 5, true, true,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         prtrt_constr___twine__all_twines_by_inn(p->inns, c->zi_flag);
     }},
    {'2', "пары-общ", "tw-note", 6, true, true,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         prtrt_constr___twine__twines_summary(p->inns, c->zi_flag);
     }},
    {'2', "пары-пп", "tw-charge", 7, true, true,
     [](const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE&) {
         prtrt_constr___twine__tablets_of_overloads(p->inns, c->zi_flag);
     }},
    {'3', "тр-1", "tr-1", 8, true, false, draw_plane_3},
    {'3', "тр-1с", "tr-1s", 9, true, false, draw_plane_3},
    {'3', "тр-2", "tr-2", 10, true, false, draw_plane_3},
    {'3', "тр-2с", "tr-2s", 11, true, false, draw_plane_3},
    {'3', "тр-3", "tr-3", 12, true, false, draw_plane_3},
    {'3', "тр-3с", "tr-3s", 13, true, false, draw_plane_3},
    {'3', "тр-4", "tr-4", 14, true, false, draw_plane_3},
    {'3', "тр-5", "tr-5", -1, false, false, trines_view_5_6},
    {'3', "тр-6", "tr-6", -1, false, false, trines_view_5_6},
    {'4', "времь-1", "tmrk-1", 17, true, false, draw_plane_4},
    {'4', "времь-назв", "tmrk-named", 18, true, false, draw_plane_4},
    {'4', "времь-прим", "tmrk-note", -1, false, false, time_mark_note},
    {'5', "врмн-1", "tnm-1", 20, true, false, draw_plane_5},
    {'5', "врмн-прим", "tnm-note", 23, true, false, draw_plane_5},
    {'5', "врмн-им-вр", "tnm-vr-nm", 21, true, false, draw_plane_5},
    {'5', "врмн-им-кр", "tnm-kr-nm", 22, true, false, draw_plane_5},
    {'5', "врмн-гориз", "tnm-hor", 24, true, false, draw_plane_5},
    {'5', "врмн-верт", "tnm-vert", 25, true, false, draw_plane_5},
};

// The digit may stand anywhere, so "69 12" holds planes 6, 9, 1 and 2.
bool planes_hold(const MESK_CONFIG* c, char digit) { return c->portrait_planes.str().find(digit) != std::string::npos; }

void side_heading(const MESK_CONFIG* c, const PORTRAIT_SIDE& side) {
    portrait_append(std::string("\033[0;32m\n * ") + tr(c, "имя черты", "name of side option") + ": \"\033[0;31m" +
                    tr(c, side.ru, side.en) + "\033[0;32m\" \n\033[0m");
}

// The last trine index the trine sides draw, by the trine set.
int last_trine_index(const MESK_CONFIG* c) {
    // Set 1 covers indices 0..19, and set 2 covers 0..119. Set 3 follows trines_count capped at
    // 120: 50 gives 49, and 0 gives -1. Any other set gives -1.
    switch (c->portrait_trines_set__flag) {
        case 1:
            return 19;
        case 2:
            return 119;
        case 3:
            return std::min(c->trines_count, 120) - 1;
        default:
            return -1;
    }
}

std::string rule_of_pairs() {
    std::string r;
    // 45 "- " pairs make a 90-column rule.
    for (int i = 0; i < 45; ++i) r += "- ";
    return r;
}

// Same width choice as the settings rule: 43 for scm 1, otherwise 82.
std::string green_rule() { return "\033[0;32m" + std::string(scm() == 1 ? 43 : 82, '-') + "\033[0m"; }

std::string named_time(const TIME_PORTRAIT* p) {
    return std::string("\033[0;34m[ \033[0;35m") + p->cndrc_name.text.str() + "\033[0;34m ]\033[0m";
}

// Inns in the order of the linear views: 1..9, then 0.
constexpr int LINEAR_ORDER[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

int largest_power(const TIME_PORTRAIT* p) {
    int top = 0;
    // Gives 0 when every power is 0, and then the stroke views draw no stroke rows.
    for (const INN& inn : p->inns) top = std::max(top, inn.pwr);
    return top;
}

// Shows the whole buffer at once, laid out as the printer lays it out. False
// when it was stopped.
bool print_portrait_buffer(const MESK_CONFIG* c) {
    std::string laid;
    // Laid out for the output indent and width before printing.
    smooth_layout(laid, lay(c).output_indent.str(), lay(c).output_width, global_buf);
    return print_interruptibly(laid);
}

}  // namespace

bool print_interruptibly(std::string_view text) {
    // Writes up to 64 lines at a time and checks for an interrupt between chunks. A 150-line text
    // goes out as 64, 64 and 22 lines with two checks. After the last chunk there is nothing left
    // to stop, so no check is made.
    constexpr int LINES_AT_ONCE = 64;
    size_t from = 0;
    while (from < text.size()) {
        size_t to = from;
        for (int n = 0; n < LINES_AT_ONCE && to < text.size(); ++n) {
            const size_t nl = text.find('\n', to);
            to = nl == std::string_view::npos ? text.size() : nl + 1;
        }
        term_write(text.substr(from, to - from));
        from = to;
        if (from < text.size() && output_interrupted()) {
            term_write("\033[0m\n");
            // The outcome is kept for portrait_print_stopped. A stop also ends the colour and the
            // line.
            print_stopped = true;
            return false;
        }
    }
    print_stopped = false;
    return true;
}

std::string together_style_file(const MESK_CONFIG* c) {
    const std::string line = c->cmd_input.str();
    // The shared file follows the command typed at the menu: the 77 forms, the 66 forms, or
    // otherwise the one-by-one file.
    if (in_x_match(line, {"77", "дл", "cg"})) return c->cmd77_file.str();
    if (in_x_match(line, {"66", "дд", "ll"})) return c->cmd66_file.str();
    return c->filename_decyph_1by1.str();
}

bool portrait_append(std::string_view text) {
    const int64_t stored = glb_append(text);
    // Once any append falls short, every later call returns false, even when it fits.
    if (stored != static_cast<int64_t>(text.size())) portrait_cut = true;
    return !portrait_cut;
}

void portrait_output_begin() { portrait_cut = false; }

// The buffer's own overflow flag counts as well as the cut flag.
bool portrait_overflown() { return portrait_cut || global_buf.overflowed(); }

bool side_selected(std::string_view sides, const PORTRAIT_SIDE& side) {
    // A side is selected when either its Russian or its English name occurs as a substring of the
    // sides text.
    return sides.find(side.ru) != std::string_view::npos || sides.find(side.en) != std::string_view::npos;
}

void create_pdf_page_binding(uint16_t* slot) {
    // Pages hold 52 lines: 0..51 newlines give page 1, and 104 give page 3.
    const int lines = count_chars(global_buf, '\n');
    *slot = static_cast<uint16_t>(lines / 52 + 1);
}

void prtrt_constr___SHORT_INITIALS(const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    const bool en = yaz(c) == 1;
    char age[64];
    // The age is shown to one decimal place.
    std::snprintf(age, sizeof age, "%.1f", static_cast<double>(p->initials.age));
    portrait_append(std::string("\n\033[0;36m••• ••• ••• \033[0;33m") + (en ? "   name" : "    имя") +
                    "\033[0;31m > \033[0;35m" + p->initials.name.str() + "\033[0m \n\033[0;32m-------------\033[0;34m" +
                    (en ? "marker" : " времь") + "\033[0;31m . \033[0m" + p->initials.time_mark_line.str() +
                    "\033[0;31m .. \033[0;34m" + (en ? "    age" : "возраст") + " \033[0;32m: \033[0;31m" + age +
                    "\033[0m \n");
}

void short_initials(const TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    // The short initials appear only when plane 0 is chosen.
    if (planes_hold(c, '0')) prtrt_constr___SHORT_INITIALS(p, c);
}

void decyph_one_date__portrait_constructor(TIME_PORTRAIT* p, MESK_CONFIG* c) {
    const std::string sides = c->portrait_sides.str();
    const bool put_all = sides.find("put-all") != std::string::npos || sides.find("дать-все") != std::string::npos;
    const bool pdf = c->write_fmt == "pdf";
    // Plane 6 is drawn first, by its own drawer, and is not in the side table.
    if (planes_hold(c, '6')) plane_x__draw(p, c);
    for (char plane : {'1', '2', '3', '4', '5'}) {
        if (!planes_hold(c, plane)) continue;
        // Plane 2 gets no initials block before its sides.
        if (plane != '2') short_initials(p, c);
        for (const PORTRAIT_SIDE& side : portrait_sides) {
            if (side.plane != plane || !(put_all || side_selected(sides, side))) continue;
            // The binding counts the lines already in the buffer, so it marks the page where this
            // side starts.
            if (pdf && side.chap >= 0) create_pdf_page_binding(&chap_flags[side.chap]);
            // Headings appear only with put-all, when the user has not named the sides.
            if (put_all && side.heading) side_heading(c, side);
            if (side.initials_first) short_initials(p, c);
            side.draw(p, c, side);
        }
    }
}

void decyph_one_date__portrait__linear_quantities(const TIME_PORTRAIT* p) {
    std::string t = "\n\n" + named_time(p) + "    ";
    // Powers go in the order 1..9 then 0. Colours group 1–3, 4–6, 7–9 and 0. "::" follows inns
    // 1..8, and a bar marks off inn 0.
    for (int q = 0; q < 10; ++q) {
        const int d = LINEAR_ORDER[q];
        const char* colour = d == 0 ? BLUE : d <= 3 ? GREEN_B : d <= 6 ? YELLOW : CYAN_B;
        if (d == 0) t += "\033[0;36m :\033[0;35m|\033[0;36m: ";
        t += colour + two_d(p->inns[d].pwr) + "\033[0;31m. ";
        if (d >= 1 && d <= 8) t += "\033[0m :: ";
    }
    t += "\033[0m\n\n";
    portrait_append(t);
}

void decyph_one_date__portrait__linear_strokes(const TIME_PORTRAIT* p) {
    std::string t = "\n\n";
    const int top = largest_power(p);
    // Each row holds up to six signs per inn, so the row count is top / 6 rounded up. With a top
    // of 14, an inn of power 8 shows 6 signs, then 2 signs and 4 spaces, then a dash.
    for (int from = 0; from < top; from += 6) {
        for (int q = 0; q < 10; ++q) {
            const int d = LINEAR_ORDER[q];
            const INN& inn = p->inns[d];
            t += q == 0 ? "|" : "  |";
            if (inn.pwr == 0) {
                t += d == 0 ? "- " : "-      ";
            } else if (inn.pwr <= from) {
                t += "-     ";
            } else {
                const int n = std::min(6, inn.pwr - from);
                std::string strokes(static_cast<size_t>(n), inn.p_sign);
                // Inn 0 is the last column, so its strokes are left unpadded.
                if (d != 0) strokes.append(static_cast<size_t>(6 - n), ' ');
                t += (d == 0 ? MAGENTA : GREEN_B) + strokes + RESET;
            }
        }
        t += "\n";
    }
    t += std::string(MAGENTA) + rule_of_pairs() + "\n" + BLUE + rule_of_pairs() + "\n" + RESET;
    portrait_append(t);
}

void decyph_one_date__portrait__linear_combined(const TIME_PORTRAIT* p) {
    std::string t = "\n";
    t += green_rule();
    t += "\n> " + named_time(p) + "  " + p->initials.name.str() + " :  \n\n";
    const int top = largest_power(p);
    for (int from = 0; from < top; from += 6) {
        for (int q = 0; q < 10; ++q) {
            const int d = LINEAR_ORDER[q];
            const INN& inn = p->inns[d];
            const bool first = q == 0;
            // Unlike the strokes view, a zero inn shows "-" on every row, while an inn already
            // used up shows blanks.
            if (inn.pwr == 0) {
                t += first ? "-" : "  -";
                if (d != 0) t += "      ";
            } else if (inn.pwr <= from) {
                t += first ? " " : "   ";
                if (d != 0) t += "      ";
            } else {
                const int n = std::min(6, inn.pwr - from);
                std::string strokes(static_cast<size_t>(n), inn.p_sign);
                if (d != 0) strokes.append(static_cast<size_t>(6 - n), ' ');
                t += std::string(first ? "|" : "  |") + GREEN_B + strokes + RESET;
            }
        }
        t += "\n";
    }
    // Below the rows comes a star row, then each power in brackets in the same column order.
    for (int q = 0; q < 10; ++q) t += q == 0 ? "*      " : q == 9 ? "  *" : "  *      ";
    t += "\n";
    for (int q = 0; q < 10; ++q) t += (q == 0 ? "[" : "  [") + two_d(p->inns[LINEAR_ORDER[q]].pwr) + "]";
    t += "\n\n" + green_rule() + "\n";
    portrait_append(t);
}

std::string separate_style_file_name(std::string_view head, std::string_view name, std::string_view ending) {
    // When the head and ending already fill FILE_NAME_MAX, the room is 0 and the name is dropped.
    // Otherwise it is cut at a UTF-8 boundary.
    const size_t room = FILE_NAME_MAX > head.size() + ending.size() ? FILE_NAME_MAX - head.size() - ending.size() : 0;
    return std::string(head) + std::string(name.substr(0, utf8_fit(name, room))) + std::string(ending);
}

std::string separate_style_free_path(const MESK_CONFIG* c, std::string_view folder, std::string_view head,
                                     std::string_view name, std::string_view extension,
                                     const std::function<void(const std::string& path)>& taken, int* err) {
    std::string path = create_path({c->exec_path.str(), folder, separate_style_file_name(head, name, extension)});
    // Tries the plain name, then "-(1)", "-(2)" and so on, reporting each taken name. For head
    // "15-05-1990-" and name "Анна" that means "15-05-1990-Анна.txt", then
    // "15-05-1990-Анна-(1).txt".
    for (int k = 1;; ++k) {
        // An empty path from create_path is reported as ENAMETOOLONG.
        if (path.empty()) {
            *err = ENAMETOOLONG;
            return {};
        }
        const name_state at_name = look_at_name(path, err);
        if (at_name == name_state::free) return path;
        // An unknown state returns empty, with err as look_at_name left it.
        if (at_name == name_state::unknown) return {};
        taken(path);
        const std::string ending = "-(" + std::to_string(k) + ")" + std::string(extension);
        path = create_path({c->exec_path.str(), folder, separate_style_file_name(head, name, ending)});
    }
}

std::string decyph_one_date__portrait__prep_path(const TIME_PORTRAIT* p, MESK_CONFIG* c, int* err) {
    int local = 0;
    // A null err is allowed; a local stands in for it.
    if (!err) err = &local;
    *err = 0;
    // When not writing, the result is empty with err 0.
    if (!c->write_to_file) return {};
    const std::string folder = c->folders[FOLDER_PORTRAITS].str();
    if (file_of_its_own(c)) {
        const CLNDR_NAME& n = p->cndrc_name;
        const std::string head = n.day.str() + "-" + n.month.str() + "-" + n.year.str() + "-";
        // The person's name is shaped to suit a path, limited to 256, and is then cut further to
        // fit the file-name limit.
        const std::string name = format_namestring_to_suit_path(p->initials.name.str(), 256);
        return separate_style_free_path(
            c, folder, head, name, ".txt",
            [](const std::string& path) {
                fine_notify("> '%s' файл уже существует\nимя нового файла будет означено числом",
                            "> '%s' file already exists\nnew file name will be indexed", shown_safely(path));
            },
            err);
    }
    std::string path = create_path({c->exec_path.str(), folder, together_style_file(c)});
    if (path.empty()) *err = ENAMETOOLONG;
    return path;
}

bool portrait_print_stopped() { return print_stopped; }

std::string write_portrait_file(const MESK_CONFIG* c, const output_chooser& choose, std::string_view text,
                                std::string_view label) {
    const std::string folder = create_path({c->exec_path.str(), c->folders[FOLDER_PORTRAITS].str()});
    // a file of its own is written whole through a temporary and put in
    // place only when done, so that a kill never leaves it cut or empty;
    // the common file of several portraits is appended to (without the
    // claim nothing is written; the notice names the file all the same)
    const output_result r = file_of_its_own(c) ? write_new_output(folder, choose, text, refused_names::file)
                                               : append_output(folder, choose, text, refused_names::file);
    // On success the path is returned. On failure a notice names the file and the result is empty.
    if (r.end == output_end::written) return r.path;
    output_failure_notice(r, label, output_kind::text);
    return {};
}

int decyph_one_date__output_portrait(TIME_PORTRAIT* p, MESK_CONFIG* c) {
    // Clears the cut flag so that an earlier portrait's overflow does not stop this one.
    portrait_output_begin();
    if (c->view_flag == 1)
        decyph_one_date__portrait__linear_quantities(p);
    else if (c->view_flag == 2)
        decyph_one_date__portrait__linear_strokes(p);
    else if (c->view_flag == 3)
        decyph_one_date__portrait__linear_combined(p);
    else
        decyph_one_date__portrait_constructor(p, c);

    // An overflown portrait is neither shown nor written. The buffer is emptied and the flag
    // cleared for the next date.
    if (portrait_overflown()) {
        fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory had overflown");
        glb_reset();
        portrait_output_begin();
        return 1;
    }
    const bool shown_whole = print_portrait_buffer(c);
    // The text must be taken before glb_reset empties the buffer.
    const std::string text = strip_colour_sequences(global_buf);
    glb_reset();
    // A print stopped by the user also skips the file.
    if (!shown_whole || !c->write_to_file) return 1;
    const std::string path = write_portrait_file(
        c, [p, c](int* err) { return decyph_one_date__portrait__prep_path(p, c, err); }, text, "time portrait output");
    if (path.empty()) return 1;
    fine_notify("\033[0;32m> '%s' файл успешно записан", "\033[0;32m> '%s' file is written successfully",
                shown_safely(path));
    // Every path returns 1, whether the portrait was drawn, written, stopped or overflown.
    return 1;
}

}  // namespace mesk
