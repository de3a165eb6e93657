// zsf check: a table of damaged files, each a few bytes changed in a sound
// one, and the exact problems (offset and what) that the check names for each.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tool_test_support.h"
#include "tools/zsf/font_check.h"

namespace {

// Both values reach the check through PutF32. Its messages print them as "nan" and "inf", which
// the expected texts below rely on.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::uint16_t kA = 'A', kT = 'T', kV = 'V';

// A, T and V with glyphs and bearings; T has one kerning pair (after A), V two
// (after A and after T). V's records are the last bytes of the file. A's glyph
// starts at y = 0, so its size record holds four zero bytes at fMinY.
BuiltFont SoundFont() {
    // The 90 is the entry count of both offset tables, so it must exceed the highest code, 'V' =
    // 86. Each table takes 4 * 90 = 360 bytes: the curve table starts at 282, right after the
    // header, and the size table at 282 + 360 = 642. Several expected texts contain these numbers,
    // so changing the count means changing them too.
    return BuildFont(
        {
            {kA,
             {{0, {{0, 0}, {4, 10}}}, {3, {{4, 10}, {8, 0}}}, {0, {{2, 5}, {6, 5}}}},
             1,
             1.5f,
             {}},
            {kT, {{0, {{0, 10}, {8, 10}}}, {0, {{4, 10}, {4, 0}}}}, 0.25f, 0.25f, {{kA, 0.1f}}},
            {kV, {{0, {{0, 10}, {4, 0}, {8, 10}}}}, 0.5f, 0.5f, {{kA, -0.75f}, {kT, -0.5f}}},
        },
        90);
}

// The offset must match exactly, but the text only has to contain says, so a message may be
// reworded around that part without breaking the table.
struct Expected {
    std::uint64_t offset;
    const char* says;  // a part of the problem's text
};

// One row of the table: damage edits a fresh sound font in place, and problems lists everything
// the check may then report. An empty list means that the change has to be accepted.
struct Case {
    const char* name;
    std::function<void(BuiltFont&)> damage;
    std::vector<Expected> problems;  // in offset order
};

// Offset of kerning pair i in a code's size record. Pairs follow the 34 fixed bytes and take 6
// bytes each, a u16 code and then the f32 kerning, so the kerning of pair 1 is at 34 + 6 + 2 = 42.
// The code needs a size record, or at() throws.
std::uint32_t Pair(const BuiltFont& f, std::uint16_t code, int i) {
    return f.sizeAt.at(code) + 34 + 6 * i;
}

std::vector<Case> Cases() {
    // An undamaged copy that supplies the expected offsets. They are computed while the table is
    // built, so the rows keep no reference to this local; the damage functions capture nothing and
    // take positions from the font they are given.
    const BuiltFont f = SoundFont();
    // A fault must not bring follow-up reports with it. A descent ratio of 130 also breaks the
    // rule that ascent is 100 minus descent, yet just the range problem is expected. Where T's
    // curve record is moved into A's size record or into the size table, it lands on zero bytes
    // and reads as a record of no curves, which leaves the overlap as the sole problem.
    return {
        {"sound file", [](BuiltFont&) {}, {}},
        {"two codes naming one curve record is allowed",
         [](BuiltFont& x) { PutU32(x.bytes, x.curveTablePos + 4 * 'B', x.curveAt.at(kA)); },
         {}},
        // Walking a shared record for each code that names it would let a small
        // file make the check's time and problem list grow with its square.
        {"a damaged record that two codes name is told once",
         [](BuiltFont& x) {
             // B has no glyph of its own, so this makes it a second name for V's record. The
             // problem is expected under code 66, the lower of the two, and not again under 86.
             PutU32(x.bytes, x.curveTablePos + 4 * 'B', x.curveAt.at(kV));
             // The first u16 of a curve record is its curve count. Each curve needs at least 3
             // bytes, so 65535 of them cannot fit in this small file.
             PutU16(x.bytes, x.curveAt.at(kV), 0xFFFF);
         },
         {{f.curveAt.at(kV), "code 66 'B': the curve record of 65535 curves runs past the end"}}},
        {"shorter than a header",
         [](BuiltFont& x) { x.bytes.resize(100); },
         {{0, "100 bytes, fewer than the 282 of a font header"}}},
        {"blank instead of NUL after the magic",
         [](BuiltFont& x) { x.bytes[15] = ' '; },
         {{0, "no font magic"}}},
        {"unknown version 768",
         [](BuiltFont& x) { PutU32(x.bytes, 150, 768); },
         {{150, "nVersion is 768"}}},
        {"cell height that is no number",
         [](BuiltFont& x) { PutF32(x.bytes, 170, kNaN); },
         {{170, "fSingleHeight is nan, not a finite number"}}},
        {"descent ratio above 100",
         [](BuiltFont& x) { PutF32(x.bytes, 186, 130); },
         {{186, "fDescentRatio is 130, outside 0 to 100"}}},
        {"ascent ratio not 100 minus the descent",
         [](BuiltFont& x) { PutF32(x.bytes, 182, 60); },
         {{182, "fAscentRatio is 60, not 100 minus fDescentRatio (70)"}}},
        {"nCharCount above 65536",
         [](BuiltFont& x) { PutU32(x.bytes, 174, 70000); },
         {{174, "nCharCount is 70000, more than the 65536"}}},
        {"nCharCount larger than the tables",
         [](BuiltFont& x) { PutU32(x.bytes, 174, 20000); },
         {{178, "curve offset table (80000 bytes at 282) runs past the end"},
          {198, "size offset table (80000 bytes at 642) runs past the end"}}},
        {"curve table inside the header",
         [](BuiltFont& x) { PutU32(x.bytes, 178, 100); },
         {{178, "curve offset table (360 bytes at 100) starts inside the 282-byte header"}}},
        {"size table overlapping the curve table's last entry",
         [](BuiltFont& x) { PutU32(x.bytes, 198, x.sizeTablePos - 4); },
         {{198, "the size offset table (at 638) shares bytes with the curve offset table"}}},
        {"curve entry past the end of the file",
         [](BuiltFont& x) { PutU32(x.bytes, x.curveTablePos + 4 * kT, 0xFFFFFFF0); },
         {{f.curveTablePos + 4 * kT,
           "code 84 'T': its curve record offset 4294967280 lies past the end"}}},
        {"curve count running past the end",
         [](BuiltFont& x) { PutU16(x.bytes, x.curveAt.at(kV), 0xFFFF); },
         {{f.curveAt.at(kV), "code 86 'V': the curve record of 65535 curves runs past the end"}}},
        {"infinite left bearing",
         [](BuiltFont& x) { PutF32(x.bytes, x.sizeAt.at(kV) + 16, kInf); },
         {{f.sizeAt.at(kV) + 16, "code 86 'V': fLeftSide is inf, not a finite number"}}},
        {"kerning pairs past the end of the file",
         [](BuiltFont& x) { PutU16(x.bytes, x.sizeAt.at(kV) + 24, 500); },
         {{f.sizeAt.at(kV) + 24, "nKernCount is 500, but the file holds only 2 of its pairs"}}},
        {"file cut inside the last pair",
         [](BuiltFont& x) { x.bytes.resize(x.bytes.size() - 4); },
         {{f.sizeAt.at(kV) + 24, "nKernCount is 2, but the file holds only 1 of its pairs"}}},
        {"kerning that is no number",
         [](BuiltFont& x) { PutF32(x.bytes, Pair(x, kT, 0) + 2, kNaN); },
         {{Pair(f, kT, 0) + 2, "code 84 'T': kerning pair 0 has kerning nan"}}},
        {"curve record inside another code's size record",
         [](BuiltFont& x) { PutU32(x.bytes, x.curveTablePos + 4 * kT, x.sizeAt.at(kA) + 4); },
         {{f.sizeAt.at(kA) + 4,
           "the curve record of code 84 'T' shares bytes with the size record of code 65 'A'"}}},
        {"curve record inside the size table",
         [](BuiltFont& x) { PutU32(x.bytes, x.curveTablePos + 4 * kT, x.sizeTablePos); },
         {{f.sizeTablePos,
           "the curve record of code 84 'T' shares bytes with the size offset table"}}},
        {"three faults at once, all named",
         [](BuiltFont& x) {
             // The faults lie in the header, in T's kerning and in V's bearing, which shows that
             // the check goes on after a bad header field and after a bad record.
             PutF32(x.bytes, 170, kNaN);
             PutF32(x.bytes, Pair(x, kT, 0) + 2, kNaN);
             PutF32(x.bytes, x.sizeAt.at(kV) + 16, kInf);
         },
         {{170, "fSingleHeight is nan"},
          {Pair(f, kT, 0) + 2, "has kerning nan"},
          {f.sizeAt.at(kV) + 16, "fLeftSide is inf"}}},
    };
}

TEST(Check, NamesEachProblemOfDamagedFiles) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so no damage carries over to the next one.
        BuiltFont font = SoundFont();
        c.damage(font);
        const CheckResult result = CheckFontFile(font.bytes);
        // The lambda runs only when the counts differ, and lists what the check did report. A
        // failure here ends the whole test, so later rows are not tried; it also keeps the
        // indexing below within both lists.
        ASSERT_EQ(result.problems.size(), c.problems.size()) << [&] {
            std::string all;
            for (const CheckProblem& p : result.problems)
                all += std::to_string(p.offset) + ": " + p.text + "\n";
            return all;
        }();
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_EQ(result.problems[i].offset, c.problems[i].offset) << result.problems[i].text;
            EXPECT_NE(result.problems[i].text.find(c.problems[i].says), std::string::npos)
                << result.problems[i].text;
        }
    }
}

