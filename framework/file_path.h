#pragma once
// Paths as the safe file layer takes them apart (UTF-8, POSIX).
#include <string>

// The folder of path ("." for a bare name, "/" for a file in the root).
std::string FolderOfPath(const std::string& path);
// The last component of path.
std::string NameOfPath(const std::string& path);
// Follows symbolic links until a path that is no link or does not exist;
// false with errno's value in error on a loop (ELOOP) or an unreadable link.
bool ResolveSymbolicLinks(std::string& path, int& error);
