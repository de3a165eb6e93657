#pragma once
// Checks of a Zsf header and its two offset tables against the size of the file.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/byte_reader.h"

namespace zsf {

enum class HeadProblem {
    None,
    TooShort,             // fewer than 282 bytes
    NoMagic,              // first 16 bytes are not "ZYR SINGLE FONT" and a NUL
    TooManyChars,         // nCharCount above 65536
    TableOutsideFile,     // a table runs past the end of the file
    TableOverlapsHeader,  // a table starts inside the 282 header bytes
    TablesOverlap,        // the two tables share bytes
};

struct TableLayout {
    std::uint32_t version = 0;
    std::uint32_t charCount = 0;  // 0 for a version 1.0 file (its content is not read)
    std::uint64_t curveTablePos = 0;
    std::uint64_t sizeTablePos = 0;
};

// Checks the header given by its first bytes against fileSize. The tables are
// checked only for files read with the 2.0 layout (every version but 256) that
// have entries: a new file with nCharCount 0 and nSizeTablePos 0 is sound.
HeadProblem CheckHead(const ByteReader& head, std::uint64_t fileSize, TableLayout& layout);

// The count entries of a table given by its bytes (4 x count of them).
std::vector<std::uint32_t> ReadTable(const ByteReader& table, std::uint32_t count);

}  // namespace zsf
