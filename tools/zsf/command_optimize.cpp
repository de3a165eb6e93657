/*
 * Turns the command line into stroke-order options, runs OptimizeFont on the whole font held in
 * memory, writes the result and reports what was gained. Everything on the command line is checked
 * before the font is touched, so wrong usage never costs a read. The report comes from the before
 * and after figures that OptimizeFont returns with the new bytes, and it is printed only once the
 * output has been written.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "framework/cstring.h"
#include "framework/safe_file.h"
#include "tools/zsf/char_codes.h"
#include "tools/zsf/code_names.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_travel.h"
#include "tools/zsf/input_file.h"
#include "tools/zsf/optimized_font.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf optimize FONT -o OUT [--keep-order] [--chars TEXT] [--no-join]\n"
    "                    [--join-tolerance D]\n"
    "Writes OUT, a copy of the font in which each glyph's strokes are reordered and\n"
    "turned around so that the pen travels less with the beam off (as \"zsf travel\"\n"
    "measures it), and strokes that end where the next one starts are joined into\n"
    "one. The order is the best one for glyphs of up to 8 strokes and close to it\n"
    "for larger ones. A glyph is rewritten only when that makes its travel shorter\n"
    "or saves pen lifts, never longer. Points, bearings, advances, kerning, the\n"
    "header and every glyph left as it was keep their bytes.\n"
    "\n"
    "  -o OUT               the new font (replaced if it exists; never FONT itself)\n"
    "  --keep-order         only turn strokes around; their order and number stay,\n"
    "                       for scripts whose stroke order is part of the writing\n"
    "  --chars TEXT         only the glyphs of the characters in TEXT\n"
    "  --no-join            never join strokes\n"
    "  --join-tolerance D   also join strokes whose ends lie up to D drawing units\n"
    "                       apart, burning the gap (default 0: only ends that meet)\n"
    "\n"
    "Exit status: 0 written; 1 FONT is no font file, a version 1.0 file or one of\n"
    "unsound structure (see zsf check); 2 wrong usage, FONT cannot be read, or OUT\n"
    "cannot be written.\n";

// The flag tells whether an option takes a value: those marked true are fetched with Value below,
// the others only tested with Has.
constexpr KnownOption kOptions[] = {{"-o", true},
                                    {"--keep-order", false},
                                    {"--chars", true},
                                    {"--no-join", false},
                                    {"--join-tolerance", true}};
constexpr std::size_t kWorstShown = 10;

// Takes the whole text or nothing: "0.5" gives 0.5, while "0.5mm" fails because parsing stops
// before the end, and "-1" fails as negative.
std::optional<double> ParseTolerance(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan". The finite test is needed for both, since a NaN
    // would pass the comparison with 0.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// Gives the codes that the characters of the text are stored under, or nothing with error filled
// in. Repeated characters merge in the set, so "AAB" yields two codes. A result that is present is
// never empty, because empty text is refused first.
std::optional<std::set<std::uint16_t>> CodesOfText(const std::string& utf8, std::string& error) {
    const std::u16string text = CString::FromUtf8(utf8).GetString();
    if (text.empty()) {
        error = "--chars: the text is empty";
        return std::nullopt;
    }
    std::set<std::uint16_t> codes;
    for (const char16_t unit : text) {
        const auto code = CodeOfTypedUnit(unit);
        if (!code) {
            // One character without a code refuses the whole option, so the user is told instead
            // of getting a font in which that glyph was silently passed over.
            error = "--chars: \"" + CString(std::u16string(1, unit)).ToUtf8() +
                    "\" has no code in the ANSI code page";
            return std::nullopt;
        }
        codes.insert(*code);
    }
    return codes;
}

// Prints the totals over all entries of font.glyphs, then the glyphs that had the longest pen-up
// travel.
void Report(const OptimizedFont& font, std::ostream& out) {
    GlyphTravel before, after;
    for (const GlyphChange& g : font.glyphs) {
        before += g.before;
        after += g.after;
    }
    out << font.glyphs.size() << (font.glyphs.size() == 1 ? " glyph, " : " glyphs, ")
        << font.changed << " rewritten";
    if (font.unreadable > 0)
        out << ", " << font.unreadable << " that cannot be read left as they were";
    out << "\n";
    out << "pen-up travel: " << DescribeChange(before.penUp, after.penUp) << "\n";
    out << "  between strokes: " << DescribeChange(before.penUpBetween, after.penUpBetween) << "\n";
    out << "pen lifts: " << before.lifts << " -> " << after.lifts << "\n";
    out << "drawn: " << DescribeChange(before.drawn, after.drawn) << "\n";

    // Pointers are sorted instead of the entries, which leaves font.glyphs as it is; they stay
    // valid because nothing changes that vector here.
    std::vector<const GlyphChange*> worst;
    for (const GlyphChange& g : font.glyphs) worst.push_back(&g);
    // Clamped because partial_sort needs a middle within the range: with 3 glyphs all 3 are shown,
    // with 500 only 10.
    const std::size_t shown = std::min(kWorstShown, worst.size());
    std::partial_sort(worst.begin(), worst.begin() + shown, worst.end(),
                      [](const GlyphChange* a, const GlyphChange* b) {
                          // Ranked by the travel before the change, not by the saving: a glyph
                          // going from 50 to 49 comes ahead of one going from 40 to 10. Equal
                          // travel falls back to the lower code, which keeps the list the same
                          // from run to run.
                          return a->before.penUp != b->before.penUp
                                     ? a->before.penUp > b->before.penUp
                                     : a->code < b->code;
                      });
    if (shown > 0) out << "the " << shown << " glyphs of the longest travel:\n";
    for (std::size_t i = 0; i < shown; ++i)
        out << "  code " << NameOfCode(worst[i]->code) << ": "
            << DescribeChange(worst[i]->before.penUp, worst[i]->after.penUp) << ", lifts "
            << worst[i]->before.lifts << " -> " << worst[i]->after.lifts << "\n";
}

}  // namespace

int RunOptimize(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "optimize", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "optimize", "expects one FONT");
    const std::string* outPath = parsed->Value("-o");
    if (!outPath) return ReportUsage(err, "optimize", "-o OUT is missing");
    StrokeOrderOptions options;
    options.keepOrder = parsed->Has("--keep-order");
    // Joining changes the number of strokes, which --keep-order promises to leave alone, so that
    // option switches joining off as well.
    options.join = !parsed->Has("--no-join") && !options.keepOrder;
    if (const std::string* text = parsed->Value("--join-tolerance")) {
        // A tolerance has no effect without joining, so the combination is refused, even for a
        // tolerance of 0, rather than ignored.
        if (!options.join)
            return ReportUsage(err, "optimize",
                               "--join-tolerance goes with neither --no-join nor --keep-order");
        const auto tolerance = ParseTolerance(*text);
        if (!tolerance)
            return ReportUsage(err, "optimize",
                               "--join-tolerance " + *text + " is no number of 0 or more");
        options.joinTolerance = *tolerance;
    }
    // Left empty, this means no restriction to certain glyphs, which differs from a set that names
    // some.
    std::optional<std::set<std::uint16_t>> onlyCodes;
    if (const std::string* text = parsed->Value("--chars")) {
        onlyCodes = CodesOfText(*text, error);
        if (!onlyCodes) return ReportUsage(err, "optimize", error);
    }

    const std::string& fontPath = parsed->positional[0];
    if (!IsReadableRegularFile(fontPath, error))
        return ReportError(err, "optimize", fontPath + ": " + error, kExitCannotAccess);
    std::vector<std::uint8_t> bytes;
    if (const FileResult read = ReadFileContent(fontPath, bytes); !read)
        return ReportError(err, "optimize", fontPath + ": " + read.Describe(), kExitCannotAccess);
    // A font that cannot be optimized ends with kExitFailed, whereas trouble reading FONT or
    // writing OUT ends with kExitCannotAccess; scripts can tell the two apart by the status.
    const auto optimized = OptimizeFont(bytes, options, onlyCodes, error);
    if (!optimized) return ReportError(err, "optimize", fontPath + ": " + error, kExitFailed);
    // The font's path goes along because OUT must never be FONT itself. Returning here on failure
    // keeps the report below from announcing a file that was not written.
    if (!WriteOutputFile(*outPath, optimized->bytes, fontPath, error))
        return ReportError(err, "optimize", error, kExitCannotAccess);
    out << fontPath << " -> " << *outPath << ": ";
    Report(*optimized, out);
    return kExitOk;
}
