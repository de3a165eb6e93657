/*
 * Carries out single user actions on the window model and sends the dialog the messages a real
 * control would cause. Each function finds the control, lets Usable refuse it, moves the focus
 * where the action calls for it, changes the model and then notifies. Any message can run handlers
 * that close the dialog or destroy the control, so handles are tested again with IsWindow after a
 * message and before further use.
 */
#include "framework/user_input.h"

#include <algorithm>

#include "framework/dialog.h"

namespace afx {
namespace {

// Existence is tested first because the other tests read the window. Only the control's own flags
// count here, not those of its parents.
std::string Usable(HWND control, int id) {
    const std::string name = "control " + std::to_string(id);
    if (!control) return name + " does not exist";
    if (!control->visible) return name + " is hidden";
    if (!control->enabled) return name + " is disabled";
    return {};
}

bool IsButton(HWND w) {
    return w->kind == AfxWindowKind::PushButton || w->kind == AfxWindowKind::DefPushButton ||
           w->kind == AfxWindowKind::CheckBox;
}

// The low word carries the control id, the high word BN_CLICKED, and LPARAM the button's handle,
// as WM_COMMAND requires.
void Click(CDialog& dialog, HWND button) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(button->id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(button));
}

// Shared start of the two edit actions. An empty result means *edit exists and has been given the
// focus; otherwise the result is the reason and the edit must not be used.
std::string FocusEdit(CDialog& dialog, int id, HWND* edit) {
    *edit = ::GetDlgItem(dialog.m_hWnd, id);
    std::string why = Usable(*edit, id);
    if (!why.empty()) return why;
    if ((*edit)->kind != AfxWindowKind::Edit)
        return "control " + std::to_string(id) + " is not an edit";
    ::SetFocus(*edit);
    // A focus handler may have closed the dialog or disabled the edit.
    if (!::IsWindow(*edit)) return "control " + std::to_string(id) + " went away";
    return {};
}

void ChangeEditText(HWND edit, const CString& text) {
    // Set before EN_CHANGE goes out, so the handler reads the new text. The handler may destroy
    // the edit, so callers test it before touching it again.
    edit->text = text;
    ::InvalidateRect(edit, nullptr, TRUE);
    NotifyParent(edit, EN_CHANGE);
}

}  // namespace

std::string UserSetEditText(CDialog& dialog, int id, const CString& text) {
    HWND edit = nullptr;
    std::string why = FocusEdit(dialog, id, &edit);
    if (!why.empty()) return why;
    ChangeEditText(edit, text);
    return {};
}

std::string UserTypeKeys(CDialog& dialog, int id, const CString& text) {
    HWND edit = nullptr;
    std::string why = FocusEdit(dialog, id, &edit);
    if (!why.empty()) return why;
    // For "12" the first round sets "1" and the second appends "2" to whatever the edit holds by
    // then, so a handler's own correction is kept. An empty text runs no round, changes nothing
    // and raises no EN_CHANGE.
    for (int i = 0; i < text.GetLength() && ::IsWindow(edit); ++i) {
        ChangeEditText(edit, (i == 0 ? CString() : edit->text) + CString(text[i]));
    }
    return {};
}

std::string UserClick(CDialog& dialog, int id) {
    HWND button = ::GetDlgItem(dialog.m_hWnd, id);
    std::string why = Usable(button, id);
    if (!why.empty()) return why;
    if (!IsButton(button)) return "control " + std::to_string(id) + " is not a button";
    ::SetFocus(button);
    if (!::IsWindow(button) || !button->enabled) return {};  // a focus handler intervened
    if (button->kind == AfxWindowKind::CheckBox) {
        // Toggled before BN_CLICKED so that the handler reads the new state. Any state other than
        // BST_CHECKED becomes checked.
        button->checkState = button->checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        ::InvalidateRect(button, nullptr, TRUE);
    }
    Click(dialog, button);
    return {};
}

std::string UserSpin(CDialog& dialog, int id, bool up) {
    HWND spin = ::GetDlgItem(dialog.m_hWnd, id);
    std::string why = Usable(spin, id);
    if (!why.empty()) return why;
    if (spin->kind != AfxWindowKind::Spin)
        return "control " + std::to_string(id) + " is not a spin";
    const bool inverted = spin->spinLower > spin->spinUpper;
    NMUPDOWN change;
    change.hdr.hwndFrom = spin;
    change.hdr.idFrom = spin->id;
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = spin->spinPos;
    // With lower 100 and upper 0 the range is inverted, so up gives -1 and down +1; with lower 0
    // and upper 100 up gives +1.
    change.iDelta = (up != inverted) ? 1 : -1;
    // The handler gets a pointer to change and may alter iDelta; the altered step is the one
    // applied below. A nonzero result leaves the position alone.
    const LRESULT refused =
        dialog.SendMessage(WM_NOTIFY, spin->id, reinterpret_cast<LPARAM>(&change));
    if (refused == 0 && ::IsWindow(spin)) {
        // std::clamp needs its bounds in order, which an inverted range would not give. At
        // position 100 of 0 to 100, a step of +1 stays at 100.
        const int low = std::min(spin->spinLower, spin->spinUpper);
        const int high = std::max(spin->spinLower, spin->spinUpper);
        spin->spinPos = std::clamp(spin->spinPos + change.iDelta, low, high);
    }
    return {};
}

std::string UserLeave(CDialog& dialog, int id) {
    HWND control = ::GetDlgItem(dialog.m_hWnd, id);
    std::string why = Usable(control, id);
    if (!why.empty()) return why;
    if (::GetFocus() != control) ::SetFocus(control);
    if (::GetFocus() != control) return {};  // a focus handler moved it already
    HWND next = NextTabStop(control);
    // NextTabStop returns the control itself when it is the only stop. Focusing it again would do
    // nothing, so the focus goes to no window and the control still gets its WM_KILLFOCUS.
    SetFocusWindow(next != control ? next : nullptr);
    return {};
}

std::string UserCloseBox(CDialog& dialog) {
    dialog.SendMessage(WM_CLOSE);
    return {};
}

std::string UserEnter(CDialog& dialog) {
    CWnd* button = dialog.GetDefaultButton();
    // No usable default button: the key does nothing.
    if (!button || !button->m_hWnd || !button->m_hWnd->enabled) return {};
    // The button is clicked without being given the focus, so this step sends no EN_KILLFOCUS to
    // an edit being typed in.
    Click(dialog, button->m_hWnd);
    return {};
}

std::string UserEscape(CDialog& dialog) {
    HWND cancel = ::GetDlgItem(dialog.m_hWnd, IDCANCEL);
    // A disabled Cancel button swallows the key, while a dialog without one still gets IDCANCEL,
    // with a null handle.
    if (cancel && !cancel->enabled) return {};
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(cancel));
    return {};
}

}  // namespace afx
