#pragma once
// Writing a font as a LibreCAD line font. LibreCAD sets each glyph at the pen
// and advances by its right edge plus one letter spacing for the whole font,
// and a glyph without strokes by one word spacing; it has no kerning. So the
// letter spacing is the right bearing most glyphs share, the word spacing the
// space's advance, and the report names every advance that changes and every
// kerning pair.
#include <string>

#include "tools/zsf/formats/loss_report.h"
#include "tools/zsf/formats/zsf_font_content.h"

namespace formats {

// Empty when no glyph can be written (none stands for a character, or their
// numbers are too large): a LibreCAD font without glyphs is no font at all.
std::string WriteLffFont(const ZsfFontContent& font, LossReport& report);

}  // namespace formats
