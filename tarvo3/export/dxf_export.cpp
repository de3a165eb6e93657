/*
 * Writes the drawing through dxflib as a sequence of sections: header, tables, an empty blocks
 * section, then the entities. The sections are written inside a callback, and DxfFileBytes returns
 * the resulting bytes or sets the error. The tables come before the entities because the polylines
 * refer to layer 0, which is defined there.
 */
#include "tarvo3/export/dxf_export.h"

#include <dxflib/dl_dxf.h>

#include "interchange/dxf_file_bytes.h"
#include "kernel/document.h"

namespace {

// Every table opened here is closed with tableEnd before the next begins, and the closing
// sectionEnd ends the section that sectionTables opened.
void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(1);
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(1);
    dxf.writeLayer(dw, DL_LayerData("0", 0),
                   DL_Attributes(std::string(), DL_Codes::black, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dw.sectionEnd();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DrawingToDxf(const EntityManager& drawing,
                                                      std::string& error) {
    return interchange::DxfFileBytes(
        DL_VERSION_R12,
        [&drawing](DL_Dxf& dxf, DL_WriterA& dw) {
            dxf.writeHeader(dw);
            // writeHeader leaves its section open, so it is closed here.
            dw.sectionEnd();
            WriteTables(dxf, dw);
            dw.sectionBlocks();
            dw.sectionEnd();
            dw.sectionEntities();
            // Colour 256 means by layer in DXF, so the polylines take the colour of layer 0.
            const DL_Attributes attributes("0", 256, -1, "BYLAYER", 1.0);
            for (std::size_t i = 0; i < drawing.Count(); ++i) {
                for (const T3Curve& curve : drawing.At(i).Curves()) {
                    if (curve.points.empty()) continue;
                    // The flags are 0, an open polyline: a closed curve looks closed only if its
                    // last point repeats its first.
                    dxf.writePolyline(
                        dw, DL_PolylineData(static_cast<int>(curve.points.size()), 0, 0, 0),
                        attributes);
                    for (const Pt2d& p : curve.points)
                        dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
                    dxf.writePolylineEnd(dw);
                }
            }
            dw.sectionEnd();
        },
        error);
}
