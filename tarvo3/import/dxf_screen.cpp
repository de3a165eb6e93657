#include "tarvo3/import/dxf_screen.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "interchange/printable_text.h"

namespace {

constexpr double kLargestNumber = 1e15;
// A counted record takes at least one group of a code line and a value line.
constexpr std::uint64_t kSmallestGroupBytes = 4;
constexpr std::size_t kLongestLine = 1023;

struct Group {
    int code = 0;
    std::string_view value;
    int line = 0;                 // of the code
    std::uint64_t bytesLeft = 0;  // after the value
};

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Code and value lines in pairs; a code that is no number ends the groups.
std::vector<Group> Groups(std::string_view bytes) {
    std::vector<Group> groups;
    std::size_t at = 0;
    int line = 0;
    auto next = [&](std::string_view& out) {
        if (at >= bytes.size()) return false;
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        out = bytes.substr(at, end - at);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        // dxflib reads each line as a C string: nothing after a NUL reaches it.
        out = out.substr(0, out.find('\0'));
        at = end + 1;
        ++line;
        return true;
    };
    std::string_view code, value;
    while (next(code)) {
        const int codeLine = line;
        if (!next(value)) break;
        const std::string text(Trimmed(code));
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || number < 0 || number > 1071) break;
        groups.push_back({static_cast<int>(number), value, codeLine,
                          at >= bytes.size() ? 0 : bytes.size() - at});
    }
    return groups;
}

bool IsFloatCode(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) ||
           (c >= 460 && c <= 469) || (c >= 1010 && c <= 1059);
}

bool IsIntegerCode(int c) {
    return (c >= 60 && c <= 99) || (c >= 170 && c <= 179) || (c >= 270 && c <= 289) ||
           (c >= 370 && c <= 389) || (c >= 400 && c <= 409) || (c >= 1060 && c <= 1071);
}

// The records dxflib reads the values of; it passes over any other (a LAYOUT
// object, whose empty extent is 1e20, or an application's own object).
bool ReadByDxflib(std::string_view kind) {
    static constexpr std::string_view kKinds[] = {
        "LAYER",     "LTYPE",   "BLOCK",    "ENDBLK",     "STYLE",    "POINT",          "LINE",
        "XLINE",     "RAY",     "POLYLINE", "LWPOLYLINE", "VERTEX",   "SPLINE",         "ARC",
        "CIRCLE",    "ELLIPSE", "INSERT",   "MTEXT",      "TEXT",     "ARCALIGNEDTEXT", "ATTRIB",
        "DIMENSION", "LEADER",  "HATCH",    "IMAGE",      "IMAGEDEF", "TRACE",          "SOLID",
        "3DFACE",    "SEQEND",  "XRECORD",  "DICTIONARY"};
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

// Groups whose value dxflib takes as the size of an array it allocates.
bool IsCount(std::string_view kind, int code) {
    if (kind == "LWPOLYLINE") return code == 90;
    if (kind == "SPLINE") return code == 72 || code == 73 || code == 74;
    if (kind == "LEADER") return code == 76;
    if (kind == "HATCH")
        return code == 91 || code == 93 || code == 95 || code == 96 || code == 97 || code == 98 ||
               code == 78 || code == 79;
    if (kind == "LTYPE") return code == 73;
    return false;
}

// dxflib reads a line into a buffer of 1024 bytes: a longer one stops its
// stream without ending it, and it reads the same empty group forever.
std::optional<std::string> LineFault(const Group& g) {
    if (g.value.size() <= kLongestLine) return std::nullopt;
    return "its line (group " + std::to_string(g.code) + ") of " + std::to_string(g.value.size()) +
           " bytes is longer than " + std::to_string(kLongestLine);
}

// Why the group cannot be passed on, or nothing.
std::optional<std::string> Fault(std::string_view kind, const Group& g) {
    if (auto tooLong = LineFault(g)) return tooLong;
    const std::string text(Trimmed(g.value));
    const std::string group = " (group " + std::to_string(g.code) + ")";
    if (IsFloatCode(g.code)) {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') return "'" + text + "'" + group + " is no number";
        if (!std::isfinite(v)) return "'" + text + "'" + group + " is no finite number";
        if (std::fabs(v) > kLargestNumber) return text + group + " is larger than 1e15";
    } else if (IsIntegerCode(g.code)) {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0') return "'" + text + "'" + group + " is no whole number";
        if (errno != 0 || v < -2147483648LL || v > 2147483647LL)
            return text + group + " is out of range";
        if (IsCount(kind, g.code) &&
            (v < 0 || static_cast<std::uint64_t>(v) > g.bytesLeft / kSmallestGroupBytes))
            return "its count" + group + " of " + text + " is more than the file holds";
    }
    return std::nullopt;
}

std::string Refusal(std::string_view kind, int line, const std::string& why) {
    return interchange::PrintableLine(kind, 40) + " at line " + std::to_string(line) + ": " +
           interchange::PrintableLine(why, 120);
}

bool StartsRecord(const Group& g) {
    return g.code == 0 || g.code == 9;
}

void Append(std::string& out, const Group& g) {
    out += std::to_string(g.code);
    out += '\n';
    out += g.value;
    out += '\n';
}

}  // namespace

