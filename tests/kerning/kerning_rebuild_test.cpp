// The rebuild of a font file that stores one kerning pair, on bytes in memory.
#include "kerning/kerning_rebuild.h"

#include <gtest/gtest.h>

#include "tests/kerning/kerning_fixtures.h"

namespace {

// Checks the file image that a rebuild returns when one pair's value is set: a 282-byte header, a
// table of curve record positions, a table of size record positions, then the records. The pair
// lives in the right-hand character's size record, under the left-hand code. Tests build a font in
// memory, run the rebuild and compare the result with bytes patched or assembled by hand. This
// helper reports a wrong status without stopping the test, so the size is asserted before single
// fields are read from the result.
Bytes Rebuilt(const Bytes& old, std::uint16_t first, std::uint16_t second, float kerning,
              KerningRebuildStatus expected = KerningRebuildStatus::Rebuilt) {
    const KerningRebuild rebuild = RebuildWithKerning(old, first, second, kerning);
    EXPECT_EQ(rebuild.status, expected);
    return rebuild.Bytes();
}

// Pins the offsets that other tests use as plain numbers. With three codes each table takes 3 * 4
// = 12 bytes, so the tables start at 282 and 294, and code 1's entries lie 4 bytes into each. Its
// size record at 327 has the pair count at +24 and the first pair at +34, so the left-hand code is
// at 361 and the value at 363, ending the file at 367.
TEST(KerningRebuild, WorkedExampleFileHasTheDocumentedLayout) {
    const Bytes file = WorkedExampleFont().bytes;
    ASSERT_EQ(file.size(), 367u);
    EXPECT_EQ(GetU32(file, 178), 282u);
    EXPECT_EQ(GetU32(file, 198), 294u);
    EXPECT_EQ(GetU32(file, 282 + 4), 306u);
    EXPECT_EQ(GetU32(file, 294 + 4), 327u);
    EXPECT_EQ(GetU16(file, 327 + 24), 1u);
    EXPECT_EQ(GetU16(file, 361), 0u);
}

TEST(KerningRebuild, ChangingTheExistingPairRewritesOnlyItsValue) {
    const Bytes old = WorkedExampleFont().bytes;
    // The record already has a pair for left-hand code 0, so its four value bytes are overwritten
    // in place and no count or position changes.
    const Bytes rebuilt = Rebuilt(old, 0, 1, 1.5f);
    EXPECT_EQ(rebuilt, WithF32(old, 363, 1.5f)) << "offsets 363 to 366 only; 367 bytes";
}

TEST(KerningRebuild, ANewLeftHandCharacterAddsAPairBehindTheRecord) {
    const Bytes old = WorkedExampleFont().bytes;
    // Code 2 is not among the record's pairs, so six bytes are appended: the code at 367 and the
    // value at 369, up to 373. The record is the last one in the file, so no table entry has to
    // move.
    const Bytes rebuilt = Rebuilt(old, 2, 1, 1.5f);
    ASSERT_EQ(rebuilt.size(), 373u);
    EXPECT_EQ(GetU16(rebuilt, 327 + 24), 2u);
    EXPECT_EQ(GetU16(rebuilt, 367), 2u);
    EXPECT_EQ(GetF32(rebuilt, 369), 1.5f);
    // Starting from the old bytes makes the comparison catch a change anywhere besides the count
    // and the added pair.
    Bytes expected = old;
    PutU16(expected, 327 + 24, 2);
    PutU16(expected, 367, 2);
    PutF32(expected, 369, 1.5f);
    EXPECT_EQ(rebuilt, expected) << "tables, curve record and the first pair unchanged";
}

// Codes 0 and 2 have table entries but no size record that could hold a pair. This counts as
// success, and pairStored is the sign that the value was dropped; a caller looking at the status
// alone would take it for stored.
TEST(KerningRebuild, RightHandCharacterWithoutSizeRecordRewritesTheSameBytes) {
    const Bytes old = WorkedExampleFont().bytes;
    for (std::uint16_t second : {0, 2}) {
        SCOPED_TRACE(second);
        const KerningRebuild rebuild = RebuildWithKerning(old, 1, second, 1.5f);
        EXPECT_EQ(rebuild.status, KerningRebuildStatus::Rebuilt);
        EXPECT_FALSE(rebuild.pairStored);
        EXPECT_EQ(rebuild.Bytes(), old);
    }
}

TEST(KerningRebuild, RightHandCodeWithoutTableEntryBuildsNothing) {
    const Bytes old = WorkedExampleFont().bytes;
    // The table covers codes 0 to 2, so 3 is the first code past it and 0xFFFF the highest a
    // 16-bit code can be.
    for (std::uint16_t second : {3, 4, 0xFFFF}) {
        SCOPED_TRACE(second);
        const KerningRebuild rebuild = RebuildWithKerning(old, 1, second, 1.5f);
        EXPECT_EQ(rebuild.status, KerningRebuildStatus::NoTableEntry);
        EXPECT_TRUE(rebuild.Pieces().empty());
    }
    // A new font file has no tables at all.
    EXPECT_EQ(RebuildWithKerning(FontBytes(0).bytes, 0, 0, 1.0f).status,
              KerningRebuildStatus::NoTableEntry);
}

TEST(KerningRebuild, EveryPairNamingTheLeftHandCharacterTakesTheValue) {
    // Written by another tool: two pairs for code 0; the rebuild never adds a third.
    FontBytes font(2);
    font.AddSize(1, 1.0f, 1.0f, {{0, 0.5f}, {7, 0.25f}, {0, 0.75f}});
    const Bytes rebuilt = Rebuilt(font.bytes, 0, 1, -2.0f);
    ASSERT_EQ(rebuilt.size(), font.bytes.size());
    // The three pairs are the last 3 * 6 = 18 bytes. Each starts with a two-byte code, which puts
    // the values at +2, +8 and +14; the middle one belongs to code 7 and must keep its 0.25.
    const std::size_t pairs = font.bytes.size() - 18;
    EXPECT_EQ(GetF32(rebuilt, pairs + 2), -2.0f);
    EXPECT_EQ(GetF32(rebuilt, pairs + 8), 0.25f);
    EXPECT_EQ(GetF32(rebuilt, pairs + 14), -2.0f);
}

TEST(KerningRebuild, FirstPairOfARecordWithoutPairs) {
    FontBytes font(2);
    font.AddCurves(0, {{0, {{0, 0}, {1, 1}}}});
    font.AddSize(1, 1.0f, 1.0f);
    const Bytes rebuilt = Rebuilt(font.bytes, 0, 1, 0.5f);
    ASSERT_EQ(rebuilt.size(), font.bytes.size() + 6);
    // Two codes make tables of 8 bytes, so code 1's size entry is at 282 + 8 + 4 = 294. The
    // position is read from the rebuilt table rather than assumed, and the new pair follows the
    // record's 34 fixed bytes.
    const std::uint32_t record = GetU32(rebuilt, 282 + 8 + 4);
    EXPECT_EQ(GetU16(rebuilt, record + 24), 1u);
    EXPECT_EQ(GetU16(rebuilt, record + 34), 0u);
    EXPECT_EQ(GetF32(rebuilt, record + 36), 0.5f);
}

TEST(KerningRebuild, StoringTheSameValueTwiceWritesTheSameBytes) {
    // The first call appends the pair and the second finds it and overwrites it. Since 0.3 has no
    // exact binary form, any rounding on the way through would show as different bytes.
    const Bytes once = Rebuilt(WorkedExampleFont().bytes, 2, 1, 0.3f);
    EXPECT_EQ(Rebuilt(once, 2, 1, 0.3f), once);
}

TEST(KerningRebuild, HeaderBytesOtherThanTheTablePositionsAreCarriedOver) {
    FontBytes font = WorkedExampleFont();
    for (std::size_t i = 16; i < 50; ++i) font.bytes[i] = static_cast<std::uint8_t>(i);
    // From index 256 on the cast wraps, so bytes 256 to 281 hold 0 to 25.
    for (std::size_t i = 202; i < 282; ++i) font.bytes[i] = static_cast<std::uint8_t>(i);
    PutU32(font.bytes, 154, 0xFFFFFFF5u);
    PutF32(font.bytes, 158, 31.5f);
    font.bytes[149] = 'x';
    const Bytes rebuilt = Rebuilt(font.bytes, 0, 1, 9.0f);
    // The tables of this font already stand at 282 and 294, so the position fields come out equal
    // as well and the whole header can be compared in one go.
    EXPECT_TRUE(std::equal(font.bytes.begin(), font.bytes.begin() + 282, rebuilt.begin()));
}

// Records in another order, with gaps and a stale record between them: the
// rebuild lays them out in code order without gaps, and the old file's bytes
// behind the shorter new content stay where they were.
TEST(KerningRebuild, RecordsComeOutInCodeOrderWithoutGapsKeepingTheOldLengthAndTail) {
    FontBytes font(3);
    const Bytes curve0 = CurveRecordBytes({{0, {{0, 0}, {3, 5}}}});
    const Bytes curve2 = CurveRecordBytes({{9, {{1, 1}, {2, 2}, {3, 1}}}});
    const Bytes size0 = SizeRecordBytes(1, 2, {});
    const Bytes size2 = SizeRecordBytes(3, 4, {{0, 0.5f}});
    // Appends gap filler and then the record, and returns the record's own first byte: the
    // position is taken after the filler goes in and before the record does.
    auto place = [&](const Bytes& record, std::size_t gap) {
        font.bytes.insert(font.bytes.end(), gap, 0xEE);
        const auto at = static_cast<std::uint32_t>(font.bytes.size());
        font.bytes.insert(font.bytes.end(), record.begin(), record.end());
        return at;
    };
    // Code 2 is placed before code 0, and its size record before its curve record, the reverse of
    // the expected output. The records land at 311, 351, 397 and 434, and the file ends at 466.
    font.SetSizeEntry(2, place(size2, 5));
    font.SetCurveEntry(2, place(curve2, 0));
    font.SetSizeEntry(0, place(size0, 17));
    font.SetCurveEntry(0, place(curve0, 3));
    font.bytes.insert(font.bytes.end(), 11, 0xDD);
    const Bytes& old = font.bytes;

    const Bytes rebuilt = Rebuilt(old, 0, 2, -1.0f);
    ASSERT_EQ(rebuilt.size(), old.size());
    const std::size_t records = 282 + 8 * 3;
    // Header and tables are copied and just the four used entries are patched, so code 1's empty
    // entries must survive. Within a code the curve record precedes the size record: 306 and 327
    // for code 0, 361 and 390 for code 2.
    Bytes expected(old.begin(), old.begin() + records);
    PutU32(expected, 282 + 0, records);
    PutU32(expected, 282 + 8, static_cast<std::uint32_t>(records + curve0.size() + size0.size()));
    PutU32(expected, 294 + 0, static_cast<std::uint32_t>(records + curve0.size()));
    PutU32(expected, 294 + 8,
           static_cast<std::uint32_t>(records + curve0.size() + size0.size() + curve2.size()));
    for (const Bytes* record : {&curve0, &size0, &curve2})
        expected.insert(expected.end(), record->begin(), record->end());
    const Bytes newSize2 = SizeRecordBytes(3, 4, {{0, -1.0f}});
    expected.insert(expected.end(), newSize2.begin(), newSize2.end());
    // The new content ends at 390 + 40 = 430, and the old bytes 430 to 465 follow it at their old
    // offsets, whatever they belonged to before.
    const std::size_t end = expected.size();
    expected.insert(expected.end(), old.begin() + static_cast<std::ptrdiff_t>(end), old.end());
    EXPECT_EQ(rebuilt, expected);
    // Guards the test itself: without a shorter new content there would be no tail to check.
    EXPECT_LT(end, old.size());
}

// Records that several codes name are laid out once and still named by all of
// them, so a crafted file cannot make the rebuild write a file many times its
// size; the right-hand character's changed record becomes its own.
TEST(KerningRebuild, SharedRecordsStaySharedExceptTheChangedOne) {
    FontBytes font(4);
    const std::uint32_t curve = font.AddCurves(0, {{0, {{0, 0}, {1, 2}}}});
    const std::uint32_t size = font.AddSize(0, 1, 1, {{9, 0.5f}});
    for (std::uint16_t code : {1, 2, 3}) {
        font.SetCurveEntry(code, curve);
        font.SetSizeEntry(code, size);
    }
    // Left-hand code 5 lies outside the table of four codes, which is allowed; the right-hand code
    // is the one that needs an entry. The file grows by code 2's own copy of the 40-byte record
    // plus 6 bytes for the added pair.
    const Bytes rebuilt = Rebuilt(font.bytes, 5, 2, 0.25f);
    ASSERT_EQ(rebuilt.size(), font.bytes.size() + 40 + 6);
    const auto sizeEntry = [&](int code) { return GetU32(rebuilt, 282 + 16 + 4 * code); };
    for (int code : {1, 2, 3}) EXPECT_EQ(GetU32(rebuilt, 282 + 4 * code), GetU32(rebuilt, 282));
    EXPECT_EQ(sizeEntry(1), sizeEntry(0));
    EXPECT_EQ(sizeEntry(3), sizeEntry(0));
    EXPECT_NE(sizeEntry(2), sizeEntry(0));
    // The shared record keeps its single pair, so codes 0, 1 and 3 do not pick up the new value.
    // In the copy the second pair starts at 34 + 6 = 40.
    EXPECT_EQ(GetU16(rebuilt, sizeEntry(0) + 24), 1u);
    EXPECT_EQ(GetU16(rebuilt, sizeEntry(2) + 24), 2u);
    EXPECT_EQ(GetU16(rebuilt, sizeEntry(2) + 40), 5u);
    EXPECT_EQ(GetF32(rebuilt, sizeEntry(2) + 42), 0.25f);
}

// A record that already holds 65535 pairs has no room for one more: nothing
// is built, rather than a count that wraps to 0 over 65536 pairs.
TEST(KerningRebuild, RecordWithTheMostPairsTakesNoMoreButItsPairsStayChangeable) {
    // The pairs take codes 1 to 65535, which leaves 0 as the one left-hand code that would need a
    // new pair.
    std::vector<std::pair<std::uint16_t, float>> pairs(0xFFFF);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {static_cast<std::uint16_t>(i + 1), 0.5f};
    FontBytes font(2);
    font.AddSize(1, 1, 1, pairs);
    const KerningRebuild full = RebuildWithKerning(font.bytes, 0, 1, 1.0f);
    EXPECT_EQ(full.status, KerningRebuildStatus::PairsFull);
    EXPECT_TRUE(full.Pieces().empty());

    // Code 0xFFFF is the last pair, so its value is the last four bytes of the file. A full record
    // must refuse growth without refusing a change.
    const Bytes changed = Rebuilt(font.bytes, 0xFFFF, 1, 1.0f);
    EXPECT_EQ(changed, WithF32(font.bytes, font.bytes.size() - 4, 1.0f));
}

TEST(KerningRebuild, WhatIsNoCurrentFontFileIsRefused) {
    Bytes blank = WorkedExampleFont().bytes;
    blank[15] = ' ';
    Bytes shortFile = WorkedExampleFont().bytes;
    // One byte less than the 282-byte header.
    shortFile.resize(281);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"magic followed by a blank", blank},
        {"shorter than a header", shortFile},
        {"version 1.0", FontBytes(3, 256).bytes},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KerningRebuild rebuild = RebuildWithKerning(c.bytes, 0, 1, 1.0f);
        EXPECT_EQ(rebuild.status, KerningRebuildStatus::NotFontFile);
        EXPECT_TRUE(rebuild.Pieces().empty());
    }
    // This font has no size records, so Rebuilt here says that the file was accepted, not that a
    // value was stored.
    EXPECT_EQ(RebuildWithKerning(FontBytes(3, 768).bytes, 0, 1, 1.0f).status,
              KerningRebuildStatus::Rebuilt)
        << "any other version is read with the current layout";
}

