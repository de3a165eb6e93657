#pragma once
// The export of one SVG file per stored glyph into a folder (created if
// missing), named by the code in decimal, each showing the glyph as stored in
// its cell. Glyphs that cannot be read are left out, with a warning on err.
#include <cstddef>
#include <ostream>
#include <string>

// The exit status; glyphsWritten counts the files written.
int ExportGlyphSvgs(const std::string& fontPath, const std::string& dir, std::ostream& out,
                    std::ostream& err, std::size_t& glyphsWritten);
