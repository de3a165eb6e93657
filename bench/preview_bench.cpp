// The preview's repaint of a glyph of 100 000 points at most 1.1 of drawing
// the same polylines with QPainter directly into an image of the preview's
// size, A and B alternating (paired_ratio.h). The repaint is the whole of it:
// the background copy, the cell's lines, the real-size box, the glyph through
// its placement transform and the presentation of the image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "framework/cwnd.h"
#include "host/t3_sysparam.h"
#include "kernel/draw_context.h"
#include "kernel/entity.h"
#include "paired_ratio.h"
#include "preview/show_font_wnd.h"

namespace {

constexpr int kCurves = 4;
constexpr int kPointsPerCurve = 25000;
constexpr int kWidth = 400, kHeight = 300;

// Four roses of 25 000 points each, inside a 10 x 10 cell.
std::vector<T3Curve> GlyphCurves() {
    std::vector<T3Curve> curves(kCurves);
    for (int c = 0; c < kCurves; ++c) {
        for (int i = 0; i < kPointsPerCurve; ++i) {
            const double t = 2 * std::numbers::pi * i / kPointsPerCurve;
            const double r = 2.0 + 2.5 * std::cos((3 + c) * t);
            curves[c].points.push_back({5.0 + r * std::cos(t), 5.0 + r * std::sin(t)});
        }
    }
    return curves;
}

class PreviewRepaint {
  public:
    PreviewRepaint() : m_glyph(GlyphCurves()) {
        m_host.Create(u"", u"", WS_VISIBLE, CRect{0, 0, kWidth, kHeight}, nullptr, 0);
        m_preview.Create(u"", u"", WS_CHILD | WS_VISIBLE, CRect{0, 0, kWidth, kHeight}, &m_host,
                         7012);
        m_preview.CEntShowWnd::OnCreateWnd(&m_preview, 1);
        m_preview.SetOwner(&m_host);
        m_preview.SetEntMgr(nullptr);
        m_preview.ShowRuler(0);
        m_preview.m_pEntChar = m_glyph.Handle();
        m_preview.m_fCharWidth = 12.0f;
        m_preview.m_fLeftSide = 1.0f;
        m_preview.FitView();
        m_preview.UpdateWindow();
    }
    void Run() {
        ::InvalidateRect(m_preview.GetSafeHwnd(), nullptr, TRUE);
        m_preview.UpdateWindow();
    }
    const DrawContext& Context() { return *m_preview.GetDrawContext(); }

  private:
    T3Entity m_glyph;
    CWnd m_host;
    CShowFontWnd m_preview;
};

// The glyph's points where the preview draws them, and the polylines drawn
// from them with the preview's pen.
class DirectPolylines {
  public:
    explicit DirectPolylines(const DrawContext& context)
        : m_image(kWidth, kHeight, QImage::Format_RGB32) {
        // The preview moves the glyph's lower-left corner (0.5 from the roses'
        // extent) to the left bearing; the same points drawn here need no transform.
        for (const T3Curve& curve : GlyphCurves()) {
            std::vector<QPointF>& points = m_curves.emplace_back();
            for (const Pt2d& p : curve.points) points.push_back(context.ToDevice(p));
        }
        m_pen.setCosmetic(true);
        m_pen.setWidth(1);
    }
    void Run() {
        QPainter painter(&m_image);
        painter.setPen(m_pen);
        for (const auto& points : m_curves)
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        benchmark::DoNotOptimize(m_image.constBits());
    }

  private:
    QImage m_image;
    QPen m_pen{Qt::black};
    std::vector<std::vector<QPointF>> m_curves;
};

void BM_PreviewRepaint(benchmark::State& state) {
    PreviewRepaint repaint;
    for (auto _ : state) repaint.Run();
}
BENCHMARK(BM_PreviewRepaint)->Unit(benchmark::kMillisecond);

void BM_QPainterPolylines(benchmark::State& state) {
    PreviewRepaint repaint;
    DirectPolylines direct(repaint.Context());
    for (auto _ : state) direct.Run();
}
BENCHMARK(BM_QPainterPolylines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The preview's background without grid and axes, as the dialogs clear it.
    gf_GetSysParam()->SetParamInt(134, 1);
    gf_GetSysParam()->SetParamInt(135, 1);
    std::printf("glyph: %d curves of %d points, preview %d x %d pixels\n", kCurves, kPointsPerCurve,
                kWidth, kHeight);
    benchmark::RunSpecifiedBenchmarks();
    PreviewRepaint repaint;
    DirectPolylines direct(repaint.Context());
    PrintGoal("preview repaint of a 100 000-point glyph vs its polylines drawn with QPainter",
              MeasurePairs([&] { repaint.Run(); }, [&] { direct.Run(); }), 1.1);
    benchmark::Shutdown();
    return 0;
}
