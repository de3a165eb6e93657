/*
 * Creates a font file that appears under its name either complete or not at all. CreateFontFile
 * checks the path, clears old temporary files, has WriteTempFont write and flush a new one in the
 * same folder, and lets Publish rename it without replacing anything. The temporary path is passed
 * back as soon as the file exists, so that a failure in either step can remove it. The test hook
 * and its call counter are shared by the whole process.
 */
#include "tools/zsf/new_font_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "framework/cstring.h"

namespace {

constexpr std::string_view kTempMark = ".zsfimport-";
constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX
// A glyph store replaces the temporary font crash-safely through its own
// temporary file ".<temporary font's name>.zyrsave-XXXXXX" beside it.
constexpr std::size_t kStoreTempSuffixLength = std::string_view(".zyrsave-XXXXXX").size();

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// write may take only part of the data, so the loop goes on from where it stopped and retries
// after a signal. A count of 0 is a failure, as it could otherwise repeat forever.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// This is done on a best effort basis: a folder that cannot be opened gives no entries, and a file
// that cannot be removed does not stop the import.
void RemoveStaleTemps(const std::filesystem::path& folder, const std::string& fontName) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (IsImportTempName(entry.path().filename().string(), fontName))
            std::filesystem::remove(entry.path(), ec);
}

SafeFileHook g_hook = nullptr;
int g_hookCalls = 0;

void KillPoint(SafeFileCall call) {
    if (g_hook) g_hook(call, ++g_hookCalls);
}

// The whole font in a new file, with the permissions of a new file, flushed.
bool WriteTempFont(const std::filesystem::path& folder, const std::string& fontName,
                   std::span<const std::uint8_t> content, std::string& tempPath,
                   std::string& error) {
    // mkstemp replaces the X characters in place, so the buffer must be writable and afterwards
    // holds the real name. The file lies in the target's folder because a rename cannot cross file
    // systems.
    std::string pattern = (folder / ("." + fontName + std::string(kTempMark) + "XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = Errno("cannot create a file in the folder");
        return false;
    }
    // From here on the caller has a file to remove on failure. If mkstemp failed, the path stays
    // empty.
    tempPath = pattern;
    // The mask can be read only by setting it, so it is put back at once. mkstemp gives the file
    // to its owner alone, and a mask of 022 turns that into 0644.
    const mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    if (ok) KillPoint(SafeFileCall::Write);
    ok = ok && WriteAll(fd, content.data(), content.size());
    // The message is built before another call can change errno.
    if (!ok) error = Errno("cannot write the new font");
    if (ok) KillPoint(SafeFileCall::Sync);
    if (ok && fsync(fd) != 0) {
        error = Errno("cannot flush the new font");
        ok = false;
    }
    // The descriptor is closed on success and failure alike, but its error is reported only when
    // no earlier step has already given a reason.
    if (close(fd) != 0 && ok) {
        error = Errno("cannot write the new font");
        return false;
    }
    return ok;
}

// Gives the temporary file the font's name unless that name exists by now.
CreateResult Publish(const std::string& tempPath, const std::string& fontPath, std::string& error) {
    KillPoint(SafeFileCall::Rename);
    // The kernel checks for the name and renames in one step, so a file that appears after the
    // lstat in CreateFontFile is not overwritten.
    if (renameat2(AT_FDCWD, tempPath.c_str(), AT_FDCWD, fontPath.c_str(), RENAME_NOREPLACE) == 0)
        return CreateResult::Created;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system without no-replace renames
        // link also fails when the name is taken, which keeps the no-replace rule. Once it
        // succeeds both names lead to the same file, and the temporary one can go.
        if (link(tempPath.c_str(), fontPath.c_str()) == 0) {
            unlink(tempPath.c_str());
            return CreateResult::Created;
        }
    }
    // errno comes from the rename or, if that was not supported, from link, so this test serves
    // both.
    if (errno == EEXIST) {
        error = "appeared while the font was built; it was left alone";
        return CreateResult::Exists;
    }
    error = Errno("cannot give the new font its name");
    return CreateResult::CannotWrite;
}

bool IsTempOfImport(std::string_view fileName, const std::string& prefix) {
    // Exactly six characters must follow the prefix, so a longer name that merely starts the same
    // way is not removed.
    return fileName.size() == prefix.size() + kTempSuffixLength && fileName.starts_with(prefix);
}

}  // namespace

bool IsImportTempName(const std::string& fileName, const std::string& fontName) {
    const std::string prefix = "." + fontName + std::string(kTempMark);
    if (IsTempOfImport(fileName, prefix)) return true;
    const std::string_view name = fileName;
    // For the font a.zsf, the second form is "..a.zsf.zsfimport-XXXXXX.zyrsave-XXXXXX". Dropping
    // the first dot and the last 15 characters leaves a name of the first form. The length test
    // keeps the unsigned subtraction from wrapping.
    return IsSafeFileTempName(name) && name.size() > 1 + kStoreTempSuffixLength &&
           IsTempOfImport(name.substr(1, name.size() - 1 - kStoreTempSuffixLength), prefix);
}

void SetNewFontHookForTests(SafeFileHook hook) {
    g_hook = hook;
    g_hookCalls = 0;
}

CreateResult CreateFontFile(std::span<const std::uint8_t> content, const std::string& fontPath,
                            std::string& error) {
    // Bytes that are not valid UTF-8 do not survive the way through CString and back, so the
    // comparison finds them.
    if (CString::FromUtf8(fontPath).ToUtf8() != fontPath) {
        error = "the path is not valid UTF-8";
        return CreateResult::CannotWrite;
    }
    struct stat st {};
    // lstat does not follow links, so even a link that leads nowhere counts as an existing file.
    if (lstat(fontPath.c_str(), &st) == 0) {
        error = "already exists; an import only creates new fonts";
        return CreateResult::Exists;
    }
    // Only ENOENT shows that the name is free. Other errors, such as a folder that may not be
    // searched, leave it unknown.
    if (errno != ENOENT) {
        error = Errno("cannot examine the path");
        return CreateResult::CannotWrite;
    }
    const std::filesystem::path path(fontPath);
    const std::string fontName = path.filename().string();
    // A path that ends in a slash has an empty file name.
    if (fontName.empty() || fontName == "." || fontName == "..") {
        error = "names no file";
        return CreateResult::CannotWrite;
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    RemoveStaleTemps(folder, fontName);

    std::string tempPath;
    CreateResult result = CreateResult::CannotWrite;
    if (WriteTempFont(folder, fontName, content, tempPath, error))
        result = Publish(tempPath, fontPath, error);
    if (result != CreateResult::Created) {
        if (!tempPath.empty()) unlink(tempPath.c_str());
        return result;
    }
    // Flushing the file secures its content, but the new name is an entry of the folder, which
    // needs its own flush to survive a crash.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folderFd >= 0 && fsync(folderFd) == 0;
    if (folderFd >= 0) close(folderFd);
    if (!synced) {
        error = Errno("the font was created, but flushing its folder failed");
        return CreateResult::CannotWrite;
    }
    return CreateResult::Created;
}
