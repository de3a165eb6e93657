/*
 * The string view carries the length, so the input needs no ending zero before the reader parses
 * it.
 */
#include "fuzz/svgfont_import_fuzz_entry.h"

#include <string_view>

#include "fuzz/stroke_font_import_checks.h"
#include "tools/zsf/formats/svg_font_reader.h"

void SvgFontImportFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RequireImportable(formats::ReadSvgFont(text, {0.01}));
}
