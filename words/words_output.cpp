#include "words/words_output.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/new_outputs.h"
#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "pdf/pdf_documents.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"
#include "symbols/word_encyph.h"

namespace mesk {

namespace {

constexpr const char* MARGIN = "    ";
constexpr const char* WIDE_MARGIN = "     ";
constexpr int64_t PRINT_OVERFLOW = 95'999'999;
// The printed stream goes to the terminal in pieces of about this size.
constexpr size_t PRINT_PIECE = 1 << 20;

const ALPHABET* alphabet_of(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

std::string alphabet_name(const MESK_CONFIG* c, int n) {
    const ALPHABET* a = alphabet_of(c, n);
    if (!a) return {};
    return yaz(c) == 1 ? a->name_en.str() : a->name_ru.str();
}

void repeat(std::string& out, std::string_view piece, int n) {
    for (int i = 0; i < n; ++i) out += piece;
}

// "(A.s|B.o)" in the sheet's colours, with its leading colour.
void key_pair(std::string& out, std::string_view a, char s, std::string_view b, char o) {
    out += '(';
    out += a;
    out += ".\033[1;35m";
    out += s;
    out += "\033[0;34m|";
    out += b;
    out += ".\033[1;34m";
    out += o;
    out += "\033[0;34m)";
}

void two_keys_line(std::string& out, std::string_view word, char instantial, char stantial, std::string_view a,
                   std::string_view b) {
    out += MARGIN;
    out += "\033[0;34m";
    key_pair(out, a, instantial, b, stantial);
    out += "--\033[0;31m'\033[0;32m";
    out += word;
    out += "\033[0;31m'\n";
}

void two_keys_line(std::string& out, const WORD_ENCYPH& w, std::string_view a, std::string_view b) {
    two_keys_line(out, w.word.str(), w.instantial_sign, w.stantial_sign, a, b);
}

// The colour of a row's reduction: the first row bold magenta, the row of
// two digits bold blue (it wins), any other row blue.
const char* row_colour(const WORD_ENCYPH& w, int r) {
    if (w.tritrix_row(r).size() == 2) return "\033[1;34m";
    if (r == 0) return "\033[1;35m";
    return "\033[0;34m";
}

void krone_rows(std::string& out, const WORD_ENCYPH& w) {
    for (int r = 0; r < WORD_SLOTS; ++r) {
        std::string_view row = w.tritrix_row(r);
        if (row.empty()) break;
        out += WIDE_MARGIN;
        out += row;
        out.append(static_cast<size_t>(r), ' ');
        const int sum = w.row_sums[r];
        out += "\033[0;35m —> \033[0;36m(\033[0;34m";
        out += std::to_string(sum);
        out += "\033[0;36m)";
        if (sum < 10) out += ' ';
        bool next_row = r + 1 < WORD_SLOTS && !w.tritrix_row(r + 1).empty();
        if (next_row) {
            out += "\033[0;32m —> \033[0;34m'";
            out += row_colour(w, r);
            out += w.row_reductions[r];
            out += "\033[0;34m'";
        } else {
            out += "\033[0;31m —x";
        }
        out += '\n';
    }
}

std::string_view reductions_text(const WORD_ENCYPH& w) {
    size_t n = 0;
    while (n < sizeof w.row_reductions && w.row_reductions[n] != '\0') ++n;
    return {w.row_reductions, n};
}

void krone_sheet(std::string& out, const WORD_ENCYPH& w, std::string_view a, std::string_view b, bool falsitude) {
    out += MARGIN;
    out += "\033[0;31m'\033[0;32m";
    out += w.word.str();
    out += "\033[0;31m'\n\033[0;33m";
    krone_rows(out, w);
    out += MARGIN;
    out += "\033[0;35m|";
    repeat(out, "—", w.count);
    out += "\033[0;34m|——————————/ ";
    key_pair(out, a, w.instantial_sign, b, w.stantial_sign);
    if (falsitude) {
        const std::string_view siffers = w.siffer_text();
        out += "\n\n";
        out += WIDE_MARGIN;
        out += "\033[0;34m\033[0;36m(\033[0;34m";
        out += std::to_string(w.total);
        out += "\033[0;36m)";
        if (w.total < 100) out += ' ';
        out += "  \033[0;35m'\033[0;32m";
        out += reductions_text(w);
        out += "\033[0;35m'\n\033[0;35m";
        out += WIDE_MARGIN;
        out += " '''\033[0;32m—>  \033[0;34m";
        repeat(out, "'", w.count);
        out += "\033[0;32m—>  \033[0;31m(-.\033[0;35m";
        out += static_cast<char>('0' + subj_sign_of_krone(siffers));
        out += "\033[0;31m|-.\033[0;36m";
        out += static_cast<char>('0' + obj_sign_of_krone(siffers));
        out += "\033[0;31m)\n";
    }
    out += "\033[0;34m\n";
    out += WIDE_MARGIN;
    repeat(out, "`", w.count + 10);
    out += "\n\n\n";
}

bool append_all(const std::string& text) { return glb_append(text) == static_cast<int64_t>(text.size()); }

}  // namespace

bool decyph_words__word_encyph_starter(const MESK_CONFIG* c) {
    std::string out;
    if (c->write_to_file) {
        out += "\n\033[0;34m- - - - - - - - - - - - - - - - - - - - - - \n\033[0;34m: \033[0;36m";
        out += yaz(c) == 1 ? "for words presented here, were taken    " : "к нижеданным словам прилагались         ";
        out += "\033[0;34m: \n\033[0;34m===========================================\n\n\033[0;35m  > \033[1;34m";
        out += alphabet_name(c, c->alphabet_for_dict_1);
        out += " \n\033[0;35m  > \033[1;34m";
        out += alphabet_name(c, c->alphabet_for_dict_2);
        out += " \n\n\033[0;34m-------------------------------------------\n";
    }
    if (scm(c) == 1) {
        out += "\033[0;35m\n  — ——————————————————————————————————————— — \n\n";
    } else {
        out += "\033[0;35m\n  — ——————————————————————————————————————— — \n ||\033[0;33m";
        out += yaz(c) == 1 ? "         W O R D S   S Y M B O L S       " : "          П О Т В О Р Ы   И М Ё Н        ";
        out += "\033[0;35m|| \n  — ——————————————————————————————————————— — \n\n";
    }
    return append_all(out);
}

std::string words_sheet(const MESK_CONFIG* c, const WORD_ENCYPH& w, int view) {
    std::string out;
    out.reserve(256);
    append_words_sheet(out, c, w, view);
    return out;
}

void append_words_sheet(std::string& out, const MESK_CONFIG* c, const WORD_ENCYPH& w, int view) {
    const ALPHABET* a = alphabet_of(c, w.alphabet);
    const std::string_view instance = a ? a->instance_key_letter.str() : std::string_view();
    const std::string_view stance = a ? a->stance_key_letter.str() : std::string_view();
    switch (view) {
        case WORDS_VIEW_TWO_KEYS_CODE:
            two_keys_line(out, w, instance, stance);
            out += MARGIN;
            out += "\033[0m---------   \033[0;34m";
            out += w.siffer_text();
            out += "\n\n";
            break;
        case WORDS_VIEW_KRONE:
            krone_sheet(out, w, instance, stance, false);
            break;
        case WORDS_VIEW_KRONE_FALSITUDE:
            krone_sheet(out, w, instance, stance, true);
            break;
        default:
            two_keys_line(out, w, instance, stance);
            break;
    }
}

bool words_sheet_from_signs(int view) {
    return view != WORDS_VIEW_TWO_KEYS_CODE && view != WORDS_VIEW_KRONE && view != WORDS_VIEW_KRONE_FALSITUDE;
}

void append_two_keys_sheet(std::string& out, const ALPHABET* a, std::string_view word, char instantial, char stantial) {
    two_keys_line(out, word, instantial, stantial, a ? a->instance_key_letter.str() : std::string_view(),
                  a ? a->stance_key_letter.str() : std::string_view());
}

bool decyph_words__word_encyphrage_constructor(const MESK_CONFIG* c, const WORD_ENCYPH& w) {
    return append_all(words_sheet(c, w, c->words_output_view_flag));
}

bool decyph_words__word_encyph_finaler() {
    if (scm() == 1) return append_all("\033[0;35m\n  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' \n\033[0m");
    return append_all(
        "\033[0;35m\n  - - - - - - - - - - - - - - - - - - - - - - \n  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' "
        "\n\033[0m");
}

void words_stream_layout(std::string& out, std::string_view t, std::string_view prefix, int width) {
    smooth_layout(out, prefix, width, t);
}

namespace {

// The words file the stream was read from, for the cover of its document;
// empty for typed words.
std::string stream_source_file(const MESK_CONFIG* c) {
    if (!c->file_source_once && c->words_input_source_flag != 2) return "";
    return c->back_dump_recycled ? c->names_dump_name.str() : c->filename_words_to_read.str();
}

}  // namespace

void decyph_words__output_words_stream(MESK_CONFIG* c) { decyph_words__output_words_stream(c, global_buf, {}); }

size_t two_keys_sheet_bytes(const ALPHABET* a, size_t word_bytes) {
    std::string line;
    append_two_keys_sheet(line, a, {}, '0', '0');
    return line.size() + word_bytes;
}

namespace {

// The buffer's text with the parts' lines in their places, whole.
std::string spelt_whole(std::string_view text, const two_keys_parts& parts) {
    std::string out;
    size_t at = 0;
    for (const two_keys_part& p : parts.list) {
        out.append(text.substr(at, p.place - at));
        at = p.place;
        append_two_keys_sheet(out, parts.alphabet(p), parts.word(p), p.instantial, p.stantial);
    }
    out.append(text.substr(at));
    return out;
}

// The two-keys line of an alphabet after a prefix, as a frame to fill in:
// the bytes before the word with the places of the two signs in them, and
// the bytes after it. Found by spelling the line with signs and words that
// differ, so that it holds whatever the line is made of.
struct line_frame {
    const ALPHABET* alphabet = nullptr;
    std::string before, after;
    size_t instantial_at = 0, stantial_at = 0;
    int signs = 0;  // the visible signs of the line without its word and newline

