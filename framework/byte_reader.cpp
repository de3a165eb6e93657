/*
 * Implements the bulk and sub-range reads of the byte reader and the little-endian appenders.
 * Reads funnel through the header's range checks before they touch or allocate memory, and views
 * share the caller's bytes instead of copying them.
 */
#include "framework/byte_reader.h"

std::optional<std::vector<std::uint32_t>> ByteReader::U32Array(std::uint64_t offset,
                                                               std::uint64_t count) const {
    // Checking before the allocation limits count to a quarter of the byte size, so a forged count
    // cannot request a huge vector.
    if (!HasRecords(offset, count, 4)) return std::nullopt;
    std::vector<std::uint32_t> values(count);
    const std::uint8_t* p = m_bytes.data() + offset;
    for (std::uint64_t i = 0; i < count; ++i, p += 4) values[i] = LoadU32(p);
    return values;
}

std::optional<std::span<const std::uint8_t>> ByteReader::Bytes(std::uint64_t offset,
                                                               std::uint64_t length) const {
    if (!HasRange(offset, length)) return std::nullopt;
    // A zero length at offset == Size() is valid and gives an empty view.
    return m_bytes.subspan(offset, length);
}

std::optional<ByteReader> ByteReader::Sub(std::uint64_t offset, std::uint64_t length) const {
    const auto bytes = Bytes(offset, length);
    if (!bytes) return std::nullopt;
    return ByteReader(*bytes);
}

std::optional<ByteReader> ByteReader::Records(std::uint64_t offset, std::uint64_t count,
                                              std::uint64_t recordSize) const {
    // A wrapped product could look like a short, valid length, so overflow is refused first.
    const auto length = CheckedMul(count, recordSize);
    if (!length) return std::nullopt;
    return Sub(offset, *length);
}

void AppendU8(std::vector<std::uint8_t>& out, std::uint8_t value) {
    out.push_back(value);
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    // Low byte first: 0x0201 is stored as 01 02.
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
        static_cast<std::uint8_t>((value >> 16) & 0xFF), static_cast<std::uint8_t>(value >> 24)};
    out.insert(out.end(), bytes, bytes + 4);
}

void AppendF32(std::vector<std::uint8_t>& out, float value) {
    // The bit pattern is kept exactly, NaNs included; 1.0f is 0x3F800000 and is stored as 00 00 80
    // 3F.
    AppendU32(out, std::bit_cast<std::uint32_t>(value));
}

void AppendBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    // bytes must not view out itself, because insert may reallocate the storage it is copying
    // from.
    out.insert(out.end(), bytes.begin(), bytes.end());
}
