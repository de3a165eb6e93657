/*
 * Tests the storing of one kerning pair in a font file, with the input used as the file and its
 * last bytes as the request. KerningFuzzOneInput derives three requests and passes each to
 * CheckRebuild, which validates the old and the rebuilt image, then compares them in
 * CheckCarriedOver and through the font reader in CheckReaderSeesPair. CheckSaveToFile runs the
 * file-based save once and holds it against the in-memory rebuild. CheckCarriedOver dereferences
 * optional reads and relies on ValidateFont having passed first, so the order matters.
 */
#include "fuzz/kerning_fuzz_entry.h"

#include <array>
#include <bit>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "format/zsf_font_image.h"
#include "format/zsf_layout.h"
#include "framework/byte_reader.h"
#include "framework/safe_file.h"
#include "fuzz/fuzz_support.h"
#include "host/zsf_font.h"
#include "kerning/kerning_file.h"
#include "kerning/kerning_rebuild.h"

namespace {

using Span = std::span<const std::uint8_t>;

bool SameBytes(Span a, Span b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

struct Request {
    std::uint16_t first, second;
    float kerning;
};

// Every record but the right-hand character's size record is carried over
// byte for byte; that one keeps its 34 bytes but the pair count, its pairs
// naming the left-hand character take the new value, and when none did, one
// pair is added behind the others.
void CheckCarriedOver(const zsf::FontImage& old, const zsf::FontImage& rebuilt,
                      const Request& request, bool pairStored) {
    const std::uint32_t count = old.CharCount();
    Require(rebuilt.CharCount() == count, "rebuild changed nCharCount");
    // Records that codes share are compared once (the time stays linear).
    std::set<std::array<std::uint32_t, 4>> compared;
    for (std::uint32_t code = 0; code < count; ++code) {
        // The key is the four table entries of a code in both images. Four codes that share one
        // curve and one size record before and after are thus compared once.
        if (!compared
                 .insert({old.CurveEntry(code), rebuilt.CurveEntry(code), old.SizeEntry(code),
                          rebuilt.SizeEntry(code)})
                 .second)
            continue;
        Require(SameBytes(old.CurveRecord(code), rebuilt.CurveRecord(code)),
                "rebuild changed a curve record");
        if (code != request.second)
            Require(SameBytes(old.SizeRecord(code), rebuilt.SizeRecord(code)),
                    "rebuild changed another character's size record");
    }
    const Span before = old.SizeRecord(request.second);
    const Span after = rebuilt.SizeRecord(request.second);
    // A right-hand character without a size record has nowhere to keep the pair: the rebuild may
    // still succeed, but must report pairStored as false.
    Require(pairStored == !before.empty(), "pairStored disagrees with the old size record");
    Require(before.empty() == after.empty(), "rebuild added or dropped a size record");
    if (before.empty()) return;
    const ByteReader oldRecord(before), newRecord(after);
    const std::uint16_t oldPairs = *oldRecord.U16(zsf::kKernCountAt);
    const std::uint16_t newPairs = *newRecord.U16(zsf::kKernCountAt);
    bool named = false;
    for (std::uint32_t p = 0; p < oldPairs; ++p)
        named =
            named || *oldRecord.U16(zsf::kSizeRecordSize + zsf::kKernPairSize * p) == request.first;
    // With 3 old pairs, the new count is 4 when none names the left-hand code and stays 3 when one
    // or more do.
    Require(newPairs == oldPairs + (named ? 0 : 1), "rebuild set a wrong pair count");
    for (std::uint64_t at = 0; at < zsf::kSizeRecordSize; ++at)
        if (at != zsf::kKernCountAt && at != zsf::kKernCountAt + 1)
            Require(before[at] == after[at], "rebuild changed the fields of the size record");
    const auto value = std::bit_cast<std::uint32_t>(request.kerning);
    // A pair is a 16-bit left-hand code followed by its 32-bit value at offset 2. An added pair
    // sits at index oldPairs and must name the left-hand code; otherwise p < oldPairs fails first
    // and stops the reads of the old record there.
    for (std::uint32_t p = 0; p < newPairs; ++p) {
        const std::uint64_t at = zsf::kSizeRecordSize + zsf::kKernPairSize * p;
        const std::uint16_t previous = *newRecord.U16(at);
        if (previous == request.first)
            Require(*newRecord.U32(at + 2) == value,
                    "a pair naming the left-hand code kept its value");
        else
            Require(p < oldPairs && *oldRecord.U16(at) == previous &&
                        *oldRecord.U32(at + 2) == *newRecord.U32(at + 2),
                    "rebuild changed a pair of another left-hand code");
    }
}

// The reader finds the pair in the rebuilt file whenever it could read the
// right-hand character's size record before.
void CheckReaderSeesPair(Span old, Span rebuilt, const Request& request) {
    const ScratchFontFile oldFile(old, "kern-old");
    const ScratchFontFile newFile(rebuilt, "kern-new");
    CZsfFont before, after;
    Require(after.ReadZsfFile(CString::FromUtf8(newFile.Path())) != 0,
            "the reader refuses the rebuilt file");
    CharSizeData oldData{}, newData{};
    // The old file may be refused or lack the size record; then only the opening of the rebuilt
    // file is checked.
    if (before.ReadZsfFile(CString::FromUtf8(oldFile.Path())) &&
        before.GetCharSizeData(request.second, oldData)) {
        Require(after.GetCharSizeData(request.second, newData) != 0,
                "the reader lost the right-hand character's size record");
        bool found = false;
        for (int i = 0; i < newData.nKernCount; ++i) {
            // In the test below, unary plus yields a temporary float, so bit_cast binds to a copy
            // and not to the field itself.
            const KerningChar pair = after.GetKerningChar(request.second, i);
            found = found || (pair.nPrevChar == request.first &&
                              std::bit_cast<std::uint32_t>(+pair.fKerning) ==
                                  std::bit_cast<std::uint32_t>(request.kerning));
        }
        Require(found, "the reader does not find the stored pair");
    }
    before.Destroy();
    after.Destroy();
}

void CheckRebuild(Span old, const Request& request) {
    const KerningRebuild rebuild =
        RebuildWithKerning(old, request.first, request.second, request.kerning);
    zsf::FontImage oldImage;
    // Serves both outcomes: refusing a sound file needs one of two reasons, and accepting an
    // unsound one is a failure.
    const bool oldSound = zsf::ValidateFont(old, oldImage).ok();
    if (rebuild.status != KerningRebuildStatus::Rebuilt) {
        Require(rebuild.Pieces().empty() && rebuild.Size() == 0, "a refused rebuild built bytes");
        // A file sound enough for the writers holds a pair unless it has no room.
        if (oldSound && request.second < oldImage.CharCount())
            Require(rebuild.status == KerningRebuildStatus::PairsFull ||
                        rebuild.status == KerningRebuildStatus::TooLarge,
                    "rebuild refuses a sound file");
        return;
    }
    const std::vector<std::uint8_t> bytes = rebuild.Bytes();
    Require(bytes.size() == rebuild.Size(), "Size() differs from the bytes");
    Require(oldSound, "rebuild accepted a damaged file");
    zsf::FontImage newImage;
    Require(zsf::ValidateFont(bytes, newImage).ok(), "rebuilt file is unsound");
    // A size record that other codes share stays theirs; the right-hand
    // character's changed one is added as its own.
    bool shared = false;
    // Codes without a size record are passed over, so equal empty entries do not count as sharing.
    for (std::uint32_t code = 0; code < oldImage.CharCount(); ++code)
        shared = shared || (code != request.second && oldImage.HasSize(code) &&
                            oldImage.SizeEntry(code) == oldImage.SizeEntry(request.second));
    // This is an upper limit: replacing a value in an unshared record need not lengthen the file,
    // an added pair costs kKernPairSize, and a shared record may cost a whole new copy.
    const std::uint64_t growth = shared ? newImage.SizeLength(request.second) : zsf::kKernPairSize;
    Require(bytes.size() >= old.size() && bytes.size() <= old.size() + growth,
            "rebuilt file is shorter than the old one or longer than the added pair");
    CheckCarriedOver(oldImage, newImage, request, rebuild.pairStored);
    CheckReaderSeesPair(old, bytes, request);
}

// Storing the pair in a file on disk leaves exactly the rebuilt bytes, or the
// old ones when the rebuild refuses.
void CheckSaveToFile(Span old, const Request& request) {
    const ScratchFontFile file(old, "kern-save");
    const KerningSaveResult saved = SaveKerningToFile(CString::FromUtf8(file.Path()), request.first,
                                                      request.second, request.kerning);
    std::vector<std::uint8_t> now;
    Require(static_cast<bool>(ReadFileContent(file.Path(), now)), "the saved file is gone");
    const KerningRebuild rebuild =
        RebuildWithKerning(old, request.first, request.second, request.kerning);
    // Emptiness has its own outcome, so it is tested before the rebuild's status; this branch and
    // the refusal go on to the comparison at the end.
    if (old.empty()) {
        Require(saved.outcome == KerningSaveOutcome::EmptyFile, "an empty file was not refused");
    } else if (rebuild.status == KerningRebuildStatus::Rebuilt) {
        Require(saved.outcome == KerningSaveOutcome::Stored && now == rebuild.Bytes() &&
                    saved.pairStored == rebuild.pairStored,
                "the saved file is not the rebuilt one");
        return;
    } else {
        Require(saved.outcome != KerningSaveOutcome::Stored &&
                    saved.outcome != KerningSaveOutcome::NotFlushed,
                "a save the rebuild refuses was reported as stored");
    }
    Require(std::equal(now.begin(), now.end(), old.begin(), old.end()),
            "a refused save changed the file");
}

}  // namespace

void KerningFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const Span old(data, size);
    const ByteReader tail(old);
    // From the end backwards: b is the last 2 bytes, a the 2 before, the value the 4 before those.
    // A 3-byte input gives only b. Each size test guards the dereference beside it.
    const std::uint16_t a = size >= 4 ? *tail.U16(size - 4) : 0;
    const std::uint16_t b = size >= 2 ? *tail.U16(size - 2) : 0;
    float kerning = size >= 8 ? *tail.F32(size - 8) : -2.5f;
    if (!std::isfinite(kerning)) kerning = -2.5f;  // the reader reads others as no pair
    // A right-hand code inside the table, more often than chance gives it.
    const std::uint32_t count = size >= zsf::kHeadSize ? *tail.U32(zsf::kCharCountAt) : 0;
    // With count 256, b = 300 becomes 44. A count of zero cannot divide, so b is then kept; the
    // remainder never exceeds b, so the cast loses nothing.
    const auto inTable = static_cast<std::uint16_t>(count ? b % count : b);
    // The first request may lie outside the table, the second has its right-hand code inside when
    // count is not zero, and the third pairs a code with itself at value zero, which is still a
    // pair to store.
    for (const Request& request :
         {Request{a, b, kerning}, Request{a, inTable, kerning}, Request{inTable, inTable, 0.0f}})
        CheckRebuild(old, request);
    CheckSaveToFile(old, {a, inTable, kerning});
}
