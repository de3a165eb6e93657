#include "kerning/kerning_file.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>

#include "format/zsf_file_outcome.h"
#include "framework/cfile.h"
#include "framework/file_lock.h"
#include "kerning/kerning_rebuild.h"

namespace {

constexpr UINT kOpenMode = CFile::modeReadWrite | CFile::shareDenyRead | CFile::typeBinary;
constexpr ULONGLONG kReadChunk = 1u << 30;

// The whole file into a buffer that is not zeroed first: every byte of it is
// read over. 0, or the errno of the failure.
int ReadWhole(CFile& file, FileContent& content, ULONGLONG length) {
    errno = 0;
    if (file.Seek(0, CFile::begin) != 0) return errno ? errno : EIO;
    try {
        content.data = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    } catch (const std::bad_alloc&) {
        return ENOMEM;
    }
    content.size = length;
    ULONGLONG done = 0;
    while (done < length) {
        const UINT want = static_cast<UINT>(std::min(length - done, kReadChunk));
        errno = 0;
        const UINT got = file.Read(content.data.get() + done, want);
        if (got == 0) return errno ? errno : EIO;  // EIO: the file shrank meanwhile
        done += got;
    }
    return 0;
}

KerningSaveOutcome OutcomeOf(KerningRebuildStatus status) {
    switch (status) {
        case KerningRebuildStatus::Rebuilt:
            return KerningSaveOutcome::Stored;
        case KerningRebuildStatus::NoTableEntry:
            return KerningSaveOutcome::NoTableEntry;
        case KerningRebuildStatus::NotFontFile:
            return KerningSaveOutcome::NotFontFile;
        case KerningRebuildStatus::Damaged:
            return KerningSaveOutcome::Damaged;
        case KerningRebuildStatus::TooLarge:
            return KerningSaveOutcome::TooLarge;
        case KerningRebuildStatus::PairsFull:
            return KerningSaveOutcome::PairsFull;
    }
    return KerningSaveOutcome::Damaged;
}

}  // namespace

KerningSaveResult SaveKerningToFile(const CString& path, std::uint16_t first, std::uint16_t second,
                                    float kerning) {
    KerningSaveResult result;
    // Locked from the read to the replace, so that another process's save in
    // between is neither lost nor loses this one.
    const FileLock lock = LockFileForRewrite(path.ToUtf8(), result.write);
    if (!result.write) {
        result.outcome = KerningSaveOutcome::WriteFailed;
        result.detail = zsf::OutcomeOfFile(result.write);
        return result;
    }
    // Held open until the new file is in place, so that nobody who honours the
    // share mode reads it half-way.
    CFile file;
    errno = 0;
    if (!file.Open(path, kOpenMode)) {
        const int why = errno;
        result.detail = zsf::SystemFail(zsf::OutcomeCode::CannotOpen, why);
        // A file the user may not write, a pipe and a link loop are said so;
        // one that is missing or held by someone who denies sharing it is left
        // without a word.
        if (why == EACCES || why == EPERM || why == EROFS) {
            result.write = FileResult{FileResult::Step::NotWritable, why};
        } else if (why == EINVAL || why == ELOOP || why == EISDIR) {
            result.write = FileResult{
                why == ELOOP ? FileResult::Step::ResolvePath : FileResult::Step::Inspect, why};
        }
        if (!result.write) {
            result.outcome = KerningSaveOutcome::WriteFailed;
            result.detail = zsf::OutcomeOfFile(result.write);
        }
        return result;
    }

    const ULONGLONG length = file.GetLength();
    if (length == 0) {
        result.outcome = KerningSaveOutcome::EmptyFile;
        result.detail = zsf::Fail(zsf::OutcomeCode::EmptyFile);
        return result;
    }
    FileContent old;
    if (const int error = ReadWhole(file, old, length)) {
        result.outcome = KerningSaveOutcome::ReadFailed;
        result.detail = zsf::SystemFail(zsf::OutcomeCode::CannotRead, error);
        return result;
    }

    const KerningRebuild rebuild = RebuildWithKerning(old.Span(), first, second, kerning);
    result.outcome = OutcomeOf(rebuild.status);
    result.detail = rebuild.outcome;
    if (rebuild.status != KerningRebuildStatus::Rebuilt) return result;

    result.write = SafeReplaceFile(path.ToUtf8(), rebuild.Pieces());
    result.detail = zsf::OutcomeOfFile(result.write);
    if (result.write.failedStep == FileResult::Step::SyncFolder)
        result.outcome = KerningSaveOutcome::NotFlushed;
    else if (!result.write)
        result.outcome = KerningSaveOutcome::WriteFailed;
    result.pairStored = result.outcome != KerningSaveOutcome::WriteFailed && rebuild.pairStored;
    return result;
}
