#pragma once
// A whole Zsf font file held in memory and checked record by record, as the
// writers need it: they copy every record, so every record must be sound.
#include <cstdint>
#include <span>
#include <vector>

#include "framework/byte_reader.h"
#include "kernel/zsf/zsf_tables.h"

namespace zsf {

enum class ImageProblem {
    None,
    BadHead,           // see CheckHead
    Version1,          // the 1.0 layout is read only by the upgrade
    RecordIncomplete,  // a table entry points at a record that runs past the end
    RecordsOverlap,    // a record shares bytes with the header, a table or another
                       // record (two codes naming the very same record is allowed)
};

struct FontImage {
    ByteReader file;
    TableLayout layout;
    std::vector<std::uint32_t> curveEntries;  // nCharCount each
    std::vector<std::uint32_t> sizeEntries;
    std::vector<std::uint64_t> curveLengths;  // 0 for an absent record
    std::vector<std::uint64_t> sizeLengths;
    bool sharedRecords = false;  // some codes name the very same record
};

// Checks the header, both tables and every record they name. bytes must stay
// alive as long as image is used.
ImageProblem LoadFontImage(std::span<const std::uint8_t> bytes, FontImage& image);

// True when the spans share no bytes, where spans of one kind that start at the
// same offset count as one; *shared tells whether there were such. Spans in
// increasing order (as in every file the writers make) need no sorting.
struct ByteSpan {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    int kind = 0;
};
bool SpansAreDisjoint(std::vector<ByteSpan>& spans, bool* shared = nullptr);

}  // namespace zsf
