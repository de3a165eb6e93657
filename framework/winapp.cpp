/*
 * Ties the application object to the module state current at its construction. AfxGetApp looks in
 * the state current at the call, so its result depends on which module is active.
 */
#include "framework/winapp.h"

#include "framework/modulestate.h"

CWinThread::CWinThread() = default;
CWinThread::~CWinThread() = default;
BOOL CWinThread::InitInstance() {
    return TRUE;
}
int CWinThread::ExitInstance() {
    return 0;
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char16_t* appName) : m_pModuleState(AfxGetModuleState()) {
    m_pszAppName = appName ? CString(appName) : m_pModuleState->m_strModuleName;
    m_pModuleState->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
    // An application object registered later stays registered when this one ends.
    if (m_pModuleState->m_pCurrentWinApp == this) m_pModuleState->m_pCurrentWinApp = nullptr;
}

CWinApp* AfxGetApp() {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

const char16_t* AfxGetAppName() {
    CWinApp* app = AfxGetApp();
    // The pointer belongs to the string it came from and lasts only while that string is
    // unchanged.
    return app ? app->m_pszAppName.GetString() : AfxGetModuleState()->m_strModuleName.GetString();
}
