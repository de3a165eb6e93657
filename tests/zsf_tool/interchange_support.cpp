/*
 * Finds the sample fonts, writes and reads small text files, and reads a stored font back through
 * FontSource, so that a test can compare what an import stored with what it should hold. Each font
 * reader opens the font anew, so it sees the file as it is at that call.
 */
#include "interchange_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/zsf/font_source.h"

std::filesystem::path LibreCadFonts() {
    return "/usr/share/librecad/fonts";
}

std::filesystem::path SvgFonts() {
    const std::filesystem::path installed = "/usr/share/inkscape/extensions/svg_fonts";
    if (std::filesystem::is_directory(installed)) return installed;
    return "/var/cache/zyrfont/svg_fonts";
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           const std::string& extension) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With an error code, a folder that is missing gives an end iterator instead of an exception,
    // hence an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<StoredChar> ReadStoredChar(const std::string& fontPath, std::uint16_t code) {
    FontSource font;
    std::string error;
    if (font.Open(fontPath, error) != OpenResult::Opened) return std::nullopt;
    const auto glyph = font.Glyph(code);
    const auto size = font.Size(code);
    // A code needs both records: one without its size record gives nullopt, as does a font that
    // does not open.
    if (!glyph || !size) return std::nullopt;
    StoredChar stored{*glyph, size->fLeftSide, size->fRightSide, size->fAdvance, {}};
    for (const KerningChar& pair : font.Pairs(code))
        stored.pairs.emplace_back(std::uint16_t{pair.nPrevChar}, float{pair.fKerning});
    return stored;
}

std::vector<std::uint16_t> StoredCodes(const std::string& fontPath) {
    FontSource font;
    std::string error;
    std::vector<std::uint16_t> codes;
    if (font.Open(fontPath, error) != OpenResult::Opened) return codes;
    // The counter is wider than a code because a 16-bit one would wrap to 0 and never reach a
    // count of 65536.
    for (std::uint32_t code = 0; code < font.CharCount(); ++code)
        if (font.HasGlyphEntry(static_cast<std::uint16_t>(code)))
            codes.push_back(static_cast<std::uint16_t>(code));
    return codes;
}
