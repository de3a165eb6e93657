/*
 * Opens a font file through CZsfFont and answers lookups by character code from it. Open comes
 * first: it tests the path, has the reader load the file and then keeps a decoded copy of the
 * header, on which Name depends. The lookups pass on to the reader; size data that cannot be had
 * comes back as an empty optional or list.
 */
#include "tools/zsf/font_source.h"

#include <algorithm>
#include <span>

#include "format/zsf_layout.h"
#include "host/qglobal.h"
#include "host/zsf_outcome_text.h"
#include "tools/zsf/input_file.h"
#include "tools/zsf/tool_output.h"

int ExitStatusOf(OpenResult result) {
    switch (result) {
        case OpenResult::Opened:
            return kExitOk;
        case OpenResult::CannotRead:
            return kExitCannotAccess;
        case OpenResult::NotAFont:
            return kExitFailed;
    }
    return kExitFailed;
}

OpenResult OpenResultOf(const zsf::Outcome& outcome) {
    if (outcome.ok()) return OpenResult::Opened;
    // An I/O failure says nothing about the bytes, so it alone becomes CannotRead; each other
    // failure counts as NotAFont.
    return outcome.Kind() == zsf::OutcomeKind::Io ? OpenResult::CannotRead : OpenResult::NotAFont;
}

OpenResult FontSource::Open(const std::string& path, std::string& error) {
    const CString widePath = CString::FromUtf8(path);
    // Bytes that are not valid UTF-8 do not survive the round trip unchanged, so comparing finds
    // them before a different path is opened.
    if (widePath.ToUtf8() != path) {
        error = "the path is not valid UTF-8";
        return OpenResult::CannotRead;
    }
    if (!IsReadableRegularFile(path, error)) return OpenResult::CannotRead;
    if (!m_font.ReadZsfFile(widePath)) {
        error = ZSF_OutcomeText(m_font.GetLastOutcome()).ToUtf8();
        return OpenResultOf(m_font.GetLastOutcome());
    }
    // Reached only after a successful read; a failed Open leaves the earlier m_head in place.
    m_head = FontHeadFromBytes(
        std::span<const std::uint8_t, kFontHeadSize>(m_font.m_pFontHead, kFontHeadSize));
    return OpenResult::Opened;
}

std::string FontSource::Name() const {
    const std::string ansi = FontNameOf(m_head);
    return QGlobal::gf_AnsiToStr(ansi.c_str(), static_cast<int>(ansi.size())).ToUtf8();
}

std::string FontSource::ReadFailure() const {
    return ZSF_OutcomeText(m_font.GetLastOutcome()).ToUtf8();
}

bool FontSource::HasGlyphEntry(std::uint16_t code) const {
    return zsf::IsPresentEntry(m_font.CurveEntryOf(code));
}

bool FontSource::HasSizeEntry(std::uint16_t code) const {
    return zsf::IsPresentEntry(m_font.SizeEntryOf(code));
}

std::vector<std::uint16_t> FontSource::CodesWithGlyphEntries(std::uint32_t first,
                                                             std::uint32_t end) const {
    std::vector<std::uint16_t> codes;
    // The counter has 32 bits so that it can reach an end of 65536, one past the highest code.
    for (std::uint32_t code = first; code < end; ++code)
        if (HasGlyphEntry(static_cast<std::uint16_t>(code)))
            codes.push_back(static_cast<std::uint16_t>(code));
    return codes;
}

std::vector<std::uint16_t> FontSource::CodesWithEntries() const {
    std::vector<std::uint16_t> codes;
    for (std::uint32_t code = 0; code < CharCount(); ++code) {
        const auto c = static_cast<std::uint16_t>(code);
        if (HasGlyphEntry(c) || HasSizeEntry(c)) codes.push_back(c);
    }
    return codes;
}

std::uint32_t FontSource::GlyphEntry(std::uint16_t code) const {
    return m_font.CurveEntryOf(code);
}

std::uint32_t FontSource::SizeEntry(std::uint16_t code) const {
    return m_font.SizeEntryOf(code);
}

std::optional<zsf::Glyph> FontSource::Glyph(std::uint16_t code) {
    return m_font.GlyphOfCode(code);
}

std::optional<std::uint64_t> FontSource::GlyphRecordLength(std::uint16_t code) const {
    return m_font.CurveRecordLengthOfCode(code);
}

std::optional<std::uint64_t> FontSource::SizeRecordLength(std::uint16_t code) const {
    return m_font.SizeRecordLengthOfCode(code);
}

std::optional<CharSizeData> FontSource::Size(std::uint16_t code) {
    CharSizeData data{};
    if (!m_font.GetCharSizeData(code, data)) return std::nullopt;
    return data;
}

std::vector<KerningChar> FontSource::Pairs(std::uint16_t code) {
    std::vector<KerningChar> pairs;
    const auto size = Size(code);
    // An empty list can mean a record without pairs or a Size that failed; callers that must tell
    // them apart have to ask Size.
    if (!size) return pairs;
    for (int i = 0; i < size->nKernCount; ++i) pairs.push_back(m_font.GetKerningChar(code, i));
    return pairs;
}

// Without points, extent is left untouched.
bool ExtentOf(const zsf::Glyph& glyph, GlyphExtent& extent) {
    bool any = false;
    for (const zsf::Curve& curve : glyph.curves) {
        for (const zsf::Point& p : curve.points) {
            // The first point sets all four sides; starting from zeros would give a glyph between
            // x 5 and 9 a minX of 0.
            if (!any) extent = {p.x, p.y, p.x, p.y};
            any = true;
            extent.minX = std::min(extent.minX, p.x);
            extent.minY = std::min(extent.minY, p.y);
            extent.maxX = std::max(extent.maxX, p.x);
            extent.maxY = std::max(extent.maxY, p.y);
        }
    }
    return any;
}
