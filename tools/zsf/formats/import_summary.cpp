/*
 * Prints the report of an import as plain text: a headline with the glyph, stroke and kerning
 * counts, then what the plan could not store, the bad glyphs the reader skipped and its notes, in
 * that order. A section without entries prints nothing, its title included.
 */
#include "tools/zsf/formats/import_summary.h"

namespace formats {
namespace {

// The singular stands for exactly 1: 0 gives "0 strokes", 1 gives "1 stroke".
std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

void WriteList(std::ostream& out, const std::string& title, const std::vector<NotStored>& items) {
    if (items.empty()) return;
    out << title << "\n";
    for (const NotStored& item : items) out << "  " << item.what << ": " << item.why << "\n";
}

}  // namespace

void WriteImportSummary(std::ostream& out, const ImportSummary& summary) {
    // Both pointers are followed unchecked, so the caller must set plan and read first.
    const ZsfFontPlan& plan = *summary.plan;
    const ReadResult& read = *summary.read;
    out << summary.fontPath << ": " << Counted(plan.glyphs.size(), "glyph", "glyphs") << ", "
        << Counted(plan.strokes, "stroke", "strokes") << ", "
        << Counted(plan.pairs, "kerning pair", "kerning pairs") << " from " << summary.sourcePath
        << "\n";
    WriteList(out, "not stored: " + Counted(plan.characters.size(), "character", "characters"),
              plan.characters);
    WriteList(out, "not stored: " + Counted(plan.kerning.size(), "kerning pair", "kerning pairs"),
              plan.kerning);
    if (!read.badGlyphs.empty()) {
        out << "skipped: " << Counted(read.badGlyphs.size(), "bad glyph", "bad glyphs") << "\n";
        for (const SourceFault& fault : read.badGlyphs) out << "  " << fault.what << "\n";
    }
    for (const std::string& note : read.notes) out << "note: " << note << "\n";
}

}  // namespace formats
