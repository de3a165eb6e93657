#pragma once
// The header of a font as info and dump show it, in text and in JSON.
#include <ostream>

#include "tools/zsf/font_source.h"
#include "tools/zsf/json_writer.h"

// Lines "name: ...", "version: ...", ... for info and the text dump.
void WriteHeaderText(const FontSource& font, std::ostream& out);
// The header as a JSON object (the writer is positioned where a value goes).
void WriteHeaderJson(const FontSource& font, JsonWriter& json);
