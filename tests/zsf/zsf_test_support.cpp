#include "zsf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

TempDir::TempDir() {
    char name[] = "/tmp/zyr-zsf-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    m_dir = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_dir, ignored);
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FolderEntries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    if (b.size() < at + 2) b.resize(at + 2, 0);
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    if (b.size() < at + 4) b.resize(at + 4, 0);
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
void PutF32(Bytes& b, std::size_t at, float v) { PutU32(b, at, std::bit_cast<std::uint32_t>(v)); }
std::uint16_t GetU16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}
std::uint32_t GetU32(const Bytes& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (std::uint32_t{b.at(at + 3)} << 24);
}
float GetF32(const Bytes& b, std::size_t at) { return std::bit_cast<float>(GetU32(b, at)); }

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
    PutU32(bytes, 198, charCount ? 282 + 4 * charCount : 0);
    bytes.resize(282 + 8 * charCount, 0);
}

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

Bytes SizeRecordBytes(float left, float right, const std::vector<std::pair<std::uint16_t, float>>& pairs,
                      float minX, float minY, float maxX, float maxY) {
    Bytes b(34, 0);
    PutF32(b, 0, minX);
    PutF32(b, 4, minY);
    PutF32(b, 8, maxX);
    PutF32(b, 12, maxY);
    PutF32(b, 16, left);
    PutF32(b, 20, right);
    PutU16(b, 24, static_cast<std::uint16_t>(pairs.size()));
    PutF32(b, 26, left + (maxX - minX) + right);
    for (auto [code, kerning] : pairs) {
        const std::size_t at = b.size();
        PutU16(b, at, code);
        PutF32(b, at + 2, kerning);
    }
    return b;
}

std::uint32_t FontBytes::AddCurves(std::uint16_t code, const std::vector<TestCurve>& curves) {
    const auto at = static_cast<std::uint32_t>(bytes.size());
    const Bytes record = CurveRecordBytes(curves);
    bytes.insert(bytes.end(), record.begin(), record.end());
    SetCurveEntry(code, at);
    return at;
}

std::uint32_t FontBytes::AddSize(std::uint16_t code, float left, float right,
                                 const std::vector<std::pair<std::uint16_t, float>>& pairs) {
    const auto at = static_cast<std::uint32_t>(bytes.size());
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
    if (pid == 0) _exit(body(context));
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

bool DropToNobody() {
    if (getuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

#include "kernel/zsf/zsf_font_image.h"

std::vector<CodeRecords> RecordsByCode(const Bytes& file) {
    zsf::FontImage image;
    if (zsf::LoadFontImage(file, image) != zsf::ImageProblem::None) return {};
    std::vector<CodeRecords> records(image.layout.charCount);
    for (std::uint32_t code = 0; code < image.layout.charCount; ++code) {
        auto copy = [&](std::uint32_t at, std::uint64_t length) {
            return length ? Bytes(file.begin() + at, file.begin() + at + length) : Bytes{};
        };
        records[code].curve = copy(image.curveEntries[code], image.curveLengths[code]);
        records[code].size = copy(image.sizeEntries[code], image.sizeLengths[code]);
    }
    return records;
}

void DropLast(Bytes& bytes, std::size_t n) { bytes.resize(bytes.size() > n ? bytes.size() - n : 0); }
