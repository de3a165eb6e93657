/*
 * Checks the 282-byte font header: its exact layout, the name field, recognition of files, and the
 * rules for changing properties. Most tests build a header with MakeNewFontHead, change it through
 * one function and then look at the fields or at the serialised bytes. Looking at bytes also shows
 * writes that stray into neighbouring fields.
 */
#include "fontfile/font_head.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

std::array<std::uint8_t, 282> Bytes(const FontHead& head) {
    return FontHeadToBytes(head);
}

std::uint32_t U32At(const std::array<std::uint8_t, 282>& b, std::size_t at) {
    // Numbers are stored low byte first. The top byte is widened to unsigned before the shift,
    // since as an int a value from 0x80 up would reach the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
float F32At(const std::array<std::uint8_t, 282>& b, std::size_t at) {
    return std::bit_cast<float>(U32At(b, at));
}

TEST(NewFontHead, DefaultsGiveTheDocumentedBytesAndNothingElse) {
    const auto b = Bytes(MakeNewFontHead(FontProperties{}));
    // Starts as all zeros, so each byte that is not filled in below is required to be zero.
    std::array<std::uint8_t, 282> expected{};
    std::memcpy(expected.data(), "ZYR SINGLE FONT", 15);
    std::memcpy(expected.data() + 50, "User Defined", 12);
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) expected[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto putF = [&](std::size_t at, float v) { put(at, std::bit_cast<std::uint32_t>(v)); };
    put(150, 512);
    put(154, 1);
    putF(158, 20);
    putF(162, 20);
    putF(166, 10);
    putF(170, 20);
    put(174, 0);
    // The curve table starts right behind the header, at byte 282.
    put(178, 282);
    putF(182, 70);
    putF(186, 30);
    putF(190, 2);
    putF(194, 2);
    put(198, 0);
    EXPECT_EQ(b, expected);
}

TEST(NewFontHead, CanHatchSetsFlagsToFive) {
    FontProperties p;
    p.canHatch = true;
    // Flags are 1 by default, and hatching adds bit 2, so 1 + 4 gives 5.
    EXPECT_EQ(+MakeNewFontHead(p).nFlags, 5u);
}

TEST(FontName, LongNameKeepsItsFirst99BytesAndNeverTouchesByte149) {
    FontHead head = MakeNewFontHead(FontProperties{});
    head.szFontName[99] = static_cast<char>(0xAB);  // byte 149 as some file left it
    // The name field covers bytes 50 to 149. Of these 120 characters 99 fit, up to byte 148.
    const std::string name(120, 'N');
    SetFontName(head, name);
    const auto b = Bytes(head);
    for (std::size_t at = 50; at <= 148; ++at) EXPECT_EQ(b[at], 'N') << at;
    EXPECT_EQ(b[149], 0xAB);
    EXPECT_EQ(b[150], 0x00);  // nVersion 512 starts with 0x00 0x02
    EXPECT_EQ(b[151], 0x02);

    SetFontName(head, "Short");
    EXPECT_EQ(FontNameOf(head), "Short");
    // Short fills bytes 50 to 54. The rest of the longer name before it must be cleared, not just
    // cut off by one NUL.
    for (std::size_t at = 55; at <= 148; ++at) EXPECT_EQ(Bytes(head)[at], 0) << at;
    EXPECT_EQ(Bytes(head)[149], 0xAB);
}

TEST(FontName, ReaderStopsAtTheFirstNulAndNeverPastByte149) {
    FontHead head = MakeNewFontHead(FontProperties{});
    std::memset(head.szFontName, 'x', sizeof head.szFontName);  // no NUL at all
    // Without a NUL the reader has to stop at the field's 100 bytes and not run on into the
    // version.
    EXPECT_EQ(FontNameOf(head), std::string(100, 'x'));
    head.szFontName[3] = '\0';
    EXPECT_EQ(FontNameOf(head), "xxx");
}

TEST(RecogniseFontFile, MagicVersionAndLength) {
    struct Case {
        const char* name;
        const char magic[17];
        std::uint32_t version;
        std::size_t length;
        FontFileKind expected;
    };
    const Case cases[] = {
        {"current file", "ZYR SINGLE FONT", 512, 282, FontFileKind::Current},
        {"blank instead of NUL at 15", "ZYR SINGLE FONT ", 512, 282, FontFileKind::NotFontFile},
        {"lower-case magic", "zyr single font", 512, 282, FontFileKind::NotFontFile},
        {"version 1.0", "ZYR SINGLE FONT", 256, 282, FontFileKind::Version1},
        {"version 768 opens as current", "ZYR SINGLE FONT", 768, 282, FontFileKind::Current},
        {"shorter than a header", "ZYR SINGLE FONT", 512, 281, FontFileKind::NotFontFile},
        {"longer file", "ZYR SINGLE FONT", 512, 400, FontFileKind::Current},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes(c.length, 0);
        // Sixteen bytes are copied, so the 15-character magic brings its NUL along, while the row
        // with a trailing blank puts the blank at byte 15.
        std::memcpy(bytes.data(), c.magic, 16);
        // Even the shortest row, 281 bytes, has room for the version at bytes 150 to 153.
        for (int i = 0; i < 4; ++i)
            bytes[150 + i] = static_cast<std::uint8_t>(c.version >> (8 * i));
        EXPECT_EQ(RecogniseFontFile(bytes), c.expected);
    }
}

// Opening and storing follow different rules: version 768 is recognised as current above, yet
// glyphs may not be stored in it.
TEST(CanStoreGlyphs, OnlyVersion512) {
    FontHead head = MakeNewFontHead(FontProperties{});
    EXPECT_TRUE(CanStoreGlyphs(head));
    for (std::uint32_t version : {256u, 768u, 511u, 0u}) {
        head.nVersion = version;
        EXPECT_FALSE(CanStoreGlyphs(head)) << version;
    }
}

TEST(DescentRatio, IsHeldToZeroToHundredAndGivesTheAscent) {
    struct Case {
        float entered, descent, ascent;
    };
    // The ascent is 100 minus the held descent: 150 becomes 100 and leaves 0, and -5 becomes 0 and
    // leaves 100. NaN has no place in the range and ends as 0.
    const Case cases[] = {{25, 25, 75},
                          {30, 30, 70},
                          {150, 100, 0},
                          {120, 100, 0},
                          {-5, 0, 100},
                          {-3, 0, 100},
                          {0, 0, 100},
                          {100, 100, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0, 100},
                          {std::numeric_limits<float>::infinity(), 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        FontHead head = MakeNewFontHead(FontProperties{});
        SetDescentRatio(head, c.entered);
        EXPECT_EQ(+head.fDescentRatio, c.descent);
        EXPECT_EQ(+head.fAscentRatio, c.ascent);
    }
}

TEST(ApplyFontProperties, ChangesOnlyTheEditableFields) {
    FontHead head;
    std::uint8_t pattern[282];
    // A varied pattern fills the whole header, so a stray write is likely to change a byte, which
    // zeros could hide.
    for (int i = 0; i < 282; ++i) pattern[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::memcpy(&head, pattern, sizeof head);
    head.nFlags = 0xF0F1;  // bit 2 clear, others set
    const auto before = Bytes(head);

    FontProperties p;
    p.ansiName = "Renamed";
    p.canHatch = true;
    p.fDoubleWidth = 31;
    p.fDoubleHeight = 32;
    p.fSingleWidth = 33;
    p.fSingleHeight = 34;
    p.fDescentRatio = 25;
    p.fDefLeftSide = 9;  // not part of a rewrite
    ApplyFontProperties(head, p);
    const auto after = Bytes(head);

    EXPECT_EQ(FontNameOf(head), "Renamed");
    EXPECT_EQ(+head.nFlags, 0xF0F5u);
    EXPECT_EQ(F32At(after, 158), 31);
    EXPECT_EQ(F32At(after, 170), 34);
    // The ascent is stored before the descent: 100 - 25 = 75 at byte 182 and 25 at byte 186.
    EXPECT_EQ(F32At(after, 182), 75);
    EXPECT_EQ(F32At(after, 186), 25);
    auto editable = [](std::size_t at) {
        // The ranges are the name without byte 149, then the flags with the four sizes, then the
        // two ratios.
        return (at >= 50 && at <= 148) || (at >= 154 && at < 174) || (at >= 182 && at < 190);
    };
    for (std::size_t at = 0; at < 282; ++at) {
        if (!editable(at)) {
            EXPECT_EQ(after[at], before[at]) << "byte " << at;
        }
    }
    // The flags lie inside the editable range that the loop skips, so their other bits are
    // compared here.
    EXPECT_EQ(after[154] & ~4u, before[154] & ~4u);  // only bit 2 of the flags changed
    EXPECT_EQ(after[155], before[155]);

    p.canHatch = false;
    ApplyFontProperties(head, p);
    // Turning hatching off clears bit 2 alone, which takes 0xF0F5 back to 0xF0F1.
    EXPECT_EQ(+head.nFlags, 0xF0F1u);
}

}  // namespace
