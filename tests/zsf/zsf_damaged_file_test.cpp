// Damaged and hostile font files, each a tiny fixture named after its fault.
// Every one is refused or read as far as it is sound; none is read out of
// bounds (the asan preset runs this table under AddressSanitizer), and a
// store into a damaged file is refused with the file left byte-identical.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <limits>

#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "zsf_test_support.h"

namespace {

// Written out, a curve record is a 16-bit curve count, then for each curve one byte, a 16-bit
// point count and 8 bytes a point. The damage offsets rest on this: +2+1 is the first curve's
// point count, +2+3 its first x.
const std::vector<TestCurve> kOne = {{0, {{1, 1}, {2, 3}}}, {7, {{0, 0}}}};
const std::vector<TestCurve> kTwo = {{0, {{4, 4}, {5, 6}, {7, 8}}}};

// Codes 1 and 2 have glyphs and size records; 0 and 3 have nothing. Code 2's
// records are the last bytes of the file.
struct Fixture {
    FontBytes f{4};
    std::uint32_t curve1 = 0, size1 = 0, curve2 = 0, size2 = 0;
    // The order of these four calls is the layout of the file. A record added after code 2's size
    // record would leave "file cut inside the last record" and the kerning cases damaging or
    // running into something else.
    Fixture() {
        curve1 = f.AddCurves(1, kOne);
        size1 = f.AddSize(1, 1.0f, 2.0f, {{2, 0.5f}});
        curve2 = f.AddCurves(2, kTwo);
        // One pair makes this record 40 bytes: 34 fixed ones, with the pair count at +24, then 6
        // for the pair, a 16-bit code and a float.
        size2 = f.AddSize(2, 3.0f, 4.0f, {{1, -0.25f}});
    }
};

// The cases fill this by position, so the field order matters: {true, false, true, true, true,
// false} is a readable file that has lost only code 1's glyph and takes no store.
struct Expect {
    bool read;
    bool glyph1, glyph2;  // LoadChar gives an entity
    bool size1, size2;    // GetCharSizeData succeeds
    bool store;           // storing code 0 succeeds
};
constexpr Expect kRefused{false, false, false, false, false, false};
constexpr Expect kSound{true, true, true, true, true, true};

struct Case {
    const char* name;
    // Gets the whole fixture, not just the bytes, because the damage is aimed through the record
    // offsets noted while building.
    std::function<void(Fixture&)> damage;
    Expect expect;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"sound file", [](Fixture&) {}, kSound},
        {"empty file", [](Fixture& x) { x.f.bytes.clear(); }, kRefused},
        {"shorter than the header", [](Fixture& x) { x.f.bytes.resize(281); }, kRefused},
        {"blank instead of NUL after the magic", [](Fixture& x) { x.f.bytes[15] = ' '; }, kRefused},
        {"nCharCount 65537", [](Fixture& x) { PutU32(x.f.bytes, 174, 65537); }, kRefused},
        {"nCharCount 0xFFFFFFFF", [](Fixture& x) { PutU32(x.f.bytes, 174, 0xFFFFFFFF); }, kRefused},
        {"nCharCount beyond the tables", [](Fixture& x) { PutU32(x.f.bytes, 174, 60000); },
         kRefused},
        {"curve table past the end",
         [](Fixture& x) {
             // Four entries of 4 bytes need 16 bytes, and from here only 8 are left.
             PutU32(x.f.bytes, 178, static_cast<std::uint32_t>(x.f.bytes.size() - 8));
         },
         kRefused},
        {"size table at 0xFFFFFFFF", [](Fixture& x) { PutU32(x.f.bytes, 198, 0xFFFFFFFF); },
         kRefused},
        {"curve table inside the header", [](Fixture& x) { PutU32(x.f.bytes, 178, 100); },
         kRefused},
        {"size table at 0 with entries", [](Fixture& x) { PutU32(x.f.bytes, 198, 0); }, kRefused},
        {"tables overlap each other", [](Fixture& x) { PutU32(x.f.bytes, 198, 282 + 4); },
         kRefused},
        {"curve entry 0xFFFFFFFF",
         [](Fixture& x) { x.f.SetCurveEntry(1, 0xFFFFFFFF); },
         {true, false, true, true, true, false}},
        {"curve entry at the end of the file",
         [](Fixture& x) { x.f.SetCurveEntry(1, static_cast<std::uint32_t>(x.f.bytes.size())); },
         {true, false, true, true, true, false}},
        {"point count runs past the end",
         [](Fixture& x) { PutU16(x.f.bytes, x.curve2 + 2 + 1, 0xFFFF); },
         {true, true, false, true, true, false}},
        {"curve count runs past the end",
         [](Fixture& x) { PutU16(x.f.bytes, x.curve2, 0xFFFF); },
         {true, true, false, true, true, false}},
        {"point count read as signed would be negative",
         [](Fixture& x) { PutU16(x.f.bytes, x.curve1 + 2 + 1, 0x8002); },
         {true, false, true, true, true, false}},
        {"size record past the end",
         [](Fixture& x) { x.f.SetSizeEntry(2, static_cast<std::uint32_t>(x.f.bytes.size() - 10)); },
         {true, true, true, true, false, false}},
        {"kerning pairs past the end",
         [](Fixture& x) { PutU16(x.f.bytes, x.size2 + 24, 1000); },
         {true, true, true, true, true, false}},
        {"file cut inside the last record",
         [](Fixture& x) { DropLast(x.f.bytes, 3); },
         {true, true, true, true, true, false}},
        // Values that are no number make a record unreadable, not the file:
        // a store copies such a record as it is.
        {"NaN coordinate",
         [](Fixture& x) { PutF32(x.f.bytes, x.curve1 + 2 + 3, kNaN); },
         {true, false, true, true, true, true}},
        {"NaN bearing",
         [](Fixture& x) { PutF32(x.f.bytes, x.size1 + 16, kNaN); },
         {true, true, true, false, true, true}},
        {"record inside a table",
         [](Fixture& x) { x.f.SetCurveEntry(3, x.f.CurveTablePos()); },
         {true, true, true, true, true, false}},
        {"records overlap part-way",
         [](Fixture& x) { x.f.SetSizeEntry(3, x.size1 + 6); },
         {true, true, true, true, true, false}},
        {"curve and size entry name the same bytes",
         [](Fixture& x) { x.f.SetSizeEntry(1, x.curve1); },
         {true, true, true, true, true, false}},
        {"two codes point at one record",
         [](Fixture& x) {
             // Entries that name exactly the same start are sharing, which is sound; the part-way
             // overlap above, size1 + 6, is not.
             x.f.SetCurveEntry(3, x.curve1);
             x.f.SetSizeEntry(3, x.size1);
         },
         kSound},
        {"bytes after the last record",
         [](Fixture& x) { x.f.bytes.resize(x.f.bytes.size() + 99, 7); }, kSound},
        {"new file: no tables, nSizeTablePos 0",
         [](Fixture& x) {
             // Only the header is left. With a count of 0 a size table position of 0 is accepted,
             // while the same 0 with four entries is refused above; storing code 0 must still work
             // from here.
             x.f.bytes.resize(282);
             PutU32(x.f.bytes, 174, 0);
             PutU32(x.f.bytes, 198, 0);
         },
         {true, false, false, false, false, true}},
    };
    return cases;
}

