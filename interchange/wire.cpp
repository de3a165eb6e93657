/*
 * Turns numbers and strings into little-endian bytes and back. After the first failed read
 * WireReader stays failed and returns zeros or empty strings, so a caller can make several reads
 * and test Failed once.
 */
#include "interchange/wire.h"

#include <bit>
#include <span>

namespace interchange {

void WireWriter::U32(std::uint32_t value) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) m_bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void WireWriter::F64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    U32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    U32(static_cast<std::uint32_t>(bits >> 32));
}

void WireWriter::String(std::string_view text) {
    U32(static_cast<std::uint32_t>(text.size()));
    m_bytes.append(text);
}

WireReader::WireReader(std::string_view bytes)
    : m_reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {}

std::uint32_t WireReader::U32() {
    if (m_failed) return 0;
    const auto value = m_reader.U32(m_offset);
    if (!value) {
        m_failed = true;
        return 0;
    }
    m_offset += 4;
    return *value;
}

double WireReader::F64() {
    // Low half first, as F64 writes it. Two statements fix the order of the reads, which a single
    // expression would not.
    const std::uint64_t low = U32();
    const std::uint64_t high = U32();
    return std::bit_cast<double>(low | (high << 32));
}

std::string WireReader::String() {
    const std::uint32_t length = U32();
    if (m_failed) return {};
    const auto bytes = m_reader.Bytes(m_offset, length);
    if (!bytes) {
        m_failed = true;
        return {};
    }
    m_offset += length;
    return {reinterpret_cast<const char*>(bytes->data()), bytes->size()};
}

std::uint32_t WireReader::Count(std::uint64_t minimumBytes) {
    const std::uint32_t count = U32();
    // Five records of at least 16 bytes need 80 bytes left. On failure the 0 keeps the caller's
    // reserve and loop from doing anything.
    if (m_failed || !m_reader.HasRecords(m_offset, count, minimumBytes)) {
        m_failed = true;
        return 0;
    }
    return count;
}

}  // namespace interchange
