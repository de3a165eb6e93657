#pragma once
// Font files of the kerning tests, placed byte by byte.
#include "tests/zsf/zsf_test_support.h"

// nCharCount 3; code 1 has a curve record of one curve with two points (21
// bytes at 306) and a size record with one pair naming code 0 (40 bytes at
// 327); codes 0 and 2 have nothing: 367 bytes, as the editor rebuilds it.
inline FontBytes WorkedExampleFont() {
    FontBytes font(3);
    font.AddCurves(1, {{0, {{2.0f, 0.0f}, {6.0f, 12.0f}}}});
    font.AddSize(1, 2.0f, 1.5f, {{0, -0.75f}});
    return font;
}

// The file's bytes with the rebuild's single change: the float at offset.
inline Bytes WithF32(Bytes bytes, std::size_t offset, float value) {
    PutF32(bytes, offset, value);
    return bytes;
}
