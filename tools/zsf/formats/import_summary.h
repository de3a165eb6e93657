#pragma once
// The summary an import prints on the standard output once the font is in
// place:
//
//   k.zsf: 6538 glyphs, 98765 strokes, 0 kerning pairs from kst32b.lff
//   not stored: 184 characters
//     U+00A8 '¨' (line 1234): has no form in code page 936
//   skipped: 2 bad glyphs
//     line 352: U+00A3 '£': vertex 6 "6.,1.5A.41": y "1.5A.41" is no number
//   note: line 90: U+00A2 '¢' is defined again; ...
#include <ostream>
#include <string>

#include "tools/zsf/formats/stroke_font.h"
#include "tools/zsf/formats/zsf_font_builder.h"

namespace formats {

struct ImportSummary {
    std::string sourcePath, fontPath;
    const ZsfFontPlan* plan = nullptr;
    const ReadResult* read = nullptr;
};

void WriteImportSummary(std::ostream& out, const ImportSummary& summary);

}  // namespace formats
