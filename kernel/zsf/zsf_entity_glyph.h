#pragma once
// Between the kernel's entities (double-precision curves) and the glyphs of a
// font file (single-precision points).
#include "format/zsf_records.h"
#include "kernel/entity.h"

namespace zsf {
// Points are rounded to the nearest float; a coordinate beyond the float range
// becomes infinite, which IsStorable then refuses.
Glyph GlyphOfEntity(const T3Entity& entity);
// A new entity with the glyph's curves and an up-to-date extent.
T3Entity* NewEntityOfGlyph(const Glyph& glyph);
}  // namespace zsf
