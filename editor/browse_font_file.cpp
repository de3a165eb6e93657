// "...": choosing and upgrading the font file (creating one is
// create_font_file.cpp).
#include <optional>
#include <vector>

#include "editor/add_zs_font.h"
#include "fontfile/font_file_open.h"
#include "fontfile/font_head.h"
#include "fontfile/font_write_failure.h"
#include "framework/cfile.h"
#include "framework/filedialog.h"
#include "framework/msgbox.h"
#include "framework/platform_files.h"
#include "host/qglobal.h"
#include "host/zsf_font.h"

namespace {

constexpr DWORD kDirectoryBuffer = 299;  // wide characters
constexpr char16_t kFontFilter[] = u"Zyr Single Font(*.zsf)|*.zsf||";

// The whole current directory, also one longer than the usual buffer, so that
// it can always be restored; empty when it cannot be read.
CString CurrentDirectory() {
    std::vector<char16_t> buffer(kDirectoryBuffer);
    DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length >= buffer.size()) {
        buffer.resize(length);
        length = ::GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    if (length == 0 || length >= buffer.size()) return CString();
    return CString(buffer.data(), static_cast<int>(length));
}

void RestoreDirectory(const CString& directory) {
    if (!directory.IsEmpty()) ::SetCurrentDirectoryW(directory.GetString());
}

}  // namespace

void CAddZSFont::OnBrowseFontFile() {
    // The file dialog opens in the current directory: the host's font folder
    // for the time it is open.
    const CString savedDirectory = CurrentDirectory();
    ::SetCurrentDirectoryW(QGlobal::gf_GetFontPath().GetString());

    CFileDialog dialog(TRUE, u"", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFontFilter,
                       this, 0, TRUE);
    if (dialog.DoModal() != IDOK) {
        RestoreDirectory(savedDirectory);
        return;
    }
    EnableFontFileButtons(FALSE);
    RestoreDirectory(savedDirectory);

    m_strFileName = dialog.GetPathName();
    UpdateData(FALSE);

    if (!FontFileExists(m_strFileName) && !CreateFontFile()) return;

    CFile file;
    if (!file.Open(m_strFileName.GetString(),
                   CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate)) {
        if (const auto text = UnusableFontFileText(file.GetLastError()))
            AfxMessageBox(*text, MB_OK | MB_ICONERROR);
        return;
    }
    // A rejected file leaves the header copy as it was, so that the cells
    // derived from it stay sound.
    const std::optional<FontHead> head = ReadFontHeadAt(file);
    if (!head) {
        file.Close();
        return;
    }
    if (head->nVersion == kFontVersion1) {
        AfxMessageBox(QGlobal::gf_Str("ZYRFONT_VER1",
                                      u"current font file version is 1.0 convert "
                                      u"to 2.0!\nYou must restart tarvo2"),
                      MB_OK);
        // The upgrade reads through this open file (positioned after the header)
        // and replaces the file's content crash-safely.
        const BOOL upgraded = ZSF_Convert1xto2x(&file);
        file.Close();
        if (!upgraded) {
            // Nothing changed, so there is nothing to restart for: the editor
            // stays open, as after any file that cannot be used.
            AfxMessageBox(QGlobal::gf_Str("ZYRFONT_VER1FAILED",
                                          u"The font file could not be converted to version "
                                          u"2.0; it is left as it was."),
                          MB_OK | MB_ICONERROR);
            return;
        }
        m_FontHead = *head;
        OnOK();
        return;
    }

    file.Close();
    m_FontHead = *head;
    SetPreviewCellFromHead();
    // The fields keep their text: the next exchange from them replaces these.
    m_fLeftSide = m_FontHead.fDefLeftSide;
    m_fRightSide = m_FontHead.fDefRightSide;
    m_wndShowFont.FitView();
    EnableFontFileButtons(TRUE);
}
