// ZSF_Convert1xto2x: the upgrade applied to an open file.
#include <vector>

#include "format/zsf_upgrade.h"
#include "framework/cfile.h"
#include "framework/file_lock.h"
#include "framework/safe_file.h"
#include "host/zsf_font.h"

BOOL ZSF_Convert1xto2x(CFile* file) {
    if (!file || !file->IsOpen()) return FALSE;
    // The whole content is read through the caller's file; the new one replaces
    // it by path, so the caller's handle is left to be closed as it was.
    FileResult locked;
    const FileLock lock = LockFileForRewrite(file->GetFilePath().ToUtf8(), locked);
    if (!locked) return FALSE;
    const ULONGLONG position = file->GetPosition();
    const ULONGLONG length = file->GetLength();
    if (length > 0xFFFFFFFFull || file->Seek(0, CFile::begin) != 0) return FALSE;
    std::vector<std::uint8_t> old(static_cast<std::size_t>(length));
    const UINT read = file->Read(old.data(), static_cast<UINT>(old.size()));
    file->Seek(static_cast<LONGLONG>(position), CFile::begin);
    if (read != old.size()) return FALSE;

    std::vector<std::uint8_t> upgraded;
    if (!zsf::BuildVersion2FromVersion1(old, upgraded)) return FALSE;
    return SafeReplaceFile(file->GetFilePath().ToUtf8(), upgraded) ? TRUE : FALSE;
}
