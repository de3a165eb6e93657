/*
 * Looks up a file by name and reads the header of an open one, with one function that reports what
 * it read and one that drops a rejected read.
 */
#include "fontfile/font_file_open.h"

#include <array>

#include "framework/cfile.h"
#include "framework/platform_files.h"

bool FontFileExists(const CString& path) {
    WIN32_FIND_DATAW data;
    const HANDLE find = ::FindFirstFileW(path.GetString(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    ::FindClose(find);
    return true;
}

FontHeadRead ReadFontHeadFrom(CFile& file) {
    std::array<std::uint8_t, kFontHeadSize> bytes{};
    const UINT count = file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    FontHeadRead read;
    read.complete = count == bytes.size();
    // Judged on the count bytes really read, not on the zero-padded array, so that a short read is
    // not taken for a whole header.
    read.kind = RecogniseFontFile(std::span(bytes.data(), count));
    read.head = FontHeadFromBytes(bytes);
    return read;
}

std::optional<FontHead> ReadFontHeadAt(CFile& file) {
    const FontHeadRead read = ReadFontHeadFrom(file);
    if (read.kind == FontFileKind::NotFontFile) return std::nullopt;
    return read.head;
}
