#pragma once
// Reading and writing font headers in files. Writes go through SafeReplaceFile,
// so an existing file is either replaced whole or left as it was.
#include <optional>
#include <string>

#include "fontfile/font_head.h"
#include "framework/safe_file.h"

// The header of the file at path (UTF-8) when the file starts with one: at
// least 282 bytes whose first 16 are the magic with its NUL. The version is not
// examined (see RecogniseFontFile and CanStoreGlyphs).
std::optional<FontHead> ReadFontFileHead(const std::string& path);

// Writes a file that holds the header alone (282 bytes), replacing any file of
// that name.
FileResult WriteNewFontFile(const std::string& path, const FontHead& head);

// Replaces the first 282 bytes of an existing font file with head and keeps
// every other byte and the file's length. A file that is not a font file (too
// short, or no magic) is left alone and reported as Step::Inspect with EINVAL.
FileResult RewriteFontHead(const std::string& path, const FontHead& head);
