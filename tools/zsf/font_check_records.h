#pragma once
// The part of the font check that walks the records the two tables name.
#include <cstdint>
#include <optional>

#include "framework/byte_reader.h"
#include "tools/zsf/font_check.h"

struct RecordWalk {
    const ByteReader& file;
    std::uint32_t charCount = 0;
    // Offsets of the tables that lie wholly inside the file, after the header.
    std::optional<std::uint64_t> curveTablePos;
    std::optional<std::uint64_t> sizeTablePos;
};

// Adds the problems of every record, kerning pair and shared byte range.
void CheckRecords(const RecordWalk& walk, CheckResult& result);
