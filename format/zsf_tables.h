#pragma once
// Checks of a Zsf header and its two offset tables against the size of the file.
#include <cstdint>
#include <vector>

#include "format/zsf_outcome.h"
#include "framework/byte_reader.h"

namespace zsf {

struct TableLayout {
    std::uint32_t version = 0;
    std::uint32_t charCount = 0;  // 0 for a version 1.0 file (its content is not read)
    std::uint64_t curveTablePos = 0;
    std::uint64_t sizeTablePos = 0;
};

// Checks the header given by its first bytes against fileSize: TooShort,
// NoMagic, TooManyChars, TableOverlapsHeader, TableOutsideFile or
// TablesOverlap (offset: the header field at fault). The tables are checked
// only for files read with the 2.0 layout (every version but 256) that have
// entries: a new file with nCharCount 0 and nSizeTablePos 0 is sound. A
// version 1.0 file is Ok here, with layout.version 256 and no tables.
Outcome CheckHead(const ByteReader& head, std::uint64_t fileSize, TableLayout& layout);

// The count entries of a table given by its bytes (4 x count of them).
std::vector<std::uint32_t> ReadTable(const ByteReader& table, std::uint32_t count);

}  // namespace zsf
