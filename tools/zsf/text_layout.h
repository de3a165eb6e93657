#pragma once
// Setting a text with a font, as the kerning dialog spaces two characters:
// each character's glyph is moved so that the left edge of its extent lies its
// left side bearing after the pen, and the pen then moves on by left bearing +
// glyph width + right bearing. The kerning of a pair (stored with the second
// character, naming the first) is added to the space before the second one. A
// line break starts a new line one cell height lower.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/zsf/font_source.h"

struct LayoutPoint {
    double x = 0, y = 0;
};
using Stroke = std::vector<LayoutPoint>;

struct LayoutBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

struct TextLayout {
    std::vector<Stroke> strokes;  // drawing units, y upwards; line 1's base line at y = 0
    LayoutBox box;                // every line's cells and every stroke
    double lineHeight = 0;        // the cell height of the tallest class in the text
    int lines = 0;
    // Characters (as UTF-8) with neither glyph nor size record, each once:
    // their place is left empty, as wide as their class's cell.
    std::vector<std::string> missing;
    // Pen positions, per line, before each character (for tests and tools).
    std::vector<std::vector<double>> penX;
};

struct LayoutOptions {
    bool kerning = true;
};

TextLayout LayOutText(FontSource& font, const std::u16string& text, const LayoutOptions& options);
