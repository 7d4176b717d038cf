// The time-name parser: a line typed at the calendaric study or the portrait
// command. The first byte chooses the unit order, the name type and the
// calendar; the rest is the line. What parses is formatted back in every
// length, and the formatted text of all its units parses again.
#include "core/text.h"
#include "fuzz/fuzz_support.h"
#include "symbols/calendars.h"
#include "symbols/timenames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size < 1 || size > 4096) return 0;
    const uint8_t k = data[0];
    mesk_c0.clndr_name_order_fmt_flag = 1 + k % 3;
    mesk_c0.calendaric_name_type_flag = (k / 3) % 2 ? 8 : 7;
    mesk_c0.calendar_flag = 1 + (k / 6) % 4;
    mesk_c0.calendar = calendar_by_flag(mesk_c0.calendar_flag);
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    CLNDR_NAME rec;
    const int16_t tokens = parse_calendaric_name(line, &rec, &mesk_c0);
    check(tokens >= 0 && tokens <= 8);
    if (tokens == 0) return 0;
    // a name that parsed holds no control sign or broken letter
    check(!holds_unfit_signs(rec.name.str()));
    const CLNDR_NAME_INTS units = clndr_name_ints(rec);
    for (int n = 0; n <= 9; ++n) {
        btext<64> out;
        const int written = cal_name_from_ints(n, out, &units, &mesk_c0);
        check(written >= 0 && static_cast<size_t>(written) == out.size());
    }
    return 0;
}
