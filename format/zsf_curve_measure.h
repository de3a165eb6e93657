#pragma once
// Measuring curve records from the front of their bytes. A reader holding only
// the front of a record learns either its length (whole) or a length it needs
// at least, from the counts read so far: more bytes help only if the file
// holds that many.
//
// Hostile records may start at many offsets and run along one chain of curves
// (each curve's point count says where the next begins) to a curve that runs
// past the end of the file; measuring each of them anew would take time that
// grows with the square of the file's size. A CurveRecordMeasurer remembers
// the curve heads such a measure passed, with at most how many whole curves
// can follow each, so that a later record that reaches one of them needing
// more is known at once to run past the end too.
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "framework/byte_reader.h"

namespace zsf {

struct FrontMeasure {
    // A length no file holds: the record is known to run past the file's end.
    static constexpr std::uint64_t kPastTheFile = std::numeric_limits<std::uint64_t>::max();
    bool whole = false;
    std::uint64_t length = 0;  // whole: the record's; otherwise needed at least (> front)
};

// The record at the start of front, with nothing remembered.
FrontMeasure MeasureCurveRecordFront(const ByteReader& front);

class CurveRecordMeasurer {
  public:
    // The record at the start of front, which holds the file's bytes from
    // fileOffset on (fileRest of them are left in the file).
    FrontMeasure Measure(const ByteReader& front, std::uint64_t fileOffset, std::uint64_t fileRest);

  private:
    // For heads passed by measures that ran past the file's end: at most how
    // many whole curves can follow each (its own first) before that end.
    std::unordered_map<std::uint64_t, std::uint32_t> m_curvesAtMost;
    std::vector<std::uint64_t> m_passed;  // heads of the current measure, in file offsets
};

}  // namespace zsf
