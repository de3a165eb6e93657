// A new font file at m_strFileName, with the properties the user enters: used
// by "..." and by Save Char when the named file does not exist.
#include "editor/add_zs_font.h"
#include "fontfile/font_file_io.h"
#include "fontfile/font_write_failure.h"
#include "fontfile/new_zsf.h"
#include "framework/msgbox.h"
#include "host/qglobal.h"

bool CAddZSFont::CreateFontFile() {
    if (AfxMessageBox(QGlobal::gf_Str("ZYRFONT_NEWZSF", u"File does not exist, Create New one?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }
    CNewZsf properties(nullptr);
    if (properties.DoModal() != IDOK) return false;

    const FontHead head = MakeNewFontHead(FontPropertiesOf(properties));
    // Crash-safe: a file of that name that already exists stays whole unless
    // the new one is completely in place.
    const FileResult written = WriteNewFontFile(m_strFileName.ToUtf8(), head);
    if (!written) AfxMessageBox(FailedWriteText(written), MB_OK | MB_ICONERROR);
    if (!NewContentInPlace(written)) return false;
    m_FontHead = head;
    return true;
}
