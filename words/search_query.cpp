#include "words/search_query.h"

#include <algorithm>

#include "core/text.h"

namespace mesk {

namespace {

bool is_key_digit(char ch) { return ch >= '1' && ch <= '9'; }

// The lexems of a line cut at "/", "," and "."; blank lexems are dropped.
std::vector<std::string> cut_lexems(std::string_view line) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != '/' && line[i] != ',' && line[i] != '.') continue;
        std::string_view lexem = trim_blanks(line.substr(from, i - from));
        if (!lexem.empty()) out.emplace_back(lexem);
        from = i + 1;
    }
    return out;
}

// The signs of a text (a UTF-8 sign is one), at most n of them.
std::vector<std::string_view> first_signs(std::string_view text, size_t n) {
    std::vector<std::string_view> signs;
    for (size_t i = 0; i < text.size() && signs.size() < n;) {
        size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
        signs.push_back(text.substr(i, len));
        i += len;
    }
    return signs;
}

bool is_key_sign(std::string_view sign) { return sign == "-" || (sign.size() == 1 && is_key_digit(sign[0])); }

// A lexem of the digit route is read "s-o": its first sign is the
// instantial digit and its third the stantial digit, whatever stands
// between them ("4-5", "4x5", "4 5"); signs after the third are not read
// ("4-56" is 4-5). A lexem without a third sign ("4", "45") takes every
// stantial digit. "-" in either place stands for every digit; any other
// sign there is no key, and the lexem is refused.
bool read_key_pair(std::string_view lexem, SEARCH_QUERY& q) {
    const std::vector<std::string_view> signs = first_signs(lexem, 3);
    if (signs.empty() || !is_key_sign(signs[0])) return false;
    if (signs.size() == 3 && !is_key_sign(signs[2])) return false;
    q.instantial_keys = signs[0];
    q.stantial_keys = signs.size() == 3 ? signs[2] : std::string_view();
    return true;
}

// The word of a lexem of the letters route: the text between its first and
// last apostrophe; a lexem with fewer than two apostrophes is its text
// without them.
std::string letters_word(std::string_view lexem) {
    const size_t first = lexem.find('\'');
    const size_t last = lexem.rfind('\'');
    if (first != std::string_view::npos && last > first) return std::string(lexem.substr(first + 1, last - first - 1));
    std::string out;
    for (char ch : lexem)
        if (ch != '\'') out += ch;
    return std::string(trim_blanks(out));
}

std::string only_key_signs(std::string_view group) {
    std::string out;
    for (char ch : group)
        if (ch == '-' || (ch >= '0' && ch <= '9')) out += ch;
    return out;
}

// Whether a group holds more than keys: any sign but digits, "-" and blanks.
bool holds_letters(std::string_view group) {
    return std::any_of(group.begin(), group.end(),
                       [](char ch) { return ch != '-' && ch != ' ' && ch != '\t' && !(ch >= '0' && ch <= '9'); });
}

// The groups of a bracket lexem; a refusal when its brackets do not pair.
search_refusal bracket_groups(std::string_view lexem, std::vector<std::string_view>& groups) {
    const long opens = std::count(lexem.begin(), lexem.end(), '(');
    const long closes = std::count(lexem.begin(), lexem.end(), ')');
    if (opens < closes) return search_refusal::missing_open;
    if (opens > closes) return search_refusal::missing_close;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < lexem.size(); ++i) {
        const char ch = lexem[i];
        if (open == std::string_view::npos) {
            if (ch == '(')
                open = i;
            else if (ch == ')')
                return search_refusal::close_before_open;
            else if (ch != ' ' && ch != '\t')
                return search_refusal::missing_open;
        } else if (ch == '(') {
            return search_refusal::missing_close;
        } else if (ch == ')') {
            groups.push_back(lexem.substr(open + 1, i - open - 1));
            open = std::string_view::npos;
        }
    }
    if (groups.size() > 3) return search_refusal::close_before_open;
    return search_refusal::none;
}

// "(k)(k)(word)", a lexem of an equal-key pair.
std::string equal_pair_lexem(int k, std::string_view word) {
    const char digit = static_cast<char>('0' + k);
    std::string s(1, '(');
    s.append(1, digit).append(")(").append(1, digit).append(")(").append(word).append(1, ')');
    return s;
}

