#pragma once
// File calls of the platform, as thin functions over POSIX. Paths are UTF-16
// here and UTF-8 on disk.
#include "framework/afxtypes.h"

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD MAX_PATH = 260;

inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes = 0;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    char16_t cFileName[MAX_PATH] = {};
};

// An existence check: the path is taken literally (no wildcards). A handle for
// FindClose, or INVALID_HANDLE_VALUE when nothing of that name exists.
HANDLE FindFirstFileW(const char16_t* path, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE find);

// Win32 rules: with room for the path and its NUL, returns its length without
// the NUL; else returns the size needed including the NUL and leaves buffer as is.
// 0 on failure.
DWORD GetCurrentDirectoryW(DWORD bufferLength, char16_t* buffer);
BOOL SetCurrentDirectoryW(const char16_t* path);

// share: 0 (no sharing) or FILE_SHARE_* bits. security, templateFile: unused.
HANDLE CreateFileW(const char16_t* path, DWORD access, DWORD share, void* security,
                   DWORD disposition, DWORD attributes, HANDLE templateFile);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written, void* overlapped);
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped);
BOOL CloseHandle(HANDLE handle);
