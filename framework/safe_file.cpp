/*
 * Saves a file by one of two routes, renaming a finished temporary file over it or writing in
 * place through a journal, and reads files back whole. A save resolves links, then holds the
 * file's lock while it restores a leftover journal, checks the target, clears stale temporaries
 * and writes. ReplaceByRename tells through its kept flag whether the journal route must take
 * over. Reading goes through OpenForReading, which restores a leftover journal before opening.
 * Failures travel as a FileResult, or as -1 with errno from OpenForReading.
 */
#include "framework/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "framework/file_identity.h"
#include "framework/file_journal.h"
#include "framework/file_lock.h"
#include "framework/file_path.h"
#include "framework/safe_file_calls.h"
#include "framework/safe_file_names.h"

namespace {

using Pieces = std::span<const std::span<const std::uint8_t>>;

FileResult Fail(FileResult::Step step, int error) {
    return FileResult{step, error};
}

mode_t NewFileMode() {
    // The mask can be read only by setting it, hence the second call that puts it back. A mask of
    // 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A descriptor that is closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) close(m_fd);
    }
    // A copy would close the same descriptor number a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// Writes the content to a new temporary file beside target that carries the
// old file's identity (exists: old is its fstat, oldFd a descriptor of it),
// then renames it over target. kept is false when the identity could not be
// carried over; nothing was then changed.
FileResult ReplaceByRename(const std::string& target, bool exists, int oldFd,
                           const struct stat& old, Pieces pieces, bool& kept) {
    kept = true;
    const std::string folder = FolderOfPath(target);
    const std::string prefix = safe_file::PrefixFor(NameOfPath(target), safe_file::kTempMarker);

    // It lies in the target's own folder because rename cannot cross file systems.
    std::string tempPath = folder + "/" + prefix + std::string(safe_file::kRandomPart, 'X');
    // mkostemp replaces the X characters in tempPath itself, so the unlink and rename below use
    // the name it really created.
    const int fd = mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) return Fail(FileResult::Step::CreateTemp, errno);
    // Held while it is written, so that no other writer's clean-up takes it.
    flock(fd, LOCK_EX);
    // The error is passed in as a value, since close and unlink may overwrite errno.
    auto abandon = [&](FileResult::Step step, int err) {
        close(fd);
        unlink(tempPath.c_str());
        return Fail(step, err);
    };
    // mkostemp creates the file for its owner alone, so both branches give it its final
    // permissions before it takes the target's name.
    if (exists) {
        if (!CopyFileIdentity(oldFd, old, fd)) {
            kept = false;
            // This result reads as success although nothing was saved, so the caller must look at
            // kept first.
            return abandon(FileResult::Step::None, 0);
        }
    } else if (fchmod(fd, NewFileMode()) != 0) {
        return abandon(FileResult::Step::CreateTemp, errno);
    }

    int error = 0;
    if (!safe_file::WriteAll(fd, pieces, error)) return abandon(FileResult::Step::Write, error);
    // The data must reach the disk before the rename does, or a power loss could leave the name on
    // an incomplete file.
    if (safe_file::Sync(fd) != 0) return abandon(FileResult::Step::SyncFile, errno);
    if (safe_file::Rename(tempPath, target) != 0) return abandon(FileResult::Step::Rename, errno);
    // Closing also drops the flock, which is no longer needed once the temporary name is gone.
    close(fd);
    // After the rename there is nothing to abandon: a failure here is reported with the new
    // content already in place.
    return safe_file::SyncFolder(folder);
}

}  // namespace

std::string FileResult::Describe() const {
    const char* what = "done";
    switch (failedStep) {
        case Step::None:
            return "done";
        case Step::ResolvePath:
            what = "following the link";
            break;
        // SafeReplaceFile sets these two errors itself for targets it refuses, so they get whole
        // sentences instead of the system's text.
        case Step::Inspect:
            // What a FIFO, a device or a folder chosen as the file is told.
            if (error == EINVAL) return "the file is no regular file (a pipe or a device)";
            if (error == EISDIR) return "the file is a folder";
            what = "examining the file";
            break;
        case Step::CreateTemp:
            what = "creating the temporary file";
            break;
        case Step::Write:
            what = "writing the temporary file";
            break;
        case Step::SyncFile:
            what = "flushing the temporary file";
            break;
        case Step::Rename:
            what = "replacing the file";
            break;
        case Step::SyncFolder:
            what = "flushing the folder";
            break;
        case Step::Open:
            what = "opening the file";
            break;
        case Step::Read:
            what = "reading the file";
            break;
        case Step::NotWritable:
            what = "the file may not be written";
            break;
        case Step::Lock:
            what = "waiting for another save of the file";
            break;
        case Step::Journal:
            what = "writing the journal beside the file";
            break;
        case Step::WriteInPlace:
            what = "writing the file in place";
            break;
    }
    // Step::Write with ENOSPC, for example, gives "writing the temporary file: No space left on
    // device".
    return std::string(what) + ": " + std::strerror(error);
}

FileResult SafeReplaceFile(const std::string& path, std::span<const std::uint8_t> content) {
    const std::span<const std::uint8_t> pieces[] = {content};
    return SafeReplaceFile(path, pieces);
}

