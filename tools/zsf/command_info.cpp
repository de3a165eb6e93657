/*
 * Prints a summary of one font: first the header, then totals from one walk over its code table.
 * RunInfo opens a FontSource and hands it to CountRecords, which looks up the entries of each code
 * and reads a record the first time a code names it. The same source remembers read failures, so
 * RunInfo asks it once after the walk, before any total is printed. A version 1.0 file ends after
 * the header, with success.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fontfile/cell_metrics.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/header_text.h"
#include "tools/zsf/overlapping_records.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf info FONT\n"
    "Shows the font's name, version, flags, cell sizes, ratios and default bearings,\n"
    "and how many codes have entries, glyphs, size records and kerning pairs.\n"
    "Glyphs or size records that cannot be read are counted apart; \"zsf check\" names\n"
    "their faults. The font file is only read.\n"
    "\n"
    "Exit status: 0 shown; 1 not a font file, or its header or tables are damaged;\n"
    "2 wrong usage, or FONT cannot be read.\n";

// Totals are per code, not per record: three codes that share one sound glyph record add 3 to
// glyphs. A code with a glyph entry lands in exactly one of glyphs, badGlyphs and glyphsInside.
struct Counts {
    unsigned codes = 0, glyphs = 0, badGlyphs = 0, sizes = 0, badSizes = 0, pairs = 0;
    unsigned glyphsInside = 0;  // records that begin inside another's, not read
};

// Each record is read once here (the overlap sweep measured it once before),
// however many codes name it: reading it for each of them would take time
// that grows with the square of the file's size.
Counts CountRecords(FontSource& font) {
    Counts counts;
    const RecordsInside inside =
        GlyphRecordsInsideOthers(font, font.CodesWithGlyphEntries(0, font.CharCount()));
    // Both maps are keyed by the entry value, which codes may share. In sizePairs an empty
    // optional means the record could not be read, while 0 is a sound record without kerning
    // pairs.
    std::unordered_map<std::uint32_t, bool> glyphSound;
    std::unordered_map<std::uint32_t, std::optional<unsigned>> sizePairs;
    // The counter is wider than a code because a table can hold 65536 of them; a 16-bit counter
    // would wrap to 0 and never reach that end.
    for (std::uint32_t code = 0; code < font.CharCount(); ++code) {
        const auto c = static_cast<std::uint16_t>(code);
        const bool glyph = font.HasGlyphEntry(c), size = font.HasSizeEntry(c);
        if (glyph || size) ++counts.codes;
        // Tested before the lookup below, so that a record beginning inside another is never
        // passed to Glyph.
        if (glyph && inside.contains(font.GlyphEntry(c))) {
            ++counts.glyphsInside;
        } else if (glyph) {
            const auto [known, isNew] = glyphSound.try_emplace(font.GlyphEntry(c));
            if (isNew) known->second = font.Glyph(c).has_value();
            ++(known->second ? counts.glyphs : counts.badGlyphs);
        }
        if (size) {
            const auto [known, isNew] = sizePairs.try_emplace(font.SizeEntry(c));
            if (isNew) {
                if (const auto data = font.Size(c)) known->second = data->nKernCount;
            }
            ++(known->second ? counts.sizes : counts.badSizes);
            // A shared size record adds its pairs once for each code: two codes naming a record of
            // 5 pairs add 10.
            counts.pairs += known->second.value_or(0);
        }
    }
    return counts;
}

// With a count of 12, 3 bad and none inside, the result is "12 (and 3 that cannot be read)"; with
// nothing to add it is the bare "12".
std::string WithUnreadable(unsigned count, unsigned bad, unsigned inside = 0) {
    std::vector<std::string> others;
    if (bad > 0) others.push_back(std::to_string(bad) + " that cannot be read");
    if (inside > 0)
        others.push_back(std::to_string(inside) +
                         " whose records begin inside another's, not read: zsf check names them");
    std::string text = std::to_string(count);
    for (std::size_t i = 0; i < others.size(); ++i) text += (i == 0 ? " (and " : ", ") + others[i];
    return others.empty() ? text : text + ")";
}

}  // namespace

int RunInfo(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, {}, error);
    if (!parsed) return ReportUsage(err, "info", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "info", "expects one FONT");
    const std::string& path = parsed->positional[0];
    FontSource font;
    if (const OpenResult opened = font.Open(path, error); opened != OpenResult::Opened)
        return ReportError(err, "info", path + ": " + error, ExitStatusOf(opened));

    const FontHead& head = font.Head();
    out << "file: " << path << " (" << font.FileSize() << " bytes)\n";
    WriteHeaderText(font, out);
    if (font.IsVersion1()) {
        out << "content: version 1.0 layout, not read (the editor upgrades the file when it "
               "is opened)\n";
        return kExitOk;
    }
    const Counts counts = CountRecords(font);
    // The header text is already in out at this point, so a failure here is told by err and the
    // exit status, and no totals follow.
    if (font.ReadFailed())
        return ReportError(err, "info", path + ": " + font.ReadFailure(), kExitCannotAccess);
    out << "table entries: " << +head.nCharCount << "\n";
    out << "codes with entries: " << counts.codes << "\n";
    out << "glyphs: " << WithUnreadable(counts.glyphs, counts.badGlyphs, counts.glyphsInside)
        << "\n";
    out << "size records: " << WithUnreadable(counts.sizes, counts.badSizes) << "\n";
    out << "kerning pairs: " << counts.pairs << "\n";
    return kExitOk;
}
