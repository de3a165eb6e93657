/*
 * Runs ReadJhf in a child process and carries its result back as bytes. The child sends a
 * length-prefixed reason first and, when the parse succeeded, the encoded font after it; the
 * parent reads the reason and decodes the rest only when that reason is empty. Encode and Decode
 * must handle the same fields in the same order, since the bytes carry no tags.
 */
#include "interchange/jhf_child.h"

#include "interchange/wire.h"

namespace interchange {
namespace {

constexpr std::uint64_t kCountBytes = 4;
constexpr std::uint64_t kPointBytes = 16;

std::string Encode(const JhfFont& font) {
    WireWriter out;
    out.U32(static_cast<std::uint32_t>(font.glyphs.size()));
    for (const JhfGlyph& glyph : font.glyphs) {
        out.U32(static_cast<std::uint32_t>(glyph.number));
        // A negative width, from margins in reverse order, survives the trip: -3 travels as
        // 0xFFFFFFFD and is cast back to -3 in Decode.
        out.U32(static_cast<std::uint32_t>(glyph.width));
        out.U32(static_cast<std::uint32_t>(glyph.strokes.size()));
        for (const Polyline& stroke : glyph.strokes) {
            out.U32(static_cast<std::uint32_t>(stroke.size()));
            for (const Pt2d& p : stroke) {
                out.F64(p.x);
                out.F64(p.y);
            }
        }
    }
    return out.Take();
}

bool Decode(std::string_view bytes, JhfFont& font) {
    WireReader in(bytes);
    // A glyph takes at least its number, width and stroke count, 3 * 4 = 12 bytes, so a damaged
    // count of 1000 fails unless 12 000 bytes are left, before reserve asks for memory.
    const std::uint32_t glyphs = in.Count(3 * kCountBytes);
    font.glyphs.reserve(glyphs);
    for (std::uint32_t g = 0; g < glyphs && !in.Failed(); ++g) {
        JhfGlyph& glyph = font.glyphs.emplace_back();
        glyph.number = static_cast<int>(in.U32());
        glyph.width = static_cast<int>(in.U32());
        const std::uint32_t strokes = in.Count(kCountBytes);
        glyph.strokes.reserve(strokes);
        for (std::uint32_t s = 0; s < strokes && !in.Failed(); ++s) {
            Polyline& stroke = glyph.strokes.emplace_back();
            const std::uint32_t points = in.Count(kPointBytes);
            stroke.reserve(points);
            for (std::uint32_t p = 0; p < points && !in.Failed(); ++p) {
                const double x = in.F64();
                const double y = in.F64();
                stroke.push_back({x, y});
            }
        }
    }
    // Bytes left over count as damage too, not only missing ones.
    return !in.Failed() && in.AtEnd();
}

}  // namespace

ChildLimits FontImportLimits() {
    ChildLimits limits;
    limits.memoryBytes = std::uint64_t{512} << 20;
    limits.cpuSeconds = 10;
    limits.outputBytes = std::uint64_t{64} << 20;
    limits.wallSeconds = 30;
    return limits;
}

ChildRead ReadJhfInChild(std::string_view bytes, JhfFont& font, std::string& error) {
    font = {};
    const ChildOutcome outcome = RunInChild(
        [&] {
            JhfFont parsed;
            std::string why;
            WireWriter out;
            if (!ReadJhf(bytes, parsed, why)) {
                out.String(why);
                return out.Take();
            }
            out.String("");
            return out.Take() + Encode(parsed);
        },
        FontImportLimits());
    // font was emptied on entry, so it stays empty on this path and when the file is refused.
    if (!outcome.ok) {
        error = CouldNotReadMessage(outcome.failure);
        return ChildRead::ReaderStopped;
    }
    WireReader head(outcome.bytes);
    const std::string why = head.String();
    if (head.Failed()) {
        error = CouldNotReadMessage("its answer is damaged");
        return ChildRead::ReaderStopped;
    }
    if (!why.empty()) {
        error = why;
        return ChildRead::Refused;
    }
    // The reason is empty here, so the head is just its 4-byte length and the font starts right
    // after it.
    const std::size_t headSize = 4;
    if (!Decode(std::string_view(outcome.bytes).substr(headSize), font)) {
        // Decode fills font as it goes, so a failure half way leaves glyphs that must not reach
        // the caller.
        font = {};
        error = CouldNotReadMessage("its answer is damaged");
        return ChildRead::ReaderStopped;
    }
    return ChildRead::Read;
}

}  // namespace interchange
