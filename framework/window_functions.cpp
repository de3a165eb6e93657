// The platform's window functions, over the window model.
#include "framework/cwnd.h"

// Marks the whole window whatever rectangle is passed, and returns without painting; the flags
// wait for UpdateWindow or DeliverPendingPaints. A call without erase leaves an earlier erase
// request standing.
BOOL InvalidateRect(HWND window, const RECT*, BOOL erase) {
    if (!afx::IsLiveWindow(window)) return FALSE;
    window->needsPaint = true;
    if (erase) window->eraseBackground = true;
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*) {
    if (!afx::IsLiveWindow(window)) return FALSE;
    window->needsPaint = false;
    window->eraseBackground = false;
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    if (!afx::IsLiveWindow(window)) return FALSE;
    if (window->needsPaint && window->visible) {
        ++window->paintCount;
        afx::Send(window, WM_PAINT);
        // The WM_PAINT handler may destroy the window, so it is looked up again before its flags
        // are touched. They are cleared after the handler, so an invalidation made while painting
        // is cleared too.
        if (afx::IsLiveWindow(window)) ValidateRect(window, nullptr);
    }
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (!rect) return FALSE;
    if (!afx::IsLiveWindow(window)) {
        *rect = CRect{};
        return FALSE;
    }
    *rect = afx::ClientRect(window);
    return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    if (!afx::IsLiveWindow(window)) return FALSE;
    // The result tells the state before the call: enabling a disabled window gives TRUE, enabling
    // it again gives FALSE and sends no second WM_ENABLE.
    const BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    const bool enabled = enable != FALSE;
    if (window->enabled != enabled) {
        window->enabled = enabled;
        afx::Send(window, WM_ENABLE, enabled ? 1 : 0);
        InvalidateRect(window, nullptr, TRUE);
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    return afx::IsLiveWindow(window) && window->enabled;
}

BOOL IsWindow(HWND window) {
    return afx::IsLiveWindow(window) ? TRUE : FALSE;
}

BOOL SetWindowTextW(HWND window, const char16_t* text) {
    if (!afx::IsLiveWindow(window)) return FALSE;
    window->text = CString(text);
    afx::Send(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    InvalidateRect(window, nullptr, TRUE);
    // An edit reports every change of its text, also one made by code.
    if (window->kind == AfxWindowKind::Edit) afx::NotifyParent(window, EN_CHANGE);
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) {
    if (!afx::IsLiveWindow(dialog)) return nullptr;
    // Only direct children are searched; when ids repeat, the first in creation order wins.
    for (HWND c : dialog->children) {
        if (c->id == static_cast<UINT>(id)) return c;
    }
    return nullptr;
}

HWND GetFocus() {
    return afx::GetFocusWindow();
}

HWND SetFocus(HWND window) {
    // Read before the move, which would overwrite it; a dead window leaves the focus where it is.
    HWND previous = afx::GetFocusWindow();
    if (afx::IsLiveWindow(window)) afx::SetFocusWindow(window);
    return previous;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return afx::Send(window, message, wParam, lParam);
}
