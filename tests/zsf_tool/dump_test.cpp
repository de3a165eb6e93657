// zsf dump: the JSON of a font written as the editor writes glyphs holds
// exactly the stored points and bearings; the kerning pairs come with them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <bit>
#include <limits>

#include "framework/byte_reader.h"
#include "tool_test_support.h"

namespace {

// Values that no float holds exactly, scales and offsets as the user types
// them, negative and tiny numbers: what is stored is each point rounded to a
// float after the editor's transform.
const std::vector<EditorGlyph> kGlyphs = {
    {'A',
     {{{10.1, 20.2}, {10.7, 25.33}, {13.333333333, 20.2}}, {{11, 22}, {12.9, 22.000001}}},
     1.3f,
     0.7f,
     -0.45f,
     0.3f,
     1.7f},
    {0xD6D0,  // the code under which the editor stores U+4E2D in code page 936
     {{{0, 0}, {1e-7, 123456.789}}, {{-3.25, 0.1}}},
     1.0f,
     1.0f,
     0.0f,
     -0.1f,
     2.5f},
    {7, {{{1.0 / 3, 2.0 / 3}}}, 2.0f, 3.0f, 0.125f, 0.0f, 0.0f},
};

QJsonObject ParseJson(const std::string& text) {
    // The byte array is built from pointer and length, so a NUL in the output would not cut it
    // short. A parse error fails the test but still returns an object, an empty one, and the
    // caller's own checks then fail too.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// The JSON number as the float it was written from.
std::uint32_t FloatBits(const QJsonValue& value) {
    // Comparing bits allows no tolerance and tells -0 from 0. The decimal text must have enough
    // digits that reading it as a double and narrowing it gives back the very float that was
    // stored.
    EXPECT_TRUE(value.isDouble());
    return std::bit_cast<std::uint32_t>(static_cast<float>(value.toDouble()));
}
// Narrows in one step, as FloatBits does, so both sides of a comparison are rounded the same way.
std::uint32_t Bits(double stored) {
    return std::bit_cast<std::uint32_t>(static_cast<float>(stored));
}
// Takes a value that is already a float as it is, with no rounding.
std::uint32_t Bits(float stored) {
    return std::bit_cast<std::uint32_t>(stored);
}

void ExpectChar(const QJsonObject& json, const EditorGlyph& glyph) {
    SCOPED_TRACE(glyph.code);
    EXPECT_EQ(json["code"].toInt(), glyph.code);
    // The expected points come from the glyph as the user would enter it, put through the editor's
    // transform, and not from the file. ExpectFileBytes makes the comparison with the file.
    const auto placed = PlacedCurves(glyph);
    const QJsonArray curves = json["glyph"].toObject()["curves"].toArray();
    // In a helper like this a failed ASSERT leaves only the helper; the test that called it goes
    // on with its next character.
    ASSERT_EQ(curves.size(), static_cast<qsizetype>(placed.size()));
    for (qsizetype c = 0; c < curves.size(); ++c) {
        const QJsonObject curve = curves[c].toObject();
        // The glyph description has no head value, and the editor's curves are expected to have 0.
        // KerningPairsInStoredOrder covers another value.
        EXPECT_EQ(curve["head"].toInt(), 0);
        const QJsonArray points = curve["points"].toArray();
        ASSERT_EQ(points.size(), static_cast<qsizetype>(placed[c].size()));
        for (qsizetype p = 0; p < points.size(); ++p) {
            EXPECT_EQ(FloatBits(points[p].toArray()[0]), Bits(placed[c][p].first)) << c << "," << p;
            EXPECT_EQ(FloatBits(points[p].toArray()[1]), Bits(placed[c][p].second))
                << c << "," << p;
        }
    }
    const QJsonObject size = json["size"].toObject();
    EXPECT_EQ(FloatBits(size["leftSide"]), Bits(glyph.left));
    EXPECT_EQ(FloatBits(size["rightSide"]), Bits(glyph.right));
    EXPECT_TRUE(size["kerning"].toArray().isEmpty());
}

// The JSON of one character against the bytes of its records in the file, read
// by the documented layout: each curve's head, point count and f32 x, y; the
// bearings at 16 and 20 of the size record.
void ExpectFileBytes(const QJsonObject& json, const Bytes& file) {
    // Follows the offsets by hand instead of using the tool's own font reading, so an error there
    // cannot hide itself. Results are dereferenced without a test: the file must be sound and the
    // code must have both records.
    const ByteReader bytes(file);
    const auto code = static_cast<std::uint64_t>(json["code"].toInt());
    SCOPED_TRACE(code);
    // The header holds the curve table's position at 178, and each entry is a u32. For code 7 the
    // record's offset is therefore read 28 bytes into the table.
    std::uint64_t at = *bytes.U32(*bytes.U32(178) + 4 * code);
    const QJsonArray curves = json["glyph"].toObject()["curves"].toArray();
    ASSERT_EQ(*bytes.U16(at), curves.size());
    // Steps over the u16 curve count to the first curve.
    at += 2;
    for (const QJsonValue& curve : curves) {
        EXPECT_EQ(*bytes.U8(at), curve.toObject()["head"].toInt());
        const QJsonArray points = curve.toObject()["points"].toArray();
        ASSERT_EQ(*bytes.U16(at + 1), points.size());
        // Steps over the curve's u8 head and u16 point count, 3 bytes in all. Records are packed
        // without padding, so the position must grow by exactly what was read, or everything after
        // it is misread.
        at += 3;
        for (const QJsonValue& point : points) {
            EXPECT_EQ(FloatBits(point.toArray()[0]), Bits(*bytes.F32(at)));
            EXPECT_EQ(FloatBits(point.toArray()[1]), Bits(*bytes.F32(at + 4)));
            // A point is two f32 values of 4 bytes each.
            at += 8;
        }
    }
    // The size table's position is at 198, and its entries are indexed by code just like those of
    // the curve table.
    const std::uint64_t size = *bytes.U32(*bytes.U32(198) + 4 * code);
    EXPECT_EQ(FloatBits(json["size"].toObject()["leftSide"]), Bits(*bytes.F32(size + 16)));
    EXPECT_EQ(FloatBits(json["size"].toObject()["rightSide"]), Bits(*bytes.F32(size + 20)));
}

TEST(DumpJson, ShowsExactlyThePointsAndBearingsTheEditorStored) {
    TempDir dir;
    const std::string font = dir.Path("editor.zsf");
    // Without the font nothing below means anything, so a failed write ends the test here.
    ASSERT_TRUE(WriteFontAsEditor(font, kGlyphs));

    const ToolRun run = RunZsfProgram({"dump", font, "--json"}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QJsonObject json = ParseJson(run.out);
    const QJsonObject header = json["header"].toObject();
    EXPECT_EQ(header["name"].toString().toStdString(), "User Defined");
    EXPECT_EQ(header["version"].toInt(), 512);
    EXPECT_EQ(header["singleWidth"].toDouble(), 10.0);
    // The count is the highest code plus one, 54993, although the font has just three characters.
    EXPECT_EQ(header["charCount"].toInt(), 0xD6D0 + 1);

    const QJsonArray chars = json["chars"].toArray();
    ASSERT_EQ(chars.size(), 3);  // in code order
    // The codes in ascending order are 7, 65 and 54992, which are kGlyphs 2, 0 and 1.
    ExpectChar(chars[0].toObject(), kGlyphs[2]);
    ExpectChar(chars[1].toObject(), kGlyphs[0]);
    ExpectChar(chars[2].toObject(), kGlyphs[1]);
    // ExpectChar tied the JSON to what the user entered; this ties it to the stored bytes.
    // Together they show that the file and the dump both agree with the editor's input.
    for (const QJsonValue& c : chars) ExpectFileBytes(c.toObject(), ReadBytes(font));
}

TEST(DumpJson, OneCharacterByCodeOrAsTyped) {
    TempDir dir;
    const std::string font = dir.Path("editor.zsf");
    ASSERT_TRUE(WriteFontAsEditor(font, kGlyphs));
    // The glyph member is a reference into kGlyphs, which outlives the test, so copying the rows
    // is harmless.
    struct Case {
        std::vector<std::string> select;
        const EditorGlyph& glyph;
    };
    // 54992 and 0xd6d0 are the same number, and the typed character has to be turned into that
    // code page 936 code rather than its Unicode value. The rows also cover both ways of giving an
    // option its value, as the next argument and after "=".
    for (const Case& c : std::vector<Case>{{{"--char", "中"}, kGlyphs[1]},
                                           {{"--code", "54992"}, kGlyphs[1]},
                                           {{"--code=0xd6d0"}, kGlyphs[1]},
                                           {{"--char", "A"}, kGlyphs[0]},
                                           {{"--code", "7"}, kGlyphs[2]}}) {
        // The second part exists only when the value is an argument of its own; the "--code=" form
        // has just one element.
        SCOPED_TRACE(c.select[0] + (c.select.size() > 1 ? " " + c.select[1] : ""));
        std::vector<std::string> args{"dump", font, "--json"};
        args.insert(args.end(), c.select.begin(), c.select.end());
        const ToolRun run = RunZsfHere(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const QJsonArray chars = ParseJson(run.out)["chars"].toArray();
        ASSERT_EQ(chars.size(), 1);
        ExpectChar(chars[0].toObject(), c.glyph);
    }
}

TEST(DumpJson, KerningPairsInStoredOrder) {
    TempDir dir;
    // V's pairs are stored with T before A, against code order, so a dump that sorted them would
    // fail. T has no glyph in this font, and its pair must be listed all the same.
    const BuiltFont built = BuildFont(
        {{'A', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {}},
         {'V', {{5, {{0, 10}, {4, 0}, {8, 10}}}}, 0.5f, 0.25f, {{'T', -0.5f}, {'A', -0.75f}}}},
        90);
    WriteBytes(dir.Path("kern.zsf"), built.bytes);
    const ToolRun run = RunZsfHere({"dump", dir.Path("kern.zsf"), "--char", "V", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject v = ParseJson(run.out)["chars"].toArray()[0].toObject();
    EXPECT_EQ(v["glyph"].toObject()["curves"].toArray()[0].toObject()["head"].toInt(), 5);
    const QJsonArray pairs = v["size"].toObject()["kerning"].toArray();
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].toObject()["prevChar"].toInt(), 'T');
    // -0.5 and -0.75 are exact in binary, so they can be compared as doubles without the bit
    // helpers.
    EXPECT_EQ(pairs[0].toObject()["kerning"].toDouble(), -0.5);
    EXPECT_EQ(pairs[1].toObject()["prevChar"].toInt(), 'A');
    EXPECT_EQ(pairs[1].toObject()["kerning"].toDouble(), -0.75);
    // The advance is left bearing, ink width and right bearing added up: 0.5 + 8 + 0.25 = 8.75.
    EXPECT_EQ(v["size"].toObject()["advance"].toDouble(), 8.75);
}

TEST(Dump, TextShowsTheSameNumbers) {
    TempDir dir;
    const std::string font = dir.Path("editor.zsf");
    ASSERT_TRUE(WriteFontAsEditor(font, kGlyphs));
    // A glyph of one point has no width or height, so its scales of 2 and 3 change nothing. Only
    // the shift shows: 0.6666667 + 0.125 = 0.7916667.
    const ToolRun run = RunZsfHere({"dump", font, "--code", "7"});
    ASSERT_EQ(run.status, 0) << run.err;
    // (1/3, 2/3) scaled about itself, moved to the left bearing 0 and raised by 0.125.
    EXPECT_NE(run.out.find("code 7 (0x0007)\n  glyph: 1 curve, extent (0, 0.7916667) to "
                           "(0, 0.7916667)\n    curve 0 (head 0, 1 point): (0, 0.7916667)\n"
                           "  bearings: left 0, right 0\n"),
              std::string::npos)
        << run.out;
}

TEST(Dump, RecordsThatCannotBeReadShowAsDamaged) {
    TempDir dir;
    BuiltFont built = BuildFont(
        {{'A', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {}}, {'B', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {}}},
        'B' + 1);
    // The first point's x comes after the curve count (2 bytes) and the curve's head and point
    // count (3 bytes). One value that is no number makes the whole glyph unreadable.
    PutF32(built.bytes, built.curveAt.at('A') + 2 + 3, std::numeric_limits<float>::quiet_NaN());
    // B's size entry now points past the end of the file, while its curve entry stays good. Each
    // character thus has one damaged record and one that can be read.
    PutU32(built.bytes, built.sizeTablePos + 4 * 'B', 0xFFFFFFFF);
    WriteBytes(dir.Path("damaged.zsf"), built.bytes);

    const ToolRun json = RunZsfHere({"dump", dir.Path("damaged.zsf"), "--json"});
    // Damaged records do not make dump fail: it shows what can be read, marks the rest and exits
    // with 0. Judging the file is left to check.
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonArray chars = ParseJson(json.out)["chars"].toArray();
    ASSERT_EQ(chars.size(), 2);
    const QJsonObject a = chars[0].toObject(), b = chars[1].toObject();
    EXPECT_TRUE(a["glyph"].isNull());
    // The glyph is null, and the flag beside it says why. The flag is left out for a record that
    // reads well, as the missing sizeDamaged shows.
    EXPECT_TRUE(a["glyphDamaged"].toBool());
    EXPECT_TRUE(a["size"].isObject());
    EXPECT_FALSE(a.contains("sizeDamaged"));
    EXPECT_TRUE(b["glyph"].isObject());
    EXPECT_TRUE(b["size"].isNull());
    EXPECT_TRUE(b["sizeDamaged"].toBool());

    const ToolRun text = RunZsfHere({"dump", dir.Path("damaged.zsf")});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("code 65 'A'\n  glyph: damaged, cannot be read\n  bearings: left 1"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  size record: damaged, cannot be read\n"), std::string::npos)
        << text.out;
}

// A hostile file may let every code name one large record: shown for each
// code, a file of a few hundred kilobytes dumped to tens of gigabytes.
TEST(Dump, ARecordSharedByCodesIsShownOnce) {
    TempDir dir;
    BuiltFont built = BuildFont({{'A', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {{'T', -0.5f}}},
                                 {'B', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {}}},
                                'C' + 1);
    // Points both table entries of B and C at A's records. C was given no character, so without
    // this it would have none.
    for (const std::uint16_t code : {'B', 'C'}) {
        PutU32(built.bytes, built.curveTablePos + 4 * code, built.curveAt.at('A'));
        PutU32(built.bytes, built.sizeTablePos + 4 * code, built.sizeAt.at('A'));
    }
    // Gives B its own size record back. B now shares only the glyph and C shares both, so the two
    // kinds of record have to be tracked apart.
    PutU32(built.bytes, built.sizeTablePos + 4 * 'B', built.sizeAt.at('B'));
    WriteBytes(dir.Path("shared.zsf"), built.bytes);

    const ToolRun text = RunZsfHere({"dump", dir.Path("shared.zsf")});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("code 66 'B'\n  glyph: the record of code 65 'A', shown above\n"
                            "  bearings: left 1, right 1\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("code 67 'C'\n  glyph: the record of code 65 'A', shown above\n"
                            "  size record: the record of code 65 'A', shown above\n"),
              std::string::npos)
        << text.out;
    // The first and the last match are at the same place, so the text occurs no more than once,
    // though A and C both name the record with the pair.
    EXPECT_EQ(text.out.find("kerning after"), text.out.rfind("kerning after")) << text.out;

    const ToolRun json = RunZsfHere({"dump", dir.Path("shared.zsf"), "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonArray chars = ParseJson(json.out)["chars"].toArray();
    ASSERT_EQ(chars.size(), 3);
    EXPECT_TRUE(chars[0].toObject()["glyph"].toObject().contains("curves"));
    // sameAs gives the first code that showed the record, so a reader of the JSON can look the
    // curves up there.
    EXPECT_EQ(chars[1].toObject()["glyph"].toObject()["sameAs"].toInt(), 'A');
    EXPECT_TRUE(chars[1].toObject()["size"].toObject().contains("advance"));
    EXPECT_EQ(chars[2].toObject()["size"].toObject()["sameAs"].toInt(), 'A');
    // Sharing a record is not damage, so the flag must stay away.
    EXPECT_FALSE(chars[2].toObject().contains("glyphDamaged"));

    // When C is the only character asked for, no earlier one has shown the record, so it is
    // written out in full and not as a reference to A.
    const ToolRun one = RunZsfHere({"dump", dir.Path("shared.zsf"), "--code", "67"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out.find("kerning after code 84 'T': -0.5"), std::string::npos) << one.out;
}

// Distinct size records may overlap to claim the same pairs again and again
// (a file of 800 KB dumped 1.5 GB): one that begins inside another is named,
// not shown, and check looks at the pairs once.
TEST(Dump, ASizeRecordInsideAnotherIsNamedNotShown) {
    TempDir dir;
    BuiltFont built = BuildFont({{'A', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {{'T', -0.5f}, {'V', 1}}},
                                 {'B', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {}}},
                                'B' + 1);
    // A's size record has two pairs and so covers 34 + 2 * 6 = 46 bytes from here, which is the
    // range that B's record will begin in.
    const std::uint32_t a = built.sizeAt.at('A');
    // B's record begins 6 bytes into A's: its pair count is A's reserved
    // field, its one pair A's second, whose kerning is no number.
    PutF32(built.bytes, a + 34 + 6 + 2, std::numeric_limits<float>::quiet_NaN());
    // A pair count is at 24 in its record, so for a record starting at a + 6 it is at a + 30. That
    // record's first pair is then at a + 6 + 34 = a + 40, which is where A's second pair begins.
    PutU16(built.bytes, a + 30, 1);
    PutU32(built.bytes, built.sizeTablePos + 4 * 'B', a + 6);
    WriteBytes(dir.Path("inside.zsf"), built.bytes);

    const ToolRun text = RunZsfHere({"dump", dir.Path("inside.zsf")});
    ASSERT_EQ(text.status, 0) << text.err;
    // B's curve record was left alone, so its glyph must still be shown in full; just the size
    // record is replaced by the remark.
    EXPECT_NE(text.out.find("code 66 'B'\n  glyph: 1 curve, extent (0, 0) to (4, 10)\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  size record: begins inside the size record of code 65 'A' (see "
                            "zsf check)\n"),
              std::string::npos)
        << text.out;
    const ToolRun json = RunZsfHere({"dump", dir.Path("inside.zsf"), "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const QJsonArray chars = ParseJson(json.out)["chars"].toArray();
    ASSERT_EQ(chars.size(), 2);
    // beginsInside is a different key from sameAs: the two records overlap but are not the same
    // one, so A's values must not be taken for B's.
    EXPECT_EQ(chars[1].toObject()["size"].toObject()["beginsInside"].toInt(), 'A');

    const ToolRun check = RunZsfHere({"check", dir.Path("inside.zsf")});
    EXPECT_EQ(check.status, 1);
    // The bad kerning belongs to a pair that both records claim, yet it may be reported only once.
    EXPECT_EQ(check.out.find("not a finite number"), check.out.rfind("not a finite number"))
        << check.out;
    EXPECT_NE(check.out.find("shares bytes with"), std::string::npos) << check.out;

    // A's left bearing no number: A cannot be read, but its record still holds B's.
    PutF32(built.bytes, a + 16, std::numeric_limits<float>::quiet_NaN());
    WriteBytes(dir.Path("inside.zsf"), built.bytes);
    const ToolRun damaged = RunZsfHere({"dump", dir.Path("inside.zsf")});
    EXPECT_NE(damaged.out.find("  size record: begins inside the size record of code 65 'A'"),
              std::string::npos)
        << damaged.out;
}

// A curve record may begin inside another and still read as a glyph (here
// B's curve count is the last two bytes of A's first point, its one curve A's
// second): such records, many of them, made dump write 395 MB from 800 KB.
TEST(Dump, ACurveRecordInsideAnotherIsNamedNotRead) {
    TempDir dir;
    // Stored with the low byte first, these bits are 00 00 01 00. Read as a u16, the last two
    // bytes give 1, the curve count that B's record needs.
    const float tiny = std::bit_cast<float>(std::uint32_t{0x00010000});  // ends in 01 00
    BuiltFont built = BuildFont({{'A', {{0, {{0, tiny}}}, {0, {{4, 10}}}}, 1, 1, {}},
                                 {'B', {{0, {{0, 0}, {4, 10}}}}, 1, 1, {}}},
                                'B' + 1);
    // The 11 skips A's curve count (2), the first curve's head and point count (3), x (4) and half
    // of y (2). B's record then reads a count of 1, head 0, one point and (4, 10), and ends
    // exactly where A's does.
    PutU32(built.bytes, built.curveTablePos + 4 * 'B', built.curveAt.at('A') + 11);
    WriteBytes(dir.Path("inside.zsf"), built.bytes);

    const ToolRun dump = RunZsfHere({"dump", dir.Path("inside.zsf")});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("code 66 'B'\n  glyph: begins inside the curve record of code 65 'A' "
                            "(see zsf check)\n"),
              std::string::npos)
        << dump.out;
    // The rule needs the other record to be known. With only B asked for, A's record is not looked
    // at, and B's bytes read as an ordinary glyph.
    const ToolRun one = RunZsfHere({"dump", dir.Path("inside.zsf"), "--code", "66"});
    EXPECT_NE(one.out.find("glyph: 1 curve"), std::string::npos) << one.out;  // alone, it reads
    // The other commands follow the same rule: info counts such a glyph apart from the others, and
    // travel names it on the error stream.
    const ToolRun info = RunZsfHere({"info", dir.Path("inside.zsf")});
    EXPECT_NE(info.out.find("glyphs: 1 (and 1 whose records begin inside another's"),
              std::string::npos)
        << info.out;
    const ToolRun travel = RunZsfHere({"travel", dir.Path("inside.zsf")});
    EXPECT_NE(travel.err.find("code 66 'B' begins inside another's"), std::string::npos)
        << travel.err;
    // Neither record is damaged when read alone, so the overlap is what makes the file fail the
    // check.
    const ToolRun check = RunZsfHere({"check", dir.Path("inside.zsf")});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("the curve record of code 66 'B' shares bytes with the curve record "
                             "of code 65 'A'"),
              std::string::npos)
        << check.out;

    // A's first x no number: A cannot be read, but its record still holds B.
    PutF32(built.bytes, built.curveAt.at('A') + 2 + 3, std::numeric_limits<float>::quiet_NaN());
    WriteBytes(dir.Path("inside.zsf"), built.bytes);
    const ToolRun damaged = RunZsfHere({"dump", dir.Path("inside.zsf")});
    EXPECT_NE(damaged.out.find("code 65 'A'\n  glyph: damaged, cannot be read\n"),
              std::string::npos)
        << damaged.out;
    EXPECT_NE(damaged.out.find("code 66 'B'\n  glyph: begins inside the curve record of code 65 "
                               "'A' (see zsf check)\n"),
              std::string::npos)
        << damaged.out;
}

}  // namespace
