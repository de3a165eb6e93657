/*
 * Parses the text of a Hershey font record by record. ReadJhf takes lines from Lines, reads the
 * two heading numbers with Field, joins further lines until the record has its coordinate bytes,
 * and turns character pairs into strokes with Coordinate. The first fault ends the whole read: the
 * font is emptied and the error names the line on which the record began.
 */
#include "interchange/jhf_font.h"

#include <cstdio>

namespace interchange {
namespace {

constexpr int kHeadingColumns = 8;
constexpr char kCentre = 'R';
constexpr int kBaseLine = 9;  // the file's y of the base line

class Lines {
  public:
    explicit Lines(std::string_view bytes) : m_bytes(bytes) {}

    // The next line without its LF or CR LF; false at the end.
    bool Next(std::string_view& line) {
        // A last line without LF leaves m_at one past the size, hence >= and not ==. A final LF
        // yields no extra empty line.
        if (m_at >= m_bytes.size()) return false;
        std::size_t end = m_bytes.find('\n', m_at);
        if (end == std::string_view::npos) end = m_bytes.size();
        line = m_bytes.substr(m_at, end - m_at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        m_at = end + 1;
        ++m_number;
        return true;
    }
    int Number() const { return m_number; }

  private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    int m_number = 0;
};

// A right-aligned decimal field; false when it holds anything else.
bool Field(std::string_view text, int& value) {
    value = 0;
    bool digits = false;
    for (const char c : text) {
        // Spaces may only lead: "  12" gives 12, while "1 2" and an all-blank field are refused.
        if (c == ' ' && !digits) continue;
        if (c < '0' || c > '9') return false;
        // Cannot overflow: the widest field passed in has 5 columns, so 99999 is the largest
        // value.
        value = value * 10 + (c - '0');
        digits = true;
    }
    return digits;
}

// Keeps the error on one line whatever the file holds: a tab is shown as \x09.
std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "'";
}

// 'R' is 82, so the accepted range ' ' (32) to '~' (126) gives values from -50 to 44.
bool Coordinate(char c, int& value) {
    if (c < ' ' || c > '~') return false;
    value = c - kCentre;
    return true;
}

}  // namespace

bool ReadJhf(std::string_view bytes, JhfFont& font, std::string& error) {
    font = {};
    Lines lines(bytes);
    std::string_view line;
    auto fail = [&](const std::string& why, int at) {
        error = why + ", at line number " + std::to_string(at);
        font = {};
        return false;
    };
    while (lines.Next(line)) {
        if (line.empty()) continue;
        // Taken before the continuation lines below move the counter on.
        const int at = lines.Number();
        if (line.size() < kHeadingColumns)
            return fail("the record is shorter than its 8 heading columns", at);
        int number = 0, pairs = 0;
        if (!Field(line.substr(0, 5), number))
            return fail("the glyph number " + Quoted(line.substr(0, 5)) + " is no number", at);
        if (!Field(line.substr(5, 3), pairs))
            return fail("the pair count " + Quoted(line.substr(5, 3)) + " is no number", at);
        // The count includes the margin pair, so 1 is valid: a glyph with a width and no strokes.
        if (pairs < 1) return fail("the record has no margins", at);
        const std::size_t wanted = 2 * static_cast<std::size_t>(pairs);
        // A copy, since the data may be spread over several lines: 9 pairs need 18 bytes, say 12
        // here and 6 on the next line. Lines are joined whole, so one that overshoots the 18 makes
        // the record fail.
        std::string data(line.substr(kHeadingColumns));
        std::string_view more;
        while (data.size() < wanted && lines.Next(more)) data.append(more);
        if (data.size() != wanted)
            return fail("expected " + std::to_string(wanted) + " (not " +
                            std::to_string(data.size()) + ") coordinate bytes for " +
                            std::to_string(pairs) + " pairs",
                        at);
        JhfGlyph& glyph = font.glyphs.emplace_back();
        glyph.number = number;
        int left = 0, right = 0;
        if (!Coordinate(data[0], left) || !Coordinate(data[1], right))
            return fail("the margins " + Quoted(data.substr(0, 2)) + " are out of range", at);
        glyph.width = right - left;
        // Null while the pen is up. The next point then opens a stroke, so repeated lifts leave no
        // empty strokes.
        Polyline* stroke = nullptr;
        for (std::size_t i = 2; i < wanted; i += 2) {
            // Must come before Coordinate, which would accept " R" as the point (-50, 0).
            if (data[i] == ' ' && data[i + 1] == kCentre) {
                stroke = nullptr;
                continue;
            }
            int x = 0, y = 0;
            if (!Coordinate(data[i], x) || !Coordinate(data[i + 1], y))
                return fail("the point " + Quoted(data.substr(i, 2)) + " is out of range", at);
            if (!stroke) stroke = &glyph.strokes.emplace_back();
            // With left margin 'M' (-5), the pair "RI" is x 0 and y -9, stored as (5, 18).
            stroke->push_back({static_cast<double>(x - left), static_cast<double>(kBaseLine - y)});
        }
    }
    if (font.glyphs.empty()) {
        error = "it holds no glyph";
        return false;
    }
    error.clear();
    return true;
}

}  // namespace interchange
