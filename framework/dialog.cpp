/*
 * Builds a dialog window and its controls from a template, then runs it modally or leaves it open.
 * DoModal and Create share the same path: CreateFromTemplate makes a hidden window, OnInitDialog
 * fills the controls, and ShowAfterInit sets the focus, shows the window and invalidates it.
 * EndDialog only stores a result and a flag; DoModal returns that result once the backend's loop
 * is over. Handlers may end or destroy the dialog at several points, so m_hWnd is tested again
 * after they have run.
 */
#include "framework/dialog.h"

#include "framework/backend.h"
#include "framework/modulestate.h"

namespace {

bool IsPushButton(HWND w) {
    return w && (w->kind == AfxWindowKind::PushButton || w->kind == AfxWindowKind::DefPushButton);
}

// Goes by template order and looks at the control's own visible flag, so it also works while the
// dialog itself is still hidden. Null when no control qualifies.
HWND FirstTabStop(HWND dialog) {
    for (HWND c : dialog->children) {
        if ((c->style & WS_TABSTOP) && c->enabled && c->visible) return c;
    }
    return nullptr;
}

void InvalidateTree(HWND w) {
    ::InvalidateRect(w, nullptr, TRUE);
    for (HWND c : w->children) InvalidateTree(c);
}

// An up-down control with UDS_AUTOBUDDY takes the control before it as buddy;
// with UDS_ALIGNRIGHT it moves to the buddy's right edge, which gives up the room.
void AlignSpinToBuddy(HWND spin, HWND buddy) {
    if (!buddy || !(spin->style & UDS_AUTOBUDDY) || !(spin->style & UDS_ALIGNRIGHT)) return;
    const int width = spin->rect.Width();
    // With a buddy spanning 10 to 60 and a spin 12 wide, the buddy shrinks to 10 to 48 and the
    // spin takes 48 to 60, with the buddy's top and bottom.
    buddy->rect.right -= width;
    spin->rect =
        CRect{buddy->rect.right, buddy->rect.top, buddy->rect.right + width, buddy->rect.bottom};
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // The derived part of the object is already gone here, so overrides in derived classes no
    // longer run for what this call triggers.
    DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(const AfxDialogTemplate& t) {
    const AfxBaseUnits units = AfxGetDialogBaseUnits(t.fontName, t.pointSize);
    const CRect client = AfxMapDialogRect(units, 0, 0, t.cx, t.cy);
    // WS_VISIBLE is held back even if the template has it; ShowAfterInit shows the dialog once it
    // is initialised.
    HWND dialog = afx::CreateWindowModel(AfxWindowKind::Dialog, t.id, t.style & ~WS_VISIBLE,
                                         CString(t.caption), client, nullptr);
    dialog->owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    dialog->dialogTemplate = &t;
    m_hWnd = dialog;
    dialog->object = this;
    HWND previous = nullptr;
    for (const AfxControlTemplate& c : t.controls) {
        HWND w = afx::CreateWindowModel(AfxWindowKindOf(c.kind), static_cast<UINT>(c.id),
                                        c.style | WS_CHILD | WS_VISIBLE, CString(c.text),
                                        AfxMapDialogRect(units, c.x, c.y, c.cx, c.cy), dialog);
        w->imageId = c.imageId;
        // The picture's bitmap comes from the module whose template this is.
        if (c.imageId != 0) w->bitmap = AfxGetModuleState()->FindBitmap(c.imageId);
        // Each control starts with a plain CWnd owned by its window, so it has an object even if
        // no DDX_Control ever attaches one.
        w->ownObject = std::make_unique<CWnd>();
        w->ownObject->m_hWnd = w;
        w->object = w->ownObject.get();
        // Only the control directly before the spin in the template can be its buddy; a spin that
        // comes first gets null and stays where it is.
        if (w->kind == AfxWindowKind::Spin) AlignSpinToBuddy(w, previous);
        previous = w;
    }
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd) return -1;
    const AfxDialogTemplate* t = AfxGetModuleState()->FindDialogTemplate(m_nIDTemplate);
    CUserBackend* backend = AfxGetUserBackend();
    if (!t || !backend) return -1;
    m_pTemplate = t;
    m_bEndModal = false;
    // Remains the result if the loop ends without EndDialog having been called.
    m_nModalResult = -1;

    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    // An owner that was already disabled is not enabled again afterwards, which matters when
    // something else disabled it.
    const bool disableOwner = owner && owner->enabled;
    const HWND focusBefore = ::GetFocus();

    // Every way out (also an exception from a handler) destroys the window and
    // gives the owner back its input.
    struct Cleanup {
        CDialog* dialog;
        HWND owner;
        bool reenable;
        HWND focus;
        ~Cleanup() {
            dialog->DestroyWindow();
            // The owner is enabled before the focus goes back, since the window that had it may be
            // the owner or one of its children. IsWindow guards against that window having been
            // destroyed meanwhile.
            if (reenable) ::EnableWindow(owner, TRUE);
            if (::IsWindow(focus)) ::SetFocus(focus);
        }
    } cleanup{this, owner, disableOwner, focusBefore};
    if (disableOwner) ::EnableWindow(owner, FALSE);

    CreateFromTemplate(*t);
    const BOOL focusFirst = OnInitDialog();
    // OnInitDialog may already have called EndDialog or destroyed the window; the dialog is then
    // never shown and the loop is skipped.
    if (!m_bEndModal && m_hWnd) {
        ShowAfterInit(focusFirst);
        backend->RunModalLoop(*this);
    }
    HideBeforeDestroy(focusBefore);
    // The result is copied before cleanup's destructor destroys the window, so handlers that run
    // during destruction cannot change what is returned.
    return m_nModalResult;
}

void CDialog::HideBeforeDestroy(HWND focusAfter) {
    if (!m_hWnd) return;
    // Hiding the dialog takes the focus from its control while the dialog still
    // handles messages: a control that loses it reports EN_KILLFOCUS, also after
    // OnOK has read the fields.
    HWND focus = ::GetFocus();
    if (focus && (focus == m_hWnd || focus->parent == m_hWnd)) {
        afx::SetFocusWindow(::IsWindow(focusAfter) ? focusAfter : nullptr);
    }
    // Tested again because a handler run by the focus change may have destroyed the window.
    if (m_hWnd) m_hWnd->visible = false;
}

// Unlike DoModal it leaves the owner enabled and runs no loop. FALSE also when OnInitDialog or a
// handler run while showing destroyed the window.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd) return FALSE;
    const AfxDialogTemplate* t = AfxGetModuleState()->FindDialogTemplate(templateId);
    if (!t) return FALSE;
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    m_pTemplate = t;
    m_bEndModal = false;
    m_nModalResult = -1;
    CreateFromTemplate(*t);
    const BOOL focusFirst = OnInitDialog();
    if (m_hWnd) ShowAfterInit(focusFirst);
    return m_hWnd ? TRUE : FALSE;
}

