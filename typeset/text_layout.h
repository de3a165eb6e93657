#pragma once
// Setting a text with a font, as the kerning dialog spaces two characters:
// each character's glyph is moved so that the left edge of its extent lies its
// left side bearing after the pen, and the pen then moves on by left bearing +
// glyph width + right bearing, plus the letter spacing between characters. The
// kerning of a pair (stored with the second character, naming the first) is
// added to the space before the second one. A line break starts a new line one
// cell height lower. With a height, everything is scaled so that the cell
// (ascent plus descent) is that tall.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "typeset/layout_font.h"

struct LayoutBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// One character of the text where the layout put it (line breaks have none).
struct PlacedChar {
    char16_t unit = 0;                  // as typed
    std::optional<std::uint16_t> code;  // nullopt: no form in the code page
    int line = 0;                       // 0 for the first line
    double penX = 0;                    // the pen before it, kerning applied
    double nextPenX = 0;                // the pen after it, before the next spacing
    double baseline = 0;                // y of its line's base line
    std::size_t firstStroke = 0;        // its strokes in TextLayout::strokes
    std::size_t strokeCount = 0;
    bool missing = false;  // neither glyph nor size record: an empty cell
    LayoutBox cell;        // from the pen to the next, descent to ascent
};

struct TextLayout {
    std::vector<Stroke> strokes;  // y upwards; line 1's base line at y = 0
    LayoutBox box;                // every line's cells and every stroke
    double lineHeight = 0;        // the cell height of the tallest class in the text
    double scale = 1;             // output units per font unit
    int lines = 0;
    // Characters (as UTF-8) with neither glyph nor size record, each once:
    // their place is left empty, as wide as their class's cell.
    std::vector<std::string> missing;
    // Pen positions, per line, before each character (for tests and tools).
    std::vector<std::vector<double>> penX;
    std::vector<PlacedChar> chars;
};

struct LayoutOptions {
    bool kerning = true;
    // The height of the cell (ascent plus descent) in output units; 0 keeps
    // the font's own units.
    double height = 0;
    // Added to the space between two characters of a line, in output units.
    double letterSpacing = 0;
};

TextLayout LayOutText(LayoutFont& font, const std::u16string& text, const LayoutOptions& options);
