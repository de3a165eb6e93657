/*
 * Overwrites a file in place while a flushed copy of its old bytes, the journal, lies beside it.
 * WriteInPlaceWithJournal saves the old content, overwrites the target, then removes the journal.
 * If that is interrupted the journal remains, and RestoreFromJournal writes it back over the
 * target. The order carries the guarantee: the journal must be on disk before the target changes,
 * and may go only once the target's content, new or old, has been flushed.
 */
#include "framework/file_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "framework/file_path.h"
#include "framework/safe_file_calls.h"
#include "framework/safe_file_names.h"

namespace {

using Pieces = std::span<const std::span<const std::uint8_t>>;

FileResult Fail(FileResult::Step step, int error) {
    return FileResult{step, error};
}

bool ReadAll(int fd, std::vector<std::uint8_t>& bytes, int& error) {
    bytes.clear();
    std::uint8_t chunk[65536];
    for (off_t at = 0;;) {
        // Reading at an explicit offset leaves the descriptor's file position alone; an
        // interrupted call is repeated at the same offset.
        const ssize_t n = pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) return true;
        bytes.insert(bytes.end(), chunk, chunk + n);
        at += n;
    }
}

// The file's content becomes exactly the pieces, flushed.
bool Overwrite(int fd, Pieces pieces, int& error) {
    std::uint64_t size = 0;
    for (const auto& piece : pieces) size += piece.size();
    // Cutting comes after writing: 60 new bytes over a 100-byte file leave 40 old ones at the end,
    // which ftruncate removes.
    if (lseek(fd, 0, SEEK_SET) != 0 || !safe_file::WriteAll(fd, pieces, error) ||
        ftruncate(fd, static_cast<off_t>(size)) != 0) {
        // WriteAll reports through error, lseek and ftruncate only through errno.
        if (error == 0) error = errno;
        return false;
    }
    if (safe_file::Sync(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

// Writes to a temporary file in the target's folder and renames it when complete, so the journal's
// name never stands for a half-written copy.
FileResult WriteJournal(const std::string& target, const struct stat& old,
                        const std::vector<std::uint8_t>& bytes) {
    const std::string folder = FolderOfPath(target);
    const std::string prefix =
        safe_file::PrefixFor(NameOfPath(target), std::string(safe_file::kJournalMarker) + "-");
    safe_file::RemoveStaleTemps(folder, prefix);
    std::string temp = folder + "/" + prefix + std::string(safe_file::kRandomPart, 'X');
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Fail(FileResult::Step::Journal, errno);
    flock(fd, LOCK_EX);
    const std::span<const std::uint8_t> content[] = {bytes};
    int error = 0;
    // The mask keeps read and write bits only: 04755 becomes 0644, so the copy is neither
    // executable nor set-id.
    const bool written = fchmod(fd, old.st_mode & 0666) == 0 &&
                         safe_file::WriteAll(fd, content, error) && safe_file::Sync(fd) == 0;
    if (!written && error == 0) error = errno;
    // A close error counts only if writing went well; otherwise the earlier error is the one to
    // report.
    if (close(fd) != 0 && written) error = errno;
    if (!written || error != 0 || safe_file::Rename(temp, safe_file::JournalPathFor(target)) != 0) {
        if (error == 0) error = errno;
        unlink(temp.c_str());
        return Fail(FileResult::Step::Journal, error);
    }
    // The rename itself must reach the disk before the caller touches the target; without this
    // flush a crash could leave a damaged target and no journal.
    if (const FileResult synced = safe_file::SyncFolder(folder); !synced)
        return Fail(FileResult::Step::Journal, synced.error);
    return {};
}

// Removes the journal; its removal is flushed like any change of the folder.
FileResult DropJournal(const std::string& target) {
    // A journal that is already gone counts as removed.
    if (safe_file::Unlink(safe_file::JournalPathFor(target)) != 0 && errno != ENOENT)
        return Fail(FileResult::Step::Journal, errno);
    return safe_file::SyncFolder(FolderOfPath(target));
}

}  // namespace

bool HasJournal(const std::string& target) {
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link there counts too, even a dangling one.
    return lstat(safe_file::JournalPathFor(target).c_str(), &st) == 0;
}

FileResult WriteInPlaceWithJournal(const std::string& target, int fd, const struct stat& old,
                                   Pieces pieces) {
    std::vector<std::uint8_t> oldBytes;
    int error = 0;
    // The old bytes are read through a descriptor of their own, so fd needs to be open only for
    // writing.
    const int reader = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reader < 0) return Fail(FileResult::Step::Open, errno);
    const bool read = ReadAll(reader, oldBytes, error);
    close(reader);
    if (!read) return Fail(FileResult::Step::Read, error);
    // Nothing has been changed in the target up to here; without a journal the write is given up.
    if (const FileResult journal = WriteJournal(target, old, oldBytes); !journal) return journal;

    if (!Overwrite(fd, pieces, error)) {
        // The old bytes go straight back; should that fail too, the journal
        // stays and the next open puts them back.
        const std::span<const std::uint8_t> previous[] = {oldBytes};
        int ignored = 0;
        if (Overwrite(fd, previous, ignored)) (void)DropJournal(target);
        // The first error is reported whether or not the old bytes could be put back.
        return Fail(FileResult::Step::WriteInPlace, error);
    }
    // The new bytes are flushed by now. A journal left behind would make the next
    // RestoreFromJournal undo this write.
    return DropJournal(target);
}

FileResult RestoreFromJournal(const std::string& target) {
    const std::string journalPath = safe_file::JournalPathFor(target);
    // O_NOFOLLOW makes a symbolic link at the journal's name an error, and O_NONBLOCK keeps a FIFO
    // there from blocking the open.
    const int journal = open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (journal < 0) {
        if (errno == ENOENT) return {};
        return Fail(FileResult::Step::Journal, errno);
    }
    struct stat js {
    }, ts{};
    std::vector<std::uint8_t> bytes;
    int error = 0;
    // The journal is used only if it and the target are regular files and it belongs to the
    // target's owner, the effective user or root. Otherwise both files are left as they are.
    const bool trusted = fstat(journal, &js) == 0 && S_ISREG(js.st_mode) &&
                         stat(target.c_str(), &ts) == 0 && S_ISREG(ts.st_mode) &&
                         (js.st_uid == ts.st_uid || js.st_uid == geteuid() || js.st_uid == 0);
    const bool read = trusted && ReadAll(journal, bytes, error);
    close(journal);
    if (!trusted) return {};
    if (!read) return Fail(FileResult::Step::Journal, error);
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(FileResult::Step::NotWritable, errno);
    const std::span<const std::uint8_t> content[] = {bytes};
    const bool restored = Overwrite(fd, content, error);
    close(fd);
    // The journal stays after a failed restore, so a later call can start over from the same
    // bytes.
    if (!restored) return Fail(FileResult::Step::WriteInPlace, error);
    return DropJournal(target);
}
