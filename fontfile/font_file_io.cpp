/*
 * Reads the header of a font file, and writes by handing a file's complete new bytes to
 * SafeReplaceFile.
 */
#include "fontfile/font_file_io.h"

#include <cerrno>
#include <vector>

#include "fontfile/font_file_open.h"
#include "format/zsf_rebuild.h"
#include "framework/cfile.h"
#include "framework/file_lock.h"

std::optional<FontHead> ReadFontFileHead(const std::string& path) {
    CFile file;
    if (!file.Open(CString::FromUtf8(path), CFile::modeRead | CFile::typeBinary))
        return std::nullopt;
    return ReadFontHeadAt(file);
}

FileResult WriteNewFontFile(const std::string& path, const FontHead& head) {
    const auto bytes = FontHeadToBytes(head);
    return SafeReplaceFile(path, bytes);
}

FileResult RewriteFontHead(const std::string& path, const FontHead& head) {
    FileResult locked;
    // Held until the function returns, so the lock spans both the read and the replacement that is
    // built from it.
    const FileLock lock = LockFileForRewrite(path, locked);
    if (!locked) return locked;
    std::vector<std::uint8_t> content;
    if (FileResult read = ReadFileContent(path, content); !read) return read;
    // Only the copy in memory changes here, so an early return leaves the file as it was.
    if (!zsf::ReplaceHead(content, head)) return FileResult{FileResult::Step::Inspect, EINVAL};
    return SafeReplaceFile(path, content);
}
