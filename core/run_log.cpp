#include "core/run_log.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/dates.h"
#include "core/files.h"
#include "core/locks.h"
#include "core/notices.h"

namespace mesk {
namespace {

std::string rule_line() { return std::string(49, '-') + " \n"; }

std::string divider_line() {
    std::string s;
    for (int i = 0; i < 25; ++i) s += "- ";
    return s + "\n";
}

// "<title> --- DD/MM/YYYY - [ hh:mm:ss ]\n"
std::string titled_time(std::string_view title) { return std::string(title) + " ---" + time_line(0); }

// A failed write to a log is told once a session, so that a full disk does
// not drown every command in notices.
bool log_write_failure_told = false;

// Appends the text to a file of the logs folder; a file that cannot be
// opened, or that is read-only by its mode, is reported under the label and
// false comes back. A failed write leaves the log as it was (the entry is
// taken back whole). The reason of a failed write goes to *reason (when given).
bool append_log(const MESK_CONFIG* c, std::string_view file, std::string_view label, std::string_view text,
                int* reason = nullptr) {
    std::string path = create_path({c->exec_path.str(), c->folders[FOLDER_LOGS].str(), file});
    int err = 0;
    // a log the user made read-only is left alone, by root too (who could open it)
    int fd = is_read_only_file(path) ? -1 : open_for_appending(path, &err);
    if (fd < 0) {
        file_stat_notify(nullptr, path, label);
        return false;
    }
    bool ok = append_whole_or_nothing(fd, text, &err);
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok && reason) *reason = err;
    if (!ok && !log_write_failure_told) {
        log_write_failure_told = true;
        fine_notify2(
            "\033[0;31m> %s: запись в журнал не удалась (%s); сбои журнала до выхода больше не сообщаются\n'%s'",
            "\033[0;31m> %s: the log could not be written (%s); further log failures of this session are "
            "not reported\n'%s'",
            label, failure_reason(err), path);
    }
    return ok;
}

}  // namespace

void refresh_today_log_date(MESK_CONFIG* c) {
    c->daily_log_name = std::string(tr(c, "меск-лог", "mesk-log")) + create_today_date_qtt_string();
}

bool write_log_launch_or_finish(int kind, MESK_CONFIG* c) {
    std::string text;
    if (kind == 1)
        text = rule_line() + titled_time(tr(c, "начало работы", "session started"));
    else if (kind == 2)
        text = titled_time(tr(c, "сеанс завершён", "session finished"));
    else
        return true;
    int err = 0;
    append_log(c, c->launch_log_name.str(), "log sessions", text, &err);
    return !wait_ended_by_signal(err);
}

void write_log_cmd_44(MESK_CONFIG* c, std::string_view words) {
    if (c->log_flag != 0 && c->skip_next_words_log != 1) {
        refresh_today_log_date(c);
        std::string entry = rule_line() + titled_time(tr(c, "'команда 44'", "'command 44'")) + divider_line() +
                            std::string(words) + "\n" + rule_line() + "\n";
        if (!append_log(c, c->daily_log_name.str(), "command 44, daily log", entry)) return;
        if (!append_log(c, c->names_dump_name.str(), "command 44, words dump log", std::string(words) + "\n")) return;
    }
    c->skip_next_words_log = 0;
}

void write_log_cmd_55(MESK_CONFIG* c, std::string_view time_name_text, std::string_view person_name) {
    if (c->log_flag == 0) return;
    refresh_today_log_date(c);
    std::string both = std::string(time_name_text) + " " + std::string(person_name) + "\n";
    std::string entry =
        rule_line() + titled_time(tr(c, "'команда 55'", "'command 55'")) + divider_line() + both + rule_line() + "\n";
    if (!append_log(c, c->daily_log_name.str(), "command 55, daily dates log", entry)) return;
    append_log(c, c->dates_dump_name.str(), "command 55, dates dump log",
               "- " + std::string(time_name_text) + " : " + std::string(person_name) + "\n");
}

void write_log_cmd_66(MESK_CONFIG* c, std::string_view start, std::string_view end) {
    if (c->log_flag == 0) return;
    refresh_today_log_date(c);
    std::string entry = rule_line() + titled_time(tr(c, "'команда 66'", "'command 66'")) + divider_line() +
                        std::string(start) + " " + tr(c, " [НАЧАЛО ДИАПАЗОНА]\n", " [RANGE START DATE]\n") +
                        std::string(end) + " " + tr(c, " [КОНЕЦ ДИАПАЗОНА]\n", " [RANGE END DATE]\n") + rule_line() +
                        "\n";
    append_log(c, c->daily_log_name.str(), "command 66, daily dates log", entry);
}

}  // namespace mesk