// "(кот)" becomes "()()(кот)"; "(0)(кот)" the nine "(k)(k)(кот)"; "(0)"
// alone the nine "(k)(k)()".
void expand_bracket_lexem(const std::string& lexem, std::vector<std::string>& out) {
    const size_t zero = lexem.find("(0)(");
    if (zero != std::string::npos || lexem == "(0)") {
        std::string rest = zero == std::string::npos ? std::string() : lexem.substr(zero + 4);
        rest = rest.substr(0, rest.find(')'));
        for (int k = 1; k <= 9; ++k) out.push_back(equal_pair_lexem(k, rest));
        return;
    }
    if (lexem.size() >= 2 && lexem.front() == '(' && lexem.back() == ')' &&
        std::count(lexem.begin(), lexem.end(), '(') == 1 && holds_letters(lexem.substr(1, lexem.size() - 2))) {
        out.push_back(std::string("()()").append(lexem));
        return;
    }
    out.push_back(lexem);
}

bool is_raw_request(std::string_view lexem) {
    std::string s;
    for (char ch : lexem)
        if (ch != ' ' && ch != '\t') s += ch;
    return s == "()" || s == "()()" || s == "()()()";
}

void refuse(SEARCH_PARSE& p, search_refusal why, std::string_view lexem = {}) {
    p.refusal = why;
    p.refused_lexem = std::string(lexem);
    p.queries.clear();
}

void parse_bracket_route(const std::vector<std::string>& lexems, SEARCH_PARSE& p) {
    std::vector<std::string> expanded;
    for (const std::string& lexem : lexems) expand_bracket_lexem(lexem, expanded);
    if (expanded.size() > SEARCH_LEXEMS_MAX) return refuse(p, search_refusal::too_many_lexems);
    for (const std::string& lexem : expanded) {
        if (is_raw_request(lexem)) {
            p.queries.clear();
            p.show_raw = true;
            return;
        }
        std::vector<std::string_view> groups;
        if (search_refusal why = bracket_groups(lexem, groups); why != search_refusal::none)
            return refuse(p, why, lexem);
        SEARCH_QUERY q;
        if (groups.size() > 0) q.instantial_keys = only_key_signs(groups[0]);
        if (groups.size() > 1) q.stantial_keys = only_key_signs(groups[1]);
        if (groups.size() > 2) q.word = trim_blanks(groups[2]);
        p.queries.push_back(q);
    }
}

// A query with no keys and no word asks for nothing ("''", "()()( )"); a
// line left without any query is an empty one.
void drop_empty_queries(SEARCH_PARSE& p) {
    if (p.refusal != search_refusal::none || p.show_raw) return;
    std::erase_if(p.queries, [](const SEARCH_QUERY& q) {
        return q.instantial_keys.empty() && q.stantial_keys.empty() && q.word.empty();
    });
    if (p.queries.empty()) refuse(p, search_refusal::empty);
}

}  // namespace

bool search_keys_are_any(std::string_view keys) { return std::none_of(keys.begin(), keys.end(), is_key_digit); }

bool search_word_is_given(std::string_view word) { return !word.empty() && word != "-"; }

SEARCH_PARSE parse_search_query(std::string_view raw) {
    SEARCH_PARSE p;
    std::string line(trim_blanks(raw));
    if (line.empty()) {
        refuse(p, search_refusal::empty);
        return p;
    }
    if (std::count(line.begin(), line.end(), '(') != std::count(line.begin(), line.end(), ')')) {
        refuse(p, search_refusal::bracket_counts);
        return p;
    }
    std::replace(line.begin(), line.end(), '_', '\'');
    const char first = line[0];
    enum class route { keys, letters, brackets } r;
    if (first >= '1' && first <= '9') {
        r = route::keys;
    } else if (first == '0') {
        line.clear();
        for (int k = 1; k <= 9; ++k) line.append(equal_pair_lexem(k, "")).append(k < 9 ? "," : "");
        r = route::brackets;
    } else if (first == '*') {
        line.clear();
        for (int i = 1; i <= 9; ++i)
            for (int s = 1; s <= 9; ++s) {
                line += static_cast<char>('0' + i);
                line += '-';
                line += static_cast<char>('0' + s);
                if (i * s < 81) line += ", ";
            }
        r = route::keys;
    } else if (first == '\'') {
        r = route::letters;
    } else if (first == '(') {
        r = route::brackets;
    } else {
        refuse(p, search_refusal::first_sign);
        return p;
    }
    std::vector<std::string> lexems = cut_lexems(line);
    p.echo = lexems;
    if (lexems.size() > SEARCH_LEXEMS_MAX) {
        refuse(p, search_refusal::too_many_lexems);
        return p;
    }
    if (r == route::brackets) {
        parse_bracket_route(lexems, p);
        drop_empty_queries(p);
        return p;
    }
    for (const std::string& lexem : lexems) {
        SEARCH_QUERY q;
        if (r == route::letters) {
            q.word = letters_word(lexem);
        } else if (!read_key_pair(lexem, q)) {
            refuse(p, search_refusal::not_a_key_pair, lexem);
            return p;
        }
        p.queries.push_back(q);
    }
    drop_empty_queries(p);
    return p;
}

}  // namespace mesk
