#pragma once
// A file the tool is asked to read, examined before anything opens it for
// reading: opening a FIFO or a device with a plain open() could wait forever
// for a writer, so only a regular file is let through.
#include <string>

// True when path names a regular file (links followed) that this process can
// open for reading; otherwise false, with the reason (one line) in error.
bool IsReadableRegularFile(const std::string& path, std::string& error);
