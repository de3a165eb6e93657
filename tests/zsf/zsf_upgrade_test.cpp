// ZSF_Convert1xto2x: a version 1.0 file becomes a 2.0 file with every glyph
// and bearing, through the caller's open file.
#include <gtest/gtest.h>

#include <limits>

#include "framework/cfile.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "zsf_test_support.h"

namespace {

Bytes Version1File(std::uint32_t count, const std::vector<V1Glyph>& glyphs) {
    // FontBytes(0, 256) supplies just the 282 header bytes with nVersion 256; the helper called
    // here sets the count and the table position itself.
    return ::Version1File(FontBytes(0, 256).bytes, count, glyphs);
}

// Codes 65, 70 and 49 are deliberately out of order in the file. All heads are 0, the value the
// upgrade gives to curves that come without one.
const std::vector<V1Glyph> kGlyphs = {
    {65, 2.0f, 1.0f, {{0, {{2, 0}, {5, 14}, {8, 0}}}, {0, {{3.5f, 6}, {6.5f, 6}}}}},
    {70, 0.5f, -0.25f, {{0, {{-1, -6}, {4, 14}}}}},
    {0x31, 1.0f, 1.0f, {}},  // a glyph without curves
};

BOOL Convert(const std::string& path) {
    CFile file;
    // modeCreate alone would empty an existing file; modeNoTruncate keeps its content for the
    // conversion to read.
    if (!file.Open(CString::FromUtf8(path),
                   CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate))
        return FALSE;
    Bytes head(282);
    file.Read(head.data(), 282);  // positioned after the header, as the editor leaves it
    const BOOL converted = ZSF_Convert1xto2x(&file);
    file.Close();
    return converted;
}

TEST(Upgrade, KeepsEveryGlyphBearingAndHeaderByte) {
    TempDir dir;
    const std::string path = dir.Path("old.zsf");
    const Bytes old = Version1File(80, kGlyphs);
    WriteBytes(path, old);
    ASSERT_TRUE(Convert(path));

    const Bytes now = ReadBytes(path);
    EXPECT_EQ(GetU32(now, 150), 512u);
    EXPECT_EQ(GetU32(now, 174), 80u);
    EXPECT_EQ(GetU32(now, 178), 282u);
    // The new size table follows the 80 curve entries, at 282 + 320 = 602. In the old file this
    // field was 0.
    EXPECT_EQ(GetU32(now, 198), 282u + 4 * 80);
    for (std::size_t at = 0; at < 282; ++at) {
        // Only the version and the two table positions may differ. The count at 174 is not among
        // them, so it must come through unchanged.
        const bool rewritten =
            (at >= 150 && at < 154) || (at >= 178 && at < 182) || (at >= 198 && at < 202);
        if (!rewritten) {
            EXPECT_EQ(now[at], old[at]) << "header byte " << at;
        }
    }
    EXPECT_FALSE(RecordsByCode(now).empty()) << "the upgraded file is sound";

    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    for (const V1Glyph& g : kGlyphs) {
        SCOPED_TRACE(g.code);
        // The codes are plain ASCII, so the typed character LoadChar expects has the same value as
        // the code.
        void* entity = font.LoadChar(g.code);
        ASSERT_NE(entity, nullptr);
        // Code 0x31 has a record with no curves, so it loads as an entity with an empty list,
        // unlike code 66 below, which has no record and gives null.
        EXPECT_TRUE(SameCurves(CurvesOf(entity), g.curves));
        T3_SafeDestroyEnt(entity);
        CharSizeData data{};
        ASSERT_TRUE(font.GetCharSizeData(g.code, data));
        EXPECT_EQ(+data.fLeftSide, g.left);
        EXPECT_EQ(+data.fRightSide, g.right);
        EXPECT_EQ(+data.nKernCount, 0);
    }
    EXPECT_EQ(font.LoadChar(66), nullptr);
    CharSizeData data{};
    EXPECT_FALSE(font.GetCharSizeData(66, data));
}

TEST(Upgrade, RefusesWhatItCannotConvertAndLeavesTheFile) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes cut = Version1File(80, kGlyphs);
    // The last record is that of 0x31, 10 bytes long. Without its last 4 it loses the curve count
    // and half of the right bearing.
    DropLast(cut, 4);
    Bytes tableOut = Version1File(80, kGlyphs);
    // A million entries would need 4,000,000 bytes, far more than the file has.
    PutU32(tableOut, 174, 1000000);
    Bytes pointsOut = Version1File(80, kGlyphs);
    // Offset 10 in a record is the first curve's point count, behind two bearings and the curve
    // count. 65535 points would take 524280 bytes.
    PutU16(pointsOut, GetU32(pointsOut, 282 + 4 * 65) + 10, 0xFFFF);
    Bytes tableInHeader = Version1File(80, kGlyphs);
    PutU32(tableInHeader, 178, 200);
    Bytes overlapping = Version1File(80, kGlyphs);
    // Code 70 now starts 4 bytes inside the record of code 65. Two codes may share a whole record,
    // but not overlap in part.
    PutU32(overlapping, 282 + 4 * 70, GetU32(overlapping, 282 + 4 * 65) + 4);
    Bytes nanPoint = Version1File(80, kGlyphs);
    // Offset 12 is the first x coordinate of the glyph; offset 4, used below, is the right
    // bearing.
    PutF32(nanPoint, GetU32(nanPoint, 282 + 4 * 70) + 12, std::numeric_limits<float>::quiet_NaN());
    Bytes infiniteBearing = Version1File(80, kGlyphs);
    PutF32(infiniteBearing, GetU32(infiniteBearing, 282 + 4 * 65) + 4,
           std::numeric_limits<float>::infinity());
    Bytes current = FontBytes(3).bytes;
    Bytes noFont(400, 'x');
    const Case cases[] = {
        {"last record cut short", cut},
        {"table past the end", tableOut},
        {"table inside the header", tableInHeader},
        {"point count past the end", pointsOut},
        {"records overlap", overlapping},
        {"coordinate that is no number", nanPoint},
        {"infinite bearing", infiniteBearing},
        {"already version 2.0", current},
        {"no font file", noFont},
    };
    TempDir dir;
    const std::string path = dir.Path("old.zsf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        EXPECT_FALSE(Convert(path));
        // Convert opened the file for writing, so a refusal has to come before the first byte is
        // changed.
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
    EXPECT_FALSE(ZSF_Convert1xto2x(nullptr));
    CFile closed;
    EXPECT_FALSE(ZSF_Convert1xto2x(&closed));
}

TEST(Upgrade, CodesSharingARecordShareTheNewOnes) {
    TempDir dir;
    const std::string path = dir.Path("old.zsf");
    Bytes old = Version1File(80, kGlyphs);
    // Code 79 gets the offset of code 65, so both name one old record.
    PutU32(old, 282 + 4 * 79, GetU32(old, 282 + 4 * 65));
    WriteBytes(path, old);
    ASSERT_TRUE(Convert(path));
    const Bytes now = ReadBytes(path);
    // The curve record is written once and both entries point at it.
    EXPECT_EQ(GetU32(now, 282 + 4 * 79), GetU32(now, 282 + 4 * 65));
    const auto records = RecordsByCode(now);
    ASSERT_EQ(records.size(), 80u);
    EXPECT_EQ(records[79], records[65]);
}

// The 2.0 file the upgrade writes, byte for byte: the header as read with
// nVersion 512 and the tables right behind it, then per code in increasing
// order its curve record (heads 0) and its size record (extent and advance of
// the glyph, the bearings as read, no pairs), without gaps, whatever order and
// gaps the version 1.0 records had.
TEST(Upgrade, WritesTheRecordsInCodeOrderWithoutGaps) {
    const std::vector<V1Glyph> glyphs = {kGlyphs[1], kGlyphs[2], kGlyphs[0]};  // 70, 0x31, 65
    Bytes old = Version1File(80, {});
    for (const V1Glyph& g : glyphs) {
        // The filler is not zero, so gap bytes copied into the new file by mistake would show in
        // the comparison.
        old.resize(old.size() + 3, 0xEE);  // a gap before each record
        // A file with this glyph alone ends with its record, so everything from its offset to the
        // end is the record.
        Bytes record = Version1File(80, {g});
        const std::uint32_t from = GetU32(record, 282 + 4 * g.code);
        PutU32(old, 282 + 4 * g.code, static_cast<std::uint32_t>(old.size()));
        old.insert(old.end(), record.begin() + from, record.end());
    }
    TempDir dir;
    const std::string path = dir.Path("old.zsf");
    WriteBytes(path, old);
    ASSERT_TRUE(Convert(path));

    FontBytes expected(80);
    // Starting from the old header keeps its name and measures. The three fields set next are the
    // ones the upgrade writes.
    std::copy(old.begin(), old.begin() + 282, expected.bytes.begin());
    PutU32(expected.bytes, 150, 512);
    PutU32(expected.bytes, 178, 282);
    PutU32(expected.bytes, 198, 282 + 4 * 80);
    const struct {
        std::uint16_t code;
        float minX, minY, maxX, maxY;
    } extents[] = {{0x31, 0, 0, 0, 0}, {65, 2, 0, 8, 14}, {70, -1, -6, 4, 14}};
    // Increasing codes, each with its curve record before its size record. For code 65 the extent
    // is x 2 to 8, so the advance is 2 + 6 + 1 = 9; the glyph without curves has extent 0 and
    // advance 1 + 1 = 2.
    for (const auto& e : extents) {
        const V1Glyph& g = *std::find_if(kGlyphs.begin(), kGlyphs.end(),
                                         [&](const V1Glyph& v) { return v.code == e.code; });
        expected.AddCurves(g.code, g.curves);
        const Bytes size = SizeRecordBytes(g.left, g.right, {}, e.minX, e.minY, e.maxX, e.maxY);
        expected.SetSizeEntry(g.code, static_cast<std::uint32_t>(expected.bytes.size()));
        expected.bytes.insert(expected.bytes.end(), size.begin(), size.end());
    }
    EXPECT_EQ(ReadBytes(path), expected.bytes);
}

}  // namespace
