/*
 * Assembles font files byte by byte, converts curves to entities and back, and runs code in a
 * forked child. The record builders return loose bytes; FontBytes appends them to its file and
 * points the code's table entry at them. It finds the tables through header offsets 178 and 198,
 * so a test that changes those also moves where later entries are written. The builders accept
 * damaged or odd values as they come, while RecordsByCode validates a file before it splits it
 * into records.
 */
#include "zsf_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

FontBytes::FontBytes(std::uint32_t charCount, std::uint32_t version) {
    bytes.assign(282, 0);
    std::memcpy(bytes.data(), "ZYR SINGLE FONT", 15);
    std::memcpy(bytes.data() + 50, "Test Font", 9);
    PutU32(bytes, 150, version);
    PutU32(bytes, 154, 1);
    PutF32(bytes, 158, 20);
    PutF32(bytes, 162, 20);
    PutF32(bytes, 166, 10);
    PutF32(bytes, 170, 20);
    PutU32(bytes, 174, charCount);
    PutU32(bytes, 178, 282);
    PutF32(bytes, 182, 70);
    PutF32(bytes, 186, 30);
    PutF32(bytes, 190, 2);
    PutF32(bytes, 194, 2);
    // The size table follows the curve table: with 70 codes it starts at 282 + 280 = 562. A font
    // without codes gets position 0 here.
    PutU32(bytes, 198, charCount ? 282 + 4 * charCount : 0);
    // Each code has a 4-byte entry in both tables, and a zero entry means that it has no record.
    bytes.resize(282 + 8 * charCount, 0);
}

// The record is a 16-bit curve count, then per curve a head byte, a 16-bit point count and 8 bytes
// per point. Two curves of 2 and 3 points take 2 + 19 + 27 = 48 bytes.
Bytes CurveRecordBytes(const std::vector<TestCurve>& curves) {
    Bytes b;
    PutU16(b, 0, static_cast<std::uint16_t>(curves.size()));
    for (const TestCurve& c : curves) {
        const std::size_t at = b.size();
        b.push_back(c.head);
        PutU16(b, at + 1, static_cast<std::uint16_t>(c.points.size()));
        for (auto [x, y] : c.points) {
            PutF32(b, b.size(), x);
            PutF32(b, b.size(), y);
        }
    }
    return b;
}

Bytes SizeRecordBytes(float left, float right,
                      const std::vector<std::pair<std::uint16_t, float>>& pairs, float minX,
                      float minY, float maxX, float maxY) {
    Bytes b(34, 0);
    PutF32(b, 0, minX);
    PutF32(b, 4, minY);
    PutF32(b, 8, maxX);
    PutF32(b, 12, maxY);
    PutF32(b, 16, left);
    PutF32(b, 20, right);
    PutU16(b, 24, static_cast<std::uint16_t>(pairs.size()));
    // With the default extents of 0 the advance is just the sum of the bearings. It sits at the
    // unaligned offset 26, right behind the 16-bit pair count.
    PutF32(b, 26, left + (maxX - minX) + right);
    for (auto [code, kerning] : pairs) {
        // Taken before the first write, which makes b longer; both halves of the 6-byte pair are
        // placed from it.
        const std::size_t at = b.size();
        PutU16(b, at, code);
        PutF32(b, at + 2, kerning);
    }
    return b;
}

std::uint32_t FontBytes::AddCurves(std::uint16_t code, const std::vector<TestCurve>& curves) {
    // The record's offset is the size of the file before the insert. The code must be below the
    // font's count: with 70 codes, curve entry 70 would be the first entry of the size table.
    const auto at = static_cast<std::uint32_t>(bytes.size());
    const Bytes record = CurveRecordBytes(curves);
    bytes.insert(bytes.end(), record.begin(), record.end());
    SetCurveEntry(code, at);
    return at;
}

