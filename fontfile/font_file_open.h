#pragma once
// Small steps of the editor's work on font files that several buttons share.
#include <optional>

#include "fontfile/font_head.h"
#include "framework/cstring.h"

class CFile;

// True when something of that name exists (the platform's FindFirstFileW).
bool FontFileExists(const CString& path);

// Reads a header's 282 bytes from the file's position. The header when all of
// them were read and they begin with the magic; nothing for a shorter file or
// one without the magic, so that a rejected file never replaces a header copy.
std::optional<FontHead> ReadFontHeadAt(CFile& file);