    void build(const ALPHABET* a, std::string_view prefix) {
        auto spelt = [&](std::string_view word, char instantial, char stantial) {
            std::string line(prefix);
            append_two_keys_sheet(line, a, word, instantial, stantial);
            return line;
        };
        auto first_difference = [](const std::string& x, const std::string& y) {
            return static_cast<size_t>(std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
        };
        alphabet = a;
        const std::string plain = spelt({}, '0', '0');
        instantial_at = first_difference(plain, spelt({}, '1', '0'));
        stantial_at = first_difference(plain, spelt({}, '0', '1'));
        const size_t word_at = first_difference(plain, spelt("\x01", '0', '0'));
        before = plain.substr(0, word_at);
        after = plain.substr(word_at);
        signs = visible_signs(std::string_view(plain).substr(prefix.size(), plain.size() - prefix.size() - 1));
    }
    // The line of the word with its signs, after the prefix.
    void append(std::string& out, std::string_view word, char instantial, char stantial) const {
        const size_t at = out.size();
        out += before;
        out[at + instantial_at] = instantial;
        out[at + stantial_at] = stantial;
        out += word;
        out += after;
    }
};

// Lays out and prints the buffer's text with the parts' lines in their
// places, as the smooth printer lays out the whole; false when Ctrl+C
// stopped it. The layout goes line by line, so the text is laid out a part
// at a time, each from a line start: a line of a part that is narrower than
// the width goes whole after the prefix, without a second look; the rest
// goes through the layout about a piece of PRINT_PIECE bytes at a time.
bool print_spelt(std::string_view text, const two_keys_parts& parts, std::string_view prefix, int width) {
    const int limit = width - static_cast<int>(prefix.size());
    std::string pending, out, line;
    // lays out the whole lines of what is pending (all of it when asked)
    auto lay_pending = [&](bool all) {
        const size_t nl = pending.rfind('\n');
        const size_t upto = all ? pending.size() : nl == std::string::npos ? 0 : nl + 1;
        if (upto == 0) return;
        words_stream_layout(out, std::string_view(pending).substr(0, upto), prefix, width);
        pending.erase(0, upto);
    };
    auto flush = [&]() {
        if (output_interrupted()) {
            term_write("\033[0m\n");
            return false;
        }
        term_write(out);
        out.clear();
        return true;
    };
    size_t at = 0, next = 0;
    // the frames of the last alphabets met (a stream goes back and forth
    // between two)
    std::array<line_frame, 4> frames;
    size_t next_frame = 0;
    while (at < text.size() || next < parts.list.size()) {
        const size_t stop = next < parts.list.size() ? parts.list[next].place : text.size();
        if (at < stop) {
            const size_t n = std::min(stop - at, PRINT_PIECE);
            pending.append(text.substr(at, n));
            at += n;
        } else {
            const two_keys_part& p = parts.list[next++];
            const std::string_view word = parts.word(p);
            const ALPHABET* alphabet = parts.alphabet(p);
            line_frame* frame = nullptr;
            for (line_frame& f : frames)
                if (f.alphabet == alphabet && !f.before.empty()) frame = &f;
            if (!frame) {
                frame = &frames[next_frame];
                next_frame = (next_frame + 1) % frames.size();
                frame->build(alphabet, prefix);
            }
            // the line without the prefix and its newline
            const size_t body_bytes = frame->before.size() + word.size() + frame->after.size() - prefix.size() - 1;
            // the signs of the line: those of its frame (the same for every
            // word of the alphabet) and the word's, when no escape byte in
            // the word could join them otherwise
            auto body_signs = [&]() {
                if (word.find('\033') == std::string_view::npos) return frame->signs + visible_signs(word);
                line.clear();
                frame->append(line, word, p.instantial, p.stantial);
                return visible_signs(std::string_view(line).substr(prefix.size(), body_bytes));
            };
            const bool narrow = static_cast<int64_t>(body_bytes) < limit || body_signs() < limit;
            if ((pending.empty() || pending.back() == '\n') && body_bytes > 0 && narrow) {
                lay_pending(true);
                frame->append(out, word, p.instantial, p.stantial);
            } else {
                line.clear();
                frame->append(line, word, p.instantial, p.stantial);
                pending.append(line, prefix.size());
            }
        }
        if (pending.size() >= PRINT_PIECE) lay_pending(false);
        if (out.size() >= PRINT_PIECE && !flush()) return false;
    }
    lay_pending(true);
    return out.empty() || flush();
}

}  // namespace

void decyph_words__output_words_stream(MESK_CONFIG* c, text_buffer& sheets, const two_keys_parts& parts) {
    if (sheets.length() > PRINT_OVERFLOW) {
        fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory overflowed");
        sheets.clear();
        return;
    }
    std::string text = sheets.take();

    print_spelt(text, parts, lay(c).cmd_indent.str(), lay(c).output_width);

    ensure_output_folder(c, FOLDER_STREAMS);
    if (!c->write_to_file) return;
    if (!parts.list.empty()) text = spelt_whole(text, parts);

    if (c->write_fmt == "pdf") {
        const std::string source = stream_source_file(c);
        const output_result r =
            write_numbered_output(c, FOLDER_STREAMS, c->filename_words_stream.str(), ".pdf",
                                  pdf_output_maker([&](const pdf_placing& placing) {
                                      return pdf__make_pdf_of_words_stream(source, text, c, placing);
                                  }));
        if (r.end == output_end::written)
            pdf_written_notice(true, r.path);
        else
            output_failure_notice(r, "words output stream", output_kind::document);
        return;
    }
    const std::string plain = strip_colour_sequences(text);
    const output_result r =
        write_numbered_output(c, FOLDER_STREAMS, c->filename_words_stream.str(), ".txt", text_output(plain));
    if (r.end != output_end::written) {
        output_failure_notice(r, "words output stream", output_kind::text);
        return;
    }
    const std::string path = shown_safely(r.path);
    if (yaz(c) == 1)
        term_write("\033[0;32m > file '\033[0;33m" + path + "\033[0;32m' is written successfully \n");
    else
        term_write("\033[0;32m > файл '\033[0;33m" + path + "\033[0;32m' успешно записан \n");
}

bool print_laid_out(std::string_view text, std::string_view prefix, int width) {
    return print_spelt(text, {}, prefix, width);
}

void ensure_output_folder(MESK_CONFIG* c, int folder) {
    const std::string name = c->folders[folder].str();
    std::error_code ec;
    if (std::filesystem::is_directory(create_path({c->exec_path.str(), name}), ec)) return;
    term_write("\n");
    make_dir_in_exec_folder(name, c);
}

output_result write_numbered_output(const MESK_CONFIG* c, int folder, std::string_view file_name,
                                    std::string_view extension, const output_maker& make) {
    const std::string stem = create_path({c->exec_path.str(), c->folders[folder].str(), file_name});
    const output_chooser choose = [&stem, extension](int* err) -> std::string {
        btext<8> index = "-1";
        if (stem.empty()) {
            *err = ENAMETOOLONG;
            return {};
        }
        if (!fill_file_index(index, stem, extension, 1, err)) return {};
        return stem + index.str() + std::string(extension);
    };
    return write_new_output(folder_of(stem), choose, make, refused_names::folder);
}

bool fill_file_index(btext<8>& index, std::string_view stem, std::string_view extension, int style, int* err) {
    int local = 0;
    if (!err) err = &local;
    for (long n = 1; n <= FILE_INDEX_MAX; ++n) {
        std::string text(style == 2 ? "-(" : "-");
        text += std::to_string(n);
        if (style == 2) text += ')';
        std::string path = std::string(stem) + text + std::string(extension);
        if (text.size() > btext<8>::capacity || path.size() > 1023) {
            *err = ENAMETOOLONG;
            return false;
        }
        index = text;
        const name_state at_name = look_at_name(path, err);
        // a path that cannot even be looked at (too long a name, no right)
        // will not do better with another index
        if (at_name == name_state::unknown) return false;
        if (at_name == name_state::free) return true;
    }
    *err = EEXIST;
    return false;
}

}  // namespace mesk
