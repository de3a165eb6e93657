#include "fontfile/font_file_open.h"

#include <algorithm>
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

UINT ReadFontHeadFrom(CFile& file, FontHead& head) {
    std::array<std::uint8_t, kFontHeadSize> read{};
    const UINT count = file.Read(read.data(), static_cast<UINT>(read.size()));
    auto bytes = FontHeadToBytes(head);
    std::copy_n(read.begin(), std::min<std::size_t>(count, bytes.size()), bytes.begin());
    head = FontHeadFromBytes(bytes);
    return count;
}
