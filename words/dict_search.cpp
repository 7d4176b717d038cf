/*
 * Runs the dictionary search: each chosen dictionary is loaded into its slot of dict_buf and
 * checked for its alphabet stamp, indexed once by dict_entries, then every query runs against each
 * index in dictionary order. The found words are built into sheets in the global text buffer,
 * which search_in_dict__output_found_words prints under the query heading, optionally writes to a
 * numbered text or PDF file, and then empties. The indexes hold views into dict_buf, so the
 * buffers stay loaded until search_in_dictionaries releases them at its end. Ctrl+C, checked
 * before each dictionary and reported by the printer, stops every remaining query.
 */
#include "words/dict_search.h"

#include "core/files.h"
#include "core/new_outputs.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "pdf/pdf_documents.h"
#include "symbols/alphabets.h"
#include "symbols/word_encyph.h"
#include "words/words_output.h"

namespace mesk {

namespace {

// The nine key digits; keys given as "any" are replaced by this text, so both forms index the same
// 81 key pairs.
constexpr std::string_view ALL_KEYS = "123456789";

bool is_key_digit(char ch) { return ch >= '1' && ch <= '9'; }

// The key pair "(A.d|B.d" that ends right before the mark at m, as a number
// 0..80; -1 when the text there is no key of this alphabet.
int key_pair_before(std::string_view text, size_t m, std::string_view a, std::string_view b) {
    // '(' plus A, '.', digit, '|', B, '.', digit: six signs besides the two key letters.
    const size_t length = a.size() + b.size() + 6;
    if (m < length) return -1;
    const std::string_view key = text.substr(m - length, length);
    size_t i = 0;
    if (key[i++] != '(' || key.substr(i, a.size()) != a) return -1;
    i += a.size();
    if (key[i++] != '.') return -1;
    const char instantial = key[i++];
    if (key[i++] != '|' || key.substr(i, b.size()) != b) return -1;
    i += b.size();
    if (key[i++] != '.') return -1;
    const char stantial = key[i];
    if (!is_key_digit(instantial) || !is_key_digit(stantial)) return -1;
    // Instantial digit picks the row, stantial the column: "(A.3|B.5" gives 2*9+4 = 22, and
    // "(A.9|B.9" gives 80.
    return (instantial - '1') * 9 + (stantial - '1');
}

// Numbers outside 1..ALPHABETS_COUNT, including the 0 a failed or skipped load leaves, give null;
// otherwise the record's own alphabet is preferred over the built-in one.
const ALPHABET* alphabet_of(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

// Keys that stand for all nine digits, typed as none, "-" or all nine.
bool all_keys(std::string_view keys) { return search_keys_are_any(keys) || keys == ALL_KEYS; }

std::string keys_or_all(std::string_view keys) {
    return search_keys_are_any(keys) ? std::string(ALL_KEYS) : std::string(keys);
}

// A word with any keys is looked for through all entries in their order.
bool letters_only(const SEARCH_QUERY& q) {
    return search_word_is_given(q.word.str()) && all_keys(q.instantial_keys.str()) && all_keys(q.stantial_keys.str());
}

// glb_append reports how much it took, so a shorter count means the buffer is full and the text
// was cut.
bool append_all(std::string_view text) { return glb_append(text) == static_cast<int64_t>(text.size()); }

// Digits 1 and 2 are the writable dictionaries, 3 the first read-only one; 4 and any other digit
// give the second read-only one.
const btext<384>& dict_file_name(const MESK_CONFIG* c, int digit) {
    switch (digit) {
        case 1:
            return c->filename_dict_1;
        case 2:
            return c->filename_dict_2;
        case 3:
            return c->filename_readonly_dict_1;
        default:
            return c->filename_readonly_dict_2;
    }
}

// The name of a dictionary's alphabet as the cover of the names-found
// document shows it: the alphabet the record holds, empty when it holds none.
std::string dict_alphabet_name(const MESK_CONFIG* c, int digit) {
    const int numbers[] = {c->alphabet_for_dict_1, c->alphabet_for_dict_2, c->alphabet_for_readonly_dict_1,
                           c->alphabet_for_readonly_dict_2};
    const int number = numbers[digit >= 1 && digit <= 4 ? digit - 1 : 0];
    if (number < 1 || number > ALPHABETS_COUNT || !c->alphabets[number]) return {};
    const ALPHABET& a = *c->alphabets[number];
    // The English name when the language is 1, the Russian one otherwise.
    return (yaz(c) == 1 ? a.name_en : a.name_ru).str();
}

void search_canceled() { fine_notify("\033[0;31m> поиск отменён", "\033[0;31m> search canceled"); }

// Loads dictionary digit into its slot and finds its alphabet: a writable
// dictionary must bear the stamp of its configured alphabet, a read-only one
// takes the alphabet of the stamp it bears. 0 when the search cannot use it.
int load_searched_dict(MESK_CONFIG* c, int digit) {
    const std::string path =
        create_path({c->exec_path.str(), c->folders[FOLDER_DICTS].str(), dict_file_name(c, digit).str()});
    dict_buffer& buf = dict_buf[digit];
    // Only a dictionary loaded whole is searched; a partial load would index a cut text.
    if (path.empty() || upload_a_dictionary(buf, path, DICT_BUF_SIZE, *c) != DICT_LOAD_WHOLE) return 0;
    if (digit >= 3) {
        const int found = dictionarist__find_any_header_in_dict(buf, path, *c);
        // The stamp's alphabet is kept in the record so that later steps, such as the PDF cover,
        // name the alphabet the dictionary really uses.
        if (found) (digit == 3 ? c->alphabet_for_readonly_dict_1 : c->alphabet_for_readonly_dict_2) = found;
        return found;
    }
    const int number = digit == 1 ? c->alphabet_for_dict_1 : c->alphabet_for_dict_2;
    const ALPHABET* a = alphabet_of(c, number);
    // A writable dictionary is rejected when its configured alphabet is unknown or its text lacks
    // that alphabet's stamp.
    if (!a || !dictionarist__find_one_header_in_dict(buf, path, *a, number)) return 0;
    return number;
}

void dict_heading(const MESK_CONFIG* c, int digit) {
    term_write(std::string(digit <= 2 ? "\033[0;32m" : "\033[0;35m") + "\n\n   • \033[0;33m" +
               dict_file_name(c, digit).str() + " \n\033[0;35m  .-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.-.\n");
}

void show_raw_dicts(const MESK_CONFIG* c, const int* alphabets) {
    term_write("\033[0;35m\n\n—————————————————————————————————————————————————\033[0;32m\n\n");
    for (int digit = 1; digit <= 4; ++digit) {
        if (!alphabets[digit]) continue;
        dict_heading(c, digit);
        // a hand-edited dictionary's control signs are shown, never sent to the terminal
        if (!print_laid_out(shown_safely(dict_buf[digit].str()), lay(c).cmd_indent.str(), lay(c).output_width)) break;
    }
    term_write("\033[0;35m\n\n—————————————————————————————————————————————————\033[0m\n\n");
}

// The heading of a query's results, on the screen and in the files: the
// typed query with its control signs made visible.
std::string query_heading(const SEARCH_QUERY& q, const MESK_CONFIG* c) {
    std::string h = tr(c, "по запросу", "for query");
    h += " \033[1;35m" + shown_safely(q.instantial_keys.str()) + "\033[0;34m | \033[1;34m" +
         shown_safely(q.stantial_keys.str()) + "\033[0;34m — '\033[0;32m" + shown_safely(q.word.str()) + "\033[0;34m'";
    return h;
}

}  // namespace

dict_entries::dict_entries(std::string_view text, const ALPHABET& a) : text_(text) {
    const std::string_view first = a.instance_key_letter.str(), second = a.stance_key_letter.str();
    // Each search resumes one sign after the previous mark, so every mark is visited once and in
    // text order.
    for (size_t m = text.find(DICT_ENTRY_MARK); m != std::string_view::npos; m = text.find(DICT_ENTRY_MARK, m + 1)) {
        entry e;
        // The mark's last sign is the opening apostrophe of the word.
        e.quoted = m + DICT_ENTRY_MARK.size() - 1;
        size_t line_end = text.find('\n', e.quoted);
        if (line_end == std::string_view::npos) line_end = text.size();
        const size_t closing = text.find('\'', e.quoted + 1);
        // A word without a closing apostrophe on its line runs to the line's end, or to the end of
        // the text.
        e.end = closing < line_end ? closing : line_end;
        const int pair = key_pair_before(text, m, first, second);
        // An entry whose keys do not match this alphabet's letters is kept only in entries_, so
        // only a letters-only query can find it.
        if (pair >= 0) by_pair_[pair].push_back(static_cast<uint32_t>(entries_.size()));
        entries_.push_back(e);
    }
}

bool dict_entries::word_part_holds(const entry& e, std::string_view word) const {
    // One past end includes the closing apostrophe, so "кот'" matches words ending in "кот"; at
    // the text's end there is none to include.
    const size_t to = e.end < text_.size() ? e.end + 1 : text_.size();
    return text_.substr(e.quoted, to - e.quoted).find(word) != std::string_view::npos;
}

std::string_view dict_entries::word_of(const entry& e) const {
    return text_.substr(e.quoted + 1, e.end - e.quoted - 1);
}

std::vector<std::string_view> dict_entries::find(const SEARCH_QUERY& q) const {
    std::vector<std::string_view> found;
    const std::string_view word = q.word.str();
    const bool with_word = search_word_is_given(word);
    // With all keys and a word, one pass over all entries keeps the pure text order, including
    // entries without a key pair.
    if (letters_only(q)) {
        for (const entry& e : entries_)
            if (word_part_holds(e, word)) found.push_back(word_of(e));
        return found;
    }
    // Signs in the key texts that are not digits are skipped; a repeated digit visits its pair
    // again, so its words appear twice.
    for (char i : keys_or_all(q.instantial_keys.str())) {
        if (!is_key_digit(i)) continue;
        for (char s : keys_or_all(q.stantial_keys.str())) {
            if (!is_key_digit(s)) continue;
            // With no word given, every entry of the pair is taken.
            for (uint32_t n : by_pair_[(i - '1') * 9 + (s - '1')])
                if (!with_word || word_part_holds(entries_[n], word)) found.push_back(word_of(entries_[n]));
        }
    }
    return found;
}

void take_searched_stamp_alphabets(MESK_CONFIG* c) {
    for (int digit = 3; digit <= 4; ++digit) {
        if (!dict_is_searched(c, digit)) continue;
        const std::string path =
            create_path({c->exec_path.str(), c->folders[FOLDER_DICTS].str(), dict_file_name(c, digit).str()});
        std::string text;
        // Only the head of the file, up to DICT_TEXT_MAX, is read, enough to find the stamp
        // without loading the dictionary.
        if (path.empty() || !read_file_head(path, static_cast<size_t>(DICT_TEXT_MAX), text)) continue;
        if (const int found = dict_text_stamp_alphabet(text, *c))
            (digit == 3 ? c->alphabet_for_readonly_dict_1 : c->alphabet_for_readonly_dict_2) = found;
    }
}

bool dict_is_searched(const MESK_CONFIG* c, int digit) {
    // Digit 3 matches the sign '3' anywhere in the search text.
    return c->dicts_to_search.str().find(static_cast<char>('0' + digit)) != std::string::npos;
}

void search_in_dictionaries(search_command& command, const std::vector<SEARCH_QUERY>& queries, MESK_CONFIG* c) {
    // A skip consumes the request: the command becomes none and nothing is loaded, released or
    // printed.
    if (command == search_command::skip_search) {
        command = search_command::none;
        return;
    }
    int alphabets[5] = {};
    bool loaded = true;
    // Loading stops at the first dictionary that fails, leaving later slots unloaded.
    for (int digit = 1; digit <= 4 && loaded; ++digit) {
        if (!dict_is_searched(c, digit)) continue;
        alphabets[digit] = load_searched_dict(c, digit);
        loaded = alphabets[digit] != 0;
    }
    if (!loaded) {
        search_canceled();
    } else if (command == search_command::show_raw_dicts) {
        show_raw_dicts(c, alphabets);
        command = search_command::none;
    } else {
        // Slot 0 and unsearched slots get an empty index, so entries can be indexed by dictionary
        // digit; five are reserved so no index is moved while being built.
        std::vector<dict_entries> entries;
        entries.reserve(5);
        for (int digit = 0; digit <= 4; ++digit) {
            const ALPHABET* a = alphabet_of(c, alphabets[digit]);
            entries.emplace_back(a ? std::string_view(dict_buf[digit].str()) : std::string_view(),
                                 a ? *a : *alphabet_by_number(1));
        }
        bool go_on = true;
        for (size_t k = 0; k < queries.size() && go_on; ++k) {
            // A copy, so that "any" keys can be replaced by all nine digits without changing the
            // caller's queries; letters_only still recognises all nine.
            SEARCH_QUERY q = queries[k];
            q.instantial_keys = keys_or_all(q.instantial_keys.str());
            q.stantial_keys = keys_or_all(q.stantial_keys.str());
            for (int digit = 1; digit <= 4 && go_on; ++digit) {
                if (!alphabets[digit]) continue;
                go_on = !output_interrupted();
                if (!go_on) break;
                dict_heading(c, digit);
                // False means Ctrl+C stopped the printing, which ends this and every later query.
                go_on = find_lexem_in_dict(q, entries[digit], alphabets[digit], digit, c);
            }
        }
    }
    // Runs on every path except skip, so the buffers the indexes viewed are freed after the last
    // use.
    for (int digit = 1; digit <= 4; ++digit) dict_buf[digit].release();
    term_write("\033[0;36m\n- ------------------------------------- -\n\n");
}

bool find_lexem_in_dict(const SEARCH_QUERY& q, const dict_entries& entries, int alphabet_number, int dict_digit,
                        MESK_CONFIG* c) {
    // The result is assembled in the global buffer, so anything left there from earlier is dropped
    // first.
    glb_reset();
    const std::vector<std::string_view> found = entries.find(q);
    bool whole = true;
    WORD_ENCYPH w;
    for (std::string_view word : found) {
        w = WORD_ENCYPH{};
        // a word of a hand-edited dictionary is shown with its control signs made visible
        w.word = shown_safely(word);
        w.alphabet = static_cast<uint16_t>(alphabet_number);
        fill_one_word_encyph(*c, w);
        // A false return is taken as the buffer being full, and the sheets stop there.
        if (!decyph_words__word_encyphrage_constructor(c, w)) {
            whole = false;
            break;
        }
    }
    // Only letters-only queries end with the nothing-more-found line.
    if (whole && letters_only(q)) {
        if (yaz(c) == 1)
            whole = append_all("\033[0;36m\n  > for search_token \033[0m" + shown_safely(q.word.str()) +
                               "\033[0;36m nothing (else) is found  \n\n\033[0m");
        else
            whole = append_all("\033[0;36m\n  > по запросу \033[0m" + shown_safely(q.word.str()) +
                               "\033[0;36m (больше) ничего не найдено  \n\n\033[0m");
    }
    if (whole && c->words_counter_flag) {
        const std::string n = std::to_string(found.size());
        whole =
            append_all("\033[0;36m        :\n") &&
            append_all(yaz(c) == 1
                           ? "\033[0;36m        '-> words found in total: { \033[0m" + n + "\033[0;36m } \n\n\033[0m"
                           : "\033[0;36m        '-> всего найдено слов: { \033[0m" + n + "\033[0;36m } \n\n\033[0m");
    }
    if (!whole) {
        // a cut result is neither shown nor written
        fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory overflowed");
        glb_reset();
        // True lets the search go on with the next dictionary, since the overflow was not a
        // Ctrl+C.
        return true;
    }
    return search_in_dict__output_found_words(query_heading(q, c), dict_digit, c);
}

bool search_in_dict__output_found_words(std::string_view heading, int dict_digit, MESK_CONFIG* c) {
    std::string text = "\n\033[0;34m" + std::string(heading) + "\033[0m\n\n";
    text += global_buf;
    // The buffer's content is now in text, and emptying it here leaves it clear for the next
    // query.
    glb_reset();
    const bool whole = print_laid_out(text, lay(c).cmd_indent.str(), lay(c).output_width);

    // The folder is ensured even when nothing is written.
    ensure_output_folder(c, FOLDER_FOUNDS);
    if (!c->write_to_file) return whole;
    const bool pdf = c->write_fmt == "pdf";
    const std::string alphabet = pdf ? dict_alphabet_name(c, dict_digit) : std::string();
    const std::string plain = pdf ? std::string() : strip_colour_sequences(text);
    // The maker captures heading, alphabet and text by reference; write_numbered_output calls it
    // within this scope.
    const output_maker make = pdf ? pdf_output_maker([&](const pdf_placing& placing) {
        return pdf__make_pdf_of_words_found(heading, dict_digit, alphabet, text, c, placing);
    })
                                  : text_output(plain);
    const output_result r =
        write_numbered_output(c, FOLDER_FOUNDS, c->filename_words_found.str(), pdf ? ".pdf" : ".txt", make);
    if (r.end != output_end::written) {
        output_failure_notice(r, "search words output stream", pdf ? output_kind::document : output_kind::text);
        // A failed write is reported, but the result still reflects only the printing, so the
        // search continues.
        return whole;
    }
    pdf_written_notice(true, r.path);
    return whole;
}

}  // namespace mesk
