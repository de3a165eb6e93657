/*
 * Writes each readable glyph of a Zsf font as its own SVG image. ExportGlyphSvgs opens the font,
 * makes the folder, then walks the codes in ascending order, with GlyphSvg turning each glyph into
 * strokes and a canvas box. An unreadable glyph costs a warning, while a failed write ends the run
 * and leaves the files written so far. glyphsWritten is set only when the whole run succeeds.
 */
#include "tools/zsf/formats/glyph_svg_folder.h"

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

constexpr double kPixelsPerCell = 128;

// The glyph as stored, in a box of its cell and its extent.
std::string GlyphSvg(FontSource& font, std::uint16_t code, const zsf::Glyph& glyph) {
    const FontHead& head = font.Head();
    const CellMetrics cell = CellMetricsFor(head, code);
    // A glyph without a size of its own takes the font's default bearings.
    const auto size = font.Size(code);
    const double left = size ? size->fLeftSide : head.fDefLeftSide;
    const double right = size ? size->fRightSide : head.fDefRightSide;

    std::vector<Stroke> strokes;
    GlyphExtent extent;
    const bool inked = ExtentOf(glyph, extent);
    LayoutBox box{0, -double{cell.fDescent}, 0, double{cell.fAscent}};
    // The box spans the advance from the pen at 0: left 1, ink width 6 and right 2 give a maxX of
    // 9.
    box.maxX = left + (inked ? double{extent.maxX} - extent.minX : 0.0) + right;
    for (const zsf::Curve& curve : glyph.curves) {
        Stroke& stroke = strokes.emplace_back();
        for (const zsf::Point& p : curve.points) stroke.push_back({p.x, p.y});
    }
    // Ink may reach outside the cell, so the box grows to hold it and is never made smaller.
    if (inked) {
        box.minX = std::min<double>(box.minX, extent.minX);
        box.maxX = std::max<double>(box.maxX, extent.maxX);
        box.minY = std::min<double>(box.minY, extent.minY);
        box.maxY = std::max<double>(box.maxY, extent.maxY);
    }
    double cellHeight = double{cell.fAscent} + cell.fDescent;
    // Written as !(x > 0) so that NaN is caught too. A cell without a usable height falls back to
    // the box height and then to 1, so CanvasFor gets a positive, finite value.
    if (!(cellHeight > 0) || !std::isfinite(cellHeight)) cellHeight = box.maxY - box.minY;
    if (!(cellHeight > 0) || !std::isfinite(cellHeight)) cellHeight = 1;
    return StrokesToSvg(strokes, CanvasFor(box, cellHeight, kPixelsPerCell));
}

}  // namespace

int ExportGlyphSvgs(const std::string& fontPath, const std::string& dir, std::ostream& out,
                    std::ostream& err, std::size_t& glyphsWritten) {
    std::string error;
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
    // The counter is wider than a code, because a 16-bit one would wrap before reaching a count of
    // 65536.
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
    // Checked after the loop, since a failure to read the font may have shown up there only as
    // glyphs left out.
    if (font.ReadFailed())
        return ReportError(err, "export", fontPath + ": " + font.ReadFailure(), kExitCannotAccess);
    glyphsWritten = static_cast<std::size_t>(written);
    out << written << (written == 1 ? " glyph" : " glyphs") << " written to " << dir << "\n";
    return kExitOk;
}
