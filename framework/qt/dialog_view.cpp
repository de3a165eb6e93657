/*
 * Mirrors a dialog of the model in Qt widgets and hands the user's input back to it. Sync walks
 * the model's child windows, has MakeWidget build what is new and SyncControl copy the state.
 * Signals, keys, the close box and focus changes all go through Forward, which runs the action on
 * the model and then m_afterInput. While Sync runs, m_syncing keeps changes it makes itself from
 * coming back as input.
 */
#include "framework/qt/dialog_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "framework/dialog.h"
#include "framework/modulestate.h"
#include "framework/qt/control_widgets.h"
#include "framework/qt/dialog_font.h"
#include "framework/qt/qt_strings.h"
#include "framework/user_input.h"

namespace {

// These low bits hold one type value, not separate flags, so they are compared as a whole.
constexpr DWORD kStaticTypeMask = 0x1F;
// Whether a label's style lets its text wrap (a property of its widget).
constexpr char kMayWrap[] = "mayWrap";

QRect ToQRect(const CRect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

Qt::Alignment LabelAlignment(DWORD style) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((style & kStaticTypeMask) == SS_CENTER) horizontal = Qt::AlignHCenter;
    if ((style & kStaticTypeMask) == SS_RIGHT) horizontal = Qt::AlignRight;
    return horizontal | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop);
}

QImage BitmapImage(const AfxBitmapResource* bitmap) {
    // No bitmap gives a null image, as does data Qt cannot read as a BMP; ImageWidget then draws
    // no picture.
    if (!bitmap || !bitmap->bytes) return {};
    return QImage::fromData(bitmap->bytes, static_cast<int>(bitmap->size), "BMP");
}

// The lines of text that rect holds in font: at least one, as a template's
// label of one line height is a little shorter than the line spacing of some
// fonts.
int LinesThatFit(const QFontMetrics& metrics, const QRect& rect) {
    // With a line spacing of 16, a height of 40 gives 2 lines, and a height of 12 gives 0, raised
    // to 1. The inner max keeps the divisor above zero.
    return std::max(1, rect.height() / std::max(1, metrics.lineSpacing()));
}

bool TextFits(const QFont& font, const QString& text, const QRect& rect, bool wrap) {
    const QFontMetrics metrics(font);
    const int lines = wrap ? LinesThatFit(metrics, rect) : 1;
    if (lines == 1) return metrics.horizontalAdvance(text) <= rect.width();
    // The text is laid out at the rectangle's width in a box far taller than it needs, so the
    // result tells the true height. The width is tested too, since word wrap does not break a
    // single word that is longer than the line.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, rect.width(), 1 << 20), Qt::TextWordWrap, text);
    return needed.width() <= rect.width() && needed.height() <= lines * metrics.lineSpacing();
}

// A static text is shown whole inside the rectangle of its template, which
// was made for a narrower font than the one standing in for it here: wrapped
// where the rectangle holds more than one line, else in a smaller size of the
// same font, for that control only.
void FitLabelText(QLabel& label, const QRect& rect, const QFont& dialogFont) {
    const QString text = label.text();
    // Whether to wrap is settled with the full-size font; TextFits then counts the lines afresh
    // for each smaller size.
    const bool wrap =
        label.property(kMayWrap).toBool() && LinesThatFit(QFontMetrics(dialogFont), rect) > 1;
    label.setWordWrap(wrap);
    QFont font = dialogFont;
    // pixelSize is -1 for a font whose size was set in points; 12 stands in then.
    const int full = dialogFont.pixelSize() > 0 ? dialogFont.pixelSize() : 12;
    const int smallest = std::max(6, full / 2);
    // Goes down one pixel at a time until the text fits. From 16 it tries 15, 14 and so on to 8,
    // and stays at 8 even if the text is still too wide.
    for (int size = full; size > smallest && !TextFits(font, text, rect, wrap); --size)
        font.setPixelSize(size - 1);
    if (label.font() != font) label.setFont(font);
}

bool IsButtonKind(AfxWindowKind kind) {
    return kind == AfxWindowKind::PushButton || kind == AfxWindowKind::DefPushButton ||
           kind == AfxWindowKind::CheckBox;
}

}  // namespace

// The window handle is taken once, here, so the dialog needs its m_hWnd before the view is made;
// with a null one Sync does nothing.
DialogView::DialogView(CDialog& dialog, QWidget* parent, std::function<void()> afterInput)
    : QDialog(parent),
      m_dialog(&dialog),
      m_window(dialog.m_hWnd),
      m_afterInput(std::move(afterInput)) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    if (const AfxDialogTemplate* t = dialog.GetTemplate())
        setFont(DialogFont(t->fontName, t->pointSize, t->fontWeight));
    setObjectName(QStringLiteral("dialog%1").arg(dialog.GetTemplateId()));
}

DialogView::~DialogView() = default;

// Forward tests m_dialog, and Sync and WidgetOfControl test m_window, so after this the view can
// stay on screen without touching the model.
void DialogView::Detach() {
    m_dialog = nullptr;
    m_window = nullptr;
}

