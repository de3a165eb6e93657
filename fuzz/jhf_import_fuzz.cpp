// libFuzzer target: see fuzz/drawing_fuzz_entries.h.
#include "fuzz/drawing_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JhfImportFuzzOneInput(data, size);
    // Returning 0 tells libFuzzer the input was run; failures abort instead.
    return 0;
}
