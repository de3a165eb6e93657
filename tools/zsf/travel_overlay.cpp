/*
 * Follows the pen through each placed character, using the layout's final coordinates, so that
 * moves and marks need no scaling of their own.
 */
#include "tools/zsf/travel_overlay.h"

#include <cmath>

namespace {

// The stroke must have a point; the caller skips empty ones.
StrokeMark MarkOf(const Stroke& stroke, int number) {
    StrokeMark mark;
    mark.at = stroke.front();
    mark.number = number;
    for (const LayoutPoint& p : stroke) {
        const double dx = p.x - stroke.front().x, dy = p.y - stroke.front().y;
        const double length = std::hypot(dx, dy);
        // Points repeating the start give no direction, so (0,0), (0,0), (3,4) yields 0.6, 0.8.
        if (length > 0) {
            mark.dx = dx / length;
            mark.dy = dy / length;
            break;
        }
    }
    return mark;
}

}  // namespace

TravelOverlay TravelOverlayOf(const TextLayout& layout) {
    TravelOverlay overlay;
    for (const PlacedChar& placed : layout.chars) {
        if (placed.missing) continue;
        LayoutPoint at{placed.penX, placed.baseline};
        for (std::size_t i = 0; i < placed.strokeCount; ++i) {
            if (placed.firstStroke + i >= layout.strokes.size()) break;
            const Stroke& stroke = layout.strokes[placed.firstStroke + i];
            if (stroke.empty()) continue;
            overlay.moves.push_back({at, stroke.front()});
            overlay.marks.push_back(MarkOf(stroke, static_cast<int>(i) + 1));
            at = stroke.back();
        }
        // A character without strokes, such as a space, gets just this move.
        overlay.moves.push_back({at, {placed.nextPenX, placed.baseline}});
    }
    return overlay;
}
