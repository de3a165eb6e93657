// Opening drawings of 1 000, 10 000 and 100 000 entities in the host's main
// window, up to the first painted frame, against the headless import of the
// same file in the same run (goal for 100 000: at most 3 of it); and how that
// time grows with the drawing (linear: about 10 for ten times the entities).
// Then the time of one frame while panning and zooming the largest drawing.
// Run: build/default/bin/drawing_open_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "framework/safe_file.h"
#include "kernel/document.h"
#include "paired_ratio.h"
#include "tarvo3/export/dxf_export.h"
#include "tarvo3/gui/drawing_view.h"
#include "tarvo3/gui/main_window.h"
#include "tarvo3/import/drawing_import.h"
#include "tarvo3/plugin_set.h"

namespace {

// Each size is ten times the one before, so the quotient of neighbouring times in main shows the
// growth per tenfold. Main uses the same three numbers as map keys, so the two must change
// together.
constexpr int kSizes[] = {1000, 10000, 100000};

// The folder is made at the first call and its name kept, so that the drawings share it and main
// can remove it at the end. mkdtemp writes the unique name over the X's in place, hence the
// writable string.
std::string Folder() {
    static const std::string folder = [] {
        const char* base = std::getenv("ZYR_BENCH_DIR");
        if (!base) base = std::getenv("TMPDIR");
        std::string pattern = std::string(base ? base : "/tmp") + "/zyr-drawing-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

// A DXF of n small zigzag strokes on a square grid, each its own entity.
const std::string& DrawingOf(int n) {
    static std::map<int, std::string> paths;
    auto& path = paths[n];
    // An empty path marks a size not written yet, since paths[n] adds an empty string for a new n.
    // Main asks for each size beforehand, so timed calls only look the path up.
    if (!path.empty()) return path;
    EntityManager drawing;
    // Rounding up leaves room for all n: for 1000 the side is 32, and stroke 999 lands in column 7
    // of row 31, at (70, 310).
    const int side = static_cast<int>(std::ceil(std::sqrt(n)));
    for (int i = 0; i < n; ++i) {
        const double x = (i % side) * 10.0, y = (i / side) * 10.0;
        drawing.Add(
            std::vector<T3Curve>{{0, {{x, y}, {x + 3, y + 6}, {x + 6, y}, {x + 8, y + 5}}}});
    }
    path = Folder() + "/drawing-" + std::to_string(n) + ".dxf";
    std::string error;
    const auto bytes = DrawingToDxf(drawing, error);
    if (!bytes || !SafeReplaceFile(path, *bytes)) std::abort();
    return path;
}

// The window is built from the two members above it, so they must stay declared before it; they
// also outlive it.
struct Host {
    PluginSet none;
    EntityManager document;
    MainWindow window{none, document, 0.01};
    QPixmap frame{800, 560};
    Host() { window.resize(800, 560); }
};

// The host is made at the first call, which must come after the QApplication exists, and is left
// undeleted so that no widget is destroyed after the application has ended.
Host& TheHost() {
    static Host* host = new Host;
    return *host;
}

void OpenInWindow(int n) {
    Host& host = TheHost();
    if (!host.window.OpenDrawing(QString::fromStdString(DrawingOf(n)))) std::abort();
    // Rendering into the pixmap paints at once, with no event loop, so the first frame falls
    // inside the measured time.
    host.window.View()->render(&host.frame);
}

void ImportHeadless(int n) {
    const ImportResult imported = ImportDrawing(DrawingOf(n), {});
    if (!imported.Ok()) std::abort();
}

void BM_OpenInMainWindow(benchmark::State& state) {
    for (auto _ : state) OpenInWindow(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenInMainWindow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportHeadless(benchmark::State& state) {
    for (auto _ : state) ImportHeadless(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ImportHeadless)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Gives the mean of 20 frames, with the change itself inside the timed span. Changes add up: 20
// pans by (3, 2) come to (60, 40).
double FrameMilliseconds(const std::function<void()>& change) {
    DrawingView& view = *TheHost().window.View();
    constexpr int kFrames = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        change();
        view.render(&TheHost().frame);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count() /
           kFrames;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is told of the program name alone, so the benchmark options stay in argv for
    // benchmark::Initialize.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    for (int n : kSizes) DrawingOf(n);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\n");
    std::map<int, double> opened;
    for (int n : kSizes) {
        const PairedRatio ratio =
            MeasurePairs([n] { OpenInWindow(n); }, [n] { ImportHeadless(n); }, 9);
        opened[n] = ratio.aSeconds;
        const std::string what =
            "open " + std::to_string(n) + " entities in the window / headless import";
        PrintGoal(what.c_str(), ratio, 3);
    }
    std::printf(
        "growth of the time to the first frame: 10 000 / 1 000 entities %.1f, "
        "100 000 / 10 000 entities %.1f (linear: about 10; square: 100)\n",
        opened[10000] / opened[1000], opened[100000] / opened[10000]);

    OpenInWindow(100000);
    DrawingView& view = *TheHost().window.View();
    std::printf("100 000 entities, one frame: panning the whole drawing %.1f ms",
                FrameMilliseconds([&] {
                    view.PanBy({3, 2});
                }));
    // The pan of the whole drawing has to be timed before this, because the view stays zoomed in
    // for the figures that follow.
    view.ZoomAt({400, 280}, 20);
    std::printf(", panning at 20x zoom %.1f ms", FrameMilliseconds([&] { view.PanBy({3, 2}); }));
    std::printf(", zooming %.1f ms\n", FrameMilliseconds([&] { view.ZoomAt({400, 280}, 1.01); }));
    std::filesystem::remove_all(Folder());
    benchmark::Shutdown();
    return 0;
}
