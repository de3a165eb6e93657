// The metrics help picture as the plug-in carries it: a 307 x 306, 4 bits per
// pixel, uncompressed bitmap with the standard 16-colour palette.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

#include "framework/byte_reader.h"
#include "help/bitmap/metrics_bitmap_data.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

TEST(HelpBitmap, HeadersDescribeAFourBitUncompressedPicture) {
    const auto bytes = MetricsHelpBitmapFile();
    const ByteReader f(bytes);
    EXPECT_EQ(f.U16(0), 0x4D42u);  // "BM"
    EXPECT_EQ(f.U32(2), bytes.size());
    EXPECT_EQ(f.U16(6), 0u);
    EXPECT_EQ(f.U16(8), 0u);

    const size_t info = kFileHeaderSize;
    EXPECT_EQ(f.U32(info + 0), kInfoHeaderSize);
    EXPECT_EQ(f.U32(info + 4), 307u);
    EXPECT_EQ(f.U32(info + 8), 306u);  // positive: rows from the bottom up
    EXPECT_EQ(f.U16(info + 12), 1u);
    EXPECT_EQ(f.U16(info + 14), 4u);
    EXPECT_EQ(f.U32(info + 16), 0u);  // no compression
    const std::uint32_t colours = f.U32(info + 32).value_or(~0u);
    EXPECT_TRUE(colours == 16 || colours == 0) << colours;  // 0 also means 2^4

    // 307 pixels of half a byte, padded to a multiple of four bytes: 156 a row.
    const std::uint32_t rowBytes = 156;
    const std::uint32_t bitsOffset = kFileHeaderSize + kInfoHeaderSize + 16 * 4;
    EXPECT_EQ(f.U32(10), bitsOffset);
    const std::uint32_t imageSize = f.U32(info + 20).value_or(0);
    EXPECT_TRUE(imageSize == 0 || imageSize == rowBytes * 306) << imageSize;
    EXPECT_EQ(bytes.size(), bitsOffset + rowBytes * 306);
}

TEST(HelpBitmap, PaletteIsTheStandardSixteenColours) {
    struct Rgb {
        std::uint32_t r, g, b;
    };
    constexpr std::array<Rgb, 16> kStandard{{
        {0x00, 0x00, 0x00},
        {0x80, 0x00, 0x00},
        {0x00, 0x80, 0x00},
        {0x80, 0x80, 0x00},
        {0x00, 0x00, 0x80},
        {0x80, 0x00, 0x80},
        {0x00, 0x80, 0x80},
        {0xC0, 0xC0, 0xC0},
        {0x80, 0x80, 0x80},
        {0xFF, 0x00, 0x00},
        {0x00, 0xFF, 0x00},
        {0xFF, 0xFF, 0x00},
        {0x00, 0x00, 0xFF},
        {0xFF, 0x00, 0xFF},
        {0x00, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF},
    }};
    const ByteReader f(MetricsHelpBitmapFile());
    const size_t palette = kFileHeaderSize + kInfoHeaderSize;
    for (size_t i = 0; i < kStandard.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t entry = palette + 4 * i;  // blue, green, red, reserved
        EXPECT_EQ(f.U8(entry + 0), kStandard[i].b);
        EXPECT_EQ(f.U8(entry + 1), kStandard[i].g);
        EXPECT_EQ(f.U8(entry + 2), kStandard[i].r);
        EXPECT_EQ(f.U8(entry + 3), 0u);
    }
}

}  // namespace
