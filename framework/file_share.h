#pragma once
// Share modes among the files this process has open (CFile, CreateFileW):
// an open is refused when it would read or write what another open denies,
// or deny what another open does.

namespace afx {

struct ShareRequest {
    bool read = false;
    bool write = false;
    bool denyRead = false;
    bool denyWrite = false;
};

// Registers the open descriptor fd; returns a token for ReleaseShare, or 0 when
// the open conflicts with one already registered for the same file.
int AcquireShare(int fd, const ShareRequest& request);
void ReleaseShare(int token);

// Opens path (UTF-8) with the given access, creating it when create is set and
// emptying it when truncate is set, but only once the share check has passed.
// exclusive: fail if it exists. Returns the descriptor and sets *token, or -1
// with errno set (EBUSY for a sharing conflict, EISDIR for a directory).
int OpenShared(const char* path, const ShareRequest& request, bool create, bool exclusive,
               bool truncate, int* token);

}  // namespace afx
