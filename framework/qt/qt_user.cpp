/*
 * Runs the framework's modal dialogs, message boxes and file choosers as Qt windows on nested
 * event loops. Open views form a stack, innermost last, while a box is tracked apart and takes
 * precedence over them. Input goes from a view to the model; AfterInput then delivers paints,
 * syncs the views, wakes the dispatcher and queues one idle call, from which a driver may act. A
 * dialog's loop ends when the model says so and a box's when exec returns, and activation then
 * goes back to the innermost dialog if it is still live.
 */
#include "framework/qt/qt_user.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "framework/dialog.h"
#include "framework/filedialog.h"
#include "framework/msgbox.h"
#include "framework/qt/dialog_view.h"
#include "framework/qt/qt_strings.h"

namespace {

// Qt's own texts of the standard buttons, so that a loaded Qt translation
// gives them in the user's language.
QString AnswerText(int answer) {
    const char* text = nullptr;
    switch (answer) {
        case IDOK:
            text = "OK";
            break;
        case IDCANCEL:
            text = "Cancel";
            break;
        case IDABORT:
            text = "Abort";
            break;
        case IDRETRY:
            text = "Retry";
            break;
        case IDIGNORE:
            text = "Ignore";
            break;
        case IDYES:
            text = "&Yes";
            break;
        case IDNO:
            text = "&No";
            break;
        default:
            // An answer without a text here shows its number, so its button is not blank.
            return QString::number(answer);
    }
    // Without a loaded translation, translate returns the English source text.
    return QCoreApplication::translate("QPlatformTheme", text);
}

QMessageBox::Icon BoxIcon(UINT type) {
    // The icon is one field of type, so the bits for buttons and default are masked off before
    // comparing.
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// "Zsf Font(*.zsf)|*.zsf|All(*.*)|*.*||" as Qt writes filters.
QString QtFilter(const CString& filter) {
    // The example splits into six parts, the last two empty. The pairs at 0 and 2 are taken, the
    // empty name at 4 ends the loop, and the result is "Zsf Font(*.zsf);;All(*.*)".
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        // Qt separates the patterns of one filter by spaces: "*.a;*.b" becomes "*.a *.b".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Names often carry their patterns already: "Font(*.zsf)".
        const QString inName = QLatin1Char('(') + patterns + QLatin1Char(')');
        filters << (parts[i].endsWith(inName) ? parts[i] : parts[i] + QStringLiteral(" ") + inName);
    }
    return filters.join(QStringLiteral(";;"));
}

// Makes window the one that takes keys and focus now. Window systems activate
// windows on their own time (or not at all, without a window manager); the
// model's focus must reach the widgets at once.
void Activate(QWidget* window) {
    // Null is allowed: RunShownBox passes TopView(), which is null when no dialog is live.
    if (!window) return;
    window->activateWindow();
    // Off-screen windows have no stacking order to raise in.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    if (QApplication::activeWindow() != window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    }
}

}  // namespace

CQtUser::CQtUser()
    : m_idleContext(std::make_unique<QObject>()), m_previous(AfxSetUserBackend(this)) {
    // Focus changes reach only the top live view, and none while a box is shown, because focus
    // then moves among the box's own widgets.
    m_focusConnection =
        QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
            if (DialogView* view = TopView(); view && !m_shownBox) view->FocusArrived(now);
        });
}

CQtUser::~CQtUser() {
    // The lambda holds this and the connection has no receiver object whose end would cut it, so
    // it must be cut here.
    QObject::disconnect(m_focusConnection);
    // If another backend was installed since, it stays in place.
    if (AfxGetUserBackend() == this) AfxSetUserBackend(m_previous);
}

QWidget* CQtUser::TopWindow() const {
    // A box that was answered is hidden before its loop returns.
    if (m_shownBox) return m_shownBox->isVisible() ? m_shownBox.data() : nullptr;
    return TopView();
}

// Looks at the innermost view alone. When its dialog has ended the result is null and not the next
// view out, whose loop gets control only after the inner one returns.
DialogView* CQtUser::TopView() const {
    if (m_views.empty()) return nullptr;
    CDialog* dialog = m_views.back()->Dialog();
    return dialog && dialog->m_hWnd && !dialog->IsModalLoopDone() ? m_views.back() : nullptr;
}

QWidget* CQtUser::ParentForNewWindow() const {
    if (!m_views.empty()) return m_views.back();
    return m_mainWindow.data();
}

void CQtUser::Present(HWND window, const QImage& image) {
    // The map is keyed by handle, so entries of windows that no longer live are dropped here;
    // otherwise their images would pile up.
    for (auto it = m_presented.begin(); it != m_presented.end();)
        it = afx::IsLiveWindow(it->first) ? std::next(it) : m_presented.erase(it);
    // Kept before the views are asked, so a view opened later can still fetch it through
    // presentedImage.
    m_presented[window] = image;
    for (DialogView* view : m_views)
        if (view->Present(window, image)) break;
}

QImage CQtUser::PresentedImage(HWND window) const {
    const auto it = m_presented.find(window);
    return it == m_presented.end() ? QImage() : it->second;
}

void CQtUser::SyncAll() {
    for (DialogView* view : m_views) view->Sync();
}

void CQtUser::PostIdle() {
    // At most one idle call is queued, however many inputs arrive before it runs.
    if (!m_idleHook || m_idlePosted) return;
    m_idlePosted = true;
    QMetaObject::invokeMethod(
        m_idleContext.get(),
        [this] {
            // Cleared before the hook runs: the hook may open a modal dialog, and that dialog's
            // nested loop needs to post the next idle call while this one is still on the stack.
            m_idlePosted = false;
            if (m_idleHook) m_idleHook();
        },
        Qt::QueuedConnection);
}

