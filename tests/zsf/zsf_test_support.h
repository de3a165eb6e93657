#pragma once
// Helpers of the font file tests: a temporary folder, file bytes, a builder of
// font files placed byte by byte (so tests can damage them at will), and
// entities.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kernel/entity.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

struct TestCurve {
    std::uint8_t head = 0;
    std::vector<std::pair<float, float>> points;
};

// A font file assembled by hand: the header, then the two tables right behind
// it, then records appended wherever the test puts them.
class FontBytes {
  public:
    explicit FontBytes(std::uint32_t charCount, std::uint32_t version = 512);

    // Append a record at the end (or write it at offset), set code's entry;
    // returns the record's offset.
    std::uint32_t AddCurves(std::uint16_t code, const std::vector<TestCurve>& curves);
    std::uint32_t AddSize(std::uint16_t code, float left, float right,
                          const std::vector<std::pair<std::uint16_t, float>>& pairs = {});
    void SetCurveEntry(std::uint16_t code, std::uint32_t offset);
    void SetSizeEntry(std::uint16_t code, std::uint32_t offset);
    std::uint32_t CurveTablePos() const { return GetU32(bytes, 178); }
    std::uint32_t SizeTablePos() const { return GetU32(bytes, 198); }

    Bytes bytes;
};

// The bytes of a curve record and of a size record (34 bytes and the pairs).
Bytes CurveRecordBytes(const std::vector<TestCurve>& curves);
Bytes SizeRecordBytes(float left, float right,
                      const std::vector<std::pair<std::uint16_t, float>>& pairs, float minX = 0,
                      float minY = 0, float maxX = 0, float maxY = 0);

// A version 1.0 file: header (282 bytes laid out as in 2.0, with nVersion
// 256), one offset table at 282, then per glyph both bearings and its curves
// (heads are not stored in version 1.0).
struct V1Glyph {
    std::uint16_t code;
    float left, right;
    std::vector<TestCurve> curves;
};
Bytes Version1File(Bytes header, std::uint32_t count, const std::vector<V1Glyph>& glyphs);

// A new entity (handle) from curves; the test frees it with T3_SafeDestroyEnt.
void* NewEntity(const std::vector<TestCurve>& curves);
// The curves of an entity as floats, for comparing with what was stored.
std::vector<TestCurve> CurvesOf(void* entity);
bool SameCurves(const std::vector<TestCurve>& a, const std::vector<TestCurve>& b);

// Runs body in a forked child and returns its wait status. The child ends
// with body's result as its exit code and runs no test code of its own.
int RunInChild(int (*body)(void* context), void* context);
// Drops the calling (child) process to the unprivileged uid/gid 65534 when it
// runs as root, since root ignores folder permissions; false if that fails.
bool DropToNobody();

// The curve and size record bytes (pairs included) of every code that has
// them, read through the checked image; empty when the file is not sound.
struct CodeRecords {
    Bytes curve;
    Bytes size;
    bool operator==(const CodeRecords&) const = default;
};
std::vector<CodeRecords> RecordsByCode(const Bytes& file);

// Cuts the last n bytes off (all of them when there are fewer).
void DropLast(Bytes& bytes, std::size_t n);
