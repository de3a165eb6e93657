/*
 * Keeps the window model: a process-wide list of live windows with the focus and lockout windows,
 * plus the parent and child links between them. Messages go through Send to the window's attached
 * object, and handlers run synchronously, so they may destroy windows or move the focus before
 * Send returns. Liveness is therefore decided by looking a handle up in the list, never by reading
 * through it. CreateWindowModel and DestroyWindowModel keep the list and the child links in step.
 */
#include "framework/window.h"

#include <algorithm>

#include "framework/afxmsg.h"
#include "framework/afxstyles.h"
#include "framework/cwnd.h"

void AfxDetachWindowObject(HWND window);

namespace {

struct WindowList {
    std::vector<HWND> windows;  // live windows, creation order
    HWND focus = nullptr;
    HWND lockout = nullptr;
};

// Never destroyed: windows may outlive static objects at process exit.
WindowList& List() {
    static auto* list = new WindowList;
    return *list;
}

bool IsEdit(HWND w) {
    return w && w->kind == AfxWindowKind::Edit;
}

// A window shows only if it and all its ancestors are visible; one hidden parent is enough to hide
// it.
bool VisibleChain(HWND w) {
    for (; w; w = w->parent) {
        if (!w->visible) return false;
    }
    return true;
}

// Gives the border width in pixels on each side. The order matters: dialogs leave first whatever
// their style, and SS_SUNKEN is tested only for frames and labels, because other control classes
// use the same low style bits for other things.
int EdgeFor(AfxWindowKind kind, DWORD style) {
    if (kind == AfxWindowKind::Dialog) return 0;  // a template gives the client size
    if (kind == AfxWindowKind::Edit && (style & WS_BORDER)) return 2;  // sunken client edge
    if ((kind == AfxWindowKind::Frame || kind == AfxWindowKind::Label) && (style & SS_SUNKEN))
        return 1;
    if (style & WS_BORDER) return 1;
    return 0;
}

}  // namespace

AfxWindow::~AfxWindow() = default;

AfxWindowKind AfxWindowKindOf(AfxControlKind kind) {
    switch (kind) {
        case AfxControlKind::PushButton:
            return AfxWindowKind::PushButton;
        case AfxControlKind::DefPushButton:
            return AfxWindowKind::DefPushButton;
        case AfxControlKind::CheckBox:
            return AfxWindowKind::CheckBox;
        case AfxControlKind::Edit:
            return AfxWindowKind::Edit;
        case AfxControlKind::Label:
            return AfxWindowKind::Label;
        case AfxControlKind::Frame:
            return AfxWindowKind::Frame;
        case AfxControlKind::Picture:
            return AfxWindowKind::Picture;
        case AfxControlKind::Spin:
            return AfxWindowKind::Spin;
    }
    // Reached only by a value that is none of the enumerators.
    return AfxWindowKind::Generic;
}

