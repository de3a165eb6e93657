/*
 * Implements file I/O on a POSIX descriptor. Open turns the UTF-16 path into UTF-8 and the flag
 * bits into a share request; on success the object holds a descriptor and a share token, which
 * Close gives back together. When a read, write or seek call fails, its errno goes to m_lastError,
 * which a successful Open resets to 0.
 */
#include "framework/cfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "framework/file_share.h"

namespace {

int CauseOf(int error) {
    switch (error) {
        case ENOENT:
            return CFileException::fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EISDIR:
            return CFileException::badPath;
        case EACCES:
        case EPERM:
        case EROFS:
            return CFileException::accessDenied;
        case EBUSY:
            return CFileException::sharingViolation;
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return CFileException::diskFull;
        default:
            return CFileException::genericException;
    }
}

// Access sits in the low two bits and sharing in bits 4 to 6. For example 0x22, modeReadWrite with
// shareDenyWrite, gives read, write and denyWrite. Flags without a share mode reach the default
// case and deny others both reading and writing.
afx::ShareRequest RequestFor(UINT flags) {
    afx::ShareRequest r;
    const UINT access = flags & 0x3;
    r.read = access == CFile::modeRead || access == CFile::modeReadWrite;
    r.write = access == CFile::modeWrite || access == CFile::modeReadWrite;
    switch (flags & 0x70) {
        case CFile::shareDenyNone:
            break;
        case CFile::shareDenyRead:
            r.denyRead = true;
            break;
        case CFile::shareDenyWrite:
            r.denyWrite = true;
            break;
        default:  // shareExclusive, and shareCompat, which means the same
            r.denyRead = r.denyWrite = true;
            break;
    }
    return r;
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(const char16_t* path, UINT openFlags) {
    Open(path, openFlags);
}

CFile::~CFile() {
    // Inside a destructor the virtual call reaches CFile's own Abort, not an override in a derived
    // class.
    Abort();
}

BOOL CFile::Open(const char16_t* path, UINT openFlags, CFileException* error) {
    // Reopening drops the old descriptor and share first, even if the new open then fails.
    if (IsOpen()) Close();
    m_strFilePath = CString(path);
    const std::string utf8 = m_strFilePath.ToUtf8();
    const bool create = (openFlags & modeCreate) != 0;
    const bool truncate = create && (openFlags & modeNoTruncate) == 0;
    int fd = -1;
    if (utf8.empty()) {
        errno = ENOENT;
    } else {
        fd = afx::OpenShared(utf8.c_str(), RequestFor(openFlags), create, false, truncate,
                             &m_shareToken);
    }
    if (fd < 0) {
        m_lastError = errno;
        if (error) {
            error->m_cause = CauseOf(m_lastError);
            error->m_lOsError = m_lastError;
            error->m_strFileName = m_strFilePath;
        }
        return FALSE;
    }
    m_fd = fd;
    m_lastError = 0;
    return TRUE;
}

void CFile::Close() {
    if (!IsOpen()) return;
    afx::ReleaseShare(m_shareToken);
    m_shareToken = 0;
    // The descriptor is given up even when close reports an error, so it is not closed a second
    // time.
    if (::close(m_fd) != 0) m_lastError = errno;
    m_fd = -1;
}

void CFile::Abort() {
    Close();
}

UINT CFile::Read(void* buffer, UINT count) {
    if (!IsOpen()) return 0;
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    // One read may return less than asked, so the loop goes on until count bytes, end of file or
    // an error. Bytes read before an error are still counted.
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            m_lastError = errno;
            break;
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

BOOL CFile::Write(const void* buffer, UINT count) {
    if (!IsOpen()) return FALSE;
    const auto* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 made no progress; treating it as a full disk keeps the loop
            // from spinning.
            m_lastError = n < 0 ? errno : ENOSPC;
            return FALSE;
        }
        done += static_cast<UINT>(n);
    }
    return TRUE;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    if (!IsOpen()) return kSeekFailed;
    // A value other than current or end counts from the beginning.
    const int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    const off_t pos = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        m_lastError = errno;
        return kSeekFailed;
    }
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
    struct stat st {};
    if (!IsOpen() || fstat(m_fd, &st) != 0) return 0;
    return static_cast<ULONGLONG>(st.st_size);
}

BOOL CFile::SetLength(ULONGLONG length) {
    if (!IsOpen() || ::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
        m_lastError = errno;
        return FALSE;
    }
    return TRUE;
}

ULONGLONG CFile::GetPosition() const {
    if (!IsOpen()) return 0;
    const off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

BOOL CFile::Flush() {
    if (!IsOpen() || ::fsync(m_fd) != 0) {
        m_lastError = errno;
        return FALSE;
    }
    return TRUE;
}

CString CFile::GetFileName() const {
    // With no slash cut stays -1 and Mid(0) returns the whole path; for /tmp/a.txt cut is 4 and
    // Mid(5) gives a.txt.
    int cut = -1;
    for (int i = 0; i < m_strFilePath.GetLength(); ++i) {
        if (m_strFilePath[i] == u'/') cut = i;
    }
    return m_strFilePath.Mid(cut + 1);
}
