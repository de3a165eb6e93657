#pragma once
// The calls of the safe file layer that change what is on disk, each counted
// for the test hook (SetSafeFileHookForTests) right before it is made.
#include <cstdint>
#include <span>
#include <string>

#include "framework/safe_file.h"

namespace safe_file {

// Writes every piece at the descriptor's position, in batches of at most
// IOV_MAX, resuming after short writes; false with errno's value in error.
bool WriteAll(int fd, std::span<const std::span<const std::uint8_t>> pieces, int& error);
int Sync(int fd);  // fsync
FileResult SyncFolder(const std::string& folder);
int Rename(const std::string& from, const std::string& to);
int Unlink(const std::string& path);

}  // namespace safe_file
