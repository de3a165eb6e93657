#pragma once
// CDialog: a modal dialog built from a template of the current module's
// resources. DoModal creates its window and controls, runs OnInitDialog, then
// the backend's modal loop until EndDialog, and destroys the window again.
#include "framework/cwnd.h"
#include "framework/dlgtemplate.h"

class CDialog : public CWnd {
  public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or the value given to EndDialog; -1 when the template is
    // not in the current module's resources or no backend can run the loop.
    virtual INT_PTR DoModal();
    // Ends the modal loop after the current message; DoModal returns result.
    void EndDialog(int result);

    // A modeless dialog: created, initialised and shown at once; it lives until
    // DestroyWindow. Tests use it to work on a dialog without a modal loop.
    using CWnd::Create;
    BOOL Create(UINT templateId, CWnd* parent = nullptr);

    // Data exchange into the controls; TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    // The framework's own: OnOK exchanges the controls into the members and ends
    // with IDOK when that succeeds; OnCancel ends with IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();

    UINT GetTemplateId() const { return m_nIDTemplate; }
    const AfxDialogTemplate* GetTemplate() const { return m_pTemplate; }
    bool IsModalLoopDone() const { return m_bEndModal; }
    // The control that Enter presses: the focused push button, else the default one.
    CWnd* GetDefaultButton() const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();

  protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    // The close box means Cancel, unless the Cancel button is disabled.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

  private:
    BOOL CreateFromTemplate(const AfxDialogTemplate& dialogTemplate);
    void ShowAfterInit(BOOL focusFirst);
    void HideBeforeDestroy(HWND focusAfter);

    const AfxDialogTemplate* m_pTemplate = nullptr;
    bool m_bEndModal = false;
    int m_nModalResult = -1;
};
