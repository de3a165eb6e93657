#pragma once
// The small format in which a child process sends what it read back: little-
// endian u32 counts and lengths, f64 numbers, length-prefixed strings. The
// reader checks every count against the bytes left before it allocates, and
// keeps its first error (sticky), which the caller checks once at the end.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/byte_reader.h"

namespace interchange {

class WireWriter {
  public:
    void U32(std::uint32_t value);
    void F64(double value);
    void String(std::string_view text);
    std::string Take() { return std::move(m_bytes); }

  private:
    std::string m_bytes;
};

class WireReader {
  public:
    explicit WireReader(std::string_view bytes);

    std::uint32_t U32();
    double F64();
    std::string String();
    // A count of records that each take at least minimumBytes: 0 and failed
    // when that many cannot lie in the bytes left.
    std::uint32_t Count(std::uint64_t minimumBytes);

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_offset == m_reader.Size(); }

  private:
    ByteReader m_reader;
    std::uint64_t m_offset = 0;
    bool m_failed = false;
};

}  // namespace interchange
