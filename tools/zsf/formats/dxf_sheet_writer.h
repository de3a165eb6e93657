#pragma once
// Writing a font as a DXF drawing for looking at and cutting: every glyph on
// a sheet, 16 to a row, in its cell (from the pen to its advance, from the
// descent to the ascent line), with its code beneath. Layers: GLYPHS (one
// polyline per stroke, at the points a text layout puts it), CELLS, CODES.
// Written with dxflib's writer. A sheet holds no kerning.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/zsf/formats/loss_report.h"
#include "tools/zsf/formats/zsf_font_content.h"

namespace formats {

// The file's bytes; nullopt with the reason in error when dxflib could not write.
std::optional<std::vector<std::uint8_t>> WriteDxfSheet(const ZsfFontContent& font,
                                                       LossReport& report, std::string& error);

struct SheetPlace {
    double x = 0, y = 0;  // the pen of the glyph's cell on the sheet
};
// Where glyph index i of n lies on the sheet.
SheetPlace SheetPlaceOf(const ZsfFontContent& font, std::size_t index);

}  // namespace formats
