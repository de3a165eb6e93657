#include "tarvo3/export/dxf_export.h"

#include <dl_dxf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "kernel/document.h"

namespace {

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

bool WriteDrawingDxf(const EntityManager& drawing, const std::string& path, std::string* error) {
    // Written beside the target and renamed over it, so that a failure never
    // leaves half a file under the name.
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        *error = path + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    // The file gets the mode a new file would get, not mkstemp's private one.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(temporary.c_str(), DL_VERSION_R12));
        if (!dw) {
            std::remove(temporary.c_str());
            *error = path + ": cannot be written";
            return false;
        }
        dxf.writeHeader(*dw);
        dw->sectionEnd();
        WriteTables(dxf, *dw);
        dw->sectionBlocks();
        dw->sectionEnd();
        dw->sectionEntities();
        const DL_Attributes attributes("0", 256, -1, "BYLAYER", 1.0);
        for (std::size_t i = 0; i < drawing.Count(); ++i) {
            for (const T3Curve& curve : drawing.At(i).Curves()) {
                if (curve.points.empty()) continue;
                dxf.writePolyline(*dw,
                                  DL_PolylineData(static_cast<int>(curve.points.size()), 0, 0, 0),
                                  attributes);
                for (const Pt2d& p : curve.points)
                    dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0, 0));
                dxf.writePolylineEnd(*dw);
            }
        }
        dw->sectionEnd();
        dw->dxfEOF();
        dw->close();
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        *error = path + ": cannot be written: " + ec.message();
        return false;
    }
    return true;
}
