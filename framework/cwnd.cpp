/*
 * Ties CWnd objects to window records and routes messages to their handlers. The link runs both
 * ways, from m_hWnd to the record and from its object field back, and attaching, detaching and
 * subclassing must keep the two in step. WindowProc passes a message to OnWndMsg, which looks for
 * a message map entry, and falls back to DefWindowProc when none is found.
 */
#include "framework/cwnd.h"

#include "framework/dataexchange.h"

namespace {

AfxWindowKind KindForClass(const char16_t* className) {
    const CString name(className);
    if (name == u"Edit") return AfxWindowKind::Edit;
    if (name == u"Button") return AfxWindowKind::PushButton;
    if (name == u"Static") return AfxWindowKind::Label;
    return AfxWindowKind::Generic;
}

// Top-left corner of window in screen coordinates.
CPoint ScreenOrigin(HWND w) {
    // Each rect is relative to the parent's client area, which begins edge units inside the
    // parent. A child at (10, 20) in a top-level window at (100, 50) with edge 2 starts at (112,
    // 72).
    CPoint p;
    for (; w; w = w->parent) {
        p.x += w->rect.left + (w->parent ? w->parent->edge : 0);
        p.y += w->rect.top + (w->parent ? w->parent->edge : 0);
    }
    return p;
}

}  // namespace

