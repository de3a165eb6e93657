#pragma once
// Crash-safe replacement of a file's whole content, used by every write that
// changes an existing font file.
//
// SafeReplaceFile(path, content):
//  1. Resolves path: a symbolic link (or a chain of them) is followed to the
//     file it names, so the link stays a link and its target gets the content.
//  2. Takes the file's lock (file_lock.h) unless this process holds it, and
//     puts back what a killed in-place write left (file_journal.h).
//  3. Refuses a file that the process may not write (Step::NotWritable): a
//     rename needs only the folder's write bit, the file's own must be asked.
//     A FIFO, device or folder is refused (Step::Inspect) without blocking.
//  4. Removes temporary files that an earlier, killed replacement of the same
//     file left in its folder, and only those that no live process holds.
//  5. Writes the content to a new temporary file in the target's folder, named
//     ".<name>.zyrsave-XXXXXX" (hidden, and never ending in the file's own
//     extension, so it is never taken for a font), with the old file's owner,
//     group, mode, ACL and extended attributes (file_identity.h).
//  6. fsync of the temporary file, rename over the target, fsync of the folder.
// At every instant the path holds either the old content or the new one. Any
// failure before the rename removes the temporary file and leaves the old file
// untouched. Success is returned only after the folder was flushed.
//
// A file with other hard links, or one whose owner, group or attributes the
// new file could not be given, is written in place through a journal instead
// (file_journal.h): its links stay joined and it stays what it is, and still
// reads as the old content or the new one at every instant.
//
// A target that does not exist yet is created (permissions 0666 less the umask).
// Paths are UTF-8. Errors carry the failed step and its errno.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FileResult {
    enum class Step {
        None,          // success
        ResolvePath,   // following a symbolic link failed (loop, unreadable link)
        Inspect,       // the target exists but is no regular file, or stat failed
        CreateTemp,    // the temporary file could not be created (read-only folder ...)
        Write,         // writing the temporary file failed (disk full, file too large ...)
        SyncFile,      // fsync of the temporary file failed
        Rename,        // renaming the temporary file over the target failed
        SyncFolder,    // fsync of the folder failed: the new content is in place but
                       // may not survive a power loss
        Open,          // ReadFileContent: the file could not be opened
        Read,          // ReadFileContent: reading failed
        NotWritable,   // the process may not write the file
        Lock,          // another process's save of the file did not end in time
        Journal,       // the journal of an in-place write could not be written or removed
        WriteInPlace,  // writing the file in place failed (the old content was put back)
    };
    Step failedStep = Step::None;
    int error = 0;  // errno of the failed call

    bool ok() const { return failedStep == Step::None; }
    explicit operator bool() const { return ok(); }
    // A short English description such as "writing the temporary file: File too large".
    std::string Describe() const;
};

FileResult SafeReplaceFile(const std::string& path, std::span<const std::uint8_t> content);
// The same with the content given as pieces written one after the other, so a
// caller can write parts of a buffer it holds without first copying them.
FileResult SafeReplaceFile(const std::string& path,
                           std::span<const std::span<const std::uint8_t>> pieces);

// Opens a file for reading without blocking on a FIFO or a device: the caller
// fstat-s the descriptor and refuses what is no regular file. -1 with errno
// set when it cannot be opened. A journal that a killed in-place write left
// beside the file is put back first.
int OpenForReading(const std::string& path);

// Reads the whole content of a regular file.
FileResult ReadFileContent(const std::string& path, std::vector<std::uint8_t>& content);

// The same into a buffer that is not zeroed before the file fills it, for large
// files read only to be rewritten.
struct FileContent {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<const std::uint8_t> Span() const { return {data.get(), size}; }
};
FileResult ReadFileContent(const std::string& path, FileContent& content);

// True for names that SafeReplaceFile gives its temporary files.
bool IsSafeFileTempName(std::string_view fileName);

// Test-only kill points: when a hook is installed, it is called right before
// each write (writev), fsync, rename and unlink call of the safe file layer with a running number
// (1, 2, ...) counted since the hook was installed. A test's hook may end the
// process there (SIGKILL) to check that a killed save loses nothing.
enum class SafeFileCall { Write, Sync, Rename, Unlink };
using SafeFileHook = void (*)(SafeFileCall call, int callNumber);
void SetSafeFileHookForTests(SafeFileHook hook);  // null removes it
// Test-only fault: the nth call of that kind (counted from now) fails with
// error instead of being made, as a disk error would fail it. nth 0 removes it.
void SetSafeFileFailureForTests(SafeFileCall call, int nth, int error);
