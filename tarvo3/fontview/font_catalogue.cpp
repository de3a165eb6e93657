/*
 * Loads a font file and lists its characters as entries sorted by code, each with its size data
 * and its Unicode unit. Open builds the list; IndexOf then searches it, and CoverageOf uses
 * IndexOf to count how much of a character set is there. Glyphs and kerning pairs are fetched on
 * request from a layout font made from the same loaded font.
 */
#include "tarvo3/fontview/font_catalogue.h"

#include <algorithm>
#include <cstring>

#include "host/qglobal.h"
#include "typeset/char_code_of_unit.h"

namespace {

// The header's proposed bearing, which the layout gives a glyph without a size record.
float DefaultBearing(const CZsfFont& font, bool left) {
    FontHead head;
    std::memcpy(&head, font.m_pFontHead, sizeof head);
    return left ? head.fDefLeftSide : head.fDefRightSide;
}

}  // namespace

FontCatalogue::FontCatalogue() = default;
FontCatalogue::~FontCatalogue() = default;

// Works on local objects and replaces the members only at the end, so a file that fails to load
// leaves the previous font in place.
bool FontCatalogue::Open(const std::string& path, std::string* error) {
    auto font = std::make_unique<CZsfFont>();
    if (!font->ReadZsfFile(CString::FromUtf8(path))) {
        *error = font->GetLastErrorText().ToUtf8();
        return false;
    }
    std::vector<CatalogueEntry> entries;
    // Codes are visited in rising order, which keeps the entries sorted as IndexOf needs.
    for (std::uint32_t code = 0; code < font->m_nCharCount && code <= 0xFFFF; ++code) {
        CatalogueEntry entry;
        entry.code = static_cast<std::uint16_t>(code);
        entry.hasSize = font->GetCharSizeData(entry.code, entry.size) != FALSE;
        if (!entry.hasSize) {
            // Neither a size record nor curves: the code is not listed.
            if (font->CurveEntryOf(entry.code) == 0) continue;
            // As the layout sets it: the header's bearings around the ink.
            entry.size = {};
            entry.size.fLeftSide = DefaultBearing(*font, true);
            entry.size.fRightSide = DefaultBearing(*font, false);
            if (const auto glyph = font->GlyphOfCode(entry.code)) {
                bool any = false;
                for (const zsf::Curve& curve : glyph->curves)
                    for (const zsf::Point& p : curve.points) {
                        // The first point sets both limits; starting from 0 would stretch the ink
                        // of a glyph that lies wholly to one side.
                        entry.size.fMinX = any ? std::min(entry.size.fMinX, p.x) : p.x;
                        entry.size.fMaxX = any ? std::max(entry.size.fMaxX, p.x) : p.x;
                        any = true;
                    }
            }
            // With bearings of 1 and ink from 2 to 9, the advance is 1 + 7 + 1 = 9; without a
            // glyph only the bearings remain.
            entry.size.fAdvance = entry.size.fLeftSide + (entry.size.fMaxX - entry.size.fMinX) +
                                  entry.size.fRightSide;
        }
        entries.push_back(entry);
    }
    // Found only for the listed codes: the code page's conversion is the
    // slow part of opening a large font.
    for (CatalogueEntry& entry : entries) entry.unit = UnitOfCode(entry.code);
    m_path = path;
    std::memcpy(&m_head, font->m_pFontHead, sizeof m_head);
    // Replaced before m_font, so the old layout font is gone before the font it was made from.
    // Moving the pointer afterwards leaves the new font at the same address.
    m_layoutFont = std::make_unique<KernelLayoutFont>(*font);
    m_font = std::move(font);
    m_entries = std::move(entries);
    return true;
}

std::string FontCatalogue::Name() const {
    const char* name = m_head.szFontName;
    // The length is capped at the field's size, so a name without a closing NUL is not read past
    // its end.
    return QGlobal::gf_AnsiToStr(name, static_cast<int>(strnlen(name, sizeof m_head.szFontName)))
        .ToUtf8();
}

std::optional<std::size_t> FontCatalogue::IndexOf(std::uint16_t code) const {
    const auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), code,
        [](const CatalogueEntry& entry, std::uint16_t c) { return entry.code < c; });
    // lower_bound gives the first entry not below code, which may be a higher one, so equality is
    // checked too.
    if (it == m_entries.end() || it->code != code) return std::nullopt;
    return static_cast<std::size_t>(it - m_entries.begin());
}

std::optional<std::vector<Stroke>> FontCatalogue::Glyph(std::uint16_t code) {
    // Before a font has been opened there is no layout font, and the answer is empty.
    if (!m_layoutFont) return std::nullopt;
    return m_layoutFont->Glyph(code);
}

std::vector<KerningChar> FontCatalogue::Pairs(std::uint16_t code) {
    if (!m_layoutFont) return {};
    return m_layoutFont->Pairs(code);
}

Coverage FontCatalogue::CoverageOf(CharacterSet set) const {
    Coverage coverage;
    for (const char16_t ch : CharactersOf(set)) {
        ++coverage.total;
        const auto code = CodeOfUnit(ch);
        // A character without a code counts as missing, like one the font lacks, so total equals
        // present plus the length of missing.
        if (code && IndexOf(*code))
            ++coverage.present;
        else
            coverage.missing.push_back(ch);
    }
    return coverage;
}
