// zsf check's warnings: a small font per kind gives exactly that warning, with
// its code and character; a font without faults gives none; warnings leave the
// font sound (exit 0) unless --strict, and damage still exits 1.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

#include "tool_test_support.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The table needs an entry for each code up to the highest one used, so a font holding kZhong
// (54992) needs a count of 54993.
constexpr std::uint16_t kA = 'A', kB = 'B', kZhong = 0xD6D0;

// A font whose cell is 20 high: ascent 14, descent 6 (the new-font defaults).
std::string WriteFont(const TempDir& dir, const std::vector<TestChar>& chars,
                      std::uint32_t charCount = 'C') {
    // The name is fixed, so a second call with the same folder replaces the first font. The
    // default count of 'C' = 67 covers codes 0 to 66, just enough for A and B.
    const std::string path = dir.Path("font.zsf");
    WriteBytes(path, BuildFont(chars, charCount).bytes);
    return path;
}

// The crossbar's ends (2, 5) and (6, 5) lie exactly on the two legs, so this glyph also shows that
// touching strokes give no warning. Fonts that test B's kerning include it so that a pair after A
// names a code that has a glyph.
const TestChar kSoundA{kA, {{0, {{0, 0}, {4, 10}, {8, 0}}}, {0, {{2, 5}, {6, 5}}}}, 1, 1, {}};

// Each row must cause one warning and no other, so a new font has to avoid all the other kinds,
// such as ink outside the cell.
struct Case {
    const char* name;
    std::vector<TestChar> chars;
    std::uint32_t charCount;
    std::uint16_t code;
    const char* character;  // as JSON gives it; nullptr for null
    const char* kind;
};

