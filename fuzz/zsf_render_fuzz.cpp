// libFuzzer target: zsf render and export over arbitrary font bytes.
#include <QGuiApplication>
#include <cstdlib>

#include "fuzz/zsf_render_fuzz_entry.h"

// The PNG render paints with Qt.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZsfRenderFuzzOneInput(data, size);
    return 0;
}