void CDialog::ShowAfterInit(BOOL focusFirst) {
    if (focusFirst) {
        if (HWND first = FirstTabStop(m_hWnd)) ::SetFocus(first);
    }
    m_hWnd->visible = true;
    InvalidateTree(m_hWnd);
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEndModal = true;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // After an invalid field the dialog stays open, with the focus where the exchange put it.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE) return CWnd::DefWindowProc(message, wParam, lParam);
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (cancel && !cancel->enabled) return 0;
    // Sent as a click on Cancel so that the message map, and with it an overridden OnCancel,
    // decides what closing does. Without a Cancel button the command still goes out, with a null
    // lParam.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    return 0;
}

CWnd* CDialog::GetDefaultButton() const {
    if (!m_hWnd) return nullptr;
    HWND focus = ::GetFocus();
    if (IsPushButton(focus) && focus->parent == m_hWnd) return FromHandle(focus);
    for (HWND c : m_hWnd->children) {
        if (c->kind == AfxWindowKind::DefPushButton) return FromHandle(c);
    }
    return GetDlgItem(IDOK);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control && control->m_hWnd) ::SetFocus(control->m_hWnd);
}

void CDialog::NextDlgCtrl() {
    HWND focus = ::GetFocus();
    // Focus outside this dialog's direct children restarts at the first tab stop.
    HWND next = (focus && focus->parent == m_hWnd) ? afx::NextTabStop(focus)
                                                   : (m_hWnd ? FirstTabStop(m_hWnd) : nullptr);
    if (next) ::SetFocus(next);
}
