// The documented example of a rebuilt file: nCharCount 3, code 1 with a curve
// record of one curve of two points (21 bytes) and a size record with one pair
// (40 bytes), codes 0 and 2 without records.
#include <gtest/gtest.h>

#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/zsf/zsf_store.h"
#include "zsf_test_support.h"

namespace {

const std::vector<TestCurve> kCurve = {{0, {{2.0f, -1.0f}, {6.5f, 12.0f}}}};

// The 367 bytes written out field by field from the documented layout.
Bytes ExpectedExample() {
    FontBytes f(3);
    Bytes b = f.bytes;  // header with tables at 282 and 294, all entries 0
    EXPECT_EQ(b.size(), 306u);
    const Bytes curve = CurveRecordBytes(kCurve);
    const Bytes size = SizeRecordBytes(2.0f, 1.0f, {{0, -0.5f}}, 2.0f, -1.0f, 6.5f, 12.0f);
    EXPECT_EQ(curve.size(), 21u);
    EXPECT_EQ(size.size(), 40u);
    b.insert(b.end(), curve.begin(), curve.end());
    b.insert(b.end(), size.begin(), size.end());
    PutU32(b, 282 + 4, 306);
    PutU32(b, 294 + 4, 327);
    return b;
}

// The same font with its records in another order, gaps between them and the
// tables behind the records, as a reader must accept it.
Bytes ScrambledExample() {
    Bytes b = FontBytes(0).bytes;
    PutU32(b, 174, 3);
    b.resize(290, 0xEE);                                           // a gap
    const Bytes size = SizeRecordBytes(9.0f, 9.0f, {{0, -0.5f}});  // bearings replaced later
    const std::size_t sizeAt = b.size();
    b.insert(b.end(), size.begin(), size.end());
    b.resize(b.size() + 5, 0xEE);
    const Bytes curve = CurveRecordBytes({{0, {{0, 0}, {1, 1}}}});
    const std::size_t curveAt = b.size();
    b.insert(b.end(), curve.begin(), curve.end());
    const std::size_t tables = b.size();
    b.resize(tables + 24, 0);
    PutU32(b, 178, static_cast<std::uint32_t>(tables));
    PutU32(b, 198, static_cast<std::uint32_t>(tables + 12));
    PutU32(b, tables + 4, static_cast<std::uint32_t>(curveAt));
    PutU32(b, tables + 12 + 4, static_cast<std::uint32_t>(sizeAt));
    return b;
}

TEST(WorkedExample, StoringCodeOneGivesTheDocumentedBytes) {
    const Bytes expected = ExpectedExample();
    ASSERT_EQ(expected.size(), 367u);
    TempDir dir;
    const std::string path = dir.Path("example.zsf");
    WriteBytes(path, ScrambledExample());

    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    void* entity = NewEntity(kCurve);
    ASSERT_TRUE(font.SetEntToCharCurve(1, entity, 2.0f, 1.0f));
    T3_SafeDestroyEnt(entity);

    const Bytes written = ReadBytes(path);
    ASSERT_EQ(written.size(), 367u);
    EXPECT_EQ(GetU32(written, 178), 282u);
    EXPECT_EQ(GetU32(written, 198), 294u);
    EXPECT_EQ(GetU32(written, 282), 0u);
    EXPECT_EQ(GetU32(written, 286), 306u);
    EXPECT_EQ(GetU32(written, 290), 0u);
    EXPECT_EQ(GetU32(written, 294), 0u);
    EXPECT_EQ(GetU32(written, 298), 327u);
    EXPECT_EQ(GetU32(written, 302), 0u);
    EXPECT_EQ(written, expected);
}

TEST(WorkedExample, CodeEqualToTheCountHasNoEntry) {
    TempDir dir;
    const std::string path = dir.Path("example.zsf");
    WriteBytes(path, ExpectedExample());
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    CharSizeData data{};
    EXPECT_TRUE(font.GetCharSizeData(1, data));
    EXPECT_EQ(+data.nKernCount, 1);
    EXPECT_FALSE(font.GetCharSizeData(0, data));
    EXPECT_FALSE(font.GetCharSizeData(2, data));
    EXPECT_FALSE(font.GetCharSizeData(3, data));
    EXPECT_EQ(font.LoadChar(3), nullptr);
    EXPECT_EQ(font.m_nCharCount, 3u);
}

TEST(WorkedExample, HeaderMemberPointsAtTheHeaderBytes) {
    TempDir dir;
    const std::string path = dir.Path("example.zsf");
    const Bytes bytes = ExpectedExample();
    WriteBytes(path, bytes);
    CZsfFont font;
    EXPECT_EQ(font.m_pFontHead, nullptr);
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    ASSERT_NE(font.m_pFontHead, nullptr);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 282, font.m_pFontHead));
    EXPECT_EQ(font.m_nVersion, 512u);
    EXPECT_EQ(font.m_nFileSize, 367u);
    font.Destroy();
    EXPECT_EQ(font.m_pFontHead, nullptr);
    EXPECT_EQ(font.m_nCharCount, 0u);
}

}  // namespace
