/*
 * Draws a font's glyphs on a grid through dxflib and returns the drawing's bytes. WriteDxfSheet
 * hands DxfFileBytes a callback that writes the header, tables and blocks, then a cell, the
 * strokes and a code label for each glyph, then the objects section. SheetPlaceOf turns a glyph's
 * index into the pen position from which WriteGlyph offsets everything. The loss report is filled
 * only once the bytes exist, so a failed write leaves it untouched.
 */
#include "tools/zsf/formats/dxf_sheet_writer.h"

#include <dxflib/dl_dxf.h>

#include <algorithm>

#include "interchange/dxf_file_bytes.h"
#include "tools/zsf/formats/export_characters.h"

namespace formats {
namespace {

constexpr std::size_t kColumns = 16;

// One pitch serves columns and rows: the larger of the widest advance and the cell height, plus a
// quarter. A widest advance of 16 and a cell height of 20 give 25; a font with neither glyphs nor
// a positive height still gets 1.25.
double Pitch(const ZsfFontContent& font) {
    float widest = 0;
    for (const StoredGlyph& glyph : font.glyphs) widest = std::max(widest, glyph.advance);
    const double height = font.cellHeight > 0 ? font.cellHeight : 1;
    return std::max<double>(widest, height) * 1.25;
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) {
    dxf.writeHeader(dw);
    dw.sectionEnd();
    dw.sectionTables();
    dxf.writeVPort(dw);
    // The counts given to tableLinetypes and tableLayers must match the entries written after
    // them, so adding a layer takes both edits.
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(4);
    for (const auto& [name, color] :
         {std::pair{"0", 7}, std::pair{"GLYPHS", 7}, std::pair{"CELLS", 8}, std::pair{"CODES", 3}})
        dxf.writeLayer(dw, DL_LayerData(name, 0),
                       DL_Attributes(std::string(""), color, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();
}

void WritePolyline(DL_Dxf& dxf, DL_WriterA& dw,
                   const std::vector<std::pair<double, double>>& points, bool closed,
                   const char* layer) {
    // The vertex count is written ahead of the vertices, so it must equal the number of
    // writeVertex calls below. Color 256 means by layer.
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                      DL_Attributes(layer, 256, -1, "BYLAYER", 1.0));
    for (const auto& [x, y] : points) dxf.writeVertex(dw, DL_VertexData(x, y, 0, 0));
    dxf.writePolylineEnd(dw);
}

void WriteGlyph(DL_Dxf& dxf, DL_WriterA& dw, const ZsfFontContent& font, const StoredGlyph& glyph,
                SheetPlace at) {
    const double ascent = font.ascent, descent = font.descent;
    WritePolyline(dxf, dw,
                  {{at.x, at.y - descent},
                   {at.x + glyph.advance, at.y - descent},
                   {at.x + glyph.advance, at.y + ascent},
                   {at.x, at.y + ascent}},
                  true, "CELLS");
    for (const zsf::Curve& curve : glyph.glyph.curves) {
        if (curve.points.empty()) continue;
        std::vector<std::pair<double, double>> points;
        for (const zsf::Point& p : curve.points)
            points.emplace_back(at.x + PlacedX(glyph, p.x), at.y + p.y);
        // A one-point stroke is a dot; doubling the point gives the polyline a second vertex, so
        // it becomes a zero-length segment.
        if (points.size() == 1) points.push_back(points.front());
        WritePolyline(dxf, dw, points, false, "GLYPHS");
    }
    // The label is 12% of the cell height tall and is placed 1.5 label heights below the descent
    // line: for a cell height of 20, 2.4 tall and 3.6 below.
    const double height = (font.cellHeight > 0 ? font.cellHeight : 1) * 0.12;
    dxf.writeText(dw,
                  DL_TextData(at.x, at.y - descent - 1.5 * height, 0, 0, 0, 0, height, 1.0, 0, 0, 0,
                              CodeName(glyph.code), "standard", 0.0),
                  DL_Attributes("CODES", 256, -1, "BYLAYER", 1.0));
}

}  // namespace

// Rows run downward, hence the negative y: with a pitch of 25, index 17 is column 1 of row 1, at
// (25, -25).
SheetPlace SheetPlaceOf(const ZsfFontContent& font, std::size_t index) {
    const double pitch = Pitch(font);
    return {static_cast<double>(index % kColumns) * pitch,
            -static_cast<double>(index / kColumns) * pitch};
}

std::optional<std::vector<std::uint8_t>> WriteDxfSheet(const ZsfFontContent& font,
                                                       LossReport& report, std::string& error) {
    auto bytes = interchange::DxfFileBytes(
        DL_Codes::AC1015,
        [&font](DL_Dxf& dxf, DL_WriterA& dw) {
            WriteTables(dxf, dw);
            dw.sectionEntities();
            for (std::size_t i = 0; i < font.glyphs.size(); ++i)
                WriteGlyph(dxf, dw, font, font.glyphs[i], SheetPlaceOf(font, i));
            dw.sectionEnd();
            dxf.writeObjects(dw);
            dxf.writeObjectsEnd(dw);
        },
        error);
    if (!bytes) return std::nullopt;
    report.Lose(font.pairs.size(), "kerning pairs", "a DXF sheet holds no kerning");
    if (!font.unreadable.empty())
        report.Lose(font.unreadable.size(), "glyphs", "damaged records in the font");
    report.Note("a DXF sheet is for looking at and cutting; no import reads it back as a font");
    return bytes;
}

}  // namespace formats
