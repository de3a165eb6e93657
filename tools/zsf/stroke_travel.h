#pragma once
// How far the head of an engraving machine moves to burn one glyph: the length
// it marks, and the length it travels with the beam off, from the pen's start
// at the glyph's origin through every stroke in stored order and on to the
// next glyph's origin.
#include <cstddef>

#include "kernel/zsf/zsf_records.h"

struct PenPoint {
    double x = 0, y = 0;
};

// Where the pen stands before the glyph and where the next glyph starts.
struct GlyphEnds {
    PenPoint origin;
    PenPoint next;
};

// The ends of a glyph set as text is set: the left edge of its extent lies its
// left bearing after the origin, and the next origin lies its right bearing
// after the right edge, both on the base line. A glyph without points spans
// only its two bearings.
GlyphEnds GlyphEndsOf(const zsf::Glyph& glyph, float left, float right);

struct GlyphTravel {
    double drawn = 0;         // the length of every stroke
    double penUp = 0;         // origin, every stroke in order, next origin
    double penUpBetween = 0;  // only the moves from one stroke to the next
    std::size_t lifts = 0;    // strokes drawn; the pen is lifted after each

    GlyphTravel& operator+=(const GlyphTravel& other);
};

double Distance(PenPoint a, PenPoint b);
inline PenPoint ToPen(const zsf::Point& p) {
    return {p.x, p.y};
}

// What the travel of a glyph needs of its strokes, whatever its bearings: so
// that codes sharing one record are measured without walking it again.
struct StrokeSummary {
    bool any = false;           // some curve has points
    PenPoint first, last;       // the first stroke's start, the last stroke's end
    double minX = 0, maxX = 0;  // the extent of the points in x
    GlyphTravel inside;         // drawn, between strokes, lifts (penUp unused)
};
StrokeSummary SummaryOf(const zsf::Glyph& glyph);
GlyphEnds GlyphEndsOf(const StrokeSummary& strokes, float left, float right);
GlyphTravel TravelOf(const StrokeSummary& strokes, const GlyphEnds& ends);

// Curves without points are not drawn and cost no travel.
GlyphTravel TravelOf(const zsf::Glyph& glyph, const GlyphEnds& ends);
