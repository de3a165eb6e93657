#pragma once
// CWnd: the C++ object of a window. It is attached to a window of the model
// (m_hWnd) either by creating one or by taking over an existing control
// (SubclassWindow, DDX_Control); messages to that window then go through this
// object's message map.
#include "framework/afxstyles.h"
#include "framework/cmdtarget.h"
#include "framework/cstring.h"
#include "framework/window.h"

class CDataExchange;

class CWnd : public CCmdTarget {
  public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object serving window, or null.
    static CWnd* FromHandle(HWND window);

    // A child (parent set) or top-level window made by code. className "Edit",
    // "Button" or "Static" gives that kind of control; anything else a plain window.
    // It receives WM_SIZE at once, and paints only when WS_VISIBLE is given.
    virtual BOOL Create(const char16_t* className, const char16_t* windowName, DWORD style,
                        const CRect& rect, CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();

    // Takes over an existing window; runs PreSubclassWindow once attached.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();

    // Text. Setting an edit's text raises EN_CHANGE, as typing does.
    void SetWindowTextW(const char16_t* text);
    void SetWindowText(const char16_t* text) { SetWindowTextW(text); }
    CString GetWindowTextW() const;
    void GetWindowTextW(CString& text) const { text = GetWindowTextW(); }
    void GetWindowText(CString& text) const { text = GetWindowTextW(); }
    int GetWindowTextLength() const;

    // Returns non-zero if the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;

    // Children by control id.
    CWnd* GetDlgItem(int id) const;
    UINT GetDlgCtrlID() const;
    void SetDlgItemTextW(int id, const char16_t* text);
    void SetDlgItemText(int id, const char16_t* text) { SetDlgItemTextW(id, text); }
    CString GetDlgItemTextW(int id) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;

    CWnd* GetParent() const;
    CWnd* GetOwner() const;  // the parent when no owner was set
    void SetOwner(CWnd* owner);

    // Painting: an invalidated window receives WM_PAINT when paints are next
    // delivered (after the current user action), or at once through UpdateWindow.
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    // Number of WM_PAINT messages this window has received.
    int GetPaintCount() const;

    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;  // screen coordinates
    // Moves and sizes it (parent's client coordinates); sends WM_SIZE.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);

    // Focus; returns the window that had it.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Data exchange: TRUE moves the controls' contents into the members, FALSE
    // the members into the controls. Control notifications to this window are
    // ignored while it runs. FALSE is returned when a field held no valid value.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Entry point of every message sent to the window.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  protected:
    // Looks the message up in the map chain; FALSE if no entry handled it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // What a message does that no map handles.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();

    // Default handlers, for maps of derived classes.
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()

  private:
    void Attach(HWND window);
    void Detach();
    friend void AfxDetachWindowObject(HWND window);

    // The message being processed, for Default().
    UINT m_currentMessage = 0;
    WPARAM m_currentWParam = 0;
    LPARAM m_currentLParam = 0;
};

// Window functions of the platform, over the same model.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL UpdateWindow(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
BOOL IsWindow(HWND window);
BOOL SetWindowTextW(HWND window, const char16_t* text);
HWND GetDlgItem(HWND dialog, int id);
HWND GetFocus();
HWND SetFocus(HWND window);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
