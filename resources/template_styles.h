#pragma once
// Styles shared by the plug-in's templates.
#include "framework/afxstyles.h"

namespace zyr_templates {

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Edits have a border and scroll horizontally.
constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefButton = WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kLabel = SS_LEFT;
// Up-down with arrow keys, the control before it as buddy, at the buddy's right
// edge; it writes no numbers into the buddy.
constexpr DWORD kSpin = UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_ALIGNRIGHT;
// Sunken black frame that sends notifications: the preview takes it over.
constexpr DWORD kPreviewFrame = SS_BLACKFRAME | SS_SUNKEN | SS_NOTIFY;

constexpr const char16_t* kFont = u"宋体";
constexpr int kFontPoints = 9;

}  // namespace zyr_templates
