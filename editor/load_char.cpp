// Load Char: a stored character becomes the glyph under edit.
#include <memory>

#include "editor/add_zs_font.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"

void CAddZSFont::OnLoadChar() {
    UpdateData(TRUE);
    // The glyph under edit goes in every case, also when nothing is loaded.
    FreeGlyph();

    if (!m_strChar.IsEmpty() && !m_strFileName.IsEmpty()) {
        const std::uint16_t code = GetCharCode();
        auto reader = std::make_unique<CZsfFont>();
        if (reader->ReadZsfFile(m_strFileName)) {
            // The glyph by the character as typed, the bearings by its code.
            if (void* glyph = reader->LoadChar(static_cast<std::uint16_t>(m_strChar[0]))) {
                m_pEntChar = glyph;
                T3_EntUpdatebox(m_pEntChar, 0);
            }
            CharSizeData size{};
            if (reader->GetCharSizeData(code, size)) {
                m_fLeftSide = size.fLeftSide;
                m_fRightSide = size.fRightSide;
            }
        }
    }

    m_fOffsetY = 0.0f;
    m_fScaleX = 1.0f;
    m_fScaleY = 1.0f;
    m_wndShowFont.m_fOffsetY = 0.0f;
    m_wndShowFont.m_fScaleX = 1.0f;
    m_wndShowFont.m_fScaleY = 1.0f;
    m_wndShowFont.m_fLeftSide = m_fLeftSide;
    m_wndShowFont.m_fRightSide = m_fRightSide;
    // The cell comes from the header of the chosen font file, not from this read.
    SetPreviewCellFromHead();
    m_wndShowFont.m_pEntChar = m_pEntChar;
    m_wndShowFont.FitView();

    UpdateData(FALSE);
}
