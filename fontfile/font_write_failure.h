#pragma once
// The message that tells the user a font file was not written as asked: the
// host's localised heading, then the reason on a line of its own.
#include <optional>

#include "framework/cstring.h"
#include "framework/safe_file.h"

CString FailedWriteText(const CString& reason);
// For a write that failed only in flushing the folder, the new content is in
// place already, and the text says so.
CString FailedWriteText(const FileResult& result);
// The text for a font file that an open for reading and writing refused, when
// the reason is one the user can act on (not writable, no regular file, a
// symbolic link loop); nullopt for the other reasons, which stay silent.
std::optional<CString> UnusableFontFileText(int openError);

// The text for a write whose content is in place but whose folder could not be
// flushed, with the reason on a line of its own.
CString NotFlushedText(const CString& reason);

// True when the new content is in place although the write reported failure
// (the folder could not be flushed): the file holds what was written.
inline bool NewContentInPlace(const FileResult& result) {
    return result.ok() || result.failedStep == FileResult::Step::SyncFolder;
}
