/*
 * Builds the whole file in memory in the order it is stored: headers, palette, then pixel rows.
 * All sizes are worked out first, because the headers state the file size and the pixel offset
 * before any pixel is written. The canvas supplies palette indexes, not colours, so its numbering
 * has to match the order of the palette table.
 */
#include "help/bitmap/dib_file.h"

#include <array>

#include "framework/byte_reader.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteEntries = 16;

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 16-colour palette, in index order.
constexpr std::array<Rgb, kPaletteEntries> kStandardPalette{{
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

}  // namespace

std::vector<std::uint8_t> EncodeFourBitDib(const PalettedCanvas& canvas) {
    const auto width = static_cast<std::uint32_t>(canvas.Width());
    const auto height = static_cast<std::uint32_t>(canvas.Height());
    // Each row holds two pixels a byte and is padded to a multiple of 4 bytes.
    const std::uint32_t rowBytes = ((width * 4 + 31) / 32) * 4;
    const std::uint32_t imageSize = rowBytes * height;
    // Pixels start after 14 + 40 + 64 = 118 bytes; a palette entry takes 4 bytes.
    const std::uint32_t bitsOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;

    std::vector<std::uint8_t> out;
    out.reserve(bitsOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    AppendU32(out, bitsOffset + imageSize);
    // Two reserved fields, zero in the format.
    AppendU16(out, 0);
    AppendU16(out, 0);
    AppendU32(out, bitsOffset);

    AppendU32(out, kInfoHeaderSize);
    AppendU32(out, width);
    AppendU32(out, height);  // positive: bottom-up rows
    AppendU16(out, 1);       // planes
    AppendU16(out, 4);       // bits per pixel
    AppendU32(out, 0);       // no compression
    AppendU32(out, imageSize);
    AppendU32(out, 0);  // no preferred resolution
    AppendU32(out, 0);
    AppendU32(out, kPaletteEntries);  // colours used
    AppendU32(out, 0);                // all colours important

    // The file stores blue, green, red and a reserved zero, the reverse of the order in Rgb.
    for (const Rgb& c : kStandardPalette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    // The row number is signed so that the loop can end below zero.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < canvas.Width(); x += 2) {
            // The left pixel takes the high half of the byte: indexes 9 and 4 give 0x94. Both must
            // be below 16, or the right one would spill into the left. An odd width leaves the
            // last low half 0.
            const std::uint8_t high = canvas.At(x, y);
            const std::uint8_t low = x + 1 < canvas.Width() ? canvas.At(x + 1, y) : 0;
            out.push_back(static_cast<std::uint8_t>((high << 4) | low));
            ++written;
        }
        // At width 5 the pixels fill 3 bytes and one zero completes the row.
        for (; written < rowBytes; ++written) out.push_back(0);
    }
    return out;
}
