#pragma once
// The state behind a CZsfFont: the open file, its header and its two tables.
// Records are read from the file when asked for, each read checked against the
// file's length as it was when the file was read.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/byte_reader.h"
#include "kernel/zsf/zsf_layout.h"
#include "kernel/zsf/zsf_tables.h"

struct CZsfFontData {
    CZsfFontData() = default;
    CZsfFontData(const CZsfFontData&) = delete;
    CZsfFontData& operator=(const CZsfFontData&) = delete;
    ~CZsfFontData();

    // Opens path and reads its header and tables; an empty string on success,
    // else why it failed.
    std::string Open(const std::string& path);
    // The same for a file of fileSize bytes that was just written starting with
    // front (its header and both tables): they are taken from front instead of
    // being read again.
    std::string Adopt(const std::string& path, std::span<const std::uint8_t> front,
                      std::uint64_t fileSize);

    // length bytes at offset, when all of them lie inside the file and are read.
    std::optional<std::vector<std::uint8_t>> ReadAt(std::uint64_t offset,
                                                    std::uint64_t length) const;
    // The curve record at offset, read whole (bounded by the file's length).
    std::optional<std::vector<std::uint8_t>> ReadCurveRecordAt(std::uint64_t offset) const;

    std::uint32_t CurveEntry(std::uint16_t code) const;  // 0 when code has no entry
    std::uint32_t SizeEntry(std::uint16_t code) const;

    std::string lastError;  // why the last read or store failed; empty after a success
    std::string path;       // UTF-8
    int fd = -1;
    std::uint64_t fileSize = 0;
    std::array<std::uint8_t, zsf::kHeadSize> head{};
    zsf::TableLayout layout;
    std::vector<std::uint32_t> curveEntries;
    std::vector<std::uint32_t> sizeEntries;
};
