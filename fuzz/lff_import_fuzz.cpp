// libFuzzer target: the LibreCAD font import over arbitrary file bytes.
#include "fuzz/lff_import_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LffImportFuzzOneInput(data, size);
    return 0;
}
