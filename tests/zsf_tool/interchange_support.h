#pragma once
// Helpers of the import and export tests: where the Debian sample fonts are,
// small source files written by the tests, and a stored font read back.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "format/zsf_records.h"

// Where librecad-data puts its fonts, and where scripts/bootstrap unpacks the
// SVG fonts of the inkscape package (or the package itself, when installed).
std::filesystem::path LibreCadFonts();
std::filesystem::path SvgFonts();
// The files of folder with the extension, sorted; empty when it is missing.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           const std::string& extension);

void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// What a font holds for one code, read through the tool's font reader.
struct StoredChar {
    zsf::Glyph glyph;
    float left = 0, right = 0, advance = 0;
    std::vector<std::pair<std::uint16_t, float>> pairs;
};
std::optional<StoredChar> ReadStoredChar(const std::string& fontPath, std::uint16_t code);
// Every code with a glyph.
std::vector<std::uint16_t> StoredCodes(const std::string& fontPath);
