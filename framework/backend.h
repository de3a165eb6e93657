#pragma once
// The user side of the framework. A backend turns the user's input into the
// model's actions, runs modal loops and answers message boxes and file dialogs.
// One backend serves the whole process (the host and every plug-in).
#include "framework/afxtypes.h"
#include "framework/cstring.h"

class CDialog;
class CFileDialog;

class CUserBackend {
  public:
    virtual ~CUserBackend();

    // Runs until dialog.IsModalLoopDone(), applying user input to the dialog.
    virtual void RunModalLoop(CDialog& dialog) = 0;
    // The user's answer: one of the answers the box's type offers.
    virtual int ShowMessageBox(const CString& text, const CString& caption, UINT type) = 0;
    // IDOK after dialog.SetChosenPath, or IDCANCEL.
    virtual INT_PTR RunFileDialog(CFileDialog& dialog) = 0;
};

// The process's backend; null when none is installed (modal dialogs then fail).
CUserBackend* AfxGetUserBackend();
// Installs backend (null to remove); returns the previous one.
CUserBackend* AfxSetUserBackend(CUserBackend* backend);
