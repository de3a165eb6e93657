#pragma once
// Writing a font as a Hershey font (.jhf): one record per character code 32
// to 126, in order (a Hershey font has no codes of its own: its n-th record is
// code 31 + n), each coordinate one character ('R' + value, -49 to 44), y
// downwards from the base line at 9. The font is scaled so that its cell is 32
// units tall (less where a glyph would not fit) and rounded to integers: the
// report gives the scale and the largest rounding error, and names every glyph
// that cannot be written (codes outside 32-126, too many points).
#include <string>

#include "tools/zsf/formats/loss_report.h"
#include "tools/zsf/formats/zsf_font_content.h"

namespace formats {

struct JhfExport {
    std::string text;
    double scale = 1;         // Hershey units per font unit
    double largestError = 0;  // font units a rounded point lies from its own
};

JhfExport WriteJhfFont(const ZsfFontContent& font, LossReport& report);

}  // namespace formats
