#pragma once
// What `zsf render --travel` draws over a set text: every pen-up move of each
// glyph (from its origin through its strokes in stored order to the next
// origin) and, at the start of each stroke, its number within the glyph and
// the direction it is burned in.
#include <vector>

#include "tools/zsf/text_layout.h"

struct PenMove {
    LayoutPoint from, to;
};

struct StrokeMark {
    LayoutPoint at;
    double dx = 0, dy = 0;  // unit direction of the stroke's first segment; 0, 0 for a dot
    int number = 0;         // 1 for the first stroke of its glyph
};

struct TravelOverlay {
    std::vector<PenMove> moves;
    std::vector<StrokeMark> marks;
};

// The overlay of a set text, from where the layout placed each character.
TravelOverlay TravelOverlayOf(const TextLayout& layout);
