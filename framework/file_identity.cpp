/*
 * Copies owner, group, mode bits and extended attributes from one open file to another, then reads
 * the new file's status back to confirm the result. Attribute names are listed first and their
 * values copied one by one; both steps ask for the size, then read, and try up to four times if
 * the data outgrows the buffer in between.
 */
#include "framework/file_identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// The names of the file's extended attributes, or false when they cannot be had.
bool AttributeNames(int fd, std::vector<std::string>& names) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = flistxattr(fd, nullptr, 0);
        // Returning true with no names lets the copy go on, as there is nothing to carry over.
        if (size < 0) return errno == ENOTSUP;  // no attributes on this file system
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (got < 0) return false;
        list.resize(static_cast<std::size_t>(got));
        // Names are packed one after another, each ended by a zero byte: "user.a\0user.b\0" yields
        // two.
        for (std::size_t at = 0; at < list.size();) {
            const std::size_t end = list.find('\0', at);
            names.push_back(list.substr(at, end - at));
            at = end == std::string::npos ? list.size() : end + 1;
        }
        return true;
    }
    return false;
}

bool CopyAttribute(int oldFd, int newFd, const std::string& name) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = fgetxattr(oldFd, name.c_str(), nullptr, 0);
        // An attribute that vanished after the listing is not a failure, since the old file no
        // longer has it either.
        if (size < 0) return errno == ENODATA;  // removed meanwhile
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = fgetxattr(oldFd, name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return false;
        return fsetxattr(newFd, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) == 0;
    }
    return false;
}

}  // namespace

bool CopyFileIdentity(int oldFd, const struct stat& old, int newFd) {
    // Owner first: changing it may clear set-id bits that fchmod then restores.
    if (fchown(newFd, old.st_uid, old.st_gid) != 0)
        (void)fchown(newFd, static_cast<uid_t>(-1), old.st_gid);
    // The mask 07777 carries the set-id and sticky bits as well as the permissions.
    if (fchmod(newFd, old.st_mode & 07777) != 0) return false;
    std::vector<std::string> names;
    if (!AttributeNames(oldFd, names)) return false;
    for (const std::string& name : names)
        if (!CopyAttribute(oldFd, newFd, name)) return false;
    struct stat now {};
    if (fstat(newFd, &now) != 0) return false;
    // Failed fchown calls are not reported above; this comparison catches them. If only the group
    // could be given, the owners differ and the result is false.
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}
