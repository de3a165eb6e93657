// libFuzzer target: the SVG font import over arbitrary file bytes.
#include "fuzz/svgfont_import_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SvgFontImportFuzzOneInput(data, size);
    return 0;
}
