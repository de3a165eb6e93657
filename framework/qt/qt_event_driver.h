#pragma once
// A user made of script actions at real windows: each action becomes the Qt
// input events a person would cause (mouse clicks on the widget, keys, text
// committed into an edit, the close box), sent to what CQtUser shows. Tests
// use it to run dialogs through the Qt backend; the host uses it to take
// pictures of its windows.
//
// Like the scripted user, a script that runs dry or whose action does not fit
// what is shown fails with the action's index; every open dialog then ends.
#include <functional>
#include <string>
#include <vector>

#include "framework/scripted/script_action.h"

class CQtUser;
class QWidget;

class QtEventDriver {
  public:
    // Installs itself as user's idle hook; the actions run as the user's
    // windows show.
    QtEventDriver(CQtUser& user, std::vector<ScriptAction> actions);
    ~QtEventDriver();
    QtEventDriver(const QtEventDriver&) = delete;
    QtEventDriver& operator=(const QtEventDriver&) = delete;

    // Called with the window an action is about to act on.
    std::function<void(QWidget* shown, std::size_t index)> beforeAction;
    // Checks checkpoint action index while shown is what the user faces; the
    // reason it fails, or empty. Without it a checkpoint runs its own check
    // on the active dialog.
    std::function<std::string(std::size_t index, QWidget* shown)> checkpoint;

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    // The index of the action that failed (the action count when the script
    // ran dry) and why, without the action's description; valid once Failed.
    std::size_t FailedAction() const { return m_failedAction; }
    const std::string& FailureReason() const { return m_failureReason; }
    std::size_t ActionsLeft() const { return m_actions.size() - m_next; }

  private:
    void OnIdle();
    std::string Apply(const ScriptAction& action, QWidget* top);
    void Fail(std::size_t index, const std::string& reason, const std::string& message);

    CQtUser& m_user;
    std::vector<ScriptAction> m_actions;
    std::size_t m_next = 0;
    std::string m_error;
    std::size_t m_failedAction = 0;
    std::string m_failureReason;
};