namespace afx {

// Allocates the window and enters it in its parent's children and in the global list;
// DestroyWindowModel is what undoes both and frees it. No message is sent here. The style sets
// enabled and visible once, and children keep creation order, which is also their tab order.
HWND CreateWindowModel(AfxWindowKind kind, UINT id, DWORD style, const CString& text,
                       const CRect& rect, HWND parent) {
    auto* w = new AfxWindow;
    w->kind = kind;
    w->id = id;
    w->style = style;
    w->text = text;
    w->enabled = (style & WS_DISABLED) == 0;
    w->visible = (style & WS_VISIBLE) != 0;
    w->rect = rect;
    w->edge = EdgeFor(kind, style);
    w->parent = parent;
    if (parent) parent->children.push_back(w);
    List().windows.push_back(w);
    return w;
}

void DestroyWindowModel(HWND window) {
    if (!IsLiveWindow(window)) return;
    // Children first, last-created first.
    while (!window->children.empty()) DestroyWindowModel(window->children.back());
    WindowList& list = List();
    // The focus is dropped without WM_KILLFOCUS, since the window is already on its way out.
    if (list.focus == window) list.focus = nullptr;
    if (list.lockout == window) list.lockout = nullptr;
    // Owned windows are not destroyed along with their owner; they only lose the pointer, which
    // would otherwise dangle.
    for (HWND other : list.windows) {
        if (other->owner == window) other->owner = nullptr;
    }
    if (window->parent) std::erase(window->parent->children, window);
    // Taken off the list before the object is detached, so from here on Send and NotifyParent
    // ignore this handle.
    std::erase(list.windows, window);
    AfxDetachWindowObject(window);
    delete window;  // also deletes the plain CWnd it owned
}

// Compares addresses without reading the window, so a handle that has been deleted can be asked
// about. If a new window was allocated at the same address, the old handle counts as live again.
bool IsLiveWindow(HWND window) {
    if (!window) return false;
    const auto& all = List().windows;
    return std::find(all.begin(), all.end(), window) != all.end();
}

// This is the list itself, not a copy: creating or destroying a window while iterating over it
// invalidates the iterators.
const std::vector<HWND>& AllWindows() {
    return List().windows;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A dead window, or one without an attached object, answers 0, which callers cannot tell from
    // a handler's 0.
    if (!IsLiveWindow(window) || !window->object) return 0;
    return window->object->WindowProc(message, wParam, lParam);
}

void NotifyParent(HWND window, UINT code) {
    if (!IsLiveWindow(window) || !window->parent) return;
    Send(window->parent, WM_COMMAND,
         MAKEWPARAM(static_cast<WORD>(window->id), static_cast<WORD>(code)),
         reinterpret_cast<LPARAM>(window));
}

CRect ClientRect(HWND window) {
    if (!window) return {};
    // The edge is taken off both sides: a width of 100 with edge 2 leaves 96, and a width of 3
    // gives 0 instead of -1.
    const int w = std::max(0, window->rect.Width() - 2 * window->edge);
    const int h = std::max(0, window->rect.Height() - 2 * window->edge);
    return CRect{0, 0, w, h};
}

HWND GetFocusWindow() {
    return List().focus;
}

void SetFocusWindow(HWND window) {
    WindowList& list = List();
    HWND old = list.focus;
    if (old == window) return;
    // Stored before any message goes out, so handlers asking for the focus already see the new
    // window. The old window is told first, then the new one.
    list.focus = window;
    if (IsLiveWindow(old)) {
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window));
        if (IsEdit(old)) NotifyParent(old, EN_KILLFOCUS);
    }
    // A handler of the old window may have moved the focus on already.
    if (list.focus != window || !IsLiveWindow(window)) return;
    Send(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
    if (IsEdit(window)) NotifyParent(window, EN_SETFOCUS);
}

void DeliverPendingPaints() {
    // A paint handler may invalidate or destroy windows: work on a snapshot and
    // paint each window at most once per round.
    const std::vector<HWND> snapshot = List().windows;
    for (HWND w : snapshot) {
        // Liveness comes first because a snapshot handle may have been deleted by an earlier
        // handler. A hidden window keeps needsPaint and is painted by a later call once it shows.
        // A window invalidated after its turn also waits for the next call.
        if (!IsLiveWindow(w) || !w->needsPaint || !VisibleChain(w)) continue;
        ++w->paintCount;
        Send(w, WM_PAINT);
        if (IsLiveWindow(w)) {
            // A handler that did not begin painting still counts as painted.
            w->needsPaint = false;
            w->eraseBackground = false;
        }
    }
}

HWND LockoutWindow() {
    return List().lockout;
}

// Returns the previous window so that a caller can put it back afterwards.
HWND SetLockoutWindow(HWND window) {
    HWND previous = List().lockout;
    List().lockout = window;
    return previous;
}

HWND NextTabStop(HWND from) {
    if (!from || !from->parent) return nullptr;
    const auto& siblings = from->parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), from);
    if (it == siblings.end()) return nullptr;
    const size_t start = static_cast<size_t>(it - siblings.begin());
    // Starts after from and wraps round: with three children and from at index 2 it tries 0, 1,
    // then 2. The last try is from itself, so a sole tab stop is returned to its caller, and null
    // means that no sibling qualifies either.
    for (size_t k = 1; k <= siblings.size(); ++k) {
        HWND c = siblings[(start + k) % siblings.size()];
        if ((c->style & WS_TABSTOP) && c->enabled && c->visible) return c;
    }
    return nullptr;
}

}  // namespace afx
