#pragma once
// The host's drawing in its main window: every entity drawn (y up), the
// drawing fitted to the window, the selected ones in red. A click picks the
// entity under the mouse (Ctrl or Shift adds to the selection or takes it
// out); dragging a box selects the entities that lie wholly inside it. The
// selection is the kernel document's. A straight stroke (an extent of zero
// width or height) inside the box counts as inside.
//
// Painting and picking are linear in the drawing: the fitted extent is kept
// until the drawing changes, and only entities whose extent meets the window
// (or the mouse) are drawn (or looked at), each curve as one polyline.
//
// The mouse wheel zooms about the point under the mouse; dragging with the
// middle button, or with the left one while Space is held, moves the drawing.
// Until then, and after FitDrawing, the drawing follows the window's size.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "host/geometry.h"

class EntityManager;

class DrawingView : public QWidget {
  public:
    DrawingView(EntityManager& document, QWidget* parent = nullptr);

    // Called after the user changed the selection.
    std::function<void()> selectionChanged;

    // Drawing point at a widget position, and back, for the current fit.
    Pt2d ToDrawing(QPointF position) const;
    QPointF ToWidget(Pt2d point) const;
    // The entity drawn nearest to position within a few pixels, or -1.
    long EntityAt(QPointF position) const;
    // Selects the entities whose extent lies inside the widget rectangle.
    void SelectInside(const QRectF& area, bool add);
    // The document's entities changed (not only their selection): the fitted
    // extent is measured again. A change of the entity count is noticed alone.
    void DrawingChanged();

    // Scales the view by factor (above 1: nearer) keeping the drawing point at
    // position where it is; the zoom stays within limits around the fit.
    void ZoomAt(QPointF position, double factor);
    // Moves the drawing by pixels (right and down are positive).
    void PanBy(QPointF pixels);
    // The whole drawing fitted to the window again, as when it was opened.
    void FitDrawing();
    bool IsFitted() const { return !m_view; }
    // Pixels per drawing unit.
    double Scale() const { return CurrentFit().scale; }

    // What the work of the view costs, for tests: how often the extent of the
    // whole drawing was measured, and how many entities the last paint drew.
    std::size_t ExtentMeasurements() const { return m_extentMeasurements; }
    std::size_t LastPaintedEntities() const { return m_lastPainted; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    struct Fit {
        double scale = 1.0;  // pixels per drawing unit
        Pt2d center;         // the drawing point at the middle of the widget
    };
    Fit FittedView() const;
    const Box2d& Extent() const;
    Fit CurrentFit() const { return m_view ? *m_view : FittedView(); }
    void ShowPanCursor();

    EntityManager& m_document;
    std::optional<Fit> m_view;              // once the user zoomed or moved the drawing
    mutable std::optional<Box2d> m_extent;  // of every entity, measured once
    mutable std::size_t m_extentCount = 0;  // the entity count it was measured for
    mutable std::size_t m_extentMeasurements = 0;
    std::size_t m_lastPainted = 0;
    bool m_dragging = false;
    QPoint m_pressAt;
    QPoint m_dragTo;
    bool m_spaceHeld = false;
    Qt::MouseButton m_panButton = Qt::NoButton;  // the button that moves the drawing
    QPointF m_panFrom;
};
