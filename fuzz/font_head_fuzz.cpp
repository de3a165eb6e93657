// libFuzzer target: the editor's font header reading over arbitrary file bytes.
#include "fuzz/font_head_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FontHeadFuzzOneInput(data, size);
    return 0;
}
