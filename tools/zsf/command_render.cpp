/*
 * Sets a text with the strokes of a font and writes the picture as SVG or PNG. The options and the
 * text are checked first, then the font is opened, LayOutText places the strokes, and CanvasFor
 * relates the layout's box and line height to the requested pixel size. Both formats draw from the
 * same layout, canvas and optional travel overlay, and both end as bytes passed to one
 * WriteOutputFile call. Characters without a glyph only cause warnings and leave the exit status
 * at success.
 */
#include <cmath>
#include <optional>
#include <string_view>

#include "framework/cstring.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/stroke_image.h"
#include "tools/zsf/text_layout.h"
#include "tools/zsf/tool_output.h"
#include "tools/zsf/travel_overlay.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf render FONT TEXT -o OUT.svg|OUT.png [--size H] [--no-kerning]\n"
    "                  [--travel]\n"
    "Sets TEXT with the font and writes an SVG of its strokes or a PNG image, chosen\n"
    "by the extension of OUT. Each character's glyph starts its left side bearing\n"
    "after the pen, which then moves on by left bearing + glyph width + right\n"
    "bearing; the kerning stored for each pair of characters is added to the space\n"
    "before the second. A line break in TEXT (in bash: $'one\\ntwo') starts a new\n"
    "line one cell height lower. A character the font lacks is left as an empty\n"
    "cell, with a warning; a space the font lacks is such a cell without one.\n"
    "\n"
    "  -o OUT         the SVG or PNG file to write (replaced if it exists)\n"
    "  --size H       one cell height in pixels (default 64)\n"
    "  --no-kerning   ignore the font's kerning pairs\n"
    "  --travel       also draw each glyph's pen-up moves as thin dashed red lines\n"
    "                 and number its strokes at their starts, with an arrow for the\n"
    "                 direction each is burned in\n"
    "\n"
    "Use -- before a TEXT that starts with a minus sign. The font file is only read;\n"
    "an OUT that names the font file itself is refused.\n"
    "\n"
    "Exit status: 0 written (also after warnings); 1 not a font file, its header or\n"
    "tables are damaged, its cell height is not above 0, or the PNG would be too\n"
    "large; 2 wrong usage, FONT cannot be read, or OUT cannot be written.\n";

constexpr KnownOption kOptions[] = {
    {"-o", true}, {"--size", true}, {"--no-kerning", false}, {"--travel", false}};
constexpr double kDefaultSize = 64;
constexpr double kMaxSize = 4096;

// Ignores the case of text only, so end must be given in lower case: "A.PNG" matches ".png", but
// no name could match ".PNG".
bool EndsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char c = text[text.size() - end.size() + i];
        // Only the letters A to Z are folded, by arithmetic and without the locale: 'P' is 80, and
        // 80 - 65 + 97 is 112, which is 'p'.
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[i]) return false;
    }
    return true;
}

// A space needs no glyph: without one it is an empty cell, as the font's
// cell width says, and no cause for a warning.
bool IsSpace(const std::string& utf8) {
    // The second string is the ideographic space, as wide as a CJK character.
    return utf8 == " " || utf8 == "\u3000";
}

}  // namespace

int RunRender(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "render", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 2) return ReportUsage(err, "render", "expects FONT and TEXT");
    const std::string* outPath = parsed->Value("-o");
    if (!outPath) return ReportUsage(err, "render", "-o OUT.svg or -o OUT.png is missing");
    // The format is settled here, before the font is opened, so an OUT with another extension is
    // refused without any reading.
    const bool png = EndsWith(*outPath, ".png");
    if (!png && !EndsWith(*outPath, ".svg"))
        return ReportUsage(err, "render", "OUT must end in .svg or .png");
    double size = kDefaultSize;
    if (const std::string* text = parsed->Value("--size")) {
        const auto value = ParsePositiveNumber(*text);
        // The limit itself is allowed: 4096 passes and 4096.5 is refused.
        if (!value || *value > kMaxSize)
            return ReportUsage(err, "render",
                               "--size " + *text + " is no number above 0 and up to " +
                                   std::to_string(static_cast<int>(kMaxSize)));
        size = *value;
    }
    const std::string& fontPath = parsed->positional[0];
    const std::u16string text = CString::FromUtf8(parsed->positional[1]).GetString();
    if (text.empty()) return ReportUsage(err, "render", "TEXT is empty");

    FontSource font;
    if (const OpenResult opened = font.Open(fontPath, error); opened != OpenResult::Opened)
        return ReportError(err, "render", fontPath + ": " + error, ExitStatusOf(opened));
    // Kerning is on unless the option turns it off. Glyphs are read during this call, which is why
    // the source is asked for read failures right after it, before the layout is used.
    const TextLayout layout = LayOutText(font, text, {!parsed->Has("--no-kerning")});
    if (font.ReadFailed())
        return ReportError(err, "render", fontPath + ": " + font.ReadFailure(), kExitCannotAccess);
    // Written as a negated comparison so that a NaN height fails too; "lineHeight <= 0" would let
    // it through. Infinity is above 0 and needs the second test.
    if (!(layout.lineHeight > 0) || !std::isfinite(layout.lineHeight))
        return ReportError(err, "render",
                           fontPath +
                               ": the font's cell height is not above 0, so the text "
                               "cannot be scaled",
                           kExitFailed);
    // The status that ReportError returns is dropped on purpose here: a missing glyph is a
    // warning, and the picture is still written.
    for (const std::string& missing : layout.missing)
        if (!IsSpace(missing))
            ReportError(
                err, "render",
                "warning: the font has no glyph for \"" + missing + "\"; its cell is left empty",
                kExitOk);

    const Canvas canvas = CanvasFor(layout.box, layout.lineHeight, size);
    // Lives until the end of the function because the drawing calls below receive a pointer into
    // it; a null pointer tells them that no overlay was asked for.
    std::optional<TravelOverlay> overlay;
    if (parsed->Has("--travel")) overlay = TravelOverlayOf(layout);
    std::vector<std::uint8_t> content;
    if (png) {
        // Making the PNG can fail, for instance when the image would be too large, and error then
        // holds the reason. The SVG branch has no such failure to handle.
        auto image = StrokesToPng(layout.strokes, canvas, error, overlay ? &*overlay : nullptr);
        if (!image) return ReportError(err, "render", error, kExitFailed);
        content = std::move(*image);
    } else {
        const std::string svg = StrokesToSvg(layout.strokes, canvas, overlay ? &*overlay : nullptr);
        // The SVG text is copied byte for byte, so both formats share the write below.
        content.assign(svg.begin(), svg.end());
    }
    if (!WriteOutputFile(*outPath, content, fontPath, error))
        return ReportError(err, "render", error, kExitCannotAccess);
    return kExitOk;
}
