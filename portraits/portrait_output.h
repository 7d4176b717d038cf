// The output of a filled time-portrait: the linear views 1 to 3, the
// constructor of views 4 to 6 (the planes and their sides in their fixed
// order), the one print of the whole portrait and its colour-free copy in
// a text file of the time-portraits folder.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/new_outputs.h"
#include "portraits/portrait.h"

namespace mesk {

// Page numbers of the portrait sides for the contents page of a PDF portrait.
extern std::array<uint16_t, 26> chap_flags;

// Appends to the global text buffer; false (and the portrait is marked cut)
// when the text did not fit whole. Every renderer of a portrait appends
// through here, so that a cut portrait is never printed nor written.
bool portrait_append(std::string_view text);
// Forgets an earlier cut (at the start of each portrait).
void portrait_output_begin();
// Whether the portrait in the buffer was cut or has reached the overflow mark.
bool portrait_overflown();
// Whether Ctrl+C stopped the last interruptible print (of a portrait or a
// sheet): a run of many portraits stops with it.
bool portrait_print_stopped();

// Shows a text a few lines at a time, so that Ctrl+C can stop a long
// portrait or sheet (and its file copy). False when it was stopped.
bool print_interruptibly(std::string_view text);
// The fixed file of writing style 1, by the main-menu line that started the
// command: the output file of command 77 or 66, else the single portraits file.
std::string together_style_file(const MESK_CONFIG* c);

int decyph_one_date__output_portrait(TIME_PORTRAIT* p, MESK_CONFIG* c);
void decyph_one_date__portrait_constructor(TIME_PORTRAIT* p, MESK_CONFIG* c);
void decyph_one_date__portrait__linear_quantities(const TIME_PORTRAIT* p);
void decyph_one_date__portrait__linear_strokes(const TIME_PORTRAIT* p);
void decyph_one_date__portrait__linear_combined(const TIME_PORTRAIT* p);
// The one-line heading of planes and some sides, when the planes hold "0".
void short_initials(const TIME_PORTRAIT* p, const MESK_CONFIG* c);
void prtrt_constr___SHORT_INITIALS(const TIME_PORTRAIT* p, const MESK_CONFIG* c);
void create_pdf_page_binding(uint16_t* slot);
// The bytes a file system takes for one file name (NAME_MAX).
constexpr size_t FILE_NAME_MAX = 255;
// The name of a portrait's own file (writing style "separately"): the head
// (its date), the person's name made fit for a path, and the ending, the
// name shortened between signs so that the whole name fits FILE_NAME_MAX.
std::string separate_style_file_name(std::string_view head, std::string_view name, std::string_view ending);
// Whether each portrait or sheet goes to a file of its own (the writing
// style "separately"), rather than all to one common file.
inline bool file_of_its_own(const MESK_CONFIG* c) { return c->writing_style == 3; }
// The path of a file of its own (writing style "separately") in the
// program's folder of that name: head + name + extension, or, while
// something stands at it (an entry of any kind: look_at_name), with the
// index "-(1)", "-(2)", ... before the extension; taken tells of each name
// found taken. Empty, with the reason in *err, when a name cannot be looked
// at or the path passes its limit.
std::string separate_style_free_path(const MESK_CONFIG* c, std::string_view folder, std::string_view head,
                                     std::string_view name, std::string_view extension,
                                     const std::function<void(const std::string& path)>& taken, int* err);
// The output file path; empty when no file is asked for or the path is
// refused (the reason in *err, when given).
std::string decyph_one_date__portrait__prep_path(const TIME_PORTRAIT* p, MESK_CONFIG* c, int* err = nullptr);
// Writes the text of a portrait or sheet to its file, the path that choose
// gives (a file of its own is named there), chosen and written under the
// claim of the portraits folder (write_new_output): another instance naming
// a file of its own meanwhile waits, and then names another. A file of its
// own is whole or absent, even after a kill (a leftover temporary at most,
// which the next start removes); the common file of a writing style
// "together" is appended to (append_output). The path written, or empty
// after the notice of a file not written (output_failure_notice; label
// names the output).
std::string write_portrait_file(const MESK_CONFIG* c, const output_chooser& choose, std::string_view text,
                                std::string_view label);

// The keyword of a side (Russian, English) as the sides text names it.
struct PORTRAIT_SIDE {
    char plane;  // '1'..'5'
    const char* ru;
    const char* en;
    int chap;             // its chap_flags slot, -1 for none
    bool heading;         // put-all draws its heading
    bool initials_first;  // the one-line heading comes before it
    void (*draw)(const TIME_PORTRAIT* p, const MESK_CONFIG* c, const PORTRAIT_SIDE& side);
};
// Whether the sides text selects a side (a substring test in either language).
bool side_selected(std::string_view sides, const PORTRAIT_SIDE& side);

}  // namespace mesk
