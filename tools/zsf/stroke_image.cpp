/*
 * Renders strokes, with an optional overlay of pen moves, arrows and numbers, either as SVG text
 * or as PNG bytes. CanvasFor fixes scale, margin and size first, and both renderers then map
 * drawing units through OutX and OutY. The overlay goes on after the strokes so that it lies on
 * top. Its geometry comes from helpers that both formats share, so a change to arrow shape or
 * number placement reaches both, while pens, colours and dashes are set up separately in
 * SvgOverlay and PaintOverlay and must be kept in step.
 */
#include "tools/zsf/stroke_image.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "tools/zsf/stroke_digits.h"
#include "tools/zsf/tool_output.h"

namespace {

double OutX(const Canvas& c, double x) {
    return c.margin + (x - c.box.minX) * c.scale;
}
// Flips the axis: box.maxY lands at the top margin, and smaller y values land further down.
double OutY(const Canvas& c, double y) {
    return c.margin + (c.box.maxY - y) * c.scale;
}

// Signed, because it is subtracted from an iterator in NumberPositions.
constexpr std::ptrdiff_t kNumbersLookedBack = 32;
constexpr const char* kMoveColour = "#d02020";
constexpr const char* kMarkColour = "#1f5fd0";

// The arrow at a stroke's start, in output units: its tip, and the two corners
// of its base, which sits on the start.
struct Arrow {
    QPointF tip, left, right;
};
Arrow ArrowOf(const Canvas& c, const StrokeMark& mark) {
    // With strokeWidth 2 and direction (1, 0), the tip lies 6 units to the right of the start and
    // the base corners 2.4 below and above it.
    const double length = c.strokeWidth * 3, half = c.strokeWidth * 1.2;
    const double dx = mark.dx, dy = -mark.dy;  // y grows downwards in the output
    const QPointF at(OutX(c, mark.at.x), OutY(c, mark.at.y));
    return {at + QPointF(dx, dy) * length, at + QPointF(-dy, dx) * half,
            at - QPointF(-dy, dx) * half};
}
// With a margin of 16 a number is 11.2 tall; with a margin of 8 the product would be 5.6, so the
// floor of 6 applies.
double NumberSize(const Canvas& c) {
    return std::max(6.0, c.margin * 0.7);
}
// Where a stroke's number goes: just behind its start, so that the arrow
// points away from it (up and to the left of a dot).
QPointF NumberAt(const Canvas& c, const StrokeMark& mark) {
    const double away = NumberSize(c) * 0.9;
    const QPointF at(OutX(c, mark.at.x), OutY(c, mark.at.y));
    // A zero direction gives no side to stand behind, so the number takes a fixed diagonal offset.
    if (mark.dx == 0 && mark.dy == 0) return at + QPointF(-away, -away);
    return at - QPointF(mark.dx, -mark.dy) * away;
}
// Each mark's number position; a number that would cover one of the last few
// (those of its own glyph and its neighbours) moves aside, so that strokes
// starting at one point stay readable. Looking back only a few keeps a long
// text linear.
std::vector<QPointF> NumberPositions(const Canvas& c, const TravelOverlay& overlay) {
    std::vector<QPointF> placed;
    const double room = NumberSize(c) * 1.1;
    for (const StrokeMark& mark : overlay.marks) {
        QPointF at = NumberAt(c, mark);
        // At most eight shifts to the right, so the loop ends even in a crowded spot; the position
        // reached by then is used as it is.
        for (int tries = 0; tries < 8; ++tries) {
            const auto from = placed.size() > kNumbersLookedBack ? placed.end() - kNumbersLookedBack
                                                                 : placed.begin();
            // Two numbers clash only when they are closer than room on both axes. With size 10,
            // room is 11: a number 5 to the right of another on the same line is shifted to 16
            // away and passes on the next try.
            const bool covers = std::any_of(from, placed.end(), [&](const QPointF& p) {
                return std::abs(p.x() - at.x()) < room && std::abs(p.y() - at.y()) < room;
            });
            if (!covers) break;
            at += QPointF(room, 0);
        }
        // Exactly one position is added per mark, in order, so callers can index the result with
        // the mark's own index.
        placed.push_back(at);
    }
    return placed;
}
double MoveWidth(const Canvas& c) {
    return std::max(0.5, c.strokeWidth / 3);
}

std::string SvgPoints(const std::vector<QPointF>& points) {
    std::string d;
    for (std::size_t i = 0; i < points.size(); ++i)
        d += std::string(i == 0 ? "M" : " L") + FormatCoordinate(points[i].x()) + " " +
             FormatCoordinate(points[i].y());
    return d;
}

std::string SvgOverlay(const Canvas& c, const TravelOverlay& overlay) {
    // In SVG, dash lengths are in output units, unlike the pen-relative ones PaintOverlay needs.
    const std::string dash = FormatCoordinate(c.strokeWidth * 1.5);
    std::string svg = "<g fill=\"none\" stroke=\"" + std::string(kMoveColour) +
                      "\" stroke-width=\"" + FormatCoordinate(MoveWidth(c)) +
                      "\" stroke-dasharray=\"" + dash + " " + dash + "\">\n";
    for (const PenMove& move : overlay.moves)
        svg += "<path d=\"" +
               SvgPoints({{OutX(c, move.from.x), OutY(c, move.from.y)},
                          {OutX(c, move.to.x), OutY(c, move.to.y)}}) +
               "\"/>\n";
    // The group's fill makes the arrows solid; the digit paths below override it with fill none,
    // or their open strokes would be filled as shapes.
    svg += "</g>\n<g fill=\"" + std::string(kMarkColour) + "\" stroke=\"" + kMarkColour +
           "\" stroke-width=\"" + FormatCoordinate(MoveWidth(c) * 1.5) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    const std::vector<QPointF> numbers = NumberPositions(c, overlay);
    for (std::size_t i = 0; i < overlay.marks.size(); ++i) {
        const StrokeMark& mark = overlay.marks[i];
        // A mark without direction gets its number but no arrow, whose three corners would all
        // fall on one point.
        if (mark.dx != 0 || mark.dy != 0) {
            const Arrow a = ArrowOf(c, mark);
            svg += "<path d=\"" + SvgPoints({a.tip, a.left, a.right}) + " Z\"/>\n";
        }
        for (const auto& stroke : NumberStrokes(mark.number, numbers[i], NumberSize(c)))
            svg += "<path fill=\"none\" d=\"" + SvgPoints(stroke) + "\"/>\n";
    }
    return svg + "</g>\n";
}

void PaintOverlay(QPainter& painter, const Canvas& c, const TravelOverlay& overlay) {
    // Qt measures dash patterns in multiples of the pen width. With strokeWidth 3 the move pen is
    // 1 wide and the dash 4.5; with strokeWidth 1 the pen is held at 0.5 and the dash becomes 3,
    // which is again 1.5 output units, as in the SVG.
    const double dash = c.strokeWidth * 1.5 / MoveWidth(c);  // in pen widths
    // Flat caps match SVG's default butt caps; round or square ones would lengthen the dashes into
    // the gaps.
    QPen dashed(QColor(kMoveColour), MoveWidth(c), Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({dash, dash});
    painter.setPen(dashed);
    for (const PenMove& move : overlay.moves)
        painter.drawLine(QPointF(OutX(c, move.from.x), OutY(c, move.from.y)),
                         QPointF(OutX(c, move.to.x), OutY(c, move.to.y)));
    const QPen marks(QColor(kMarkColour), MoveWidth(c) * 1.5, Qt::SolidLine, Qt::RoundCap,
                     Qt::RoundJoin);
    painter.setPen(marks);
    // The brush fills the arrow polygons only, since drawPolyline ignores it and the digits stay
    // open lines.
    painter.setBrush(QColor(kMarkColour));
    const std::vector<QPointF> numbers = NumberPositions(c, overlay);
    for (std::size_t i = 0; i < overlay.marks.size(); ++i) {
        const StrokeMark& mark = overlay.marks[i];
        if (mark.dx != 0 || mark.dy != 0) {
            const Arrow a = ArrowOf(c, mark);
            painter.drawPolygon(QPolygonF({a.tip, a.left, a.right}));
        }
        for (const auto& stroke : NumberStrokes(mark.number, numbers[i], NumberSize(c)))
            painter.drawPolyline(QPolygonF(QList<QPointF>(stroke.begin(), stroke.end())));
    }
}

}  // namespace

// For a box of 20 x 10, cellHeight 10 and pixelsPerCell 64, scale is 6.4, margin 8 and strokeWidth
// 2, which gives a canvas of 144 x 80. The sizes are rounded up so that the far margin is not cut
// short. cellHeight must not be zero, as the scale divides by it.
Canvas CanvasFor(const LayoutBox& box, double cellHeight, double pixelsPerCell) {
    Canvas canvas;
    canvas.box = box;
    canvas.scale = pixelsPerCell / cellHeight;
    canvas.margin = pixelsPerCell / 8;
    canvas.strokeWidth = std::max(1.0, pixelsPerCell / 32);
    canvas.width = std::ceil((box.maxX - box.minX) * canvas.scale + 2 * canvas.margin);
    canvas.height = std::ceil((box.maxY - box.minY) * canvas.scale + 2 * canvas.margin);
    return canvas;
}

std::string StrokesToSvg(const std::vector<Stroke>& strokes, const Canvas& canvas,
                         const TravelOverlay* overlay) {
    const std::string w = FormatCoordinate(canvas.width), h = FormatCoordinate(canvas.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "<g fill=\"none\" stroke=\"black\" stroke-width=\"" +
           FormatCoordinate(canvas.strokeWidth) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const Stroke& stroke : strokes) {
        std::string d;
        for (std::size_t i = 0; i < stroke.size(); ++i)
            d += std::string(i == 0 ? "M" : " L") + FormatCoordinate(OutX(canvas, stroke[i].x)) +
                 " " + FormatCoordinate(OutY(canvas, stroke[i].y));
        if (stroke.size() == 1) d += " l0 0";  // a lone point shows as a dot
        svg += "<path d=\"" + d + "\"/>\n";
    }
    svg += "</g>\n";
    if (overlay) svg += SvgOverlay(canvas, *overlay);
    svg += "</svg>\n";
    return svg;
}

std::optional<std::vector<std::uint8_t>> StrokesToPng(const std::vector<Stroke>& strokes,
                                                      const Canvas& canvas, std::string& error,
                                                      const TravelOverlay* overlay) {
    // Written as a negated <= so that a NaN size is refused too. It has to come before the casts
    // to int below, which are undefined for values outside int's range.
    if (!(canvas.width <= kMaxImageSide && canvas.height <= kMaxImageSide)) {
        error = "the image would be " + FormatCoordinate(canvas.width) + " x " +
                FormatCoordinate(canvas.height) + " pixels, more than " +
                std::to_string(kMaxImageSide) + " on a side; choose a smaller --size";
        return std::nullopt;
    }
    // A QImage with a zero side is null and cannot be painted on, hence at least one pixel each
    // way.
    QImage image(std::max(1, static_cast<int>(canvas.width)),
                 std::max(1, static_cast<int>(canvas.height)), QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so the background must be filled before painting.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(Qt::black, canvas.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Stroke& stroke : strokes) {
            QPolygonF line;
            for (const LayoutPoint& p : stroke)
                line << QPointF(OutX(canvas, p.x), OutY(canvas, p.y));
            // A polyline of one point draws nothing; drawPoint with the round-capped pen leaves a
            // dot.
            if (line.size() == 1)
                painter.drawPoint(line[0]);
            else
                painter.drawPolyline(line);
        }
        if (overlay) PaintOverlay(painter, canvas, *overlay);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = "the PNG image cannot be encoded";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}
