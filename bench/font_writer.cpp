#include "font_writer.h"

#include <algorithm>
#include <cstring>

#include "framework/safe_file.h"

namespace {

constexpr std::uint32_t kCodes = 65536;
constexpr std::size_t kHeadSize = 282;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutF32(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}
void SetU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

bool WriteFontFile(const std::string& path, const FontProperties& properties,
                   const std::map<std::uint16_t, WrittenChar>& chars) {
    FontHead head = MakeNewFontHead(properties);
    head.nCharCount = kCodes;
    head.nCurveTablePos = kHeadSize;
    head.nSizeTablePos = kHeadSize + 4 * kCodes;
    std::vector<std::uint8_t> out(kHeadSize + 8 * kCodes, 0);
    std::memcpy(out.data(), &head, kHeadSize);
    for (const auto& [code, c] : chars) {
        SetU32(out, kHeadSize + 4 * code, static_cast<std::uint32_t>(out.size()));
        PutU16(out, static_cast<std::uint16_t>(c.curves.size()));
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool any = false;
        for (const T3Curve& curve : c.curves) {
            out.push_back(curve.head);
            PutU16(out, static_cast<std::uint16_t>(curve.points.size()));
            for (const Pt2d& p : curve.points) {
                const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
                PutF32(out, x);
                PutF32(out, y);
                minX = any ? std::min(minX, x) : x;
                maxX = any ? std::max(maxX, x) : x;
                minY = any ? std::min(minY, y) : y;
                maxY = any ? std::max(maxY, y) : y;
                any = true;
            }
        }
        SetU32(out, kHeadSize + 4 * kCodes + 4 * code, static_cast<std::uint32_t>(out.size()));
        for (float f : {minX, minY, maxX, maxY, c.left, c.right}) PutF32(out, f);
        PutU16(out, static_cast<std::uint16_t>(c.pairs.size()));
        PutF32(out, c.left + (maxX - minX) + c.right);
        PutU32(out, 0);
        for (const auto& [previous, kerning] : c.pairs) {
            PutU16(out, previous);
            PutF32(out, kerning);
        }
    }
    return static_cast<bool>(SafeReplaceFile(path, out));
}
