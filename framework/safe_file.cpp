#include "framework/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::string_view kTempMarker = ".zyrsave-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp
constexpr int kMaxLinkHops = 40;

SafeFileHook g_hook = nullptr;
int g_hookCalls = 0;

void BeforeCall(SafeFileCall call) {
    if (g_hook) g_hook(call, ++g_hookCalls);
}

FileResult Fail(FileResult::Step step, int error) {
    return FileResult{step, error};
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links until a path that is no link (or does not exist).
bool ResolveLinks(std::string& path, int& error) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;  // a new file is created there
            error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) return true;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        if (static_cast<std::size_t>(length) >= target.size()) {
            error = ENAMETOOLONG;
            return false;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    error = ELOOP;
    return false;
}

// ".<name>.zyrsave-"; a name too long for that gets a shortened, hashed form
// that is the same on every write of the same file, so cleanup finds it.
std::string TempPrefix(const std::string& name) {
    const std::size_t limit = NAME_MAX - kRandomPart;
    std::string prefix = "." + name + std::string(kTempMarker);
    if (prefix.size() <= limit) return prefix;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    char hex[16];
    std::snprintf(hex, sizeof hex, "~%08x", hash);
    const std::size_t keep = limit - 1 - std::strlen(hex) - kTempMarker.size();
    return "." + name.substr(0, keep) + hex + std::string(kTempMarker);
}

void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + kRandomPart && name.starts_with(prefix))
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes every piece, in batches of at most IOV_MAX, resuming after short writes.
bool WriteAll(int fd, std::span<const std::span<const std::uint8_t>> pieces, int& error) {
    std::vector<iovec> pending;
    pending.reserve(pieces.size());
    for (const auto& piece : pieces)
        if (!piece.empty())
            pending.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < pending.size()) {
        const int batch = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
        BeforeCall(SafeFileCall::Write);
        ssize_t n = writev(fd, pending.data() + first, batch);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (n == 0) {
            error = EIO;
            return false;
        }
        while (n > 0) {  // drop what was written, keep the rest of a cut piece
            iovec& v = pending[first];
            const std::size_t taken = std::min<std::size_t>(v.iov_len, static_cast<std::size_t>(n));
            v.iov_base = static_cast<std::uint8_t*>(v.iov_base) + taken;
            v.iov_len -= taken;
            n -= static_cast<ssize_t>(taken);
            if (v.iov_len == 0) ++first;
        }
    }
    return true;
}

FileResult SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(FileResult::Step::SyncFolder, errno);
    BeforeCall(SafeFileCall::Sync);
    const int rc = fsync(fd);
    const int error = errno;
    close(fd);
    if (rc != 0) return Fail(FileResult::Step::SyncFolder, error);
    return {};
}

}  // namespace

std::string FileResult::Describe() const {
    const char* what = "done";
    switch (failedStep) {
        case Step::None:
            return "done";
        case Step::ResolvePath:
            what = "following the link";
            break;
        case Step::Inspect:
            what = "examining the file";
            break;
        case Step::CreateTemp:
            what = "creating the temporary file";
            break;
        case Step::Write:
            what = "writing the temporary file";
            break;
        case Step::SyncFile:
            what = "flushing the temporary file";
            break;
        case Step::Rename:
            what = "replacing the file";
            break;
        case Step::SyncFolder:
            what = "flushing the folder";
            break;
        case Step::Open:
            what = "opening the file";
            break;
        case Step::Read:
            what = "reading the file";
            break;
    }
    return std::string(what) + ": " + std::strerror(error);
}

FileResult SafeReplaceFile(const std::string& path, std::span<const std::uint8_t> content) {
    const std::span<const std::uint8_t> pieces[] = {content};
    return SafeReplaceFile(path, pieces);
}

