/*
 * Connects the LibreCAD line font reader to the import procedure in formats::RunImport. This code
 * supplies only the command's name, its help, the word for the source file and the reader;
 * RunImport gets the arguments unparsed, together with both streams, and its result is the exit
 * status.
 */
#include <string_view>

#include "tools/zsf/commands.h"
#include "tools/zsf/formats/import_run.h"
#include "tools/zsf/formats/lff_reader.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf import-lff LFF FONT [--name NAME] [--code-page N] [--skip-bad]\n"
    "                      [--tolerance T]\n"
    "Builds the new font file FONT from the LibreCAD line font LFF (a .lff file, such\n"
    "as those in /usr/share/librecad/fonts). Each glyph is stored under the code of\n"
    "its character in the code page (a character without one is not stored, and is\n"
    "named in the summary), its polylines as open curves with the points of the\n"
    "file, arcs (\",A<bulge>\") flattened within the tolerance, references (\"C<hex>\")\n"
    "replaced by the strokes they name. Its left bearing is its leftmost x, its right\n"
    "bearing the font's letter spacing, so it advances as LibreCAD sets it; a glyph\n"
    "without strokes advances by the word spacing.\n"
    "\n"
    "  --name NAME      the font's name (default: the file's \"# Name:\", else its name)\n"
    "  --code-page N    the ANSI code page of the codes (default 936)\n"
    "  --skip-bad       leave out glyphs with faults of their own (a vertex that is no\n"
    "                   number, a missing or circular reference), each named\n"
    "  --tolerance T    font units between an arc and its chords (default 0.01)\n"
    "\n"
    "FONT must not exist: an existing file is never replaced. The font is written\n"
    "once and appears under its name only when complete.\n"
    "\n"
    "Exit status: 0 created; 1 LFF is no LibreCAD font, holds a fault (without\n"
    "--skip-bad), or FONT exists; 2 wrong usage, LFF cannot be read, or FONT cannot\n"
    "be created.\n";

// Adapts ReadLffFont to the form ImportCommand expects. Of the options only the tolerance is
// passed on, so any other setting that is to affect the reading must be added to this braced list
// as well.
formats::ReadResult ReadLff(std::string_view content, const formats::SourceOptions& options) {
    return formats::ReadLffFont(content, {options.tolerance});
}

}  // namespace

int RunImportLff(CommandArgs args, std::ostream& out, std::ostream& err) {
    // Being static, it is built on the first call and lasts until the program ends, so a reference
    // to it stays valid throughout the import.
    static const formats::ImportCommand command{"import-lff", kHelp, "LFF", ReadLff};
    return formats::RunImport(command, args, out, err);
}