void CQtUser::AfterInput() {
    // Paints come first, so that what they change is in place when the views sync.
    afx::DeliverPendingPaints();
    SyncAll();
    // A loop whose dialog ended sees it when control comes back to it.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    PostIdle();
}

void CQtUser::EndAll() {
    // The views stay on the stack here; each RunModalLoop removes its own as the loops unwind.
    for (DialogView* view : m_views)
        if (CDialog* dialog = view->Dialog()) dialog->EndDialog(-1);
    if (auto* box = qobject_cast<QDialog*>(m_shownBox.data())) box->done(QDialog::Rejected);
    AfterInput();
}

// Each call pushes one view and pops it again before returning. If dialog A opens B, the stack is
// A, B, and B's loop must return before A's continues, so pop_back removes the right view.
void CQtUser::RunModalLoop(CDialog& dialog) {
    auto* view = new DialogView(dialog, ParentForNewWindow(), [this] { AfterInput(); });
    view->presentedImage = [this](HWND w) { return PresentedImage(w); };
    m_views.push_back(view);

    view->Sync();
    afx::DeliverPendingPaints();
    view->Sync();
    view->show();
    Activate(view);
    view->Sync();  // the focus, now that the window can take it
    // Queued rather than called, so the hook runs inside the loop below, with the dialog already
    // shown.
    PostIdle();
    // The model says when the dialog is done; input handled in a nested loop
    // (another dialog, a message box) may have ended this one as well.
    while (!dialog.IsModalLoopDone() && dialog.m_hWnd)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Popped before it is hidden, so that focus changes caused by hiding no longer find this view
    // through TopView.
    m_views.pop_back();
    view->Detach();
    view->hide();
    delete view;
    if (DialogView* outer = TopView()) {
        Activate(outer);
        // The inner dialog may have changed the model, so the outer view shows its state afresh.
        outer->Sync();
    }
}

int CQtUser::RunShownBox(QDialog& box) {
    // Set before the box is shown, so that the focus it takes is not reported to the dialog
    // beneath.
    m_shownBox = &box;
    // Shown ahead of exec, because Activate needs a window to act on and TopWindow reports a box
    // only while it is visible.
    box.show();
    Activate(&box);
    PostIdle();
    const int result = box.exec();
    // Cleared before activating the view below, or the focus handler would still ignore the focus
    // that returns to it.
    m_shownBox = nullptr;
    Activate(TopView());
    return result;
}

int CQtUser::ShowMessageBox(const CString& text, const CString& caption, UINT type) {
    SyncAll();
    QMessageBox box(BoxIcon(type), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                    ParentForNewWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    int answers[3] = {};
    const int count = AfxMessageBoxAnswers(type, answers, 3);
    std::map<QAbstractButton*, int> answerOf;
    // Bits 8 to 11 hold the default button counted from 0: 0x100 gives 1, the second button. An
    // index past the last button falls back to the first.
    const int defaultIndex = static_cast<int>((type >> 8) & 0xF);
    for (int i = 0; i < count; ++i) {
        const QMessageBox::ButtonRole role =
            answers[i] == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* button = box.addButton(AnswerText(answers[i]), role);
        // Named by the answer's number, so the button can be found whatever language its text is
        // in.
        button->setObjectName(QStringLiteral("answer%1").arg(answers[i]));
        answerOf[button] = answers[i];
        if (i == defaultIndex || (i == 0 && defaultIndex >= count)) box.setDefaultButton(button);
        // Escape presses Cancel, or the only button there is.
        if (answers[i] == IDCANCEL || count == 1) box.setEscapeButton(button);
    }
    RunShownBox(box);
    // A box ended without a click finds no entry here, so answer stays 0 and is chosen below: a
    // box with Yes and No but no Cancel gives IDNO.
    const auto it = answerOf.find(box.clickedButton());
    int answer = it != answerOf.end() ? it->second : 0;
    // Closed without a button: the box's most cautious answer.
    if (answer == 0)
        answer = AfxMessageBoxAccepts(type, IDCANCEL) ? IDCANCEL
                 : AfxMessageBoxAccepts(type, IDNO)   ? IDNO
                                                      : answers[0];
    AfterInput();
    return answer;
}

INT_PTR CQtUser::RunFileDialog(CFileDialog& dialog) {
    SyncAll();
    const bool open = dialog.IsOpenDialog() != FALSE;
    QFileDialog chooser(ParentForNewWindow(),
                        open ? QCoreApplication::translate("QFileDialog", "Open")
                             : QCoreApplication::translate("QFileDialog", "Save As"),
                        QDir::currentPath(), QtFilter(dialog.GetFilter()));
    chooser.setObjectName(QStringLiteral("fileDialog"));
    // Qt's own dialog: the same on every desktop, and one a driver can answer.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    chooser.setFileMode((open && (dialog.GetFlags() & OFN_FILEMUSTEXIST))
                            ? QFileDialog::ExistingFile
                            : QFileDialog::AnyFile);
    // Qt asks before overwriting by default, so the question is switched off unless the flag
    // requests it.
    if (!(dialog.GetFlags() & OFN_OVERWRITEPROMPT))
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.GetInitialFileName().IsEmpty())
        chooser.selectFile(ToQString(dialog.GetInitialFileName()));
    const bool chosen =
        RunShownBox(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    // The dialog's path is set only on acceptance; a cancelled chooser leaves it as it was.
    if (chosen) dialog.SetChosenPath(FromQString(chooser.selectedFiles().first()));
    AfterInput();
    return chosen ? IDOK : IDCANCEL;
}
