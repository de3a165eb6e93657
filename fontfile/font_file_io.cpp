#include "fontfile/font_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "framework/file_lock.h"

std::optional<FontHead> ReadFontFileHead(const std::string& path) {
    const int fd = OpenForReading(path);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return std::nullopt;
    }
    std::array<std::uint8_t, kFontHeadSize> bytes{};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    if (RecogniseFontFile(std::span(bytes).first(done)) == FontFileKind::NotFontFile)
        return std::nullopt;
    return FontHeadFromBytes(bytes);
}

FileResult WriteNewFontFile(const std::string& path, const FontHead& head) {
    const auto bytes = FontHeadToBytes(head);
    return SafeReplaceFile(path, bytes);
}

FileResult RewriteFontHead(const std::string& path, const FontHead& head) {
    FileResult locked;
    const FileLock lock = LockFileForRewrite(path, locked);
    if (!locked) return locked;
    std::vector<std::uint8_t> content;
    if (FileResult read = ReadFileContent(path, content); !read) return read;
    if (RecogniseFontFile(content) == FontFileKind::NotFontFile)
        return FileResult{FileResult::Step::Inspect, EINVAL};
    const auto bytes = FontHeadToBytes(head);
    std::copy(bytes.begin(), bytes.end(), content.begin());
    return SafeReplaceFile(path, content);
}
