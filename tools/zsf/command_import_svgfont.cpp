/*
 * Makes the SVG font reader available as a command by describing it in an ImportCommand and
 * passing that to formats::RunImport. No argument is examined here: options, messages and the exit
 * status are left to RunImport, which receives ReadSvg as the function that turns the content of
 * the source into a result.
 */
#include <string_view>

#include "tools/zsf/commands.h"
#include "tools/zsf/formats/import_run.h"
#include "tools/zsf/formats/svg_font_reader.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf import-svgfont SVG FONT [--name NAME] [--code-page N] [--skip-bad]\n"
    "                          [--tolerance T]\n"
    "Builds the new font file FONT from the SVG font in SVG (SVG 1.1 <font>, as\n"
    "plotter and laser tools keep single-stroke fonts). Each <glyph> is stored under\n"
    "the code of its character in the code page, with the points of its path data\n"
    "in the font's units (curves flattened within the tolerance; a subpath stays open\n"
    "unless it ends in z); its advance is its horiz-adv-x (else the font's). Each\n"
    "<hkern> becomes kerning pairs (classes and ranges expanded), with the kerning\n"
    "-k. The cell is as tall as the font-face's ascent + descent. A glyph without a\n"
    "single character of its own (a ligature, the missing-glyph) is not stored, and\n"
    "is named in the summary. The XML may declare no entities; nothing outside the\n"
    "file is read.\n"
    "\n"
    "  --name NAME      the font's name (default: its font-family, else its id)\n"
    "  --code-page N    the ANSI code page of the codes (default 936)\n"
    "  --skip-bad       leave out glyphs with faults of their own (path data that\n"
    "                   draws nothing, an advance that is no number), each named\n"
    "  --tolerance T    font units between a curve and its chords (default 0.01)\n"
    "\n"
    "FONT must not exist: an existing file is never replaced. The font is written\n"
    "once and appears under its name only when complete.\n"
    "\n"
    "Exit status: 0 created; 1 SVG is no SVG font, holds a fault (without\n"
    "--skip-bad), or FONT exists; 2 wrong usage, SVG cannot be read, or FONT cannot\n"
    "be created.\n";

// Bridges two option types: RunImport's reader receives SourceOptions, while ReadSvgFont takes
// options of its own, built here from the tolerance alone. The content is passed as a view,
// without a copy.
formats::ReadResult ReadSvg(std::string_view content, const formats::SourceOptions& options) {
    return formats::ReadSvgFont(content, {options.tolerance});
}

}  // namespace

int RunImportSvgFont(CommandArgs args, std::ostream& out, std::ostream& err) {
    // The name given here should stay the same as the one in kHelp's usage line, and "SVG" the
    // same as the word used there for the source file. The object is created once and reused by
    // later calls.
    static const formats::ImportCommand command{"import-svgfont", kHelp, "SVG", ReadSvg};
    return formats::RunImport(command, args, out, err);
}
