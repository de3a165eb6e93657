#pragma once
// Drawing a stored glyph in its character cell, for the font window's grid
// and its large view: the cell (from the left edge to the cell width, from
// the descent line to the ascent line) is fitted into a widget rectangle, y
// upwards, and the glyph stands where the layout sets it: the left edge of its
// ink one left side bearing after the cell's left edge.
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <optional>
#include <vector>

#include "fontfile/font_head.h"
#include "typeset/layout_font.h"

struct CellBox {
    double left = 0, right = 10, descent = 0, ascent = 10;  // descent below 0
};

// The cell of code's class in head; its width and height are never 0.
CellBox CellOf(const FontHead& head, std::uint16_t code);

// The strokes moved so that their ink starts at x = leftSide; unchanged when
// they hold no point.
std::vector<Stroke> PlacedInCell(std::vector<Stroke> strokes, double leftSide);

// Font units to widget pixels: the cell, widened to take in extra (when
// given), fills target less a margin, centred, y up.
QTransform CellToWidget(const CellBox& cell, const QRectF& target,
                        const std::optional<QRectF>& extra = std::nullopt);

// Each stroke as one polyline through transform, in the painter's pen.
void DrawStrokes(QPainter& painter, const std::vector<Stroke>& strokes,
                 const QTransform& transform);

// The extent of the strokes' points (a null rectangle when there is none).
QRectF StrokesExtent(const std::vector<Stroke>& strokes);
