/*
 * Checks that a font header survives reading, copying and rewriting, with one input serving as
 * both the file and the source of the new properties. FontHeadFuzzOneInput recognises the bytes
 * and, when they are long enough for a header, checks it in memory with CheckApply; CheckFile then
 * runs for every input and repeats the reading and rewriting on a scratch file. The kind found at
 * the start is the reference that the file functions must agree with. Headers and written sizes
 * are compared by their bits, since arbitrary input can hold NaN.
 */
#include "fuzz/font_head_fuzz_entry.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "fontfile/cell_metrics.h"
#include "fontfile/font_file_io.h"
#include "fontfile/font_file_open.h"
#include "fontfile/font_head.h"
#include "framework/byte_reader.h"
#include "framework/cfile.h"
#include "framework/safe_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using Span = std::span<const std::uint8_t>;
using HeadBytes = std::array<std::uint8_t, kFontHeadSize>;

// The size is tested before std::equal runs, so that a short input is not read past its end.
bool SameHead(const FontHead& head, Span bytes) {
    const HeadBytes copy = FontHeadToBytes(head);
    return bytes.size() >= kFontHeadSize && std::equal(copy.begin(), copy.end(), bytes.begin());
}

// Properties made of the bytes behind the header (zero where there are none).
FontProperties PropertiesFrom(Span extra) {
    // Byte 0 gives the hatch bit, seven floats follow at offsets 1 to 25, and the name starts at
    // 29: 40 extra bytes leave 11 for the name. Floats are taken unfiltered, so NaN and infinities
    // reach the rewrite.
    const ByteReader reader(extra);
    const auto f32 = [&](std::uint64_t at) { return reader.F32(at).value_or(0.0f); };
    FontProperties properties;
    properties.canHatch = reader.U8(0).value_or(0) & 1;
    properties.fDoubleWidth = f32(1);
    properties.fDoubleHeight = f32(5);
    properties.fSingleWidth = f32(9);
    properties.fSingleHeight = f32(13);
    properties.fDescentRatio = f32(17);
    properties.fDefLeftSide = f32(21);
    properties.fDefRightSide = f32(25);
    if (extra.size() > 29) properties.ansiName.assign(extra.begin() + 29, extra.end());
    return properties;
}

// Compares bits: a NaN equals itself here, while 0.0 and -0.0 differ.
bool SameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A header rewrite changes the name, bit 2 of nFlags, the cell sizes and the
// ratios, and nothing else; the ratios it writes add up to 100.
void CheckApply(const FontHead& original, const FontProperties& properties) {
    FontHead head = original;
    ApplyFontProperties(head, properties);
    const HeadBytes before = FontHeadToBytes(original), after = FontHeadToBytes(head);
    const auto keeps = [&](std::size_t from, std::size_t to) {
        return std::equal(before.begin() + from, before.begin() + to, after.begin() + from);
    };
    // The gaps between these half-open ranges are what a rewrite may touch, so moving or adding a
    // header field means checking them again.
    Require(
        keeps(0, offsetof(FontHead, szFontName)) &&
            keeps(offsetof(FontHead, szFontName) + kFontNameMaxBytes, offsetof(FontHead, nFlags)) &&
            keeps(offsetof(FontHead, nCharCount), offsetof(FontHead, fAscentRatio)) &&
            keeps(offsetof(FontHead, fDefLeftSide), kFontHeadSize),
        "a header rewrite changed bytes it must keep");
    const std::uint32_t oldFlags = original.nFlags, newFlags = head.nFlags;
    Require((oldFlags & ~kFlagCanHatch) == (newFlags & ~kFlagCanHatch) &&
                ((newFlags & kFlagCanHatch) != 0) == properties.canHatch,
            "a header rewrite set nFlags wrongly");
    // A NaN descent fails the range test, so the rewrite has to replace one that the properties
    // bring. A descent of 20 needs an ascent of exactly 80.
    const float descent = head.fDescentRatio, ascent = head.fAscentRatio;
    Require(descent >= 0.0f && descent <= 100.0f && SameFloat(ascent, 100.0f - descent),
            "a header rewrite wrote ratios that do not add up to 100");
    Require(SameFloat(head.fSingleHeight, properties.fSingleHeight) &&
                SameFloat(head.fDoubleWidth, properties.fDoubleWidth),
            "a header rewrite lost a cell size");
    // The name ends at its first zero byte or at kFontNameMaxBytes, whichever comes first.
    std::string expected = properties.ansiName.substr(0, properties.ansiName.find('\0'));
    expected.resize(std::min(expected.size(), kFontNameMaxBytes));
    // Byte 149 is kept as read; behind a name of 99 bytes, a reader takes it too.
    const char lastNameByte = original.szFontName[kFontNameMaxBytes];
    if (expected.size() == kFontNameMaxBytes && lastNameByte != '\0') expected += lastNameByte;
    Require(FontNameOf(head) == expected, "a header rewrite stored another name");
}

