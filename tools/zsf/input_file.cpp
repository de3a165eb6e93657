#include "tools/zsf/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool IsRegular(const struct stat& st, std::string& error) {
    if (S_ISREG(st.st_mode)) return true;
    error = S_ISDIR(st.st_mode) ? "is a folder, not a file"
                                : "is no regular file (a FIFO, socket or device)";
    return false;
}

}  // namespace

bool IsReadableRegularFile(const std::string& path, std::string& error) {
    // What the path names is looked at before it is opened, so that no device
    // is ever opened; O_NONBLOCK covers a FIFO put there in between.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    if (!IsRegular(st, error)) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    const bool examined = fstat(fd, &st) == 0;
    const int statError = errno;
    close(fd);
    if (!examined) {
        error = std::string("cannot examine the file: ") + std::strerror(statError);
        return false;
    }
    return IsRegular(st, error);
}
