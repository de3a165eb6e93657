#pragma once
// The kernel's font reader: reads a Zsf font file (docs/zsf-format.md), hands
// out glyphs, size data and kerning pairs, and stores glyphs into the file.
//
// What a successful ReadZsfFile guarantees to its users, until Destroy or the
// next ReadZsfFile:
//  - m_pFontHead points at the 282 header bytes as read; their first 16 bytes
//    are the magic with its NUL. Read fields from it by copying (FontHead, or
//    memcpy), never by casting.
//  - m_nVersion is the header's nVersion, m_nFileSize the file's length then.
//  - For every version but 256: nCharCount is at most 65536, and when it is not
//    0 both offset tables lie wholly inside the file, after the header, without
//    sharing bytes. m_nCharCount is nCharCount. A version 1.0 file (256) is read
//    for its header only: m_nCharCount is 0 and it holds no characters.
//  - No later call reads outside the file's bytes or fails by crashing: a
//    record that is damaged (runs past the end, holds a coordinate or bearing
//    that is not a finite number) reads as absent, so LoadChar, GetCharSizeData
//    and GetKerningChar can still answer "none" for such a character. All other
//    characters stay readable. Work and memory of each call are bounded by the
//    file's size.
// The file stays open for reading until Destroy; the records are read when
// they are asked for, so a large font opens without reading every record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/zsf_outcome.h"
#include "format/zsf_records.h"
#include "framework/afxtypes.h"
#include "framework/cstring.h"

class CFile;
struct CZsfFontData;

// Both records are packed like the file: read a field by value (`float k =
// pair.fKerning;`, or `+pair.fKerning` in an expression); a reference to a
// packed field would be misaligned.
#pragma pack(push, 1)
// The 34 bytes of a character's size record.
struct CharSizeData {
    float fMinX;  // extent of the stored glyph (0 when it has no points)
    float fMinY;
    float fMaxX;
    float fMaxY;
    float fLeftSide;           // left side bearing
    float fRightSide;          // right side bearing
    std::uint16_t nKernCount;  // kerning pairs readable with GetKerningChar
    float fAdvance;            // fLeftSide + glyph width + fRightSide
    std::uint32_t nReserved;   // 0
};
// One kerning pair of a character: the character before it, and the kerning.
struct KerningChar {
    std::uint16_t nPrevChar;
    float fKerning;
};
#pragma pack(pop)
static_assert(sizeof(CharSizeData) == 34);
static_assert(offsetof(CharSizeData, fLeftSide) == 16);
static_assert(offsetof(CharSizeData, fRightSide) == 20);
static_assert(offsetof(CharSizeData, nKernCount) == 24);
static_assert(offsetof(CharSizeData, fAdvance) == 26);
static_assert(sizeof(KerningChar) == 6);
static_assert(offsetof(KerningChar, nPrevChar) == 0);
static_assert(offsetof(KerningChar, fKerning) == 2);

class CZsfFont {
  public:
    CZsfFont();  // an empty reader
    ~CZsfFont();
    CZsfFont(const CZsfFont&) = delete;
    CZsfFont& operator=(const CZsfFont&) = delete;

    // Reads the header and both offset tables of the font file at path. Non-zero
    // on success (see the guarantees above); 0 for a missing or unreadable file,
    // a file that is not a font file, or a damaged header or table.
    BOOL ReadZsfFile(const CString& path);

    // A new entity (owned by the caller) with the stored glyph of the typed
    // character ch, a UTF-16 code unit: ch is mapped to its character code by the
    // editor's rule (255 or less: itself; otherwise its ANSI form), so a glyph
    // stored for a character is found by that character. Null when the font
    // holds no sound glyph for it.
    void* LoadChar(std::uint16_t ch);

    // Non-zero and data filled when the font holds a sound size record for code.
    // nKernCount is the number of pairs that lie inside the file.
    BOOL GetCharSizeData(std::uint16_t code, CharSizeData& data);

    // Pair index of code's size record, index below its nKernCount; a zero pair
    // (code 0, kerning 0) when there is no such pair or its value is not finite.
    KerningChar GetKerningChar(std::uint16_t code, int index);

    // Stores the entity's curves (points as 32-bit floats) and both bearings as
    // the character code in the file read, growing the tables when code has no
    // entry, keeping the character's kerning pairs and every other character's
    // records. The file must be a sound version 2.0 (512) file. The write is
    // crash-safe: on any failure (damaged file, glyph that does not fit, full
    // disk, read-only folder) the file keeps its old bytes and 0 is returned.
    // On success the reader holds the new file. ent stays the caller's.
    BOOL SetEntToCharCurve(std::uint16_t code, void* ent, float left, float right);

    // Releases everything ReadZsfFile loaded; the reader is empty again.
    void Destroy();

    // Why the last ReadZsfFile or SetEntToCharCurve failed; Ok after a success.
    // A read of a record that failed on the file system (not on damage) since
    // then shows here as CannotRead, so that a caller can tell an unreadable
    // file from a missing glyph.
    zsf::Outcome GetLastOutcome() const;
    // The same as text in the host's language (ZSF_OutcomeText); empty after
    // a success.
    CString GetLastErrorText() const;

    // Lookups by character code (not by typed character, as LoadChar), for
    // tools that walk a font code by code. The offset of code's curve or size
    // record from its table entry, 0 when it has none (a code of nCharCount or
    // above included); codes that name the very same record give equal
    // offsets.
    std::uint32_t CurveEntryOf(std::uint16_t code) const;
    std::uint32_t SizeEntryOf(std::uint16_t code) const;
    // The glyph stored for code, when its curve record lies inside the file
    // and holds only finite coordinates.
    std::optional<zsf::Glyph> GlyphOfCode(std::uint16_t code) const;
    // The length of code's curve record when it lies inside the file, whatever
    // its coordinates hold.
    std::optional<std::uint64_t> CurveRecordLengthOfCode(std::uint16_t code) const;
    // The length of code's size record with the pairs that lie inside the
    // file, whatever its numbers hold.
    std::optional<std::uint64_t> SizeRecordLengthOfCode(std::uint16_t code) const;

    // Members: callers read m_pFontHead (and may read the two counts); the rest
    // belongs to the reader. All are null or 0 in an empty reader.
    CZsfFontData* m_pData;       // the reader's state: open file, tables
    std::uint64_t m_nFileSize;   // length of the file read
    std::uint32_t m_nCharCount;  // entries of each offset table
    std::uint32_t m_nVersion;    // nVersion of the header
    unsigned char* m_pFontHead;  // the 282 header bytes

  private:
    // Reads the file, or takes the header and tables of a file just written.
    BOOL Load(const std::string& utf8Path, std::span<const std::uint8_t> writtenFront,
              std::uint64_t writtenSize);
    // The bytes of code's curve record, when it lies inside the file.
    std::optional<std::vector<std::uint8_t>> CurveRecordOfCode(std::uint16_t code) const;
};
static_assert(sizeof(CZsfFont) == 32);
static_assert(offsetof(CZsfFont, m_pFontHead) == 24);

// Upgrades a version 1.0 font file to 2.0, keeping every glyph and bearing. file
// is open for reading and writing (positioned after the header); the caller
// closes it. The new content replaces the file crash-safely at file's path, so
// file itself then still shows the old bytes. Non-zero on success; on failure (not
// a version 1.0 file, a damaged one, a failed write) the file is unchanged.
BOOL ZSF_Convert1xto2x(CFile* file);
