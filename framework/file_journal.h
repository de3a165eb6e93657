#pragma once
// Writing a file in place, crash-safely, for a file that a replace cannot keep
// as it is (other hard links, an owner or attributes the writer cannot give a
// new file):
//  1. the old bytes are copied beside it into a temporary file, flushed, and
//     renamed to the journal ".<name>.zyrjournal"; the folder is flushed, so
//     from then on the old content is safe under a name every open looks for;
//  2. the new bytes are written over the file, which is cut to their length
//     and flushed;
//  3. the journal is removed and the folder flushed.
// An open that finds a journal puts the old bytes back first, so at every
// instant the file reads as the old content or the new one. The caller holds
// the file's lock (file_lock.h) throughout.
#include <sys/stat.h>

#include <cstdint>
#include <span>
#include <string>

#include "framework/safe_file.h"

// fd is the target opened for writing; old its fstat.
FileResult WriteInPlaceWithJournal(const std::string& target, int fd, const struct stat& old,
                                   std::span<const std::span<const std::uint8_t>> pieces);

// Puts back the content of a journal that a killed in-place write left beside
// target, and removes it. Success, doing nothing, when there is none. A journal
// that belongs neither to the file's owner, nor to this user, nor to root is
// not trusted and left alone.
FileResult RestoreFromJournal(const std::string& target);

// True when a journal lies beside target.
bool HasJournal(const std::string& target);
