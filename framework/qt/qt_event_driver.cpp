/*
 * Plays a list of scripted user actions against the Qt windows, one for each idle call from
 * CQtUser. OnIdle picks the next action, Apply carries it out on the top window through Qt events
 * or widget calls, and RequestIdle asks for the following turn. Apply and its helpers return an
 * empty string for success and otherwise the reason, which OnIdle passes to Fail before it calls
 * EndAll.
 */
#include "framework/qt/qt_event_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolButton>
#include <cstdio>

#include "framework/dialog.h"
#include "framework/qt/control_widgets.h"
#include "framework/qt/dialog_view.h"
#include "framework/qt/qt_strings.h"
#include "framework/qt/qt_user.h"

namespace {

// sendEvent delivers before it returns, so the events can live on the stack and the effects of the
// press are done before the release is sent.
void SendKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// A left click in the middle of widget (on a check box's box); the press
// gives it the focus as its policy allows, the release clicks it.
void ClickWidget(QWidget* widget) {
    QPointF local = QRectF(widget->rect()).center();
    // A 200x20 check box is clicked at (10, 10); its middle, (100, 10), may lie beyond a short
    // label.
    if (qobject_cast<QCheckBox*>(widget)) local.setX(widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The event names the left button as its cause, but after a release no button is held any
    // more, hence NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// A focused widget in some other window does not count; the key then goes to top itself.
QWidget* FocusTarget(QWidget* top) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == top ? focus : top;
}

// Returns why a user could not work the control, or an empty string. Visibility and enabling take
// in the parents, so a control in a hidden or disabled window is turned down as well.
std::string Usable(QWidget* widget, int id) {
    const std::string name = "control " + std::to_string(id);
    if (!widget) return name + " does not exist";
    if (!widget->isVisible()) return name + " is hidden";
    if (!widget->isEnabled()) return name + " is disabled";
    return {};
}

// Selects the edit's whole text, so that what the caller sends next replaces it. *edit is fit for
// use only when the returned reason is empty.
std::string FocusEdit(DialogView& view, int id, QLineEdit** edit) {
    QWidget* widget = view.WidgetOfControl(id);
    std::string why = Usable(widget, id);
    if (!why.empty()) return why;
    *edit = qobject_cast<QLineEdit*>(widget);
    if (!*edit) return "control " + std::to_string(id) + " is not an edit";
    (*edit)->setFocus(Qt::MouseFocusReason);
    (*edit)->selectAll();
    return {};
}

}  // namespace

QtEventDriver::QtEventDriver(CQtUser& user, std::vector<ScriptAction> actions)
    : m_user(user), m_actions(std::move(actions)) {
    m_user.SetIdleHook([this] { OnIdle(); });
}

QtEventDriver::~QtEventDriver() {
    // The hook holds this, so it has to go before the driver does; m_user must still exist here.
    m_user.SetIdleHook({});
}

void QtEventDriver::Fail(std::size_t index, const std::string& reason, const std::string& message) {
    // Only the first failure is kept and printed, as later ones may just follow from it.
    if (m_error.empty()) {
        m_error = message;
        m_failedAction = index;
        m_failureReason = reason;
        std::fprintf(stderr, "Qt event driver: %s\n", message.c_str());
    }
}

void QtEventDriver::OnIdle() {
    QWidget* top = m_user.TopWindow();
    if (!top) return;
    // After a failure no more actions are played; a window that still shows up just leads to
    // EndAll again.
    if (Failed()) {
        m_user.EndAll();
        return;
    }
    const std::size_t index = m_next;
    // With 5 actions the indexes run from 0 to 4, so a window still shown on the sixth turn asks
    // for action 5 and fails.
    if (index >= m_actions.size()) {
        const std::string reason =
            "needed while \"" + top->windowTitle().toStdString() + "\" is shown";
        Fail(index, reason, "script ran dry: action " + std::to_string(index) + " " + reason);
        m_user.EndAll();
        return;
    }
    // Counted before Apply runs: should the action open a nested window whose idle calls come
    // before Apply returns, they take the next action and not this one again. index keeps the
    // number of this turn.
    ++m_next;
    if (beforeAction) beforeAction(top, index);
    const std::string why = Apply(m_actions[index], top);
    if (!why.empty()) {
        Fail(index, why,
             "action " + std::to_string(index) + " (" + m_actions[index].Describe() + ") on \"" +
                 top->windowTitle().toStdString() + "\": " + why);
        m_user.EndAll();
    }
    // Whatever the action did, the next one waits for the events it caused.
    m_user.RequestIdle();
}

// The first switch serves message boxes, file dialogs and checkpoints, which need no dialog view
// in front. The second one works on the controls of the top view.
std::string QtEventDriver::Apply(const ScriptAction& action, QWidget* top) {
    auto* box = qobject_cast<QMessageBox*>(top);
    auto* chooser = qobject_cast<QFileDialog*>(top);
    DialogView* view = m_user.TopView();
    const int id = action.controlId;

    switch (action.kind) {
        case ScriptActionKind::AnswerMessageBox: {
            if (!box) return "no message box is shown";
            // Buttons are found by object name: answer 6 looks for "answer6".
            auto* button =
                box->findChild<QAbstractButton*>(QStringLiteral("answer%1").arg(action.answer));
            if (!button) return "the box has no such button";
            ClickWidget(button);
            return {};
        }
        case ScriptActionKind::ChooseFile: {
            if (!chooser) return "no file dialog is shown";
            // Typed into the name field, then Open: a relative name is taken in
            // the folder the dialog shows.
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return "the file dialog has no name field";
            name->setText(ToQString(action.text));
            // accept is protected in QFileDialog, so it is called by name. The direct connection
            // runs it at once, which the test below relies on: a dialog that took the name is
            // closed by then.
            QMetaObject::invokeMethod(chooser, "accept", Qt::DirectConnection);
            if (chooser->isVisible()) return "the file dialog does not take that name";
            return {};
        }
        case ScriptActionKind::CancelFileDialog:
            if (!chooser) return "no file dialog is shown";
            chooser->reject();
            return {};
        case ScriptActionKind::Checkpoint:
            if (checkpoint) {
                // action is an element of m_actions and not a copy, so its distance from the first
                // element is its index.
                const std::size_t index = static_cast<std::size_t>(&action - m_actions.data());
                return checkpoint(index, top);
            }
            // After Detach a view may still be on top with no dialog behind it.
            if (!view || !view->Dialog()) return "no dialog to look at";
            if (action.check) action.check(*view->Dialog());
            m_user.Refresh();  // a check may change the model
            return {};
        default:
            break;
    }
    // A box or chooser in front would keep a user from the dialog's controls, so the script may
    // not reach them either.
    if (box || chooser) return "a message box or file dialog is shown";
    if (!view) return "no dialog is shown";

    switch (action.kind) {
        case ScriptActionKind::Type: {
            QLineEdit* edit = nullptr;
            std::string why = FocusEdit(*view, id, &edit);
            if (!why.empty()) return why;
            if (action.text.IsEmpty()) {
                // There is no text to commit, so Delete removes what FocusEdit selected.
                SendKey(edit, Qt::Key_Delete);
            } else {
                // Committed at once, as an input method or a paste does: one change.
                QInputMethodEvent commit;
                commit.setCommitString(ToQString(action.text));
                QCoreApplication::sendEvent(edit, &commit);
            }
            return {};
        }
        case ScriptActionKind::TypeChars: {
            QLineEdit* edit = nullptr;
            std::string why = FocusEdit(*view, id, &edit);
            if (!why.empty()) return why;
            const QString text = ToQString(action.text);
            // Each character is a change of its own: "123" is forwarded as "1", "12" and "123" if
            // nothing alters the text in between.
            for (QChar ch : text) SendKey(edit, 0, QString(ch));
            return {};
        }
        case ScriptActionKind::Click: {
            QWidget* widget = view->WidgetOfControl(id);
            std::string why = Usable(widget, id);
            if (!why.empty()) return why;
            if (!qobject_cast<QAbstractButton*>(widget))
                return "control " + std::to_string(id) + " is not a button";
            ClickWidget(widget);
            return {};
        }
        case ScriptActionKind::SpinUp:
        case ScriptActionKind::SpinDown: {
            QWidget* widget = view->WidgetOfControl(id);
            std::string why = Usable(widget, id);
            if (!why.empty()) return why;
            // SpinWidget does not declare Q_OBJECT, so qobject_cast cannot be used for it.
            auto* spin = dynamic_cast<SpinWidget*>(widget);
            if (!spin) return "control " + std::to_string(id) + " is not a spin";
            ClickWidget(action.kind == ScriptActionKind::SpinUp ? spin->UpButton()
                                                                : spin->DownButton());
            return {};
        }
        case ScriptActionKind::Leave: {
            QWidget* widget = view->WidgetOfControl(id);
            std::string why = Usable(widget, id);
            if (!why.empty()) return why;
            if (!widget->hasFocus()) widget->setFocus(Qt::MouseFocusReason);
            // Tab moves the focus on as a user would. It is sent only if the control really has
            // the focus, which setFocus does not guarantee.
            if (widget->hasFocus()) SendKey(widget, Qt::Key_Tab);
            return {};
        }
        case ScriptActionKind::CloseBox:
            // DialogView::closeEvent ignores the event and tells the model, so the window may
            // still be open after this.
            view->close();
            return {};
        case ScriptActionKind::Enter:
            // The focused widget gets the key first; if it does not use it, the key comes up to
            // DialogView::keyPressEvent.
            SendKey(FocusTarget(view), Qt::Key_Return);
            return {};
        case ScriptActionKind::Escape:
            SendKey(FocusTarget(view), Qt::Key_Escape);
            return {};
        default:
            return {};
    }
}
