#pragma once
// A font file opened for reading through the kernel's font reader, with the
// lookups the tool needs by character code. It never writes to the file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fontfile/font_head.h"
#include "format/zsf_outcome.h"
#include "format/zsf_records.h"
#include "host/zsf_font.h"

enum class OpenResult {
    Opened,
    CannotRead,  // missing, unreadable, a folder, a FIFO ...: an I/O error
    NotAFont,    // read, but not a font file, or its header or tables are damaged
};
// The exit status of a command that could not open its font.
int ExitStatusOf(OpenResult result);
// How a failed open is told apart: a file system failure is CannotRead,
// whatever the bytes read so far looked like.
OpenResult OpenResultOf(const zsf::Outcome& outcome);

class FontSource {
  public:
    // Opens the font file at path (UTF-8); on failure the reason is in error.
    OpenResult Open(const std::string& path, std::string& error);
    // Set once a read of the file failed on the file system (so that a glyph
    // read as missing may exist after all): the command then ends with
    // ReportReadFailure's status.
    bool ReadFailed() const { return m_font.GetLastOutcome().Kind() == zsf::OutcomeKind::Io; }
    // The reason of that failure, as the user reads it.
    std::string ReadFailure() const;

    const FontHead& Head() const { return m_head; }
    std::uint32_t CharCount() const { return m_font.m_nCharCount; }
    std::uint64_t FileSize() const { return m_font.m_nFileSize; }
    // Only the header of a version 1.0 file is read; it holds no characters here.
    bool IsVersion1() const { return m_font.m_nVersion == kFontVersion1; }
    // The font's name as UTF-8 (it is stored in the ANSI code page).
    std::string Name() const;

    // Whether code's table entries name records (sound or not).
    bool HasGlyphEntry(std::uint16_t code) const;
    bool HasSizeEntry(std::uint16_t code) const;
    // In code order, the codes from first up to (not including) end whose
    // glyph entry names a record; and those with either entry.
    std::vector<std::uint16_t> CodesWithGlyphEntries(std::uint32_t first, std::uint32_t end) const;
    std::vector<std::uint16_t> CodesWithEntries() const;
    // The record offsets of code's table entries (0 when code has none); codes
    // that name the very same record have equal offsets.
    std::uint32_t GlyphEntry(std::uint16_t code) const;
    std::uint32_t SizeEntry(std::uint16_t code) const;

    // The glyph stored for code, when its curve record is sound.
    std::optional<zsf::Glyph> Glyph(std::uint16_t code);
    // The length of code's curve record when it lies inside the file (its
    // coordinates finite or not).
    std::optional<std::uint64_t> GlyphRecordLength(std::uint16_t code) const;
    // The same for code's size record (its pairs inside the file counted).
    std::optional<std::uint64_t> SizeRecordLength(std::uint16_t code) const;
    // The size data of code, when its size record is sound.
    std::optional<CharSizeData> Size(std::uint16_t code);
    // The kerning pairs of code's size record, in stored order.
    std::vector<KerningChar> Pairs(std::uint16_t code);

  private:
    CZsfFont m_font;
    FontHead m_head{};
};

// The extent of a glyph's points; false when it has none.
struct GlyphExtent {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
bool ExtentOf(const zsf::Glyph& glyph, GlyphExtent& extent);
