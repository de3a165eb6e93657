#pragma once
// The character cell that the editor and the previews derive from a header for
// one character code.
#include <bit>
#include <cstdint>

#include "fontfile/font_head.h"

// 0.01 exactly as the single-precision value the format's rule names.
inline constexpr float kPercentFactor = std::bit_cast<float>(0x3C23D70Au);

struct CellMetrics {
    float fCharWidth = 0.0f;  // the class's cell width
    float fAscent = 0.0f;     // (height * fAscentRatio) * 0.01, single precision
    float fDescent = 0.0f;    // (height * fDescentRatio) * 0.01, single precision
};

// Codes below 256 (0 included) take the single-byte sizes, all others the
// double-byte ones.
inline bool IsSingleByteCode(std::uint16_t code) {
    return code < 256;
}

CellMetrics CellMetricsFor(const FontHead& head, std::uint16_t code);
