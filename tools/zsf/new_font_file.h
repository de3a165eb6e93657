#pragma once
// Creating a new font file from a whole set of glyphs, as import-hershey does.
// The font is built in a temporary file beside the target (hidden, named
// ".<name>.zsfimport-XXXXXX", never taken for a font), each glyph stored through
// the kernel's CZsfFont::SetEntToCharCurve, and only a complete font is moved
// to the target's name, which must not exist: an existing file is never
// replaced, not even one that appears while the font is built. Temporary files
// that a killed import of the same name left behind are removed first.
#include <string>

#include "tools/zsf/hershey_font.h"

// False, with the reason in error (one line), when nothing was created.
bool CreateFontFile(const HersheyFont& font, const std::string& fontPath, std::string& error);

// True for names that CreateFontFile gives its temporary files.
bool IsImportTempName(const std::string& fileName, const std::string& fontName);
