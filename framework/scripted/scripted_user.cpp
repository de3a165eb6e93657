/*
 * Plays a queue of actions against dialogs, message boxes and file dialogs. All three entry points
 * draw from the same m_next, so a box opened by a handler in the middle of an action takes the
 * actions that follow it, and the outer loop goes on after them. The first fault fills m_error,
 * and from then on Failed() steers everything: modal loops end their dialogs and boxes stop
 * reading the queue.
 */
#include "framework/scripted/scripted_user.h"

#include <cstdio>

#include "framework/dialog.h"
#include "framework/filedialog.h"
#include "framework/msgbox.h"
#include "framework/platform_files.h"
#include "framework/user_input.h"
#include "framework/window.h"

namespace {

std::string Quoted(const CString& text) {
    return "\"" + text.ToUtf8() + "\"";
}

// The most cautious answer a box offers: Cancel, else No, else its first button.
int CautiousAnswer(UINT type) {
    if (AfxMessageBoxAccepts(type, IDCANCEL)) return IDCANCEL;
    if (AfxMessageBoxAccepts(type, IDNO)) return IDNO;
    // Reached when the box has neither Cancel nor No, as with a plain MB_OK box, where the first
    // button is OK.
    int answers[3];
    AfxMessageBoxAnswers(type, answers, 3);
    return answers[0];
}

CString CurrentDirectory() {
    char16_t buffer[4096];
    const DWORD n = GetCurrentDirectoryW(4096, buffer);
    // When the buffer is too small the call returns the size it needs, so n of 4096 or more means
    // the buffer holds no usable path; that case and a failure (0) both give an empty string.
    return n > 0 && n < 4096 ? CString(buffer, static_cast<int>(n)) : CString();
}

}  // namespace

std::string AfxDescribeDialog(const CDialog& dialog) {
    std::string s = "dialog " + std::to_string(dialog.GetTemplateId());
    // The title is added only while the window exists; before creation or after destruction the
    // template id has to do.
    if (dialog.m_hWnd) s += " " + Quoted(dialog.m_hWnd->text);
    return s;
}

// Installing the new backend hands back the one it replaces, which is kept for the destructor.
CScriptedUser::CScriptedUser() : m_previous(AfxSetUserBackend(this)) {}

CScriptedUser::CScriptedUser(std::vector<ScriptAction> actions) : CScriptedUser() {
    m_actions = std::move(actions);
}

CScriptedUser::~CScriptedUser() {
    // Restores only while this object is still the installed one, so a backend installed later is
    // not pushed out.
    if (AfxGetUserBackend() == this) AfxSetUserBackend(m_previous);
}

CScriptedUser& CScriptedUser::Add(ScriptAction action) {
    m_actions.push_back(std::move(action));
    return *this;
}

void CScriptedUser::Fail(const std::string& message, std::size_t actionIndex) {
    if (!m_error.empty()) return;  // the first fault is the one worth reading
    m_error = message;
    m_failedAction = actionIndex;
    std::fprintf(stderr, "scripted user: %s\n", message.c_str());
}

