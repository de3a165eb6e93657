/*
 * Views the input as text without copying it, parses it and passes the outcome to
 * RequireImportable.
 */
#include "fuzz/lff_import_fuzz_entry.h"

#include <string_view>

#include "fuzz/stroke_font_import_checks.h"
#include "tools/zsf/formats/lff_reader.h"

void LffImportFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RequireImportable(formats::ReadLffFont(text, {0.01}));
}
