/*
 * Copies curves between entities and glyphs in both directions, keeping each curve's head and the
 * order of curves and points. The way to a glyph narrows coordinates through ToFloat, while the
 * way back only widens them and so loses no precision.
 */
#include "kernel/zsf/zsf_entity_glyph.h"

#include <cmath>
#include <limits>

namespace zsf {

namespace {
// A double outside the float range has no float value (the cast would be
// undefined): it becomes infinite, and NaN stays NaN.
float ToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // For example, 1e39 becomes infinity, since the largest float is about 3.4e38.
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
}  // namespace

Glyph GlyphOfEntity(const T3Entity& entity) {
    Glyph glyph;
    glyph.curves.reserve(entity.Curves().size());
    for (const T3Curve& source : entity.Curves()) {
        Curve& curve = glyph.curves.emplace_back();
        curve.head = source.head;
        curve.points.reserve(source.points.size());
        for (const Pt2d& p : source.points) curve.points.push_back({ToFloat(p.x), ToFloat(p.y)});
    }
    return glyph;
}

// The entity is allocated with new and belongs to the caller; LoadChar passes on its handle.
T3Entity* NewEntityOfGlyph(const Glyph& glyph) {
    std::vector<T3Curve> curves;
    curves.reserve(glyph.curves.size());
    for (const Curve& source : glyph.curves) {
        T3Curve& curve = curves.emplace_back();
        curve.head = source.head;
        curve.points.reserve(source.points.size());
        for (const Point& p : source.points) curve.points.push_back({p.x, p.y});
    }
    return new T3Entity(std::move(curves));
}

}  // namespace zsf
