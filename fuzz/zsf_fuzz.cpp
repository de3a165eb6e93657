// libFuzzer target: the font reader and writers over arbitrary file bytes.
#include "fuzz/zsf_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZsfFuzzOneInput(data, size);
    return 0;
}
