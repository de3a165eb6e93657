#pragma once
// The scripted user: a backend that follows a queue of actions. Each modal loop
// takes the next action and applies it to the dialog it runs; message boxes and
// file dialogs take their answers from the same queue; pending paints are
// delivered when a dialog shows and after every action.
//
// A script that runs dry while something waits for the user, or whose next
// action does not fit what is shown, fails: the error names the dialog (or box)
// and the action's index (0-based), every open dialog then ends with -1, every
// later box gets its most cautious answer (Cancel, else No, else OK) and every
// file dialog is cancelled, so the session unwinds without hanging.
//
// Constructing one installs it as the process's backend (shared by the host,
// the tests and every loaded plug-in); destroying it puts the previous one back.
#include <string>
#include <vector>

#include "framework/backend.h"
#include "framework/scripted/script_action.h"

class CScriptedUser : public CUserBackend {
  public:
    struct ShownMessageBox {
        CString text;
        CString caption;
        UINT type = 0;  // MB_* style
        int answer = 0;
    };
    struct ShownFileDialog {
        BOOL openDialog = TRUE;
        CString folder;  // the current directory when it opened
        CString filter;
        CString defaultExt;
        DWORD flags = 0;
        CString chosenPath;  // full path; empty when cancelled
    };

    CScriptedUser();
    explicit CScriptedUser(std::vector<ScriptAction> actions);
    ~CScriptedUser() override;
    CScriptedUser(const CScriptedUser&) = delete;
    CScriptedUser& operator=(const CScriptedUser&) = delete;

    CScriptedUser& Add(ScriptAction action);
    CScriptedUser& Type(int id, const CString& text) { return Add(script::Type(id, text)); }
    CScriptedUser& TypeChars(int id, const CString& text) {
        return Add(script::TypeChars(id, text));
    }
    CScriptedUser& Click(int id) { return Add(script::Click(id)); }
    CScriptedUser& SpinUp(int id) { return Add(script::SpinUp(id)); }
    CScriptedUser& SpinDown(int id) { return Add(script::SpinDown(id)); }
    CScriptedUser& Leave(int id) { return Add(script::Leave(id)); }
    CScriptedUser& CloseBox() { return Add(script::CloseBox()); }
    CScriptedUser& Enter() { return Add(script::Enter()); }
    CScriptedUser& Escape() { return Add(script::Escape()); }
    CScriptedUser& Answer(int answer) { return Add(script::Answer(answer)); }
    CScriptedUser& ChooseFile(const CString& path) { return Add(script::ChooseFile(path)); }
    CScriptedUser& CancelFileDialog() { return Add(script::CancelFileDialog()); }
    CScriptedUser& Checkpoint(std::function<void(CDialog& active)> check, std::string label = {}) {
        return Add(script::Checkpoint(std::move(check), std::move(label)));
    }

    // What the user was shown, in order.
    const std::vector<ShownMessageBox>& MessageBoxes() const { return m_messageBoxes; }
    const std::vector<ShownFileDialog>& FileDialogs() const { return m_fileDialogs; }

    // Fails the session as a misfit action does (the first fault is kept), for
    // checks made by a checkpoint, such as a host script's expected texts. Call
    // it from the checkpoint's check: the checkpoint is the failing action.
    void FailCheck(const std::string& message) { Fail(message, m_next > 0 ? m_next - 1 : 0); }

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }  // empty when nothing failed
    // The index of the action that failed (the misfit one, or the failing
    // checkpoint); the number of actions when the script ran dry. Only
    // meaningful when Failed().
    std::size_t FailedAction() const { return m_failedAction; }
    std::size_t ActionsUsed() const { return m_next; }
    std::size_t ActionsLeft() const { return m_actions.size() - m_next; }
    // The innermost dialog whose modal loop runs, or null.
    CDialog* ActiveDialog() const { return m_modalStack.empty() ? nullptr : m_modalStack.back(); }

    void RunModalLoop(CDialog& dialog) override;
    int ShowMessageBox(const CString& text, const CString& caption, UINT type) override;
    INT_PTR RunFileDialog(CFileDialog& dialog) override;

  private:
    void Fail(const std::string& message, std::size_t actionIndex);
    // Applies a dialog action; false (after Fail) when it does not fit.
    bool ApplyToDialog(const ScriptAction& action, std::size_t index, CDialog& dialog);
    // Runs checkpoints until the next other action; null (after Fail) when dry.
    const ScriptAction* NextAnswer(const std::string& waiting, std::size_t* index);

    std::vector<ScriptAction> m_actions;
    std::size_t m_next = 0;
    std::vector<CDialog*> m_modalStack;
    std::vector<ShownMessageBox> m_messageBoxes;
    std::vector<ShownFileDialog> m_fileDialogs;
    std::string m_error;
    std::size_t m_failedAction = 0;
    CUserBackend* m_previous = nullptr;
};

// "dialog 7005 "Zsf font"", for reports.
std::string AfxDescribeDialog(const CDialog& dialog);
