#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "fontfile/cell_metrics.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/stroke_image.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf export FONT DIR\n"
    "Writes one SVG file per stored glyph into DIR (created if missing), named by the\n"
    "glyph's code in decimal: 65.svg for code 65 'A'. Each shows the glyph as stored,\n"
    "in its cell from the left edge to its advance (left bearing + glyph width +\n"
    "right bearing) and from the descent to the ascent line. Files of those names are\n"
    "replaced, but never the font file itself. Glyphs that cannot be read are left\n"
    "out, with a warning. The font file is only read.\n"
    "\n"
    "Exit status: 0 written (also after warnings); 1 not a font file, or its header\n"
    "or tables are damaged; 2 wrong usage, FONT cannot be read, or DIR or a file in\n"
    "it cannot be written.\n";

constexpr double kPixelsPerCell = 128;

// The glyph as stored, in a box of its cell and its extent.
std::string GlyphSvg(FontSource& font, std::uint16_t code, const zsf::Glyph& glyph) {
    const FontHead& head = font.Head();
    const CellMetrics cell = CellMetricsFor(head, code);
    const auto size = font.Size(code);
    const double left = size ? size->fLeftSide : head.fDefLeftSide;
    const double right = size ? size->fRightSide : head.fDefRightSide;

    std::vector<Stroke> strokes;
    GlyphExtent extent;
    const bool inked = ExtentOf(glyph, extent);
    LayoutBox box{0, -double{cell.fDescent}, 0, double{cell.fAscent}};
    box.maxX = left + (inked ? double{extent.maxX} - extent.minX : 0.0) + right;
    for (const zsf::Curve& curve : glyph.curves) {
        Stroke& stroke = strokes.emplace_back();
        for (const zsf::Point& p : curve.points) stroke.push_back({p.x, p.y});
    }
    if (inked) {
        box.minX = std::min<double>(box.minX, extent.minX);
        box.maxX = std::max<double>(box.maxX, extent.maxX);
        box.minY = std::min<double>(box.minY, extent.minY);
        box.maxY = std::max<double>(box.maxY, extent.maxY);
    }
    double cellHeight = double{cell.fAscent} + cell.fDescent;
    if (!(cellHeight > 0) || !std::isfinite(cellHeight)) cellHeight = box.maxY - box.minY;
    if (!(cellHeight > 0) || !std::isfinite(cellHeight)) cellHeight = 1;
    return StrokesToSvg(strokes, CanvasFor(box, cellHeight, kPixelsPerCell));
}

}  // namespace

int RunExport(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, {}, error);
    if (!parsed) return ReportUsage(err, "export", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 2) return ReportUsage(err, "export", "expects FONT and DIR");
    const std::string& fontPath = parsed->positional[0];
    const std::string& dir = parsed->positional[1];
    FontSource font;
    if (const OpenResult opened = font.Open(fontPath, error); opened != OpenResult::Opened)
        return ReportError(err, "export", fontPath + ": " + error, ExitStatusOf(opened));

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        return ReportError(err, "export",
                           dir + ": cannot be made a folder" + (ec ? ": " + ec.message() : ""),
                           kExitCannotAccess);
    int written = 0;
    for (std::uint32_t code = 0; code < font.CharCount(); ++code) {
        const auto c = static_cast<std::uint16_t>(code);
        if (!font.HasGlyphEntry(c)) continue;
        const auto glyph = font.Glyph(c);
        if (!glyph) {
            ReportError(
                err, "export",
                "warning: the glyph of code " + DescribeCode(c) + " cannot be read and is left out",
                kExitOk);
            continue;
        }
        const std::string svg = GlyphSvg(font, c, *glyph);
        const std::string path =
            (std::filesystem::path(dir) / (std::to_string(code) + ".svg")).string();
        if (!WriteOutputFile(path, {reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()},
                             fontPath, error))
            return ReportError(err, "export", error, kExitCannotAccess);
        ++written;
    }
    if (font.ReadFailed())
        return ReportError(err, "export", fontPath + ": " + font.ReadFailure(), kExitCannotAccess);
    out << written << (written == 1 ? " glyph" : " glyphs") << " written to " << dir << "\n";
    return kExitOk;
}