// The editor's three ways of reading a header from a file agree with the
// recognition of its bytes; a rewrite of a font file keeps all bytes behind
// the header, and a file that is no font file is left alone.
void CheckFile(Span bytes, FontFileKind kind, const FontProperties& properties) {
    const ScratchFontFile file(bytes, "head");
    const bool isFont = kind != FontFileKind::NotFontFile;
    const auto fromPath = ReadFontFileHead(file.Path());
    Require(fromPath.has_value() == isFont && (!fromPath || SameHead(*fromPath, bytes)),
            "ReadFontFileHead disagrees with the recognition");
    {
        // The inner block ends the CFile's life before the same path is rewritten.
        CFile open(CString::FromUtf8(file.Path()).GetString(), CFile::modeRead);
        Require(open.IsOpen(), "the scratch file cannot be opened");
        const auto fromFile = ReadFontHeadAt(open);
        Require(fromFile.has_value() == isFont && (!fromFile || SameHead(*fromFile, bytes)),
                "ReadFontHeadAt disagrees with the recognition");
    }
    const FontHead written = MakeNewFontHead(properties);
    const FileResult rewrite = RewriteFontHead(file.Path(), written);
    std::vector<std::uint8_t> now;
    Require(static_cast<bool>(ReadFileContent(file.Path(), now)), "the scratch file is gone");
    // The refusal has to come from the inspection step with EINVAL, and the content, length
    // included, must stay as it was.
    if (!isFont) {
        Require(
            !rewrite && rewrite.failedStep == FileResult::Step::Inspect && rewrite.error == EINVAL,
            "a header was written over a file that is no font file");
        Require(std::equal(now.begin(), now.end(), bytes.begin(), bytes.end()),
                "a refused header rewrite changed the file");
        return;
    }
    Require(static_cast<bool>(rewrite), "a header rewrite of a font file failed");
    // The length is compared first, which keeps the three-iterator std::equal within both buffers;
    // a recognised file is known to hold a full header.
    Require(now.size() == bytes.size() && SameHead(written, now) &&
                std::equal(now.begin() + kFontHeadSize, now.end(), bytes.begin() + kFontHeadSize),
            "a header rewrite changed the bytes behind the header");
    Require(RecogniseFontFile(now) == FontFileKind::Current, "a new header is not recognised");
}

}  // namespace

void FontHeadFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const Span bytes(data, size);
    const FontFileKind kind = RecogniseFontFile(bytes);
    // An input no longer than a header has nothing behind it, so its own first bytes serve as the
    // properties.
    const FontProperties properties =
        PropertiesFrom(size > kFontHeadSize ? bytes.subspan(kFontHeadSize) : bytes);
    if (size >= kFontHeadSize) {
        const FontHead head = FontHeadFromBytes(bytes.first<kFontHeadSize>());
        Require(SameHead(head, bytes), "a header does not copy back to its bytes");
        Require((kind != FontFileKind::NotFontFile) == HasFontMagic(head),
                "recognition disagrees with the magic");
        const std::string name = FontNameOf(head);
        Require(name.size() <= sizeof head.szFontName && name.find('\0') == std::string::npos,
                "a font name reaches beyond its bytes");
        // Codes at both ends of the 16-bit range and on either side of the step from 255 to 256;
        // the results are dropped, as the calls only have to return.
        for (std::uint16_t code : {0, 255, 256, 0xFFFF}) CellMetricsFor(head, code);
        CheckApply(head, properties);
    } else {
        Require(kind == FontFileKind::NotFontFile, "a file shorter than a header is recognised");
    }
    CheckFile(bytes, kind, properties);
}
