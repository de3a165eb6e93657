// The host selection captured as the glyph when the editor opens, and how the
// preview shows it.
#include "tests/editor/editor_session.h"
#include "tests/preview/preview_pixels.h"

namespace {

using namespace preview_pixels;
using CapturingEditor = EditorSession;

// The curves of curves moved by (dx, dy).
std::vector<T3Curve> Moved(std::vector<T3Curve> curves, double dx, double dy) {
    for (T3Curve& curve : curves)
        for (Pt2d& p : curve.points) p = Pt2d{p.x + dx, p.y + dy};
    return curves;
}

void ExpectSameCurves(const std::vector<T3Curve>& actual, const std::vector<T3Curve>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t c = 0; c < actual.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "curve " << c);
        EXPECT_EQ(actual[c].head, expected[c].head);
        ASSERT_EQ(actual[c].points.size(), expected[c].points.size());
        for (std::size_t i = 0; i < actual[c].points.size(); ++i) {
            EXPECT_EQ(actual[c].points[i].x, expected[c].points[i].x) << "point " << i;
            EXPECT_EQ(actual[c].points[i].y, expected[c].points[i].y) << "point " << i;
        }
    }
}

// A shape with a stroke inside its outline, so that a change of shape shows.
std::vector<T3Curve> Glyph(Pt2d lo, Pt2d hi) {
    std::vector<T3Curve> curves = Outline(lo, hi);
    curves.push_back(T3Curve{3, {{lo.x + 1, lo.y + 2}, {hi.x - 0.5, hi.y - 1.25}}});
    return curves;
}

TEST_F(CapturingEditor, SelectionMovesToTheOriginWithItsShapeUnchanged) {
    struct Case {
        const char* name;
        Pt2d lo, hi;
    };
    const Case cases[] = {
        {"extent (12.5, -3)-(20, 7) becomes (0, 0)-(7.5, 10)", {12.5, -3}, {20, 7}},
        {"a corner already at the origin stays", {0, 0}, {7.5, 10}},
        {"negative corner", {-40.25, -0.5}, {-32.75, 9.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing().Clear();
        Draw(Glyph(c.lo, c.hi), true);
        const std::vector<T3Curve> expected = Moved(Glyph(c.lo, c.hi), -c.lo.x, -c.lo.y);
        CScriptedUser user;
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            ASSERT_NE(editor.m_pEntChar, nullptr);
            EXPECT_EQ(editor.m_wndShowFont.m_pEntChar, editor.m_pEntChar);
            const T3Entity& glyph = *T3Entity::FromHandle(editor.m_pEntChar);
            EXPECT_EQ(glyph.Box().min.x, 0.0);
            EXPECT_EQ(glyph.Box().min.y, 0.0);
            EXPECT_DOUBLE_EQ(glyph.Box().max.x, 7.5);
            EXPECT_DOUBLE_EQ(glyph.Box().max.y, 10.0);
            ExpectSameCurves(glyph.Curves(), expected);
        });
        user.Click(IDOK);
        RunEditor(user);
    }
}

TEST_F(CapturingEditor, SelectedEntitiesBecomeOneGlyphAndTheDrawingStaysAsItWas) {
    const std::vector<T3Curve> first = Outline({10, 5}, {12, 9});
    const std::vector<T3Curve> unselected = Outline({-100, -100}, {-90, -90});
    const std::vector<T3Curve> second = Glyph({14, 4}, {18, 6});
    Draw(first, true);
    Draw(unselected, false);
    Draw(second, true);

    // One glyph with the selected curves in drawing order, moved together by
    // the lower-left corner of their common extent (10, 4).
    std::vector<T3Curve> expected = Moved(first, -10, -4);
    for (const T3Curve& curve : Moved(second, -10, -4)) expected.push_back(curve);

    const long liveBefore = T3Entity::LiveCount();
    CScriptedUser user;
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        ASSERT_NE(editor.m_pEntChar, nullptr);
        ExpectSameCurves(T3Entity::FromHandle(editor.m_pEntChar)->Curves(), expected);
        EXPECT_EQ(T3Entity::LiveCount(), liveBefore + 1) << "one new entity, the glyph";
    });
    user.Click(IDCANCEL);
    RunEditor(user);

    ASSERT_EQ(Drawing().Count(), 3u);
    ExpectSameCurves(Drawing().At(0).Curves(), first);
    ExpectSameCurves(Drawing().At(1).Curves(), unselected);
    ExpectSameCurves(Drawing().At(2).Curves(), second);
    EXPECT_TRUE(Drawing().IsSelected(0));
    EXPECT_FALSE(Drawing().IsSelected(1));
    EXPECT_TRUE(Drawing().IsSelected(2));
}

