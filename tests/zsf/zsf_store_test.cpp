// Storing glyphs with SetEntToCharCurve and reading them back with LoadChar,
// GetCharSizeData and GetKerningChar.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fontfile/char_code.h"
#include "fontfile/font_file_io.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "zsf_test_support.h"

namespace {

// Gives each test its own folder and font path. The helpers open a new CZsfFont per call, so what
// Store did reaches Load and SizeData through the file on disk and not through a reader's memory.
class ZsfStore : public ::testing::Test {
  protected:
    void SetUp() override {
        m_liveBefore = T3Entity::LiveCount();
        m_path = m_dir.Path("font.zsf");
    }
    // The count taken in SetUp must be reached again, so a test that creates an entity and does
    // not free it with T3_SafeDestroyEnt fails here, even when its own checks pass.
    void TearDown() override { EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore); }

    // A failed ASSERT_TRUE ends only this helper. The test calling it goes on, and its next read
    // of m_path then fails.
    void WriteNewFont() {
        ASSERT_TRUE(WriteNewFontFile(m_path, MakeNewFontHead(FontProperties{})));
    }

    // Reads the file, stores curves under code and returns the store's result.
    BOOL Store(std::uint16_t code, const std::vector<TestCurve>& curves, float left, float right) {
        // FALSE stands for a file that could not be read as well as for a refused store. The
        // entity stays with the caller, so it is freed whatever the store returned.
        CZsfFont font;
        if (!font.ReadZsfFile(CString::FromUtf8(m_path))) return FALSE;
        void* entity = NewEntity(curves);
        const BOOL stored = font.SetEntToCharCurve(code, entity, left, right);
        T3_SafeDestroyEnt(entity);
        return stored;
    }
    // The curves LoadChar gives for the typed character, or nothing.
    std::optional<std::vector<TestCurve>> Load(char16_t typed) {
        // Takes the typed character, while Store and SizeData take the code it is filed under. The
        // curves are copied out before the entity is freed.
        CZsfFont font;
        if (!font.ReadZsfFile(CString::FromUtf8(m_path))) return std::nullopt;
        void* entity = font.LoadChar(typed);
        if (!entity) return std::nullopt;
        auto curves = CurvesOf(entity);
        T3_SafeDestroyEnt(entity);
        return curves;
    }
    std::optional<CharSizeData> SizeData(std::uint16_t code) {
        CZsfFont font;
        CharSizeData data{};
        if (!font.ReadZsfFile(CString::FromUtf8(m_path)) || !font.GetCharSizeData(code, data))
            return std::nullopt;
        return data;
    }

    TempDir m_dir;
    std::string m_path;
    long m_liveBefore = 0;
};

// The coordinates are exact binary fractions, so they survive the trip from float to double and
// back and can be compared with ==. The heads 0 and 255 are the ends of the byte range.
const std::vector<TestCurve> kGlyphA = {
    {0, {{2.0f, 0.0f}, {5.0f, 14.0f}, {8.0f, 0.0f}}},
    {3, {{3.25f, 6.0f}, {6.75f, 6.0f}}},
    {255, {{-1.5f, -6.0f}, {-0.125f, -2.5f}, {0.0f, 0.0f}}},  // below the base line, left of 0
};
const std::vector<TestCurve> kGlyphB = {{1, {{2.0f, 0.0f}, {2.0f, 14.0f}, {7.0f, 7.0f}}}};

std::uint16_t CodeOf(const char16_t* text) {
    return CharCodeOfText(CString(text), HostCharCodeConversion());
}

TEST_F(ZsfStore, LatinGlyphRoundTripsWithItsBearings) {
    WriteNewFont();
    ASSERT_TRUE(Store(CodeOf(u"A"), kGlyphA, 2.0f, 1.5f));
    const auto loaded = Load(u'A');
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameCurves(*loaded, kGlyphA));
    const auto data = SizeData('A');
    ASSERT_TRUE(data);
    // The unary plus makes a temporary for EXPECT_EQ to bind by reference, which works for a
    // packed field too.
    EXPECT_EQ(+data->fLeftSide, 2.0f);
    EXPECT_EQ(+data->fRightSide, 1.5f);
    EXPECT_EQ(+data->nKernCount, 0);
    // The extent covers the points of all three curves: the left and lower edges come from the
    // third, the right and upper ones from the first.
    EXPECT_EQ(+data->fMinX, -1.5f);
    EXPECT_EQ(+data->fMinY, -6.0f);
    EXPECT_EQ(+data->fMaxX, 8.0f);
    EXPECT_EQ(+data->fMaxY, 14.0f);
    // The advance is left bearing, glyph width and right bearing. The width is 8 - (-1.5) = 9.5,
    // which makes 13 in all.
    EXPECT_EQ(+data->fAdvance, 2.0f + 9.5f + 1.5f);
    EXPECT_EQ(GetU32(ReadBytes(m_path), 174), 66u);  // the tables grew to code + 1
}

