/*
 * Fills a configuration's calendar, alphabet table and default dictionary names from the alphabet
 * and calendar records.
 */
#include "symbols/defaults.h"

#include "symbols/alphabets.h"
#include "symbols/calendars.h"

namespace mesk {

void init_symbolisation_defaults(MESK_CONFIG* c) {
    c->calendar = &gregorian_calendar;
    for (int n = 1; n <= ALPHABETS_COUNT; ++n) c->alphabets[n] = alphabet_by_number(n);
    // Each name is alphabet_dict_name for that alphabet with 0 as its last argument; alphabets 1
    // and 2 feed three fields each.
    const auto dict = [c](int alphabet) { return alphabet_dict_name(c, alphabet, 0); };
    c->filename_dict_1 = dict(1);
    c->filename_dict_2 = dict(2);
    c->filename_readonly_dict_1 = dict(1);
    c->filename_readonly_dict_2 = dict(2);
    c->filename_portrait_dict_1 = dict(1);
    c->filename_portrait_dict_2 = dict(2);
    c->filename_portrait_dict_3 = dict(3);
    c->filename_portrait_dict_4 = dict(4);
}

}  // namespace mesk