// Damaged files, each named after its fault: refused with nothing built.
TEST(KerningRebuild, FilesReachingBeyondTheirBytesOrOverlappingAreRefused) {
    // Applies one change to a fresh copy of the worked example, so each such case has a single
    // fault and the rest of the file stays valid.
    const auto damaged = [](auto change) {
        FontBytes font = WorkedExampleFont();
        change(font);
        return font.bytes;
    };
    // Some of the sums against 367 bytes: a table at 360 would end at 372, 60 points at 311 + 60 *
    // 8 = 791, and two pairs at 361 + 12 = 373. For count 0xFFFFFFFF, 282 + 4 * count wraps to 278
    // in 32-bit arithmetic and would look in range, so the bounds need wider sums.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"char count beyond the tables", damaged([](FontBytes& f) { PutU32(f.bytes, 174, 1000); })},
        {"char count 0xFFFFFFFF", damaged([](FontBytes& f) { PutU32(f.bytes, 174, 0xFFFFFFFF); })},
        {"curve table past the end", damaged([](FontBytes& f) { PutU32(f.bytes, 178, 360); })},
        {"size table at 0xFFFFFFFF",
         damaged([](FontBytes& f) { PutU32(f.bytes, 198, 0xFFFFFFFF); })},
        {"size table inside the header", damaged([](FontBytes& f) { PutU32(f.bytes, 198, 200); })},
        {"tables overlap", damaged([](FontBytes& f) { PutU32(f.bytes, 198, 286); })},
        {"curve entry 0xFFFFFFFF", damaged([](FontBytes& f) { f.SetCurveEntry(1, 0xFFFFFFFF); })},
        {"curve entry at the end", damaged([](FontBytes& f) { f.SetCurveEntry(1, 367); })},
        {"curve count past the end", damaged([](FontBytes& f) { PutU16(f.bytes, 306, 2); })},
        {"point count past the end", damaged([](FontBytes& f) { PutU16(f.bytes, 309, 60); })},
        {"size record straddles the end", damaged([](FontBytes& f) { f.SetSizeEntry(1, 350); })},
        {"pair count past the end", damaged([](FontBytes& f) { PutU16(f.bytes, 351, 2); })},
        {"pair count 0xFFFF", damaged([](FontBytes& f) { PutU16(f.bytes, 351, 0xFFFF); })},
        {"size record of another code inside the curve record",
         damaged([](FontBytes& f) { f.SetSizeEntry(0, 310); })},
        {"curve record and size record overlap",
         damaged([](FontBytes& f) { f.SetCurveEntry(2, 320); })},
        {"record inside a table", damaged([](FontBytes& f) { f.SetSizeEntry(2, 290); })},
        {"cut one byte short", damaged([](FontBytes& f) { DropLast(f.bytes, 1); })},
        {"char count 65537 with tables that fit",
         [] {
             // The bytes are all there, but a 16-bit code can name no more than 65536 characters,
             // so the count itself is the fault.
             FontBytes font(65537);
             font.AddSize(1, 1, 1, {{0, 0.5f}});
             return font.bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call sets the pair of codes 0 and 1, yet several faults sit in entries of codes 0
        // and 2: the whole file is checked, not just the record to be changed.
        const KerningRebuild rebuild = RebuildWithKerning(c.bytes, 0, 1, 1.0f);
        EXPECT_EQ(rebuild.status, KerningRebuildStatus::Damaged);
        EXPECT_TRUE(rebuild.Pieces().empty());
    }
}

}  // namespace