TEST(Check, Version1FilesAreCheckedByTheUpgrade) {
    // With no characters and a count of 0 the file is the 282-byte header alone, so changing the
    // version field to 256 (0x100) is enough to make a version 1.0 file.
    BuiltFont headerOnly = BuildFont({}, 0);
    PutU32(headerOnly.bytes, 150, 256);
    const CheckResult sound = CheckFontFile(headerOnly.bytes);
    EXPECT_TRUE(sound.Sound());
    // An old version is no fault: the file stays sound and the version is told in a note, apart
    // from the problems.
    ASSERT_EQ(sound.notes.size(), 1u);
    EXPECT_NE(sound.notes[0].find("version 1.0"), std::string::npos);

    Bytes damaged = headerOnly.bytes;
    // The one entry would take bytes 282 to 285 of a file that is 282 bytes long. The problem is
    // placed at the count field, 174, not at the table offset field, 178.
    PutU32(damaged, 174, 1);  // one table entry, but the file ends with the header
    PutU32(damaged, 178, 282);
    const CheckResult result = CheckFontFile(damaged);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].offset, 174u);
    EXPECT_NE(result.problems[0].text.find("version 1.0 content is damaged"), std::string::npos);
}

TEST(Check, ProgramReportsOneLinePerProblemAndItsStatus) {
    TempDir dir;
    WriteBytes(dir.Path("sound.zsf"), SoundFont().bytes);
    BuiltFont damaged = SoundFont();
    // Byte 15 is the NUL that ends the 15 letters and blanks of the magic. With the ratio at 186
    // this gives two problems, to test both their order and the plural in the last line.
    damaged.bytes[15] = ' ';
    PutF32(damaged.bytes, 186, 130);
    WriteBytes(dir.Path("damaged.zsf"), damaged.bytes);

    const ToolRun sound = RunZsfProgram({"check", dir.Path("sound.zsf")}, dir);
    EXPECT_EQ(sound.status, 0);
    EXPECT_EQ(sound.out, dir.Path("sound.zsf") + ": sound\n");
    EXPECT_EQ(sound.err, "");

    const ToolRun bad = RunZsfProgram({"check", dir.Path("damaged.zsf")}, dir);
    // Status 1 means that the file was read and found damaged. The report still goes to standard
    // output, and the error stream stays empty.
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out,
              "offset 0: no font magic: the first 16 bytes are not \"ZYR SINGLE FONT\" and a NUL\n"
              "offset 186: fDescentRatio is 130, outside 0 to 100\n" +
                  dir.Path("damaged.zsf") + ": damaged, 2 problems\n");
    EXPECT_EQ(bad.err, "");

    struct Unreadable {
        const char* name;
        std::vector<std::string> args;
    };
    // Status 2 is kept for runs that never get to judge a font, whether the path or the arguments
    // are at fault. Scripts can tell them from damage by the status and by the empty standard
    // output.
    for (const Unreadable& u : std::vector<Unreadable>{
             {"missing file", {"check", dir.Path("none.zsf")}},
             {"folder", {"check", dir.Path("")}},
             {"no FONT", {"check"}},
             {"two FONTs", {"check", dir.Path("sound.zsf"), dir.Path("sound.zsf")}},
             {"unknown option", {"check", "--fix", dir.Path("sound.zsf")}},
         }) {
        SCOPED_TRACE(u.name);
        const ToolRun run = RunZsfProgram(u.args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.ErrLines(), 1) << run.err;
        // rfind with start 0 can match only at the beginning, so this tests that the line starts
        // with the command's name.
        EXPECT_EQ(run.err.rfind("zsf check: ", 0), 0u) << run.err;
    }
}

}  // namespace