std::vector<Case> Cases() {
    // Ink may pass the cell's edge by 1/50 of the height, here 20 / 50 = 0.4. A top of 16 is 2
    // above the ascent of 14, and a bottom of -7 is 1 below the descent of -6. In the advance row
    // the advance is 1 + 4 - 2 = 3, less than the ink's own width of 4. The coordinate 2e6 is far
    // above the ascent as well, but is expected as bad-coordinate alone.
    return {
        {"kerning pair naming a code without a glyph",
         {kSoundA, {kB, {{0, {{0, 0}, {0, 10}}}}, 1, 1, {{'Z', -1}}}},
         'C',
         kB,
         "B",
         "kerning-without-glyph"},
        {"kerning pair naming one code twice",
         {kSoundA, {kB, {{0, {{0, 0}, {0, 10}}}}, 1, 1, {{kA, -1}, {kA, -2}}}},
         'C',
         kB,
         "B",
         "kerning-twice"},
        {"segment of no length",
         {{kA, {{0, {{0, 0}, {4, 10}, {4, 10}, {8, 0}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "zero-length-segment"},
        {"segment drawn twice, the second time the other way round",
         {{kA, {{0, {{0, 0}, {4, 10}, {8, 0}}}, {0, {{8, 0.001f}, {4, 10}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "segment-drawn-twice"},
        {"stroke that turns back over itself",
         {{kA, {{0, {{0, 0}, {0, 10}, {0, 4}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "stroke-retraces"},
        {"ink above the ascent",
         {{kA, {{0, {{0, 0}, {0, 16}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "outside-cell"},
        {"ink below the descent",
         {{kA, {{0, {{0, 0}, {0, -7}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "outside-cell"},
        {"ink beyond the advance",
         {{kA, {{0, {{0, 0}, {4, 10}}}}, 1, -2, {}}},
         'C',
         kA,
         "A",
         "outside-cell"},
        {"coordinate that is no number",
         {{kA, {{0, {{0, 0}, {kNaN, 10}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "bad-coordinate"},
        {"absurd coordinate",
         {{kA, {{0, {{0, 0}, {4, 2e6f}}}}, 1, 1, {}}},
         'C',
         kA,
         "A",
         "bad-coordinate"},
        {"a CJK character is named by its character",
         {{kZhong, {{0, {{0, 0}, {5, 5}, {5, 5}}}}, 1, 1, {}}},
         kZhong + 1,
         kZhong,
         "中",
         "zero-length-segment"},
    };
}

QJsonObject CheckJson(const std::string& path, const TempDir& dir, int expectedStatus) {
    const ToolRun run = RunZsfProgram({"check", path, "--json"}, dir);
    EXPECT_EQ(run.status, expectedStatus) << run.out << run.err;
    // Output that is not JSON gives an empty object here, whose missing fields read as false or as
    // empty arrays. Callers therefore also test a field that must have a value, such as sound
    // being true.
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

TEST(CheckWarnings, EachFaultGivesExactlyItsWarning) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A folder for each row, because WriteFont always uses the same file name.
        TempDir dir;
        const std::string path = WriteFont(dir, c.chars, c.charCount);
        const QJsonObject json = CheckJson(path, dir, 0);
        EXPECT_TRUE(json["sound"].toBool());
        EXPECT_TRUE(json["problems"].toArray().isEmpty());
        const QJsonArray warnings = json["warnings"].toArray();
        // The size is asserted before warnings[0] is read. On failure the message shows the
        // warnings that came instead.
        ASSERT_EQ(warnings.size(), 1) << QJsonDocument(warnings).toJson().toStdString();
        const QJsonObject w = warnings[0].toObject();
        EXPECT_EQ(w["code"].toInt(), c.code);
        EXPECT_EQ(w["char"].toString().toStdString(), c.character);
        EXPECT_EQ(w["kind"].toString().toStdString(), c.kind);
        EXPECT_FALSE(w["detail"].toString().isEmpty());

        // The same file again with --strict: the status turns from 0 to 1, but the last line still
        // calls the font sound, since warnings are not damage.
        const ToolRun strict = RunZsfProgram({"check", path, "--strict"}, dir);
        EXPECT_EQ(strict.status, 1);
        EXPECT_NE(strict.out.find(path + ": sound, 1 warning\n"), std::string::npos) << strict.out;
        EXPECT_NE(strict.out.find(std::string(": ") + c.kind + ": "), std::string::npos);
    }
}

TEST(CheckWarnings, AFontWithoutFaultsHasNone) {
    TempDir dir;
    // Strokes that cross, touch at their ends and meet in a corner are no fault;
    // nor is ink that overshoots the ascent by less than 1/50 of the height.
    const std::string path =
        WriteFont(dir, {kSoundA,
                        {kB,
                         {{0, {{0, 0}, {0, 14.3f}, {5, 14.3f}}}, {0, {{5, 14.3f}, {0, 7}}}},
                         1,
                         1,
                         {{kA, -0.5f}}}});
    const QJsonObject json = CheckJson(path, dir, 0);
    EXPECT_TRUE(json["warnings"].toArray().isEmpty());
    const ToolRun strict = RunZsfProgram({"check", path, "--strict"}, dir);
    // With --strict a single warning would give status 1, so this run confirms that there is none.
    EXPECT_EQ(strict.status, 0);
    EXPECT_EQ(strict.out, path + ": sound\n");
}

TEST(CheckWarnings, TheRebuiltExampleFileIsSoundWithOneWarning) {
    // The 367-byte example: code 1 has one curve of two points and one pair
    // naming code 0, which has no glyph.
    TempDir dir;
    const std::string path = dir.Path("example.zsf");
    WriteBytes(path, BuildFont({{1, {{0, {{2, -1}, {6.5f, 12}}}}, 2, 1, {{0, -0.5f}}}}, 3).bytes);
    // The size follows from the layout: 282 for the header, 2 * 3 * 4 = 24 for the tables, 2 + 3 +
    // 2 * 8 = 21 for the curve record and 34 + 6 = 40 for the size record, 367 in all.
    ASSERT_EQ(ReadBytes(path).size(), 367u);
    // Code 0 lies inside the tables of 3 entries but has no record, while the 'Z' used above lies
    // past the tables' end; both count as having no glyph. Codes 0 and 1 are shown in hex here,
    // where B would be shown as a character.
    const ToolRun run = RunZsfProgram({"check", path}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "warning: code 1 (0x0001): kerning-without-glyph: kerning pair 0 names code 0 "
              "(0x0000), which has no glyph\n" +
                  path + ": sound, 1 warning\n");
}

TEST(CheckWarnings, DamageStillExitsOneAndIsToldApart) {
    TempDir dir;
    BuiltFont font = BuildFont({kSoundA}, 'C');
    // The glyph is the sound one, so the header's descent ratio at 186 is the only fault. It gives
    // status 1 without --strict.
    PutF32(font.bytes, 186, 130);
    const std::string path = dir.Path("damaged.zsf");
    WriteBytes(path, font.bytes);
    const QJsonObject json = CheckJson(path, dir, 1);
    EXPECT_FALSE(json["sound"].toBool());
    const QJsonArray problems = json["problems"].toArray();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].toObject()["offset"].toInt(), 186);
    EXPECT_NE(problems[0].toObject()["what"].toString().indexOf("fDescentRatio"), -1);
    EXPECT_EQ(json["file"].toString().toStdString(), path);
}

}  // namespace
