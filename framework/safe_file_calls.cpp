/*
 * Passes the safe file layer's write, fsync, rename and unlink calls through one gate, BeforeCall,
 * which can run a test's hook or make a chosen call fail. A wrapper told to fail returns -1 with
 * errno set and skips the system call, so its callers take the same path as for a real error. The
 * hook and the fault are globals shared by all wrappers.
 */
#include "framework/safe_file_calls.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

namespace {

SafeFileHook g_hook = nullptr;
int g_hookCalls = 0;

struct InjectedFailure {
    SafeFileCall call = SafeFileCall::Write;
    int nth = 0;  // 0: none
    int error = 0;
    int seen = 0;
} g_failure;

// Runs the hook; true when a test asked this call to fail (errno is set).
bool BeforeCall(SafeFileCall call) {
    // This number runs across all kinds of call, while seen below counts only the kind chosen to
    // fail.
    if (g_hook) g_hook(call, ++g_hookCalls);
    // With nth 2 the second matching call fails; the third raises seen to 3 and goes through
    // again.
    if (g_failure.nth == 0 || call != g_failure.call || ++g_failure.seen != g_failure.nth)
        return false;
    errno = g_failure.error;
    return true;
}

}  // namespace

void SetSafeFileHookForTests(SafeFileHook hook) {
    g_hook = hook;
    g_hookCalls = 0;
}

void SetSafeFileFailureForTests(SafeFileCall call, int nth, int error) {
    g_failure = InjectedFailure{call, nth, error, 0};
}

namespace safe_file {

bool WriteAll(int fd, std::span<const std::span<const std::uint8_t>> pieces, int& error) {
    std::vector<iovec> pending;
    pending.reserve(pieces.size());
    // Empty pieces are left out, so a write that returns 0 can be treated as an error below.
    for (const auto& piece : pieces)
        if (!piece.empty())
            pending.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < pending.size()) {
        // writev accepts at most IOV_MAX pieces in one call; the rest wait for the next round.
        const int batch = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
        ssize_t n =
            BeforeCall(SafeFileCall::Write) ? -1 : writev(fd, pending.data() + first, batch);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        // Retrying a write that makes no progress could loop for ever.
        if (n == 0) {
            error = EIO;
            return false;
        }
        // With pieces of 10 and 20 bytes and n = 15, the first is dropped and the second continues
        // 5 bytes in, with 15 left.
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

int Sync(int fd) {
    return BeforeCall(SafeFileCall::Sync) ? -1 : fsync(fd);
}

FileResult SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FileResult{FileResult::Step::SyncFolder, errno};
    const int rc = Sync(fd);
    // Saved before close, which may change errno.
    const int error = errno;
    close(fd);
    if (rc != 0) return FileResult{FileResult::Step::SyncFolder, error};
    return {};
}

int Rename(const std::string& from, const std::string& to) {
    return BeforeCall(SafeFileCall::Rename) ? -1 : rename(from.c_str(), to.c_str());
}

int Unlink(const std::string& path) {
    return BeforeCall(SafeFileCall::Unlink) ? -1 : unlink(path.c_str());
}

}  // namespace safe_file
