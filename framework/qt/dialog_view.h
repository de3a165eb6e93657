#pragma once
// The window of a dialog of the model: a QDialog whose child widgets stand at
// the positions the model gives its controls. It shows the model's state
// (Sync) and turns the user's input into the model's user actions; what the
// input does is the model's business alone.
#include <QDialog>
#include <QImage>
#include <functional>
#include <map>
#include <string>

#include "framework/window.h"

class CDialog;

class DialogView : public QDialog {
  public:
    // afterInput runs after every input the view forwarded to the model.
    DialogView(CDialog& dialog, QWidget* parent, std::function<void()> afterInput);
    ~DialogView() override;

    CDialog* Dialog() const { return m_dialog; }
    // The model no longer has the dialog: input is no longer forwarded.
    void Detach();

    // Shows the model's state: controls made or gone since, texts, check
    // states, enabled and visible states, positions and the focus.
    void Sync();

    QWidget* WidgetOf(HWND window) const;
    QWidget* WidgetOfControl(int id) const;
    HWND WindowOf(const QWidget* widget) const;
    // Shows image in the window's widget; false when it has none here.
    bool Present(HWND window, const QImage& image);

    // The focus arrived at widget (one of this view's, or not).
    void FocusArrived(QWidget* widget);

    // Images presented before a widget existed; the backend keeps them.
    std::function<QImage(HWND)> presentedImage;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override {}  // Esc and the close box go to the model
    void accept() override {}

  private:
    QWidget* MakeWidget(HWND window);
    void SyncControl(HWND window, QWidget* widget);
    // Runs a user action on the model, then afterInput; nothing while syncing.
    void Forward(const std::function<std::string(CDialog&)>& action);

    CDialog* m_dialog;
    HWND m_window;
    std::function<void()> m_afterInput;
    std::map<HWND, QWidget*> m_widgets;
    std::map<QWidget*, int> m_spinOfBuddy;  // edits whose arrow keys spin
    bool m_syncing = false;
};