void AfxDetachWindowObject(HWND window) {
    if (window->object) window->object->m_hWnd = nullptr;
    window->object = nullptr;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// The object takes its window down with it, unless the window owns the object. In that case
// release gives up the pointer without a second delete, and the window is left to its own
// destruction.
CWnd::~CWnd() {
    if (afx::IsLiveWindow(m_hWnd)) {
        if (m_hWnd->ownObject.get() == this) {
            m_hWnd->ownObject.release();  // being deleted by its window already
            Detach();
        } else {
            afx::DestroyWindowModel(m_hWnd);
        }
    }
}

CWnd* CWnd::FromHandle(HWND window) {
    return afx::IsLiveWindow(window) ? window->object : nullptr;
}

void CWnd::Attach(HWND window) {
    m_hWnd = window;
    window->object = this;
}

void CWnd::Detach() {
    // The back link is cleared only if it still points here, since another object may have taken
    // the window over.
    if (m_hWnd && m_hWnd->object == this) m_hWnd->object = nullptr;
    m_hWnd = nullptr;
}

BOOL CWnd::Create(const char16_t* className, const char16_t* windowName, DWORD style,
                  const CRect& rect, CWnd* parent, UINT id) {
    if (m_hWnd) return FALSE;
    HWND w = afx::CreateWindowModel(KindForClass(className), id, style, CString(windowName), rect,
                                    parent ? parent->m_hWnd : nullptr);
    // Attached before WM_SIZE is sent, so that the object's own handler can receive this first
    // size.
    Attach(w);
    const CRect client = afx::ClientRect(w);
    SendMessage(WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    if (w->visible) InvalidateRect(nullptr, TRUE);
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!afx::IsLiveWindow(m_hWnd)) return FALSE;
    afx::DestroyWindowModel(m_hWnd);
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (m_hWnd || !afx::IsLiveWindow(window)) return FALSE;
    if (window->object && window->object != window->ownObject.get()) return FALSE;
    if (window->object) window->object->m_hWnd = nullptr;  // the plain CWnd stays unused
    Attach(window);
    // Runs after Attach, so an override can already use m_hWnd.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

// The window lives on: its plain object, if it has one, is linked again in both directions so that
// FromHandle still finds an object.
HWND CWnd::UnsubclassWindow() {
    HWND w = m_hWnd;
    if (!w) return nullptr;
    Detach();
    if (w->ownObject) {
        w->ownObject->m_hWnd = w;
        w->object = w->ownObject.get();
    }
    return w;
}

void CWnd::PreSubclassWindow() {}

void CWnd::SetWindowTextW(const char16_t* text) {
    ::SetWindowTextW(m_hWnd, text);
}

CString CWnd::GetWindowTextW() const {
    return m_hWnd ? m_hWnd->text : CString();
}

int CWnd::GetWindowTextLength() const {
    return m_hWnd ? m_hWnd->text.GetLength() : 0;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::ShowWindow(int command) {
    if (!m_hWnd) return FALSE;
    const BOOL wasVisible = m_hWnd->visible;
    m_hWnd->visible = command != SW_HIDE;
    // Only a change from hidden to shown needs a repaint.
    if (m_hWnd->visible && !wasVisible) InvalidateRect(nullptr, TRUE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return m_hWnd && m_hWnd->visible;
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

UINT CWnd::GetDlgCtrlID() const {
    return m_hWnd ? m_hWnd->id : 0;
}

void CWnd::SetDlgItemTextW(int id, const char16_t* text) {
    ::SetWindowTextW(::GetDlgItem(m_hWnd, id), text);
}

CString CWnd::GetDlgItemTextW(int id) const {
    HWND c = ::GetDlgItem(m_hWnd, id);
    return c ? c->text : CString();
}

void CWnd::CheckDlgButton(int id, UINT check) {
    HWND c = ::GetDlgItem(m_hWnd, id);
    if (!c) return;
    c->checkState = check;
    ::InvalidateRect(c, nullptr, TRUE);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    HWND c = ::GetDlgItem(m_hWnd, id);
    return c ? c->checkState : 0;
}

CWnd* CWnd::GetParent() const {
    return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr;
}

CWnd* CWnd::GetOwner() const {
    if (!m_hWnd) return nullptr;
    // Without an explicit owner the parent counts as owner, so SetOwner(nullptr) brings that
    // default back.
    return FromHandle(m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent);
}

void CWnd::SetOwner(CWnd* owner) {
    if (m_hWnd) m_hWnd->owner = owner ? owner->m_hWnd : nullptr;
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::ValidateRect(LPCRECT rect) {
    ::ValidateRect(m_hWnd, rect);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

int CWnd::GetPaintCount() const {
    return m_hWnd ? m_hWnd->paintCount : 0;
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (!rect) return;
    if (!m_hWnd) {
        *rect = CRect{};
        return;
    }
    const CPoint origin = ScreenOrigin(m_hWnd);
    *rect = CRect{origin.x, origin.y, origin.x + m_hWnd->rect.Width(),
                  origin.y + m_hWnd->rect.Height()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (!m_hWnd) return;
    // The new rect is stored before WM_SIZE goes out, so a handler that asks for the client area
    // sees the new size. The message is sent even if only the position changed.
    m_hWnd->rect = CRect{x, y, x + width, y + height};
    const CRect client = afx::ClientRect(m_hWnd);
    SendMessage(WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    if (repaint) InvalidateRect(nullptr, TRUE);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) MoveWindow(rect->left, rect->top, rect->Width(), rect->Height(), repaint);
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = FromHandle(afx::GetFocusWindow());
    if (m_hWnd) afx::SetFocusWindow(m_hWnd);
    return previous;
}

CWnd* CWnd::GetFocus() {
    return FromHandle(afx::GetFocusWindow());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return afx::Send(m_hWnd, message, wParam, lParam);
}

// The previous lockout is put back rather than cleared, so an exchange nested in another does not
// end the outer one's lockout. While it holds, OnCommand and OnNotify swallow control
// notifications for this window.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    if (!m_hWnd) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    // Notifications that the exchange itself causes are not the user's.
    const HWND previousLockout = afx::SetLockoutWindow(m_hWnd);
    DoDataExchange(&dx);
    afx::SetLockoutWindow(previousLockout);
    return dx.HasFailed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// A handler may cause another message to this same object, so the current message is saved and
// restored. If an OnPaint resizes its window, WM_SIZE runs in between, and a later Default in
// OnPaint must see WM_PAINT again to validate the window.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const UINT savedMessage = m_currentMessage;
    const WPARAM savedW = m_currentWParam;
    const LPARAM savedL = m_currentLParam;
    m_currentMessage = message;
    m_currentWParam = wParam;
    m_currentLParam = lParam;
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    m_currentMessage = savedMessage;
    m_currentWParam = savedW;
    m_currentLParam = savedL;
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    // The map macros for these messages store 0 as code and id, so the lookup passes 0 for both.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry) return FALSE;
    entry->thunk(this, wParam, lParam, result);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Control notifications are ignored while this window exchanges data.
    if (lParam != 0 && afx::LockoutWindow() == m_hWnd) return TRUE;
    // The high word holds the notification code and the low word the control id. The result
    // pointer below can be null because ON_CONTROL's thunk ignores it.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    if (!entry) return FALSE;
    entry->thunk(this, wParam, lParam, nullptr);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    // Reporting the message as handled leaves the result at the 0 that WindowProc gave it.
    if (afx::LockoutWindow() == m_hWnd) return TRUE;
    const AFX_MSGMAP_ENTRY* entry =
        FindMessageEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    if (!entry) return FALSE;
    entry->thunk(this, 0, lParam, result);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM) {
    // Without this, a window that has no paint handler would stay marked for painting.
    if (message == WM_PAINT) ::ValidateRect(m_hWnd, nullptr);
    return 0;
}

// Replays the message that WindowProc saved, so it is meaningful only while a handler runs.
LRESULT CWnd::Default() {
    return DefWindowProc(m_currentMessage, m_currentWParam, m_currentLParam);
}

void CWnd::OnPaint() {
    Default();
}

void CWnd::OnSize(UINT, int, int) {
    Default();
}
