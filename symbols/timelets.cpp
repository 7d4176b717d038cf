/*
 * Writes time-name texts from a calendaric name record. create_hot_timelet parses the configured
 * user date and user name under the user-date units order and fills each missing unit with a
 * default. It then hands the record to timename_from_clndr_name, which takes the record's eight
 * unit texts and joins them in the configured units order.
 */
#include "symbols/timelets.h"

#include <memory>

#include "core/notices.h"
#include "symbols/calendars.h"

namespace mesk {

void timename_from_clndr_name(int type, std::string* out, const CLNDR_NAME& rec, const MESK_CONFIG* c) {
    out->clear();
    const int name_type = c->calendaric_name_type_flag;
    // Only types 1..8 and name types 7 and 8 are written; any other combination leaves the cleared
    // text.
    if (type < 1 || type > 8 || (name_type != 7 && name_type != 8)) return;
    // type 8 of a name of type 7 has no eighth unit: it is written as type 7
    if (type == 8 && name_type == 7) type = 7;
    // The seventh unit is the millisecunda for name type 7 and the tertia for name type 8.
    const std::array<std::string, 8> units = {rec.year.str(),
                                              rec.month.str(),
                                              rec.day.str(),
                                              rec.hour.str(),
                                              rec.prima.str(),
                                              rec.secunda.str(),
                                              name_type == 7 ? rec.msec.str() : rec.tertia.str(),
                                              rec.quarta.str()};
    *out = join_time_name_units(type, c->clndr_name_order_fmt_flag, units);
}

int create_hot_timelet(int type, std::string* out, MESK_CONFIG* c) {
    auto rec = std::make_unique<CLNDR_NAME>();
    const int order = c->clndr_name_order_fmt_flag;
    // The parser reads the configured units order, so it is swapped for the user-date order and
    // restored before either return.
    c->clndr_name_order_fmt_flag = c->mesk_udate_order_flag;
    std::string line = c->mesk_userdate.str() + " " + c->mesk_username.str();
    int tokens = parse_calendaric_name(line, rec.get(), c);
    c->clndr_name_order_fmt_flag = order;
    if (tokens <= 0) {
        fine_notify("\033[0;31mгорячая метка времени не установлена", "\033[0;31mhot timemark is not set");
        return 0;
    }
    const CALENDAR* cal = calendar_in_use(c);
    // Missing units get defaults. The day takes two digits only when months[1] of the calendar has
    // more than 9 days, and the month only when the calendar has more than 9 months. Both take one
    // digit when no calendar is in use.
    if (rec->msec.empty()) rec->msec = "0001";
    for (btext<3>* unit : {&rec->quarta, &rec->tertia, &rec->secunda, &rec->prima, &rec->hour})
        if (unit->empty()) *unit = "01";
    if (rec->day.empty()) rec->day = (cal && cal->months[1].days > 9) ? "01" : "1";
    if (rec->month.empty()) rec->month = (cal && cal->month_count > 9) ? "01" : "1";
    if (rec->year.empty()) rec->year = "1";
    std::string text;
    timename_from_clndr_name(type, &text, *rec, c);
    *out = text + " " + rec->name.str();
    return 1;
}

}  // namespace mesk
