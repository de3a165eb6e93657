#pragma once
// The application object. It registers with the module state that is current
// while it is constructed and leaves it when destroyed.
#include "framework/cmdtarget.h"
#include "framework/cstring.h"

class AFX_MODULE_STATE;

class CWinThread : public CCmdTarget {
  public:
    CWinThread();
    ~CWinThread() override;
    virtual BOOL InitInstance();
    virtual int ExitInstance();
};

class CWinApp : public CWinThread {
  public:
    // appName null: the module's name.
    explicit CWinApp(const char16_t* appName = nullptr);
    ~CWinApp() override;

    CString m_pszAppName;
    DWORD m_dwRestartManagerSupportFlags = 0;
    int m_nAutosaveInterval = 5000;  // recovery ping interval, ms

    AFX_MODULE_STATE* GetModuleState() const { return m_pModuleState; }

    DECLARE_MESSAGE_MAP()

  private:
    AFX_MODULE_STATE* m_pModuleState;
};

// The application object of the current module state, or null.
CWinApp* AfxGetApp();
const char16_t* AfxGetAppName();
