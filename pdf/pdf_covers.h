// The cover, contents and back-cover texts of the PDF documents: coloured
// texts of 88 columns, laid out on pages like any other part.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"

namespace mesk {

// The words-stream cover; from_file names the words file the stream was read
// from (empty for typed words); day, month and year are the printing date.
std::string construct_words_stream_cover(std::string_view from_file, std::string_view day, std::string_view month,
                                         std::string_view year);
// The names-found cover: the query, the dictionary with its file and the
// name of its alphabet.
std::string construct_words_found_cover(std::string_view query, std::string_view dict_label, std::string_view dict_file,
                                        std::string_view alphabet_name, std::string_view day, std::string_view month,
                                        std::string_view year);
// The portrait cover: the picture, the heading, the name and the printing date.
std::string construct_portrait_cover(std::string_view heading, std::string_view name, std::string_view day,
                                     std::string_view month, std::string_view year);
// The back cover of every document: rules, an ornament and the product line
// in the interface language.
std::string construct_text_backcover();
// The cover of an information text: the product title, the text's name, its
// date (digits and points of date_text) and the author.
std::string construct_text_cover(std::string_view title, std::string_view number, std::string_view date_text);
// The contents page of an information text: the numbered titles.
std::string construct_text_contents(const std::vector<std::string_view>& titles);

// A portrait's contents: one line a side with its page number, padded with
// points to 88 columns.
struct PDF_CONTENTS_LINE {
    std::string side;  // "inns-1", "tw-1", ...
    int page = 0;
};
std::string construct_portrait_contents(const std::vector<PDF_CONTENTS_LINE>& lines);

// The printed-date subject " < printed dd.mm.yyyy >" in the interface language.
std::string pdf_printed_subject(std::string_view day, std::string_view month, std::string_view year);

// The document's fixed texts in the interface language.
std::string_view pdf_product_word();  // "МЕСК" / "MESK"
std::string_view pdf_author();
std::string_view pdf_creator();
std::string_view pdf_keywords();

}  // namespace mesk