// Runs again, nested, when a handler opens another dialog. Pop takes the dialog off the stack on
// every way out, exceptions included, so ActiveDialog() then names the enclosing dialog again.
void CScriptedUser::RunModalLoop(CDialog& dialog) {
    m_modalStack.push_back(&dialog);
    struct Pop {
        std::vector<CDialog*>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{m_modalStack};

    afx::DeliverPendingPaints();
    while (!dialog.IsModalLoopDone() && dialog.m_hWnd) {
        // Tested before each action, so a fault inside a nested dialog or box also ends this
        // dialog with -1 once control comes back here.
        if (Failed()) {
            dialog.EndDialog(-1);
            break;
        }
        const std::size_t index = m_next;
        if (index >= m_actions.size()) {
            Fail("script ran dry: action " + std::to_string(index) + " needed while " +
                     AfxDescribeDialog(dialog) + " is open",
                 index);
            // Goes back to the Failed() test above, which closes the dialog.
            continue;
        }
        // Advanced before the action is applied: the action may open a dialog or box that must
        // start with the next one, and FailCheck counts on m_next - 1 being the running
        // checkpoint.
        ++m_next;
        if (ApplyToDialog(m_actions[index], index, dialog)) afx::DeliverPendingPaints();
    }
}

bool CScriptedUser::ApplyToDialog(const ScriptAction& action, std::size_t index, CDialog& dialog) {
    std::string why;
    switch (action.kind) {
        case ScriptActionKind::Type:
            why = afx::UserSetEditText(dialog, action.controlId, action.text);
            break;
        case ScriptActionKind::TypeChars:
            why = afx::UserTypeKeys(dialog, action.controlId, action.text);
            break;
        case ScriptActionKind::Click:
            why = afx::UserClick(dialog, action.controlId);
            break;
        case ScriptActionKind::SpinUp:
            why = afx::UserSpin(dialog, action.controlId, true);
            break;
        case ScriptActionKind::SpinDown:
            why = afx::UserSpin(dialog, action.controlId, false);
            break;
        case ScriptActionKind::Leave:
            why = afx::UserLeave(dialog, action.controlId);
            break;
        case ScriptActionKind::CloseBox:
            why = afx::UserCloseBox(dialog);
            break;
        case ScriptActionKind::Enter:
            why = afx::UserEnter(dialog);
            break;
        case ScriptActionKind::Escape:
            why = afx::UserEscape(dialog);
            break;
        case ScriptActionKind::Checkpoint:
            // A check that calls FailCheck still leaves why empty; the modal loop notices the
            // fault on its next round.
            if (action.check) action.check(dialog);
            break;
        // Answers are taken by NextAnswer while a box is up. One that turns up here found no box
        // waiting, for example because the expected message never appeared.
        case ScriptActionKind::AnswerMessageBox:
        case ScriptActionKind::ChooseFile:
        case ScriptActionKind::CancelFileDialog:
            why = "no message box or file dialog is shown";
            break;
    }
    if (why.empty()) return true;
    Fail("action " + std::to_string(index) + " (" + action.Describe() + ") on " +
             AfxDescribeDialog(dialog) + ": " + why,
         index);
    return false;
}

// Returns null at once if the session has already failed, and also when a checkpoint run here
// fails it; in the first case *index is left untouched.
const ScriptAction* CScriptedUser::NextAnswer(const std::string& waiting, std::size_t* index) {
    while (!Failed()) {
        *index = m_next;
        if (*index >= m_actions.size()) {
            Fail(
                "script ran dry: action " + std::to_string(*index) + " needed to answer " + waiting,
                *index);
            return nullptr;
        }
        ++m_next;
        const ScriptAction& action = m_actions[*index];
        if (action.kind != ScriptActionKind::Checkpoint) return &action;
        CDialog* active = ActiveDialog();
        // A box can be shown before any dialog runs its modal loop; a checkpoint then has nothing
        // to be called with, so it counts as a fault.
        if (!active) {
            Fail("action " + std::to_string(*index) + " (" + action.Describe() +
                     ") has no dialog to look at while " + waiting + " is shown",
                 *index);
            return nullptr;
        }
        if (action.check) action.check(*active);
    }
    return nullptr;
}

int CScriptedUser::ShowMessageBox(const CString& text, const CString& caption, UINT type) {
    // Recorded before the queue is read, so checkpoints run while the box is up can already see
    // it. The cautious answer is stored first and replaced only by an accepted one, so the failing
    // branches need no answer of their own.
    m_messageBoxes.push_back(ShownMessageBox{text, caption, type, CautiousAnswer(type)});
    const std::string waiting = "message box " + Quoted(text);
    std::size_t index = 0;
    const ScriptAction* action = NextAnswer(waiting, &index);
    if (!action) return m_messageBoxes.back().answer;
    if (action->kind != ScriptActionKind::AnswerMessageBox) {
        Fail("action " + std::to_string(index) + " (" + action->Describe() + ") does not answer " +
                 waiting,
             index);
    } else if (!AfxMessageBoxAccepts(type, action->answer)) {
        Fail("action " + std::to_string(index) + " (" + action->Describe() + ") is no button of " +
                 waiting,
             index);
    } else {
        m_messageBoxes.back().answer = action->answer;
    }
    afx::DeliverPendingPaints();
    return m_messageBoxes.back().answer;
}

INT_PTR CScriptedUser::RunFileDialog(CFileDialog& dialog) {
    // Recorded before the answer is known, with an empty chosenPath that stays empty unless a
    // ChooseFile action follows.
    m_fileDialogs.push_back(ShownFileDialog{dialog.IsOpenDialog(), CurrentDirectory(),
                                            dialog.GetFilter(), dialog.GetDefaultExt(),
                                            dialog.GetFlags(), CString()});
    std::size_t index = 0;
    const ScriptAction* action = NextAnswer("the file dialog", &index);
    INT_PTR result = IDCANCEL;
    if (!action) {
        result = IDCANCEL;
    } else if (action->kind == ScriptActionKind::ChooseFile) {
        dialog.SetChosenPath(action->text);
        // Read back from the dialog, so the record holds the path the dialog reports rather than
        // the script's text.
        m_fileDialogs.back().chosenPath = dialog.GetPathName();
        result = IDOK;
    } else if (action->kind != ScriptActionKind::CancelFileDialog) {
        // The result is still IDCANCEL here, so a misfit action cancels the dialog as well as
        // failing the session.
        Fail("action " + std::to_string(index) + " (" + action->Describe() +
                 ") does not answer the file dialog",
             index);
    }
    afx::DeliverPendingPaints();
    return result;
}
