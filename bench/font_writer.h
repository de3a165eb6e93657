#pragma once
// A font file written in one pass from a whole set of characters, for the
// benchmarks' and the documentation's sample fonts, through the format
// library's writer (format/zsf_new_font.h): the header, both offset tables up
// to the highest code, then each character's curve and size records.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fontfile/font_head.h"
#include "kernel/entity.h"

struct WrittenChar {
    std::vector<T3Curve> curves;
    float left = 0, right = 0;
    std::vector<std::pair<std::uint16_t, float>> pairs;  // (previous code, kerning)
};

// False when the characters cannot be stored (a value that is no number, a
// left-hand code named twice) or the file cannot be written (it is replaced
// crash-safely).
bool WriteFontFile(const std::string& path, const FontProperties& properties,
                   const std::map<std::uint16_t, WrittenChar>& chars);