TEST_F(ZsfStore, CharactersAreFoundByTheCodeTheEditorStoresThemUnder) {
    WriteNewFont();
    struct Case {
        const char16_t* text;
        std::uint16_t code;
    };
    // The euro sign's form is the single byte 0x80, which widens to 0xFF80.
    const Case cases[] = {{u"A", 65},
                          {u"\u00e9", 233},
                          {u"\u4e2d", 0xD6D0},
                          {u"\u56fd", 0xB9FA},
                          {u"\u20ac", 0xFF80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        ASSERT_EQ(CodeOf(c.text), c.code);
        // The code itself is an x coordinate, so a glyph filed under the wrong code would not
        // compare equal. A float holds every 16-bit value exactly.
        std::vector<TestCurve> glyph = {{0, {{1.0f, 1.0f}, {static_cast<float>(c.code), 2.0f}}}};
        ASSERT_TRUE(Store(c.code, glyph, 1.0f, 1.0f));
        const auto loaded = Load(c.text[0]);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(SameCurves(*loaded, glyph));
    }
    // Each of them is still there after the later ones grew the tables.
    for (const Case& c : cases) EXPECT_TRUE(Load(c.text[0])) << CString(c.text).ToUtf8();
    EXPECT_EQ(GetU32(ReadBytes(m_path), 174), 0xFF81u);
    // Code 66 lies inside the grown tables but has no record, so an entry without a glyph must
    // load as nothing.
    EXPECT_FALSE(Load(u'B'));
    EXPECT_FALSE(Load(u'\u6587'));  // a character with a form but no glyph
}

TEST_F(ZsfStore, StoringLeavesEveryOtherRecordByteIdentical) {
    // The file mixes the possible states of a code: 65 has both records, 67 only curves, 69 only a
    // size record, and the others have none.
    FontBytes f(70);
    f.AddCurves(65, kGlyphA);
    f.AddSize(65, 2.0f, 2.0f, {{66, 0.5f}});
    f.AddCurves(67, kGlyphB);
    f.AddSize(69, 1.0f, 3.0f);  // a size record without a glyph
    WriteBytes(m_path, f.bytes);
    const auto before = RecordsByCode(f.bytes);
    ASSERT_EQ(before.size(), 70u);

    ASSERT_TRUE(Store(66, kGlyphB, 0.5f, 0.25f));  // a code inside the tables
    ASSERT_TRUE(Store(300, kGlyphA, 1.0f, 1.0f));  // a code above nCharCount
    const auto after = RecordsByCode(ReadBytes(m_path));
    ASSERT_EQ(after.size(), 301u);
    for (std::uint16_t code = 0; code < 70; ++code) {
        if (code == 66) continue;
        // The contents of the records are compared, not their offsets, since the records have to
        // move when the tables in front of them grow from 70 to 301 entries.
        EXPECT_EQ(after[code], before[code]) << "code " << code;
    }
    for (std::uint16_t code = 70; code < 300; ++code) EXPECT_EQ(after[code], CodeRecords{}) << code;
    EXPECT_TRUE(SameCurves(*Load(u'B'), kGlyphB));
    // No typed character maps to code 300; its size record shows it was stored.
    EXPECT_TRUE(SizeData(300));
}

TEST_F(ZsfStore, ReplacingAGlyphKeepsItsKerningPairs) {
    FontBytes f(80);
    f.AddCurves(66, kGlyphA);
    f.AddSize(66, 2.0f, 2.0f, {{65, -1.5f}, {79, 0.25f}});
    WriteBytes(m_path, f.bytes);

    ASSERT_TRUE(Store(66, kGlyphB, 4.0f, 5.0f));
    EXPECT_TRUE(SameCurves(*Load(u'B'), kGlyphB));
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
    CharSizeData data{};
    ASSERT_TRUE(font.GetCharSizeData(66, data));
    EXPECT_EQ(+data.fLeftSide, 4.0f);
    EXPECT_EQ(+data.fRightSide, 5.0f);
    // The bearings come from the new store, but the pairs come from the old record, in their old
    // order. SetEntToCharCurve takes no pairs, so dropping them here would lose them for good.
    ASSERT_EQ(+data.nKernCount, 2);
    EXPECT_EQ(+font.GetKerningChar(66, 0).nPrevChar, 65);
    EXPECT_EQ(+font.GetKerningChar(66, 0).fKerning, -1.5f);
    EXPECT_EQ(+font.GetKerningChar(66, 1).nPrevChar, 79);
    EXPECT_EQ(+font.GetKerningChar(66, 1).fKerning, 0.25f);
    EXPECT_EQ(+font.GetKerningChar(66, 2).nPrevChar, 0);  // past the count: a zero pair
    // A negative index gives the zero pair as well.
    EXPECT_EQ(+font.GetKerningChar(66, -1).fKerning, 0.0f);
}

TEST_F(ZsfStore, StoringTwiceReplacesAndTheReaderHoldsTheNewFile) {
    WriteNewFont();
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
    void* first = NewEntity(kGlyphA);
    void* second = NewEntity(kGlyphB);
    ASSERT_TRUE(font.SetEntToCharCurve('A', first, 1, 1));
    // The second store goes through the same reader, so it has to start from the file the first
    // one wrote and not from the empty font read at the beginning.
    ASSERT_TRUE(font.SetEntToCharCurve('A', second, 3, 4));
    EXPECT_TRUE(SameCurves(CurvesOf(first), kGlyphA));  // the caller's entity is untouched
    T3_SafeDestroyEnt(first);
    T3_SafeDestroyEnt(second);

    void* loaded = font.LoadChar('A');  // the same reader, no new read
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(SameCurves(CurvesOf(loaded), kGlyphB));
    T3_SafeDestroyEnt(loaded);
    CharSizeData data{};
    ASSERT_TRUE(font.GetCharSizeData('A', data));
    EXPECT_EQ(+data.fLeftSide, 3.0f);
    const Bytes file = ReadBytes(m_path);
    // No old copy is left behind: header, two tables of 66 entries, two records.
    EXPECT_EQ(file.size(), 282u + 8 * 66 + CurveRecordBytes(kGlyphB).size() + 34);
}

TEST_F(ZsfStore, HighestCodeGrowsTheTablesToTheirLimit) {
    WriteNewFont();
    ASSERT_TRUE(Store(0xFFFF, kGlyphB, 1, 1));
    // 0xFFFF + 1 no longer fits in 16 bits: a count computed in the type of the code would wrap to
    // 0.
    EXPECT_EQ(GetU32(ReadBytes(m_path), 174), 65536u);
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
    CharSizeData data{};
    EXPECT_TRUE(font.GetCharSizeData(0xFFFF, data));
}

TEST_F(ZsfStore, RefusedStoresLeaveTheFileByteIdentical) {
    struct Case {
        const char* name;
        std::uint32_t version;
        std::vector<T3Curve> curves;
        float left, right;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<T3Curve> fine = {{0, {{0, 0}, {1, 1}}}};
    // 1e300 is a valid double in a T3Curve, but the file stores floats, which end near 3.4e38. A
    // curve's point count is a 16-bit field, so 65536 points would be written as 0.
    const Case cases[] = {
        {"version 768 opens but takes no glyph", 768, fine, 1, 1},
        {"version 1.0", 256, fine, 1, 1},
        {"NaN coordinate", 512, {{0, {{0, 0}, {nan, 1}}}}, 1, 1},
        {"coordinate beyond the float range", 512, {{0, {{0, 0}, {1e300, 1}}}}, 1, 1},
        {"NaN bearing", 512, fine, std::numeric_limits<float>::quiet_NaN(), 1},
        {"infinite bearing", 512, fine, 1, std::numeric_limits<float>::infinity()},
        {"curve of 65536 points", 512, {{0, std::vector<Pt2d>(65536, Pt2d{1, 1})}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontBytes f(70, c.version);
        f.AddCurves(65, kGlyphB);
        WriteBytes(m_path, f.bytes);
        CZsfFont font;
        // Reading must succeed in every case, version 768 included, so that the refusal checked
        // below comes from the store and not from the reader.
        ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
        // The entity is built directly because NewEntity takes float points, which could not carry
        // 1e300.
        void* entity = (new T3Entity(c.curves))->Handle();
        EXPECT_FALSE(font.SetEntToCharCurve(66, entity, c.left, c.right));
        EXPECT_FALSE(font.GetLastErrorText().IsEmpty());
        T3_SafeDestroyEnt(entity);
        EXPECT_EQ(ReadBytes(m_path), f.bytes);
    }
}

TEST_F(ZsfStore, NothingIsStoredWithoutAReadFileOrAnEntity) {
    WriteNewFont();
    const Bytes before = ReadBytes(m_path);
    // Three ways to have nothing to store: a reader that never read a file, a null entity, and a
    // reader emptied by Destroy. The valid entity in the first and last case leaves the reader as
    // the only reason to fail.
    CZsfFont empty;
    void* entity = NewEntity(kGlyphA);
    EXPECT_FALSE(empty.SetEntToCharCurve('A', entity, 1, 1));
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
    EXPECT_FALSE(font.SetEntToCharCurve('A', nullptr, 1, 1));
    font.Destroy();
    EXPECT_FALSE(font.SetEntToCharCurve('A', entity, 1, 1));
    T3_SafeDestroyEnt(entity);
    EXPECT_EQ(ReadBytes(m_path), before);
}

}  // namespace
