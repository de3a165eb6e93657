// The host's drawing view: fitted with y up, and the user's picks are the
// document's selection.
#include "tarvo3/gui/drawing_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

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
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(&view, &event);
    }
    void Click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
    }
    void Drag(QPointF from, QPointF to) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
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

}  // namespace
