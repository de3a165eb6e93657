#pragma once
// Strokes in drawing units (y upwards) drawn as an SVG document or a PNG image
// (black round-capped strokes; the PNG on white).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/zsf/text_layout.h"
#include "tools/zsf/travel_overlay.h"

struct Canvas {
    LayoutBox box;           // the drawing units shown
    double scale = 1;        // output units per drawing unit
    double margin = 0;       // output units around the box
    double strokeWidth = 1;  // output units
    double width = 0, height = 0;
};

// A canvas on which one cell height (cellHeight drawing units) is pixelsPerCell
// output units tall, with a margin of an eighth of that.
Canvas CanvasFor(const LayoutBox& box, double cellHeight, double pixelsPerCell);

inline constexpr int kMaxImageSide = 16384;  // pixels, for PNG

// With an overlay, its pen-up moves are drawn as thin dashed red lines over the
// strokes, and each stroke's number and an arrow for its direction in blue.
std::string StrokesToSvg(const std::vector<Stroke>& strokes, const Canvas& canvas,
                         const TravelOverlay* overlay = nullptr);
// Nullopt, with the reason in error, for an image larger than kMaxImageSide.
std::optional<std::vector<std::uint8_t>> StrokesToPng(const std::vector<Stroke>& strokes,
                                                      const Canvas& canvas, std::string& error,
                                                      const TravelOverlay* overlay = nullptr);
