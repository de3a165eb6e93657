// The host's drawing view: fitted with y up, zoomed and moved by the mouse,
// and the user's picks are the document's selection at any zoom.
#include "tarvo3/gui/drawing_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "kernel/document.h"
#include "tarvo3/import/sample_drawing.h"

namespace {

class DrawingViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (Shape& shape : SampleDrawing().shapes) document.Add(std::move(shape));
        view.resize(600, 300);
        view.selectionChanged = [this] { ++changes; };
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        if (type == QEvent::MouseMove) button = Qt::NoButton;
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(&view, &event);
    }
    void Drag(QPointF from, QPointF to, Qt::MouseButton button) {
        Mouse(QEvent::MouseButtonPress, from, button, Qt::NoModifier, button);
        Mouse(QEvent::MouseMove, (from + to) / 2, button);
        Mouse(QEvent::MouseMove, to, button);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::NoModifier, button);
    }
    // Notches of the wheel at position: positive away from the user.
    void Wheel(QPointF at, int notches) {
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    void Key(QEvent::Type type, int key, bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&view, &event);
    }
    void Click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
    }
    void Drag(QPointF from, QPointF to) { Drag(from, to, Qt::LeftButton); }
    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        for (std::size_t i = 0; i < document.Count(); ++i)
            selected.push_back(document.IsSelected(i));
        return selected;
    }

    EntityManager document;
    DrawingView view{document};
    int changes = 0;
};

TEST_F(DrawingViewTest, DrawingIsFittedToTheWindowWithYUp) {
    // The sample spans (0, 0) to (26, 10): the width decides the scale.
    const QPointF lowLeft = view.ToWidget({0, 0}), highRight = view.ToWidget({26, 10});
    EXPECT_LT(highRight.y(), lowLeft.y());
    EXPECT_NEAR(highRight.x() - lowLeft.x(), 600 * 0.9, 1e-6);
    EXPECT_NEAR((lowLeft.x() + highRight.x()) / 2, 300, 1e-6);
    EXPECT_NEAR((lowLeft.y() + highRight.y()) / 2, 150, 1e-6);
    const Pt2d back = view.ToDrawing(view.ToWidget({13, 4}));
    EXPECT_NEAR(back.x, 13, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
}

TEST_F(DrawingViewTest, ClickPicksTheCurveUnderTheMouseAndModifiersToggle) {
    // The Z's top bar runs along y = 10.
    const QPointF onZ = view.ToWidget({3, 10});
    Click(onZ);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    // The R's stem at x = 20; Ctrl adds it.
    const QPointF onR = view.ToWidget({20, 2});
    ASSERT_EQ(view.EntityAt(onR), 2);
    Click(onR, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, true}));
    Click(onZ, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    // Empty paper clears the selection.
    Click(view.ToWidget({13, 12}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, 4);
}

TEST_F(DrawingViewTest, DraggedBoxSelectsWhatLiesWhollyInside) {
    // Around the Z and the Y, and half of the R.
    Drag(view.ToWidget({-1, 11}), view.ToWidget({20, -1}));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, false}));
    Drag(view.ToWidget({-1, 11}), view.ToWidget({27, -1}));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(changes, 2);
}

void ExpectSamePoint(Pt2d a, Pt2d b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(DrawingViewTest, WheelZoomsAboutThePointUnderTheMouse) {
    const double fitted = view.Scale();
    const QPointF mouse = view.ToWidget({20, 2});  // on the R's stem
    const struct {
        int notches;
        double scale;  // times the fitted one
    } steps[] = {{1, 1.25}, {2, 1.25 * 1.25 * 1.25}, {-3, 1}, {-1, 0.8}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.notches);
        Wheel(mouse, step.notches);
        EXPECT_NEAR(view.Scale(), fitted * step.scale, 1e-9 * fitted);
        ExpectSamePoint(view.ToDrawing(mouse), {20, 2});
    }
    EXPECT_FALSE(view.IsFitted());
    // Far in and far out the zoom stops at its limits, about the same point.
    Wheel(mouse, 200);
    EXPECT_NEAR(view.Scale(), fitted * 1000, 1e-6 * fitted);
    ExpectSamePoint(view.ToDrawing(mouse), {20, 2});
    Wheel(mouse, -400);
    EXPECT_NEAR(view.Scale(), fitted / 20, 1e-9 * fitted);
    ExpectSamePoint(view.ToDrawing(mouse), {20, 2});
    EXPECT_EQ(changes, 0);
}

TEST_F(DrawingViewTest, PicksFollowTheZoomInPixels) {
    // 0.2 units above the Z's top bar is 4 pixels at the fit: near enough.
    const Pt2d aboveZ{3, 10.2};
    EXPECT_EQ(view.EntityAt(view.ToWidget(aboveZ)), 0);
    Wheel(view.ToWidget({3, 10}), 4);  // 2.4 times nearer: 10 pixels away
    EXPECT_EQ(view.EntityAt(view.ToWidget(aboveZ)), -1);
    Click(view.ToWidget({3, 10}));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    // Zoomed into the Y, a box round it alone, though the Z lies outside the window.
    Wheel(view.ToWidget({13, 5}), 3);
    ASSERT_LT(view.ToWidget({0, 0}).x(), 0);
    Drag(view.ToWidget({9, 11}), view.ToWidget({17, -1}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    // Far out every letter is a few pixels wide; a click on the R's stem still finds it.
    Wheel(view.ToWidget({13, 5}), -30);
    Click(view.ToWidget({20, 2}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, 3);
}

TEST_F(DrawingViewTest, MiddleDragOrSpaceDragMovesTheDrawingWithoutSelecting) {
    const QPointF from(100, 100), to(250, 40);
    const Pt2d grabbed = view.ToDrawing(from);
    const double scale = view.Scale();
    Drag(from, to, Qt::MiddleButton);
    ExpectSamePoint(view.ToDrawing(to), grabbed);
    EXPECT_EQ(view.Scale(), scale);

    Key(QEvent::KeyPress, Qt::Key_Space);
    Key(QEvent::KeyPress, Qt::Key_Space, true);  // held: the key repeats
    const Pt2d second = view.ToDrawing(to);
    Drag(to, from);
    ExpectSamePoint(view.ToDrawing(from), second);
    Key(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));

    // Without Space a left drag draws a box again, in the moved view.
    const Pt2d moved = view.ToDrawing(from);
    Drag(view.ToWidget({-1, 11}), view.ToWidget({27, -1}));
    ExpectSamePoint(view.ToDrawing(from), moved);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, true, true}));

    // Fit drawing puts the whole drawing in the middle of the window again.
    view.FitDrawing();
    EXPECT_TRUE(view.IsFitted());
    EXPECT_NEAR(view.ToWidget({13, 5}).x(), 300, 1e-6);
    EXPECT_NEAR(view.ToWidget({13, 5}).y(), 150, 1e-6);
}

}  // namespace
