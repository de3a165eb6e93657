#pragma once
// One stroke line of a LibreCAD font: vertices "x,y" separated by ';', each
// optionally ",A<bulge>" (the segment that ends at it is an arc). Empty parts
// are skipped as LibreCAD skips them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tools/zsf/formats/stroke_font.h"

namespace formats {

// Coordinates and bulges beyond this are refused: no font needs them, and
// they would leave the range of the font file's single-precision numbers.
inline constexpr double kLargestCoordinate = 1e7;

// A number as LibreCAD writes them ("3", "-.41", "1.", "2.5e-3"); nullopt for
// anything else, a value that is no finite number included.
std::optional<double> ParseLffNumber(std::string_view text);

struct StrokeLineResult {
    Polyline line;
    std::size_t vertices = 0;  // as written in the file (before arcs are flattened)
    std::string fault;         // empty when the line is sound
};

// The polyline of one line, arcs flattened within tolerance; at most
// maxPoints points (a longer one is a fault). A line of fewer than two
// vertices draws nothing: its polyline is empty.
StrokeLineResult ParseStrokeLine(std::string_view text, double tolerance, std::size_t maxPoints);

}  // namespace formats
