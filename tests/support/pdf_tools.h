// Reading PDF documents back in the tests through poppler-utils and qpdf.
#pragma once
#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace mesk_pdf_tools {

// What a command prints (standard error left out); empty when it cannot run.
inline std::string tool_output(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

inline bool have_tool(const std::string& name) { return !tool_output("command -v " + name).empty(); }

// The value of a "Key:" line of pdfinfo's report, or "<missing>".
inline std::string info_field(const std::string& report, const std::string& key) {
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) {
            size_t v = line.find_first_not_of(' ', key.size() + 1);
            return v == std::string::npos ? "" : line.substr(v);
        }
    return "<missing>";
}

}  // namespace mesk_pdf_tools
