/*
 * Splits a stroke line at ';' into vertices and each vertex at ',' into x, y and an optional
 * bulge, extending a polyline as it goes. NextPart serves both levels, eating the text from the
 * front. A fault travels back as a message, empty meaning none; it ends the parse and leaves the
 * result without points. ParseLffNumber also reads the numbers of the font's settings.
 */
#include "tools/zsf/formats/lff_stroke_line.h"

#include <charconv>
#include <cmath>

#include "tools/zsf/formats/bulge_arc.h"

namespace formats {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The next non-empty part of text before separator; false when none is left.
bool NextPart(std::string_view& text, char separator, std::string_view& part) {
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        part = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Going on past an empty part makes "2,,3" read like "2,3".
        if (!part.empty()) return true;
    }
    return false;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

struct ParsedVertex {
    Vertex at;
    double bulge = 0;
};

// Why text is no coordinate: no number at all, or one too large.
std::string NotACoordinate(const char* what, std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tells a number too large from text that is none. std::from_chars also accepts "inf" and
    // "nan"; the isfinite test counts these as no number.
    const bool number =
        error == std::errc::result_out_of_range ||
        (error == std::errc() && end == text.data() + text.size() && std::isfinite(value));
    return std::string(what) + " " + Quoted(text) +
           (number ? " lies beyond ±10000000, more than a font holds" : " is no number");
}

std::string ParseVertex(std::string_view text, ParsedVertex& vertex) {
    std::string_view rest = text, part;
    std::optional<double> x, y;
    if (NextPart(rest, ',', part)) x = ParseLffNumber(part);
    if (!x) return NotACoordinate("x", part);
    if (!NextPart(rest, ',', part)) return "it has no y";
    y = ParseLffNumber(part);
    if (!y) return NotACoordinate("y", part);
    vertex.at = {*x, *y};
    // The caller reuses one ParsedVertex for the whole line, so a bulge left from the vertex
    // before would bend this segment too.
    vertex.bulge = 0;
    if (NextPart(rest, ',', part)) {
        const auto bulge = part.front() == 'A' ? ParseLffNumber(part.substr(1)) : std::nullopt;
        if (!bulge) return "its bulge " + Quoted(part) + " is not A and a number";
        vertex.bulge = *bulge;
    }
    if (NextPart(rest, ',', part)) return "it has more than x, y and a bulge";
    return {};
}

}  // namespace

std::optional<double> ParseLffNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes no leading '+', so one is dropped here; a second is refused, which
    // makes "+3" valid and "++3" not.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the text: "1.5A.41" parses as 1.5 but stops at the 'A' and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || std::abs(value) > kLargestCoordinate) return std::nullopt;
    return value;
}

StrokeLineResult ParseStrokeLine(std::string_view text, double tolerance, std::size_t maxPoints) {
    StrokeLineResult result;
    std::string_view rest = text, part;
    ParsedVertex vertex;
    // Drops the points gathered so far, so a result with a fault has no partial polyline.
    auto fail = [&result](std::string fault) {
        result.fault = std::move(fault);
        result.line.clear();
        return result;
    };
    while (NextPart(rest, ';', part)) {
        ++result.vertices;
        const std::string which = "vertex " + std::to_string(result.vertices) + " " + Quoted(part);
        if (std::string fault = ParseVertex(part, vertex); !fault.empty())
            return fail(which + ": " + fault);
        // The first vertex just sets the start, and its bulge is ignored because no segment ends
        // there. Later ones may add what is left of maxPoints; std::min keeps that unsigned
        // difference from wrapping round.
        const ArcResult arc =
            result.line.empty()
                ? (result.line.push_back(vertex.at), ArcResult::Appended)
                : AppendBulgeArc(result.line, result.line.back(), vertex.at, vertex.bulge,
                                 tolerance, maxPoints - std::min(maxPoints, result.line.size()),
                                 kLargestCoordinate);
        if (arc == ArcResult::TooLarge) return fail(which + ": its arc reaches beyond ±10000000");
        if (arc == ArcResult::TooManyPoints || result.line.size() > maxPoints)
            return fail("the stroke needs more than " + std::to_string(maxPoints) +
                        " points, more than a font curve holds");
    }
    // Counts vertices as written: "3,4" draws nothing and is no fault, while "3,4;3,4" is kept as
    // a line.
    if (result.vertices < 2) result.line.clear();
    return result;
}

}  // namespace formats
