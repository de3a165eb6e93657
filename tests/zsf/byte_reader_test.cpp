/*
 * Checks bounds and byte order of the little-endian reader and of its writing counterparts.
 * Offsets and counts are 64-bit and may come straight from a damaged file, so many cases sit at
 * the edge of the buffer or where a sum or product would wrap. A read outside gives an empty
 * result and a store outside returns false. The writer's test reads its own output back through
 * the reader.
 */
#include "framework/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(ByteReader, RangesNeverWrap) {
    const std::vector<std::uint8_t> bytes(10, 0);
    const ByteReader r(bytes);
    struct Case {
        std::uint64_t offset, length;
        bool inside;
    };
    // An empty range may start at the end (10+0) but not behind it (11+0). 1+kMax would wrap to 0
    // and look inside if simply added.
    const Case cases[] = {
        {0, 10, true},    {10, 0, true},          {9, 1, true},     {9, 2, false},
        {11, 0, false},   {0, 11, false},         {1, kMax, false}, {kMax, 1, false},
        {kMax, 0, false}, {0xFFFFFFFF, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << "+" << c.length);
        EXPECT_EQ(r.HasRange(c.offset, c.length), c.inside);
        EXPECT_EQ(r.Bytes(c.offset, c.length).has_value(), c.inside);
    }
}

TEST(ByteReader, RecordCountsAreCheckedForOverflow) {
    const std::vector<std::uint8_t> bytes(64, 0);
    const ByteReader r(bytes);
    // 4 + 10 * 6 is 64, exactly the size; starting at 5 the records would end at 65.
    EXPECT_TRUE(r.HasRecords(4, 10, 6));
    EXPECT_FALSE(r.HasRecords(5, 10, 6));
    EXPECT_TRUE(r.HasRecords(64, 0, 8));
    // Products that wrap to something small must not pass.
    EXPECT_FALSE(r.HasRecords(0, (kMax / 8) + 2, 8));
    EXPECT_FALSE(r.HasRecords(0, kMax, kMax));
    // 2^62 * 4 is 2^64, which wraps to 0 and would pass as an empty range.
    EXPECT_FALSE(r.Records(0, std::uint64_t{1} << 62, 4));
    EXPECT_FALSE(CheckedMul(std::uint64_t{1} << 32, std::uint64_t{1} << 32));
    EXPECT_EQ(CheckedMul(65536, 8), 524288u);
    EXPECT_FALSE(CheckedAdd(kMax, 1));
}

TEST(ByteReader, LittleEndianValuesAndBoundaries) {
    const std::vector<std::uint8_t> bytes = {0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x80, 0x3F, 0xFF};
    const ByteReader r(bytes);
    EXPECT_EQ(r.U8(8), 0xFF);
    EXPECT_EQ(r.U16(0), 0x0201);
    EXPECT_EQ(r.U32(0), 0x04030201u);
    EXPECT_EQ(r.F32(4), 1.0f);
    // Reads the last two bytes from an odd offset; one byte further on, the value would be cut.
    EXPECT_EQ(r.U16(7), 0xFF3F);
    EXPECT_FALSE(r.U16(8));
    EXPECT_FALSE(r.U32(6));
    // kMax - 1 plus four bytes would wrap to 2.
    EXPECT_FALSE(r.F32(kMax - 1));
    EXPECT_FALSE(r.U8(9));
}

TEST(ByteReader, SubReaderCountsFromItsStartAndStaysInside) {
    const std::vector<std::uint8_t> bytes = {9, 9, 0x34, 0x12, 7};
    const auto sub = ByteReader(bytes).Sub(2, 2);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->Size(), 2u);
    EXPECT_EQ(sub->U16(0), 0x1234);
    EXPECT_FALSE(sub->U8(2));  // the byte behind it belongs to the parent only
    EXPECT_FALSE(ByteReader(bytes).Sub(4, 2));
}

TEST(ByteWriter, AppendsLittleEndianAndStoresOnlyInside) {
    std::vector<std::uint8_t> out;
    AppendU16(out, 0x1234);
    AppendU32(out, 0xA1B2C3D4);
    AppendF32(out, -2.0f);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0, 0xC0}));
    // Offset 6 plus four bytes ends at 10, the size. From 7 it would end at 11, and the store must
    // fail rather than grow the vector.
    EXPECT_TRUE(StoreU32At(out, 6, 1));
    EXPECT_EQ(ByteReader(out).U32(6), 1u);
    EXPECT_FALSE(StoreU32At(out, 7, 1));
    EXPECT_FALSE(StoreU16At(out, kMax, 1));
    EXPECT_EQ(out.size(), 10u);
}

}  // namespace
