#include "framework/byte_reader.h"

#include <bit>

std::optional<std::uint64_t> CheckedMul(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

std::optional<std::uint64_t> CheckedAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

bool ByteReader::HasRecords(std::uint64_t offset, std::uint64_t count,
                            std::uint64_t recordSize) const {
    const auto length = CheckedMul(count, recordSize);
    return length && HasRange(offset, *length);
}

std::optional<std::uint8_t> ByteReader::U8(std::uint64_t offset) const {
    if (!HasRange(offset, 1)) return std::nullopt;
    return m_bytes[offset];
}

std::optional<std::uint16_t> ByteReader::U16(std::uint64_t offset) const {
    if (!HasRange(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
}

std::optional<std::uint32_t> ByteReader::U32(std::uint64_t offset) const {
    if (!HasRange(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(m_bytes[offset]) |
           (static_cast<std::uint32_t>(m_bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(m_bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(m_bytes[offset + 3]) << 24);
}

std::optional<float> ByteReader::F32(std::uint64_t offset) const {
    const auto bits = U32(offset);
    if (!bits) return std::nullopt;
    return std::bit_cast<float>(*bits);
}

std::optional<std::span<const std::uint8_t>> ByteReader::Bytes(std::uint64_t offset,
                                                               std::uint64_t length) const {
    if (!HasRange(offset, length)) return std::nullopt;
    return m_bytes.subspan(offset, length);
}

std::optional<ByteReader> ByteReader::Sub(std::uint64_t offset, std::uint64_t length) const {
    const auto bytes = Bytes(offset, length);
    if (!bytes) return std::nullopt;
    return ByteReader(*bytes);
}

std::optional<ByteReader> ByteReader::Records(std::uint64_t offset, std::uint64_t count,
                                              std::uint64_t recordSize) const {
    const auto length = CheckedMul(count, recordSize);
    if (!length) return std::nullopt;
    return Sub(offset, *length);
}

void AppendU8(std::vector<std::uint8_t>& out, std::uint8_t value) { out.push_back(value); }

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void AppendF32(std::vector<std::uint8_t>& out, float value) {
    AppendU32(out, std::bit_cast<std::uint32_t>(value));
}

void AppendBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

bool StoreU16At(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint16_t value) {
    if (offset > out.size() || 2 > out.size() - offset) return false;
    out[offset] = static_cast<std::uint8_t>(value & 0xFF);
    out[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    return true;
}

bool StoreU32At(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint32_t value) {
    if (offset > out.size() || 4 > out.size() - offset) return false;
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    return true;
}
