#pragma once
// The one reader of file bytes. Every read names an absolute offset into the
// bytes and either succeeds or returns std::nullopt having read nothing; no read
// ever touches memory outside the span. Ranges are checked as
// `offset <= size && length <= size - offset`, which cannot wrap, and counts are
// multiplied by record sizes only through CheckedMul.
//
// Error style, used by every reader of the project: a read that can fail returns
// std::optional; the caller checks it before using the value. There is no
// sticky error state.
//
// The little-endian appenders at the end are the mirror image, for building file
// content in memory.
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// a * b, or nullopt when the product does not fit in 64 bits.
inline std::optional<std::uint64_t> CheckedMul(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}
// a + b, or nullopt when the sum does not fit in 64 bits.
inline std::optional<std::uint64_t> CheckedAdd(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

class ByteReader {
  public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint64_t Size() const { return m_bytes.size(); }

    // True when [offset, offset + length) lies inside the bytes.
    bool HasRange(std::uint64_t offset, std::uint64_t length) const {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }
    // True when count records of recordSize bytes starting at offset lie inside
    // the bytes (false also when count * recordSize overflows).
    bool HasRecords(std::uint64_t offset, std::uint64_t count, std::uint64_t recordSize) const {
        const auto length = CheckedMul(count, recordSize);
        return length && HasRange(offset, *length);
    }

    // Inline: these are the inner loop of every table and record read.
    std::optional<std::uint8_t> U8(std::uint64_t offset) const {
        if (!HasRange(offset, 1)) return std::nullopt;
        return m_bytes.data()[offset];
    }
    std::optional<std::uint16_t> U16(std::uint64_t offset) const {  // little-endian
        if (!HasRange(offset, 2)) return std::nullopt;
        const std::uint8_t* p = m_bytes.data() + offset;
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::optional<std::uint32_t> U32(std::uint64_t offset) const {  // little-endian
        if (!HasRange(offset, 4)) return std::nullopt;
        return LoadU32(m_bytes.data() + offset);
    }
    std::optional<float> F32(std::uint64_t offset) const {  // IEEE 754, little-endian
        if (!HasRange(offset, 4)) return std::nullopt;
        return std::bit_cast<float>(LoadU32(m_bytes.data() + offset));
    }
    // Tells the processor that the byte at offset will be read soon; reads
    // nothing, and does nothing for an offset outside the bytes.
    void Prefetch(std::uint64_t offset) const {
        if (offset < m_bytes.size()) __builtin_prefetch(m_bytes.data() + offset);
    }

    // count little-endian u32 values from offset, or nullopt when they do not
    // all lie inside the bytes.
    std::optional<std::vector<std::uint32_t>> U32Array(std::uint64_t offset,
                                                       std::uint64_t count) const;

    // A view of [offset, offset + length), valid as long as the bytes are.
    std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset,
                                                       std::uint64_t length) const;
    // A reader over [offset, offset + length); its offsets count from offset.
    std::optional<ByteReader> Sub(std::uint64_t offset, std::uint64_t length) const;
    // A reader over count records of recordSize bytes starting at offset.
    std::optional<ByteReader> Records(std::uint64_t offset, std::uint64_t count,
                                      std::uint64_t recordSize) const;

  private:
    static std::uint32_t LoadU32(const std::uint8_t* p) {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    std::span<const std::uint8_t> m_bytes;
};

// Little-endian appenders for building file content.
void AppendU8(std::vector<std::uint8_t>& out, std::uint8_t value);
void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value);
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value);
void AppendF32(std::vector<std::uint8_t>& out, float value);
void AppendBytes(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes);
// Overwrites 2 or 4 bytes at offset; false (nothing written) when they do not
// lie inside out.
inline bool StoreU16At(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint16_t value) {
    if (offset > out.size() || 2 > out.size() - offset) return false;
    out[offset] = static_cast<std::uint8_t>(value & 0xFF);
    out[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    return true;
}
inline bool StoreU32At(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint32_t value) {
    if (offset > out.size() || 4 > out.size() - offset) return false;
    std::uint8_t* p = out.data() + offset;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    return true;
}
