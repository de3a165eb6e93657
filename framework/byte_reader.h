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
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// a * b, or nullopt when the product does not fit in 64 bits.
std::optional<std::uint64_t> CheckedMul(std::uint64_t a, std::uint64_t b);
// a + b, or nullopt when the sum does not fit in 64 bits.
std::optional<std::uint64_t> CheckedAdd(std::uint64_t a, std::uint64_t b);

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
    bool HasRecords(std::uint64_t offset, std::uint64_t count, std::uint64_t recordSize) const;

    std::optional<std::uint8_t> U8(std::uint64_t offset) const;
    std::optional<std::uint16_t> U16(std::uint64_t offset) const;  // little-endian
    std::optional<std::uint32_t> U32(std::uint64_t offset) const;  // little-endian
    std::optional<float> F32(std::uint64_t offset) const;          // IEEE 754, little-endian

    // A view of [offset, offset + length), valid as long as the bytes are.
    std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset,
                                                       std::uint64_t length) const;
    // A reader over [offset, offset + length); its offsets count from offset.
    std::optional<ByteReader> Sub(std::uint64_t offset, std::uint64_t length) const;
    // A reader over count records of recordSize bytes starting at offset.
    std::optional<ByteReader> Records(std::uint64_t offset, std::uint64_t count,
                                      std::uint64_t recordSize) const;

private:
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
bool StoreU16At(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint16_t value);
bool StoreU32At(std::vector<std::uint8_t>& out, std::uint64_t offset, std::uint32_t value);
