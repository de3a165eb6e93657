#pragma once
// Records that begin inside another record of their kind. Distinct records
// may overlap so that each claims much the same bytes again: shown or written
// one by one, a file of a few hundred kilobytes would give gigabytes. Taken
// in file order, a record that begins before the furthest end reached so far
// lies inside one before it; it is not read at all, so that the records read
// are disjoint and their work stays within the file's size.
#include <cstdint>
#include <map>
#include <vector>

#include "tools/zsf/font_source.h"

// For each record offset that begins inside an earlier record, the code of
// the record it begins in; codes are the codes looked at.
using RecordsInside = std::map<std::uint32_t, std::uint16_t>;
RecordsInside GlyphRecordsInsideOthers(FontSource& font, const std::vector<std::uint16_t>& codes);
RecordsInside SizeRecordsInsideOthers(FontSource& font, const std::vector<std::uint16_t>& codes);
