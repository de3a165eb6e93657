#pragma once
// The file open/save dialog. The backend asks the user; the dialog opens in the
// process's current directory.
#include "framework/afxtypes.h"
#include "framework/cstring.h"

class CWnd;

constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

class CFileDialog {
  public:
    // filter: "Name(*.ext)|*.ext||"; defaultExt: appended to a chosen name that
    // has no extension (null or "" appends nothing). vistaStyle is accepted only.
    CFileDialog(BOOL openFileDialog, const char16_t* defaultExt = nullptr,
                const char16_t* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                const char16_t* filter = nullptr, CWnd* parent = nullptr, DWORD size = 0,
                BOOL vistaStyle = TRUE);
    virtual ~CFileDialog();

    // IDOK with a path chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();

    CString GetPathName() const { return m_strPathName; }  // full path
    CString GetFileName() const;                           // its last part
    CString GetFileExt() const;                            // without the dot
    CString GetFolderPath() const;

    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }
    const CString& GetDefaultExt() const { return m_strDefExt; }
    const CString& GetInitialFileName() const { return m_strFileName; }
    const CString& GetFilter() const { return m_strFilter; }
    DWORD GetFlags() const { return m_dwFlags; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    // For backends: the user's choice, made absolute against the current
    // directory, with the default extension added where the name has none.
    void SetChosenPath(const CString& path);

  private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    DWORD m_dwFlags;
    CString m_strFilter;
    CWnd* m_pParentWnd;
    CString m_strPathName;
};
