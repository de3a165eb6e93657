#pragma once
// The Qt Widgets backend: the user at real windows. Each modal loop shows its
// dialog as a DialogView and handles Qt events until the model ends the
// dialog; message boxes and file dialogs are Qt's. After every input the view
// forwarded, pending paints are delivered and every open window shows the
// model's state again.
//
// Constructing one installs it as the process's backend; destroying it puts
// the previous one back. A QApplication must exist while it is used.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/backend.h"
#include "framework/window.h"

class DialogView;
class QDialog;
class QWidget;

class CQtUser : public CUserBackend {
  public:
    CQtUser();
    ~CQtUser() override;
    CQtUser(const CQtUser&) = delete;
    CQtUser& operator=(const CQtUser&) = delete;

    // The window that dialogs opened without an owner stand over.
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }

    // A view (the kernel's drawing context) presents image in window.
    void Present(HWND window, const QImage& image);

    // Called, from the event loop, each time the user can act: a window was
    // shown, or the input before has been handled. Drivers (tests, the host's
    // screenshot run) act on TopWindow() from it.
    void SetIdleHook(std::function<void()> hook) { m_idleHook = std::move(hook); }

    // What the user faces now: the message box or file dialog being shown,
    // else the innermost dialog's view; null when nothing is open. A dialog
    // the model has ended is no longer shown, though its loop has yet to return.
    QWidget* TopWindow() const;
    DialogView* TopView() const;
    const std::vector<DialogView*>& Views() const { return m_views; }

    // Delivers pending paints and shows the model's state again, as after
    // input; for changes made to the model from outside any input.
    void Refresh() { AfterInput(); }
    // Asks for an idle call once the events queued now are handled.
    void RequestIdle() { PostIdle(); }
    // Ends every open dialog with -1 and closes the box being shown, so that a
    // session whose driver gave up unwinds.
    void EndAll();

    void RunModalLoop(CDialog& dialog) override;
    int ShowMessageBox(const CString& text, const CString& caption, UINT type) override;
    INT_PTR RunFileDialog(CFileDialog& dialog) override;

  private:
    void AfterInput();
    void SyncAll();
    void PostIdle();
    QWidget* ParentForNewWindow() const;
    // Runs a message box or file dialog as the window the user faces; its
    // exec() result.
    int RunShownBox(QDialog& box);
    QImage PresentedImage(HWND window) const;

    std::vector<DialogView*> m_views;  // open dialogs, innermost last
    QPointer<QWidget> m_shownBox;      // message box or file dialog being shown
    QPointer<QWidget> m_mainWindow;
    std::map<HWND, QImage> m_presented;
    std::function<void()> m_idleHook;
    // Receiver of the queued idle calls: its end drops those still queued.
    std::unique_ptr<QObject> m_idleContext;
    bool m_idlePosted = false;
    CUserBackend* m_previous = nullptr;
    QMetaObject::Connection m_focusConnection;
};
