#pragma once
// --verify of an export: the written file read back with the tool's own
// importer of that format and compared with the font, within the format's
// precision: every stroke the export kept, the advances it kept (LFF: those
// of glyphs whose right bearing is the letter spacing; Hershey: at its scale,
// to the unit), and every kerning pair (SVG font).
#include <string>
#include <string_view>
#include <vector>

#include "tools/zsf/formats/zsf_font_content.h"

namespace formats {

enum class ExportFormat { SvgFont, Lff, Jhf };

struct VerifyResult {
    std::size_t glyphs = 0, pairs = 0;  // compared and equal
    std::vector<std::string> differences;
};

// jhfScale: the scale the Hershey export used.
VerifyResult VerifyExport(ExportFormat format, const ZsfFontContent& font, std::string_view written,
                          double jhfScale);

}  // namespace formats
