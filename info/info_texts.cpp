#include "info/info_texts.h"

#include <string>

#include "core/data.h"

namespace mesk {

// The data files write the escape byte of a colour sequence as the four
// signs "\033", so that they stay readable in any editor.
std::string decode_info_text(std::string_view written) {
    constexpr std::string_view esc = "\\033";
    std::string text;
    text.reserve(written.size());
    for (size_t i = 0; i < written.size();) {
        if (written.compare(i, esc.size(), esc) == 0) {
            text.push_back('\033');
            i += esc.size();
        } else {
            text.push_back(written[i++]);
        }
    }
    return text;
}

namespace {

// One text in both languages, read from data/info/<base>-ru.txt and -en.txt.
struct text_store {
    std::string ru, en;
    BILINGUAL_TEXT view;
    explicit text_store(std::string_view base)
        : ru(decode_info_text(data_file("info/" + std::string(base) + "-ru.txt"))),
          en(decode_info_text(data_file("info/" + std::string(base) + "-en.txt"))) {
        view.text = {ru, en, std::string_view()};
    }
    // the views point into this very store
    text_store(const text_store&) = delete;
    text_store& operator=(const text_store&) = delete;
};

INFO_ENTRY entry(std::string_view code, std::string_view ru_title, std::string_view en_title, std::string_view day,
                 std::string_view month, std::string_view year, const BILINGUAL_TEXT& text) {
    INFO_ENTRY e;
    e.code = code;
    e.colour = "\033[0;34m";
    e.dates = {day, month, year, "--", "--", "--"};
    e.title = {ru_title, en_title};
    e.text = &text;
    return e;
}

// An entry of section 8: its code names a table (or the pieces of text)
// that the section's routers compose; it has no text of its own.
INFO_ENTRY composed_entry(std::string_view code, std::string_view ru_title, std::string_view en_title) {
    INFO_ENTRY e;
    e.code = code;
    e.colour = "\033[0;34m";
    e.dates = {"13", "12", "2026", "13", "12", "2026"};
    e.title = {ru_title, en_title};
    return e;
}

std::array<INFO_SECTION, INFO_SECTIONS> build_sections() {
    std::array<INFO_SECTION, INFO_SECTIONS> s{};
    INFO_SECTION& common = s[6];
    common.title = {"Общий обзор      ", "Common info      "};
    common.count = 4;
    common.entries[1] = entry("71", "договор пользования", "license", "06", "12", "2025", mesk__tx_LICENSE());
    common.entries[2] = entry("72", "обзорные вопросы", "answering questions", "16", "10", "2025", mesk__tx_FAQ());
    common.entries[3] = entry("73", "учёт изданий", "development history", "//", "//", "////", mesk__tx_VHIST());
    common.entries[4] = entry("74", "виды изданий", "kinds of editions", "05", "12", "2025", mesk__tx_EDITIONS());
    // section 8, the core-word tables: the list shows the codes from their
    // second sign on, which is what the section's prompt takes
    INFO_SECTION& core_words = s[7];
    core_words.count = 6;
    core_words.entries[1] = composed_entry("811", "основные слова по порядку", "core words as stored");
    core_words.entries[2] = composed_entry("812", "основные слова вперемешку", "core words shuffled");
    core_words.entries[3] = composed_entry("813", "отвлечённые слова вперемешку", "abstract words shuffled");
    core_words.entries[4] = composed_entry("814", "предметные слова вперемешку", "concrete words shuffled");
    core_words.entries[5] = composed_entry("815", "все слова по цифрам", "all words by digit");
    core_words.entries[6] =
        composed_entry("869", "речевые имена: 6 или 9, и 1–4 по выбору", "speech names: 6 or 9, and any of 1–4");
    return s;
}

}  // namespace

const std::array<INFO_SECTION, INFO_SECTIONS>& mesk_nf() {
    static const std::array<INFO_SECTION, INFO_SECTIONS> sections = build_sections();
    return sections;
}

const BILINGUAL_TEXT& mesk__tx_LICENSE() {
    static const text_store t("license");
    return t.view;
}

const BILINGUAL_TEXT& mesk__tx_FAQ() {
    static const text_store t("faq");
    return t.view;
}

const BILINGUAL_TEXT& mesk__tx_VHIST() {
    static const text_store t("vhist");
    return t.view;
}

const BILINGUAL_TEXT& mesk__tx_EDITIONS() {
    static const text_store t("editions");
    return t.view;
}

const BILINGUAL_TEXT& mesk__tx_SPEECH_NAMES(char piece) {
    static const text_store p6("speech-names-6"), p9("speech-names-9"), p1("speech-names-1"), p2("speech-names-2"),
        p3("speech-names-3"), p4("speech-names-4");
    static const BILINGUAL_TEXT none;
    switch (piece) {
        case '6':
            return p6.view;
        case '9':
            return p9.view;
        case '1':
            return p1.view;
        case '2':
            return p2.view;
        case '3':
            return p3.view;
        case '4':
            return p4.view;
        default:
            return none;
    }
}

}  // namespace mesk
