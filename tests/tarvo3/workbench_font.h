#pragma once
// A small font for the host's font tests: the characters of "Hello, 中国"
// with glyphs of known widths and bearings and two kerning pairs, so that
// tests can say where each character must land without the layout code.
#include <cstdint>
#include <map>
#include <string>

// One character: a glyph of one or two strokes from x = 0 to x = width, and
// its bearings. The space has a size record but no glyph.
struct WorkbenchChar {
    std::uint16_t code;
    float width;  // of the glyph's ink
    float left, right;
};

// Cells: single-byte 10 wide, double-byte 20 wide, both 20 high; ascent 70 %,
// descent 30 % (14 and 6).
constexpr float kWorkbenchCellHeight = 20;

// By the typed character; 中 is code 0xD6D0 and 国 0xB9FA in code page 936.
const std::map<char16_t, WorkbenchChar>& WorkbenchChars();
// Kerning stored with the second character of each pair: "lo" -1.5, "中国" -2.
float WorkbenchKerning(char16_t previous, char16_t ch);

// Writes the font to path; false when it cannot.
bool WriteWorkbenchFont(const std::string& path);
