#pragma once
// The state behind a CZsfFont: the open file, its header and, read when first
// needed, its two tables. Records are read from the file when asked for, each
// read checked against the file's length as it was when the file was read.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/zsf_curve_measure.h"
#include "format/zsf_layout.h"
#include "format/zsf_outcome.h"
#include "format/zsf_tables.h"

struct CZsfFontData {
    CZsfFontData() = default;
    CZsfFontData(const CZsfFontData&) = delete;
    CZsfFontData& operator=(const CZsfFontData&) = delete;
    ~CZsfFontData();

    // Opens path and reads and checks its header.
    zsf::Outcome Open(const std::string& path);
    // The same for a file of fileSize bytes that was just written starting with
    // front (its header and both tables): they are taken from front instead of
    // being read again.
    zsf::Outcome Adopt(const std::string& path, std::span<const std::uint8_t> front,
                       std::uint64_t fileSize);

    // length bytes at offset, when all of them lie inside the file and are
    // read; a failed read is noted in lastOutcome.
    std::optional<std::vector<std::uint8_t>> ReadAt(std::uint64_t offset,
                                                    std::uint64_t length) const;
    // The curve record at offset, read whole (bounded by the file's length).
    std::optional<std::vector<std::uint8_t>> ReadCurveRecordAt(std::uint64_t offset) const;

    std::uint32_t CurveEntry(std::uint32_t code) const;  // 0 when code has no entry
    std::uint32_t SizeEntry(std::uint32_t code) const;

    mutable zsf::Outcome lastOutcome;  // of the last read or store
    std::string path;                  // UTF-8
    int fd = -1;
    std::uint64_t fileSize = 0;
    std::array<std::uint8_t, zsf::kHeadSize> head{};
    zsf::TableLayout layout;

  private:
    // One offset table: single entries are read as they are asked for, so
    // that opening a font and loading one glyph reads only what that needs;
    // a caller that asks for many gets the whole table read once.
    struct LazyTable {
        std::uint64_t pos = 0;
        mutable std::vector<std::uint32_t> entries;  // empty until read whole
        mutable std::uint32_t singleReads = 0;
    };
    std::uint32_t Entry(const LazyTable& table, std::uint32_t code) const;
    LazyTable m_curves, m_sizes;
    // The file's first bytes, read with the header in one call: a table that
    // starts right behind the header has its first entries here.
    std::vector<std::uint8_t> m_front;
    mutable zsf::CurveRecordMeasurer m_measurer;
};
