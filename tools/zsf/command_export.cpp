/*
 * Converts a font to one of five formats, reports what was lost and, on request, checks the
 * result. RunExport settles all usage questions before it opens the font, then reads everything
 * into one ZsfFontContent, which feeds the writer, the summary and the verification. The writers
 * note their losses in a shared LossReport, and that report decides whether a completed export
 * ends as a success. The svg format leaves this path early, because ExportGlyphSvgs takes the
 * font's path and writes the folder itself.
 */
#include <string_view>

#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/formats/char_code_map.h"
#include "tools/zsf/formats/dxf_sheet_writer.h"
#include "tools/zsf/formats/export_verify.h"
#include "tools/zsf/formats/glyph_svg_folder.h"
#include "tools/zsf/formats/jhf_writer.h"
#include "tools/zsf/formats/lff_writer.h"
#include "tools/zsf/formats/loss_report.h"
#include "tools/zsf/formats/progress_line.h"
#include "tools/zsf/formats/svg_font_writer.h"
#include "tools/zsf/formats/zsf_font_content.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf export FONT --format svgfont|lff|jhf|dxf|svg -o OUT [--verify]\n"
    "                  [--code-page N]\n"
    "       zsf export FONT DIR    (the same as --format svg -o DIR)\n"
    "Writes the font in another format, and reports what that format cannot hold:\n"
    "\n"
    "  svgfont  one SVG 1.1 font: every glyph (open paths, y up), its advance, every\n"
    "           kerning pair as <hkern> (k = -kerning); units-per-em = cell height\n"
    "  lff      a LibreCAD line font: one letter spacing and one word spacing for all\n"
    "           glyphs (the advances that differ are reported); no kerning\n"
    "  jhf      a Hershey font: codes 32 to 126 only, integer coordinates at a scale\n"
    "           that makes the cell 32 units tall (the rounding error is reported)\n"
    "  dxf      a sheet of all glyphs in their cells, with their codes (dxflib)\n"
    "  svg      one SVG per glyph into the folder OUT, named by its code\n"
    "\n"
    "The characters of svgfont and lff come from the codes by the code page (default\n"
    "936): a code that stands for no character is reported. --verify reads the file\n"
    "back with the tool's importer of that format (svgfont, lff, jhf) and compares\n"
    "strokes, advances and kerning with the font. OUT is replaced crash-safely; the\n"
    "font file itself is never written. The report is on the standard output: one\n"
    "\"lost: \" line for each kind of loss, with counts, or \"nothing lost\".\n"
    "\n"
    "Exit status: 0 written and nothing lost; 1 written, but something was lost (the\n"
    "report says what), a verification failed, or FONT is no sound font; 2 wrong\n"
    "usage, or a file that cannot be read or written.\n";

constexpr KnownOption kOptions[] = {
    {"--format", true}, {"-o", true}, {"--verify", false}, {"--code-page", true}};

std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The export in memory. The svgfont, lff and jhf writers fill text, the dxf writer fills bytes;
// text is then copied to bytes, which is what gets saved and verified.
struct Written {
    std::string text;
    std::vector<std::uint8_t> bytes;
    // Set from the jhf writer's result and passed on to VerifyExport; for the other formats it
    // stays 1.
    double jhfScale = 1;
};

}  // namespace

