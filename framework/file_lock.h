#pragma once
// An exclusive advisory lock (flock) on a font file, held for a whole
// read-modify-write so that two processes saving into one font both land: the
// second waits until the first has replaced the file, then reads the new one.
// The kernel drops the lock when the holder ends, also when it is killed.
//
//   FileResult result;
//   const FileLock lock = LockFileForRewrite(path, result);
//   if (!result) ...report result...
//   read the file, build the new content, SafeReplaceFile(path, ...)
//
// A replace puts a new file (a new inode) under the name; a process that got
// the lock of the old one finds that out and locks the new one instead. The
// lock is known process-wide: SafeReplaceFile and ReadFileContent of a file
// this process has locked do not lock it again (flock locks of one process
// through two descriptors would wait for each other).
#include <sys/types.h>

#include <string>

#include "framework/safe_file.h"

class FileLock {
  public:
    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }  // open read-only, for fstat

  private:
    friend FileLock LockFileForRewrite(const std::string& path, FileResult& result);
    void Release();
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// Locks the regular file that path names (through symbolic links). A file
// that does not exist gives a lock that holds nothing, and success. A FIFO,
// device or folder is refused (Step::Inspect) without blocking. While another
// process holds the lock it waits: after a second it calls the waiting notice
// once; after the wait limit it gives up with Step::Lock and EWOULDBLOCK.
// Locking a file this process holds already gives an empty lock and success.
FileLock LockFileForRewrite(const std::string& path, FileResult& result);

// True when this process holds the lock of the file with that identity.
bool ProcessHoldsFileLock(dev_t device, ino_t inode);

// Told (once per wait) that a save waits for another process's save of path;
// by default a line on stderr.
using LockWaitNotice = void (*)(const std::string& path);
void SetLockWaitNotice(LockWaitNotice notice);  // null: no notice

// How long a save waits for the lock before it gives up (default 30 s).
void SetLockWaitLimit(double seconds);
