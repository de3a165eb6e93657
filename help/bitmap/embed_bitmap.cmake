# Turns the generated bitmap file into a C++ source holding its bytes:
#   cmake -DINPUT=picture.bmp -DOUTPUT=picture.cpp -DSYMBOL=name -P embed_bitmap.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keeps the file readable in a diff.
# (CMake's regular expressions have no repeat counts.)
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen_bytes)
string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} at build time; edit the generator, not this file.
#include \"help/bitmap/metrics_bitmap_data.h\"

namespace {
const std::uint8_t kBytes[${byte_count}] = {
    ${bytes}
};
}  // namespace

std::span<const std::uint8_t> ${SYMBOL}() { return kBytes; }
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
