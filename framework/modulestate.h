#pragma once
// Module states: each module (the host program, a plug-in library) keeps its own
// resources and application object. The current module state decides where
// dialog templates are looked up; AFX_MANAGE_STATE makes a module's state
// current for a scope and restores the previous one on every way out.
#include <map>

#include "framework/afxtypes.h"
#include "framework/cstring.h"
#include "framework/dlgtemplate.h"

class CWinApp;

struct AfxBitmapResource {
    const BYTE* bytes;  // a device-independent bitmap, as a .bmp file holds it
    std::size_t size;
};

class AFX_MODULE_STATE {
  public:
    explicit AFX_MODULE_STATE(const char16_t* moduleName);
    ~AFX_MODULE_STATE();
    AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
    AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&) = delete;

    CString m_strModuleName;
    CWinApp* m_pCurrentWinApp = nullptr;

    // Resources of the module. Templates and bitmaps are not copied: they must
    // outlive the module state (static data).
    void AddDialogTemplate(const AfxDialogTemplate& dialogTemplate);
    const AfxDialogTemplate* FindDialogTemplate(UINT id) const;
    void AddBitmap(UINT id, AfxBitmapResource bitmap);
    const AfxBitmapResource* FindBitmap(UINT id) const;

  private:
    std::map<UINT, const AfxDialogTemplate*> m_dialogs;
    std::map<UINT, AfxBitmapResource> m_bitmaps;
};

// The current module state (the process's own until something changes it).
AFX_MODULE_STATE* AfxGetModuleState();
// The process's own module state (the program's).
AFX_MODULE_STATE* AfxGetAppModuleState();
// Makes state current; returns the previous one.
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

// The calling module's own state. Each module that has one links the static
// library zyrframework_module, which defines it with hidden visibility.
AFX_MODULE_STATE* AfxGetStaticModuleState();

class AFX_MAINTAIN_STATE2 {
  public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

  private:
    AFX_MODULE_STATE* m_pPrevModuleState;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)