FileResult SafeReplaceFile(const std::string& path, Pieces pieces) {
    std::string target = path;
    int error = 0;
    if (!ResolveSymbolicLinks(target, error)) return Fail(FileResult::Step::ResolvePath, error);

    FileResult locked;
    // Taken before the journal is looked at, because a journal may belong to a save still running
    // in another process. It is held until this function returns, over both routes.
    const FileLock lock = LockFileForRewrite(target, locked);
    if (!locked) return locked;
    if (const FileResult restored = RestoreFromJournal(target); !restored) return restored;

    // Opened for writing without blocking: that asks the file's own
    // permission (and ACL), and a FIFO without a reader fails at once.
    Descriptor writer(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Only ENOENT means there is no file. With EACCES, for instance, exists is true and the save
    // is refused below instead of replacing a file the process may not write.
    const bool exists = writer.get() >= 0 || errno != ENOENT;
    struct stat old {};
    if (exists) {
        if (writer.get() < 0) {
            if (errno == ENXIO) return Fail(FileResult::Step::Inspect, EINVAL);  // a FIFO
            if (errno == EISDIR) return Fail(FileResult::Step::Inspect, EISDIR);
            return Fail(FileResult::Step::NotWritable, errno);
        }
        if (fstat(writer.get(), &old) != 0) return Fail(FileResult::Step::Inspect, errno);
        // A device, or a FIFO that has a reader, can open without an error, so the type is checked
        // as well.
        if (!S_ISREG(old.st_mode))
            return Fail(FileResult::Step::Inspect, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    }
    // The identity is read through a descriptor that may read attributes.
    Descriptor reader(exists ? open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                             : -1);
    // A file that may be written but not read has no reader, and the writing descriptor stands in.
    const int identityFd = reader.get() >= 0 ? reader.get() : writer.get();
    safe_file::RemoveStaleTemps(FolderOfPath(target),
                                safe_file::PrefixFor(NameOfPath(target), safe_file::kTempMarker));

    // A rename gives the name a new inode, which would part it from its other hard links; with a
    // link count of 2 the file is therefore written in place.
    if (!exists || old.st_nlink <= 1) {
        bool kept = true;
        const FileResult replaced = ReplaceByRename(target, exists, identityFd, old, pieces, kept);
        // kept stays true for success and for real errors alike, so both are returned. Only an
        // identity that could not be copied goes on to the journal.
        if (kept) return replaced;
    }
    // Reached only for an existing file, so writer is open and old is filled in.
    return WriteInPlaceWithJournal(target, writer.get(), old, pieces);
}

int OpenForReading(const std::string& path) {
    std::string target = path;
    int error = 0;
    // Without a journal no lock is taken, so ordinary reads do not wait for a save in progress.
    if (ResolveSymbolicLinks(target, error) && HasJournal(target)) {
        FileResult locked;
        const FileLock lock = LockFileForRewrite(target, locked);
        if (locked) (void)RestoreFromJournal(target);
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    // Reads of a regular file then block as usual.
    const int flags = fcntl(fd, F_GETFL);
    // O_NONBLOCK was needed only so that the open itself could not hang on a FIFO.
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

FileResult ReadFileContent(const std::string& path, FileContent& content) {
    content = {};
    const int fd = OpenForReading(path);
    if (fd < 0) return Fail(FileResult::Step::Open, errno);
    // Every failure after the open closes the descriptor and empties content, so a caller never
    // sees a partly read file.
    auto failRead = [&](FileResult::Step step, int err) {
        close(fd);
        content = {};
        return Fail(step, err);
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return failRead(FileResult::Step::Open, errno);
    if (!S_ISREG(st.st_mode))
        return failRead(FileResult::Step::Open, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);

    // Room for what stat promised and one more byte, which tells whether the
    // file grew meanwhile; then the room doubles as needed.
    std::size_t room = static_cast<std::size_t>(st.st_size) + 1;
    // A file of 100 bytes gets room for 101: the first read can take 100, the next returns 0, and
    // the buffer never grows.
    content.data = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    for (;;) {
        // Must come before the read: with no room left, read would be asked for 0 bytes, return 0
        // and look like the end of the file.
        if (content.size == room) {
            auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(room * 2);
            std::memcpy(bigger.get(), content.data.get(), content.size);
            content.data = std::move(bigger);
            room *= 2;
        }
        const ssize_t n = read(fd, content.data.get() + content.size, room - content.size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failRead(FileResult::Step::Read, errno);
        }
        if (n == 0) break;
        content.size += static_cast<std::size_t>(n);
    }
    close(fd);
    return {};
}

FileResult ReadFileContent(const std::string& path, std::vector<std::uint8_t>& content) {
    FileContent read;
    const FileResult result = ReadFileContent(path, read);
    // After a failure read is empty, so the vector is emptied too.
    content.assign(read.data.get(), read.data.get() + read.size);
    return result;
}

bool IsSafeFileTempName(std::string_view fileName) {
    using safe_file::kRandomPart;
    using safe_file::kTempMarker;
    // The length test also keeps the subtraction below from wrapping around on short names.
    if (fileName.size() < 1 + kTempMarker.size() + kRandomPart || fileName[0] != '.') return false;
    // The marker is located from the end, since the target's name before it can have any length.
    // Neither that name nor the random characters are checked.
    return fileName.substr(fileName.size() - kRandomPart - kTempMarker.size(),
                           kTempMarker.size()) == kTempMarker;
}
