#include "framework/file_share.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace afx {
namespace {

struct OpenEntry {
    dev_t device;
    ino_t inode;
    ShareRequest request;
};

std::map<int, OpenEntry>& Opens() {
    static auto* opens = new std::map<int, OpenEntry>;
    return *opens;
}

bool Conflicts(const ShareRequest& a, const ShareRequest& b) {
    return (a.denyRead && b.read) || (a.denyWrite && b.write) || (b.denyRead && a.read) ||
           (b.denyWrite && a.write);
}

}  // namespace

int AcquireShare(int fd, const ShareRequest& request) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return 0;
    for (const auto& [token, entry] : Opens()) {
        if (entry.device == st.st_dev && entry.inode == st.st_ino &&
            Conflicts(entry.request, request))
            return 0;
    }
    static int nextToken = 0;
    const int token = ++nextToken;
    Opens()[token] = OpenEntry{st.st_dev, st.st_ino, request};
    return token;
}

void ReleaseShare(int token) {
    Opens().erase(token);
}

int OpenShared(const char* path, const ShareRequest& request, bool create, bool exclusive,
               bool truncate, int* token) {
    int flags = O_CLOEXEC;
    flags |= request.read && request.write ? O_RDWR : (request.write ? O_WRONLY : O_RDONLY);
    if (create) flags |= O_CREAT;
    if (create && exclusive) flags |= O_EXCL;
    const int fd = open(path, flags, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        close(fd);
        errno = error;
        return -1;
    }
    *token = AcquireShare(fd, request);
    if (*token == 0) {
        close(fd);
        errno = EBUSY;
        return -1;
    }
    if (truncate && ftruncate(fd, 0) != 0) {
        const int error = errno;
        ReleaseShare(*token);
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace afx
