#pragma once
// Creating a new font file from a whole set of glyphs, as import-hershey does.
// The font is built in a temporary file beside the target (hidden, named
// ".<name>.zsfimport-XXXXXX", never taken for a font), each glyph stored through
// the kernel's CZsfFont::SetEntToCharCurve, and only a complete font is moved
// to the target's name, which must not exist: an existing file is never
// replaced, not even one that appears while the font is built. Temporary files
// that a killed import of the same name left behind (its own, and those of a
// glyph store into it) are removed first.
#include <string>

#include "tools/zsf/hershey_font.h"

enum class CreateResult {
    Created,
    Exists,       // the path exists (or appeared meanwhile): left alone
    CannotWrite,  // the folder or the disk refused: nothing was created
};

// On failure the reason (one line) is in error. Created is returned only once
// the font and its folder were flushed.
CreateResult CreateFontFile(const HersheyFont& font, const std::string& fontPath,
                            std::string& error);

// True for names of temporary files that CreateFontFile makes for fontName.
bool IsImportTempName(const std::string& fileName, const std::string& fontName);
