#pragma once
// The message that tells the user a font file was not written as asked: the
// host's localised heading, then the reason on a line of its own.
#include "framework/cstring.h"
#include "framework/safe_file.h"

CString FailedWriteText(const CString& reason);
// For a write that failed only in flushing the folder, the new content is in
// place already, and the text says so.
CString FailedWriteText(const FileResult& result);

// True when the new content is in place although the write reported failure
// (the folder could not be flushed): the file holds what was written.
inline bool NewContentInPlace(const FileResult& result) {
    return result.ok() || result.failedStep == FileResult::Step::SyncFolder;
}
