// Update Font: the font's properties are rewritten in its header.
#include <optional>

#include "editor/add_zs_font.h"
#include "fontfile/font_file_io.h"
#include "fontfile/font_file_open.h"
#include "fontfile/font_write_failure.h"
#include "fontfile/new_zsf.h"
#include "framework/cfile.h"
#include "framework/msgbox.h"
#include "host/qglobal.h"

void CAddZSFont::OnUpdateFont() {
    UpdateData(TRUE);
    if (m_strFileName.IsEmpty()) return;

    // Not created when missing: a button that changes nothing leaves no empty
    // file behind.
    CFile file;
    if (!file.Open(m_strFileName.GetString(), CFile::modeReadWrite)) {
        if (const auto text = UnusableFontFileText(file.GetLastError()))
            AfxMessageBox(*text, MB_OK | MB_ICONERROR);
        return;
    }
    // A file shorter than a header is no font file either: writing a header
    // into it would make it longer. Either leaves the header copy as it was.
    const std::optional<FontHead> head = ReadFontHeadAt(file);
    if (!head) {
        file.Close();
        return;
    }
    // The rest of a version 1.0 file has the older layout, which only the
    // upgrade of "..." reads; its header is not rewritten here, as the kerning
    // dialog refuses it too.
    if (head->nVersion == kFontVersion1) {
        file.Close();
        AfxMessageBox(
            QGlobal::gf_Str("NOFONTFILE", u"Can not find font file,Please select a font file!"),
            MB_OK);
        return;
    }
    m_FontHead = *head;

    CNewZsf properties(nullptr);
    FillFromFontHead(properties, m_FontHead);
    if (properties.DoModal() == IDOK) {
        FontHead edited = m_FontHead;
        ApplyFontProperties(edited, FontPropertiesOf(properties));
        // Crash-safe: the whole file is written anew with the new header and
        // every later byte as it was, then put in place of the old one.
        const FileResult written = RewriteFontHead(file.GetFilePath().ToUtf8(), edited);
        if (!written) AfxMessageBox(FailedWriteText(written), MB_OK | MB_ICONERROR);
        // Otherwise the file and the header copy stay as read; the preview
        // below shows them, as after Cancel.
        if (NewContentInPlace(written)) m_FontHead = edited;
    }
    file.Close();

    SetPreviewCellFromHead();
    m_wndShowFont.FitView();
}
