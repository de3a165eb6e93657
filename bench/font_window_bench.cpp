// The font window on the benchmarks' large font (65536 codes, about 20 000
// glyphs), each figure a ratio to a baseline measured in the same run:
//  - scrolling the grid from top to bottom, a frame per step: the time per
//    frame against drawing the same visible glyphs directly with QPainter
//    (goal: at most 1.5 of it);
//  - opening the font in the window up to its first painted grid, against
//    "zsf info" on the same font (goal: at most 3 of it).
// Run: build/default/bin/font_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <map>
#include <sstream>

#include "large_font.h"
#include "paired_ratio.h"
#include "tarvo3/fontview/font_catalogue.h"
#include "tarvo3/fontview/font_window.h"
#include "tarvo3/fontview/glyph_drawing.h"
#include "tarvo3/fontview/glyph_grid.h"
#include "tools/zsf/commands.h"

namespace {

constexpr int kViewportWidth = 760, kViewportHeight = 600;
constexpr int kStep = kViewportHeight / 4;  // a quarter page a frame

struct Scroller {
    FontWindow window;
    QPixmap frame{kViewportWidth, kViewportHeight};
    std::map<std::uint16_t, std::vector<Stroke>> strokes;  // the baseline's, read beforehand

    // Opens the font, fixes the grid's size and shows the window, so that the layout is settled
    // before the scroll bar's maximum is read. The scroll bar's width is added to leave the
    // viewport about 760 pixels.
    explicit Scroller(const std::string& path) {
        std::string error;
        if (!window.OpenFont(path, &error)) std::abort();
        window.Grid()->setFixedSize(
            kViewportWidth + window.Grid()->verticalScrollBar()->sizeHint().width(),
            kViewportHeight);
        window.show();
        QApplication::processEvents();
        // A second catalogue reads the strokes now, so that DrawDirectly does not spend its time
        // on reading glyphs. Codes without a glyph get no map entry.
        FontCatalogue catalogue;
        catalogue.Open(path, &error);
        for (const CatalogueEntry& entry : catalogue.Entries())
            if (auto glyph = catalogue.Glyph(entry.code))
                strokes[entry.code] = PlacedInCell(*glyph, entry.size.fLeftSide);
    }
    GlyphGrid& Grid() { return *window.Grid(); }
    // Counts the positions both loops below visit: with a maximum of 1000 and a step of 150 they
    // are 0 to 900, so 1000 / 150 + 1 = 7.
    int Frames() { return Grid().verticalScrollBar()->maximum() / kStep + 1; }

    // The grid paints each frame into the same picture as the baseline.
    void ScrollGrid() {
        QScrollBar* bar = Grid().verticalScrollBar();
        for (int value = 0; value <= bar->maximum(); value += kStep) {
            bar->setValue(value);
            // Renders at once instead of waiting for a paint event, so each step is painted even
            // though no event loop runs.
            Grid().viewport()->render(&frame);
        }
    }
    // Paints the frames ScrollGrid goes through with plain QPainter calls: for each scroll
    // position it works out the rows in view and draws the stored strokes cell by cell. The step,
    // viewport height and cell measures must match the grid's, or the ratio compares different
    // work.
    void DrawDirectly() {
        const FontCatalogue& catalogue = window.Catalogue();
        const int columns = Grid().Columns();
        const int maximum = Grid().verticalScrollBar()->maximum();
        for (int value = 0; value <= maximum; value += kStep) {
            frame.fill(Qt::white);
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 1.2));
            const std::size_t firstRow = static_cast<std::size_t>(value / GlyphGrid::kCellHeight);
            // This row is included in the loop, so that a row cut by the lower edge is drawn as
            // well.
            const std::size_t lastRow =
                static_cast<std::size_t>((value + kViewportHeight) / GlyphGrid::kCellHeight);
            for (std::size_t row = firstRow; row <= lastRow; ++row)
                for (int column = 0; column < columns; ++column) {
                    // Entries fill the grid row by row; past the last one the break ends this row,
                    // and further rows stop at their first column.
                    const std::size_t position = row * columns + column;
                    if (position >= catalogue.Entries().size()) break;
                    const CatalogueEntry& entry = catalogue.Entries()[position];
                    const auto it = strokes.find(entry.code);
                    if (it == strokes.end()) continue;
                    // Subtracting the scroll value turns the row's place in the whole grid into
                    // one in the viewport, so the top row may start at a negative y.
                    const QRectF cell(column * GlyphGrid::kCellWidth,
                                      static_cast<double>(row) * GlyphGrid::kCellHeight - value,
                                      GlyphGrid::kCellWidth, GlyphGrid::kGlyphHeight);
                    DrawStrokes(painter, it->second,
                                CellToWidget(CellOf(catalogue.Head(), entry.code), cell));
                }
        }
    }
};