TEST(DamagedFile, EachIsRefusedOrReadAsFarAsSound) {
    TempDir dir;
    const std::string path = dir.Path("damaged.zsf");
    // Taken before the first case and compared after the last, so an entity left behind by a
    // refused glyph shows up as a difference.
    const long liveBefore = T3Entity::LiveCount();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that one case's damage never reaches the next.
        Fixture x;
        c.damage(x);
        WriteBytes(path, x.f.bytes);

        CZsfFont font;
        // A mismatch here ends the whole test, not just this case. A font expected to be refused
        // still goes through all the calls below, which must then fail cleanly.
        ASSERT_EQ(font.ReadZsfFile(CString::FromUtf8(path)) != FALSE, c.expect.read);
        EXPECT_EQ(font.GetLastErrorText().IsEmpty(), c.expect.read);
        auto loads = [&](std::uint16_t ch) {
            void* entity = font.LoadChar(ch);
            T3_SafeDestroyEnt(entity);
            return entity != nullptr;
        };
        EXPECT_EQ(loads(1), c.expect.glyph1);
        EXPECT_EQ(loads(2), c.expect.glyph2);
        CharSizeData data{};
        EXPECT_EQ(font.GetCharSizeData(1, data) != FALSE, c.expect.size1);
        EXPECT_EQ(font.GetCharSizeData(2, data) != FALSE, c.expect.size2);
        // The table holds codes 0 to 3, so 4 is the first code past it and 0xFFFF the highest a
        // 16-bit code can be. The results are ignored: these calls are here for the reads they
        // cause.
        for (std::uint16_t code : {0, 1, 2, 3, 4, 0xFFFF}) {
            if (font.GetCharSizeData(code, data)) {
                // Goes one below the first pair and two past the last: with one pair, i runs
                // through -1, 0, 1 and 2.
                for (int i = -1; i <= data.nKernCount + 1; ++i) font.GetKerningChar(code, i);
            }
            T3_SafeDestroyEnt(font.LoadChar(code));
        }

        void* entity = NewEntity(kTwo);
        // Comes after all the reading, because a store that succeeds rewrites the file. The entity
        // stays the caller's and is destroyed here either way.
        EXPECT_EQ(font.SetEntToCharCurve(0, entity, 1, 1) != FALSE, c.expect.store);
        T3_SafeDestroyEnt(entity);
        if (!c.expect.store) {
            // x.f.bytes has not changed since it was written to the path, so it serves as the
            // image from before the refused store.
            EXPECT_EQ(ReadBytes(path), x.f.bytes);
        }
    }
    EXPECT_EQ(T3Entity::LiveCount(), liveBefore);
}