TEST_F(CapturingEditor, NothingSelectedShowsOnlyTheFiveLines) {
    Draw(Outline({1, 1}, {3, 3}), false);  // drawn, but not selected
    CScriptedUser user;
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(editor.m_pEntChar, nullptr);
        EXPECT_EQ(editor.m_wndShowFont.m_pEntChar, nullptr);
        const DrawContext& dc = PreviewDc(editor);
        const QImage& image = dc.Presented();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(CountOf(image, kBlack), 0);
        EXPECT_EQ(CountOf(image, kBlue), 0);
        // Base and descent line coincide at y = 0 in a new cell.
        const QPoint origin = PixelOf(dc, {0, 0});
        EXPECT_TRUE(IsDotted(RowRun(image, origin.y(), 0, image.width() - 1, kRed)));
        EXPECT_TRUE(IsDotted(RowRun(image, PixelOf(dc, {0, 10}).y(), 0, image.width() - 1, kRed)));
        EXPECT_TRUE(IsDotted(ColumnRun(image, origin.x(), 0, image.height() - 1, kRed)));
        // The view is centred on the cell's left edge, and the height decides the
        // scale: in the editor's frame the right edge of a new cell (x = 10) lies
        // just beyond the image. The preview's own tests see all five.
        EXPECT_GE(PixelOf(dc, {10, 0}).x(), image.width());
        int elsewhere = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (y != origin.y() && y != PixelOf(dc, {0, 10}).y() && x != origin.x())
                    elsewhere += image.pixel(x, y) == kRed ? 1 : 0;
        EXPECT_EQ(elsewhere, 0) << "red only on the lines";
    });
    user.Click(IDOK);
    RunEditor(user);
}

// The captured glyph in the presented image, first as captured, then placed by
// typed values: each field's value moves it where the scale and centre put it.
TEST_F(CapturingEditor, PresentedImageShowsTheGlyphWhereTheFieldsPlaceIt) {
    Draw(Outline({12.5, -3}, {20, 7}), true);
    struct Stage {
        const char* name;
        int field;
        const char16_t* text;
        Pt2d glyphLo, glyphHi;  // where the glyph is drawn
        double boxRight;        // the real-size box runs from (0, 0) to (boxRight, 10)
        bool boxShowsWhole;     // false while the glyph's outline covers a side of it
    };
    const Stage stages[] = {
        {"as captured", 0, u"", {0, 0}, {7.5, 10}, 7.5, false},
        {"left side bearing 1", GlyphEditorIds::kLeftSide, u"1", {1, 0}, {8.5, 10}, 8.5, false},
        {"right side bearing 0.5", GlyphEditorIds::kRightSide, u"0.5", {1, 0}, {8.5, 10}, 9, true},
        {"offset -1", GlyphEditorIds::kOffsetY, u"-1", {1, -1}, {8.5, 9}, 9, true},
        {"scale Y 0.5", GlyphEditorIds::kScaleY, u"0.5", {1, -1}, {8.5, 4}, 9, true},
        {"scale X 0.5", GlyphEditorIds::kScaleX, u"0.5", {1, -1}, {4.75, 4}, 5.25, true},
    };
    CScriptedUser user;
    for (const Stage& stage : stages) {
        if (stage.field != 0) user.Type(stage.field, stage.text);
        user.Checkpoint(
            [stage](CDialog& dialog) {
                SCOPED_TRACE(stage.name);
                CAddZSFont& editor = EditorOf(dialog);
                const DrawContext& dc = PreviewDc(editor);
                const QImage& image = dc.Presented();
                const auto glyph = BoundsOf(image, kBlack);
                ASSERT_TRUE(glyph);
                EXPECT_EQ(glyph->topLeft(),
                          QPoint(PixelOf(dc, stage.glyphLo).x(), PixelOf(dc, stage.glyphHi).y()));
                EXPECT_EQ(glyph->bottomRight(),
                          QPoint(PixelOf(dc, stage.glyphHi).x(), PixelOf(dc, stage.glyphLo).y()));
                const QPoint boxLo = PixelOf(dc, {0, 0}), boxHi = PixelOf(dc, {stage.boxRight, 10});
                const auto box = BoundsOf(image, kBlue);
                if (stage.boxShowsWhole) {
                    ASSERT_TRUE(box);
                    EXPECT_EQ(box->left(), boxLo.x());
                    EXPECT_EQ(box->right(), boxHi.x());
                    EXPECT_EQ(box->top(), boxHi.y());
                    EXPECT_EQ(box->bottom(), boxLo.y());
                    EXPECT_TRUE(IsDotted(ColumnRun(image, boxHi.x(), boxHi.y(), boxLo.y(), kBlue)));
                }
                // Red where nothing covers the lines: left of the cell.
                EXPECT_TRUE(IsDotted(RowRun(image, boxHi.y(), 0, boxLo.x() - 1, kRed)));
                EXPECT_TRUE(IsDotted(RowRun(image, boxLo.y(), 0, boxLo.x() - 1, kRed)));
            },
            stage.name);
    }
    user.Click(IDOK);
    RunEditor(user);
}

}  // namespace