int RunExport(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "export", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    const std::string* format = parsed->Value("--format");
    const std::string* output = parsed->Value("-o");
    std::size_t written = 0;
    // The short form, FONT DIR, is recognised only if --format, -o and --verify are all absent.
    // With any of them present, two positional arguments end in the usage error below.
    if (!format && !output && parsed->positional.size() == 2 && !parsed->Has("--verify"))
        return ExportGlyphSvgs(parsed->positional[0], parsed->positional[1], out, err, written);
    if (parsed->positional.size() != 1 || !format || !output)
        return ReportUsage(err, "export", "expects FONT and DIR, or FONT --format F -o OUT");
    const std::string& fontPath = parsed->positional[0];
    const bool verify = parsed->Has("--verify");
    const std::string_view name = *format;
    // Unknown names are turned away here, so the last else of the writer chain below can stand for
    // dxf without testing it.
    if (name != "svgfont" && name != "lff" && name != "jhf" && name != "dxf" && name != "svg")
        return ReportUsage(err, "export", "unknown --format \"" + *format + "\"");
    if (verify && (name == "dxf" || name == "svg"))
        return ReportUsage(err, "export", "--verify reads back only svgfont, lff and jhf");
    int codePage = 936;
    if (const std::string* value = parsed->Value("--code-page")) {
        // The parser for character codes serves here as well, which limits the number to 65535; 0
        // passes it and has to be refused separately.
        const auto cp = ParseCharCode(*value);
        if (!cp || *cp == 0)
            return ReportUsage(err, "export", "--code-page must be a code page number");
        codePage = *cp;
    }
    // Has to be a named object that lives until the function returns: reading, writing and
    // verifying all take place while it exists. An unnamed temporary would be gone at the end of
    // this statement.
    const formats::CodePageScope scope(codePage);
    if (!scope.ok())
        return ReportUsage(err, "export",
                           "code page " + std::to_string(codePage) + " is not known here");

    FontSource font;
    if (const OpenResult opened = font.Open(fontPath, error); opened != OpenResult::Opened)
        return ReportError(err, "export", fontPath + ": " + error, ExitStatusOf(opened));
    if (font.IsVersion1())
        return ReportError(err, "export",
                           fontPath +
                               ": a version 1.0 font: open it in the editor "
                               "to upgrade it first",
                           kExitFailed);
    // Progress goes to err, which keeps out for the report alone. Clear is called before other
    // messages are written, so that they do not mix with the progress line.
    formats::ProgressLine progress(err, "export", font.CharCount());
    progress.Step("reading the font");
    const formats::ZsfFontContent content = formats::ReadZsfFontContent(font);
    progress.Clear();
    // Checked before the content is used: after a failed read it may lack glyphs or pairs, and an
    // export of it would pass for the whole font.
    if (font.ReadFailed())
        return ReportError(err, "export", fontPath + ": " + font.ReadFailure(), kExitCannotAccess);
    if (content.tooLarge)
        return ReportError(
            err, "export",
            fontPath + ": its glyphs hold more than " +
                std::to_string(formats::kMostExportedPoints) +
                " points and curves (codes share records, which every format writes once "
                "for each code); nothing was written",
            kExitFailed);
    progress.Step("writing " + std::string(name));

    formats::LossReport report;
    // The content read above is needed here only for its number of kerning pairs. They count as a
    // loss, so the command can end with kExitFailed although ExportGlyphSvgs succeeded.
    if (name == "svg") {
        progress.Clear();  // the folder export writes its own warnings
        const int status = ExportGlyphSvgs(fontPath, *output, out, err, written);
        if (status != kExitOk) return status;
        report.Lose(content.pairs.size(), "kerning pairs", "an SVG of one glyph holds no kerning");
        report.Write(out);
        return report.LostAnything() ? kExitFailed : kExitOk;
    }
    Written file;
    // Right for svgfont as it stands; lff and jhf replace it. For dxf it keeps this value but is
    // never used, since --verify with dxf was refused above.
    formats::ExportFormat verifyAs = formats::ExportFormat::SvgFont;
    if (name == "svgfont") {
        file.text = formats::WriteSvgFont(content, report);
    } else if (name == "lff") {
        file.text = formats::WriteLffFont(content, report);
        verifyAs = formats::ExportFormat::Lff;
        // An empty text means that no glyph could be written. The loss report still goes out, as
        // it holds the reasons, and returning here leaves OUT untouched.
        if (file.text.empty()) {
            progress.Clear();
            report.Write(out);
            return ReportError(
                err, "export",
                fontPath + ": no glyph can be written (see what was lost), and a LibreCAD " +
                    "font needs one; nothing was written",
                kExitFailed);
        }
    } else if (name == "jhf") {
        formats::JhfExport jhf = formats::WriteJhfFont(content, report);
        file.text = std::move(jhf.text);
        file.jhfScale = jhf.scale;
        verifyAs = formats::ExportFormat::Jhf;
    } else {
        // The one writer here that returns its failure through error; no bytes means there is
        // nothing to save.
        auto bytes = formats::WriteDxfSheet(content, report, error);
        if (!bytes) {
            progress.Clear();
            return ReportError(err, "export", *output + ": " + error, kExitCannotAccess);
        }
        file.bytes = std::move(*bytes);
    }
    // The test protects dxf, whose text is empty: an unconditional assign would replace its
    // finished bytes with nothing.
    if (!file.text.empty()) file.bytes.assign(file.text.begin(), file.text.end());
    const bool saved = WriteOutputFile(*output, file.bytes, fontPath, error);
    progress.Clear();
    if (!saved) return ReportError(err, "export", error, kExitCannotAccess);

    // Counts the curves of each stored glyph, so a record that several codes share counts once for
    // each of them.
    std::size_t strokes = 0;
    for (const formats::StoredGlyph& glyph : content.glyphs) strokes += glyph.glyph.curves.size();
    out << *output << ": " << name << " of " << Counted(content.glyphs.size(), "glyph", "glyphs")
        << ", " << Counted(strokes, "stroke", "strokes") << ", "
        << Counted(content.pairs.size(), "kerning pair", "kerning pairs") << " from " << fontPath
        << "\n";
    report.Write(out);
    // Verification can turn this into a failure but never back into a success: an export with
    // losses keeps kExitFailed even if it reads back without differences.
    int status = report.LostAnything() ? kExitFailed : kExitOk;
    if (verify) {
        // Compares against the very bytes passed to WriteOutputFile, through a char view that
        // copies nothing; file.bytes must not change during the call.
        const formats::VerifyResult result = formats::VerifyExport(
            verifyAs, content,
            std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()),
            file.jhfScale);
        if (result.differences.empty()) {
            out << "verified: " << Counted(result.glyphs, "glyph", "glyphs")
                << " read back with the strokes and advances kept";
            // The number of kerning pairs is given for svgfont alone, since the lff and jhf
            // formats hold no kerning.
            if (verifyAs == formats::ExportFormat::SvgFont)
                out << ", and " << Counted(result.pairs, "kerning pair", "kerning pairs");
            out << "\n";
        } else {
            for (const std::string& difference : result.differences)
                out << "verify: " << difference << "\n";
            // The single differences go to out and their number to err. The status is set
            // separately below, because the result of this call is not used.
            ReportError(err, "export",
                        *output + ": the written file does not read back as reported (" +
                            Counted(result.differences.size(), "difference", "differences") + ")",
                        kExitFailed);
            status = kExitFailed;
        }
    }
    return status;
}
