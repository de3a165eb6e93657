/*
 * Checks how entities are built, copied, transformed and freed, and how the selected ones of a
 * drawing are combined into one. Entities are made with new and passed to the T3 functions as
 * untyped handles. Copies and combinations belong to the caller, who frees them with
 * T3_SafeDestroyEnt, while an entity added to the drawing is freed by the drawing. The drawing and
 * the count of live entities are shared by the tests, so the fixture empties the one and compares
 * the other after each test.
 */
#include "kernel/entity.h"

#include <gtest/gtest.h>

#include "host/t3_entity.h"
#include "kernel/document.h"

namespace {

// One closed curve of five points that starts at the lower left corner and returns to it, so
// points[2] is the corner opposite the start. The tests use the head value to tell curves apart.
std::vector<T3Curve> Square(double x, double y, double side, unsigned char head = 0) {
    return {{head, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}}}};
}

// Every test leaves no entity behind; the fixture checks it.
class EntityTest : public ::testing::Test {
  protected:
    void SetUp() override { m_liveBefore = T3Entity::LiveCount(); }
    void TearDown() override {
        // The drawing must be emptied before the count is compared, because the entities it owns
        // are still alive until then.
        CurrentCommandManager().EntMgr().Clear();
        EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore);
    }
    long m_liveBefore = 0;
};

TEST_F(EntityTest, BuiltFromCurvesReadsBackTheSameCurvesAndExtent) {
    // The extent is gathered over both curves: its least x, -5, comes from the second one and the
    // other three sides from the first. The head 200 would turn negative if it were kept in a
    // signed char.
    auto* e = new T3Entity({{7, {{1, 2}, {3, -4}}}, {200, {{-5, 0.5}}}});
    ASSERT_EQ(e->Curves().size(), 2u);
    EXPECT_EQ(e->Curves()[0].head, 7);
    EXPECT_EQ(e->Curves()[1].head, 200);
    EXPECT_EQ(e->Curves()[0].points[1].y, -4);
    Box2d box = T3_GetEntBox(e->Handle());
    EXPECT_EQ(box.min.x, -5);
    EXPECT_EQ(box.min.y, -4);
    EXPECT_EQ(box.max.x, 3);
    EXPECT_EQ(box.max.y, 2);

    double x1 = 99, y1 = 99, a = 99, x2 = 99, y2 = 99, b = 99;
    EXPECT_TRUE(T3_GetEntPos(e->Handle(), x1, y1, a, x2, y2, b));
    EXPECT_EQ(x1, -5);
    EXPECT_EQ(y1, -4);
    EXPECT_EQ(x2, 3);
    EXPECT_EQ(y2, 2);
    T3_SafeDestroyEnt(e->Handle());
}

TEST_F(EntityTest, NullAndEmptyEntitiesAreHarmless) {
    double x1 = 99, y1 = 99, a = 99, x2 = 99, y2 = 99, b = 99;
    EXPECT_FALSE(T3_GetEntPos(nullptr, x1, y1, a, x2, y2, b));
    // On failure the output arguments are left alone, so the 99 set beforehand is still there. An
    // entity without points is answered in the same way below.
    EXPECT_EQ(x1, 99);
    EXPECT_TRUE(T3_GetEntBox(nullptr).IsEmpty());
    EXPECT_EQ(T3_GetEntCopy(nullptr), nullptr);
    T3_EntTransform(nullptr, CMatrix2d(), 1);
    T3_EntUpdatebox(nullptr, 0);
    T3_SafeDestroyEnt(nullptr);

    auto* empty = new T3Entity;
    EXPECT_FALSE(T3_GetEntPos(empty, x1, y1, a, x2, y2, b));
    EXPECT_EQ(x1, 99);
    EXPECT_TRUE(T3_GetEntBox(empty).IsEmpty());
    T3_SafeDestroyEnt(empty);
}

TEST_F(EntityTest, CopyIsIndependentOfItsOriginal) {
    auto* original = new T3Entity(Square(0, 0, 2, 5));
    void* copy = T3_GetEntCopy(original);
    // The copy counts as an entity of its own, and both have to be freed.
    EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore + 2);
    CMatrix2d move;
    move.Move(10, 20);
    T3_EntTransform(copy, move, 255);

    EXPECT_EQ(original->Box().min.x, 0);
    EXPECT_EQ(T3_GetEntBox(copy).min.x, 10);
    EXPECT_EQ(T3_GetEntBox(copy).min.y, 20);
    EXPECT_EQ(T3Entity::FromHandle(copy)->Curves()[0].head, 5);
    T3_SafeDestroyEnt(copy);
    T3_SafeDestroyEnt(original);
}

TEST_F(EntityTest, TransformMovesEveryPointAndTheExtentFollows) {
    auto* e = new T3Entity(Square(1, 1, 1));
    CMatrix2d scale;
    // The point (1, 1) is the fixed one. The opposite corner (2, 2) lies 1 from it each way and
    // goes to (1 + 2, 1 + 3) = (3, 4).
    scale.Scale(1, 1, 2, 3);
    T3_EntTransform(e, scale, 1);
    T3_EntUpdatebox(e, 0);
    EXPECT_EQ(T3_GetEntBox(e).max.x, 3);
    EXPECT_EQ(T3_GetEntBox(e).max.y, 4);
    EXPECT_EQ(e->Curves()[0].points[2].x, 3);
    EXPECT_EQ(e->Curves()[0].points[2].y, 4);
    T3_SafeDestroyEnt(e);
}

