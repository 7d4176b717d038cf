// The information sections and their bilingual texts: eight sections, of
// which section 7 holds the terms of use, the questions and answers, the
// version history and the kinds of editions. The texts are data files
// (data/info/), read once.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bounded_text.h"

namespace mesk {

// A text in Russian (0) and English (1); the third slot stays empty.
struct BILINGUAL_TEXT {
    std::array<std::string_view, 3> text{};
};

struct INFO_ENTRY {
    btext<8> code;  // "71" ...; the menu matches what follows its first character
    btext<16> colour;
    // Russian day, month, year, then English day, month, year
    std::array<btext<16>, 6> dates{};
    std::array<std::string_view, 2> title{};
    const BILINGUAL_TEXT* text = nullptr;
};

constexpr int INFO_ENTRY_SLOTS = 30;  // entries 1..29; slot 0 stays empty

struct INFO_SECTION {
    std::array<std::string_view, 2> title{};
    uint16_t count = 0;
    std::array<INFO_ENTRY, INFO_ENTRY_SLOTS> entries{};
};

// The date words in Russian/English pairs: "first added", "last edited",
// and an empty pair.
inline constexpr std::array<std::string_view, 6> date_note = {
    "добавлено", "first added", "обновлено", "last edited", "", ""};

constexpr int INFO_SECTIONS = 8;

// A data text with each written "\033" turned into the escape byte.
std::string decode_info_text(std::string_view written);

// The eight sections; section k stands at index k - 1.
const std::array<INFO_SECTION, INFO_SECTIONS>& mesk_nf();

// The four texts of section 7.
const BILINGUAL_TEXT& mesk__tx_LICENSE();
const BILINGUAL_TEXT& mesk__tx_FAQ();
const BILINGUAL_TEXT& mesk__tx_VHIST();
const BILINGUAL_TEXT& mesk__tx_EDITIONS();

// The pieces of text on speech names of section 8, by their digit ('6',
// '9', '1' to '4'); another digit gives an empty text.
const BILINGUAL_TEXT& mesk__tx_SPEECH_NAMES(char piece);

}  // namespace mesk
