// libFuzzer target: see fuzz/drawing_fuzz_entries.h.
#include <QGuiApplication>
#include <cstdlib>

#include "fuzz/drawing_fuzz_entries.h"

// SVG text is drawn with fonts, which need the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SvgImportFuzzOneInput(data, size);
    return 0;
}