FileResult SafeReplaceFile(const std::string& path,
                           std::span<const std::span<const std::uint8_t>> pieces) {
    std::string target = path;
    int error = 0;
    if (!ResolveLinks(target, error)) return Fail(FileResult::Step::ResolvePath, error);

    struct stat old {};
    bool exists = true;
    if (stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT) return Fail(FileResult::Step::Inspect, errno);
        exists = false;
    } else if (!S_ISREG(old.st_mode)) {
        return Fail(FileResult::Step::Inspect, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    }

    const std::string folder = FolderOf(target);
    const std::string prefix = TempPrefix(NameOf(target));
    RemoveStaleTemps(folder, prefix);

    std::string tempPath = folder + "/" + prefix + std::string(kRandomPart, 'X');
    const int fd = mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) return Fail(FileResult::Step::CreateTemp, errno);
    auto abandon = [&](FileResult::Step step, int err) {
        close(fd);
        unlink(tempPath.c_str());
        return Fail(step, err);
    };

    if (exists) {
        // Owner first: changing it may clear set-id bits that fchmod then restores.
        // A process that may not give the file away keeps it as its own.
        (void)fchown(fd, old.st_uid, old.st_gid);
        if (fchmod(fd, old.st_mode & 07777) != 0)
            return abandon(FileResult::Step::CreateTemp, errno);
    } else if (fchmod(fd, NewFileMode()) != 0) {
        return abandon(FileResult::Step::CreateTemp, errno);
    }

    if (!WriteAll(fd, pieces, error)) return abandon(FileResult::Step::Write, error);
    BeforeCall(SafeFileCall::Sync);
    if (fsync(fd) != 0) return abandon(FileResult::Step::SyncFile, errno);
    if (close(fd) != 0) {
        const int err = errno;
        unlink(tempPath.c_str());
        return Fail(FileResult::Step::SyncFile, err);
    }
    BeforeCall(SafeFileCall::Rename);
    if (rename(tempPath.c_str(), target.c_str()) != 0) {
        const int err = errno;
        unlink(tempPath.c_str());
        return Fail(FileResult::Step::Rename, err);
    }
    return SyncFolder(folder);
}

int OpenForReading(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    // Reads of a regular file then block as usual.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

FileResult ReadFileContent(const std::string& path, FileContent& content) {
    content = {};
    const int fd = OpenForReading(path);
    if (fd < 0) return Fail(FileResult::Step::Open, errno);
    auto failRead = [&](FileResult::Step step, int err) {
        close(fd);
        content = {};
        return Fail(step, err);
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return failRead(FileResult::Step::Open, errno);
    if (!S_ISREG(st.st_mode))
        return failRead(FileResult::Step::Open, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);

    // Room for what stat promised and one more byte, which tells whether the
    // file grew meanwhile; then the room doubles as needed.
    std::size_t room = static_cast<std::size_t>(st.st_size) + 1;
    content.data = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    for (;;) {
        if (content.size == room) {
            auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(room * 2);
            std::memcpy(bigger.get(), content.data.get(), content.size);
            content.data = std::move(bigger);
            room *= 2;
        }
        const ssize_t n = read(fd, content.data.get() + content.size, room - content.size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failRead(FileResult::Step::Read, errno);
        }
        if (n == 0) break;
        content.size += static_cast<std::size_t>(n);
    }
    close(fd);
    return {};
}

FileResult ReadFileContent(const std::string& path, std::vector<std::uint8_t>& content) {
    FileContent read;
    const FileResult result = ReadFileContent(path, read);
    content.assign(read.data.get(), read.data.get() + read.size);
    return result;
}

bool IsSafeFileTempName(std::string_view fileName) {
    if (fileName.size() < 1 + kTempMarker.size() + kRandomPart || fileName[0] != '.') return false;
    return fileName.substr(fileName.size() - kRandomPart - kTempMarker.size(),
                           kTempMarker.size()) == kTempMarker;
}

void SetSafeFileHookForTests(SafeFileHook hook) {
    g_hook = hook;
    g_hookCalls = 0;
}
