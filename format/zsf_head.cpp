/*
 * Copies the header between file bytes and the packed struct, and takes bytes for a header only
 * when they begin with the magic.
 */
#include "format/zsf_head.h"

#include <cstring>

namespace zsf {

FontHead HeadFromBytes(std::span<const std::uint8_t, kHeadSize> bytes) {
    FontHead head;
    std::memcpy(&head, bytes.data(), kHeadSize);
    return head;
}

std::array<std::uint8_t, kHeadSize> HeadToBytes(const FontHead& head) {
    std::array<std::uint8_t, kHeadSize> bytes;
    std::memcpy(bytes.data(), &head, kHeadSize);
    return bytes;
}

bool HasMagic(std::span<const std::uint8_t> leadingBytes) {
    // Strictly greater, so that the byte after the magic's 15 characters exists before it is
    // compared with NUL.
    return leadingBytes.size() > kMagic.size() &&
           std::memcmp(leadingBytes.data(), kMagic.data(), kMagic.size()) == 0 &&
           leadingBytes[kMagic.size()] == 0;
}

bool HasMagic(const FontHead& head) {
    std::uint8_t first16[sizeof head.szMagic];
    std::memcpy(first16, head.szMagic, sizeof first16);
    return HasMagic(std::span<const std::uint8_t>(first16));
}

std::optional<FontHead> HeadOf(std::span<const std::uint8_t> leadingBytes) {
    // The length is tested first because taking the first kHeadSize bytes below requires that
    // many.
    if (leadingBytes.size() < kHeadSize || !HasMagic(leadingBytes)) return std::nullopt;
    return HeadFromBytes(leadingBytes.first<kHeadSize>());
}

}  // namespace zsf