QWidget* DialogView::WidgetOf(HWND window) const {
    const auto it = m_widgets.find(window);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* DialogView::WidgetOfControl(int id) const {
    // The view can outlast the model's window, so the handle is tested before GetDlgItem uses it.
    if (!m_window || !afx::IsLiveWindow(m_window)) return nullptr;
    return WidgetOf(::GetDlgItem(m_window, id));
}

// The map is keyed by window, so this searches the values. A widget inside a control, such as a
// spin's arrow button, is not in the map and gives null.
HWND DialogView::WindowOf(const QWidget* widget) const {
    for (const auto& [window, w] : m_widgets)
        if (w == widget) return window;
    return nullptr;
}

// Only a window shown by an ImageWidget can take an image; a label or a button gives false, just
// like an unknown window.
bool DialogView::Present(HWND window, const QImage& image) {
    auto* view = dynamic_cast<ImageWidget*>(WidgetOf(window));
    if (!view) return false;
    view->SetImage(image);
    return true;
}

// Makes and connects the widget for a window's kind, and leaves text, place and visibility to
// SyncControl, which Sync calls right after. Style bits are read here just once, so a later change
// of style does not reach the widget.
QWidget* DialogView::MakeWidget(HWND w) {
    QWidget* widget = nullptr;
    switch (w->kind) {
        case AfxWindowKind::PushButton:
        case AfxWindowKind::DefPushButton: {
            auto* button = new QPushButton(this);
            // Enter is the model's: no button presses itself on it.
            button->setAutoDefault(false);
            // This gives just the look of a default button; keyPressEvent takes Enter before
            // QDialog could press it.
            button->setDefault(w->kind == AfxWindowKind::DefPushButton);
            connect(button, &QPushButton::clicked, this, [this, w] {
                Forward([w](CDialog& d) { return afx::UserClick(d, static_cast<int>(w->id)); });
            });
            widget = button;
            break;
        }
        case AfxWindowKind::CheckBox: {
            auto* box = new QCheckBox(this);
            // Unlike toggled, clicked is not sent for setChecked, so SyncControl can set the state
            // without an echo.
            connect(box, &QCheckBox::clicked, this, [this, w] {
                Forward([w](CDialog& d) { return afx::UserClick(d, static_cast<int>(w->id)); });
            });
            widget = box;
            break;
        }
        case AfxWindowKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setFrame((w->style & WS_BORDER) != 0);
            // textEdited reports the user's edits and not setText, so a text that SyncControl puts
            // in does not return to the model.
            connect(edit, &QLineEdit::textEdited, this, [this, w](const QString& text) {
                Forward([w, text = FromQString(text)](CDialog& d) {
                    return afx::UserSetEditText(d, static_cast<int>(w->id), text);
                });
            });
            widget = edit;
            break;
        }
        case AfxWindowKind::Label: {
            auto* label = new QLabel(this);
            label->setAlignment(LabelAlignment(w->style));
            // A vertically centred label stays on one line; FitLabelText reads this property.
            label->setProperty(kMayWrap, (w->style & SS_CENTERIMAGE) == 0);
            // Without this Qt might take a text that looks like markup for rich text.
            label->setTextFormat(Qt::PlainText);
            if (w->style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            widget = label;
            break;
        }
        case AfxWindowKind::Spin: {
            auto* spin = new SpinWidget(this);
            const auto spinBy = [this, w](bool up) {
                Forward(
                    [w, up](CDialog& d) { return afx::UserSpin(d, static_cast<int>(w->id), up); });
            };
            connect(spin->UpButton(), &QToolButton::clicked, this, [spinBy] { spinBy(true); });
            connect(spin->DownButton(), &QToolButton::clicked, this, [spinBy] { spinBy(false); });
            widget = spin;
            break;
        }
        case AfxWindowKind::Frame:
        case AfxWindowKind::Picture:
        case AfxWindowKind::Generic:
        case AfxWindowKind::Dialog: {
            const bool blackFrame =
                w->kind == AfxWindowKind::Frame && (w->style & kStaticTypeMask) == SS_BLACKFRAME;
            auto* view = new ImageWidget(this, w->edge, blackFrame);
            // The bitmap is drawn for the control's size in dialog units.
            if (w->kind == AfxWindowKind::Picture) view->SetImage(BitmapImage(w->bitmap), true);
            if (presentedImage) {
                // A null result leaves a picture's own bitmap in place; any other image replaces
                // it and is drawn unstretched.
                const QImage presented = presentedImage(w);
                if (!presented.isNull()) view->SetImage(presented);
            }
            widget = view;
            break;
        }
    }
    // Without WS_TABSTOP the control still takes the focus by a click, but Tab passes it by.
    if (IsButtonKind(w->kind) || w->kind == AfxWindowKind::Edit)
        widget->setFocusPolicy((w->style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    else
        widget->setFocusPolicy(Qt::NoFocus);
    widget->setObjectName(QStringLiteral("control%1").arg(static_cast<int>(w->id)));
    return widget;
}

void DialogView::SyncControl(HWND w, QWidget* widget) {
    const QString text = ToQString(w->text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // setText moves the cursor to the end and clears the undo history, so an equal text is
        // left alone. Otherwise the cursor goes back to its place, or to the end of a shorter
        // text: from 5 to 3 for three characters.
        if (edit->text() != text) {
            const int cursor = edit->cursorPosition();
            edit->setText(text);
            if (edit->hasFocus()) edit->setCursorPosition(std::min(cursor, int(text.size())));
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setText(text);
        box->setChecked(w->checkState == BST_CHECKED);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    }
    widget->setEnabled(w->enabled);
    const QRect rect = ToQRect(w->rect);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The frame takes room on both sides: a width of 1 leaves the text 2 pixels less each way.
        // The view's own font() is passed, not the label's perhaps reduced one, so a shorter text
        // can grow back to full size.
        const int frame = 2 * label->frameWidth();
        FitLabelText(*label, rect.adjusted(0, 0, -frame, -frame), font());
    }
    if (widget->geometry() != rect) widget->setGeometry(rect);
    widget->setVisible(w->visible);
}

void DialogView::Sync() {
    if (!m_window || !afx::IsLiveWindow(m_window)) return;
    m_syncing = true;
    // Controls gone from the model go from the window.
    for (auto it = m_widgets.begin(); it != m_widgets.end();) {
        // The handle must be known to be live before its parent is read. A window that moved to
        // another parent counts as gone too.
        if (afx::IsLiveWindow(it->first) && it->first->parent == m_window) {
            ++it;
            continue;
        }
        // m_spinOfBuddy is keyed by the widget, so the entry has to go before the pointer turns
        // stale.
        m_spinOfBuddy.erase(it->second);
        it->second->hide();
        // The deletion waits for the event loop, so a widget whose signal is still being handled
        // is not destroyed under it; hide takes it off the screen at once.
        it->second->deleteLater();
        it = m_widgets.erase(it);
    }
    HWND previous = nullptr;
    for (HWND child : m_window->children) {
        // A new child gets a null entry here, which marks it as having no widget yet. The
        // reference stays good while other entries are added, as std::map does not move its nodes.
        QWidget*& widget = m_widgets[child];
        if (!widget) {
            widget = MakeWidget(child);
            // A spin is paired with the child directly before it, and only if that is an edit. The
            // pairing is made once, when the spin's widget is new; from then on eventFilter sees
            // the edit's keys first.
            if (child->kind == AfxWindowKind::Spin && (child->style & UDS_ARROWKEYS) &&
                (child->style & UDS_AUTOBUDDY) && previous &&
                previous->kind == AfxWindowKind::Edit) {
                QWidget* buddy = m_widgets[previous];
                m_spinOfBuddy[buddy] = static_cast<int>(child->id);
                buddy->installEventFilter(this);
            }
        }
        SyncControl(child, widget);
        previous = child;
    }
    setWindowTitle(ToQString(m_window->text));
    const CRect client = afx::ClientRect(m_window);
    if (size() != QSize(client.Width(), client.Height()))
        setFixedSize(client.Width(), client.Height());
    // The model's focus is the focus.
    if (QWidget* focus = WidgetOf(::GetFocus()); focus && !focus->hasFocus()) focus->setFocus();
    // Cleared only after the focus has moved, or FocusArrived would forward that move as input.
    m_syncing = false;
}

void DialogView::Forward(const std::function<std::string(CDialog&)>& action) {
    // Input that comes after the dialog has ended, such as a second click on its closing button,
    // is dropped here.
    if (m_syncing || !m_dialog || !afx::IsLiveWindow(m_window) || m_dialog->IsModalLoopDone())
        return;
    // The string the action returns is not used, so m_afterInput runs whatever it says.
    action(*m_dialog);
    if (m_afterInput) m_afterInput();
}

void DialogView::FocusArrived(QWidget* widget) {
    if (m_syncing || !widget || widget->window() != this) return;
    HWND window = WindowOf(widget);
    // The model is told only of a real change, and only for widgets that are controls of this
    // view.
    if (!window || ::GetFocus() == window) return;
    Forward([window](CDialog&) {
        ::SetFocus(window);
        return std::string();
    });
}

// Keys the focused widget leaves unused come up to here. QDialog itself would press the default
// button on Enter and reject on Escape, so both are kept from it and given to the model.
void DialogView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Forward([](CDialog& d) { return afx::UserEnter(d); });
            break;
        case Qt::Key_Escape:
            Forward([](CDialog& d) { return afx::UserEscape(d); });
            break;
        default:
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

void DialogView::closeEvent(QCloseEvent* event) {
    // The window closes when the model ends the dialog, not before.
    event->ignore();
    Forward([](CDialog& d) { return afx::UserCloseBox(d); });
}

// Takes Up and Down from an edit paired with a spin before the edit handles them; returning true
// ends the event there. Other keys, and edits without a spin, go on as usual.
bool DialogView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto it = m_spinOfBuddy.find(static_cast<QWidget*>(watched));
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (it != m_spinOfBuddy.end() && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            const int spin = it->second;
            Forward(
                [spin, up = key == Qt::Key_Up](CDialog& d) { return afx::UserSpin(d, spin, up); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
