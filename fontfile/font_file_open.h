#pragma once
// Small steps of the editor's work on font files that several buttons share.
#include <optional>

#include "fontfile/font_head.h"
#include "framework/cstring.h"

class CFile;

// True when something of that name exists (the platform's FindFirstFileW).
bool FontFileExists(const CString& path);

// The one read of a font header from an open file, which every dialog uses:
// 282 bytes from the file's position.
struct FontHeadRead {
    bool complete = false;  // all 282 bytes were read
    FontFileKind kind = FontFileKind::NotFontFile;
    FontHead head{};  // the bytes read, zero behind a short read
};
FontHeadRead ReadFontHeadFrom(CFile& file);

// The header when all of its bytes were read and they begin with the magic;
// nothing for a shorter file or one without the magic, so that a rejected file
// never replaces a header copy.
std::optional<FontHead> ReadFontHeadAt(CFile& file);
