#pragma once
// Hershey fonts (.jhf), read by the project's own bounded reader.
//
// A record is a 5-column glyph number, a 3-column count n of coordinate pairs
// and 2n coordinate characters, which may run on over the next lines. Each
// character stands for its value less 'R'; the first pair is the glyph's left
// and right margin, " R" lifts the pen, every other pair is a point with y
// downwards. The reader gives each glyph as the host and the tools use it:
// x counted from the left margin (the advance box runs from 0 to width), y
// upwards from the base line (the file's y = 9, negated). Lines may end in LF
// or CR LF.
//
// Bounded: every glyph and point comes from bytes of the file, so memory and
// time follow the file's size; nothing is indexed by a glyph's position.
#include <string>
#include <string_view>
#include <vector>

#include "interchange/polyline.h"

namespace interchange {

struct JhfGlyph {
    int number = 0;  // the record's glyph number
    int width = 0;   // right margin less left margin
    std::vector<Polyline> strokes;
};

struct JhfFont {
    // In file order; glyph i is the one for character code 32 + i.
    std::vector<JhfGlyph> glyphs;
};

// The font, or false with error set to one line, e.g. "expected 18 (not 12)
// coordinate bytes for 9 pairs, at line number 2".
bool ReadJhf(std::string_view bytes, JhfFont& font, std::string& error);

}  // namespace interchange
