#pragma once
// The message that tells the user a font file was not written: the host's
// localised heading, then the reason on a line of its own.
#include "framework/cstring.h"
#include "framework/safe_file.h"

CString FailedWriteText(const CString& reason);
CString FailedWriteText(const FileResult& result);