std::uint32_t FontBytes::AddSize(std::uint16_t code, float left, float right,
                                 const std::vector<std::pair<std::uint16_t, float>>& pairs) {
    const auto at = static_cast<std::uint32_t>(bytes.size());
    // The extents stay 0 here. A test that needs real ones calls SizeRecordBytes and SetSizeEntry
    // itself.
    const Bytes record = SizeRecordBytes(left, right, pairs);
    bytes.insert(bytes.end(), record.begin(), record.end());
    SetSizeEntry(code, at);
    return at;
}

void FontBytes::SetCurveEntry(std::uint16_t code, std::uint32_t offset) {
    PutU32(bytes, CurveTablePos() + 4u * code, offset);
}
void FontBytes::SetSizeEntry(std::uint16_t code, std::uint32_t offset) {
    PutU32(bytes, SizeTablePos() + 4u * code, offset);
}

Bytes Version1File(Bytes header, std::uint32_t count, const std::vector<V1Glyph>& glyphs) {
    Bytes b = std::move(header);
    PutU32(b, 174, count);
    PutU32(b, 178, 282);
    PutU32(b, 198, 0);
    b.resize(282 + 4 * count, 0);
    for (const V1Glyph& g : glyphs) {
        const std::size_t at = b.size();
        PutU32(b, 282 + 4 * g.code, static_cast<std::uint32_t>(at));
        // Both bearings and the curve count take 10 bytes, so the first curve's point count is at
        // 10 and its first x at 12. No head byte is written.
        PutF32(b, at, g.left);
        PutF32(b, at + 4, g.right);
        PutU16(b, at + 8, static_cast<std::uint16_t>(g.curves.size()));
        for (const TestCurve& c : g.curves) {
            PutU16(b, b.size(), static_cast<std::uint16_t>(c.points.size()));
            for (auto [x, y] : c.points) {
                PutF32(b, b.size(), x);
                PutF32(b, b.size(), y);
            }
        }
    }
    return b;
}

void* NewEntity(const std::vector<TestCurve>& curves) {
    std::vector<T3Curve> out;
    for (const TestCurve& c : curves) {
        T3Curve& curve = out.emplace_back();
        curve.head = c.head;
        for (auto [x, y] : c.points) curve.points.push_back({x, y});
    }
    return (new T3Entity(std::move(out)))->Handle();
}

std::vector<TestCurve> CurvesOf(void* entity) {
    std::vector<TestCurve> curves;
    for (const T3Curve& c : T3Entity::FromHandle(entity)->Curves()) {
        TestCurve& curve = curves.emplace_back();
        curve.head = c.head;
        for (const Pt2d& p : c.points)
            curve.points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    return curves;
}

bool SameCurves(const std::vector<TestCurve>& a, const std::vector<TestCurve>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].head != b[i].head || a[i].points != b[i].points) return false;
    return true;
}

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

int RunInChild(int (*body)(void* context), void* context) {
    const pid_t pid = fork();
    // _exit skips the exit handlers and stream buffers copied from the parent, so buffered test
    // output is not printed twice. The child changes only its copy of context; files and the exit
    // code are what reach the parent.
    if (pid == 0) _exit(body(context));
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

bool DropToNobody() {
    if (getuid() != 0) return true;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups or gid.
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

#include "format/zsf_font_image.h"

std::vector<CodeRecords> RecordsByCode(const Bytes& file) {
    zsf::FontImage image;
    if (!zsf::ValidateFont(file, image)) return {};
    // Indexed by code; a code without records keeps two empty vectors.
    std::vector<CodeRecords> records(image.CharCount());
    for (std::uint32_t code = 0; code < image.CharCount(); ++code) {
        const auto curve = image.CurveRecord(code);
        const auto size = image.SizeRecord(code);
        records[code].curve.assign(curve.begin(), curve.end());
        records[code].size.assign(size.begin(), size.end());
    }
    return records;
}

void DropLast(Bytes& bytes, std::size_t n) {
    // The sizes are unsigned, so a plain subtraction would wrap when n is larger than the file.
    bytes.resize(bytes.size() > n ? bytes.size() - n : 0);
}
