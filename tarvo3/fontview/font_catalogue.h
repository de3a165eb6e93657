#pragma once
// What the font window shows of a font, read through the kernel's font
// reader: every stored character in code order with its size data, each
// glyph's strokes when asked for, and the coverage of a character set.
//
// A character is listed when its code has a glyph or a size record in the
// tables; its glyph is read only when it is shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fontfile/font_head.h"
#include "host/zsf_font.h"
#include "typeset/character_sets.h"
#include "typeset/layout_font.h"

struct CatalogueEntry {
    std::uint16_t code = 0;
    std::optional<char16_t> unit;  // the character stored under code; none outside the code page
    bool hasSize = false;          // a sound size record (else size holds the defaults)
    CharSizeData size{};
};

struct Coverage {
    std::size_t total = 0;          // characters in the set
    std::size_t present = 0;        // of them with a stored character
    std::vector<char16_t> missing;  // in the set's order
};

class FontCatalogue {
  public:
    FontCatalogue();
    ~FontCatalogue();
    FontCatalogue(const FontCatalogue&) = delete;
    FontCatalogue& operator=(const FontCatalogue&) = delete;

    // Reads the font at path (UTF-8); false with the reader's reason in error,
    // and the catalogue keeps the font it held.
    bool Open(const std::string& path, std::string* error);
    bool IsOpen() const { return m_layoutFont != nullptr; }
    const std::string& Path() const { return m_path; }
    const FontHead& Head() const { return m_head; }
    std::string Name() const;  // the font's name, UTF-8

    const std::vector<CatalogueEntry>& Entries() const { return m_entries; }
    // The index of code in Entries(), or nullopt.
    std::optional<std::size_t> IndexOf(std::uint16_t code) const;

    // The strokes of code's glyph as stored; nullopt when it has none that
    // is sound.
    std::optional<std::vector<Stroke>> Glyph(std::uint16_t code);
    // The pairs whose second character is code: (previous code, kerning).
    std::vector<KerningChar> Pairs(std::uint16_t code);

    Coverage CoverageOf(CharacterSet set) const;

  private:
    std::string m_path;
    std::unique_ptr<CZsfFont> m_font;
    FontHead m_head{};
    std::unique_ptr<KernelLayoutFont> m_layoutFont;
    std::vector<CatalogueEntry> m_entries;
};