// Made on first use, which must come after the QApplication exists, and left undeleted so that the
// window is not destroyed after the application.
Scroller& TheScroller() {
    static Scroller* scroller = new Scroller(TheLargeFont().path);
    return *scroller;
}

void BM_ScrollGridTopToBottom(benchmark::State& state) {
    for (auto _ : state) TheScroller().ScrollGrid();
    state.counters["frames"] = TheScroller().Frames();
}
BENCHMARK(BM_ScrollGridTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DrawVisibleGlyphsDirectly(benchmark::State& state) {
    for (auto _ : state) TheScroller().DrawDirectly();
}
BENCHMARK(BM_DrawVisibleGlyphsDirectly)->Unit(benchmark::kMillisecond)->Iterations(2);

// Builds a new window for each call, so its construction and destruction are timed along with the
// opening and the first paint.
void OpenInWindow() {
    FontWindow window;
    std::string error;
    if (!window.OpenFont(TheLargeFont().path, &error)) std::abort();
    window.Grid()->resize(kViewportWidth, kViewportHeight);
    QPixmap frame(kViewportWidth, kViewportHeight);
    window.Grid()->viewport()->render(&frame);
}

void ZsfInfo() {
    const std::vector<std::string> args = {"info", TheLargeFont().path};
    std::ostringstream out, err;
    if (RunZsfTool(args, out, err) != 0) std::abort();
}

void BM_OpenFontInWindow(benchmark::State& state) {
    for (auto _ : state) OpenInWindow();
}
BENCHMARK(BM_OpenFontInWindow)->Unit(benchmark::kMillisecond);

void BM_ZsfInfo(benchmark::State& state) {
    for (auto _ : state) ZsfInfo();
}
BENCHMARK(BM_ZsfInfo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    StartBenchmarksOnLargeFont(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Fetching the scroller here keeps its set-up out of the timed pairs even when a filter
    // skipped the scrolling benchmarks.
    Scroller& scroller = TheScroller();
    std::printf("\nscrolling %zu stored characters, %d frames of %d x %d pixels a pass\n",
                scroller.window.Catalogue().Entries().size(), scroller.Frames(), kViewportWidth,
                kViewportHeight);
    const PairedRatio scroll =
        MeasurePairs([&] { scroller.ScrollGrid(); }, [&] { scroller.DrawDirectly(); }, 9);
    PrintGoal("grid frame / the same glyphs drawn directly", scroll, 1.5);
    // The measured seconds are for a whole pass: 0.6 s over 300 frames would print as 2 ms.
    std::printf("  time per frame: grid %.3f ms, directly %.3f ms\n",
                scroll.aSeconds * 1e3 / scroller.Frames(),
                scroll.bSeconds * 1e3 / scroller.Frames());
    PrintGoal("open in the font window / zsf info", MeasurePairs(OpenInWindow, ZsfInfo, 11), 3);
    benchmark::Shutdown();
    return 0;
}
