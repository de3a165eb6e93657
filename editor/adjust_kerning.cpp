// Adjust kerning: the kerning dialog for the chosen font file.
#include "editor/add_zs_font.h"
#include "fontfile/font_file_open.h"
#include "framework/cfile.h"
#include "framework/msgbox.h"
#include "host/qglobal.h"
#include "kerning/dlg_kern.h"

void CAddZSFont::OnAdjustKerning() {
    // A file shorter than a header is no font file: only the bytes read count.
    FontFileKind kind = FontFileKind::NotFontFile;
    CFile file;
    if (file.Open(m_strFileName, CFile::modeRead | CFile::shareDenyRead | CFile::typeBinary)) {
        kind = ReadFontHeadFrom(file).kind;
        file.Close();
    }
    if (kind != FontFileKind::Current) {
        AfxMessageBox(
            QGlobal::gf_Str("NOFONTFILE", u"Can not find font file,Please select a font file!"),
            MB_OK, 0);
        return;
    }

    CDlgKern kerning(this);
    kerning.m_strFileName = m_strFileName;
    kerning.DoModal();
}
