/*
 * Runs a font reader in a child process and brings its result back as bytes. In the child Encode
 * flattens the ReadResult; in the parent Decode rebuilds it and checks it on the way. The bytes
 * carry no field names, so both functions must go through the fields in the same order. A failed
 * child or an answer that does not decode ends as a ReadResult with only its fatal text set.
 */
#include "tools/zsf/formats/read_in_child.h"

#include <cmath>

#include "interchange/child_process.h"
#include "interchange/jhf_child.h"
#include "interchange/wire.h"
#include "tools/zsf/formats/lff_stroke_line.h"
#include "tools/zsf/formats/unicode_text.h"

namespace formats {
namespace {

// The least bytes an entry takes, for WireReader::Count. A glyph with empty strings and no strokes
// has 3 strings, 2 numbers and a stroke count: 3 * 4 + 2 * 8 + 4 = 32. A new field in Encode must
// be added to these sums too.
constexpr std::uint64_t kCount = 4, kString = 4, kNumber = 8;

// Writes each list as its length followed by its entries. A field added, dropped or moved here
// needs the same change in Decode, or the values after it are read from the wrong place.
void Encode(interchange::WireWriter& out, const ReadResult& result) {
    out.String(result.fatal);
    const StrokeFont& font = result.font;
    out.String(font.name);
    for (const double value : {font.cellHeight, font.descent, font.letterSpacing, font.wordSpacing,
                               font.lineSpacingFactor})
        out.F64(value);
    out.U32(static_cast<std::uint32_t>(font.glyphs.size()));
    for (const FontGlyph& glyph : font.glyphs) {
        out.String(ToUtf8(glyph.text));
        out.String(glyph.name);
        out.String(glyph.where);
        out.F64(glyph.left);
        out.F64(glyph.right);
        out.U32(static_cast<std::uint32_t>(glyph.strokes.size()));
        for (const Polyline& line : glyph.strokes) {
            out.U32(static_cast<std::uint32_t>(line.size()));
            for (const Vertex& v : line) {
                out.F64(v.x);
                out.F64(v.y);
            }
        }
    }
    out.U32(static_cast<std::uint32_t>(font.kerning.size()));
    for (const FontKerning& pair : font.kerning) {
        out.U32(pair.first);
        out.U32(pair.second);
        out.F64(pair.value);
    }
    out.U32(static_cast<std::uint32_t>(result.badGlyphs.size()));
    for (const SourceFault& fault : result.badGlyphs) {
        out.String(fault.where);
        out.String(fault.what);
    }
    out.U32(static_cast<std::uint32_t>(result.notes.size()));
    for (const std::string& note : result.notes) out.String(note);
}

// A number the reader may have given: finite, and within what a font holds.
double Checked(interchange::WireReader& in, bool& sound) {
    const double value = in.F64();
    // A bearing can be a difference and a cell height a sum of two numbers, each up to the
    // coordinate limit, so these may rightly pass the limit itself. The flag is only ever cleared
    // here, so one bad number spoils the whole answer.
    if (!std::isfinite(value) || std::abs(value) > 4 * kLargestCoordinate) sound = false;
    return value;
}

// On false the result may be half filled, and the caller has to throw it away.
bool Decode(std::string_view bytes, ReadResult& result) {
    interchange::WireReader in(bytes);
    bool sound = true;
    result.fatal = in.String();
    StrokeFont& font = result.font;
    font.name = in.String();
    for (double* value : {&font.cellHeight, &font.descent, &font.letterSpacing, &font.wordSpacing,
                          &font.lineSpacingFactor})
        *value = Checked(in, sound);
    const std::uint32_t glyphs = in.Count(3 * kString + 2 * kNumber + kCount);
    font.glyphs.reserve(glyphs);
    // Stops at the first failed read or unsound number instead of adding empty glyphs up to the
    // announced count.
    for (std::uint32_t g = 0; g < glyphs && !in.Failed() && sound; ++g) {
        FontGlyph& glyph = font.glyphs.emplace_back();
        glyph.text = FromUtf8(in.String());
        glyph.name = in.String();
        glyph.where = in.String();
        glyph.left = Checked(in, sound);
        glyph.right = Checked(in, sound);
        const std::uint32_t strokes = in.Count(kCount);
        glyph.strokes.reserve(strokes);
        for (std::uint32_t s = 0; s < strokes && !in.Failed() && sound; ++s) {
            Polyline& line = glyph.strokes.emplace_back();
            const std::uint32_t points = in.Count(2 * kNumber);
            // One point makes no line, and 65535 is also the most the SVG reader puts into a
            // stroke.
            if (points < 2 || points > 65535) sound = false;
            line.reserve(points);
            for (std::uint32_t p = 0; p < points && !in.Failed() && sound; ++p) {
                const double x = Checked(in, sound);
                const double y = Checked(in, sound);
                line.push_back({x, y});
            }
        }
    }
    const std::uint32_t pairs = in.Count(2 * kCount + kNumber);
    font.kerning.reserve(pairs);
    for (std::uint32_t i = 0; i < pairs && !in.Failed() && sound; ++i) {
        FontKerning& pair = font.kerning.emplace_back();
        pair.first = in.U32();
        pair.second = in.U32();
        pair.value = Checked(in, sound);
    }
    const std::uint32_t faults = in.Count(2 * kString);
    for (std::uint32_t i = 0; i < faults && !in.Failed(); ++i) {
        SourceFault& fault = result.badGlyphs.emplace_back();
        fault.where = in.String();
        fault.what = in.String();
    }
    const std::uint32_t notes = in.Count(kString);
    for (std::uint32_t i = 0; i < notes && !in.Failed(); ++i) result.notes.push_back(in.String());
    // Bytes left over mean that the two sides disagree about the layout, even if each number
    // looked sound.
    return sound && !in.Failed() && in.AtEnd();
}

}  // namespace

// The callback runs in the child, so what it changes in memory does not reach the caller; its
// return value is all that comes back.
ReadResult ReadInChild(const std::function<ReadResult()>& read) {
    interchange::ChildLimits limits = interchange::FontImportLimits();
    // At 16 bytes a point this leaves room for somewhat under 16.8 million points.
    limits.outputBytes = std::uint64_t{256} << 20;  // a large CJK font's points, as doubles
    const interchange::ChildOutcome outcome = interchange::RunInChild(
        [&] {
            interchange::WireWriter out;
            Encode(out, read());
            return out.Take();
        },
        limits);
    ReadResult result;
    // This is the child itself failing. A fatal fault that the reader found comes through Decode
    // as an ordinary field.
    if (!outcome.ok) {
        result.fatal = interchange::CouldNotReadMessage(outcome.failure);
        return result;
    }
    if (!Decode(outcome.bytes, result)) {
        // Drops the glyphs decoded before the damage, so that no partial font goes out beside the
        // fatal text.
        result = {};
        result.fatal = "the file could not be read (the reader's answer is damaged)";
    }
    return result;
}

}  // namespace formats
