// The drawing view at the sizes users meet: straight strokes are picked by a
// box like any other, and the work of a paint or a pick grows with what is in
// view, not with the square of the drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include "kernel/document.h"
#include "tarvo3/gui/drawing_view.h"
#include "tarvo3/import/drawing_import.h"

namespace {

void SendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void DragBox(DrawingView& view, QPointF from, QPointF to) {
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST(DrawingViewBoxTest, BoxOverTheWholeDrawingSelectsStraightStrokesToo) {
    struct Case {
        const char* file;
        std::size_t entities;
    };
    // "A C U": the A's crossbar and the U's stems are straight; 中 has three
    // straight strokes of its four.
    const Case cases[] = {{"acu.dxf", 7}, {"zhong.svg", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ImportResult imported =
            ImportDrawing(std::string(ZYR_SOURCE_DIR) + "/tests/qt/fixtures/" + c.file, {});
        ASSERT_TRUE(imported.Ok()) << imported.error;
        EntityManager document;
        for (Shape& shape : imported.drawing.shapes) document.Add(std::move(shape));
        ASSERT_EQ(document.Count(), c.entities);
        DrawingView view(document);
        view.resize(500, 400);
        DragBox(view, {3, 3}, {497, 397});
        EXPECT_EQ(document.SelectedCount(), c.entities);
    }
}

TEST(DrawingViewBoxTest, LoneHorizontalStrokeIsInsideABoxAroundIt) {
    EntityManager document;
    document.Add(std::vector<T3Curve>{{0, {{0, 0}, {10, 0}}}});
    document.Add(std::vector<T3Curve>{{0, {{0, -5}, {0, 5}}}});
    DrawingView view(document);
    view.resize(400, 400);
    // Around the horizontal one only: the vertical one reaches beyond the box.
    const QPointF left = view.ToWidget({-1, -1}), right = view.ToWidget({11, 1});
    view.SelectInside(QRectF(left, right).normalized(), false);
    EXPECT_TRUE(document.IsSelected(0));
    EXPECT_FALSE(document.IsSelected(1));
}

// A grid of n × n short strokes, one entity each, one unit apart.
void FillGrid(EntityManager& document, int n) {
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            document.Add(
                std::vector<T3Curve>{{0, {{column * 1.0, row * 1.0}, {column + 0.5, row + 0.5}}}});
}

TEST(DrawingViewScaleTest, ExtentIsMeasuredOnceForManyPaintsAndPicks) {
    EntityManager document;
    FillGrid(document, 40);
    DrawingView view(document);
    view.resize(400, 300);
    QPixmap target(view.size());
    view.render(&target);
    view.render(&target);
    view.EntityAt({200, 150});
    view.SelectInside(QRectF(10, 10, 100, 100), false);
    EXPECT_EQ(view.ExtentMeasurements(), 1u);
    EXPECT_EQ(view.LastPaintedEntities(), 1600u) << "the fitted drawing is all in view";

    // A new entity is noticed, and so is a change the owner reports.
    document.Add(std::vector<T3Curve>{{0, {{100, 100}, {101, 101}}}});
    view.render(&target);
    EXPECT_EQ(view.ExtentMeasurements(), 2u);
    view.DrawingChanged();
    view.render(&target);
    EXPECT_EQ(view.ExtentMeasurements(), 3u);
}

TEST(DrawingViewScaleTest, ZoomedInPaintDrawsOnlyWhatIsInView) {
    EntityManager document;
    FillGrid(document, 100);
    DrawingView view(document);
    view.resize(400, 400);
    const QPointF middle = view.ToWidget({50, 50});
    view.ZoomAt(middle, 20);  // about 5 × 5 units of the 100 × 100 in view
    QPixmap target(view.size());
    view.render(&target);
    EXPECT_GT(view.LastPaintedEntities(), 0u);
    EXPECT_LT(view.LastPaintedEntities(), 100u);
    // Picking still finds the stroke under the mouse.
    EXPECT_EQ(view.EntityAt(view.ToWidget({50.25, 50.25})), 50 * 100 + 50);
}

}  // namespace
