/*
 * Formats numbers and messages for the subcommands and writes their output files. ReportUsage
 * builds on ReportError, so both give the same one-line form. WriteOutputFile makes its checks
 * before it touches the path and hands a failure back as text, leaving the printing to its caller.
 */
#include "tools/zsf/tool_output.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "framework/safe_file.h"

int ReportError(std::ostream& err, std::string_view command, std::string_view message, int status) {
    std::string line = "zsf";
    if (!command.empty()) line += " " + std::string(command);
    line += ": ";
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative and turning
    // into '?'.
    for (char c : message) line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    err << line << '\n';
    return status;
}

int ReportUsage(std::ostream& err, std::string_view command, std::string_view message) {
    std::string help = command.empty() ? "zsf --help" : "zsf " + std::string(command) + " --help";
    return ReportError(err, command, std::string(message) + " (see " + help + ")", kExitUsage);
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the text's end comes from result.ptr.
    return std::string(text, result.ptr);
}

std::string FormatCoordinate(double value) {
    if (!std::isfinite(value)) return "0";
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s(text);
    while (s.back() == '0') s.pop_back();
    // The point stops the stripping of zeros: 100 goes from "100.000" to "100." and then "100".
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.0004 rounds to "-0.000" and is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string DescribeCode(std::uint16_t code) {
    char text[32];
    if (code >= 0x21 && code <= 0x7E)
        std::snprintf(text, sizeof text, "%u '%c'", code, static_cast<char>(code));
    else
        std::snprintf(text, sizeof text, "%u (0x%04X)", code, code);
    return text;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    // stat follows symbolic links, so a link to the font counts as the font; a path that does not
    // exist equals nothing.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool WriteOutputFile(const std::string& path, std::span<const std::uint8_t> content,
                     const std::string& fontPath, std::string& error) {
    if (IsSameFile(path, fontPath)) {
        error = path + ": is the font file itself; it is never overwritten";
        return false;
    }
    struct stat st {};
    // A file not made yet fails stat and goes on to the write. An existing device or FIFO must
    // stop here, since the rename would put a plain file in its place.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = path + (S_ISDIR(st.st_mode) ? ": is a folder, not a file"
                                            : ": is no regular file (a FIFO, socket or device)");
        return false;
    }
    const FileResult result = SafeReplaceFile(path, content);
    if (!result) {
        error = path + ": " + result.Describe();
        return false;
    }
    return true;
}
