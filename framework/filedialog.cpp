/*
 * Holds what a file dialog was asked for and the path the user chose. DoModal hands the dialog to
 * the user backend, which reports the choice through SetChosenPath; the name, extension and folder
 * are then cut from that one stored path on request.
 */
#include "framework/filedialog.h"

#include <string>

#include "framework/backend.h"
#include "framework/platform_files.h"

namespace {

// Gives -1 when there is no slash, so the result plus 1 is the start of the last component either
// way.
int LastSlash(const CString& path) {
    int cut = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == u'/') cut = i;
    }
    return cut;
}

CString CurrentDirectory() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    std::u16string buffer(needed, u'\0');
    const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
    // For "/home" the first call returns 6, terminator included, and the second 5. A folder that
    // grew in between gives at least needed, and the result is empty.
    buffer.resize(length < needed ? length : 0);
    return CString(std::move(buffer));
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char16_t* defaultExt, const char16_t* fileName,
                         DWORD flags, const char16_t* filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog),
      m_strDefExt(defaultExt),
      m_strFileName(fileName),
      m_dwFlags(flags),
      m_strFilter(filter),
      m_pParentWnd(parent) {}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    CUserBackend* backend = AfxGetUserBackend();
    if (!backend) return IDCANCEL;
    // Cleared so that a path from an earlier run cannot pass for a new choice.
    m_strPathName.Empty();
    const INT_PTR result = backend->RunFileDialog(*this);
    return result == IDOK && !m_strPathName.IsEmpty() ? IDOK : IDCANCEL;
}

void CFileDialog::SetChosenPath(const CString& path) {
    CString full = path;
    if (!full.IsEmpty() && full[0] != u'/') {
        CString folder = CurrentDirectory();
        if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != u'/') folder += u'/';
        full = folder + full;
    }
    const int slash = LastSlash(full);
    // Only the last component counts: "/a.b/font" has no extension and gets the default one.
    const bool hasExtension = full.Find(u'.', slash + 1) >= 0;
    if (!full.IsEmpty() && !m_strDefExt.IsEmpty() && !hasExtension) {
        full += u'.';
        full += m_strDefExt;
    }
    m_strPathName = full;
}

CString CFileDialog::GetFileName() const {
    return m_strPathName.Mid(LastSlash(m_strPathName) + 1);
}

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    int dot = -1;
    // The last dot wins: "a.tar.gz" gives "gz".
    for (int i = 0; i < name.GetLength(); ++i) {
        if (name[i] == u'.') dot = i;
    }
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const {
    const int slash = LastSlash(m_strPathName);
    return slash <= 0 ? CString(slash == 0 ? u"/" : u"") : m_strPathName.Left(slash);
}
