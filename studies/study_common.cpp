/*
 * Holds the screen, input and sign helpers that the study commands share. Menu and description
 * texts are laid out by width. On the narrow panel they wrap under their own leading blanks, with
 * their leading colours carried onto the broken text. read_study_line filters typed input sign by
 * sign. signs_of_digits computes the six signs that each result line colours.
 * interface_key_letters picks the key letters of the alphabet that matches the interface language.
 */
#include "studies/study_common.h"

#include "core/config.h"
#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"

namespace mesk {

int study_width() { return lay().text_width + 1; }

void study_rule_line() { term_write("\n\033[1;35m_–––––––––––––––––––––––––––––––––––––––––––––––_\n"); }

// Works line by line on the '\n' splits. The leading blanks become the hanging prefix for every
// wrapped piece, and the leading colour sequences are put back in front of the text so the wrapped
// text keeps its colour. A line made only of blanks and colours is written as it stands. The loop
// runs while at equals the size, so a text ending in '\n' also writes its empty last piece.
void study_text_hanging(std::string_view text, int width, float delay) {
    for (size_t at = 0; at <= text.size();) {
        const size_t nl = text.find('\n', at);
        const std::string_view line = text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
        // the colour runs and blanks that lead the line; the blanks become the
        // prefix of every line it is broken into
        std::string colours;
        size_t i = 0, blanks = 0;
        while (i < line.size()) {
            if (line[i] == ' ') {
                ++blanks;
                ++i;
            } else if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
                size_t end = i + 2;
                while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7E)) ++end;
                end = end < line.size() ? end + 1 : end;
                colours.append(line.substr(i, end - i));
                i = end;
            } else {
                break;
            }
        }
        if (i == line.size())
            term_write(line);
        else
            smooth_print_by_width(0, std::string(blanks, ' '), width, colours + std::string(line.substr(i)), delay);
        if (nl == std::string_view::npos) break;
        term_write("\n");
        at = nl + 1;
    }
}

// Reads up to 4096 bytes and keeps the prefix that passes, stopping at the first sign that is not
// allowed. A sign is kept whole or dropped whole, so a limit of 62 fits 31 two-byte Cyrillic
// letters.
std::string read_study_line(size_t limit, std::string_view punctuation) {
    std::string raw = read_line(4096);
    std::string out;
    for (size_t i = 0; i < raw.size();) {
        const utf8_sign g = sign_at(raw, i);
        const int32_t c = g.cp;
        // Latin letters, digits, the punctuation asked for, and the signs of
        // the two Cyrillic lead bytes 0xD0 and 0xD1
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  (c >= 0 && c < 0x80 && punctuation.find(static_cast<char>(c)) != std::string_view::npos) ||
                  (c >= 0x400 && c <= 0x47F);
        if (!ok || out.size() + g.bytes > limit) break;
        out.append(raw, i, g.bytes);
        i += g.bytes;
    }
    return out;
}

// Outside the narrow panel, the first 18 characters of the study indent are dropped; an indent
// shorter than 18 becomes empty.
std::string study_line_indent() {
    std::string indent = lay().study_indent.str();
    if (scm() != 1) indent = indent.substr(indent.size() >= 18 ? 18 : indent.size());
    return indent;
}

void study_canceled() { fine_notify("\033[0;31m  > действие отменено", "\033[0;31m  > query canceled"); }

// The krone's false sign is taken from the decimal text of the krone sum, not from the krone
// itself.
study_signs signs_of_digits(std::string_view t) {
    study_signs g;
    g.s = subj_sign_of_str(t);
    g.o = obj_sign_of_str(t);
    g.f = false_symbolisation_sign_of_str(t);
    g.ks = subj_sign_of_krone(t);
    g.ko = obj_sign_of_krone(t);
    g.kf = false_symbolisation_sign_of_str(std::to_string(sum_of_krone(t)));
    return g;
}

// Interface 1 takes alphabet 2 and any other takes alphabet 1. If that alphabet is not found, both
// letters are empty strings.
key_letters interface_key_letters() {
    const ALPHABET* a = alphabet_by_number(yaz() == 1 ? 2 : 1);
    if (!a) return {};
    return {a->instance_key_letter.str(), a->stance_key_letter.str()};
}

}  // namespace mesk
