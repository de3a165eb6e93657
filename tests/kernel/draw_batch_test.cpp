// An entity drawn with a solid pen is drawn in one batch of lines with the
// very pixels of its segments drawn one by one (each through the line drawing, with
// its clipping), whatever the curves hold: points on one pixel, points far
// outside the view, values that are no number, a transform.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <random>

#include "framework/cdc.h"
#include "host/t3_sysparam.h"
#include "kernel/draw_context.h"
#include "kernel/entity.h"

namespace {

// Every segment of every curve through DrawLine, a lone point as a segment of no length.
void DrawSegmentBySegment(DrawContext& context, const T3Entity& entity, const CMatrix2d* m) {
    for (const T3Curve& curve : entity.Curves()) {
        const auto& points = curve.points;
        if (points.size() == 1) context.DrawLine(points[0], points[0], m);
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            context.DrawLine(points[i], points[i + 1], m);
    }
}

T3Entity RandomEntity(std::mt19937& random, int curves, int points) {
    std::uniform_real_distribution<double> near(-3.0, 3.0), far(-400.0, 400.0), step(-0.02, 0.02);
    std::uniform_int_distribution<int> kind(0, 99);
    std::vector<T3Curve> made(static_cast<std::size_t>(curves));
    for (T3Curve& curve : made) {
        Pt2d at{near(random), near(random)};
        for (int i = 0; i < points; ++i) {
            const int k = kind(random);
            if (k < 70)
                at = {at.x + step(random), at.y + step(random)};  // most on the pixel before
            else if (k < 95)
                at = {near(random), near(random)};
            else if (k < 98)
                at = {far(random), far(random)};  // clipped
            else
                at = {std::numeric_limits<double>::quiet_NaN(), 1.0};
            curve.points.push_back(at);
            if (!std::isfinite(at.x)) at = {0.5, 0.5};
        }
    }
    return T3Entity(std::move(made));
}

class DrawEntityInOneBatch : public ::testing::Test {
  protected:
    void SetUp() override {
        m_old134 = gf_GetSysParam()->GetParamInt(134);
        gf_GetSysParam()->SetParamInt(134, 1);
    }
    void TearDown() override { gf_GetSysParam()->SetParamInt(134, m_old134); }
    int m_old134 = 0;
};

TEST_F(DrawEntityInOneBatch, GivesThePixelsOfItsSegmentsDrawnOneByOne) {
    std::mt19937 random(20261225);
    CMatrix2d turn;
    turn.Scale(0, 0, 1.7, 0.9);
    const struct {
        const char* name;
        int curves, points;
        const CMatrix2d* m;
        int style, width;
    } cases[] = {
        {"many short curves", 200, 12, nullptr, PS_SOLID, 1},
        {"long curves", 4, 3000, nullptr, PS_SOLID, 1},
        {"through a transform", 20, 400, &turn, PS_SOLID, 1},
        {"single points", 50, 1, nullptr, PS_SOLID, 1},
        {"dotted pen", 10, 200, nullptr, PS_DOT, 1},
        {"wide pen", 10, 200, nullptr, PS_SOLID, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const T3Entity entity = RandomEntity(random, c.curves, c.points);
        DrawContext batched(320, 240), segments(320, 240);
        CPen pen(c.style, c.width, 0x000000);
        for (DrawContext* context : {&batched, &segments}) {
            context->SetScale(0.01);
            context->SetCenter({0.3, -0.2});
            context->Clear(0xFFFFFF);
            context->CurrentDC()->SelectObject(&pen);
        }
        batched.DrawEntity(entity, c.m);
        DrawSegmentBySegment(segments, entity, c.m);
        const QImage& a = batched.Buffer(1);
        const QImage& b = segments.Buffer(1);
        int differ = 0, onlyA = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++differ;
                    onlyA += a.pixel(x, y) != qRgb(255, 255, 255);
                }
        EXPECT_EQ(differ, 0) << onlyA << " only in the batched";
    }
}

}  // namespace
