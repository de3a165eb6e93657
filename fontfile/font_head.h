#pragma once
// The editor's rules for the 282-byte header at the start of every Zsf font
// file (format/zsf_head.h pins its layout): recognising, building and editing
// it. The whole file format is described in docs/zsf-format.md.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "format/zsf_head.h"

using FontHead = zsf::FontHead;

inline constexpr std::size_t kFontHeadSize = sizeof(FontHead);
inline constexpr std::string_view kFontMagic = zsf::kMagic;  // 15 characters + NUL
inline constexpr std::uint32_t kFontVersion1 = zsf::kVersion1;
inline constexpr std::uint32_t kFontVersion2 = zsf::kVersion2;
inline constexpr std::uint32_t kFlagMadeByEditor = 1;
inline constexpr std::uint32_t kFlagCanHatch = 4;
inline constexpr std::size_t kFontNameMaxBytes = 99;  // bytes 50..148; 149 is never a name byte

// Copies between a header and its 282 file bytes.
inline FontHead FontHeadFromBytes(std::span<const std::uint8_t, kFontHeadSize> bytes) {
    return zsf::HeadFromBytes(bytes);
}
inline std::array<std::uint8_t, kFontHeadSize> FontHeadToBytes(const FontHead& head) {
    return zsf::HeadToBytes(head);
}

enum class FontFileKind {
    NotFontFile,  // shorter than a header, or the first 16 bytes are not the magic with its NUL
    Version1,     // nVersion 256: must be upgraded before use
    Current,      // any other version; storing glyphs further requires CanStoreGlyphs
};

// Recognises a font file from the bytes read from its start (at least the header).
FontFileKind RecogniseFontFile(std::span<const std::uint8_t> leadingBytes);
inline bool HasFontMagic(const FontHead& head) {
    return zsf::HasMagic(head);
}
// Storing a glyph needs exactly version 2.0.
inline bool CanStoreGlyphs(const FontHead& head) {
    return head.nVersion == kFontVersion2;
}

// The properties the user edits in the font-properties dialog.
struct FontProperties {
    std::string ansiName = "User Defined";  // already in the ANSI code page
    bool canHatch = false;
    float fDoubleWidth = 20.0f;
    float fDoubleHeight = 20.0f;
    float fSingleWidth = 10.0f;
    float fSingleHeight = 20.0f;
    float fDescentRatio = 30.0f;
    float fDefLeftSide = 2.0f;
    float fDefRightSide = 2.0f;
};

// The header of a new file: zero bytes, the magic, version 2.0, flags 1 (5 with
// "Can Hatch"), the properties, no tables (nCharCount 0, nCurveTablePos 282,
// nSizeTablePos 0).
FontHead MakeNewFontHead(const FontProperties& properties);

// Changes exactly what a header rewrite may change: the name, bit 2 of nFlags,
// the four cell sizes and the two ratios. Every other byte stays as it is
// (fDefLeftSide and fDefRightSide of properties are not used).
void ApplyFontProperties(FontHead& head, const FontProperties& properties);

// Stores the first 99 bytes of the NUL-terminated ANSI name at bytes 50..148 and
// zeroes the rest of those bytes; byte 149 is left as it is.
void SetFontName(FontHead& head, std::string_view ansiName);
// The name up to its first NUL, never beyond byte 149.
std::string FontNameOf(const FontHead& head);

// fDescentRatio held to 0..100 (a value that is not a number counts as below 0),
// fAscentRatio = 100 - fDescentRatio in single precision.
void SetDescentRatio(FontHead& head, float descentRatio);
