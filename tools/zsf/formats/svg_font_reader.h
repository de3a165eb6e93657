#pragma once
// Reading an SVG 1.1 font, as plotter and laser tools keep single-stroke
// fonts: the first <font> of the document (its horiz-adv-x the default
// advance), its <font-face> (units-per-em, ascent, descent, font-family), each
// <glyph> (unicode, glyph-name, horiz-adv-x, d) and each <hkern> (u1/g1, u2/g2,
// k). Glyph outlines are in the font's units with y upwards; the path data is
// read by the SVG renderer the host reads drawings with, and each subpath
// stays open unless it ends in z. A pair's k narrows the space between its
// glyphs, so its Zsf kerning is -k.
//
// The XML is read without a DTD: a document that declares entities (an
// external entity, an expansion bomb) is refused, and nothing outside the file
// is ever fetched.
#include <string_view>

#include "tools/zsf/formats/stroke_font.h"

namespace formats {

struct SvgFontReadOptions {
    double tolerance = 0.01;  // font units between a curve and its flattening
};

ReadResult ReadSvgFont(std::string_view text, const SvgFontReadOptions& options);

}  // namespace formats
