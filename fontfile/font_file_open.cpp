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

std::optional<FontHead> ReadFontHeadAt(CFile& file) {
    std::array<std::uint8_t, kFontHeadSize> bytes{};
    const UINT count = file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    if (count < bytes.size()) return std::nullopt;
    const FontHead head = FontHeadFromBytes(bytes);
    if (!HasFontMagic(head)) return std::nullopt;
    return head;
}
