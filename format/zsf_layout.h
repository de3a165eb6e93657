#pragma once
// Byte positions and sizes of the Zsf font format: the one place that states
// them (docs/zsf-format.md describes the whole format).
#include <cstdint>
#include <string_view>

namespace zsf {

inline constexpr std::uint64_t kHeadSize = 282;
inline constexpr std::string_view kMagic = "ZYR SINGLE FONT";  // followed by a NUL
inline constexpr std::uint64_t kNameAt = 50;
inline constexpr std::uint64_t kVersionAt = 150;
inline constexpr std::uint64_t kCharCountAt = 174;
inline constexpr std::uint64_t kCurveTablePosAt = 178;
inline constexpr std::uint64_t kSizeTablePosAt = 198;
inline constexpr std::uint32_t kVersion1 = 256;
inline constexpr std::uint32_t kVersion2 = 512;
inline constexpr std::uint32_t kMaxCharCount = 65536;  // codes are 16 bits wide
inline constexpr std::uint64_t kTableEntrySize = 4;

// Curve record: u16 curve count, then curves of u8 head, u16 point count and
// 8-byte points (f32 x, f32 y).
inline constexpr std::uint64_t kCurveCountSize = 2;
inline constexpr std::uint64_t kCurveHeadSize = 3;
inline constexpr std::uint64_t kPointSize = 8;

// Size record: 34 bytes, then 6-byte kerning pairs.
inline constexpr std::uint64_t kSizeRecordSize = 34;
inline constexpr std::uint64_t kMinXAt = 0;
inline constexpr std::uint64_t kMinYAt = 4;
inline constexpr std::uint64_t kMaxXAt = 8;
inline constexpr std::uint64_t kMaxYAt = 12;
inline constexpr std::uint64_t kLeftSideAt = 16;
inline constexpr std::uint64_t kRightSideAt = 20;
inline constexpr std::uint64_t kKernCountAt = 24;
inline constexpr std::uint64_t kAdvanceAt = 26;
inline constexpr std::uint64_t kReservedAt = 30;
inline constexpr std::uint64_t kKernPairSize = 6;
inline constexpr std::uint64_t kPairKerningAt = 2;  // f32 behind the u16 left-hand code
inline constexpr std::uint16_t kMaxPairs = 0xFFFF;
inline constexpr std::uint32_t kMaxCurves = 0xFFFF;
inline constexpr std::uint32_t kMaxPoints = 0xFFFF;
// Table entries and header positions are 32-bit file offsets.
inline constexpr std::uint64_t kMaxOffset = 0xFFFFFFFF;

// Version 1.0 glyph record: f32 left, f32 right, u16 curve count, then curves
// of u16 point count and 8-byte points.
inline constexpr std::uint64_t kV1GlyphHeadSize = 10;
inline constexpr std::uint64_t kV1CurveHeadSize = 2;

// An entry below the header marks an absent record.
inline bool IsPresentEntry(std::uint32_t entry) {
    return entry >= kHeadSize;
}

}  // namespace zsf