TEST_F(EntityTest, DoubleFreeIsCaughtAndFreesNothing) {
    auto* survivor = new T3Entity(Square(0, 0, 1));
    void* freed = new T3Entity(Square(0, 0, 1));
    T3_SafeDestroyEnt(freed);
    // Taken after the first, proper release, so that the second one must leave it as it is.
    const long live = T3Entity::LiveCount();
#ifdef NDEBUG
    T3_SafeDestroyEnt(freed);  // reported, ignored
    EXPECT_EQ(T3Entity::LiveCount(), live);
#else
    // In a debug build the second release stops the program. The death test runs it in a child
    // process, so this process goes on with its entities as they were.
    EXPECT_DEATH(T3_SafeDestroyEnt(freed), "names no live entity");
#endif
    EXPECT_TRUE(T3Entity::IsLive(survivor));
    (void)live;
    T3_SafeDestroyEnt(survivor);
}

class SelectionTest : public EntityTest {
  protected:
    EntityManager& Drawing() { return CurrentCommandManager().EntMgr(); }
    // Takes the route through the handle functions, from command manager to entity manager to
    // combination, and reaches the same drawing that Drawing() returns directly.
    void* Combine() { return T3_GetAllPickEntCombine(T3_GetEntMgrFromCmdMgr(T3_GetCmdMgr())); }
};

TEST_F(SelectionTest, NothingSelectedGivesNull) {
    // A newly added entity is not selected, so there is nothing to combine yet.
    Drawing().Add(Square(0, 0, 1));
    EXPECT_EQ(Combine(), nullptr);
    Drawing().Add(new T3Entity);  // selected, but without points
    Drawing().SetSelected(1, true);
    EXPECT_EQ(Combine(), nullptr);
    EXPECT_EQ(T3_GetAllPickEntCombine(nullptr), nullptr);
    EXPECT_EQ(T3_GetEntMgrFromCmdMgr(nullptr), nullptr);
}

TEST_F(SelectionTest, CombiningSelectedKeepsRelativePositionsAndLeavesDrawingAlone) {
    Drawing().Add(Square(12.5, -3, 1, 1));
    Drawing().Add(Square(100, 100, 5));  // not selected
    Drawing().Add(Square(19, 6, 1, 2));
    Drawing().SetSelected(0, true);
    Drawing().SetSelected(2, true);

    void* combined = Combine();
    ASSERT_NE(combined, nullptr);
    Box2d box = T3_GetEntBox(combined);
    // The box covers the selected squares only: from (12.5, -3) to (19 + 1, 6 + 1). The square at
    // 100 would have moved the upper corner to 105.
    EXPECT_EQ(box.min.x, 12.5);
    EXPECT_EQ(box.min.y, -3);
    EXPECT_EQ(box.max.x, 20);
    EXPECT_EQ(box.max.y, 7);
    const auto& curves = T3Entity::FromHandle(combined)->Curves();
    ASSERT_EQ(curves.size(), 2u);
    // The curves stand in the order of the drawing, and their heads come along.
    EXPECT_EQ(curves[0].head, 1);
    EXPECT_EQ(curves[1].head, 2);

    // Capture as the editor does: move the combination to the origin.
    CMatrix2d move;
    // The shift is (-12.5, 3), which brings the lower left corner of the box to (0, 0). The
    // distance between the two squares, 6.5 and 9, has to survive it.
    move.Move(-box.min.x, -box.min.y);
    T3_EntTransform(combined, move, 1);
    T3_EntUpdatebox(combined, 0);
    const auto& moved = T3Entity::FromHandle(combined)->Curves();
    EXPECT_EQ(moved[0].points[0].x, 0);
    EXPECT_EQ(moved[0].points[0].y, 0);
    EXPECT_EQ(moved[1].points[0].x - moved[0].points[0].x, 19 - 12.5);
    EXPECT_EQ(moved[1].points[0].y - moved[0].points[0].y, 6 - -3);

    // The combination has its own points: moving it changes neither the drawing's entities nor
    // their selection.
    EXPECT_EQ(Drawing().Count(), 3u);
    EXPECT_EQ(Drawing().At(0).Box().min.x, 12.5);
    EXPECT_EQ(Drawing().At(2).Curves()[0].points[0].y, 6);
    EXPECT_TRUE(Drawing().IsSelected(0));
    EXPECT_FALSE(Drawing().IsSelected(1));
    T3_SafeDestroyEnt(combined);
}

TEST_F(SelectionTest, RemoveFreesTheEntityAndSelectionFollowsIndices) {
    Drawing().Add(Square(0, 0, 1));
    Drawing().Add(Square(5, 5, 1));
    Drawing().SetSelected(1, true);
    const long live = T3Entity::LiveCount();
    // The entity behind the removed one moves from index 1 to index 0 and takes its selection
    // along. A selection kept by old index would now point past the end.
    Drawing().Remove(0);
    EXPECT_EQ(T3Entity::LiveCount(), live - 1);
    EXPECT_EQ(Drawing().SelectedCount(), 1u);
    EXPECT_TRUE(Drawing().IsSelected(0));
    EXPECT_EQ(Drawing().At(0).Box().min.x, 5);
    // One entity is left, so the valid index is 0. An index outside the drawing is answered with
    // an exception and not ignored, unlike a null handle.
    EXPECT_THROW(Drawing().Remove(3), std::out_of_range);
}

}  // namespace
