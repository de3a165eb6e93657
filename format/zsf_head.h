#pragma once
// The 282-byte header at the start of every Zsf font file, as a packed struct
// whose layout is pinned below against the format's positions.
//
// FontHead is packed: read its fields by value (`std::uint32_t v = head.nVersion;`),
// since a packed field cannot bind to a reference (EXPECT_EQ(head.nVersion, ...)
// does not compile; write EXPECT_EQ(+head.nVersion, ...)).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "format/zsf_layout.h"

static_assert(std::endian::native == std::endian::little,
              "FontHead is copied to and from file bytes as they are");

namespace zsf {

#pragma pack(push, 1)
struct FontHead {
    char szMagic[16];              // "ZYR SINGLE FONT" and its NUL
    std::uint8_t reserved1[34];    // zero in a new file, kept by rewrites
    char szFontName[100];          // ANSI, NUL-terminated, at most 99 bytes
    std::uint32_t nVersion;        // 256: version 1.0, 512: version 2.0
    std::uint32_t nFlags;          // bit 0: made by the editor; bit 2: "Can Hatch"
    float fDoubleWidth;            // cell width of codes 256 and above
    float fDoubleHeight;           // character height of codes 256 and above
    float fSingleWidth;            // cell width of codes below 256
    float fSingleHeight;           // character height of codes below 256
    std::uint32_t nCharCount;      // entries in each offset table
    std::uint32_t nCurveTablePos;  // file offset of the curve offset table
    float fAscentRatio;            // percent of the height above the base line
    float fDescentRatio;           // percent of the height below it, 0 to 100
    float fDefLeftSide;            // proposed left side bearing
    float fDefRightSide;           // proposed right side bearing
    std::uint32_t nSizeTablePos;   // file offset of the size offset table
    std::uint8_t reserved2[80];    // zero in a new file, kept by rewrites
};
#pragma pack(pop)

static_assert(sizeof(FontHead) == kHeadSize);
static_assert(offsetof(FontHead, szMagic) == 0);
static_assert(offsetof(FontHead, reserved1) == 16);
static_assert(offsetof(FontHead, szFontName) == kNameAt);
static_assert(offsetof(FontHead, nVersion) == kVersionAt);
static_assert(offsetof(FontHead, nFlags) == 154);
static_assert(offsetof(FontHead, fDoubleWidth) == 158);
static_assert(offsetof(FontHead, fDoubleHeight) == 162);
static_assert(offsetof(FontHead, fSingleWidth) == 166);
static_assert(offsetof(FontHead, fSingleHeight) == 170);
static_assert(offsetof(FontHead, nCharCount) == kCharCountAt);
static_assert(offsetof(FontHead, nCurveTablePos) == kCurveTablePosAt);
static_assert(offsetof(FontHead, fAscentRatio) == 182);
static_assert(offsetof(FontHead, fDescentRatio) == 186);
static_assert(offsetof(FontHead, fDefLeftSide) == 190);
static_assert(offsetof(FontHead, fDefRightSide) == 194);
static_assert(offsetof(FontHead, nSizeTablePos) == kSizeTablePosAt);
static_assert(offsetof(FontHead, reserved2) == 202);

// Copies between a header and its 282 file bytes.
FontHead HeadFromBytes(std::span<const std::uint8_t, kHeadSize> bytes);
std::array<std::uint8_t, kHeadSize> HeadToBytes(const FontHead& head);

// True when the first 16 bytes are the magic with its NUL.
bool HasMagic(std::span<const std::uint8_t> leadingBytes);
bool HasMagic(const FontHead& head);

// The header of bytes read from a file's start: nullopt when fewer than 282
// bytes were read or they do not begin with the magic.
std::optional<FontHead> HeadOf(std::span<const std::uint8_t> leadingBytes);

}  // namespace zsf
