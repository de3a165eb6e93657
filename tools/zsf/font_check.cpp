/*
 * Checks the bytes of a font file and collects what is wrong with it, each problem with the offset
 * it concerns. CheckFontFile goes from the outside in: header size, magic and numbers, then
 * version, table size and table places, and at last the records. It goes on after a problem
 * wherever the next step can still be done, so one run reports as much as possible. A step stops
 * the check when the later ones would have nothing valid to read.
 */
#include "tools/zsf/font_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fontfile/font_head.h"
#include "format/zsf_layout.h"
#include "format/zsf_tables.h"
#include "format/zsf_upgrade.h"
#include "framework/byte_reader.h"
#include "tools/zsf/font_check_records.h"
#include "tools/zsf/tool_output.h"

namespace {

using Offset = std::uint64_t;

std::string Num(std::uint64_t value) {
    return std::to_string(value);
}

// The caller must have made sure that a full header is present: the reads are dereferenced without
// a test, and an empty result would be undefined behaviour.
void CheckHeaderNumbers(const ByteReader& file, CheckResult& result) {
    struct Field {
        Offset at;
        const char* name;
    };
    // The offsets of the members in FontHead serve as offsets in the file, so the struct must
    // match the stored header byte for byte.
    static constexpr Field kFloats[] = {
        {offsetof(FontHead, fDoubleWidth), "fDoubleWidth"},
        {offsetof(FontHead, fDoubleHeight), "fDoubleHeight"},
        {offsetof(FontHead, fSingleWidth), "fSingleWidth"},
        {offsetof(FontHead, fSingleHeight), "fSingleHeight"},
        {offsetof(FontHead, fAscentRatio), "fAscentRatio"},
        {offsetof(FontHead, fDescentRatio), "fDescentRatio"},
        {offsetof(FontHead, fDefLeftSide), "fDefLeftSide"},
        {offsetof(FontHead, fDefRightSide), "fDefRightSide"},
    };
    for (const Field& field : kFloats) {
        const float value = *file.F32(field.at);
        if (!std::isfinite(value))
            result.problems.push_back({field.at, std::string(field.name) + " is " +
                                                     FormatFloat(value) + ", not a finite number"});
    }
    const Offset ascentAt = offsetof(FontHead, fAscentRatio);
    const Offset descentAt = offsetof(FontHead, fDescentRatio);
    const float ascent = *file.F32(ascentAt);
    const float descent = *file.F32(descentAt);
    // A value that is not finite was already reported by the loop above; comparing it here would
    // only add a second problem for the same cause.
    if (!std::isfinite(ascent) || !std::isfinite(descent)) return;
    // The range comes first so that one bad descent gives one problem: with 120 the ascent would
    // otherwise be compared with -20 as well.
    if (descent < 0.0f || descent > 100.0f) {
        result.problems.push_back(
            {descentAt, "fDescentRatio is " + FormatFloat(descent) + ", outside 0 to 100"});
    } else if (ascent != 100.0f - descent) {
        // The comparison is exact, without a tolerance: a descent of 25 needs an ascent of
        // precisely 75.
        result.problems.push_back({ascentAt, "fAscentRatio is " + FormatFloat(ascent) +
                                                 ", not 100 minus fDescentRatio (" +
                                                 FormatFloat(100.0f - descent) + ")"});
    }
}

// A version 1.0 file is read only by the upgrade; its own walk tells whether
// the upgrade would take it.
void CheckVersion1Content(std::span<const std::uint8_t> bytes, CheckResult& result) {
    // Only the outcome of the upgrade matters; the built file is dropped when the function
    // returns.
    std::vector<std::uint8_t> upgraded;
    const zsf::Outcome upgrade = zsf::BuildVersion2FromVersion1(bytes, upgraded);
    if (!upgrade && upgrade.code != zsf::OutcomeCode::TooLarge) {
        result.problems.push_back(
            {zsf::kCharCountAt,
             "the version 1.0 content is damaged (its table or a glyph record lies outside "
             "the file, records overlap, or a value is not a finite number)"});
        return;
    }
    result.notes.push_back("version 1.0 file: the editor upgrades it to 2.0 when it is opened");
}

// One offset table on its way through the checks: posField is where the header stores its
// position, and pos is the position found there. It counts as unusable until CheckTablePlace has
// accepted it.
struct TableCheck {
    const char* name;
    Offset posField;
    std::uint64_t pos;
    bool usable = false;
};

void CheckTablePlace(TableCheck& table, std::uint64_t length, std::uint64_t fileSize,
                     CheckResult& result) {
    const std::string what = std::string("the ") + table.name + " offset table (" + Num(length) +
                             " bytes at " + Num(table.pos) + ")";
    if (table.pos < zsf::kHeadSize) {
        result.problems.push_back(
            {table.posField, what + " starts inside the " + Num(zsf::kHeadSize) + "-byte header"});
    } else if (table.pos > fileSize || length > fileSize - table.pos) {
        // The length is compared with the bytes left after pos, a subtraction that cannot wrap
        // because pos beyond the file is caught first. In a file of 1000 bytes, a table of 128 at
        // 900 has only 100 left and is reported.
        result.problems.push_back({table.posField, what + " runs past the end of the file (" +
                                                       Num(fileSize) + " bytes)"});
    } else {
        table.usable = true;
    }
}

}  // namespace

