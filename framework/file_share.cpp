/*
 * Keeps a table of the files this process has open, each with the access it uses and the access it
 * denies to others. OpenShared checks that table, opens the file, and registers the descriptor
 * through AcquireShare, which checks again. The token it hands out must go to ReleaseShare when
 * the file is closed, or the entry keeps refusing later opens.
 */
#include "framework/file_share.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace afx {
namespace {

// Files are matched by device and inode, so two hard links or a symbolic link to one file still
// meet.
struct OpenEntry {
    dev_t device;
    ino_t inode;
    ShareRequest request;
};

std::map<int, OpenEntry>& Opens() {
    static auto* opens = new std::map<int, OpenEntry>;
    return *opens;
}

// Checked in both directions: a reader that denies writing conflicts with a writer, whichever came
// first, while two such readers agree.
bool Conflicts(const ShareRequest& a, const ShareRequest& b) {
    return (a.denyRead && b.read) || (a.denyWrite && b.write) || (b.denyRead && a.read) ||
           (b.denyWrite && a.write);
}

bool Refused(const struct stat& st, const ShareRequest& request) {
    for (const auto& [token, entry] : Opens()) {
        if (entry.device == st.st_dev && entry.inode == st.st_ino &&
            Conflicts(entry.request, request))
            return true;
    }
    return false;
}

}  // namespace

int AcquireShare(int fd, const ShareRequest& request) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || Refused(st, request)) return 0;
    static int nextToken = 0;
    // Tokens start at 1, which leaves 0 free to mean refusal.
    const int token = ++nextToken;
    Opens()[token] = OpenEntry{st.st_dev, st.st_ino, request};
    return token;
}

void ReleaseShare(int token) {
    Opens().erase(token);
}

int OpenShared(const char* path, const ShareRequest& request, bool create, bool exclusive,
               bool truncate, int* token) {
    // Both checks come before the open, so that a refused open empties nothing.
    struct stat existing {};
    if (stat(path, &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        // A FIFO or a device would block the open or every read after it.
        if (!S_ISREG(existing.st_mode)) {
            errno = EINVAL;
            return -1;
        }
        if (Refused(existing, request)) {
            errno = EBUSY;
            return -1;
        }
    }
    int flags = O_CLOEXEC;
    flags |= request.read && request.write ? O_RDWR : (request.write ? O_WRONLY : O_RDONLY);
    if (create) flags |= O_CREAT;
    if (create && exclusive) flags |= O_EXCL;
    if (truncate) flags |= O_TRUNC;
    // O_NONBLOCK covers a FIFO that takes the name after the check above; it is cleared once the
    // descriptor proves to be a regular file.
    const int fd = open(path, flags | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return -1;
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {  // put there meanwhile
        close(fd);
        errno = EINVAL;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *token = AcquireShare(fd, request);
    // The name may lead to another file than at the first check, so the opened one decides.
    if (*token == 0) {
        close(fd);
        errno = EBUSY;
        return -1;
    }
    return fd;
}

}  // namespace afx
