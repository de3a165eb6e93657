/*
 * Writes an import result as a flat run of bytes and reads it back. The layout is the error, the
 * skipped texts, then the shapes with their curves and points, each list led by its count. Nothing
 * in the bytes marks a field, so both functions must go through the fields in the same order and
 * widths.
 */
#include "tarvo3/import/drawing_wire.h"

#include "interchange/wire.h"

namespace {

constexpr std::uint64_t kPointBytes = 16;  // two f64
constexpr std::uint64_t kCountBytes = 4;

}  // namespace

std::string EncodeImportResult(const ImportResult& result) {
    interchange::WireWriter out;
    out.String(result.error);
    out.U32(static_cast<std::uint32_t>(result.drawing.skipped.size()));
    for (const std::string& what : result.drawing.skipped) out.String(what);
    out.U32(static_cast<std::uint32_t>(result.drawing.shapes.size()));
    for (const Shape& shape : result.drawing.shapes) {
        out.U32(static_cast<std::uint32_t>(shape.size()));
        for (const T3Curve& curve : shape) {
            out.U32(curve.head);
            out.U32(static_cast<std::uint32_t>(curve.points.size()));
            for (const Pt2d& p : curve.points) {
                out.F64(p.x);
                out.F64(p.y);
            }
        }
    }
    return out.Take();
}

std::optional<ImportResult> DecodeImportResult(std::string_view bytes) {
    interchange::WireReader in(bytes);
    ImportResult result;
    result.error = in.String();
    const std::uint32_t skipped = in.Count(kCountBytes);
    for (std::uint32_t i = 0; i < skipped && !in.Failed(); ++i)
        result.drawing.skipped.push_back(in.String());
    const std::uint32_t shapes = in.Count(kCountBytes);
    result.drawing.shapes.reserve(shapes);
    for (std::uint32_t s = 0; s < shapes && !in.Failed(); ++s) {
        Shape& shape = result.drawing.shapes.emplace_back();
        // The least a curve takes is 8 bytes: its head and its point count, 4 each.
        const std::uint32_t curves = in.Count(2 * kCountBytes);
        shape.reserve(curves);
        for (std::uint32_t c = 0; c < curves && !in.Failed(); ++c) {
            T3Curve& curve = shape.emplace_back();
            // Only the low byte of the 32 bits is kept as the head.
            curve.head = static_cast<unsigned char>(in.U32());
            const std::uint32_t points = in.Count(kPointBytes);
            curve.points.reserve(points);
            for (std::uint32_t p = 0; p < points && !in.Failed(); ++p) {
                const double x = in.F64();
                const double y = in.F64();
                curve.points.push_back({x, y});
            }
        }
    }
    // Bytes left over mean that writer and reader disagree, so they are refused like a failed
    // read; a half-filled result is not handed out.
    if (in.Failed() || !in.AtEnd()) return std::nullopt;
    return result;
}
