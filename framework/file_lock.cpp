/*
 * Takes an flock on the file itself and records its device and inode in a process-wide table
 * guarded by a mutex. LockFileForRewrite polls for the flock, checks that the name still leads to
 * the locked file, then enters it in the table; releasing a FileLock undoes both. The table is
 * consulted before the flock is tried, so a file this process has locked yields an empty lock
 * instead of a wait.
 */
#include "framework/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "framework/file_path.h"

namespace {

constexpr double kNoticeAfter = 1.0;  // seconds
constexpr long kPollNanoseconds = 20'000'000;

// Unless the program says otherwise, the user of the terminal is told.
void TellTheTerminal(const std::string& path) {
    std::fprintf(stderr, "Waiting for another program to finish saving %s ...\n", path.c_str());
}

LockWaitNotice g_notice = TellTheTerminal;
double g_waitLimit = 30.0;

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<dev_t, ino_t>, int>& Registry() {
    static std::map<std::pair<dev_t, ino_t>, int> held;
    return held;
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

bool ProcessHoldsFileLock(dev_t device, ino_t inode) {
    const std::lock_guard guard(RegistryMutex());
    return Registry().count({device, inode}) > 0;
}

void SetLockWaitNotice(LockWaitNotice notice) {
    g_notice = notice;
}

void SetLockWaitLimit(double seconds) {
    g_waitLimit = seconds;
}

// The source's descriptor becomes -1, so its destructor leaves the flock and the table entry
// alone.
FileLock::FileLock(FileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_device(other.m_device), m_inode(other.m_inode) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_device = other.m_device;
        m_inode = other.m_inode;
    }
    return *this;
}

FileLock::~FileLock() {
    Release();
}

void FileLock::Release() {
    if (m_fd < 0) return;
    {
        // The entry goes before the descriptor: were the flock dropped first, another thread could
        // still find the entry and go on with an empty lock while nothing is locked.
        const std::lock_guard guard(RegistryMutex());
        Registry().erase({m_device, m_inode});
    }
    close(m_fd);  // drops the flock
    m_fd = -1;
}

FileLock LockFileForRewrite(const std::string& path, FileResult& result) {
    result = {};
    std::string target = path;
    int error = 0;
    if (!ResolveSymbolicLinks(target, error)) {
        result = FileResult{FileResult::Step::ResolvePath, error};
        return {};
    }
    const double started = Now();
    bool told = false;
    for (;;) {
        // Opening a FIFO for reading would block until a writer comes; O_NONBLOCK lets it reach
        // the type check below.
        const int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) result = FileResult{FileResult::Step::Inspect, errno};
            return {};
        }
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const int why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            close(fd);
            result = FileResult{FileResult::Step::Inspect, why};
            return {};
        }
        if (ProcessHoldsFileLock(st.st_dev, st.st_ino)) {
            close(fd);
            return {};
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            close(fd);
            if (why != EWOULDBLOCK && why != EINTR) {
                result = FileResult{FileResult::Step::Lock, why};
                return {};
            }
            const double waited = Now() - started;
            // With the default limit of 30 s and pauses of 20 ms, at most about 1500 tries are
            // made.
            if (waited >= g_waitLimit) {
                result = FileResult{FileResult::Step::Lock, EWOULDBLOCK};
                return {};
            }
            if (!told && waited >= kNoticeAfter && g_notice) {
                told = true;
                g_notice(path);
            }
            const timespec pause{0, kPollNanoseconds};
            nanosleep(&pause, nullptr);
            continue;
        }
        // The name may have been given a new file while this waited.
        struct stat now {};
        // The flock then sits on the old inode and protects nothing under this name, so the loop
        // starts over. If the name is gone, the next open ends with an empty lock and success.
        if (stat(target.c_str(), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
            close(fd);
            continue;
        }
        FileLock lock;
        lock.m_fd = fd;
        lock.m_device = st.st_dev;
        lock.m_inode = st.st_ino;
        // Declared after lock, so that if the insertion throws, the mutex is free again before
        // lock's destructor takes it in Release.
        const std::lock_guard guard(RegistryMutex());
        ++Registry()[{st.st_dev, st.st_ino}];
        return lock;
    }
}