TEST(DamagedFile, PairsPastTheEndAreCountedOnlyAsFarAsTheyLieInTheFile) {
    TempDir dir;
    const std::string path = dir.Path("pairs.zsf");
    Fixture x;
    PutU16(x.f.bytes, x.size2 + 24, 1000);  // one pair is really there
    WriteBytes(path, x.f.bytes);
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    CharSizeData data{};
    ASSERT_TRUE(font.GetCharSizeData(2, data));
    // The unary plus hands EXPECT_EQ a plain value instead of a reference to the struct's field.
    EXPECT_EQ(+data.nKernCount, 1);
    EXPECT_EQ(+font.GetKerningChar(2, 0).nPrevChar, 1);
    EXPECT_EQ(+font.GetKerningChar(2, 0).fKerning, -0.25f);
    // Index 999 is within the stored count of 1000 but past the one pair in the file, so it gives
    // the zero pair.
    EXPECT_EQ(+font.GetKerningChar(2, 999).nPrevChar, 0);
}

// The dialog uses a pair's value as a distance: one that is no number reads
// as the zero pair, and the record's other values stay readable.
TEST(DamagedFile, KerningThatIsNoNumberReadsAsTheZeroPair) {
    TempDir dir;
    const std::string path = dir.Path("pairs.zsf");
    Fixture x;
    // The pairs start at +34, and the value follows the pair's 2-byte code.
    PutF32(x.f.bytes, x.size2 + 34 + 2, kNaN);
    WriteBytes(path, x.f.bytes);
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    CharSizeData data{};
    ASSERT_TRUE(font.GetCharSizeData(2, data));
    // The bad pair still counts; only its content reads as zero, including the code, which is 1 in
    // the file.
    EXPECT_EQ(+data.nKernCount, 1);
    EXPECT_EQ(+data.fLeftSide, 3.0f);
    EXPECT_EQ(+font.GetKerningChar(2, 0).nPrevChar, 0);
    EXPECT_EQ(+font.GetKerningChar(2, 0).fKerning, 0.0f);
    EXPECT_EQ(+font.GetKerningChar(1, 0).fKerning, 0.5f) << "another record's pair";
}

TEST(DamagedFile, SharedRecordsStaySharedAndReadAlike) {
    TempDir dir;
    const std::string path = dir.Path("shared.zsf");
    Fixture x;
    x.f.SetCurveEntry(3, x.curve1);
    x.f.SetSizeEntry(3, x.size1);
    WriteBytes(path, x.f.bytes);
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    void* entity = NewEntity(kTwo);
    ASSERT_TRUE(font.SetEntToCharCurve(0, entity, 1, 1));
    T3_SafeDestroyEnt(entity);
    const Bytes after = ReadBytes(path);
    // Entry n of the curve table is at 282 + 4 * n. Equal entries for codes 1 and 3 show that the
    // store wrote their record once instead of giving each a copy.
    EXPECT_EQ(GetU32(after, 282 + 4 * 1), GetU32(after, 282 + 4 * 3));
    const auto records = RecordsByCode(after);
    // Code 0 has a record now as well, which makes four.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], records[3]);
    void* three = font.LoadChar(3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(SameCurves(CurvesOf(three), kOne));
    T3_SafeDestroyEnt(three);
}

TEST(DamagedFile, LongValidCountsAreReadAsUnsigned) {
    TempDir dir;
    const std::string path = dir.Path("long.zsf");
    FontBytes f(2);
    // 40000 fits an unsigned 16-bit count but is above 32767; read as signed it would be -25536.
    std::vector<std::pair<float, float>> points(40000);
    // Each x is its own index, so the last point's 39999 proves that the points were read to the
    // end and in step.
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {static_cast<float>(i), -1.0f};
    f.AddCurves(1, {{0, points}});
    WriteBytes(path, f.bytes);
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    void* entity = font.LoadChar(1);
    ASSERT_NE(entity, nullptr);
    const auto curves = CurvesOf(entity);
    T3_SafeDestroyEnt(entity);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].points.size(), 40000u);
    EXPECT_EQ(curves[0].points.back().first, 39999.0f);
}

TEST(DamagedFile, FolderFifoAndMissingFileAreNotRead) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.Path("fifo.zsf").c_str(), 0600), 0);
    CZsfFont font;
    EXPECT_FALSE(font.ReadZsfFile(CString::FromUtf8(dir.Path("missing.zsf"))));
    EXPECT_FALSE(font.ReadZsfFile(CString::FromUtf8(dir.Path("."))));
    // A plain open of a FIFO for reading waits until a writer comes, and none ever does here.
    EXPECT_FALSE(font.ReadZsfFile(CString::FromUtf8(dir.Path("fifo.zsf"))));  // must not block
    // The same font object took all three refusals and must still hold no header, so that LoadChar
    // has nothing to read from.
    EXPECT_EQ(font.m_pFontHead, nullptr);
    EXPECT_EQ(font.LoadChar('A'), nullptr);
}

}  // namespace
