#pragma once
// The 282-byte header at the start of every Zsf font file, and the rules for
// recognising, building and editing it. The layout is pinned below; the whole
// file format is described in docs/zsf-format.md.
//
// FontHead is packed: read its fields by value (`std::uint32_t v = head.nVersion;`),
// since a packed field cannot bind to a reference (EXPECT_EQ(head.nVersion, ...)
// does not compile; write EXPECT_EQ(+head.nVersion, ...)).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "FontHead is copied to and from file bytes as they are");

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

static_assert(sizeof(FontHead) == 282);
static_assert(offsetof(FontHead, szMagic) == 0);
static_assert(offsetof(FontHead, reserved1) == 16);
static_assert(offsetof(FontHead, szFontName) == 50);
static_assert(offsetof(FontHead, nVersion) == 150);
static_assert(offsetof(FontHead, nFlags) == 154);
static_assert(offsetof(FontHead, fDoubleWidth) == 158);
static_assert(offsetof(FontHead, fDoubleHeight) == 162);
static_assert(offsetof(FontHead, fSingleWidth) == 166);
static_assert(offsetof(FontHead, fSingleHeight) == 170);
static_assert(offsetof(FontHead, nCharCount) == 174);
static_assert(offsetof(FontHead, nCurveTablePos) == 178);
static_assert(offsetof(FontHead, fAscentRatio) == 182);
static_assert(offsetof(FontHead, fDescentRatio) == 186);
static_assert(offsetof(FontHead, fDefLeftSide) == 190);
static_assert(offsetof(FontHead, fDefRightSide) == 194);
static_assert(offsetof(FontHead, nSizeTablePos) == 198);
static_assert(offsetof(FontHead, reserved2) == 202);

inline constexpr std::size_t kFontHeadSize = sizeof(FontHead);
inline constexpr std::string_view kFontMagic = "ZYR SINGLE FONT";  // 15 characters + NUL
inline constexpr std::uint32_t kFontVersion1 = 256;
inline constexpr std::uint32_t kFontVersion2 = 512;
inline constexpr std::uint32_t kFlagMadeByEditor = 1;
inline constexpr std::uint32_t kFlagCanHatch = 4;
inline constexpr std::size_t kFontNameMaxBytes = 99;  // bytes 50..148; 149 is never a name byte

// Copies between a header and its 282 file bytes.
FontHead FontHeadFromBytes(std::span<const std::uint8_t, kFontHeadSize> bytes);
std::array<std::uint8_t, kFontHeadSize> FontHeadToBytes(const FontHead& head);

enum class FontFileKind {
    NotFontFile,  // shorter than a header, or the first 16 bytes are not the magic with its NUL
    Version1,     // nVersion 256: must be upgraded before use
    Current,      // any other version; storing glyphs further requires CanStoreGlyphs
};

// Recognises a font file from the bytes read from its start (at least the header).
FontFileKind RecogniseFontFile(std::span<const std::uint8_t> leadingBytes);
bool HasFontMagic(const FontHead& head);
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
