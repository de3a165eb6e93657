/*
 * Derives the hidden names that sit beside a saved file and clears temporary files whose writer
 * has gone. RemoveStaleTemps recognises files by prefix and length alone, so it depends on
 * PrefixFor giving the same result for the same name each time.
 */
#include "framework/safe_file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "framework/file_path.h"

namespace safe_file {

std::string PrefixFor(const std::string& name, std::string_view marker) {
    const std::size_t limit = NAME_MAX - kRandomPart;
    std::string prefix = "." + name + std::string(marker);
    if (prefix.size() <= limit) return prefix;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    char hex[16];
    std::snprintf(hex, sizeof hex, "~%08x", hash);
    // With NAME_MAX 255 the limit is 249; the hash text takes 9 bytes and ".zyrsave-" 9, so 230
    // bytes of the name stay: 1 + 230 + 9 + 9 = 249.
    const std::size_t keep = limit - 1 - std::strlen(hex) - marker.size();
    return "." + name.substr(0, keep) + hex + std::string(marker);
}

std::string JournalPathFor(const std::string& target) {
    return FolderOfPath(target) + "/" + PrefixFor(NameOfPath(target), kJournalMarker);
}

void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The exact length keeps out longer names that merely begin with the prefix.
        if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix)) continue;
        // O_NOFOLLOW skips symbolic links, and O_NONBLOCK keeps a FIFO of that name from hanging
        // the open.
        const int fd = openat(dirfd(dir), entry->d_name,
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        // A writer that is alive holds its lock; a killed one's lock is gone.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) unlinkat(dirfd(dir), entry->d_name, 0);
        close(fd);
    }
    closedir(dir);
}

}  // namespace safe_file