ScreenedDxf ScreenDxf(std::string_view bytes) {
    const std::vector<Group> groups = Groups(bytes);
    ScreenedDxf screened;
    std::size_t i = 0;
    // An old POLYLINE runs on over its VERTEX entities to SEQEND: a fault in
    // any of them takes out the whole polyline.
    std::size_t polylineStart = std::string::npos;
    int polylineLine = 0;
    std::optional<std::string> polylineFault;
    while (i < groups.size()) {
        // dxflib begins a new entity at a group 9 as at a group 0, whatever
        // section it stands in; only a name beginning with '$' is taken as a
        // header variable, which sizes nothing and is passed on as it is (an
        // empty drawing's extent is 1e20), as is a record dxflib passes over.
        std::size_t end = i + 1;
        while (end < groups.size() && !StartsRecord(groups[end])) ++end;
        const std::string_view kind = Trimmed(groups[i].value);
        const bool headerVariable = groups[i].code == 9 && groups[i].value.starts_with('$');
        const bool valuesRead = !headerVariable && ReadByDxflib(kind);

        std::optional<std::string> fault;
        for (std::size_t g = i; g < end && !fault; ++g)
            if (groups[g].code != 999)
                fault = valuesRead ? Fault(kind, groups[g]) : LineFault(groups[g]);

        if (groups[i].code == 0 && kind == "POLYLINE") {
            polylineStart = screened.text.size();
            polylineLine = groups[i].line;
            polylineFault = fault;
            fault.reset();
        } else if (polylineStart != std::string::npos && kind == "VERTEX") {
            if (fault && !polylineFault)
                polylineFault =
                    "a VERTEX at line " + std::to_string(groups[i].line) + ": " + *fault;
            fault.reset();
        } else if (polylineStart != std::string::npos) {
            if (polylineFault) {
                screened.text.resize(polylineStart);
                screened.refused.push_back(Refusal("POLYLINE", polylineLine, *polylineFault));
                polylineFault.reset();
                polylineStart = std::string::npos;
                if (kind == "SEQEND") {
                    i = end;
                    continue;
                }
            }
            polylineStart = std::string::npos;
        }

        if (fault) {
            screened.refused.push_back(Refusal(kind, groups[i].line, *fault));
        } else {
            for (std::size_t g = i; g < end; ++g)
                if (groups[g].code != 999) Append(screened.text, groups[g]);
        }
        i = end;
    }
    if (polylineStart != std::string::npos && polylineFault) {
        screened.text.resize(polylineStart);
        screened.refused.push_back(Refusal("POLYLINE", polylineLine, *polylineFault));
    }
    return screened;
}
