/*
 * Splits paths at the last slash and follows symbolic links one hop at a time, purely by name, so
 * the file at the end need not exist.
 */
#include "framework/file_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {
constexpr int kMaxLinkHops = 40;
}  // namespace

std::string FolderOfPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOfPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ResolveSymbolicLinks(std::string& path, int& error) {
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
        // readlink cuts a long target silently and adds no terminator, so a completely filled
        // buffer counts as too long.
        if (static_cast<std::size_t>(length) >= target.size()) {
            error = ENAMETOOLONG;
            return false;
        }
        target.resize(static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "fonts/a" pointing to "../b"
        // becomes "fonts/../b".
        path = target.starts_with('/') ? target : FolderOfPath(path) + "/" + target;
    }
    error = ELOOP;
    return false;
}
