#pragma once
// CFile: a binary file over POSIX descriptors; paths are UTF-16 here and UTF-8
// on disk. Share modes are honoured among the files this process opens through
// CFile and CreateFileW (the platform has no mandatory locks).
#include "framework/afxtypes.h"
#include "framework/cstring.h"

class CFileException {
  public:
    enum Cause {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        accessDenied,
        sharingViolation,
        diskFull,
        endOfFile,
    };
    int m_cause = none;
    int m_lOsError = 0;  // errno
    CString m_strFileName;
};

class CFile {
  public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,  // accepted; files are always binary here
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static constexpr ULONGLONG kSeekFailed = ~ULONGLONG{0};

    CFile();
    CFile(const char16_t* path, UINT openFlags);  // check IsOpen() afterwards
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeCreate makes a missing file and empties an existing one, unless
    // modeNoTruncate is given too. Directories are refused.
    virtual BOOL Open(const char16_t* path, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    // Closes without reporting anything; safe on a closed file.
    virtual void Abort();

    // Bytes read; fewer than count only at the end of the file or on an error.
    virtual UINT Read(void* buffer, UINT count);
    // TRUE when every byte was written.
    virtual BOOL Write(const void* buffer, UINT count);
    // The new position, or kSeekFailed.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual BOOL SetLength(ULONGLONG length);
    virtual ULONGLONG GetPosition() const;
    // Data and metadata to the disk.
    virtual BOOL Flush();

    bool IsOpen() const { return m_fd >= 0; }
    int GetFileDescriptor() const { return m_fd; }
    CString GetFilePath() const { return m_strFilePath; }
    CString GetFileName() const;  // the last part of the path
    // errno of the last failed operation (0 when none failed).
    int GetLastError() const { return m_lastError; }

  private:
    int m_fd = -1;
    CString m_strFilePath;
    int m_lastError = 0;
    int m_shareToken = 0;
};
