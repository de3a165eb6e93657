// What a reader holding only the front of a curve record learns from it: the
// whole length, or a length the record needs at least, so that it reads more
// only when the file can hold that much.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "format/zsf_records.h"
#include "framework/byte_reader.h"

namespace {

std::vector<std::uint8_t> Record(std::uint16_t curves, std::vector<std::uint16_t> points) {
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(curves & 0xFF),
                                       static_cast<std::uint8_t>(curves >> 8)};
    for (const std::uint16_t count : points) {
        bytes.insert(bytes.end(), {0, static_cast<std::uint8_t>(count & 0xFF),
                                   static_cast<std::uint8_t>(count >> 8)});
        bytes.insert(bytes.end(), 8u * count, 0);
    }
    return bytes;
}

TEST(CurveRecordFront, WholeOrTheLengthItNeedsAtLeast) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t keep;  // the front held
        bool whole;
        std::uint64_t length;
    } cases[] = {
        {"nothing", Record(1, {}), 0, false, 2},
        {"half the count", Record(1, {}), 1, false, 2},
        {"no curves", Record(0, {}), 2, true, 2},
        {"two empty curves", Record(2, {0, 0}), 8, true, 8},
        {"count only: each curve needs its head", Record(65535, {}), 2, false, 2 + 3 * 65535},
        {"a head cut", Record(2, {1, 1}), 4, false, 2 + 3 + 3},
        {"points cut", Record(3, {5}), 10, false, 2 + 3 + 40 + 3 * 2},
        {"second head cut", Record(2, {1, 2}), 15, false, 2 + 11 + 3},
        {"second curve's points cut", Record(2, {1, 2}), 17, false, 2 + 11 + 3 + 16},
        {"all there", Record(2, {1, 2}), 32, true, 32},
    };
    for (const auto& c : cases) {
        ASSERT_LE(c.keep, c.bytes.size()) << c.what;
        const std::vector<std::uint8_t> front(c.bytes.begin(), c.bytes.begin() + c.keep);
        const zsf::FrontMeasure measure = zsf::MeasureCurveRecordFront(ByteReader(front));
        EXPECT_EQ(measure.whole, c.whole) << c.what;
        EXPECT_EQ(measure.length, c.length) << c.what;
        if (!c.whole) {
            EXPECT_GT(measure.length, c.keep) << c.what << ": must ask for more";
        }
    }
}

}  // namespace
