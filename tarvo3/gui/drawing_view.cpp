/*
 * Draws the document's entities in a widget and turns mouse, wheel and key input into selection,
 * zooming and moving. Painting, picking and box selection all go through the current fit, which is
 * the view kept in m_view or, while that is unset, one computed from the cached extent and the
 * widget's size. Zooming and moving store a view there, and fitting clears it again. The mouse
 * handlers share the pan button and the drag flag: a pan in progress takes moves and releases
 * before any selecting does. The selection itself is kept in the document.
 */
#include "tarvo3/gui/drawing_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "kernel/document.h"

namespace {

constexpr double kMargin = 0.9;      // of the window the drawing fills
constexpr double kPickPixels = 5;    // how near a click must be to a curve
constexpr int kDragThreshold = 4;    // pixels before a press becomes a box
constexpr double kWheelZoom = 1.25;  // per notch of the wheel
constexpr double kWheelNotch = 120;  // angle delta of one notch
// How far the view may zoom out of and into the fitted drawing.
constexpr double kMinZoom = 1.0 / 20;
constexpr double kMaxZoom = 1000;
// Above this many entities in view they are drawn thin and unsmoothed.
constexpr std::size_t kDetailedEntities = 5000;

// Projects p onto the line through a and b and clamps the result to the segment, so beyond an end
// the distance is to that end. For a = (0,0), b = (10,0), p = (13,4), t is clamped from 1.3 to 1
// and the distance is 5. When a and b coincide, t is 0, which avoids dividing by zero and gives
// the distance to the point.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

DrawingView::DrawingView(EntityManager& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setMinimumSize(320, 240);
    // The paint handler draws no background of its own; the white comes from this fill with the
    // palette's window colour.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setMouseTracking(false);
    // Space held for moving the drawing needs the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

// Measures on demand and keeps the result in mutable members, since const callers such as painting
// and picking need it. The count reveals added or removed entities; an entity altered in place
// leaves it equal, so that case needs DrawingChanged.
const Box2d& DrawingView::Extent() const {
    if (!m_extent || m_extentCount != m_document.Count()) {
        Box2d extent;
        for (std::size_t i = 0; i < m_document.Count(); ++i) extent.Add(m_document.At(i).Box());
        m_extent = extent;
        m_extentCount = m_document.Count();
        ++m_extentMeasurements;
    }
    return *m_extent;
}

void DrawingView::DrawingChanged() {
    m_extent.reset();
    update();
}

// The tighter direction decides the scale: a 100 by 100 extent in an 800 by 600 widget gives
// min(8, 6) * 0.9 = 5.4. An empty extent keeps the default fit with scale 1.
DrawingView::Fit DrawingView::FittedView() const {
    const Box2d& extent = Extent();
    Fit fit;
    if (extent.IsEmpty()) return fit;
    // A straight horizontal or vertical stroke has one zero side; the tiny minimum avoids a
    // division by zero and leaves the scale to the other side.
    const double w = std::max(extent.Width(), 1e-9), h = std::max(extent.Height(), 1e-9);
    fit.scale = std::min(width() / w, height() / h) * kMargin;
    fit.center = {(extent.min.x + extent.max.x) / 2, (extent.min.y + extent.max.y) / 2};
    return fit;
}

// The drawing's y grows upwards and the widget's downwards, hence the minus. In an 800 by 600
// widget at scale 2 centred on (0,0), the point (10,10) lands at (420,280). ToDrawing is the exact
// inverse, so the two must change together.
QPointF DrawingView::ToWidget(Pt2d p) const {
    const Fit fit = CurrentFit();
    return {width() / 2.0 + (p.x - fit.center.x) * fit.scale,
            height() / 2.0 - (p.y - fit.center.y) * fit.scale};
}

Pt2d DrawingView::ToDrawing(QPointF q) const {
    const Fit fit = CurrentFit();
    return {fit.center.x + (q.x() - width() / 2.0) / fit.scale,
            fit.center.y - (q.y() - height() / 2.0) / fit.scale};
}

// The reach shrinks to the best distance found so far, so later entities are skipped by their box
// unless they can be at least as near. At scale 2 the initial reach of 5 pixels is 2.5 drawing
// units.
long DrawingView::EntityAt(QPointF position) const {
    // Measured in drawing units, so that the fit is computed once, not per point.
    const double reach = kPickPixels / CurrentFit().scale;
    const Pt2d at = ToDrawing(position);
    long best = -1;
    double bestDistance = reach;
    for (std::size_t i = 0; i < m_document.Count(); ++i) {
        const Box2d& box = m_document.At(i).Box();
        if (box.IsEmpty() || at.x < box.min.x - bestDistance || at.x > box.max.x + bestDistance ||
            at.y < box.min.y - bestDistance || at.y > box.max.y + bestDistance)
            continue;
        for (const T3Curve& curve : m_document.At(i).Curves()) {
            for (std::size_t k = 0; k < curve.points.size(); ++k) {
                const Pt2d& a = curve.points[k];
                // The last point is paired with itself, so a curve of a single point can be picked
                // too.
                const Pt2d& b = curve.points[k + 1 < curve.points.size() ? k + 1 : k];
                const double d =
                    DistanceToSegment(QPointF(at.x, at.y), QPointF(a.x, a.y), QPointF(b.x, b.y));
                // On equal distances the later entity wins, which is also the one painted on top.
                if (d <= bestDistance) {
                    bestDistance = d;
                    best = static_cast<long>(i);
                }
            }
        }
    }
    return best;
}

void DrawingView::SelectInside(const QRectF& area, bool add) {
    if (!add) m_document.ClearSelection();
    // Compared by coordinates: a rectangle's own containment test refuses the
    // extent of a straight horizontal or vertical stroke, which has no area.
    const Pt2d corner1 = ToDrawing(area.topLeft()), corner2 = ToDrawing(area.bottomRight());
    // The flipped y axis gives the rectangle's top left corner the larger y, so the bounds are
    // sorted again in drawing units.
    const double minX = std::min(corner1.x, corner2.x), maxX = std::max(corner1.x, corner2.x);
    const double minY = std::min(corner1.y, corner2.y), maxY = std::max(corner1.y, corner2.y);
    for (std::size_t i = 0; i < m_document.Count(); ++i) {
        const Box2d& box = m_document.At(i).Box();
        if (box.IsEmpty()) continue;
        if (box.min.x >= minX && box.max.x <= maxX && box.min.y >= minY && box.max.y <= maxY)
            m_document.SetSelected(i, true);
    }
}

// Keeps the point under the mouse fixed by solving for a new centre. With a width of 800, scale 1
// and centre x 0, the position x = 600 shows 200; doubling the scale moves the centre to 200 - 200
// / 2 = 100, and 200 is still drawn at 600.
void DrawingView::ZoomAt(QPointF position, double factor) {
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    // Must be read before m_view is replaced, as the conversion uses the current view.
    const Pt2d fixed = ToDrawing(position);
    const double fitted = FittedView().scale;
    Fit view;
    // The limits are relative to the fitted scale, so they shift with the widget's size and the
    // drawing's extent.
    view.scale = std::clamp(CurrentFit().scale * factor, fitted * kMinZoom, fitted * kMaxZoom);
    view.center = {fixed.x - (position.x() - width() / 2.0) / view.scale,
                   fixed.y + (position.y() - height() / 2.0) / view.scale};
    m_view = view;
    update();
}

// The centre moves against the drag: 10 pixels to the right at scale 2 lower its x by 5. Storing
// the view also ends the automatic fitting to the window.
void DrawingView::PanBy(QPointF pixels) {
    Fit view = CurrentFit();
    view.center.x -= pixels.x() / view.scale;
    view.center.y += pixels.y() / view.scale;
    m_view = view;
    update();
}

void DrawingView::FitDrawing() {
    m_view.reset();
    update();
}

// Has to be called after each change of the pan button or the Space flag. A pan in progress takes
// precedence, so letting go of Space during one keeps the closed hand.
void DrawingView::ShowPanCursor() {
    if (m_panButton != Qt::NoButton)
        setCursor(Qt::ClosedHandCursor);
    else if (m_spaceHeld)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void DrawingView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Fit fit = CurrentFit();
    // Widened by 2 pixels because pen strokes reach beyond the bare extent of an entity.
    const QRectF dirty = QRectF(event->rect()).adjusted(-2, -2, 2, 2);
    // With y up, the bottom left corner holds the smallest coordinates and the top right the
    // largest.
    const Pt2d low = ToDrawing(dirty.bottomLeft()), high = ToDrawing(dirty.topRight());
    const auto inView = [&](const Box2d& box) {
        return !box.IsEmpty() && box.max.x >= low.x && box.min.x <= high.x && box.max.y >= low.y &&
               box.min.y <= high.y;
    };
    // A separate pass, because the pens and the smoothing depend on the total before the first
    // entity is drawn.
    std::size_t visible = 0;
    for (std::size_t i = 0; i < m_document.Count(); ++i) visible += inView(m_document.At(i).Box());
    // With very many entities in view each is a few pixels: thin lines
    // without smoothing show the same and keep panning and zooming fluid.
    const bool detailed = visible <= kDetailedEntities;
    painter.setRenderHint(QPainter::Antialiasing, detailed);
    // Drawing units to pixels, with y down, as one transform of the painter.
    const QTransform toWidget(fit.scale, 0, 0, -fit.scale, width() / 2.0 - fit.center.x * fit.scale,
                              height() / 2.0 + fit.center.y * fit.scale);
    // This must match ToWidget, or picking would miss what is shown.
    painter.setTransform(toWidget);
    QPen normal(Qt::black, detailed ? 1.2 : 0);
    QPen selected(QColor(220, 0, 0), detailed ? 2.0 : 0, Qt::DashLine);
    // Cosmetic pens keep their width in pixels; otherwise the painter's transform would scale the
    // line width with the zoom.
    normal.setCosmetic(true);
    selected.setCosmetic(true);
    const double pixel = 1 / fit.scale;
    QPolygonF polyline;
    m_lastPainted = 0;
    int penOf = -1;  // 0 normal, 1 selected: the pen is set only when it changes
    for (std::size_t i = 0; i < m_document.Count(); ++i) {
        const T3Entity& entity = m_document.At(i);
        const Box2d& box = entity.Box();
        if (!inView(box)) continue;
        const int pen = m_document.IsSelected(i) ? 1 : 0;
        if (pen != penOf) painter.setPen(pen ? selected : normal);
        penOf = pen;
        ++m_lastPainted;
        // Both sides must be below one pixel: a long stroke of zero width still has to be drawn as
        // a line.
        if (box.Width() < pixel && box.Height() < pixel) {
            painter.drawPoint(QPointF((box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2));
            continue;
        }
        for (const T3Curve& curve : entity.Curves()) {
            if (curve.points.empty()) continue;
            polyline.resize(static_cast<qsizetype>(curve.points.size()));
            for (std::size_t k = 0; k < curve.points.size(); ++k)
                polyline[static_cast<qsizetype>(k)] = QPointF(curve.points[k].x, curve.points[k].y);
            if (polyline.size() == 1)
                painter.drawPoint(polyline.front());
            else
                painter.drawPolyline(polyline);
        }
    }
    // The selection box is kept in widget pixels, so the drawing's transform must be gone before
    // it is drawn.
    painter.resetTransform();
    if (m_dragging) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
        painter.setBrush(QColor(0, 90, 200, 30));
        painter.drawRect(QRect(m_pressAt, m_dragTo).normalized());
    }
}

void DrawingView::mousePressEvent(QMouseEvent* event) {
    // Until the button that began the pan is released, presses of other buttons are ignored.
    if (m_panButton != Qt::NoButton) return;
    // A box being dragged is finished first.
    const bool selecting = event->button() != Qt::LeftButton && (event->buttons() & Qt::LeftButton);
    const bool pan =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_spaceHeld);
    if (pan && !selecting) {
        m_panButton = event->button();
        m_panFrom = event->position();
        m_dragging = false;
        ShowPanCursor();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    m_pressAt = m_dragTo = event->position().toPoint();
    m_dragging = false;
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    if (m_panButton != Qt::NoButton) {
        PanBy(event->position() - m_panFrom);
        // Moved along with the mouse, so each event pans only by the step since the previous one.
        m_panFrom = event->position();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) return;
    m_dragTo = event->position().toPoint();
    // Once set, the flag stays until the release, so dragging back near the start remains a box
    // and does not turn into a click.
    if ((m_dragTo - m_pressAt).manhattanLength() >= kDragThreshold) m_dragging = true;
    if (m_dragging) update();
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_panButton != Qt::NoButton) {
        // Only the button that started the pan ends it; releasing another one, or Space, does not.
        if (event->button() == m_panButton) {
            m_panButton = Qt::NoButton;
            ShowPanCursor();
        }
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const bool add = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (m_dragging) {
        SelectInside(QRectF(QRect(m_pressAt, event->position().toPoint()).normalized()), add);
        m_dragging = false;
    } else {
        const long hit = EntityAt(event->position());
        if (!add) m_document.ClearSelection();
        if (hit >= 0) {
            const auto i = static_cast<std::size_t>(hit);
            // With Ctrl or Shift a click toggles the entity, and a click on nothing leaves the
            // selection alone; without them the hit entity becomes the only one selected.
            m_document.SetSelected(i, add ? !m_document.IsSelected(i) : true);
        }
    }
    update();
    if (selectionChanged) selectionChanged();
}

void DrawingView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // The exponent makes partial notches add up: 120 gives 1.25, two steps of 60 multiply to the
    // same, and -120 gives 0.8, which undoes it.
    ZoomAt(event->position(), std::pow(kWheelZoom, delta / kWheelNotch));
    event->accept();
}

void DrawingView::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats its press and release events; only the real ones may change the state.
    if (!event->isAutoRepeat()) {
        m_spaceHeld = true;
        ShowPanCursor();
    }
    event->accept();
}

void DrawingView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        m_spaceHeld = false;
        ShowPanCursor();
    }
    event->accept();
}

void DrawingView::focusOutEvent(QFocusEvent* event) {
    // The release of a Space held while the focus left is never seen here.
    m_spaceHeld = false;
    ShowPanCursor();
    QWidget::focusOutEvent(event);
}
