// libFuzzer target: the font-format library alone, in memory.
#include "fuzz/zsf_format_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZsfFormatFuzzOneInput(data, size);
    return 0;
}
