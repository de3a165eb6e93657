// libFuzzer target: zsf check, dump and info over arbitrary file bytes.
#include "fuzz/zsf_tool_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZsfToolFuzzOneInput(data, size);
    return 0;
}
