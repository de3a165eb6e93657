/*
 * Works out a glyph's ends from its bearings and words a before-and-after length.
 */
#include "tools/zsf/font_travel.h"

#include <cstdio>

#include "tools/zsf/tool_output.h"

GlyphEnds EndsInFont(FontSource& font, std::uint16_t code, const StrokeSummary& strokes) {
    const auto size = font.Size(code);
    return GlyphEndsOf(strokes, size ? size->fLeftSide : font.Head().fDefLeftSide,
                       size ? size->fRightSide : font.Head().fDefRightSide);
}

std::string DescribeChange(double before, double after) {
    std::string text = FormatCoordinate(before) + " -> " + FormatCoordinate(after);
    // Without a positive start there is no percentage: 0 to 3 stays bare, while 12 to 9 adds
    // (-25.0 %).
    if (before > 0) {
        char percent[32];
        std::snprintf(percent, sizeof percent, " (%+.1f %%)", (after - before) / before * 100);
        text += percent;
    }
    return text;
}
