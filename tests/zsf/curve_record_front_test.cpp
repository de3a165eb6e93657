// What a reader holding only the front of a curve record learns from it: the
// whole length, or a length the record needs at least, so that it reads more
// only when the file can hold that much.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "format/zsf_curve_measure.h"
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

// The font reader's way: a window at the record, grown to what the record
// needs while the file holds that much.
std::optional<std::uint64_t> ReadThroughWindows(zsf::CurveRecordMeasurer& measurer,
                                                const std::vector<std::uint8_t>& file,
                                                std::uint64_t at) {
    const std::uint64_t rest = file.size() - at;
    std::uint64_t window = std::min<std::uint64_t>(16, rest);
    for (;;) {
        const ByteReader front(std::span<const std::uint8_t>(file).subspan(at, window));
        const zsf::FrontMeasure measure = measurer.Measure(front, at, rest);
        if (measure.whole) return measure.length;
        if (measure.length > rest) return std::nullopt;
        window = std::min(std::max(window * 2, measure.length), rest);
    }
}

// Records that run along one chain of curves to one that runs past the end:
// a measurer that remembers the chain must say what a fresh walk says, for
// every offset and in any order of asking.
TEST(CurveRecordMeasurer, RememberedChainsGiveWhatAWalkGives) {
    std::vector<std::vector<std::uint8_t>> files;
    // A chain of one-point curves whose point bytes are 0xFF, so that a
    // record may start two bytes before any head with a count of 0xFFFF or
    // 0x01FF..., plus short ones built by hand.
    std::vector<std::uint8_t> chain = {0x03, 0x00};
    for (int i = 0; i < 200; ++i) {
        chain.insert(chain.end(), {0, 1, 0});
        chain.insert(chain.end(), 8, static_cast<std::uint8_t>(i % 3 ? 0xFF : 0x02));
    }
    files.push_back(chain);
    // One-point curves, then empty ones to the very end: a record starting
    // two bytes before a head (its count in the point before) needs exactly
    // the curves up to the end, or one more; the first needs one more than
    // all, so that a reader learns its failure from the counts alone.
    const std::uint16_t onePoint = 40, empty = 30;
    std::vector<std::uint8_t> tail = {static_cast<std::uint8_t>(onePoint + empty + 1), 0};
    for (std::uint16_t j = 0; j < onePoint; ++j) {
        const std::uint16_t next = static_cast<std::uint16_t>(onePoint - j - 1 + empty + (j % 2));
        tail.insert(tail.end(), {7, 1, 0, 0, 0, 0, 0, 0, 0});
        tail.insert(tail.end(),
                    {static_cast<std::uint8_t>(next & 0xFF), static_cast<std::uint8_t>(next >> 8)});
    }
    for (std::uint16_t j = 0; j < empty; ++j) tail.insert(tail.end(), {9, 0, 0});
    files.push_back(tail);
    std::uint32_t seed = 12345;
    for (int f = 0; f < 40; ++f) {
        std::vector<std::uint8_t> bytes(64 + f * 13);
        for (auto& b : bytes) {
            seed = seed * 1103515245 + 12345;
            const std::uint8_t r = static_cast<std::uint8_t>(seed >> 16);
            b = r < 150 ? 0 : r < 200 ? 1 : r;  // mostly small counts: long chains
        }
        files.push_back(bytes);
    }
    for (const auto& bytes : files) {
        const ByteReader file(bytes);
        zsf::CurveRecordMeasurer forward, backward, windows;
        std::vector<zsf::FrontMeasure> expected(bytes.size()), seenForward(bytes.size()),
            seenBackward(bytes.size());
        for (std::uint64_t at = 0; at < bytes.size(); ++at) {
            // From the validator's own walk, not the one under test.
            const auto length = zsf::CurveRecordLength(file, at);
            expected[at] = {length.has_value(), length.value_or(0)};
            seenForward[at] =
                forward.Measure(*file.Sub(at, bytes.size() - at), at, bytes.size() - at);
        }
        for (std::uint64_t at = bytes.size(); at-- > 0;)
            seenBackward[at] =
                backward.Measure(*file.Sub(at, bytes.size() - at), at, bytes.size() - at);
        for (std::uint64_t at = 0; at < bytes.size(); ++at) {
            const auto read = ReadThroughWindows(windows, bytes, at);
            ASSERT_EQ(read.has_value(), expected[at].whole) << "offset " << at << " in windows";
            if (read) {
                ASSERT_EQ(*read, expected[at].length) << "offset " << at << " in windows";
            }
            for (const auto* seen : {&seenForward[at], &seenBackward[at]}) {
                ASSERT_EQ(seen->whole, expected[at].whole) << "offset " << at;
                if (expected[at].whole) {
                    ASSERT_EQ(seen->length, expected[at].length) << "offset " << at;
                }
            }
        }
    }
}

}  // namespace
