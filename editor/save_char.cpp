// Save Char: the glyph under edit is stored in the font file.
#include <memory>

#include "editor/add_zs_font.h"
#include "fontfile/char_without_code.h"
#include "fontfile/font_file_open.h"
#include "fontfile/font_head.h"
#include "fontfile/font_write_failure.h"
#include "framework/msgbox.h"
#include "host/geometry.h"
#include "host/qglobal.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "preview/glyph_transform.h"

namespace {

// See fontfile/char_without_code.h.
bool HasOwnCharCode(const CString& text, std::uint16_t code) {
    if (code == 0) return false;
    char16_t first[2] = {0, 0};
    if (QGlobal::gf_AsciiToDoubleByte(text, first, 1) < 1) return false;
    if (first[0] <= 255) return true;
    unsigned char bytes[3] = {0, 0, 0};
    return QGlobal::gf_UnicodeToAnsi(&first[0], bytes, 2) > 0;
}

}  // namespace

void CAddZSFont::OnSaveChar() {
    UpdateData(TRUE);
    if (m_strFileName.IsEmpty() || m_strChar.IsEmpty()) return;
    SaveChar();
}

bool CAddZSFont::SaveChar() {
    if (m_strFileName.IsEmpty() || m_strChar.IsEmpty()) return false;
    // Checked first, so that no file is created for a character that cannot be stored.
    if (!HasOwnCharCode(m_strChar, GetCharCode())) {
        ReportCharWithoutCode();
        return false;
    }
    if (!FontFileExists(m_strFileName) && !CreateFontFile()) return false;

    auto reader = std::make_unique<CZsfFont>();
    if (!reader->ReadZsfFile(m_strFileName)) {
        AfxMessageBox(u"Error open file", MB_OK);
        return false;
    }
    if (reader->m_nVersion != kFontVersion2) return false;

    const std::uint16_t code = GetCharCode();
    if (void* glyph = MakeStoredGlyph()) {
        // The reader replaces the file crash-safely; a store that did not
        // happen is said, since the editor shows no confirmation either way.
        if (!reader->SetEntToCharCurve(code, glyph, m_fLeftSide, m_fRightSide))
            AfxMessageBox(FailedWriteText(reader->GetLastErrorText()), MB_OK | MB_ICONERROR);
        else if (reader->GetLastOutcome().code == zsf::OutcomeCode::FolderNotFlushed)
            AfxMessageBox(NotFlushedText(reader->GetLastErrorText()), MB_OK | MB_ICONERROR);
        T3_SafeDestroyEnt(glyph);
    }
    return true;
}

void* CAddZSFont::MakeStoredGlyph() {
    if (!m_pEntChar) return nullptr;
    void* copy = T3_GetEntCopy(m_pEntChar);
    // The preview draws through the same transform, so what it shows is stored.
    const CMatrix2d placement =
        MakeGlyphTransform(T3_GetEntBox(m_pEntChar).min,
                           GlyphPlacement{m_fOffsetY, m_fScaleX, m_fScaleY, m_fLeftSide});
    T3_EntTransform(copy, placement, 255);
    T3_EntUpdatebox(copy, 0);
    return copy;
}
