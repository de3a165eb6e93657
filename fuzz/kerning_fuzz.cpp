// libFuzzer target: the kerning rebuild over arbitrary file bytes.
#include "fuzz/kerning_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KerningFuzzOneInput(data, size);
    return 0;
}
