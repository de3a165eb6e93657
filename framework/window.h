#pragma once
// The framework's model of a window: the state that a real window system would
// keep behind a window handle. A CWnd object is attached to at most one of these;
// a control that no member object took over is served by a plain CWnd that the
// window itself owns.
#include <memory>
#include <vector>

#include "framework/afxtypes.h"
#include "framework/cstring.h"
#include "framework/dlgtemplate.h"

class CWnd;
struct AfxBitmapResource;

enum class AfxWindowKind {
    Generic,  // a window created by code (CWnd::Create)
    Dialog,
    PushButton,
    DefPushButton,
    CheckBox,
    Edit,
    Label,
    Frame,
    Picture,
    Spin,
};

AfxWindowKind AfxWindowKindOf(AfxControlKind kind);

struct AfxWindow {
    UINT id = 0;
    AfxWindowKind kind = AfxWindowKind::Generic;
    DWORD style = 0;
    CString text;
    bool enabled = true;
    bool visible = true;
    CRect rect;    // window rectangle in the parent's client coordinates, pixels
    int edge = 0;  // border width on each side; the client area lies inside it
    AfxWindow* parent = nullptr;
    AfxWindow* owner = nullptr;
    std::vector<AfxWindow*> children;  // in creation (template, tab) order

    CWnd* object = nullptr;           // the CWnd that receives its messages
    std::unique_ptr<CWnd> ownObject;  // the plain CWnd made for a control

    // Paint state: InvalidateRect sets it, the next delivered WM_PAINT clears it.
    bool needsPaint = false;
    bool eraseBackground = false;
    int paintCount = 0;

    UINT checkState = 0;                                // check boxes
    int spinPos = 0, spinLower = 100, spinUpper = 0;    // up-down controls (default range)
    UINT imageId = 0;                                   // pictures
    const AfxBitmapResource* bitmap = nullptr;          // its bitmap, found at creation
    const AfxDialogTemplate* dialogTemplate = nullptr;  // dialogs made from one

    ~AfxWindow();
};

// Window services used by CWnd, the dialogs and the backends.
namespace afx {

// A new window, registered with the window list; parent may be null.
HWND CreateWindowModel(AfxWindowKind kind, UINT id, DWORD style, const CString& text,
                       const CRect& rect, HWND parent);
// Destroys the window and its children (children first); detaches their objects.
void DestroyWindowModel(HWND window);
bool IsLiveWindow(HWND window);

// All live windows in creation order.
const std::vector<HWND>& AllWindows();

// Routes a message to the window's object; 0 for a dead window.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Sends a WM_COMMAND notification of `code` from control `window` to its parent.
void NotifyParent(HWND window, UINT code);

// Client rectangle: (0, 0) to the size inside the edges.
CRect ClientRect(HWND window);

// Keyboard focus; moving it raises EN_KILLFOCUS / EN_SETFOCUS of edits.
HWND GetFocusWindow();
void SetFocusWindow(HWND window);

// Delivers WM_PAINT to every visible window that was invalidated, in creation order.
void DeliverPendingPaints();

// The window whose control notifications are ignored (UpdateData's lockout).
HWND LockoutWindow();
HWND SetLockoutWindow(HWND window);  // returns the previous one

// Next enabled, visible tab stop after `from` among the siblings (wrapping), or null.
HWND NextTabStop(HWND from);

}  // namespace afx
