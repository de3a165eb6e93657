#pragma once
// Small steps of the editor's work on font files that several buttons share.
#include "fontfile/font_head.h"
#include "framework/afxtypes.h"
#include "framework/cstring.h"

class CFile;

// True when something of that name exists (the platform's FindFirstFileW).
bool FontFileExists(const CString& path);

// Reads up to a header's 282 bytes from the file's position and copies the
// bytes read over the start of head, the rest of head staying as it was.
// Returns the number of bytes read: fewer than 282 means the file is too short
// to be a font file.
UINT ReadFontHeadFrom(CFile& file, FontHead& head);
