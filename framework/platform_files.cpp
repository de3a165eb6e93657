/*
 * Implements Windows-style file calls on POSIX descriptors. A table maps each handle number to a
 * descriptor and a share token; CreateFileW fills it after afx::OpenShared has passed the share
 * check, ReadFile and WriteFile look the descriptor up, and CloseHandle gives back both. Find
 * handles live in the same table with no descriptor, which is how the calls tell the two kinds
 * apart.
 */
#include "framework/platform_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>

#include "framework/cstring.h"
#include "framework/file_share.h"

namespace {

struct HandleEntry {
    int fd = -1;  // -1 for a find handle
    int shareToken = 0;
};

std::map<std::uintptr_t, HandleEntry>& Handles() {
    // Allocated and never freed, so handles can still be closed by destructors that run while the
    // process ends.
    static auto* handles = new std::map<std::uintptr_t, HandleEntry>;
    return *handles;
}

HANDLE NewHandle(HandleEntry entry) {
    static std::uintptr_t next = 0x1000;
    // The numbers count up from 0x1004 in steps of 4 and are not taken back, so a closed handle is
    // not mistaken for a newer one.
    next += 4;
    Handles()[next] = entry;
    return reinterpret_cast<HANDLE>(next);
}

HandleEntry* Lookup(HANDLE h) {
    const auto it = Handles().find(reinterpret_cast<std::uintptr_t>(h));
    return it == Handles().end() ? nullptr : &it->second;
}

std::string Utf8(const char16_t* path) {
    return path ? CString(path).ToUtf8() : std::string();
}

}  // namespace

HANDLE FindFirstFileW(const char16_t* path, WIN32_FIND_DATAW* data) {
    const std::string p = Utf8(path);
    struct stat st {};
    // A symbolic link that loops is found, as a folder listing shows it, so
    // that it is not offered to be created; opening it then says why it fails.
    if (p.empty()) return INVALID_HANDLE_VALUE;
    // stat follows links, so a link whose target is missing counts as not found.
    if (stat(p.c_str(), &st) != 0 && (errno != ELOOP || lstat(p.c_str(), &st) != 0))
        return INVALID_HANDLE_VALUE;
    if (data) {
        *data = WIN32_FIND_DATAW{};
        data->dwFileAttributes =
            S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
        const auto size = static_cast<std::uint64_t>(st.st_size);
        // A file of 5 GiB, 0x140000000 bytes, gives high 1 and low 0x40000000.
        data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
        data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
        const CString full(path);
        int cut = -1;
        for (int i = 0; i < full.GetLength(); ++i) {
            if (full[i] == u'/') cut = i;
        }
        const CString name = full.Mid(cut + 1);
        // A longer name is cut to leave room for the terminator, which the cleared structure
        // already holds.
        const int n = std::min(name.GetLength(), static_cast<int>(MAX_PATH) - 1);
        for (int i = 0; i < n; ++i) data->cFileName[i] = name[i];
    }
    return NewHandle(HandleEntry{});
}

BOOL FindClose(HANDLE find) {
    HandleEntry* e = Lookup(find);
    // A file handle is refused: erasing its entry here would lose the descriptor and leave its
    // share registered.
    if (!e || e->fd >= 0) return FALSE;
    Handles().erase(reinterpret_cast<std::uintptr_t>(find));
    return TRUE;
}

DWORD GetCurrentDirectoryW(DWORD bufferLength, char16_t* buffer) {
    std::string cwd(256, '\0');
    // Doubles the buffer, 256, 512 and so on, until the path fits; any other error ends with 0.
    while (getcwd(cwd.data(), cwd.size()) == nullptr) {
        if (errno != ERANGE) return 0;
        cwd.resize(cwd.size() * 2);
    }
    cwd.resize(cwd.find('\0'));
    const CString wide = CString::FromUtf8(cwd);
    const auto length = static_cast<DWORD>(wide.GetLength());
    // A missing or short buffer gets the size needed with the terminator, a filled one the length
    // without it: for "/home", 6 and 5. A caller tells them apart by comparing with the size it
    // passed.
    if (!buffer || bufferLength < length + 1) return length + 1;
    for (DWORD i = 0; i < length; ++i) buffer[i] = wide[static_cast<int>(i)];
    buffer[length] = 0;
    return length;
}

BOOL SetCurrentDirectoryW(const char16_t* path) {
    const std::string p = Utf8(path);
    return !p.empty() && chdir(p.c_str()) == 0 ? TRUE : FALSE;
}

HANDLE CreateFileW(const char16_t* path, DWORD access, DWORD share, void*, DWORD disposition, DWORD,
                   HANDLE) {
    const std::string p = Utf8(path);
    if (p.empty()) return INVALID_HANDLE_VALUE;
    afx::ShareRequest request;
    request.read = (access & GENERIC_READ) != 0;
    request.write = (access & GENERIC_WRITE) != 0;
    // The share flags say what others may do, so a flag that is absent becomes a denial; share 0
    // denies both reading and writing.
    request.denyRead = (share & FILE_SHARE_READ) == 0;
    request.denyWrite = (share & FILE_SHARE_WRITE) == 0;
    // OPEN_ALWAYS creates but does not empty, TRUNCATE_EXISTING empties but does not create, and
    // CREATE_ALWAYS does both.
    const bool create =
        disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    const bool truncate = disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING;
    int token = 0;
    const int fd =
        afx::OpenShared(p.c_str(), request, create, disposition == CREATE_NEW, truncate, &token);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    return NewHandle(HandleEntry{fd, token});
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written, void*) {
    if (written) *written = 0;
    HandleEntry* e = Lookup(file);
    if (!e || e->fd < 0) return FALSE;
    const auto* in = static_cast<const char*>(buffer);
    DWORD done = 0;
    // write may take only part of the data, so the rest is offered again. After a failure, written
    // still tells how much went out.
    while (done < count) {
        const ssize_t n = write(e->fd, in + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<DWORD>(n);
    }
    if (written) *written = done;
    return done == count ? TRUE : FALSE;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void*) {
    if (read) *read = 0;
    HandleEntry* e = Lookup(file);
    if (!e || e->fd < 0) return FALSE;
    auto* out = static_cast<char*>(buffer);
    DWORD done = 0;
    while (done < count) {
        // The parameter named read hides the system call, hence the leading colons.
        const ssize_t n = ::read(e->fd, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FALSE;
        // The end of the file is no failure: asking for 100 bytes with 60 left returns TRUE and a
        // count of 60.
        if (n == 0) break;
        done += static_cast<DWORD>(n);
    }
    if (read) *read = done;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    HandleEntry* e = Lookup(handle);
    if (!e) return FALSE;
    BOOL ok = TRUE;
    if (e->fd >= 0) {
        afx::ReleaseShare(e->shareToken);
        ok = close(e->fd) == 0 ? TRUE : FALSE;
    }
    // Erased last, because e points into the table, and also when close reports an error, so the
    // handle is gone either way.
    Handles().erase(reinterpret_cast<std::uintptr_t>(handle));
    return ok;
}
