#pragma once
// What every import fuzz entry expects of a reader's result: a fatal fault
// leaves no glyph; every stroke the font can store (2 to 65535 points, every
// coordinate finite and within ±10000000); and the font that the import would
// write is built, and validates as sound.
#include "tools/zsf/formats/stroke_font.h"

void RequireImportable(const formats::ReadResult& result);
