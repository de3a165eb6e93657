/*
 * Recognises, builds and edits font headers purely in memory. A new header goes through the same
 * property step as an edited one, so name, hatch flag, sizes and ratios follow one set of rules
 * for both.
 */
#include "fontfile/font_head.h"

#include <algorithm>
#include <cstring>

FontFileKind RecogniseFontFile(std::span<const std::uint8_t> leadingBytes) {
    const auto head = zsf::HeadOf(leadingBytes);
    if (!head) return FontFileKind::NotFontFile;
    return head->nVersion == kFontVersion1 ? FontFileKind::Version1 : FontFileKind::Current;
}

FontHead MakeNewFontHead(const FontProperties& properties) {
    FontHead head;
    std::memset(&head, 0, sizeof head);
    std::memcpy(head.szMagic, kFontMagic.data(), kFontMagic.size());
    head.nVersion = kFontVersion2;
    // Must come before ApplyFontProperties, which keeps the other flag bits: 1 becomes 5 with
    // hatching and stays 1 without.
    head.nFlags = kFlagMadeByEditor;
    ApplyFontProperties(head, properties);
    head.fDefLeftSide = properties.fDefLeftSide;
    head.fDefRightSide = properties.fDefRightSide;
    head.nCharCount = 0;
    head.nCurveTablePos = kFontHeadSize;
    head.nSizeTablePos = 0;
    return head;
}

void ApplyFontProperties(FontHead& head, const FontProperties& properties) {
    SetFontName(head, properties.ansiName);
    const std::uint32_t flags = head.nFlags;
    head.nFlags = properties.canHatch ? (flags | kFlagCanHatch) : (flags & ~kFlagCanHatch);
    head.fDoubleWidth = properties.fDoubleWidth;
    head.fDoubleHeight = properties.fDoubleHeight;
    head.fSingleWidth = properties.fSingleWidth;
    head.fSingleHeight = properties.fSingleHeight;
    SetDescentRatio(head, properties.fDescentRatio);
}

// Without a NUL, find gives npos, the largest size_t, so the minimum falls to the size or the
// limit: a 120-byte name is cut to 99. Clearing the whole range first removes the tail of a longer
// old name.
void SetFontName(FontHead& head, std::string_view ansiName) {
    // The ANSI buffer ends at its NUL; an embedded NUL ends the name too.
    const std::size_t length = std::min({ansiName.find('\0'), ansiName.size(), kFontNameMaxBytes});
    std::memset(head.szFontName, 0, kFontNameMaxBytes);
    std::memcpy(head.szFontName, ansiName.data(), length);
}

std::string FontNameOf(const FontHead& head) {
    const char* begin = head.szFontName;
    const char* end = begin + sizeof head.szFontName;
    // If the field holds no NUL, find returns end and the name is the whole field.
    return std::string(begin, std::find(begin, end, '\0'));
}

void SetDescentRatio(FontHead& head, float descentRatio) {
    float descent = descentRatio;
    // Written as a negation because every comparison with NaN is false, so NaN becomes 0 too. A
    // ratio of 130 ends as 100 with ascent 0, and 30 gives ascent 70.
    if (!(descent >= 0.0f)) descent = 0.0f;
    if (descent > 100.0f) descent = 100.0f;
    head.fDescentRatio = descent;
    head.fAscentRatio = 100.0f - descent;
}
