/*
 * Prints a font's header in two forms. The text form is for people: it explains the version and
 * flags and adds the ascent and descent worked out for both cell classes. The JSON form gives the
 * header's own numbers, including the character count and table positions that the text leaves
 * out. Both read the same FontHead and change nothing in the font.
 */
#include "tools/zsf/header_text.h"

#include <cstdio>

#include "fontfile/cell_metrics.h"
#include "tools/zsf/tool_output.h"

namespace {

// An unknown version is printed as its number, so a damaged or newer header can still be shown.
std::string VersionText(std::uint32_t version) {
    if (version == kFontVersion2) return "2.0 (512)";
    if (version == kFontVersion1) return "1.0 (256)";
    return std::to_string(version) + " (unknown; glyphs can be stored only into 512)";
}

// The full eight digits come first, so bits without a name here remain visible. With both known
// bits set, the names follow as "(made by the editor, can hatch)"; with neither, there are no
// brackets.
std::string FlagsText(std::uint32_t flags) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", flags);
    std::string text = hex;
    std::string names;
    if (flags & kFlagMadeByEditor) names += "made by the editor";
    if (flags & kFlagCanHatch) names += std::string(names.empty() ? "" : ", ") + "can hatch";
    if (!names.empty()) text += " (" + names + ")";
    return text;
}

}  // namespace

void WriteHeaderText(const FontSource& font, std::ostream& out) {
    const FontHead& head = font.Head();
    // Any code of a class would do to select it; 0 and 256 are the lowest of each.
    const CellMetrics single = CellMetricsFor(head, 0);
    const CellMetrics dbl = CellMetricsFor(head, 256);
    out << "name: " << font.Name() << "\n";
    out << "version: " << VersionText(head.nVersion) << "\n";
    out << "flags: " << FlagsText(head.nFlags) << "\n";
    out << "single-byte cell (codes below 256): width " << FormatFloat(head.fSingleWidth)
        << ", height " << FormatFloat(head.fSingleHeight) << " (ascent "
        << FormatFloat(single.fAscent) << ", descent " << FormatFloat(single.fDescent) << ")\n";
    out << "double-byte cell (codes 256 and above): width " << FormatFloat(head.fDoubleWidth)
        << ", height " << FormatFloat(head.fDoubleHeight) << " (ascent " << FormatFloat(dbl.fAscent)
        << ", descent " << FormatFloat(dbl.fDescent) << ")\n";
    // The ratios are printed as stored, next to the measures derived above, so that a reader can
    // compare the two.
    out << "ratios: ascent " << FormatFloat(head.fAscentRatio) << " %, descent "
        << FormatFloat(head.fDescentRatio) << " %\n";
    out << "default bearings: left " << FormatFloat(head.fDefLeftSide) << ", right "
        << FormatFloat(head.fDefRightSide) << "\n";
}

// Writes one complete object as a single value, so the caller may place it at the top level or
// after a key of its own.
void WriteHeaderJson(const FontSource& font, JsonWriter& json) {
    const FontHead& head = font.Head();
    json.BeginObject();
    json.Key("name").String(font.Name());
    json.Key("version").Integer(head.nVersion);
    json.Key("flags").Integer(head.nFlags);
    // Repeats one bit of flags as a boolean, so that a consumer need not know the mask.
    json.Key("canHatch").Bool((head.nFlags & kFlagCanHatch) != 0);
    json.Key("doubleWidth").Float(head.fDoubleWidth);
    json.Key("doubleHeight").Float(head.fDoubleHeight);
    json.Key("singleWidth").Float(head.fSingleWidth);
    json.Key("singleHeight").Float(head.fSingleHeight);
    json.Key("ascentRatio").Float(head.fAscentRatio);
    json.Key("descentRatio").Float(head.fDescentRatio);
    json.Key("defaultLeftSide").Float(head.fDefLeftSide);
    json.Key("defaultRightSide").Float(head.fDefRightSide);
    json.Key("charCount").Integer(head.nCharCount);
    json.Key("curveTablePos").Integer(head.nCurveTablePos);
    json.Key("sizeTablePos").Integer(head.nSizeTablePos);
    json.EndObject();
}
