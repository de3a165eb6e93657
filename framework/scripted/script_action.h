#pragma once
// One step of a scripted user, as plain data: the same actions can come from
// C++ (tests) or be read from a text file.
#include <functional>
#include <string>

#include "framework/cstring.h"

class CDialog;

enum class ScriptActionKind {
    Type,              // replace the edit's text at once (one EN_CHANGE), focus on it
    TypeChars,         // replace it keystroke by keystroke (an EN_CHANGE each)
    Click,             // push button or check box (a check box toggles)
    SpinUp,            // up arrow of an up-down control
    SpinDown,          // down arrow
    Leave,             // the focus leaves the control for the next tab stop
    CloseBox,          // the dialog's close box
    Enter,             // Enter key: the focused push button, else the default button
    Escape,            // Esc key: Cancel
    AnswerMessageBox,  // answer the message box being shown
    ChooseFile,        // answer the file dialog being shown with a path
    CancelFileDialog,  // cancel the file dialog being shown
    Checkpoint,        // call check with the active dialog
};

struct ScriptAction {
    ScriptActionKind kind = ScriptActionKind::Checkpoint;
    int controlId = 0;                           // Type, TypeChars, Click, SpinUp, SpinDown, Leave
    CString text;                                // Type, TypeChars: the text; ChooseFile: the path
    int answer = 0;                              // AnswerMessageBox: IDOK, IDYES, IDNO, ...
    std::function<void(CDialog& active)> check;  // Checkpoint
    std::string label;                           // Checkpoint: a name for reports

    // A short description for reports, e.g. `Click 7001`.
    std::string Describe() const;
};

const char* ScriptActionKindName(ScriptActionKind kind);

namespace script {
ScriptAction Type(int id, const CString& text);
ScriptAction TypeChars(int id, const CString& text);
ScriptAction Click(int id);
ScriptAction SpinUp(int id);
ScriptAction SpinDown(int id);
ScriptAction Leave(int id);
ScriptAction CloseBox();
ScriptAction Enter();
ScriptAction Escape();
ScriptAction Answer(int answer);
ScriptAction ChooseFile(const CString& path);
ScriptAction CancelFileDialog();
ScriptAction Checkpoint(std::function<void(CDialog& active)> check, std::string label = {});
}  // namespace script
