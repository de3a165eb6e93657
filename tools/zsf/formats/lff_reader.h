#pragma once
// Reading a LibreCAD line font (.lff, UTF-8 text):
//
//   # LetterSpacing: 3        settings in comment lines ("# Key: value")
//   [0041] A                  a glyph: its code point in hex, then its lines
//   0,0;4,9;8,0               one polyline per line; ",A<bulge>" after a
//   2,3;6,3                   vertex makes the segment ending there an arc
//   C00B4                     another glyph's strokes placed here
//                             a blank line ends the glyph
//
// As LibreCAD reads a font, a later definition of a character replaces an
// earlier one, and a glyph lies at the pen with its advance its right edge plus
// the letter spacing; a glyph without strokes (the space) advances by the word
// spacing. Each glyph's fault (a vertex that is no number, a reference that is
// missing or leads back to itself) leaves that definition out, and an earlier
// definition of the same character, if any, takes its place.
#include <string_view>

#include "tools/zsf/formats/stroke_font.h"

namespace formats {

struct LffReadOptions {
    double tolerance = 0.01;  // font units between an arc and its chords
};

ReadResult ReadLffFont(std::string_view text, const LffReadOptions& options);

}  // namespace formats
