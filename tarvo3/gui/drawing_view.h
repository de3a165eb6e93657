#pragma once
// The host's drawing in its main window: every entity drawn (y up), the
// drawing fitted to the window, the selected ones in red. A click picks the
// entity under the mouse (Ctrl or Shift adds to the selection or takes it
// out); dragging a box selects the entities that lie wholly inside it. The
// selection is the kernel document's.
#include <QPoint>
#include <QWidget>
#include <functional>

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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    struct Fit {
        double scale = 1.0;  // pixels per drawing unit
        Pt2d center;
    };
    Fit CurrentFit() const;

    EntityManager& m_document;
    bool m_dragging = false;
    QPoint m_pressAt;
    QPoint m_dragTo;
};
