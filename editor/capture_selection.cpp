// The host selection becomes the glyph under edit when the editor opens.
#include "editor/add_zs_font.h"
#include "host/geometry.h"
#include "host/t3_entity.h"

void CAddZSFont::CaptureSelection() {
    FreeGlyph();
    // A combined copy: the host drawing's own entities stay where they are.
    void* combined = T3_GetAllPickEntCombine(T3_GetEntMgrFromCmdMgr(T3_GetCmdMgr()));
    if (combined) {
        m_pEntChar = combined;
        double minX = 0.0, minY = 0.0, angle = 0.0, maxX = 0.0, maxY = 0.0, b = 0.0;
        T3_GetEntPos(combined, minX, minY, angle, maxX, maxY, b);
        // The lower-left corner goes to the origin, where the base line meets the
        // cell's left edge; nothing is scaled.
        CMatrix2d toOrigin;
        toOrigin.Identity();
        toOrigin.Move(-minX, -minY);
        T3_EntTransform(combined, toOrigin, 1);
        T3_EntUpdatebox(combined, 0);
    }
    m_wndShowFont.m_pEntChar = m_pEntChar;
    m_wndShowFont.FitView();
}
