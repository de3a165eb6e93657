#pragma once
// The user's actions on the model, as every backend delivers them: each does
// what the real control would do (focus, text, check state, position) and sends
// the notifications it would send. Each returns an empty string when applied, or
// why it could not be (no such control, wrong kind, disabled or hidden).
#include <string>

#include "framework/cstring.h"

class CDialog;

namespace afx {

// Focus on the edit, then its whole text replaced at once: one EN_CHANGE.
std::string UserSetEditText(CDialog& dialog, int id, const CString& text);
// Focus on the edit, then the text typed over it keystroke by keystroke: the first
// replaces the text, each raises EN_CHANGE.
std::string UserTypeKeys(CDialog& dialog, int id, const CString& text);
// Focus on the button, a check box toggles, then BN_CLICKED.
std::string UserClick(CDialog& dialog, int id);
// UDN_DELTAPOS with the arrow's proposed change (on the default range, where the
// minimum is above the maximum, the up arrow proposes -1); the position moves
// within the range unless the parent's result refuses it.
std::string UserSpin(CDialog& dialog, int id, bool up);
// The focus moves from the control (focused first if needed) to the next tab stop.
std::string UserLeave(CDialog& dialog, int id);
std::string UserCloseBox(CDialog& dialog);
std::string UserEnter(CDialog& dialog);
std::string UserEscape(CDialog& dialog);

}  // namespace afx
