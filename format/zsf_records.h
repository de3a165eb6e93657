#pragma once
// Decoding and encoding of the curve and size records of a Zsf font file. Every
// read goes through ByteReader and is checked against the bytes given.
#include <cstdint>
#include <optional>
#include <vector>

#include "format/zsf_layout.h"
#include "framework/byte_reader.h"

namespace zsf {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};
struct Curve {
    std::uint8_t head = 0;  // byCurveHead, carried as the entity's curve head
    std::vector<Point> points;
};
struct Glyph {
    std::vector<Curve> curves;
};

// The 34 bytes of a size record.
struct SizeData {
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;  // extent of the stored glyph
    float left = 0.0f, right = 0.0f;                           // side bearings
    std::uint16_t kernCount = 0;
    float advance = 0.0f;  // left + glyph width + right
    std::uint32_t reserved = 0;
};
struct KernPair {
    std::uint16_t prevChar = 0;
    float kerning = 0.0f;
};

// Length of the curve record at offset, when all of it lies inside file.
std::optional<std::uint64_t> CurveRecordLength(const ByteReader& file, std::uint64_t offset);
// The glyph of the curve record at offset; nullopt when the record does not lie
// whole inside file or holds a coordinate that is not a finite number.
std::optional<Glyph> ReadCurveRecord(const ByteReader& file, std::uint64_t offset);
// The same with every coordinate as stored, finite or not, for tools that
// report where a damaged record's bad values lie.
std::optional<Glyph> ReadCurveRecordAsStored(const ByteReader& file, std::uint64_t offset);

// 34 + 6 x nKernCount, when the record and all its pairs lie inside file.
// Inline: it is the inner loop of every validation.
inline std::optional<std::uint64_t> SizeRecordLength(const ByteReader& file, std::uint64_t offset) {
    if (!file.HasRange(offset, kSizeRecordSize)) return std::nullopt;
    const std::uint16_t kernCount = *file.U16(offset + kKernCountAt);
    if (!file.HasRecords(offset + kSizeRecordSize, kernCount, kKernPairSize)) return std::nullopt;
    return kSizeRecordSize + kKernPairSize * kernCount;
}
// The 34 bytes at offset (the pairs are not looked at).
std::optional<SizeData> ReadSizeRecord(const ByteReader& file, std::uint64_t offset);
// Pair index of the size record at recordOffset, when it lies inside file.
std::optional<KernPair> ReadKernPair(const ByteReader& file, std::uint64_t recordOffset,
                                     std::uint64_t index);

// True when the glyph fits its record: at most 65535 curves of at most 65535
// points, every coordinate finite.
bool IsStorable(const Glyph& glyph);
void AppendCurveRecord(std::vector<std::uint8_t>& out, const Glyph& glyph);

// The size data of a glyph stored with these bearings.
SizeData MakeSizeData(const Glyph& glyph, float left, float right, std::uint16_t kernCount);
void AppendSizeRecord(std::vector<std::uint8_t>& out, const SizeData& data);

}  // namespace zsf