CheckResult CheckFontFile(std::span<const std::uint8_t> bytes) {
    CheckResult result;
    const ByteReader file(bytes);
    // The header fields below are read at fixed offsets and dereferenced untested, so a shorter
    // file has to end here.
    if (bytes.size() < zsf::kHeadSize) {
        result.problems.push_back({0, "the file has " + Num(bytes.size()) +
                                          " bytes, fewer than the " + Num(zsf::kHeadSize) +
                                          " of a font header"});
        return result;
    }
    // Missing magic does not end the check: the header and tables may still be sound, and their
    // problems are reported too.
    const bool hasMagic = RecogniseFontFile(bytes) != FontFileKind::NotFontFile;
    if (!hasMagic)
        result.problems.push_back(
            {0, "no font magic: the first 16 bytes are not \"ZYR SINGLE FONT\" and a NUL"});
    CheckHeaderNumbers(file, result);

    const std::uint32_t version = *file.U32(zsf::kVersionAt);
    if (version == zsf::kVersion1) {
        // The upgrade is tried only on a file with the magic. Either way a version 1.0 file ends
        // here, since the table checks below are for the 2.0 layout.
        if (hasMagic) CheckVersion1Content(bytes, result);
        return result;
    }
    // An unknown version is reported, and the file is then checked further as if it were 2.0.
    if (version != zsf::kVersion2)
        result.problems.push_back(
            {zsf::kVersionAt, "nVersion is " + Num(version) + ", neither 512 (2.0) nor 256 (1.0)"});

    const std::uint32_t count = *file.U32(zsf::kCharCountAt);
    // The table length and the walk over the records both depend on this count, so neither is
    // attempted with one that is out of range.
    if (count > zsf::kMaxCharCount) {
        result.problems.push_back({zsf::kCharCountAt, "nCharCount is " + Num(count) +
                                                          ", more than the 65536 codes a "
                                                          "table can have"});
        return result;
    }
    // Without codes there are no table bytes to place, so the stored table positions are not
    // judged.
    if (count == 0) return result;

    const std::uint64_t tableLength = zsf::kTableEntrySize * count;
    TableCheck curve{"curve", zsf::kCurveTablePosAt, *file.U32(zsf::kCurveTablePosAt)};
    TableCheck size{"size", zsf::kSizeTablePosAt, *file.U32(zsf::kSizeTablePosAt)};
    CheckTablePlace(curve, tableLength, bytes.size(), result);
    CheckTablePlace(size, tableLength, bytes.size(), result);
    // Compared only when both tables lie within the file; a misplaced one already has its own
    // problem.
    if (curve.usable && size.usable) {
        const std::uint64_t gap =
            curve.pos > size.pos ? curve.pos - size.pos : size.pos - curve.pos;
        // Both tables have the same length, so they share bytes exactly when their starts are
        // closer than that: at 100 and 200 with a length of 128 the gap is 100, and 28 bytes are
        // shared.
        if (gap < tableLength)
            result.problems.push_back(
                {zsf::kSizeTablePosAt, "the size offset table (at " + Num(size.pos) +
                                           ") shares bytes with the curve offset table (at " +
                                           Num(curve.pos) + ")"});
    }

    // A table that was not accepted keeps an empty position, which tells CheckRecords that it has
    // no such table to follow.
    RecordWalk walk{file, count, std::nullopt, std::nullopt};
    if (curve.usable) walk.curveTablePos = curve.pos;
    if (size.usable) walk.sizeTablePos = size.pos;
    CheckRecords(walk, result);
    // Problems were found step by step, not in file order. The stable sort puts them in order of
    // offset and keeps those at the same offset in the order they were found.
    std::stable_sort(
        result.problems.begin(), result.problems.end(),
        [](const CheckProblem& a, const CheckProblem& b) { return a.offset < b.offset; });
    return result;
}
